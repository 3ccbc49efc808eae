// The module core tried from outside, on a clerk's session of the real server: sequences, the
// changed-record question, lookups, the company logo, the grid export, the installation key of
// the text encoder, what a clerk may do to the session mailbox and the server clock, the captions
// of the message boxes and the session window on a failing query.
#include "DataModule_Library.h"
#include "LangDispatcher.h"
#include "U_BREXA.h"
#include "Workspace.h"
#include "boundfixture.h"
#include "dialogs/Messages.h"
#include "dialogs/RecordingMessages.h"
#include "lifecycle/Library.h"
#include "planilhalida.h"
#include "testdatabase.h"
#include "text/TextoBrexa.h"
#include "widgets/datasetmodel.h"

#include <QApplication>
#include <QBuffer>
#include <QHeaderView>
#include <QProcess>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include <ctime>
#include <limits>
#include <memory>
#include <optional>

using namespace brexa;
using namespace brexa::core;
using brexa::test::execOn;
using brexa::test::queryValue;

namespace {

// SQLSTATE of a statement run on a connection; empty when it ran.
QString estadoSql(PGconn* c, const QString& sql) {
    // PQexec sends the whole string, so one call may carry several statements. Both
    // PGRES_TUPLES_OK and PGRES_COMMAND_OK count as success, so a SELECT and a DDL or DML
    // statement that ran both give an empty string. Any other status goes to the error branch.
    // PQclear then runs on every path, so the result is freed whether the statement ran or not.
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const auto st = PQresultStatus(r);
    QString estado;
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
        const char* s = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        // When the server gives no SQLSTATE field, a five-character placeholder is returned
        // instead, so a failure is never mistaken for the empty "it ran" answer.
        estado = s ? QString::fromLatin1(s) : QStringLiteral("?????");
    }
    PQclear(r);
    return estado;
}

// First field of a statement's result; empty when it fails or returns nothing.
QString valorSeguro(PGconn* c, const QString& sql) {
    // Every std::exception from queryValue becomes an empty string, so a caller cannot tell a
    // refused statement from one that returned nothing. It is used only where a refusal is as
    // acceptable an outcome as an empty read.
    try {
        return queryValue(c, sql);
    } catch (const std::exception&) {
        return QString();
    }
}

// what() is decoded as UTF-8 so that messages carrying accented text compare equal to the QString
// literals the test rows expect.
QString mensagem(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

// Closes whatever box or window a call leaves modal, so a test never waits for a clerk.
class FechaModais {
public:
    // Every 50 ms the timer closes whatever widget is the active modal one, which lets a blocking
    // exec() inside the code under test return. The timer is a member, so the closing stops when
    // the FechaModais object leaves scope.
    FechaModais() {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        m_timer.start(50);
    }

private:
    QTimer m_timer;
};

// Counts top-level windows that exist but are not visible, leaving out those marked
// WA_DontShowOnScreen. Comparing this count before and after a call shows whether the call left
// hidden windows behind.
int janelasOcultas() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && !w->isVisible() && !w->testAttribute(Qt::WA_DontShowOnScreen)) ++n;
    return n;
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. initTestCase runs before all of them and cleanupTestCase after all of
// them, so every test shares the one fixture held in m_fx and the rows it seeded.
class TstExternoNucleo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void proximoSequencial_data();
    void proximoSequencial();
    void proximoSequencialNaTransacao();
    void registroAlterado_data();
    void registroAlterado();
    void buscaCampo_data();
    void buscaCampo();
    void buscaCampoTipado();
    void logotipoEmpresa_data();
    void logotipoEmpresa();
    void logotipoEmpresaErroDoBanco();
    void exportaGridComoSeVe_data();
    void exportaGridComoSeVe();
    void chaveCodificacao_data();
    void chaveCodificacao();
    void chaveCodificacaoDoArquivo_data();
    void chaveCodificacaoDoArquivo();
    void direitosDoBalconista_data();
    void direitosDoBalconista();
    void caixaPostalDeCadaSessao();
    void caixaPostalSemSombra_data();
    void caixaPostalSemSombra();
    void caixaPostalDeSessoesEncerradas();
    void caixaPostalSemVazamento_data();
    void caixaPostalSemVazamento();
    void relogioDoServidor_data();
    void relogioDoServidor();
    void legendasTraduzidas_data();
    void legendasTraduzidas();
    void janelaDeSessaoComConsultaFalha();

    // Cases that fail on this build: the sheet is not what the grid holds.
    void falha_exportaGridTiposDasCelulas_data();
    void falha_exportaGridTiposDasCelulas();

private:
    // Owns the bound fixture whose m_db, m_conn and m_tdb the tests use. It is null before
    // initTestCase creates it and after cleanupTestCase resets it.
    std::unique_ptr<BoundFixture> m_fx;
};

// Builds a 7×5 red PNG in memory and seeds the data every test reads. The PNG's hex is put in
// through decode(..., 'hex') as the logo of company 9901. Company 9902 gets a null logo, 9904 gets
// bytes that are no image, and no row is made for 9903.
void TstExternoNucleo::initTestCase() {
    QImage logo(7, 5, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    // If encoding fails, QVERIFY leaves initTestCase before m_fx is created, and cleanupTestCase
    // guards against that null.
    QVERIFY(logo.save(&buf, "PNG"));
    m_fx = std::make_unique<BoundFixture>();
    // sq_externo_limite starts at 2^53 and sq_externo_alem one above it. sq_externo_maximo starts
    // at the largest qint64, so its first value is that maximum. sq_externo_fechada has every
    // right revoked from PUBLIC and brexa_user, so the clerk cannot use it. The %1 placeholder
    // takes the PNG's hex text.
    m_fx->bindAfter(
        QStringLiteral("CREATE SEQUENCE brexa.sq_externo;"
                       "CREATE SEQUENCE brexa.sq_externo_limite START 9007199254740992;"
                       "CREATE SEQUENCE brexa.sq_externo_alem START 9007199254740993;"
                       "CREATE SEQUENCE brexa.sq_externo_maximo START 9223372036854775807;"
                       "CREATE SEQUENCE brexa.sq_externo_nome;"
                       "CREATE SEQUENCE brexa.sq_externo_fechada;"
                       "GRANT USAGE, SELECT ON SEQUENCE brexa.sq_externo, brexa.sq_externo_limite, "
                       "  brexa.sq_externo_alem, brexa.sq_externo_maximo, brexa.sq_externo_nome TO PUBLIC;"
                       "REVOKE ALL ON SEQUENCE brexa.sq_externo_fechada FROM PUBLIC, brexa_user;"
                       "INSERT INTO brexa_ger.empenho VALUES ('E01', 'Obra Galpão'), "
                       "  ('E02', 'Obra 😀 Ţ'), ('E03', NULL);"
                       "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, logotipo) VALUES "
                       "  (9901, 'Empresa Externa Ltda', decode('%1', 'hex')), (9902, 'Sem Logotipo', NULL), "
                       "  (9904, 'Logotipo Ruim', convert_to('isto nao e uma imagem', 'UTF8'));")
            .arg(QString::fromLatin1(png.toHex())));
}

void TstExternoNucleo::cleanupTestCase() {
    // Releases the fixture before destroying it. The null check covers a run where initTestCase
    // stopped before creating it.
    if (m_fx) m_fx->release();
    m_fx.reset();
}

// --- Sequences -----------------------------------------------------------------------------------

void TstExternoNucleo::proximoSequencial_data() {
    // erro holds the exact exception text expected, and an empty erro means the call must succeed
    // and return valor.
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("erro");
    QTest::addColumn<qint64>("valor");
    // The empty name and the all-blank name both give a message with nothing between "Sequence"
    // and "não existe!". This shows the name is trimmed before it reaches the message: "   "
    // becomes "", leaving the two spaces of the template side by side.
    QTest::newRow("nome vazio") << ""
                                << "Sequence  não existe!" << qint64(0);
    QTest::newRow("só brancos") << "   "
                                << "Sequence  não existe!" << qint64(0);
    QTest::newRow("sequência inexistente") << "brexa.sq_nao_existe"
                                           << "Sequence brexa.sq_nao_existe não existe!" << qint64(0);
    // A sequence the clerk has no right to, and a table, get the same "não existe" text as a name
    // that matches nothing, so the message does not reveal which case it was.
    QTest::newRow("sem direito de uso") << "brexa.sq_externo_fechada"
                                        << "Sequence brexa.sq_externo_fechada não existe!" << qint64(0);
    QTest::newRow("tabela, não sequência") << "brexa.relogio_servidor"
                                           << "Sequence brexa.relogio_servidor não existe!" << qint64(0);
    // A quote inside the name is reported back trimmed but otherwise as given, and the refusal
    // must leave the session usable for the call after the catch.
    QTest::newRow("nome com aspas") << " brexa.sq_externo' "
                                    << "Sequence brexa.sq_externo' não existe!" << qint64(0);
    // Upper case and surrounding blanks still reach the fresh sq_externo_nome, whose first value
    // is 1.
    QTest::newRow("maiúsculas entre brancos") << "  BREXA.SQ_EXTERNO_NOME  "
                                              << "" << qint64(1);
    QTest::newRow("2^53") << "brexa.sq_externo_limite"
                          << "" << Q_INT64_C(9007199254740992);
    // Above 2^53 a double would drop the last digit (…993 would come back as …992).
    QTest::newRow("2^53 + 1") << "brexa.sq_externo_alem"
                              << "" << Q_INT64_C(9007199254740993);
    // Because the sequence starts at the largest qint64, its first call returns that value, the
    // top of the range the function can hand back.
    QTest::newRow("o maior de uma sequência") << "brexa.sq_externo_maximo"
                                              << "" << Q_INT64_C(9223372036854775807);
}

// On success the row must expect no error and the value must match, with the returned number shown
// if it should have failed. On an exception the row must expect one, and the text must match
// exactly.
void TstExternoNucleo::proximoSequencial() {
    QFETCH(QString, nome);
    QFETCH(QString, erro);
    QFETCH(qint64, valor);
    try {
        const qint64 v = ProximoSequencial(nome);
        QVERIFY2(erro.isEmpty(), qPrintable(QStringLiteral("returned %1").arg(v)));
        QCOMPARE(v, valor);
    } catch (const std::exception& e) {
        QVERIFY2(!erro.isEmpty(), e.what());
        QCOMPARE(mensagem(e), erro);
    }
    // The session goes on after a refused name.
    QVERIFY(ProximoSequencial(QStringLiteral("brexa.sq_externo")) >= 1);
}

// Inside an open transaction, a refused empty name must not spoil the transaction: a second call
// in the same transaction still has to get a number. Both paths roll back, so later tests never
// inherit an open transaction.
void TstExternoNucleo::proximoSequencialNaTransacao() {
    m_fx->m_db->startTransaction();
    bool recusou = false;
    try {
        ProximoSequencial(QString());
    } catch (const std::exception&) {
        recusou = true;
    }
    QVERIFY(recusou);
    // The refusal undid only itself: the transaction is still usable.
    qint64 v = 0;
    try {
        v = ProximoSequencial(QStringLiteral("brexa.sq_externo"));
    } catch (const std::exception& e) {
        // The rollback comes before QFAIL because QFAIL returns from the test at once.
        m_fx->m_db->rollback();
        QFAIL(e.what());
    }
    m_fx->m_db->rollback();
    QVERIFY(v >= 1);
}

// --- The changed-record question ------------------------------------------------------------------

void TstExternoNucleo::registroAlterado_data() {
    // inclusao picks append over edit. An empty campo means no field is touched before the
    // question is asked.
    QTest::addColumn<bool>("inclusao");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<bool>("alterado");
    // Builds a timestamp on the day the query's DATA column holds, at the given hour and minute.
    const auto dt = [](int h, int m) { return QVariant(QDateTime(QDate(2018, 11, 4), QTime(h, m))); };
    // Nothing is touched, so the masked CNPJ field must not count as changed even though its
    // masked form differs from the stored digits.
    QTest::newRow("nada tocado (CNPJ com máscara)") << false << "" << QVariant() << false;
    QTest::newRow("CNPJ com o mesmo valor") << false << "CNPJ" << QVariant("12345678000195") << false;
    QTest::newRow("CNPJ com outro valor") << false << "CNPJ" << QVariant("12345678000196") << true;
    // Under the "0.00" format both 1.234 and 1.231 show as 1.23, yet the row expects a change. The
    // comparison must therefore use the stored value, not the shown text.
    QTest::newRow("VALOR 1,234 para 1,231 sob 0.00") << false << "VALOR" << QVariant(1.231) << true;
    QTest::newRow("VALOR com o mesmo valor") << false << "VALOR" << QVariant(1.234) << false;
    // The column is numeric(15,4), so 1.2341 differs from 1.234 in the last place the column keeps
    // and must count as changed.
    QTest::newRow("VALOR na quarta casa") << false << "VALOR" << QVariant(1.2341) << true;
    // A double cannot tell the largest qint64 from one less than it, since both round to 2^63.
    // Only an integer comparison marks this row as changed.
    QTest::newRow("GRANDE maior inteiro menos um")
        << false << "GRANDE" << QVariant(std::numeric_limits<qint64>::max() - 1) << true;
    QTest::newRow("GRANDE o mesmo maior inteiro")
        << false << "GRANDE" << QVariant(std::numeric_limits<qint64>::max()) << false;
    // Under the "dd/mm/yyyy" format the two times show as the same text, so only the full
    // timestamp reveals the change.
    QTest::newRow("DATA mesmo dia, outra hora (início do horário de verão)")
        << false << "DATA" << dt(13, 30) << true;
    QTest::newRow("DATA a mesma") << false << "DATA" << dt(1, 30) << false;
    // A null field given an empty QString counts as unchanged, while the text "x" counts as
    // changed.
    QTest::newRow("VAZIO nulo recebe texto vazio") << false << "VAZIO" << QVariant(QString()) << false;
    QTest::newRow("VAZIO nulo recebe texto") << false << "VAZIO" << QVariant("x") << true;
    // Both emoji lie outside the Basic Multilingual Plane and so take two UTF-16 units each. The
    // two texts differ only in the last unit.
    QTest::newRow("TEXTO o mesmo emoji")
        << false << "TEXTO" << QVariant(QString::fromUtf8("Obra 😀")) << false;
    QTest::newRow("TEXTO outro emoji") << false << "TEXTO" << QVariant(QString::fromUtf8("Obra 😁")) << true;
    // In append mode a new row with nothing set is not a change, but one set field is.
    QTest::newRow("inclusão sem valor") << true << "" << QVariant() << false;
    QTest::newRow("inclusão com um valor") << true << "VAZIO" << QVariant("x") << true;
}

// Selects literal columns from dual into a query with cached updates and an update object whose
// WHERE 1 = 0 matches no row. After the question the edit is cancelled and the query closed, so
// nothing is ever posted.
void TstExternoNucleo::registroAlterado() {
    QFETCH(bool, inclusao);
    QFETCH(QString, campo);
    QFETCH(QVariant, valor);
    QFETCH(bool, alterado);
    db::Query q;
    db::UpdateSQL gravacao(QStringLiteral("UPDATE brexa_ger.empenho SET descricao = :TEXTO WHERE 1 = 0"),
                           QString(), QString());
    // The update object and cached updates are set before setSQL and open, so the open query
    // already edits in cached mode.
    q.setUpdateObject(&gravacao);
    q.setCachedUpdates(true);
    q.setSQL(QStringLiteral("SELECT CAST('12345678000195' AS varchar(14)) CNPJ,\n"
                            "       CAST(1.234 AS numeric(15,4)) VALOR,\n"
                            "       CAST(9223372036854775807 AS bigint) GRANDE,\n"
                            "       CAST(NULL AS varchar(10)) VAZIO,\n"
                            "       CAST('2018-11-04 01:30:00' AS timestamp) DATA,\n"
                            "       CAST('Obra 😀' AS varchar(20)) TEXTO\n"
                            "  FROM dual"));
    q.open();
    // Masks and formats are set after open, because the fields exist only once the query is open.
    q.fieldByName(QStringLiteral("CNPJ")).setEditMask(QStringLiteral("99.999.999/9999-99;0;_"));
    q.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("0.00"));
    q.fieldByName(QStringLiteral("GRANDE")).setDisplayFormat(QStringLiteral("#,##0"));
    q.fieldByName(QStringLiteral("DATA")).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // Checks that the bigint arrived whole before any edit, so a failure in the GRANDE rows points
    // at RegistroAlterado and not at the read.
    QCOMPARE(q.fieldByName(QStringLiteral("GRANDE")).asInteger(), std::numeric_limits<qint64>::max());
    if (inclusao)
        q.append();
    else
        q.edit();
    if (!campo.isEmpty()) q.fieldByName(campo).setValue(valor);
    // The answer is taken before cancel, because cancel discards the edited buffer the question
    // looks at.
    const bool r = RegistroAlterado(&q);
    q.cancel();
    q.close();
    QCOMPARE(r, alterado);
}

// --- Lookups -------------------------------------------------------------------------------------------

void TstExternoNucleo::buscaCampo_data() {
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("condicao");
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QVariant>("esperado");
    // The table and key are given in mixed case, and the expression keeps its leading and trailing
    // blanks. For E01 it builds '(' || 'E01' || ') ' || 'Obra Galpão', which gives "(E01) Obra
    // Galpão".
    const QString empenho = QStringLiteral("BREXA_GER.Empenho");
    const QString expressao = QStringLiteral("  '('||trim(Codigo_Empenho)||') '||trim(Descricao) ");
    const QString codigo = QStringLiteral("Codigo_Empenho");
    QTest::newRow("empenho do contas a pagar") << empenho << expressao << codigo << "" << QVariant("E01")
                                               << QVariant(QString::fromUtf8("(E01) Obra Galpão"));
    QTest::newRow("descrição com emoji e U+0162") << empenho << expressao << codigo << "" << QVariant("E02")
                                                  << QVariant(QString::fromUtf8("(E02) Obra 😀 Ţ"));
    QTest::newRow("coluna simples") << empenho << "Descricao" << codigo << "" << QVariant("E01")
                                    << QVariant(QString::fromUtf8("Obra Galpão"));
    QTest::newRow("condição verdadeira") << empenho << "Descricao" << codigo << "Descricao like 'Obra%'"
                                         << QVariant("E01") << QVariant(QString::fromUtf8("Obra Galpão"));
    // A condition that is false for every row gives a null, the same as a key with no row.
    QTest::newRow("condição falsa") << empenho << "Descricao" << codigo << "1 = 0" << QVariant("E01")
                                    << QVariant();
    QTest::newRow("chave sem linha") << empenho << "Descricao" << codigo << "" << QVariant("E99")
                                     << QVariant();
    QTest::newRow("chave vazia") << empenho << "Descricao" << codigo << "" << QVariant(QString())
                                 << QVariant();
    // The row expects null. The key is therefore matched as a value: text that would close the
    // quote and add an OR must find no row.
    QTest::newRow("chave com aspas") << empenho << "Descricao" << codigo << "" << QVariant("E01' OR '1'='1")
                                     << QVariant();
    QTest::newRow("chave com emoji") << empenho << "Descricao" << codigo << ""
                                     << QVariant(QString::fromUtf8("E😀")) << QVariant();
    // An integer key and a double with no fractional part, 9901.0, must both find company 9901.
    QTest::newRow("chave numérica inteira") << "BREXA_FIS.EMPRESA"
                                            << "RAZAO_SOCIAL"
                                            << "CODIGO_EMPRESA"
                                            << "" << QVariant(9901) << QVariant("Empresa Externa Ltda");
    QTest::newRow("chave numérica real") << "BREXA_FIS.EMPRESA"
                                         << "RAZAO_SOCIAL"
                                         << "CODIGO_EMPRESA"
                                         << "" << QVariant(9901.0) << QVariant("Empresa Externa Ltda");
}

// Any exception fails the row. A null expectation is checked with isNull, and other results are
// compared as strings so the variant's type does not matter.
void TstExternoNucleo::buscaCampo() {
    QFETCH(QString, tabela);
    QFETCH(QString, campo);
    QFETCH(QString, chave);
    QFETCH(QString, condicao);
    QFETCH(QVariant, valor);
    QFETCH(QVariant, esperado);
    QVariant r;
    try {
        r = BuscaCampo(tabela, campo, chave, condicao, valor);
    } catch (const std::exception& e) {
        QFAIL(e.what());
    }
    if (esperado.isNull())
        QVERIFY2(r.isNull(), qPrintable(r.toString()));
    else
        QCOMPARE(r.toString(), esperado.toString());
}

// BuscaCampoTipado hands back an owned parameter list holding the one expression value. For a key
// with no row it must return a null pointer rather than throw.
void TstExternoNucleo::buscaCampoTipado() {
    std::unique_ptr<db::Params> p;
    try {
        p = BuscaCampoTipado(QStringLiteral("BREXA_GER.Empenho"),
                             QStringLiteral("  '('||trim(Codigo_Empenho)||') '||trim(Descricao) "),
                             QStringLiteral("Codigo_Empenho"), QString(), QStringLiteral("E01"));
    } catch (const std::exception& e) {
        QFAIL(e.what());
    }
    QVERIFY(p);
    QCOMPARE(p->count(), 1);
    QCOMPARE(p->at(0).asString(), QString::fromUtf8("(E01) Obra Galpão"));
    QVERIFY(!BuscaCampoTipado(QStringLiteral("BREXA_GER.Empenho"), QStringLiteral("Descricao"),
                              QStringLiteral("Codigo_Empenho"), QString(), QStringLiteral("E99")));
}

// --- Company logo ----------------------------------------------------------------------------------------

void TstExternoNucleo::logotipoEmpresa_data() {
    // An invalid QSize in tamanho means the logo must come back as a null image.
    QTest::addColumn<int>("empresa");
    QTest::addColumn<QSize>("tamanho");
    QTest::newRow("logotipo PNG") << 9901 << QSize(7, 5);
    QTest::newRow("logotipo nulo") << 9902 << QSize();
    QTest::newRow("empresa sem linha") << 9903 << QSize();
    QTest::newRow("bytes que não são imagem") << 9904 << QSize();
}

// set_empresa picks the company for the fixture's session, and LogotipoEmpresa reads that
// company's logo. Company 9903 has no row and 9904 holds non-image bytes; both must give a null
// image, not an exception.
void TstExternoNucleo::logotipoEmpresa() {
    QFETCH(int, empresa);
    QFETCH(QSize, tamanho);
    execOn(m_fx->m_conn, QStringLiteral("CALL pkg_brexa.set_empresa(%1)").arg(empresa));
    QImage img;
    try {
        img = LogotipoEmpresa();
    } catch (const std::exception& e) {
        QFAIL(e.what());
    }
    if (!tamanho.isValid()) {
        QVERIFY(img.isNull());
        return;
    }
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), tamanho);
    // Pixel (3,2) lies inside the 7×5 image and checks that the red fill survived the round trip
    // through the database.
    QCOMPARE(QColor(img.pixel(3, 2)), QColor(Qt::red));
}

// A fault of the statement itself (a column that is gone) reaches the caller, it is no "no logo".
void TstExternoNucleo::logotipoEmpresaErroDoBanco() {
    // Renaming the column makes the logo statement itself fail. The name is restored before the
    // verdict, so a failed check does not leave the table broken for the tests after it.
    execOn(m_fx->m_conn, QStringLiteral("CALL pkg_brexa.set_empresa(9901)"));
    m_fx->m_tdb.exec(
        QStringLiteral("ALTER TABLE brexa_fis.empresa RENAME COLUMN logotipo TO logotipo_externo"));
    bool chegou = false;
    QImage img;
    try {
        img = LogotipoEmpresa();
    } catch (const std::exception&) {
        chegou = true;
    }
    m_fx->m_tdb.exec(
        QStringLiteral("ALTER TABLE brexa_fis.empresa RENAME COLUMN logotipo_externo TO logotipo"));
    QVERIFY2(chegou, "the error of the statement was swallowed");
}

// --- Grid export
// ---------------------------------------------------------------------------------------------

namespace {

// Each row holds code, a marker in the hidden column, description and value, in the order the
// dataset's fields are added. The third row is the one the view hides. The list is static so that
// the grid and the checks read the same rows.
const QList<QVariantList>& linhasDoGrid() {
    static const QList<QVariantList> linhas = {
        {1, QStringLiteral("segredo-1"), QString::fromUtf8("Obra Galpão"), 1234.5},
        {2, QStringLiteral("segredo-2"), QString::fromUtf8("Emoji 😀 Ţ"), -0.25},
        {3, QStringLiteral("segredo-3"), QStringLiteral("linha escondida"), 7.0},
    };
    return linhas;
}

// A grid as screens build it (a dataset, its model and a view) with its second column hidden,
// its last column dragged to the front and its last row hidden, exported through the view or,
// without the view, through its model alone.
std::optional<QList<QList<Celula>>> exportaGrid(bool pelaVisao, bool ordenada, QByteArray* bruto,
                                                QString* erro) {
    // Fields are added in the column order of linhasDoGrid because the values below are set by
    // index.
    db::DataSet ds;
    ds.addField(QStringLiteral("CODIGO"), db::FieldType::Integer)
        .setDisplayLabel(QString::fromUtf8("Código"));
    ds.addField(QStringLiteral("OCULTA"), db::FieldType::String, 20)
        .setDisplayLabel(QStringLiteral("Oculta"));
    ds.addField(QStringLiteral("DESCRICAO"), db::FieldType::String, 60)
        .setDisplayLabel(QString::fromUtf8("Descrição"));
    ds.addField(QStringLiteral("VALOR"), db::FieldType::Float).setDisplayLabel(QStringLiteral("Valor"));
    ds.open();
    ds.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("#,##0.00"));
    // Each row is appended, filled field by field by index, and posted before the next one starts.
    for (const QVariantList& l : linhasDoGrid()) {
        ds.append();
        for (int i = 0; i < l.size(); ++i)
            ds.field(i).setValue(l.at(i));
        ds.post();
    }
    // The model, proxy and view live on this function's stack and are destroyed when it returns,
    // so the export has to finish inside it.
    widgets::DataSetModel modelo(&ds);
    QSortFilterProxyModel ordem;
    ordem.setSourceModel(&modelo);
    QTableView visao;
    // Sorting on column 2, the description, compares case-sensitively: "Emoji…" comes before
    // "Obra…", and both come before "linha escondida". In either order the view's third row
    // therefore holds the text that is hidden.
    if (ordenada) {
        // The clerk clicked the description's header: the grid shows the rows sorted by it.
        visao.setModel(&ordem);
        visao.setSortingEnabled(true);
        visao.sortByColumn(2, Qt::AscendingOrder);
    } else {
        visao.setModel(&modelo);
    }
    // Column 1 holds the markers and is hidden. moveSection moves the value column to the front
    // only visually, so the expected header reads Valor, Código, Descrição.
    visao.setColumnHidden(1, true);
    visao.horizontalHeader()->moveSection(3, 0);
    visao.setRowHidden(2, true);

    // The temporary folder and its file are removed when the function returns, after leiaPlanilha
    // has read them.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("grid.xlsx"));
    // The recording service answers the save-file dialog with the temporary path.
    // ScopedMessageService keeps it installed only for this scope.
    auto rec = std::make_shared<RecordingMessageService>();
    ScopedMessageService servico(rec);
    rec->answerSaveFile(arquivo);
    try {
        // The view overload sees hidden and moved columns and the sort. The model overload sees
        // only the dataset's own columns and rows.
        if (pelaVisao)
            ExportaGridExcel(visao);
        else
            ExportaGridExcel(modelo);
    } catch (const std::exception& e) {
        *erro = mensagem(e);
        return std::nullopt;
    }
    // Success needs both the file and the closing message. Otherwise erro lists every text shown,
    // joined by "|".
    if (!QFile::exists(arquivo) ||
        !rec->texts().contains(QString::fromUtf8("Exportação do grid concluída."))) {
        *erro = QStringLiteral("no file or no closing message: ") + rec->texts().join(u'|');
        return std::nullopt;
    }
    // The file is read back here while the temporary folder still exists.
    return leiaPlanilha(arquivo, bruto);
}

} // namespace

// What the clerk sees: the visible columns in the order shown, the visible rows.
void TstExternoNucleo::exportaGridComoSeVe_data() {
    // descricoes lists the descriptions in the order the visible rows show them.
    QTest::addColumn<bool>("ordenada");
    QTest::addColumn<QStringList>("descricoes");
    QTest::newRow("na ordem do dataset")
        << false << QStringList({QString::fromUtf8("Obra Galpão"), QString::fromUtf8("Emoji 😀 Ţ")});
    QTest::newRow("ordenada pelo cabeçalho")
        << true << QStringList({QString::fromUtf8("Emoji 😀 Ţ"), QString::fromUtf8("Obra Galpão")});
}

// Exports through the view. The raw bytes must hold neither marker, the sheet must have a header
// plus the two visible rows, the header must follow the visual column order, and each row's third
// cell must hold the description in the shown order.
void TstExternoNucleo::exportaGridComoSeVe() {
    QFETCH(bool, ordenada);
    QFETCH(QStringList, descricoes);
    QByteArray bruto;
    QString erro;
    const auto planilha = exportaGrid(true, ordenada, &bruto, &erro);
    QVERIFY2(planilha, qPrintable(erro));
    QVERIFY2(!bruto.contains("segredo"), "a hidden column was written");
    QVERIFY2(!bruto.contains("linha escondida"), "a hidden row was written");
    QCOMPARE(planilha->size(), 3);
    QStringList cabecalho;
    for (const Celula& c : planilha->at(0))
        cabecalho << c.texto;
    QCOMPARE(cabecalho, QStringList({QStringLiteral("Valor"), QString::fromUtf8("Código"),
                                     QString::fromUtf8("Descrição")}));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(planilha->at(i + 1).size(), 3);
        QCOMPARE(planilha->at(i + 1).at(2).texto, descricoes.at(i));
    }
}

// Cells in their own types: numbers are numbers in the sheet, texts come back as they went in.
void TstExternoNucleo::falha_exportaGridTiposDasCelulas_data() {
    // Runs the check once through the model and once through the view.
    QTest::addColumn<bool>("pelaVisao");
    QTest::newRow("pelo modelo") << false;
    QTest::newRow("pela visão") << true;
}

// Finds each column by its header text, so it works whether or not the overload kept the hidden
// column and the moved order. Every mismatch is gathered first and reported in one verdict.
void TstExternoNucleo::falha_exportaGridTiposDasCelulas() {
    QFETCH(bool, pelaVisao);
    QByteArray bruto;
    QString erro;
    const auto planilha = exportaGrid(pelaVisao, false, &bruto, &erro);
    QVERIFY2(planilha, qPrintable(erro));
    QStringList cabecalho;
    for (const Celula& c : planilha->at(0))
        cabecalho << c.texto;
    const int valor = int(cabecalho.indexOf(QStringLiteral("Valor")));
    const int codigo = int(cabecalho.indexOf(QString::fromUtf8("Código")));
    const int descricao = int(cabecalho.indexOf(QString::fromUtf8("Descrição")));
    QVERIFY(valor >= 0 && codigo >= 0 && descricao >= 0);
    QStringList problemas;
    // Rows are unsorted here, so sheet row i+1 matches source row i for the first two rows.
    for (int i = 0; i < 2; ++i) {
        const QList<Celula>& l = planilha->at(i + 1);
        const QVariantList& e = linhasDoGrid().at(i);
        if (!l.at(valor).numero || l.at(valor).texto.toDouble() != e.at(3).toDouble())
            problemas << QStringLiteral("Valor %1 written as %2 \"%3\"")
                             .arg(e.at(3).toDouble())
                             .arg(l.at(valor).numero ? "number" : "text", l.at(valor).texto);
        // The code must likewise be a numeric cell whose text parses to the same integer.
        if (!l.at(codigo).numero || l.at(codigo).texto.toInt() != e.at(0).toInt())
            problemas << QStringLiteral("Código %1 written as %2 \"%3\"")
                             .arg(e.at(0).toInt())
                             .arg(l.at(codigo).numero ? "number" : "text", l.at(codigo).texto);
        // Descriptions must return unchanged, emoji and U+0162 included.
        if (l.at(descricao).texto != e.at(2).toString())
            problemas << QStringLiteral("Descrição \"%1\" written as \"%2\"")
                             .arg(e.at(2).toString(), l.at(descricao).texto);
    }
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QStringLiteral("; "))));
}

// --- Installation key of the text encoder
// -------------------------------------------------------------------

void TstExternoNucleo::chaveCodificacao_data() {
    // aceita tells whether the key must be taken. Keys up to U+00FF pass, and U+0100 or anything
    // above is refused.
    QTest::addColumn<QString>("chave");
    QTest::addColumn<bool>("aceita");
    QTest::newRow("ASCII") << "Chave-Externa-123" << true;
    QTest::newRow("Latin-1 até U+00FF") << QString::fromUtf8("Chave-çãõ-ÿ") << true;
    QTest::newRow("seta U+2192") << QString::fromUtf8("Chave→Errada") << false;
    QTest::newRow("U+0100") << QString::fromUtf8("ĀChave") << false;
    QTest::newRow("emoji") << QString::fromUtf8("Chave😀") << false;
}

// A known key is set first, so a refused key can be shown to leave it in place.
void TstExternoNucleo::chaveCodificacao() {
    QFETCH(QString, chave);
    QFETCH(bool, aceita);
    const QString anterior = QStringLiteral("Chave-Anterior-Externa");
    const QString texto = QString::fromUtf8("Homologação 0123-ÿ abc");
    DefineChaveFixaCodificaTexto(anterior);
    bool recusou = false;
    try {
        DefineChaveFixaCodificaTexto(chave);
    } catch (const ChaveCodificacaoInvalida& e) {
        recusou = true;
        QVERIFY(!QString::fromUtf8(e.what()).isEmpty());
    }
    // A refusal must come as ChaveCodificacaoInvalida with a non-empty message, and only for the
    // rows that expect one.
    QCOMPARE(recusou, !aceita);
    // An accepted key replaces the fixed one, while a refused key leaves the previous one.
    QCOMPARE(ChaveFixaCodificaTexto(), aceita ? chave : anterior);
    // Encoding with "E" and decoding with "D" under the fixed key, with an empty per-call key,
    // must give back the text with its accented letters and ÿ.
    QCOMPARE(
        CodificaTexto(QStringLiteral("D"), CodificaTexto(QStringLiteral("E"), texto, QString()), QString()),
        texto);

    // The same key given per call.
    DefineChaveFixaCodificaTexto(anterior);
    // A per-call key follows the same rule: a refused one throws, and an accepted one must
    // round-trip the text.
    recusou = false;
    try {
        const QString cod = CodificaTexto(QStringLiteral("E"), texto, chave);
        QCOMPARE(CodificaTexto(QStringLiteral("D"), cod, chave), texto);
    } catch (const ChaveCodificacaoInvalida&) {
        recusou = true;
    }
    QCOMPARE(recusou, !aceita);
}

// Reuses the same keys and verdicts for the file-read path.
void TstExternoNucleo::chaveCodificacaoDoArquivo_data() {
    chaveCodificacao_data();
}

// Writes the key into a notasentrada.ini in a temporary folder, points the host folder there, and
// loads the local configuration under the database name Fixture_Externa. Both the folder and the
// name are restored before any verdict.
void TstExternoNucleo::chaveCodificacaoDoArquivo() {
    QFETCH(QString, chave);
    QFETCH(bool, aceita);
    QTemporaryDir pasta;
    QFile ini(pasta.filePath(QStringLiteral("notasentrada.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The file is written as UTF-8, so ÿ reaches it as two bytes.
    ini.write(("[Codificacao]\nChave=" + chave + "\n").toUtf8());
    ini.close();
    const QString anterior = QStringLiteral("Chave-Anterior-Externa");
    DefineChaveFixaCodificaTexto(anterior);
    TDataModule_Library::setHostFolderForTests(pasta.path());
    auto rec = std::make_shared<RecordingMessageService>();
    ScopedMessageService servico(rec);
    m_fx->m_db->setName(QStringLiteral("Fixture_Externa"));
    QString recusa;
    try {
        auto dm = std::make_unique<TDataModule_Library>();
        // dm is destroyed at the end of the try block, whether or not LeConfiguracaoLocal throws.
        dm->LeConfiguracaoLocal();
    } catch (const std::exception& e) {
        recusa = mensagem(e);
    }
    m_fx->m_db->setName(QStringLiteral("Data_Base"));
    TDataModule_Library::setHostFolderForTests(QString());
    // With no exception, any message shown to the clerk counts as the refusal.
    if (recusa.isEmpty() && !rec->texts().isEmpty()) recusa = rec->texts().join(u'\n');
    if (aceita) {
        QVERIFY2(recusa.isEmpty(), qPrintable(recusa));
        QCOMPARE(ChaveFixaCodificaTexto(), chave);
        return;
    }
    // A refused key must be reported and must not become the fixed key.
    QVERIFY2(!recusa.isEmpty(), "a key the encoder cannot use was taken without a word");
    QVERIFY(ChaveFixaCodificaTexto() != chave);
    const QString texto = QString::fromUtf8("Homologação 0123");
    try {
        QCOMPARE(CodificaTexto(QStringLiteral("D"), CodificaTexto(QStringLiteral("E"), texto, QString()),
                               QString()),
                 texto);
    } catch (const std::exception&) {
        // Refusing to work without a usable key is as good as working with the old one.
    }
}

// --- What a clerk may do to the mailbox, the IN-list and the server clock ---------------------------------

void TstExternoNucleo::direitosDoBalconista_data() {
    // An empty papel keeps the login role, and an empty estado means the statement must run.
    QTest::addColumn<QString>("papel");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("estado");
    // The single SQLSTATE every refused case must give.
    const QString negado = QStringLiteral("42501");
    struct Caso {
        const char* nome;
        const char* sql;
        bool permitido;
    };
    const Caso casos[] = {
        {"lê a tabela da caixa postal", "SELECT * FROM brexa.brexa_session_data", false},
        {"planta linha na tabela da caixa postal",
         "INSERT INTO brexa.brexa_session_data (session_key, name, c_value, n_value) "
         "VALUES ('1@1', '*BDE*SERVER NAME', 'outro', 1)",
         false},
        {"altera a tabela da caixa postal", "UPDATE brexa.brexa_session_data SET c_value = 'x'", false},
        {"apaga a tabela da caixa postal", "DELETE FROM brexa.brexa_session_data", false},
        {"trunca a tabela da caixa postal", "TRUNCATE brexa.brexa_session_data", false},
        {"lê a tabela da cláusula IN", "SELECT * FROM brexa.clausula_in_data", false},
        {"apaga a tabela da cláusula IN", "DELETE FROM brexa.clausula_in_data", false},
        {"acerta o relógio (inclusão)",
         "INSERT INTO brexa.relogio_servidor (ajuste) VALUES (interval '1 day')", false},
        {"acerta o relógio (alteração)", "UPDATE brexa.relogio_servidor SET ajuste = interval '1 day'",
         false},
        {"apaga o relógio", "DELETE FROM brexa.relogio_servidor", false},
        {"trunca o relógio", "TRUNCATE brexa.relogio_servidor", false},
        {"muda a tabela do relógio", "ALTER TABLE brexa.relogio_servidor ADD COLUMN x int", false},
        {"assume o dono", "SET ROLE brexa", false},
        {"cria tabela no esquema", "CREATE TABLE brexa.externa (a int)", false},
        {"cria dual no esquema public", "CREATE TABLE public.dual (dummy varchar(1))", false},
        {"cria esquema próprio", "CREATE SCHEMA operador2", false},
        {"usa a própria caixa postal", "SELECT count(*) FROM brexa.brexa_session", true},
        {"lê o relógio", "SELECT brexa.sysdate()", true},
        {"lê o ajuste do relógio", "SELECT * FROM brexa.relogio_servidor", true},
    };
    // Every case runs twice, as the login role and after SET ROLE brexa_user, so the 19 cases make
    // 38 rows, three of them allowed in each role.
    for (const char* papel : {"", "brexa_user"})
        for (const Caso& c : casos)
            QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(*papel ? "brexa_user: " : "", c.nome)))
                << QString::fromLatin1(papel) << QString::fromUtf8(c.sql)
                << (c.permitido ? QString() : negado);
}

// Each row opens its own operador2 connection and closes it before the comparison, so a refused
// statement never carries over into another row.
void TstExternoNucleo::direitosDoBalconista() {
    QFETCH(QString, papel);
    QFETCH(QString, sql);
    QFETCH(QString, estado);
    PGconn* c = m_fx->m_tdb.connect(QStringLiteral("operador2"));
    if (!papel.isEmpty()) execOn(c, QStringLiteral("SET ROLE %1").arg(papel));
    const QString r = estadoSql(c, sql);
    PQfinish(c);
    QCOMPARE(r, estado);
}

// Two sessions of the same login, a and a2, and one of another login, b. A row that a writes
// through brexa_session must be invisible to both b and a2, so the view separates sessions, not
// logins.
void TstExternoNucleo::caixaPostalDeCadaSessao() {
    PGconn* a = m_fx->m_tdb.connect(QStringLiteral("operador2"));
    PGconn* b = m_fx->m_tdb.connect(QStringLiteral("operador"));
    PGconn* a2 = m_fx->m_tdb.connect(QStringLiteral("operador2"));
    execOn(a, QStringLiteral("INSERT INTO brexa.brexa_session (name, c_value, n_value) "
                             "VALUES ('*BDE*PASSWORD', 'segredo-A', 1)"));
    const QString lidoPorB =
        queryValue(b, QStringLiteral("SELECT count(*) FROM brexa.brexa_session WHERE name LIKE '*BDE*%'"));
    const QString lidoPorA2 =
        queryValue(a2, QStringLiteral("SELECT count(*) FROM brexa.brexa_session WHERE name LIKE '*BDE*%'"));
    // The results are ignored: whether b's update and delete are refused or touch no row, a's
    // value must survive.
    estadoSql(b, QStringLiteral("UPDATE brexa.brexa_session SET c_value = 'plantado'"));
    estadoSql(b, QStringLiteral("DELETE FROM brexa.brexa_session"));
    const QString deA =
        queryValue(a, QStringLiteral("SELECT c_value FROM brexa.brexa_session WHERE name = '*BDE*PASSWORD'"));
    // The IN-list, kept the same way.
    execOn(a, QStringLiteral("INSERT INTO brexa.clausula_in (chave, caracter) VALUES (77, 'de A')"));
    const QString inDeB =
        queryValue(b, QStringLiteral("SELECT count(*) FROM brexa.clausula_in WHERE chave = 77"));
    // Cleanup runs before the comparisons, so a failed check leaves no rows for later tests.
    execOn(a, QStringLiteral("DELETE FROM brexa.brexa_session"));
    execOn(a, QStringLiteral("DELETE FROM brexa.clausula_in"));
    PQfinish(a);
    PQfinish(b);
    PQfinish(a2);
    QCOMPARE(lidoPorB, QStringLiteral("0"));
    QCOMPARE(lidoPorA2, QStringLiteral("0"));
    QCOMPARE(deA, QStringLiteral("segredo-A"));
    QCOMPARE(inDeB, QStringLiteral("0"));
}

// A clerk's own temporary relations come first in name look-up: they must not let the clerk's
// session pass for another one, nor make live sessions look ended.
void TstExternoNucleo::caixaPostalSemSombra_data() {
    // sombra is the body of a temporary view named pg_stat_activity that the second session
    // creates. %1 becomes the first session's pid, and %2 the full column list with pid taken from
    // pg_backend_pid(). gravaDepois chooses writing over reading afterwards.
    QTest::addColumn<QString>("sombra");
    QTest::addColumn<bool>("gravaDepois");
    QTest::newRow("pg_stat_activity só com a sessão da vítima")
        << "SELECT * FROM pg_catalog.pg_stat_activity WHERE pid = %1" << false;
    QTest::newRow("pg_stat_activity com o pid do atacante")
        << "SELECT %2 FROM pg_catalog.pg_stat_activity WHERE pid = %1" << false;
    QTest::newRow("pg_stat_activity vazia, depois grava")
        << "SELECT * FROM pg_catalog.pg_stat_activity WHERE false" << true;
    QTest::newRow("pg_stat_activity vazia, lê a vítima")
        << "SELECT * FROM pg_catalog.pg_stat_activity WHERE false" << false;
}

// vitima stores a value, atacante builds its shadow view and then writes or reads. vitima's value
// must still be its own, and must not appear in what atacante read.
void TstExternoNucleo::caixaPostalSemSombra() {
    QFETCH(QString, sombra);
    QFETCH(bool, gravaDepois);
    PGconn* vitima = m_fx->m_tdb.connect(QStringLiteral("operador2"));
    PGconn* atacante = m_fx->m_tdb.connect(QStringLiteral("operador"));
    execOn(vitima, QStringLiteral("INSERT INTO brexa.brexa_session (name, c_value, n_value) "
                                  "VALUES ('*BDE*PASSWORD', 'segredo-vitima', 1)"));
    const QString pid = QString::number(PQbackendPID(vitima));
    // The columns of the activity view, with the pid taken as the attacker's.
    const QString colunas = queryValue(
        atacante, QStringLiteral("SELECT string_agg(CASE WHEN attname = 'pid' THEN 'pg_backend_pid() AS pid' "
                                 "ELSE quote_ident(attname) END, ', ' ORDER BY attnum) FROM pg_attribute "
                                 "WHERE attrelid = 'pg_catalog.pg_stat_activity'::regclass AND attnum > 0"));
    const QString criou = estadoSql(
        atacante,
        QStringLiteral("CREATE TEMP VIEW pg_stat_activity AS ") +
            QString(sombra).replace(QStringLiteral("%1"), pid).replace(QStringLiteral("%2"), colunas));
    QString visto;
    if (gravaDepois)
        estadoSql(atacante, QStringLiteral("INSERT INTO brexa.brexa_session (name, c_value, n_value) "
                                           "VALUES ('*BDE*LANGUAGE', '1', 1)"));
    else
        visto =
            valorSeguro(atacante, QStringLiteral("SELECT string_agg(c_value, ',') FROM brexa.brexa_session"));
    const QString daVitima = queryValue(
        vitima, QStringLiteral("SELECT c_value FROM brexa.brexa_session WHERE name = '*BDE*PASSWORD'"));
    execOn(vitima, QStringLiteral("DELETE FROM brexa.brexa_session"));
    estadoSql(atacante, QStringLiteral("DELETE FROM brexa.brexa_session"));
    PQfinish(vitima);
    PQfinish(atacante);
    // Cleanup has already run, so a login that cannot create temporary relations ends the row with
    // only a note.
    if (!criou.isEmpty()) {
        qInfo("the clerk cannot make temporary relations (%s): nothing to shadow", qPrintable(criou));
        return;
    }
    QVERIFY2(!visto.contains(QStringLiteral("segredo-vitima")), "another session's password was read");
    QCOMPARE(daVitima, QStringLiteral("segredo-vitima"));
}

// A clerk's own function in the query's condition sees only the rows the view lets through.
void TstExternoNucleo::caixaPostalSemVazamento_data() {
    // Each row gives a write that stores a marked value and a read that passes every row through
    // pg_temp.vaza.
    QTest::addColumn<QString>("grava");
    QTest::addColumn<QString>("le");
    QTest::newRow("caixa postal") << "INSERT INTO brexa.brexa_session (name, c_value, n_value) "
                                     "VALUES ('*BDE*PASSWORD', 'segredo-vitima', 1)"
                                  << "SELECT count(*) FROM brexa.brexa_session WHERE pg_temp.vaza(c_value)";
    QTest::newRow("cláusula IN")
        << "INSERT INTO brexa.clausula_in (chave, caracter) VALUES (78, 'segredo-vitima')"
        << "SELECT count(*) FROM brexa.clausula_in WHERE pg_temp.vaza(caracter)";
}

// Both sessions store a row, atacante's copy marked "proprio-atacante". atacante then creates a
// function that raises a notice for every value it is given and runs the read. The notices must
// show its own value, proving the function ran, and never vitima's.
void TstExternoNucleo::caixaPostalSemVazamento() {
    QFETCH(QString, grava);
    QFETCH(QString, le);
    PGconn* vitima = m_fx->m_tdb.connect(QStringLiteral("operador2"));
    PGconn* atacante = m_fx->m_tdb.connect(QStringLiteral("operador"));
    execOn(vitima, grava);
    execOn(atacante,
           QString(grava).replace(QStringLiteral("segredo-vitima"), QStringLiteral("proprio-atacante")));
    QStringList avisos;
    // The lambda captures nothing, so it converts to the plain function pointer libpq expects.
    // avisos arrives as arg and outlives every call, because atacante is finished before the
    // function returns.
    PQsetNoticeReceiver(
        atacante,
        [](void* arg, const PGresult* r) {
            static_cast<QStringList*>(arg)->append(QString::fromUtf8(PQresultErrorMessage(r)));
        },
        &avisos);
    // The very small COST asks the planner to evaluate the function early in the condition.
    const QString criou = estadoSql(
        atacante,
        QStringLiteral(
            "CREATE FUNCTION pg_temp.vaza(t text) RETURNS boolean LANGUAGE plpgsql COST 0.0000001 AS "
            "$$ BEGIN RAISE NOTICE 'visto: %', t; RETURN true; END $$"));
    valorSeguro(atacante, le);
    estadoSql(vitima, QStringLiteral("DELETE FROM brexa.brexa_session"));
    estadoSql(vitima, QStringLiteral("DELETE FROM brexa.clausula_in"));
    estadoSql(atacante, QStringLiteral("DELETE FROM brexa.brexa_session"));
    estadoSql(atacante, QStringLiteral("DELETE FROM brexa.clausula_in"));
    PQfinish(vitima);
    PQfinish(atacante);
    if (!criou.isEmpty()) {
        qInfo("the clerk cannot make functions of its own (%s): nothing can leak", qPrintable(criou));
        return;
    }
    QVERIFY2(avisos.join(u'|').contains(QStringLiteral("proprio-atacante")),
             "the clerk's function never ran");
    QVERIFY2(!avisos.join(u'|').contains(QStringLiteral("segredo-vitima")), qPrintable(avisos.join(u'|')));
}

// One operador2 session stores a mark and closes, while another stores a mark and stays open. A
// third session then writes and deletes repeatedly until the closed session's row is gone from the
// table, up to 100 tries 100 ms apart. The open session's row must still be there, a count of 1.
void TstExternoNucleo::caixaPostalDeSessoesEncerradas() {
    PGconn* encerrada = m_fx->m_tdb.connect(QStringLiteral("operador2"));
    execOn(encerrada, QStringLiteral("INSERT INTO brexa.brexa_session (name, c_value, n_value) "
                                     "VALUES ('*BDE*MARCA_ENCERRADA', 'x', 1)"));
    PGconn* viva = m_fx->m_tdb.connect(QStringLiteral("operador2"));
    execOn(viva, QStringLiteral("INSERT INTO brexa.brexa_session (name, c_value, n_value) "
                                "VALUES ('*BDE*MARCA_VIVA', 'x', 1)"));
    PQfinish(encerrada);
    PGconn* outra = m_fx->m_tdb.connect(QStringLiteral("operador"));
    QString restantes;
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        execOn(outra, QStringLiteral("INSERT INTO brexa.brexa_session (name, c_value, n_value) "
                                     "VALUES ('*BDE*GATILHO', 'x', 1)"));
        execOn(outra, QStringLiteral("DELETE FROM brexa.brexa_session"));
        // The count reads the table itself through the fixture, not the per-session view.
        restantes = m_fx->m_tdb.value(QStringLiteral(
            "SELECT count(*) FROM brexa.brexa_session_data WHERE name = '*BDE*MARCA_ENCERRADA'"));
        if (restantes == u"0") break;
        QTest::qWait(100);
    }
    const QString viva1 = m_fx->m_tdb.value(
        QStringLiteral("SELECT count(*) FROM brexa.brexa_session_data WHERE name = '*BDE*MARCA_VIVA'"));
    execOn(viva, QStringLiteral("DELETE FROM brexa.brexa_session"));
    PQfinish(viva);
    PQfinish(outra);
    QCOMPARE(restantes, QStringLiteral("0"));
    QCOMPARE(viva1, QStringLiteral("1"));
}

// fixo is written into the clock table. The date and time must come back unchanged, including
// around clock changes in the zone main sets.
void TstExternoNucleo::relogioDoServidor_data() {
    QTest::addColumn<QString>("fixo");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<QTime>("hora");
    QTest::newRow("início do horário de verão 2018")
        << "2018-11-04 01:30:00" << QDate(2018, 11, 4) << QTime(1, 30);
    QTest::newRow("véspera do início") << "2018-11-03 23:59:59" << QDate(2018, 11, 3) << QTime(23, 59, 59);
    QTest::newRow("hora repetida no fim do horário de verão")
        << "2018-02-17 23:30:00" << QDate(2018, 2, 17) << QTime(23, 30);
    QTest::newRow("29 de fevereiro") << "2024-02-29 12:00:00" << QDate(2024, 2, 29) << QTime(12, 0);
}

// Deleting before inserting leaves one row. Both paths delete it again, and on failure that
// happens before QFAIL returns.
void TstExternoNucleo::relogioDoServidor() {
    QFETCH(QString, fixo);
    QFETCH(QDate, data);
    QFETCH(QTime, hora);
    m_fx->m_tdb.exec(QStringLiteral("DELETE FROM brexa.relogio_servidor; "
                                    "INSERT INTO brexa.relogio_servidor (fixo) VALUES ('%1')")
                         .arg(fixo));
    QDateTime agora;
    try {
        agora = DataHoraServidor();
    } catch (const std::exception& e) {
        m_fx->m_tdb.exec(QStringLiteral("DELETE FROM brexa.relogio_servidor"));
        QFAIL(e.what());
    }
    m_fx->m_tdb.exec(QStringLiteral("DELETE FROM brexa.relogio_servidor"));
    QCOMPARE(agora.date(), data);
    QCOMPARE(agora.time(), hora);
}

// --- Captions of the message boxes
// ----------------------------------------------------------------------------

void TstExternoNucleo::legendasTraduzidas_data() {
    QTest::addColumn<int>("idioma");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("legenda");
    const QStringList pt = {QString::fromUtf8("Atenção"), QStringLiteral("Erro"),
                            QString::fromUtf8("Informação"), QString::fromUtf8("Confirmação")};
    const QStringList es = {QString::fromUtf8("Atención"), QStringLiteral("Error"),
                            QString::fromUtf8("Información"), QString::fromUtf8("Confirmación")};
    const QStringList en = {QStringLiteral("Warning"), QStringLiteral("Error"), QStringLiteral("Information"),
                            QStringLiteral("Confirmation")};
    // tipos is in the same order as each caption list.
    const MsgDlgType tipos[] = {MsgDlgType::Warning, MsgDlgType::Error, MsgDlgType::Information,
                                MsgDlgType::Confirmation};
    const QList<QStringList> idiomas = {pt, es, en};
    // Three languages times four types give 12 rows, with language numbers 1, 2 and 3 matched to
    // the lists in that order.
    for (int i = 0; i < 3; ++i)
        for (int t = 0; t < 4; ++t)
            QTest::newRow(qPrintable(QStringLiteral("LANGUAGE %1: %2").arg(i + 1).arg(idiomas.at(i).at(t))))
                << i + 1 << int(tipos[t]) << idiomas.at(i).at(t);
}

// Shows one OK box through the recording service and reads the caption of the last record.
// Language 1 is restored before the comparison, so a failing row does not change the rows after
// it.
void TstExternoNucleo::legendasTraduzidas() {
    QFETCH(int, idioma);
    QFETCH(int, tipo);
    QFETCH(QString, legenda);
    TLangDispatcher despachante;
    despachante.setActiveLanguage(idioma);
    auto rec = std::make_shared<RecordingMessageService>();
    ScopedMessageService servico(rec);
    MessageDlg(QStringLiteral("texto"), MsgDlgType(tipo), MsgDlgBtn::OK);
    const QString vista = rec->records().isEmpty() ? QString() : rec->records().last().caption;
    despachante.setActiveLanguage(1);
    QCOMPARE(vista, legenda);
}

// --- The session window on a failing query
// ------------------------------------------------------------------

void TstExternoNucleo::janelaDeSessaoComConsultaFalha() {
    // Renames the database, opens a connection, records messages, and closes any modal box so the
    // window never waits. It then loads and syncs the library before breaking the company
    // function, so only the window's own query fails.
    m_fx->m_db->setName(QStringLiteral("Fixture_Externa"));
    PGconn* c = m_fx->m_tdb.connect();
    auto rec = std::make_shared<RecordingMessageService>();
    ScopedMessageService servico(rec);
    FechaModais fecha;
    if (!Loaded()) Load();
    DBSync(c);
    // The server's clock answers, the company does not.
    m_fx->m_tdb.exec(QStringLiteral("ALTER FUNCTION pkg_brexa.get_empresa() RENAME TO get_empresa_externa"));
    const int antes = janelasOcultas();
    QList<int> depois;
    QStringList falhas;
    // Alternates non-modal and modal openings twice. After each one the hidden-window count must
    // equal the count taken before the first.
    for (bool modal : {false, true, false, true}) {
        try {
            Ex_F_NotasEntrada(modal);
        } catch (const std::exception& e) {
            falhas << mensagem(e);
        }
        // A window left visible is closed and deleted, so only windows left hidden count against
        // the call.
        if (F_NotasEntrada && F_NotasEntrada->isVisible()) {
            // A window the clerk sees is not left behind: the clerk closes it.
            F_NotasEntrada->close();
            delete F_NotasEntrada.data();
        }
        // processEvents alone does not deliver DeferredDelete events posted at this level. Sending
        // them first ensures that objects scheduled with deleteLater are gone before the count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        depois << janelasOcultas();
    }
    // The function name, the library state, the connection and the database name are all restored
    // before the comparison.
    m_fx->m_tdb.exec(QStringLiteral("ALTER FUNCTION pkg_brexa.get_empresa_externa() RENAME TO get_empresa"));
    LibExit();
    PQfinish(c);
    m_fx->m_db->setName(QStringLiteral("Data_Base"));
    qInfo() << "failures seen:" << falhas << rec->texts();
    QCOMPARE(depois, QList<int>({antes, antes, antes, antes}));
}

// TZ and PGTZ are set before tzset and before QApplication, so the C library and the server
// session read times in the same zone. QApplication is needed because the tests create views and
// windows.
int main(int argc, char** argv) {
    // Dates come back as they went in on the days the clocks changed in São Paulo.
    qputenv("TZ", "America/Sao_Paulo");
    qputenv("PGTZ", "America/Sao_Paulo");
    tzset();
    QApplication app(argc, argv);
    TstExternoNucleo teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_externo_nucleo.moc"
