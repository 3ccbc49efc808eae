// The invoice's line editors as a clerk meets them: the tax line, the other taxes, the freight
// link, the change history and the one-page summary with its print dialog. Rules over plain
// values are checked by tables; the screens run offscreen on a private copy of the database.
#include "invoices/EditoresLinhasNota.h"
#include "invoices/ItensNotaEntrada.h"
#include "invoices/ListasNotaEntrada.h"
#include "invoices/TF_NotasEntradaDetalheItem.h"
#include "invoices/TF_NotasEntradaDetalheItensOutros.h"
#include "invoices/TF_HistoricoAlteracaoNFEntrada.h"
#include "invoices/TF_NotasEntrada.h"
#include "invoices/TF_NotasEntradaDetalhe.h"
#include "invoices/TF_RelNotasEntradaUnica.h"
#include "invoices/TelasNotaEntrada.h"
#include "invoices/tributos/LinhasNota.h"

#include "U_BREXA.h"
#include "base/Abort.h"
#include "db/database.h"
#include "db/decimal.h"
#include "db/format.h"
#include "db/query.h"
#include "dialogs/RecordingMessages.h"
#include "report/Output.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include "boundfixture.h"
#include "navegador_fixture.h"
#include "palavraspdf.h"
#include "quandoabrir.h"
#include "notas_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace brexa;
using namespace brexa::invoices;
namespace tb = brexa::invoices::tributos;

namespace {

// Parses a decimal literal from the test tables. When the text is not a number, qFatal stops the
// whole run, so a mistyped row cannot quietly compare against some default value.
tb::Decimal decExt(const char* texto) {
    const auto d = tb::Decimal::deTexto(std::string_view(texto));
    if (!d) qFatal("not a number: %s", texto);
    return *d;
}

// Expected states written as "DBEdit7:G,cx:E": W editable (enabled, window colour), G grey
// (disabled, menu colour), E enabled, D disabled.
QString confereEstadosExt(const tb::EstadosControles& estados, const QString& esperado) {
    // Each comma-separated part has the form name:type, and SkipEmptyParts drops blank parts. An
    // empty expectation string therefore checks nothing and returns the empty string at once.
    for (const QString& parte : esperado.split(u',', Qt::SkipEmptyParts)) {
        const QString nome = parte.section(u':', 0, 0);
        const QChar tipo = parte.section(u':', 1, 1).at(0);
        // The check fails when a named control is missing from the result or its enabling was left
        // unset. Every control listed in the expectation must have been decided by the rule under
        // test.
        const tb::EstadoControle* e = estados.busca(nome);
        if (!e || !e->habilitado) return nome + QStringLiteral(": enabling not set");
        // W and E both expect the control enabled, and G and D both expect it disabled. Only W and
        // G also check the colour, so E and D pass whatever colour the rule set.
        const bool deveHabilitar = tipo == u'W' || tipo == u'E';
        if (*e->habilitado != deveHabilitar) return nome + QStringLiteral(": wrong enabling");
        if (tipo == u'W' && e->cor != tb::Cor::Janela) return nome + QStringLiteral(": not window colour");
        if (tipo == u'G' && e->cor != tb::Cor::Menu) return nome + QStringLiteral(": not menu colour");
    }
    // The empty string means every part matched. Callers compare the result with QString(), so a
    // failure message names the first control that differed and how.
    return {};
}

// Items of the taxation group: five characters, 1 enabled, 0 disabled, . not asserted.
QString confereItensExt(const tb::ResultadoTributacao& r, const QString& itens) {
    // Exactly five positions are read, one per item of the taxation group. The expectation string
    // must hold at least five characters, and a '.' skips that position.
    for (int i = 0; i < 5; ++i) {
        if (itens.at(i) == u'.') continue;
        // An unset optional means the rule left that item as it was, which counts as a failure
        // wherever the row expects 1 or 0.
        if (!r.itensTributacao[size_t(i)]) return QStringLiteral("item %1 left as it was").arg(i);
        if (*r.itensTributacao[size_t(i)] != (itens.at(i) == u'1')) return QStringLiteral("item %1 wrong").arg(i);
    }
    return {};
}

// Rows of the report and the history beyond the shared fixture.
const char* const kExtrasEditores =
    "INSERT INTO brexa_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (7, 'Central', 1);\n"
    "INSERT INTO brexa_mat.material (codigo_material, nome, custo_medio)\n"
    "  VALUES (42, 'Parafuso sextavado', 12.345678), (43, 'Arruela lisa', 0.5);\n"
    "INSERT INTO brexa_mat.item_entrada\n"
    "  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,\n"
    "   quantidade_und, unidade_entrada, valor_total, valor_mercadoria)\n"
    "  VALUES (31, 3, 42, 7, 10.5, 'PC', 1234.5, 1234.5), (32, 3, 43, 7, 2, 'UN', 1, 1),\n"
    "         (33, 3, 43, NULL, 9, 'UN', 777.77, 777.77);\n";

// Runs pdftotext with -layout and "-", so the text comes back on standard output with columns kept
// on their printed lines. That lets callers find a label and its value on the same line. When the
// process does not finish within 30 seconds, the result is empty, and callers treat empty as
// nothing read.
QString textoPdfExt(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The recorded boxes, with a step that runs while a box is up (before it is answered).
class MensagensComPasso : public RecordingMessageService {
public:
    // When set, this step runs with the request before the recording base records and answers it.
    // A test can therefore act, for example on another connection, while the box is still waiting
    // for its answer.
    std::function<void(const MessageRequest&)> durante;
    MsgDlgBtn message(const MessageRequest& request) override {
        if (durante) durante(request);
        return RecordingMessageService::message(request);
    }
};

// The first demo invoice with customer-return items, and the first closed one of goods items.
const char* const kNotaDevolucaoDemo =
    "SELECT min(d.sequencial_nota_entrada) FROM brexa_ven.devolucao_cliente d "
    "JOIN brexa_ven.devolucao_cliente_nota n ON n.id_devolucao_cliente = d.id_devolucao_cliente "
    "JOIN brexa_ven.devolucao_cliente_item i ON i.id_devolucao_cliente_nota = n.id_devolucao_cliente_nota";
// Chooses the lowest closed ('F') invoice of origin 'M' that has at least one item with a material
// code, giving the goods-item editor a row to open.
const char* const kNotaMercadoriaDemo =
    "SELECT min(n.sequencial_nota_entrada) FROM brexa_mat.nota_entrada n JOIN brexa_mat.item_entrada i "
    "ON i.sequencial_nota_entrada = n.sequencial_nota_entrada WHERE n.situacao = 'F' AND n.origem = 'M' "
    "AND i.codigo_material IS NOT NULL";

// The exact text of the close question. perdeESai looks for it among the recorded messages to tell
// whether "Sair" asked before closing.
const QString kPerguntaFechar = QStringLiteral("Dados alterados. Deseja gravar o registro?");

} // namespace

// Every slot starts with a fresh recording message service from init. A database is bound by
// abreBanco or abreDemo, and cleanup releases both. The helpers open an invoice through the
// browser, arm a callback for the editor that a button opens, and read results back with SQL.
class TstExternoEditores : public QObject {
    Q_OBJECT

    std::unique_ptr<BoundFixture> m_banco;
    // m_msgs and m_passoMsgs point to the same object. The base-typed pointer gives the recording
    // API (answer, texts, clear), and the derived one gives access to durante.
    std::shared_ptr<RecordingMessageService> m_msgs;
    std::shared_ptr<MensagensComPasso> m_passoMsgs;
    // Installs the recording service as the message service for the current test. cleanup resets
    // it first, before the database is released.
    std::unique_ptr<ScopedMessageService> m_escopo;

    // Runs one script: the shared fixture, then this file's extra rows, then the test's own
    // extras. Extras can therefore update rows that the fixture or kExtrasEditores inserted, such
    // as invoice 3's items 31 to 33.
    void abreBanco(const QString& extras = {}) {
        m_banco = std::make_unique<BoundFixture>();
        m_banco->bindAfter(QString::fromUtf8(teste::kFixture) + QString::fromUtf8(kExtrasEditores) + extras);
    }
    // Returns the query's value as text. The tests compare server-formatted strings such as
    // "100.00" or "12.0000", so the column scale is part of each expectation.
    QString valor(const QString& sql) const { return m_banco->m_tdb.value(sql); }

    void naNota(double chave, bool somenteConsulta, const std::function<void(TF_NotasEntradaDetalhe&)>& passo) {
        teste::naNotaDoNavegador(chave, somenteConsulta, passo);
    }

    // The freight link of the current row changed to `numero` and saved by the button or by the
    // close question.
    void editaFrete(TF_NotasEntradaDetalhe& f, const QString& numero, bool pelaPergunta) {
        // The callback is armed before the button that opens the freight editor is clicked, so it
        // runs while that editor is up.
        AoAbrir<TF_NotasEntradaFrete> aoAbrir2([&](TF_NotasEntradaFrete* e) {
            auto* edit = qobject_cast<QLineEdit*>(e->controle(QStringLiteral("DBEdit2")));
            QVERIFY(edit);
            edit->setFocus();
            // Selecting all first makes the typed number replace whatever the edit held.
            edit->selectAll();
            QTest::keyClicks(edit, numero);
            if (pelaPergunta) {
                // The Yes is queued before Sair is clicked, so the close question that Sair raises
                // is answered Yes and the change is saved along that path.
                m_msgs->answer(MsgDlgBtn::Yes);
                e->findChild<QToolButton*>(QStringLiteral("B_Sair"))->click();
            } else {
                e->findChild<QToolButton*>(QStringLiteral("B_Grava"))->click();
            }
        });
        // An Abort from the editor ends only the attempt. The test then goes on to check what the
        // database holds.
        try {
            EditoresLinhasNota::de(f).b_modifica_freteClick();
        } catch (const Abort&) {
        }
    }
    // Returns the comma-joined goods invoices linked to freight invoice 1. The tests expect a
    // single link, so the lack of ORDER BY in string_agg does not change the text compared.
    QString freteLigado() const {
        return valor(QStringLiteral("SELECT string_agg(sequencial_nota_entrada::text, ',') FROM brexa_mat.frete_nota_entrada "
                                    "WHERE sequencial_nota_frete = 1"));
    }

    // A copy of the demo database: invoices of every kind of item, returns included.
    void abreDemo() {
        // Builds a database named "demo" from carregaDemo. An empty result means the demo data
        // could not be loaded, and the test stops there.
        const QString modelo = test::TestDatabase::modelo(QStringLiteral("demo"), [](const test::TestDatabase& b) {
            return teste::carregaDemo(b);
        });
        QVERIFY2(!modelo.isEmpty(), "demo data not loaded");
        // The fixture is bound on that loaded copy, so bindAfter needs only a trivial statement.
        m_banco = std::make_unique<BoundFixture>(modelo);
        m_banco->bindAfter(QStringLiteral("SELECT 1"));
    }

    // The invoice form on invoice `chave` reached through the browser, listing its company's
    // invoices of every situation from 2000 to 2030.
    void naNotaDemo(qint64 chave, const std::function<void(TF_NotasEntradaDetalhe&)>& passo) {
        // The browser lists invoices by company, so the company is read from the invoice itself.
        // The 2000 to 2030 range is wide enough to include its dates.
        const int empresa = valor(QStringLiteral("SELECT codigo_empresa FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = %1")
                                      .arg(chave))
                                .toInt();
        teste::naNotaDoNavegador(double(chave), false, passo, empresa, QDate(2000, 1, 1), QDate(2030, 12, 31));
    }

    // The clerk's session ended by the server, as an administrator's pg_terminate_backend does;
    // returns once the server no longer lists it.
    void perdeConexao() {
        // PQbackendPID gives the server process of the clerk's connection, and
        // pg_terminate_backend ends exactly that process.
        const int pid = PQbackendPID(m_banco->m_conn);
        m_banco->m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
        // Polls up to 200 times with 10 ms waits, about two seconds in all. If the process is
        // still listed after that, the function returns anyway without reporting it.
        for (int i = 0; i < 200; ++i) {
            if (valor(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(pid)) == QLatin1String("0")) return;
            QTest::qWait(10);
        }
    }

    // Outcome of one lost-connection run. aberto starts true, so a run that never reaches the Sair
    // click reads as an editor still open.
    struct Saida {
        bool abriu = false;
        QString gravacao;   // what the clerk was told when the save failed
        bool perguntou = false;
        bool aberto = true; // the editor still up after the answer
    };
    // With the editor `e` up and a change typed: the connection lost, a save tried, then "Sair"
    // answered with `resposta`.
    void perdeESai(QDialog* e, MsgDlgBtn resposta, Saida& s) {
        // Set first, so the caller can tell the editor came up even when a later step fails.
        s.abriu = true;
        perdeConexao();
        // Messages are cleared before the save, so gravacao holds only what the failed save told
        // the clerk.
        m_msgs->clear();
        auto* grava = e->findChild<QToolButton*>(QStringLiteral("B_Grava"));
        // The save is clicked only when the button exists and is enabled. Editors with no enabled
        // save go straight to the close question.
        if (grava && grava->isEnabled()) grava->click();
        s.gravacao = m_msgs->texts().join(u'|');
        m_msgs->clear();
        // Messages are cleared again and the answer queued after the save, so the close question
        // raised by Sair receives resposta.
        m_msgs->answer(resposta);
        auto* sair = e->findChild<QToolButton*>(QStringLiteral("B_Sair"));
        if (!sair) return;
        sair->click();
        // perguntou is true only when the exact close question text is among the messages recorded
        // after Sair.
        s.perguntou = m_msgs->texts().contains(kPerguntaFechar);
        s.aberto = e->isVisible();
        // When a No answer still leaves the editor visible, the messages that followed Sair are
        // appended to gravacao so the failure report shows them.
        if (s.aberto && resposta == MsgDlgBtn::No) s.gravacao += QStringLiteral(" / after Sair: ") + m_msgs->texts().join(u'|');
    }
    // Arms the callback for editor type T and then runs abre to open it. Inside, muda makes a
    // change and perdeESai breaks the connection and tries to leave. A std::exception text is
    // appended to gravacao, so it shows up in the later checks' output.
    template <class T> void perdeNoEditor(const std::function<void()>& abre, const std::function<void(T*)>& muda,
                                         MsgDlgBtn resposta, Saida& s) {
        AoAbrir<T> aoAbrir([&](T* e) {
            muda(e);
            perdeESai(e, resposta, s);
        });
        try {
            abre();
        } catch (const Abort&) {
        } catch (const std::exception& x) {
            s.gravacao += QStringLiteral(" / raised: ") + QString::fromUtf8(x.what());
        }
    }

private slots:
    // A new MensagensComPasso for each test, so answers, texts and durante never carry over from
    // the previous test.
    void init() {
        m_passoMsgs = std::make_shared<MensagensComPasso>();
        m_msgs = m_passoMsgs;
        m_escopo = std::make_unique<ScopedMessageService>(m_msgs);
    }
    // The message scope is dropped first, then the database is released and destroyed. The next
    // test's abreBanco or abreDemo starts from a new fixture.
    void cleanup() {
        m_escopo.reset();
        if (m_banco) m_banco->release();
        m_banco.reset();
    }

    // --- The other tax's amount ------------------------------------------------------------------

    void outroImposto_data() {
        // pelaBase rounds the amount to the cent, with halves away from zero, while pelaAliquota
        // keeps every digit. For example, 1234.56 at 1.5 is 18.5184 and rounds to 18.52, and 0.5
        // at 1 is 0.005 and rounds to 0.01, or to -0.01 when negative.
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("aliquota");
        QTest::addColumn<QString>("pelaBase");
        QTest::addColumn<QString>("pelaAliquota");
        QTest::newRow("1 234,56 a 1,5") << "1234.56" << "1.5" << "18.52" << "18.5184";
        QTest::newRow("1000 a 18") << "1000" << "18" << "180" << "180";
        QTest::newRow("meio centavo sobe") << "0.5" << "1" << "0.01" << "0.005";
        QTest::newRow("meio centavo negativo") << "-0.5" << "1" << "-0.01" << "-0.005";
        // 999999999.99 × 12.3456 / 100 = 123455999.99876544. Rounded to the cent, that carries up
        // to 123456000.00.
        QTest::newRow("taxa de 4 casas") << "999999999.99" << "12.3456" << "123456000" << "123455999.99876544";
        QTest::newRow("centavo a taxa de 4 casas") << "0.01" << "12.3456" << "0" << "0.00123456";
        QTest::newRow("sem base") << "0" << "5" << "0" << "0";
        QTest::newRow("sem taxa") << "1234.56" << "0" << "0" << "0";
    }
    void outroImposto() {
        QFETCH(QString, base);
        QFETCH(QString, aliquota);
        QFETCH(QString, pelaBase);
        QFETCH(QString, pelaAliquota);
        // The table values are plain ASCII decimals, so Latin-1 bytes are all deTexto needs.
        const auto b = decExt(base.toLatin1().constData());
        const auto a = decExt(aliquota.toLatin1().constData());
        QCOMPARE(tb::OutroImpostoPelaBase(b, a), decExt(pelaBase.toLatin1().constData()));
        QCOMPARE(tb::OutroImpostoPelaAliquota(b, a), decExt(pelaAliquota.toLatin1().constData()));
    }

    // The line's tax is rate × base / 100 with no rounding. For example, 7.6543 × 33.33 =
    // 255.117819, and divided by 100 that is 2.55117819.
    void impostoDaLinha_data() {
        QTest::addColumn<QString>("aliquota");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("imposto");
        QTest::newRow("18 sobre 1000") << "18" << "1000" << "180";
        QTest::newRow("sem arredondar") << "7.6543" << "33.33" << "2.55117819";
        QTest::newRow("taxa sem base") << "12" << "0" << "0";
    }
    void impostoDaLinha() {
        QFETCH(QString, aliquota);
        QFETCH(QString, base);
        QFETCH(QString, imposto);
        QCOMPARE(tb::ImpostoDaLinha(decExt(aliquota.toLatin1().constData()), decExt(base.toLatin1().constData())),
                 decExt(imposto.toLatin1().constData()));
    }

    // --- The tax line's enabling table ------------------------------------------------------------

    void habilitaDesabilita_data() {
        // Each row describes one LinhaTributacao and what HabilitaDesabilitaTributacao must
        // return. controles uses the W/G/E/D notation, itens uses the five-character 1/0/.
        // notation, and -1 in novaPosicao means the position is left unchanged.
        QTest::addColumn<bool>("frete");
        QTest::addColumn<bool>("abaItens");
        QTest::addColumn<int>("estado"); // 0 look, 1 edit, 2 insert
        QTest::addColumn<QString>("origem");
        QTest::addColumn<int>("tipoImposto");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<bool>("recuperaIpi");
        QTest::addColumn<QString>("controles");
        QTest::addColumn<QString>("itens");
        QTest::addColumn<int>("novaPosicao"); // -1 unchanged
        QTest::addColumn<bool>("zeraAliquota");
        QTest::addColumn<bool>("zeraImposto");

        // tudoTravado requires all six controls disabled with no colour checked. manual requires
        // the text fields editable in window colour, both choice controls enabled, and the rate
        // and amount edits (DBEdit7 and DBEdit8) grey.
        const QString tudoTravado = QStringLiteral("DBEdit6:D,cx:D,cxDBRadioGroup1:D,DBEdit7:D,DBEdit8:D,DBEdit5:D");
        const QString manual = QStringLiteral("DBEdit6:W,cxDBRadioGroup1:E,cx:E,DBEdit7:G,DBEdit8:G,DBEdit5:W,DBEdit9:W");
        // A new line typed on the items tab gets the manual layout, items 1 and 2 on, and its
        // position set to 1.
        QTest::newRow("aba de itens, linha nova") << false << true << 2 << "" << 1 << 0 << true << manual << "01100" << 1
                                                  << false << false;
        QTest::newRow("aba de itens, linha digitada") << false << true << 1 << "M" << 1 << 2 << true << manual << "01100"
                                                      << -1 << false << false;
        // Origin 'A' on the items tab locks every control and leaves the items unasserted, while a
        // typed line with origin 'M' keeps the manual layout.
        QTest::newRow("aba de itens, linha gerada") << false << true << 1 << "A" << 1 << 0 << true << tudoTravado
                                                    << "....." << -1 << false << false;
        // On a freight invoice the line is fully locked, whether it is new or typed.
        QTest::newRow("nota de frete, linha nova") << true << false << 2 << "" << 1 << 0 << true << tudoTravado << "....."
                                                   << -1 << false << false;
        QTest::newRow("nota de frete, linha digitada") << true << false << 1 << "M" << 1 << 0 << true << tudoTravado
                                                       << "....." << -1 << false << false;
        // The row names pair tipoImposto 1 with ICMS, 2 with IPI, 3 with PIS and 4 with COFINS. In
        // the exempt-style positions the rate and amount go grey and both are zeroed.
        QTest::newRow("IPI isento") << false << false << 1 << "A" << 2 << 1 << true << "DBEdit7:G,DBEdit8:G,DBEdit5:W"
                                    << "....0" << -1 << true << true;
        // IPI in position 4 is moved to position 1 and has its rate and amount zeroed.
        QTest::newRow("IPI em substituicao vai a isentas") << false << false << 1 << "A" << 2 << 4 << true
                                                           << "DBEdit7:G,DBEdit8:G,DBEdit5:W" << "....0" << 1 << true
                                                           << true;
        QTest::newRow("IPI tributado") << false << false << 1 << "A" << 2 << 0 << true << "DBEdit7:W,DBEdit8:W,DBEdit5:G"
                                       << "....0" << -1 << false << false;
        // Without IPI recovery, a taxed IPI line greys rate and amount as well, but nothing is
        // zeroed.
        QTest::newRow("IPI tributado sem recuperar") << false << false << 1 << "A" << 2 << 0 << false
                                                     << "DBEdit7:G,DBEdit8:G,DBEdit5:G" << "....0" << -1 << false << false;
        QTest::newRow("PIS tributado") << false << false << 1 << "A" << 3 << 0 << true << "DBEdit7:W,DBEdit8:W,DBEdit5:G"
                                       << "....." << -1 << false << false;
        QTest::newRow("PIS tributado sem recuperar") << false << false << 1 << "A" << 3 << 0 << false
                                                     << "DBEdit7:G,DBEdit8:G" << "....0" << -1 << false << false;
        QTest::newRow("COFINS outras") << false << false << 1 << "A" << 4 << 2 << true << "DBEdit7:G,DBEdit8:G,DBEdit5:W"
                                       << "....." << -1 << true << true;
        QTest::newRow("ICMS diferenca") << false << false << 1 << "A" << 1 << 3 << true << "DBEdit7:G,DBEdit8:G,DBEdit5:W"
                                        << "....1" << -1 << true << true;
        // ICMS in substitution, or with position -1, keeps only the amount (DBEdit8) editable. It
        // zeroes the rate but keeps the amount.
        QTest::newRow("ICMS substituicao") << false << false << 1 << "A" << 1 << 4 << true
                                           << "DBEdit7:G,DBEdit8:W,DBEdit5:G" << "....1" << -1 << true << false;
        QTest::newRow("ICMS sem tributacao") << false << false << 1 << "A" << 1 << -1 << true
                                             << "DBEdit7:G,DBEdit8:W,DBEdit5:G" << "....1" << -1 << true << false;
        QTest::newRow("ICMS tributado") << false << false << 1 << "A" << 1 << 0 << true << "DBEdit7:W,DBEdit8:W,DBEdit5:G"
                                        << "....1" << -1 << false << false;
        QTest::newRow("ICMS tributado sem recuperar IPI") << false << false << 1 << "A" << 1 << 0 << false
                                                         << "DBEdit7:W,DBEdit8:W,DBEdit5:G" << "....1" << -1 << false
                                                         << false;
    }
    // Maps each table row onto a LinhaTributacao, runs the rule once, and compares controls,
    // items, the new position and both zero flags.
    void habilitaDesabilita() {
        QFETCH(bool, frete);
        QFETCH(bool, abaItens);
        QFETCH(int, estado);
        QFETCH(QString, origem);
        QFETCH(int, tipoImposto);
        QFETCH(int, posicao);
        QFETCH(bool, recuperaIpi);
        QFETCH(QString, controles);
        QFETCH(QString, itens);
        QFETCH(int, novaPosicao);
        QFETCH(bool, zeraAliquota);
        QFETCH(bool, zeraImposto);
        tb::LinhaTributacao l;
        l.notaFrete = frete;
        l.abaItensVisivel = abaItens;
        // 2 maps to Insercao, 1 to Edicao, and any other number to Consulta.
        l.estado = estado == 2 ? tb::EstadoLinha::Insercao : estado == 1 ? tb::EstadoLinha::Edicao : tb::EstadoLinha::Consulta;
        l.origem = origem;
        l.tipoImposto = tipoImposto;
        l.posicaoTributacao = posicao;
        l.recuperaIpi = recuperaIpi;
        const tb::ResultadoTributacao r = tb::HabilitaDesabilitaTributacao(l);
        QCOMPARE(confereEstadosExt(r.controles, controles), QString());
        QCOMPARE(confereItensExt(r, itens), QString());
        // value_or(-1) turns "no new position" into the table's -1.
        QCOMPARE(r.novaPosicaoTributacao.value_or(-1), novaPosicao);
        QCOMPARE(r.zeraAliquota, zeraAliquota);
        QCOMPARE(r.zeraImposto, zeraImposto);
    }

    // Here posicaoImposto counts positions in the choice from 0: 0 is ICMS, 1 is IPI and 2 is PIS,
    // per the row names. These are not the tipoImposto codes of the table above.
    void tipoImpostoEscolhido_data() {
        QTest::addColumn<int>("posicaoImposto");
        QTest::addColumn<int>("posicaoTributacao");
        QTest::addColumn<bool>("recuperaIpi");
        QTest::addColumn<QString>("controles"); // empty: nothing changes
        QTest::addColumn<bool>("zera");
        // IPI without recovery greys rate and amount and zeroes both, whatever the taxation
        // position.
        QTest::newRow("IPI sem recuperar") << 1 << 0 << false << "DBEdit7:G,DBEdit8:G" << true;
        QTest::newRow("IPI sem recuperar, isento") << 1 << 1 << false << "DBEdit7:G,DBEdit8:G" << true;
        QTest::newRow("IPI tributado") << 1 << 0 << true << "DBEdit7:W,DBEdit8:W,DBEdit5:G" << false;
        QTest::newRow("IPI em substituicao") << 1 << 4 << true << "DBEdit7:W,DBEdit8:W,DBEdit5:G" << false;
        QTest::newRow("IPI sem tributacao") << 1 << -1 << true << "DBEdit7:W,DBEdit8:W,DBEdit5:G" << false;
        QTest::newRow("IPI isento") << 1 << 1 << true << "" << false;
        QTest::newRow("IPI diferenca") << 1 << 3 << true << "" << false;
        QTest::newRow("ICMS sem recuperar") << 0 << 0 << false << "" << false;
        QTest::newRow("PIS sem recuperar") << 2 << 0 << false << "" << false;
    }
    void tipoImpostoEscolhido() {
        QFETCH(int, posicaoImposto);
        QFETCH(int, posicaoTributacao);
        QFETCH(bool, recuperaIpi);
        QFETCH(QString, controles);
        QFETCH(bool, zera);
        const tb::ResultadoTributacao r = tb::TipoImpostoEscolhido(posicaoImposto, posicaoTributacao, recuperaIpi);
        // An empty expectation means the choice must decide nothing about DBEdit5, DBEdit7 or
        // DBEdit8. Each may be absent or present with its enabling unset.
        if (controles.isEmpty()) {
            for (const char* nome : {"DBEdit5", "DBEdit7", "DBEdit8"}) {
                const tb::EstadoControle* e = r.controles.busca(QString::fromLatin1(nome));
                QVERIFY2(!e || !e->habilitado, nome);
            }
        } else {
            QCOMPARE(confereEstadosExt(r.controles, controles), QString());
        }
        // One column drives both flags, since in these rows the rate and the amount are always
        // zeroed together or not at all.
        QCOMPARE(r.zeraAliquota, zera);
        QCOMPARE(r.zeraImposto, zera);
    }


    // --- Freight link --------------------------------------------------------------------------------

    void ligacaoFrete_data() {
        // Freight invoice 1 starts linked to goods invoice 2. A number that finds exactly one
        // invoice replaces the link with it, and the other rows keep invoice 2 and must tell the
        // clerk why.
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("pelaPergunta");
        QTest::addColumn<QString>("ligada"); // the goods invoice linked afterwards
        QTest::addColumn<bool>("avisado");
        QTest::newRow("pelo botao") << "3" << false << "3" << false;
        QTest::newRow("pela pergunta ao fechar") << "3" << true << "3" << false;
        QTest::newRow("nenhuma nota") << "4321" << false << "2" << true;
        QTest::newRow("nenhuma nota pela pergunta") << "4321" << true << "2" << true;
        QTest::newRow("so em outra empresa") << "7" << false << "2" << true;
        QTest::newRow("outra serie tambem") << "5" << false << "2" << true;
    }
    // Whatever the path, exactly one link row must remain, so a save neither adds a second link
    // nor drops the old one.
    void ligacaoFrete() {
        QFETCH(QString, numero);
        QFETCH(bool, pelaPergunta);
        QFETCH(QString, ligada);
        QFETCH(bool, avisado);
        // Invoice 1 carried invoice 2; number 5 exists twice for the supplier (series 1 and 2).
        abreBanco(QStringLiteral(
            "INSERT INTO brexa_mat.frete_nota_entrada (sequencial_nota_frete, sequencial_nota_entrada) VALUES (1, 2);"
            "INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
            "data_emissao, data_entrada, situacao, origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice) "
            "VALUES (12, 1, 5, '2', 'NFE', '2024-03-09', '2024-03-11', 'C', 'M', 10, 100, 1);"));
        // Messages are cleared once the form is up, so avisado counts only what the freight editor
        // said.
        naNota(1, false, [&](TF_NotasEntradaDetalhe& f) {
            m_msgs->clear();
            editaFrete(f, numero, pelaPergunta);
        });
        QCOMPARE(freteLigado(), ligada);
        QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM brexa_mat.frete_nota_entrada")), QStringLiteral("1"));
        // Only the warned rows are checked for a message. The other rows are judged by the link
        // alone.
        if (avisado) QVERIFY2(m_msgs->texts().size() >= 1, "the clerk is told why nothing was stored");
    }


    // The supplier typed and the save asked for without leaving its edit, by the button or the
    // close question: the lookup reads what was typed, also a number whose edit still holds its
    // text (its leaving never seen), and links the supplier's invoice.
    void fretePeloFornecedorDigitado_data() {
        // numeroSaiu decides whether the number edit had focus before the supplier was typed, so
        // moving focus counts as leaving it.
        QTest::addColumn<bool>("pelaPergunta");
        QTest::addColumn<bool>("numeroSaiu"); // the number's edit was left before the supplier was typed
        QTest::newRow("pelo botao") << false << true;
        QTest::newRow("pela pergunta ao fechar") << true << true;
        QTest::newRow("numero ainda na edicao, pelo botao") << false << false;
        QTest::newRow("numero ainda na edicao, pela pergunta") << true << false;
    }
    void fretePeloFornecedorDigitado() {
        QFETCH(bool, pelaPergunta);
        QFETCH(bool, numeroSaiu);
        // Adds supplier 101 with invoice 13 numbered 3. Number 3 alone also matches invoice 3 of
        // the fixture, so linking 13 shows the lookup used the typed supplier.
        abreBanco(QStringLiteral(
            "INSERT INTO brexa_mat.frete_nota_entrada (sequencial_nota_frete, sequencial_nota_entrada) VALUES (1, 2);"
            "INSERT INTO brexa_ven.entidade (id_entidade, razao_social) VALUES (1001, 'Fornecedor Dois Ltda');"
            "INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade) "
            "VALUES (101, 'Fornecedor Dois Ltda', '33.333.333/0001-33', 'SP', 1001);"
            "INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
            "data_emissao, data_entrada, situacao, origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice) "
            "VALUES (13, 1, 3, '1', 'NFE', '2024-03-09', '2024-03-11', 'C', 'M', 10, 101, 1);"));
        bool editou = false;
        naNota(1, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrir<TF_NotasEntradaFrete> aoAbrir([&](TF_NotasEntradaFrete* e) {
                editou = true;
                auto* numero = qobject_cast<QLineEdit*>(e->controle(QStringLiteral("DBEdit2")));
                auto* fornecedor = qobject_cast<QLineEdit*>(e->controle(QStringLiteral("DBEdit1")));
                QVERIFY(numero && fornecedor);
                // Focus changes reach the edits only in the active window: wait for it, so each
                // row is the same on every run.
                e->activateWindow();
                // qWaitForWindowActive blocks until the editor is the active window, so the focus
                // changes below arrive the same way on every run.
                QVERIFY(QTest::qWaitForWindowActive(e));
                // Without this focus, the number is typed into an edit that never had focus.
                // Moving focus to the supplier is then not its leave, and the field link stays
                // modified, as checked just below.
                if (numeroSaiu) numero->setFocus();
                numero->selectAll();
                QTest::keyClicks(numero, QStringLiteral("3"));
                fornecedor->setFocus();
                QCOMPARE(widgets::FieldLink::of(numero)->modified(), !numeroSaiu);
                fornecedor->selectAll();
                QTest::keyClicks(fornecedor, QStringLiteral("101"));
                if (pelaPergunta) {
                    m_msgs->answer(MsgDlgBtn::Yes);
                    e->findChild<QToolButton*>(QStringLiteral("B_Sair"))->click();
                } else {
                    e->findChild<QToolButton*>(QStringLiteral("B_Grava"))->click();
                }
            });
            try {
                EditoresLinhasNota::de(f).b_modifica_freteClick();
            } catch (const Abort&) {
            }
        });
        QVERIFY(editou);
        // The close question is the only box expected on that path. The button path must show
        // none, so any warning fails the row.
        QVERIFY2(m_msgs->texts().size() == int(pelaPergunta), qPrintable(m_msgs->texts().join(u'|')));
        // Invoice 13 is supplier 101's number 3, so this link proves the supplier was taken from
        // the text typed into it.
        QCOMPARE(freteLigado(), QStringLiteral("13"));
    }

    // --- Tax line of a return invoice -------------------------------------------------------------------

    void linhaDevolucaoSoObservacoes() {
        abreBanco(QStringLiteral(
            "INSERT INTO brexa_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
            "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado, origem, observacoes) "
            "VALUES (900, 9, 1, 1, 100, 12, 12, 'A', 'antes');"));
        bool editou = false;
        naNota(9, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrir<TF_NotasEntradaDetalheTributacao> aoAbrir3([&](TF_NotasEntradaDetalheTributacao* e) {
                editou = true;
                QCOMPARE(e->nota_devolucao, 1.0);
                // On a return invoice every value field and both choice groups are disabled. Only
                // the observation edit stays open.
                for (const char* travado : {"DBEdit6", "DBEdit7", "DBEdit8", "DBEdit5"})
                    QVERIFY2(!e->controle(QString::fromLatin1(travado))->isEnabled(), travado);
                QVERIFY(!e->cx->isEnabled());
                QVERIFY(!e->cxDBRadioGroup1->isEnabled());
                auto* obs = qobject_cast<QLineEdit*>(e->controle(QStringLiteral("DBEdit9")));
                QVERIFY(obs && obs->isEnabled());
                obs->setFocus();
                obs->selectAll();
                QTest::keyClicks(obs, QStringLiteral("conferida"));
                // Another clerk corrects the base meanwhile: it must stay.
                m_banco->m_tdb.exec(QStringLiteral(
                    "UPDATE brexa_mat.tributacao_entrada SET base_calculo = 200 WHERE sequencial_tributacao_entrada = 900"));
                // The base was raised to 200 by another statement while the editor was up. The
                // expected row keeps 200 beside the new observation, so this save does not write
                // back the base it loaded.
                e->findChild<QToolButton*>(QStringLiteral("B_Grava"))->click();
            });
            try {
                EditoresLinhasNota::de(f).b_update_tributacaoClick();
            } catch (const Abort&) {
            }
        });
        QVERIFY(editou);
        QCOMPARE(valor(QStringLiteral("SELECT observacoes || '|' || base_calculo || '|' || aliquota || '|' || "
                                      "imposto_creditado || '|' || codigo_tipo_tributacao FROM brexa_mat.tributacao_entrada "
                                      "WHERE sequencial_tributacao_entrada = 900")),
                 QStringLiteral("conferida|200.00|12.0000|12.00|1"));
    }


    // recupera becomes config_brexa.recupera_ipi. With 0, choosing IPI on a new line must lock and
    // zero rate and amount, and with 1 it must leave them editable.
    void novaLinhaIpiSemRecuperar_data() {
        QTest::addColumn<int>("recupera");
        QTest::addColumn<bool>("travada");
        QTest::newRow("sem recuperar IPI") << 0 << true;
        QTest::newRow("recuperando IPI") << 1 << false;
    }
    void novaLinhaIpiSemRecuperar() {
        QFETCH(int, recupera);
        QFETCH(bool, travada);
        abreBanco(QStringLiteral(
            "UPDATE brexa.config_brexa SET recupera_ipi = %1;"
            "INSERT INTO brexa_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
            "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado, origem, observacoes) "
            "VALUES (907, 1, 1, 1, 100, 12, 12, 'A', 'antes');")
                      .arg(recupera));
        bool editou = false;
        naNota(1, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrir<TF_NotasEntradaDetalheTributacao> aoAbrir([&](TF_NotasEntradaDetalheTributacao* e) {
                editou = true;
                try {
                    // B_NovoClick puts the tax grid in insert state, which the next checks assert
                    // before the tax is chosen.
                    e->B_NovoClick();
                } catch (const Abort&) {
                }
                QVERIFY(e->cxDBRadioGroup1->isEnabled());
                QVERIFY(f.Q_Grid_Tributacao->state() == db::DataSet::State::Insert);
                // A nonzero rate and amount are set before IPI is chosen, so the zeroing can be
                // seen.
                f.Q_Grid_Tributacao->fieldByName(QStringLiteral("ALIQUOTA")).setAsDecimal(*db::Decimal::fromString(QStringLiteral("5")));
                f.Q_Grid_Tributacao->fieldByName(QStringLiteral("IMPOSTO_CREDITADO"))
                    .setAsDecimal(*db::Decimal::fromString(QStringLiteral("7")));
                e->cxDBRadioGroup1->button(1)->click(); // IPI
                // The choice handler is called directly after clicking the IPI button, so the
                // enabling rule runs on the chosen tax.
                e->cxDBRadioGroup1Click();
                QCOMPARE(!e->controle(QStringLiteral("DBEdit7"))->isEnabled(), travada);
                QCOMPARE(!e->controle(QStringLiteral("DBEdit8"))->isEnabled(), travada);
                if (travada) {
                    QVERIFY(f.Q_Grid_Tributacao->fieldByName(QStringLiteral("ALIQUOTA")).asDecimal() == db::Decimal());
                    QVERIFY(f.Q_Grid_Tributacao->fieldByName(QStringLiteral("IMPOSTO_CREDITADO")).asDecimal() == db::Decimal());
                }
            });
            QVERIFY(f.Q_Grid_Tributacao->locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), 907));
            try {
                EditoresLinhasNota::de(f).b_update_tributacaoClick();
            } catch (const Abort&) {
            }
        });
        QVERIFY(editou);
        // The new line left without saving is not stored; the generated one is as it was.
        QCOMPARE(valor(QStringLiteral("SELECT string_agg(codigo_tipo_imposto || '|' || aliquota || '|' || imposto_creditado, ';') "
                                      "FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1")),
                 QStringLiteral("1|12.0000|12.00"));
    }

    // --- A clerk who may only look ------------------------------------------------------------------------

    void somenteConsultaNadaMuda() {
        // OPERADOR is given no_update = 1. The test then tries each path that writes, namely
        // editing a line, adding another tax, deleting a line and changing the freight, and
        // expects the tables to be exactly as before.
        abreBanco(QStringLiteral(
            "INSERT INTO brexa.direito_usuario (usuario, no_insert, no_update, no_delete) VALUES ('OPERADOR', 0, 1, 0);"
            "INSERT INTO brexa_mat.frete_nota_entrada (sequencial_nota_frete, sequencial_nota_entrada) VALUES (1, 2);"
            "INSERT INTO brexa_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
            "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado, origem, observacoes) "
            "VALUES (901, 1, 1, 1, 100, 12, 12, 'A', 'antes');"));
        // Compares whole rows as text, ordered by key, so any changed column, any added row or any
        // deleted row shows up.
        const QString antes = valor(QStringLiteral(
            "SELECT string_agg(t::text, ';' ORDER BY sequencial_tributacao_entrada) FROM brexa_mat.tributacao_entrada t"));
        naNota(1, true, [&](TF_NotasEntradaDetalhe& f) {
            auto& ed = EditoresLinhasNota::de(f);
            AoAbrir<TF_NotasEntradaDetalheTributacao> aoAbrir4([&](TF_NotasEntradaDetalheTributacao* e) {
                auto* obs = qobject_cast<QLineEdit*>(e->controle(QStringLiteral("DBEdit9")));
                if (obs) {
                    obs->setFocus();
                    QTest::keyClicks(obs, QStringLiteral("mudou"));
                }
                auto* grava = e->findChild<QToolButton*>(QStringLiteral("B_Grava"));
                // The save is clicked only if enabled. The Yes then lets the close question try
                // saving as well.
                if (grava && grava->isEnabled()) grava->click();
                m_msgs->answer(MsgDlgBtn::Yes);
                e->findChild<QToolButton*>(QStringLiteral("B_Sair"))->click();
            });
            try {
                ed.b_update_tributacaoClick();
            } catch (const Abort&) {
            }
            AoAbrir<TF_NotasEntradaDetalheOutraTributacao> aoAbrir5([&](TF_NotasEntradaDetalheOutraTributacao* e) {
                auto* grava = e->findChild<QToolButton*>(QStringLiteral("B_Grava"));
                if (grava && grava->isEnabled()) grava->click();
            });
            try {
                ed.b_adiciona_outros_impostosClick();
            } catch (const Abort&) {
            }
            // This Yes is queued to confirm the delete question, if one is asked.
            m_msgs->answer(MsgDlgBtn::Yes);
            try {
                ed.b_del_tributacaoClick();
            } catch (const Abort&) {
            }
            editaFrete(f, QStringLiteral("3"), false);
        });
        QCOMPARE(valor(QStringLiteral(
                     "SELECT string_agg(t::text, ';' ORDER BY sequencial_tributacao_entrada) FROM brexa_mat.tributacao_entrada t")),
                 antes);
        QCOMPARE(freteLigado(), QStringLiteral("2"));
    }


    // --- Other taxes --------------------------------------------------------------------------------------

    void outroImpostoNoEditor_data() {
        // Nature 1102 is set on item 1 of invoice 1 and 5102 on no item. Leaving the nature edit
        // must accept the first and refuse the second with a message.
        QTest::addColumn<double>("nota");
        QTest::addColumn<QString>("natureza");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("natureza de um item") << 1.0 << "1102" << true;
        QTest::newRow("natureza de nenhum item") << 1.0 << "5102" << false;
    }
    void outroImpostoNoEditor() {
        QFETCH(double, nota);
        QFETCH(QString, natureza);
        QFETCH(bool, aceita);
        abreBanco(QStringLiteral(
            "INSERT INTO brexa_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (1102, 'Compra para comercializacao'),"
            " (5102, 'Venda de mercadoria');"
            "UPDATE brexa_mat.item_entrada SET codigo_natureza_operacao = 1102 WHERE sequencial_item_entrada = 1;"
            "INSERT INTO brexa_fis.tipo_imposto (codigo_tipo_imposto, nome_imposto, descricao, entrada, retencao_fonte, "
            "permitir_todas_categorias, incluir_dirf) VALUES (6, 'ISS Retido', 'ISS Retido', 1, 0, 1, 0);"
            "INSERT INTO brexa_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1, 6);"
            "INSERT INTO brexa_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
            "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, "
            "imposto_creditado, origem) VALUES (902, 1, 6, 1, 1102, 1234.56, 1.5, 0, 'M');"));
        bool editou = false;
        naNota(nota, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrir<TF_NotasEntradaDetalheOutraTributacao> aoAbrir6([&](TF_NotasEntradaDetalheOutraTributacao* e) {
                editou = true;
                auto* nat = qobject_cast<QLineEdit*>(e->controle(QStringLiteral("DBEdit5")));
                QVERIFY(nat);
                nat->setFocus();
                nat->selectAll();
                QTest::keyClicks(nat, natureza);
                m_msgs->clear();
                // sai returns whether leaving the named edit was accepted.
                const bool saiu = e->sai("DBEdit5");
                QCOMPARE(saiu, aceita);
                if (!aceita) {
                    QCOMPARE(m_msgs->texts(), QStringList{QStringLiteral(
                                                  "Natureza de Operação informada não pertence a nenhum dos itens da nota! "
                                                  "Por favor verifique!")});
                    // A refused nature ends the step without saving, so the stored amount stays
                    // 0.00.
                    return;
                }
                QVERIFY(m_msgs->texts().isEmpty());
                // The base left: the amount to the cent.
                QVERIFY(e->sai("DBEdit1"));
                QCOMPARE(f.Q_Outra_Tributacao->fieldByName(QStringLiteral("IMPOSTO_CREDITADO")).asDecimal(),
                         *db::Decimal::fromString(QStringLiteral("18.52")));
                e->findChild<QToolButton*>(QStringLiteral("B_Grava"))->click();
            });
            try {
                EditoresLinhasNota::de(f).b_modifica_outros_impostosClick();
            } catch (const Abort&) {
            }
        });
        QVERIFY(editou);
        QCOMPARE(valor(QStringLiteral("SELECT imposto_creditado || '|' || codigo_natureza_operacao FROM "
                                      "brexa_mat.tributacao_entrada WHERE sequencial_tributacao_entrada = 902")),
                 aceita ? QStringLiteral("18.52|1102") : QStringLiteral("0.00|1102"));
    }


    void tipoDeOutroImposto_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("aceita");
        QTest::addColumn<QString>("aliquota");  // the rate afterwards
        QTest::addColumn<bool>("taxaTravada");
        QTest::addColumn<bool>("painelRetencao");
        // Type 7 has the fixed rate 1.5 ('F'). Choosing it replaces the rate 4 and locks the rate
        // edit (DBEdit2).
        QTest::newRow("taxa fixa") << "7" << true << "1.5" << true << true;
        QTest::newRow("fora da declaracao de retencoes") << "6" << true << "4" << false << false;
        // A refused type leaves the rate at 4 and the panel as it was.
        QTest::newRow("categoria nao permitida") << "8" << false << "4" << false << true;
        QTest::newRow("categoria permitida") << "9" << true << "4" << false << false;
    }
    void tipoDeOutroImposto() {
        QFETCH(QString, tipo);
        QFETCH(bool, aceita);
        QFETCH(QString, aliquota);
        QFETCH(bool, taxaTravada);
        QFETCH(bool, painelRetencao);
        abreBanco(QStringLiteral(
            "INSERT INTO brexa_fis.tipo_imposto (codigo_tipo_imposto, nome_imposto, descricao, entrada, retencao_fonte, "
            "permitir_todas_categorias, incluir_dirf, tipo_aliquota_imp_retencao, aliquota_fixa_imp_retencao) VALUES "
            "(5, 'IRRF', 'IRRF', 1, 1, 1, 1, NULL, NULL), (6, 'ISS Retido', 'ISS Retido', 1, 0, 1, 0, NULL, NULL),"
            "(7, 'INSS', 'INSS', 1, 1, 1, 1, 'F', 1.5), (8, 'Funrural', 'Funrural', 1, 0, 0, 1, NULL, NULL),"
            "(9, 'Senar', 'Senar', 1, 0, 0, 0, NULL, NULL);"
            "INSERT INTO brexa_fis.tipo_imposto_categoria_entrada (codigo_tipo_imposto, sequencial_categoria_entrada) VALUES (9, 10);"
            "INSERT INTO brexa_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1, 5), (1, 6), (1, 7), (1, 8), (1, 9);"
            "INSERT INTO brexa_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao) VALUES (1, '1708', 'Servicos');"
            "INSERT INTO brexa_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
            "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado, origem, "
            "id_tipo_retencao_irrf) VALUES (906, 1, 5, 1, 100, 4, 4, 'M', 1);"));
        bool editou = false;
        naNota(1, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrir<TF_NotasEntradaDetalheOutraTributacao> aoAbrir([&](TF_NotasEntradaDetalheOutraTributacao* e) {
                editou = true;
                QVERIFY(e->PanelCodigoRetencao->isVisible());
                auto* edit = qobject_cast<QLineEdit*>(e->controle(QStringLiteral("DBEdit4")));
                QVERIFY(edit);
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, tipo);
                m_msgs->clear();
                QCOMPARE(e->sai("DBEdit4"), aceita);
                // A refused type gives exactly the one category message, and an accepted type
                // gives no message at all.
                if (!aceita)
                    QCOMPARE(m_msgs->texts(), QStringList{QStringLiteral(
                                                  "Atenção! Este tipo de imposto não é permitido para esta operação de "
                                                  "entrada! Verifique o cadastro de Tipo Imposto!")});
                else
                    QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join(u'|')));
                db::Query& q = *f.Q_Outra_Tributacao;
                QCOMPARE(q.fieldByName(QStringLiteral("ALIQUOTA")).asDecimal(), *db::Decimal::fromString(aliquota));
                QCOMPARE(!e->controle(QStringLiteral("DBEdit2"))->isEnabled(), taxaTravada);
                QCOMPARE(e->PanelCodigoRetencao->isVisible(), painelRetencao);
                // When an accepted type hides the panel, the retention code is also cleared.
                if (aceita && !painelRetencao) QVERIFY(q.fieldByName(QStringLiteral("CODIGO_RETENCAO")).isNull());
            });
            try {
                EditoresLinhasNota::de(f).b_modifica_outros_impostosClick();
            } catch (const Abort&) {
            }
        });
        QVERIFY(editou);
    }

    // An other-tax line of return invoice 9 opens read-only. All value edits and lookup buttons
    // are disabled, the save is disabled, and only Sair is enabled. The base stays 100.
    void outroImpostoDevolucaoSoLeitura() {
        abreBanco(QStringLiteral(
            "INSERT INTO brexa_fis.tipo_imposto (codigo_tipo_imposto, nome_imposto, descricao, entrada, retencao_fonte, "
            "permitir_todas_categorias, incluir_dirf) VALUES (6, 'ISS Retido', 'ISS Retido', 1, 0, 1, 0);"
            "INSERT INTO brexa_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
            "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado, origem) "
            "VALUES (903, 9, 6, 1, 100, 2, 2, 'M');"));
        bool editou = false;
        naNota(9, false, [&](TF_NotasEntradaDetalhe& f) {
            AoAbrir<TF_NotasEntradaDetalheOutraTributacao> aoAbrir7([&](TF_NotasEntradaDetalheOutraTributacao* e) {
                editou = true;
                for (const char* nome : {"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit5", "b_imposto", "btnNatureza"}) {
                    QWidget* w = e->controle(QString::fromLatin1(nome));
                    QVERIFY2(w, nome);
                    QVERIFY2(!w->isEnabled(), nome);
                }
                QVERIFY(!e->findChild<QToolButton*>(QStringLiteral("B_Grava"))->isEnabled());
                QVERIFY(e->findChild<QToolButton*>(QStringLiteral("B_Sair"))->isEnabled());
            });
            try {
                EditoresLinhasNota::de(f).b_modifica_outros_impostosClick();
            } catch (const Abort&) {
            }
        });
        QVERIFY(editou);
        QCOMPARE(valor(QStringLiteral("SELECT base_calculo FROM brexa_mat.tributacao_entrada WHERE sequencial_tributacao_entrada = 903")),
                 QStringLiteral("100.00"));
    }

    // --- The print-parameter dialog ------------------------------------------------------------------------

    // The clerk changes the carrier and confirms; the server refuses the save: the dialog stays
    // open with the carrier typed, the clerk is told, and the invoice keeps what it had.
    void impressaoGravacaoFalhaFicaAberto() {
        // The trigger raises on every update of nota_entrada, so any save of an invoice header
        // fails with the test's message.
        abreBanco(QStringLiteral(
            "CREATE FUNCTION brexa_mat.recusa_teste_impressao() RETURNS trigger LANGUAGE plpgsql AS "
            "$$ BEGIN RAISE EXCEPTION 'gravacao recusada pelo teste'; END $$;"
            "CREATE TRIGGER recusa_teste_impressao BEFORE UPDATE ON brexa_mat.nota_entrada "
            "FOR EACH ROW EXECUTE FUNCTION brexa_mat.recusa_teste_impressao();"));
        // parametrosImpressao is a registered function object. An empty one would make the call
        // below meaningless.
        QVERIFY2(bool(telasNotaEntrada().parametrosImpressao), "print-parameter dialog not registered");
        const QString antes = valor(QStringLiteral("SELECT n::text FROM brexa_mat.nota_entrada n WHERE sequencial_nota_entrada = 9"));
        bool abertoAposOk = false, abriu = false;
        QString mostrado, avisos;
        // The callback catches whichever QDialog opens, here the print-parameter dialog. It types
        // carrier 2 and confirms, then records whether the dialog is still visible, what the edit
        // shows and what the clerk was told.
        AoAbrir<QDialog> aoAbrir8([&](QDialog* d) {
            abriu = true;
            auto* ok = d->findChild<QToolButton*>(QStringLiteral("B_OK"));
            auto* transportadora = d->findChild<QLineEdit*>(QStringLiteral("DBEdit2"));
            QVERIFY(ok && transportadora);
            transportadora->setFocus();
            transportadora->selectAll();
            QTest::keyClicks(transportadora, QStringLiteral("2"));
            ok->click();
            abertoAposOk = d->isVisible();
            mostrado = transportadora->text();
            avisos = m_msgs->texts().join(u'|');
        });
        // Starts true so that only a false return, or an exception caught below, meets the
        // expectation of no confirmation.
        bool confirmou = true;
        try {
            confirmou = telasNotaEntrada().parametrosImpressao(9);
        } catch (...) {
            confirmou = false;
        }
        QVERIFY(abriu);
        QVERIFY(!confirmou);
        QVERIFY2(abertoAposOk, "a failed save keeps the dialog open");
        QCOMPARE(mostrado, QStringLiteral("2"));
        QVERIFY2(avisos.contains(QStringLiteral("gravacao recusada pelo teste")), qPrintable(avisos));
        // The whole invoice row as text must match its state from before the dialog opened.
        QCOMPARE(valor(QStringLiteral("SELECT n::text FROM brexa_mat.nota_entrada n WHERE sequencial_nota_entrada = 9")), antes);
    }

    // --- Two clerks on one invoice --------------------------------------------------------------------------

    void doisFuncionariosMesmaNota() {
        abreBanco(QStringLiteral(
            "INSERT INTO brexa_fis.tipo_imposto (codigo_tipo_imposto, nome_imposto, descricao, entrada, retencao_fonte, "
            "permitir_todas_categorias, incluir_dirf) VALUES (6, 'ISS Retido', 'ISS Retido', 1, 0, 1, 0);"
            "INSERT INTO brexa_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
            "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado, origem, observacoes) "
            "VALUES (904, 1, 1, 1, 100, 12, 12, 'A', 'antes'), (905, 1, 6, 1, 50, 2, 1, 'M', NULL);"));
        // The other clerk is saving a line of the same invoice: it holds the invoice's lock.
        PGconn* outro = m_banco->m_tdb.connect();
        test::execOn(outro, QStringLiteral("BEGIN"));
        test::execOn(outro, QStringLiteral("SELECT 1 FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 1 FOR UPDATE"));
        test::execOn(outro, QStringLiteral("UPDATE brexa_mat.tributacao_entrada SET base_calculo = 60, imposto_creditado = 1.2 "
                                           "WHERE sequencial_tributacao_entrada = 905"));
        // Written on the helper thread and read after the join, so it is atomic. A value of 0
        // means the commit never ran.
        std::atomic<qint64> commitOutro{0};
        qint64 fimGravacao = 0;
        std::thread solta;
        QElapsedTimer relogio;
        relogio.start();
        bool editou = false;
        naNota(1, false, [&](TF_NotasEntradaDetalhe& f) {
            QVERIFY(f.Q_Grid_Tributacao->locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), 904));
            AoAbrir<TF_NotasEntradaDetalheTributacao> aoAbrir([&](TF_NotasEntradaDetalheTributacao* e) {
                editou = true;
                auto* obs = qobject_cast<QLineEdit*>(e->controle(QStringLiteral("DBEdit9")));
                QVERIFY(obs);
                obs->setFocus();
                obs->selectAll();
                QTest::keyClicks(obs, QStringLiteral("minha"));
                // The helper sleeps 300 ms and then commits. The save is clicked right after the
                // thread starts, so an end time later than the commit time shows that the save
                // waited for the other clerk's lock.
                solta = std::thread([&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    commitOutro = relogio.nsecsElapsed();
                    test::execOn(outro, QStringLiteral("COMMIT"));
                });
                e->findChild<QToolButton*>(QStringLiteral("B_Grava"))->click();
                fimGravacao = relogio.nsecsElapsed();
            });
            try {
                EditoresLinhasNota::de(f).b_update_tributacaoClick();
            } catch (const Abort&) {
            }
        });
        // Joins the helper if it was started. Otherwise the editor never opened, and the other
        // transaction is rolled back before the connection is closed.
        if (solta.joinable()) solta.join();
        else test::execOn(outro, QStringLiteral("ROLLBACK"));
        PQfinish(outro);
        QVERIFY(editou);
        // The save waited for the other clerk's, and both stand.
        QVERIFY(commitOutro > 0 && fimGravacao > commitOutro);
        // Both changes stand: 904 has the new observation with base 100 and amount 12, and 905 has
        // base 60 and amount 1.2. No message may have been shown.
        QCOMPARE(valor(QStringLiteral("SELECT string_agg(coalesce(observacoes, '-') || '|' || base_calculo || '|' || imposto_creditado, "
                                      "';' ORDER BY sequencial_tributacao_entrada) FROM brexa_mat.tributacao_entrada "
                                      "WHERE sequencial_nota_entrada = 1")),
                 QStringLiteral("minha|100.00|12.00;-|60.00|1.20"));
        QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join(u'|')));
    }

    // --- Change history ----------------------------------------------------------------------------

    void historicoListadoECortado() {
        // Each ç takes two bytes in UTF-8, so the 300 characters are 600 bytes. The cut checked
        // below is therefore counted in characters.
        const QString longo = QString(300, QChar(0x00E7)); // 300 characters of two bytes each
        abreBanco(QStringLiteral(
                      "INSERT INTO brexa_mat.historico_alteracao_nf_entrada "
                      "(sequencial_nota_entrada, data, usuario, nome_tabela, nome_campo, valor_anterior, valor_novo) VALUES "
                      "(6, '2024-03-12 10:00:00', 'ZECA', 'NOTA_ENTRADA', 'SERIE', '1', '2'),"
                      "(6, '2024-03-11 09:00:00', 'ANA', 'NOTA_ENTRADA', 'OBSERVACOES', NULL, '%1'),"
                      "(6, '2024-03-11 09:00:00', 'BETO', 'NOTA_ENTRADA', 'ESPECIE', 'NFE', 'NF'),"
                      "(2, '2024-03-11 09:00:00', 'OUTRO', 'NOTA_ENTRADA', 'SERIE', '9', '8');")
                      .arg(longo));
        // The invoice number is set before FormShow, which opens Q_Historico for that invoice
        // alone.
        TF_HistoricoAlteracaoNFEntrada f;
        f.setSequencialNota(6);
        f.FormShow();
        QVERIFY(f.Q_Historico->active());
        // Invoice 6 has three rows, and invoice 2's row must not be listed.
        QCOMPARE(f.Q_Historico->recordCount(), 3);
        QStringList campos, usuarios;
        QString novoLongo;
        for (f.Q_Historico->first(); !f.Q_Historico->eof(); f.Q_Historico->next()) {
            campos << f.Q_Historico->fieldByName(QStringLiteral("NOME_CAMPO")).asString();
            usuarios << f.Q_Historico->fieldByName(QStringLiteral("USUARIO")).asString();
            if (campos.last() == QLatin1String("OBSERVACOES"))
                novoLongo = f.Q_Historico->fieldByName(QStringLiteral("VALOR_NOVO")).asString();
        }
        // The two rows of 11 March come before the one of 12 March, and of the two same-time rows
        // ESPECIE comes before OBSERVACOES.
        QCOMPARE(campos, (QStringList{"ESPECIE", "OBSERVACOES", "SERIE"}));
        // The list shows the first 255 characters of the 300-character value.
        QCOMPARE(novoLongo, longo.left(255));
        // One click on the user's title orders the list by it.
        f.DBGrid1TitleClick(1);
        // After the title click on column 1, the users read back in ascending order: ANA, BETO,
        // ZECA.
        usuarios.clear();
        for (f.Q_Historico->first(); !f.Q_Historico->eof(); f.Q_Historico->next())
            usuarios << f.Q_Historico->fieldByName(QStringLiteral("USUARIO")).asString();
        QCOMPARE(usuarios, (QStringList{"ANA", "BETO", "ZECA"}));
        // The stored value is untouched.
        QCOMPARE(valor(QStringLiteral("SELECT length(valor_novo) FROM brexa_mat.historico_alteracao_nf_entrada "
                                      "WHERE nome_campo = 'OBSERVACOES'")),
                 QStringLiteral("300"));
    }


    void historicoPeloNavegador() {
        abreBanco(QStringLiteral(
            "INSERT INTO brexa_mat.historico_alteracao_nf_entrada "
            "(sequencial_nota_entrada, data, usuario, nome_tabela, nome_campo, valor_anterior, valor_novo) VALUES "
            "(6, '2018-11-04 00:30:00', 'ANA', 'NOTA_ENTRADA', 'SERIE', '1', '2');"));
        // historicoAlteracao is a registered function object. The history form is caught below
        // when it opens for invoice 6.
        QVERIFY(bool(telasNotaEntrada().historicoAlteracao));
        int linhas = -1;
        QString quando;
        {
            // The block limits this callback to the one call inside it.
            AoAbrir<TF_HistoricoAlteracaoNFEntrada> aoAbrir([&](TF_HistoricoAlteracaoNFEntrada* h) {
                linhas = h->Q_Historico->recordCount();
                const db::WallClock w = h->Q_Historico->fieldByName(QStringLiteral("DATA")).asWallClock();
                // The date is taken as ISO text and the time as HH:mm, so the check below sees the
                // wall-clock value that was stored.
                quando = w.date().toString(Qt::ISODate) + u' ' + w.time().toString(QStringLiteral("HH:mm"));
            });
            telasNotaEntrada().historicoAlteracao(6);
        }
        // Invoice 6 has the single row inserted above.
        QCOMPARE(linhas, 1);
        // Midnight of a day the station's zone skipped comes back as stored.
        QVERIFY2(quando.startsWith(QStringLiteral("2018-11-04")) && quando.contains(QStringLiteral("00:30")), qPrintable(quando));
    }

    void historicoVazio() {
        // No extra rows: invoice 5 has no history in the fixture.
        abreBanco();
        TF_HistoricoAlteracaoNFEntrada f;
        f.setSequencialNota(5);
        f.FormShow();
        QVERIFY(f.Q_Historico->active());
        QCOMPARE(f.Q_Historico->recordCount(), 0);
    }

    void historicoDoTriggerNaTela() {
        abreBanco();
        // This change of series on invoice 5 is expected to add one history row, from 1 to 7. The
        // field name is compared in upper case.
        m_banco->m_tdb.exec(QStringLiteral("UPDATE brexa_mat.nota_entrada SET serie = '7' WHERE sequencial_nota_entrada = 5"));
        TF_HistoricoAlteracaoNFEntrada f;
        f.setSequencialNota(5);
        f.FormShow();
        QCOMPARE(f.Q_Historico->recordCount(), 1);
        QCOMPARE(f.Q_Historico->fieldByName(QStringLiteral("NOME_CAMPO")).asString().toUpper(), QStringLiteral("SERIE"));
        QCOMPARE(f.Q_Historico->fieldByName(QStringLiteral("VALOR_ANTERIOR")).asString(), QStringLiteral("1"));
        QCOMPARE(f.Q_Historico->fieldByName(QStringLiteral("VALOR_NOVO")).asString(), QStringLiteral("7"));
    }

    // --- The one-page summary and its print dialog ---------------------------------------------------

    void dialogoMostraANota() {
        // A distinctive number, 987654, so the header field can be checked exactly.
        abreBanco(QStringLiteral("UPDATE brexa_mat.nota_entrada SET nota_entrada = 987654 WHERE sequencial_nota_entrada = 3;"));
        TF_RelNotasEntradaUnica d(3);
        d.FormShow();
        QCOMPARE(d.NotaEntradaID->text(), QStringLiteral("987654"));
        QCOMPARE(d.EmpresaOrigemID->text(), QStringLiteral("1"));
        QCOMPARE(d.EmpresaOrigemRazaoSocial->text(), QStringLiteral("Frigorífico Modelo Ltda"));
    }

    // The razao column is checked only where the test body compares it. mensagem is a piece the
    // single message must contain, and empty means no message. A number too large for an int must
    // be refused like letters.
    void empresaDestino_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("razao");
        QTest::addColumn<QString>("mensagem"); // the end of the message shown; empty: none
        QTest::newRow("existe") << "2" << true << "Filial Modelo Ltda" << "";
        QTest::newRow("nao existe") << "99" << false << "" << "99";
        QTest::newRow("letras") << "abc" << false << "" << "abc não é um código válido.";
        QTest::newRow("maior que um inteiro") << "99999999999999999999" << false << "" << " não é um código válido.";
    }
    void empresaDestino() {
        QFETCH(QString, digitado);
        QFETCH(bool, ok);
        QFETCH(QString, razao);
        QFETCH(QString, mensagem);
        abreBanco();
        TF_RelNotasEntradaUnica d(3);
        d.FormShow();
        // The razão social is preset to "anterior", so clearing it on an unknown code can be seen.
        d.EmpresaDestinoRazaoSocial->setText(QStringLiteral("anterior"));
        d.EmpresaDestinoID->setText(digitado);
        try {
            d.EmpresaDestinoIDExit();
        } catch (const Abort&) {
        }
        QCOMPARE(d.EmpresaDestinoOK, ok);
        // The razão social is checked for a known code and for code 99, which must clear it. The
        // letter and overflow rows leave it unchecked.
        if (ok || digitado == QLatin1String("99")) QCOMPARE(d.EmpresaDestinoRazaoSocial->text(), razao);
        if (mensagem.isEmpty()) {
            QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join(u'|')));
        } else {
            QCOMPARE(m_msgs->texts().size(), 1);
            QVERIFY2(m_msgs->texts().first().contains(mensagem), qPrintable(m_msgs->texts().first()));
        }
    }

    // An unknown destination company, once refused on leaving its edit, must also stop the
    // preview. No dialog may open, and the clerk must be told why.
    void destinoDesconhecidoNaoImprime() {
        abreBanco();
        TF_RelNotasEntradaUnica d(3);
        d.FormShow();
        d.EmpresaDestinoID->setText(QStringLiteral("99"));
        try {
            d.EmpresaDestinoIDExit();
        } catch (const Abort&) {
        }
        // Messages are cleared here, so only the preview's own message counts.
        m_msgs->clear();
        bool abriu = false;
        AoAbrir<QDialog> aoAbrir9([&](QDialog* j) {
            abriu = true;
            j->reject();
        });
        try {
            d.B_VisualizaClick(d.B_Visualiza);
        } catch (const Abort&) {
        }
        // The 50 ms wait lets any queued dialog open before the check that none did.
        QTest::qWait(50);
        QVERIFY(!abriu);
        QVERIFY2(!m_msgs->texts().isEmpty(), "the clerk is told why nothing prints");
    }


    void relatorioEmPdf() {
        // The distinctive number 987654 is looked for in the PDF text.
        abreBanco(QStringLiteral("UPDATE brexa_mat.nota_entrada SET nota_entrada = 987654 WHERE sequencial_nota_entrada = 3;"));
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("nota.pdf"));
        {
            // The block ends the report object before the file is read.
            TF_Relatorio_Nota_Entrada_Unica r(3);
            r.setEmpresaDestino(QStringLiteral("2"));
            report::exportPdf(r, arquivo);
        }
        const QString texto = textoPdfExt(arquivo);
        QVERIFY2(!texto.isEmpty(), "pdftotext read nothing");
        QVERIFY2(texto.contains(QStringLiteral("987654")), qPrintable(texto));
        // The spaced heading; the text reader may join its letters.
        QVERIFY2(QString(texto).remove(u' ').contains(QStringLiteral("MATERIAIS")), qPrintable(texto));
        // The origin company and the destination typed.
        const QStringList linhas = texto.split(u'\n');
        // Returns the first line that contains the label, or an empty string when no line does.
        auto linhaCom = [&](const QString& rotulo) {
            for (const QString& l : linhas)
                if (l.contains(rotulo)) return l;
            return QString();
        };
        // "Origem", then anything but digits, then 1 as a whole number. The 1 must stand on its
        // own, not inside a larger number.
        QVERIFY2(linhaCom(QStringLiteral("Empresa Origem")).contains(QRegularExpression(QStringLiteral("Origem\\D*1\\b"))),
                 qPrintable(linhaCom(QStringLiteral("Empresa Origem"))));
        QVERIFY2(linhaCom(QStringLiteral("Empresa Destino")).contains(QRegularExpression(QStringLiteral("Destino\\D*2\\b"))),
                 qPrintable(linhaCom(QStringLiteral("Empresa Destino"))));
        // The items with a warehouse, each with its average cost to the cent.
        const QString parafuso = linhaCom(QStringLiteral("Parafuso sextavado"));
        // Material 42 prints as 00042 and warehouse 7 as 007. Quantity 10.5 prints as 10,50 and
        // total 1234.5 as 1.234,50, and the average cost 12.345678 prints rounded to 12,35.
        QVERIFY2(parafuso.contains(QStringLiteral("00042")), qPrintable(parafuso));
        QVERIFY2(parafuso.contains(QStringLiteral("007")), qPrintable(parafuso));
        QVERIFY2(parafuso.contains(QStringLiteral("10,50")), qPrintable(parafuso));
        QVERIFY2(parafuso.contains(QStringLiteral("1.234,50")), qPrintable(parafuso));
        QVERIFY2(parafuso.contains(QStringLiteral("12,35")), qPrintable(parafuso));
        const QString arruela = linhaCom(QStringLiteral("Arruela lisa"));
        QVERIFY2(arruela.contains(QStringLiteral("0,50")), qPrintable(arruela));
        // Item 33 has no warehouse, so its total of 777.77 must not appear anywhere.
        QVERIFY2(!texto.contains(QStringLiteral("777,77")), "an item without a warehouse is not listed");
        // Items in their order.
        QVERIFY(texto.indexOf(QStringLiteral("Parafuso")) < texto.indexOf(QStringLiteral("Arruela")));
    }

    // Amounts up to their columns' limit, 13 integer digits with cents, positive, negative and
    // mixed, zero and a cent: each printed whole inside its own column, touching no other word,
    // and smaller only where at full size it would not fit, the items' and the header's alike.
    void relatorioValoresNoLimite_data() {
        QTest::addColumn<QString>("total31"); // the screw's item total, quantity, average cost
        QTest::addColumn<QString>("qtde31");
        QTest::addColumn<QString>("custo42");
        QTest::addColumn<QString>("total32"); // the washer's item total and average cost
        QTest::addColumn<QString>("custo43");
        QTest::addColumn<QString>("totalItens"); // the invoice's totals
        QTest::addColumn<QString>("totalGeral");
        QTest::addColumn<QString>("qtdeImpressa");
        QTest::newRow("positive") << "9999999999999.98" << "99999999999.9999" << "9999999999999.99"
                                  << "9999999999999.99" << "9999999999999.99" << "9999999999999.99"
                                  << "9999999999999.97" << "100.000.000.000,00";
        QTest::newRow("negative") << "-9999999999999.98" << "-99999999999.9999" << "-9999999999999.99"
                                  << "-9999999999999.99" << "-9999999999999.99" << "-9999999999999.99"
                                  << "-9999999999999.97" << "-100.000.000.000,00";
        // Mixes a positive item total with a negative one, and a one-cent cost with a -0.01
        // invoice total, in the same report.
        QTest::newRow("mixed rows") << "9999999999999.98" << "10.5" << "0.01" << "-9999999999999.99"
                                    << "-9999999999999.99" << "-0.01" << "0" << "10,50";
        QTest::newRow("zero and a cent") << "0" << "0" << "0.01" << "0.01" << "0" << "0.01" << "0" << "0,00";
        QTest::newRow("twelve digits") << "999999999999.99" << "999999999.99" << "-999999999999.99"
                                       << "100000000000.00" << "0.01" << "999999999999.99" << "-999999999999.99"
                                       << "999.999.999,99";
        QTest::newRow("nine digits, room to spare") << "999999999.99" << "1" << "-999999999.99" << "123456789.01"
                                                    << "0.01" << "999999999.99" << "-999999999.99" << "1,00";
    }
    void relatorioValoresNoLimite() {
        QFETCH(QString, total31);
        QFETCH(QString, qtde31);
        QFETCH(QString, custo42);
        QFETCH(QString, total32);
        QFETCH(QString, custo43);
        QFETCH(QString, totalItens);
        QFETCH(QString, totalGeral);
        QFETCH(QString, qtdeImpressa);
        // The placeholders run %1 to %7 in SQL order: item 31's total and quantity, item 32's
        // total, the costs of materials 42 and 43, then the two invoice totals. The .arg list
        // follows that order.
        abreBanco(QStringLiteral("UPDATE brexa_mat.item_entrada SET valor_total = %1, quantidade_und = %2\n"
                                 "  WHERE sequencial_item_entrada = 31;\n"
                                 "UPDATE brexa_mat.item_entrada SET valor_total = %3 WHERE sequencial_item_entrada = 32;\n"
                                 "UPDATE brexa_mat.material SET custo_medio = %4 WHERE codigo_material = 42;\n"
                                 "UPDATE brexa_mat.material SET custo_medio = %5 WHERE codigo_material = 43;\n"
                                 "UPDATE brexa_mat.nota_entrada SET total_produtos = %6, valor_total = %7\n"
                                 "  WHERE sequencial_nota_entrada = 3;")
                      .arg(total31, qtde31, total32, custo42, custo43, totalItens, totalGeral));
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("nota.pdf"));
        TF_Relatorio_Nota_Entrada_Unica r(3);
        r.setEmpresaDestino(QStringLiteral("2"));
        report::exportPdf(r, arquivo);
        // Each word read from the PDF carries its position and height, as used by alturaDe and
        // confereValor below.
        const QList<teste::PalavraDoPdf> palavras = teste::palavrasDoPdf(arquivo);
        QVERIFY2(!palavras.isEmpty(), "pdftotext read nothing");

        // Where the bands fall: the page header, then the header data, then one row per item.
        const report::ReportDefinition& d = r.definition();
        // The header fields start below the page header band, and item rows start below the title
        // band. Each row is one detail-band height lower than the one before.
        const double cabecalho = d.page.top + d.band(report::BandKind::PageHeader)->height;
        const double itens = cabecalho + d.band(report::BandKind::Title)->height;
        const double linha = d.band(report::BandKind::Detail)->height;
        // A text of the item row (the washer's name, never shrunk) gives a point's full height.
        const double porPonto =
            teste::alturaDe(palavras, QStringLiteral("Arruela")) / d.element(QStringLiteral("ItemMaterialNome"))->font.size;
        // porPonto is the height of "Arruela" divided by the point size of ItemMaterialNome.
        // Multiplied by another element's size, it gives the height that element's text has when
        // printed unshrunk.
        QVERIFY(porPonto > 0);
        // Money is formatted with the report's mask, so the expected text matches what the report
        // prints.
        const auto dinheiro = [](const QString& v) {
            return db::formatDecimal(QStringLiteral("###,##0.00"), *db::Decimal::fromString(v));
        };
        // Item 31 is on the first row (top itens) and item 32 on the second (itens + linha). Item
        // 32's quantity is the fixture's 2, printed as 2,00.
        const struct {
            const char* elemento;
            QString texto;
            double topo;
        } casos[] = {{"TotalItens", dinheiro(totalItens), cabecalho},
                     {"TotalGeral", dinheiro(totalGeral), cabecalho},
                     {"ItemQtde", qtdeImpressa, itens},
                     {"ItemTotal", dinheiro(total31), itens},
                     {"ItemCustoMedio", dinheiro(custo42), itens},
                     {"ItemQtde", QStringLiteral("2,00"), itens + linha},
                     {"ItemTotal", dinheiro(total32), itens + linha},
                     {"ItemCustoMedio", dinheiro(custo43), itens + linha}};
        for (const auto& c : casos) {
            const report::Element* e = d.element(QString::fromLatin1(c.elemento));
            QVERIFY2(e, c.elemento);
            // The element's rectangle is moved by the page's left margin and the band's top, into
            // page coordinates. confereValor then judges the word against that box and the
            // full-size height.
            const QString erro =
                teste::confereValor(palavras, c.texto, e->rect.translated(d.page.left, c.topo), porPonto * e->font.size);
            QVERIFY2(erro.isEmpty(), qPrintable(QLatin1String(c.elemento) + QStringLiteral(": ") + erro));
        }
    }

    // --- Leaving every editor after a lost connection -------------------------------------------------

    // The clerk changed something, the server ended the session, a save failed: "Sair" still asks
    // the close question; "No" leaves without saving, Cancel stays.
    void saiAposConexaoPerdida_data() {
        // Eight editors, each with No, Cancel and Yes, make 24 rows. Only No may leave the editor,
        // and every table must end as it began.
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("resposta");
        for (const char* editor : {"tributacao", "outro imposto", "frete", "item de mercadoria", "nota", "item descrito",
                                   "item de especie", "item de devolucao"}) {
            QTest::addRow("%s, Nao fecha", editor) << QString::fromLatin1(editor) << int(MsgDlgBtn::No);
            QTest::addRow("%s, Cancelar fica", editor) << QString::fromLatin1(editor) << int(MsgDlgBtn::Cancel);
            QTest::addRow("%s, Sim falha e fica", editor) << QString::fromLatin1(editor) << int(MsgDlgBtn::Yes);
        }
    }
    void saiAposConexaoPerdida() {
        QFETCH(QString, editor);
        QFETCH(int, resposta);
        const auto r = MsgDlgBtn(resposta);
        Saida s;
        const bool demo = editor.startsWith(QLatin1String("item "));
        QString tabela, chave;
        if (demo) {
            abreDemo();
            const char* sql = editor == QLatin1String("item de mercadoria")
                                  ? kNotaMercadoriaDemo
                              : editor == QLatin1String("item descrito")
                                  ? "SELECT min(sequencial_nota_entrada) FROM brexa_pec.item_descricao_nota"
                              : editor == QLatin1String("item de especie")
                                  ? "SELECT min(sequencial_nota_entrada) FROM brexa_pec.item_especie_nota"
                                  : kNotaDevolucaoDemo;
            // The invoice for the chosen item editor. The last branch of the ternary takes the
            // return invoice.
            chave = valor(QString::fromLatin1(sql));
            QVERIFY2(!chave.isEmpty(), "no such invoice in the demo data");
            // Listed by the browser among the closed invoices.
            m_banco->m_tdb.exec(QStringLiteral("UPDATE brexa_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = %1").arg(chave));
            // The editor's own item table is added to the tables compared before and after.
            tabela = editor == QLatin1String("item de mercadoria") ? QStringLiteral("brexa_mat.item_entrada")
                     : editor == QLatin1String("item descrito")   ? QStringLiteral("brexa_pec.item_descricao_nota")
                     : editor == QLatin1String("item de especie") ? QStringLiteral("brexa_pec.item_especie_nota")
                                                                  : QStringLiteral("brexa_ven.devolucao_cliente_item");
        } else {
            abreBanco(QStringLiteral(
                "INSERT INTO brexa_fis.tipo_imposto (codigo_tipo_imposto, nome_imposto, descricao, entrada, retencao_fonte, "
                "permitir_todas_categorias, incluir_dirf) VALUES (6, 'ISS Retido', 'ISS Retido', 1, 0, 1, 0);"
                "INSERT INTO brexa_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
                "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado, origem, observacoes) "
                "VALUES (904, 1, 1, 1, 100, 12, 12, 'A', 'antes'), (905, 1, 6, 1, 50, 2, 1, 'M', NULL);"
                "INSERT INTO brexa_mat.frete_nota_entrada (sequencial_nota_frete, sequencial_nota_entrada) VALUES (1, 2);"));
            chave = QStringLiteral("1");
        }
        // One value per table: the md5 of every row's text in sorted order. coalesce makes an
        // empty table compare as a fixed value instead of NULL.
        const QString todas = QStringLiteral(
            "SELECT md5(coalesce(string_agg(t::text, ';' ORDER BY t::text), '')) FROM %1 t");
        QStringList tabelas{QStringLiteral("brexa_mat.nota_entrada"), QStringLiteral("brexa_mat.tributacao_entrada"),
                            QStringLiteral("brexa_mat.frete_nota_entrada"), QStringLiteral("brexa_mat.item_entrada")};
        if (!tabela.isEmpty()) tabelas << tabela;
        QStringList antes;
        for (const QString& t : tabelas) antes << valor(todas.arg(t));

        // Opens the named editor on the current invoice, makes one change in it, then runs the
        // lost-connection sequence. The "nota" case works on the invoice form itself, with no
        // child editor.
        auto corpo = [&](TF_NotasEntradaDetalhe& f) {
            if (editor == QLatin1String("tributacao")) {
                QVERIFY(f.Q_Grid_Tributacao->locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), 904));
                perdeNoEditor<TF_NotasEntradaDetalheTributacao>(
                    [&] { EditoresLinhasNota::de(f).b_update_tributacaoClick(); },
                    [&](TF_NotasEntradaDetalheTributacao* e) {
                        auto* obs = qobject_cast<QLineEdit*>(e->controle(QStringLiteral("DBEdit9")));
                        QVERIFY(obs);
                        obs->setFocus();
                        obs->selectAll();
                        QTest::keyClicks(obs, QStringLiteral("perdida"));
                    },
                    r, s);
            } else if (editor == QLatin1String("outro imposto")) {
                perdeNoEditor<TF_NotasEntradaDetalheOutraTributacao>(
                    [&] { EditoresLinhasNota::de(f).b_modifica_outros_impostosClick(); },
                    [&](TF_NotasEntradaDetalheOutraTributacao*) {
                        f.Q_Outra_Tributacao->fieldByName(QStringLiteral("BASE_CALCULO")).setAsDecimal(*db::Decimal::fromString(QStringLiteral("77")));
                    },
                    r, s);
            } else if (editor == QLatin1String("frete")) {
                perdeNoEditor<TF_NotasEntradaFrete>(
                    [&] { EditoresLinhasNota::de(f).b_modifica_freteClick(); },
                    [&](TF_NotasEntradaFrete* e) {
                        auto* edit = qobject_cast<QLineEdit*>(e->controle(QStringLiteral("DBEdit2")));
                        QVERIFY(edit);
                        edit->setFocus();
                        edit->selectAll();
                        QTest::keyClicks(edit, QStringLiteral("3"));
                    },
                    r, s);
            } else if (editor == QLatin1String("item de mercadoria")) {
                QVERIFY(f.itensNota());
                perdeNoEditor<TF_NotasEntradaDetalheItem>(
                    [&] { f.itensNota()->b_modifica_itemClick(); },
                    [&](TF_NotasEntradaDetalheItem*) {
                        f.Q_Item_Entrada->fieldByName(QStringLiteral("VALOR_MERCADORIA")).setAsDecimal(*db::Decimal::fromString(QStringLiteral("123.45")));
                    },
                    r, s);
            } else if (editor == QLatin1String("nota")) {
                // The invoice form is the editor here. Its header field is changed directly, and
                // perdeESai acts on the form.
                f.Q_Nota_Entrada()->fieldByName(QStringLiteral("OBSERVACOES")).setAsString(QStringLiteral("perdida"));
                perdeESai(&f, r, s);
            } else if (editor == QLatin1String("item descrito")) {
                perdeNoEditor<TF_NotasEntradaDetalheItemNota>(
                    [&] { f.Listas->SpeedButton2Click(); },
                    [&](TF_NotasEntradaDetalheItemNota*) {
                        f.Q_ItemNotaServico->fieldByName(QStringLiteral("NCM")).setAsString(QStringLiteral("01029000"));
                    },
                    r, s);
            } else if (editor == QLatin1String("item de especie")) {
                perdeNoEditor<TF_NotasEntradaDetalheItemEspecie>(
                    [&] { f.Listas->SpeedButton3Click(); },
                    [&](TF_NotasEntradaDetalheItemEspecie*) {
                        f.Q_ItemEspecieNota->fieldByName(QStringLiteral("NCM")).setAsString(QStringLiteral("01029000"));
                    },
                    r, s);
            } else {
                perdeNoEditor<TF_NotasEntradaDetalheItemDevolucao>(
                    [&] { f.Listas->b_modifica_item_devolucaoClick(); },
                    [&](TF_NotasEntradaDetalheItemDevolucao*) {
                        f.Q_Item_Devolucao->fieldByName(QStringLiteral("NCM")).setAsString(QStringLiteral("02012000"));
                    },
                    r, s);
            }
        };
        // Demo invoices are opened with their company and the wide date range. The fixture invoice
        // is opened through naNota.
        if (demo) naNotaDemo(chave.toLongLong(), corpo);
        else naNota(chave.toDouble(), false, corpo);

        // The editor must have come up, the failed save must have told the clerk something, and
        // Sair must have asked the close question. Then only No may close it, as the next check
        // requires.
        QVERIFY2(s.abriu, qPrintable(QStringLiteral("the editor did not come up: ") + m_msgs->texts().join(u'|') + s.gravacao));
        QVERIFY2(!s.gravacao.isEmpty(), "the failed save was not told");
        QVERIFY2(s.perguntou, qPrintable(QStringLiteral("no close question; told: ") + s.gravacao));
        // "No" leaves; Cancel stays; "Yes" saves, which fails on the lost connection and keeps the editor.
        QCOMPARE(s.aberto, r != MsgDlgBtn::No);
        // Nothing half-written: every table as it was.
        QStringList depois;
        // Every table compared after the run must match its value from before, so nothing was
        // half-written.
        for (const QString& t : tabelas) depois << valor(todas.arg(t));
        QCOMPARE(depois, antes);
    }

    // --- The return editor's total: halves to the even cent --------------------------------------------

    void valorTotalDevolucao_data() {
        // The total is rounded to the cent with halves to the even digit. For example, 0.125
        // becomes 0.12 and 0.135 becomes 0.14, and 4503599627.370495 × 1000 = 4503599627370.495
        // rounds up to .50 because 9 is odd.
        QTest::addColumn<QString>("unitario");
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QString>("peso");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("ramo");
        QTest::addColumn<QString>("total");
        QTest::newRow("0,125 desce ao par") << "0.125" << "1" << "0" << "UN" << "" << "0.12";
        QTest::newRow("0,135 sobe ao par") << "0.135" << "1" << "0" << "UN" << "" << "0.14";
        QTest::newRow("0,145 desce ao par") << "0.145" << "1" << "0" << "UN" << "" << "0.14";
        QTest::newRow("-0,125 sobe ao par") << "-0.125" << "1" << "0" << "UN" << "" << "-0.12";
        QTest::newRow("-0,135 desce ao par") << "-0.135" << "1" << "0" << "UN" << "" << "-0.14";
        QTest::newRow("2,675 sobe ao par") << "2.675" << "1" << "0" << "UN" << "" << "2.68";
        QTest::newRow("1,005 desce ao par") << "1.005" << "1" << "0" << "UN" << "" << "1.00";
        QTest::newRow("produto de meio centavo") << "0.0125" << "10" << "0" << "UN" << "" << "0.12";
        QTest::newRow("acima do meio sobe") << "0.1251" << "1" << "0" << "UN" << "" << "0.13";
        QTest::newRow("abaixo do meio desce") << "0.1349" << "1" << "0" << "UN" << "" << "0.13";
        QTest::newRow("grande, par") << "12345678901.565" << "1" << "0" << "UN" << "" << "12345678901.56";
        QTest::newRow("grande, impar") << "99999999999.995" << "1" << "0" << "UN" << "" << "100000000000.00";
        QTest::newRow("grande por quantidade") << "4503599627.370495" << "1000" << "0" << "UN" << "" << "4503599627370.50";
        // For FRIG in KG the weight is the multiplier: 0.0125 × 10 = 0.125 → 0.12, and the
        // quantity 3 is ignored. With weight 0 the quantity is used instead: 0.0145 × 10 = 0.145 →
        // 0.14.
        QTest::newRow("FRIG em KG pelo peso") << "0.0125" << "3" << "10" << "KG" << "FRIG" << "0.12";
        QTest::newRow("FRIG em KG sem peso") << "0.0145" << "10" << "0" << "KG" << "FRIG" << "0.14";
        // Any other branch in KG multiplies by the quantity and ignores the weight of 7.
        QTest::newRow("outro ramo em KG pela quantidade") << "0.0125" << "10" << "7" << "KG" << "SOAP" << "0.12";
    }
    void valorTotalDevolucao() {
        QFETCH(QString, unitario);
        QFETCH(QString, quantidade);
        QFETCH(QString, peso);
        QFETCH(QString, unidade);
        QFETCH(QString, ramo);
        QFETCH(QString, total);
        tb::ItemDevolucao i;
        i.VALOR_UNITARIO = decExt(unitario.toLatin1().constData());
        i.QUANTIDADE = decExt(quantidade.toLatin1().constData());
        i.PESO = decExt(peso.toLatin1().constData());
        i.CODIGO_UNIDADE_MEDIDA = unidade;
        // Both sides are compared as two-decimal text, so a trailing-zero difference in scale
        // cannot fail a row.
        QCOMPARE(tb::ValorTotalDevolucao(i, ramo).texto(2), decExt(total.toLatin1().constData()).texto(2));
    }

    // The same rule through the editor: what the clerk sees in the item's total.
    void valorTotalNoEditorDevolucao_data() {
        QTest::addColumn<QString>("unitario");
        QTest::addColumn<QString>("total");
        QTest::newRow("0,125") << "0.125" << "0.12";
        QTest::newRow("0,135") << "0.135" << "0.14";
        QTest::newRow("2,675") << "2.675" << "2.68";
        QTest::newRow("-0,125") << "-0.125" << "-0.12";
    }
    void valorTotalNoEditorDevolucao() {
        QFETCH(QString, unitario);
        QFETCH(QString, total);
        // The demo's first return invoice is opened and its item editor brought up. Quantity 1
        // makes the total equal the rounded unit price.
        abreDemo();
        const QString chave = valor(QString::fromLatin1(kNotaDevolucaoDemo));
        QVERIFY(!chave.isEmpty());
        QString visto;
        bool abriu = false;
        naNotaDemo(chave.toLongLong(), [&](TF_NotasEntradaDetalhe& f) {
            AoAbrir<TF_NotasEntradaDetalheItemDevolucao> aoAbrir([&](TF_NotasEntradaDetalheItemDevolucao* e) {
                abriu = true;
                db::Query& q = *f.Q_Item_Devolucao;
                q.fieldByName(QStringLiteral("QUANTIDADE")).setAsDecimal(*db::Decimal::fromString(QStringLiteral("1")));
                q.fieldByName(QStringLiteral("VALOR_UNITARIO")).setAsDecimal(*db::Decimal::fromString(unitario));
                // Valor_Total is called directly after both fields are set, and the total field is
                // then read as the clerk would see it.
                e->Valor_Total();
                visto = q.fieldByName(QStringLiteral("VALOR_TOTAL")).asDecimal().toString();
            });
            try {
                f.Listas->b_modifica_item_devolucaoClick();
            } catch (const Abort&) {
            }
        });
        QVERIFY(abriu);
        QCOMPARE(decExt(visto.toLatin1().constData()).texto(2), decExt(total.toLatin1().constData()).texto(2));
    }

    // --- Sequences above 2^53 -------------------------------------------------------------------------

    void proximoSequencialInteiro_data() {
        QTest::addColumn<QString>("inicio");
        QTest::newRow("2^53 + 1") << "9007199254740993";
        QTest::newRow("2^53 + 3") << "9007199254740995";
        QTest::newRow("perto do limite") << "9223372036854775806";
        QTest::newRow("pequeno") << "41";
    }
    void proximoSequencialInteiro() {
        QFETCH(QString, inicio);
        // USAGE and SELECT are granted to PUBLIC, so the connection that ProximoSequencial uses
        // may draw from the new sequence.
        abreBanco(QStringLiteral("CREATE SEQUENCE brexa.sq_teste_grande START %1;"
                                 "GRANT USAGE, SELECT ON SEQUENCE brexa.sq_teste_grande TO PUBLIC;")
                      .arg(inicio));
        const qint64 v = core::ProximoSequencial(QStringLiteral("brexa.sq_teste_grande"));
        QCOMPARE(QString::number(v), inicio);
        // The next value follows it by one, every digit kept.
        if (inicio != QLatin1String("9223372036854775806")) {
            // The name is passed with surrounding spaces and must still reach the same sequence.
            // The row near the limit takes only the first value.
            const qint64 w = core::ProximoSequencial(QStringLiteral(" brexa.sq_teste_grande "));
            QCOMPARE(QString::number(w), QString::number(inicio.toLongLong() + 1));
        }
    }

    // --- A question inside a return item's save holds no other clerk --------------------------------------

    void perguntaNaGravacaoNaoSeguraOutros_data() {
        QTest::addColumn<bool>("devolucao");
        QTest::newRow("item de devolucao") << true;
        QTest::newRow("item de mercadoria") << false;
    }
    // A box shown inside the item's save must not keep the invoice locked. While it is up, the
    // other connection must be able to update the header and commit.
    void perguntaNaGravacaoNaoSeguraOutros() {
        QFETCH(bool, devolucao);
        abreDemo();
        const QString chave = valor(devolucao ? QString::fromLatin1(kNotaDevolucaoDemo)
                                              : QString::fromLatin1(kNotaMercadoriaDemo));
        QVERIFY(!chave.isEmpty());
        // The other clerk, on a connection of his own, saves the same invoice's header while this
        // clerk's box is up.
        PGconn* outro = m_banco->m_tdb.connect();
        // A 3-second lock timeout turns waiting on the clerk's lock into an error, which ends up
        // in erroOutro instead of hanging the test.
        test::execOn(outro, QStringLiteral("SET lock_timeout = '3s'"));
        const int pidClerk = PQbackendPID(m_banco->m_conn);
        bool viuPergunta = false, outroGravou = false;
        QString erroOutro, travasDoClerk;
        // Acts only on the first box mentioning "data emissão". It counts the RowShareLocks on
        // nota_entrada held by the clerk's process, then runs the other clerk's update and commit.
        // RowShareLock is the table-level mode that SELECT ... FOR UPDATE or FOR SHARE takes.
        m_passoMsgs->durante = [&](const MessageRequest& m) {
            if (viuPergunta || !m.text.contains(QStringLiteral("data emissão"))) return;
            viuPergunta = true;
            travasDoClerk = valor(QStringLiteral("SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation "
                                                 "WHERE l.pid = %1 AND c.relname = 'nota_entrada' AND l.mode = 'RowShareLock'")
                                      .arg(pidClerk));
            try {
                test::execOn(outro, QStringLiteral("BEGIN"));
                test::execOn(outro, QStringLiteral("UPDATE brexa_mat.nota_entrada SET observacoes = 'do outro' "
                                                   "WHERE sequencial_nota_entrada = %1")
                                        .arg(chave));
                test::execOn(outro, QStringLiteral("COMMIT"));
                outroGravou = true;
            } catch (const std::exception& x) {
                erroOutro = QString::fromUtf8(x.what());
                try {
                    test::execOn(outro, QStringLiteral("ROLLBACK"));
                } catch (...) {
                }
            }
        };
        bool abriu = false;
        naNotaDemo(chave.toLongLong(), [&](TF_NotasEntradaDetalhe& f) {
            // The header now says it entered before it was issued: the header check's box comes
            // up inside the item's save.
            db::Query& cab = *f.Q_Nota_Entrada();
            // An entry date one day before the issue date is set on the header, so the header
            // check raises its box during the item's save.
            if (cab.state() != db::DataSet::State::Edit) cab.edit();
            cab.fieldByName(QStringLiteral("DATA_ENTRADA"))
                .setAsDate(cab.fieldByName(QStringLiteral("DATA_EMISSAO")).asDate().addDays(-1));
            if (devolucao) {
                AoAbrir<TF_NotasEntradaDetalheItemDevolucao> aoAbrir([&](TF_NotasEntradaDetalheItemDevolucao* e) {
                    abriu = true;
                    f.Q_Item_Devolucao->fieldByName(QStringLiteral("VALOR_FRETE")).setAsDecimal(*db::Decimal::fromString(QStringLiteral("1.5")));
                    e->findChild<QToolButton*>(QStringLiteral("B_Grava"))->click();
                });
                try {
                    f.Listas->b_modifica_item_devolucaoClick();
                } catch (const Abort&) {
                }
            } else {
                AoAbrir<TF_NotasEntradaDetalheItem> aoAbrir([&](TF_NotasEntradaDetalheItem* e) {
                    abriu = true;
                    f.Q_Item_Entrada->fieldByName(QStringLiteral("NCM")).setAsString(QStringLiteral("99999999"));
                    e->findChild<QToolButton*>(QStringLiteral("B_Grava"))->click();
                });
                try {
                    f.itensNota()->b_modifica_itemClick();
                } catch (const Abort&) {
                }
            }
        });
        // The step is removed before the other connection closes, so a later box cannot run it on
        // a finished connection.
        m_passoMsgs->durante = nullptr;
        PQfinish(outro);
        QVERIFY(abriu);
        QVERIFY2(viuPergunta, qPrintable(m_msgs->texts().join(u'|')));
        QVERIFY2(outroGravou, qPrintable(QStringLiteral("the other clerk's save waited for the box: ") + erroOutro));
        // No RowShareLock on nota_entrada may be held by the clerk while the box is up, and the
        // other clerk's observation must be the one stored.
        QCOMPARE(travasDoClerk, QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT observacoes FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = %1").arg(chave)),
                 QStringLiteral("do outro"));
    }

    // --- The invoice form on an empty list ------------------------------------------------------------------

    void formularioNaListaVazia_data() {
        // -1 clicks the save, and the other values are the answer to the close question. 100 added
        // to the answer opens the form through AbreNotaEntradaDetalhe instead of form.Abre.
        QTest::addColumn<int>("resposta");
        QTest::newRow("Sim na pergunta") << int(MsgDlgBtn::Yes);
        QTest::newRow("Nao na pergunta") << int(MsgDlgBtn::No);
        QTest::newRow("gravar") << -1;
        QTest::newRow("pelo comando do navegador, Sim") << 100 + int(MsgDlgBtn::Yes);
    }
    void formularioNaListaVazia() {
        QFETCH(int, resposta);
        abreBanco();
        // Row count plus md5 of the sorted rows, so an added empty-looking row still changes the
        // value.
        const QString todas = QStringLiteral("SELECT count(*) || ':' || md5(coalesce(string_agg(t::text, ';' ORDER BY t::text), '')) FROM %1 t");
        const QStringList tabelas{QStringLiteral("brexa_mat.nota_entrada"), QStringLiteral("brexa_mat.historico_alteracao_nf_entrada"),
                                  QStringLiteral("brexa_mat.item_entrada"), QStringLiteral("brexa_mat.tributacao_entrada")};
        QStringList antes;
        for (const QString& t : tabelas) antes << valor(todas.arg(t));
        int linhasDepois = -1;
        {
            TF_NotasEntrada b;
            b.FormShow();
            // The fixture has no invoices in 2030, so the executed browser query is empty.
            b.AdrockDateTimeEdit1->setDate(QDate(2030, 1, 1));
            b.AdrockDateTimeEdit2->setDate(QDate(2030, 12, 31));
            b.b_executaClick();
            QVERIFY(b.Q_Nota_Entrada->active());
            QCOMPARE(b.Q_Nota_Entrada->recordCount(), 0);
            const bool peloNavegador = resposta >= 100;
            if (peloNavegador) resposta -= 100;
            // The form is built on the empty browser query. Saving or leaving it must not add a
            // row, either to the list or to any of the four tables.
            TF_NotasEntradaDetalhe form(*b.Q_Nota_Entrada);
            AoAbrir<TF_NotasEntradaDetalhe> aoAbrir([&](TF_NotasEntradaDetalhe* f) {
                if (resposta < 0) {
                    f->findChild<QToolButton*>(QStringLiteral("B_Grava"))->click();
                } else {
                    m_msgs->answer(MsgDlgBtn(resposta));
                    f->findChild<QToolButton*>(QStringLiteral("B_Sair"))->click();
                }
            });
            try {
                if (peloNavegador) AbreNotaEntradaDetalhe(*b.Q_Nota_Entrada, false, false);
                else form.Abre(false);
            } catch (const Abort&) {
            } catch (const std::exception&) {
            }
            linhasDepois = b.Q_Nota_Entrada->recordCount();
        }
        QCOMPARE(linhasDepois, 0);
        QStringList depois;
        for (const QString& t : tabelas) depois << valor(todas.arg(t));
        QCOMPARE(depois, antes);
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot in order, with init before each
// and cleanup after each.
QTEST_MAIN(TstExternoEditores)
#include "tst_externo_editores.moc"
