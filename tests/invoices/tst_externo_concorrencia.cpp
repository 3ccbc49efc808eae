// Clerks saving the same incoming invoice, seen from outside: the header save writes what this
// clerk changed and refuses to overwrite another clerk's change; goods items saved at once by
// clerks in processes of their own, each on its own session, queue on the invoice and leave the
// server's tax lines and the totals as the stored items give them; a session killed in the middle
// of a save leaves nothing half-written and keeps what was typed. Also the form's missing insert
// and the relief value of an item without ICMS situation.
#include "invoices/ItensNotaEntrada.h"
#include "invoices/TF_NotasEntrada.h"
#include "invoices/TF_NotasEntradaDetalhe.h"
#include "invoices/TF_NotasEntradaDetalheItem.h"

#include "boundfixture.h"
#include "escrivao.h"
#include "notas_fixture.h"
#include "quandoabrir.h"

#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QToolButton>
#include <QtTest>

#include <cstdio>
#include <ctime>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

using brexa::MsgDlgBtn;
using brexa::RecordingMessageService;
using brexa::invoices::TF_NotasEntrada;
using brexa::invoices::TF_NotasEntradaDetalhe;
using brexa::invoices::TF_NotasEntradaDetalheItem;

namespace {

// Invoice 10 (supplier of another state) with twenty goods items 1001..1020 of 1000 each, ICMS 12 %,
// its tax lines and totals as the server makes them; invoice 30 without items. A trigger on the tax
// lines waits while the test holds advisory lock 4242: a save held there has already written the
// item and removed the old lines, the middle of its transaction.
const char* const kConcorrencia = R"SQL(
INSERT INTO brexa_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade');
INSERT INTO brexa_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao)
  VALUES (5, '7318.15.00', 'Parafusos');
INSERT INTO brexa_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal, tipo_material)
  VALUES (1, 'Parafuso sextavado', 'UN', 5, 'M');
INSERT INTO brexa_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) VALUES (1, 'UN', 1);
INSERT INTO brexa_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (1, 'Central', 1);
INSERT INTO brexa_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) VALUES
  (1102, 'Compra para comercialização', 'DE', 'E'), (2102, 'Compra de fora do estado', 'FE', 'E'),
  (6102, 'Venda para fora do estado', 'FE', 'S');
INSERT INTO brexa_fis.situacao_tributaria
  (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, substituicao_tributaria, codigo_tipo_reducao, diferimento)
VALUES ('000', 'Tributada integralmente', 1, 0, 0, 0), ('020', 'Com redução de base', 1, 0, 1, 0),
       ('040', 'Isenta', 2, 0, 0, 0);
INSERT INTO brexa_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao)
  VALUES ('00', 'Entrada com crédito', 'E', 1), ('03', 'Entrada não tributada', 'E', 2);
INSERT INTO brexa_fis.situacao_tributaria_pis_cofins
  (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao, incide_custo_medio, permite_pessoa_fisica)
VALUES (50, 'Crédito vinculado a receita tributada', 'E', 1, 1, 1), (70, 'Aquisição sem crédito', 'E', 2, 0, 1);
INSERT INTO brexa_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Aquisição de bens para revenda');
INSERT INTO brexa_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (101, 'Alíquota básica');
INSERT INTO brexa_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (1, 1102), (1, 2102);
INSERT INTO brexa_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES (101, 1102), (101, 2102);
UPDATE brexa_mat.nota_entrada SET observacoes = 'antes', data_baixa_divergencia = '2018-11-04 00:00:00'
 WHERE sequencial_nota_entrada = 10;
INSERT INTO brexa_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, ncm, quantidade,
   quantidade_conversao, quantidade_und, codigo_unidade_medida, unidade_entrada, valor_unitario_item, valor_mercadoria,
   valor_total, valor_unitario, codigo_natureza_operacao, codigo_base_credito, codigo_tipo_credito,
   codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, valor_icms_destacado_nfe,
   situacao_tributaria_ipi, ipi, base_calculo_ipi, valor_ipi_nfe, situacao_tributaria_pis, credita_pis, credita_cofins,
   aliquota_pis, aliquota_cofins, aliquota_percentual_pis, aliquota_percentual_cofins, base_calculo_pis,
   base_calculo_cofins, valor_pis_nfe, valor_cofins_nfe, base_diferencial_aliquota, valor_diferencial_aliquota)
SELECT 1000 + g, 10, 1, 1, '73181500', 10, 10, 10, 'UN', 'UN', 100, 1000, 1000, 90.75, 2102, 1, 101,
       '000', 12, 1000, 120, 120, '00', 5, 1000, 50, 50, 1, 1, 1.65, 7.6, 1.65, 7.6, 1000, 1000, 16.5, 76, 1000, 0
  FROM generate_series(1, 20) g;
INSERT INTO brexa_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao,
   origem, sequencial_categoria_entrada, codigo_fornecedor, codigo_indice, sequencial_transportadora,
   total_produtos, frete, descontos, despesas_acessorias)
VALUES (30, 1, 30, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 10, 100, 1, 1, 0, 0, 0, 0);
CALL pkg_tributacao_entrada.gera_tributacao_item(10);
CALL brexa_mat.atualiza_nota_entrada(10);
CALL brexa_mat.atualiza_nota_entrada(30);

CREATE FUNCTION public.espera_sinal() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  PERFORM pg_advisory_lock_shared(4242);
  PERFORM pg_advisory_unlock_shared(4242);
  RETURN NEW;
END $$;
CREATE TRIGGER espera_sinal BEFORE INSERT ON brexa_mat.tributacao_entrada
  FOR EACH ROW EXECUTE FUNCTION public.espera_sinal();
)SQL";

// The server's tax lines of invoice 10, as text.
const char* const kLinhas =
    "SELECT coalesce(string_agg(concat_ws(' ', codigo_tipo_imposto, codigo_tipo_tributacao, "
    "codigo_natureza_operacao, aliquota, base_calculo, imposto_creditado, imposto_calculado), ';' "
    "ORDER BY codigo_tipo_imposto, aliquota, codigo_tipo_tributacao, base_calculo), '-') "
    "FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 10 AND origem = 'A'";

// The ICMS rate a clerk types for an item, with the column's four decimals.
QString aliquotaDigitada(int item) {
    return QStringLiteral("%1,2525").arg(item - 1000);
}
QString aliquotaGravada(int item) {
    return QStringLiteral("%1.2525").arg(item - 1000);
}

// Types the text into the edit as the clerk does and leaves it; false when the exit was refused.
bool digitaConcorrencia(QWidget* controle, const QString& texto) {
    brexa::widgets::FieldLink::bringToFront(controle);
    QApplication::processEvents();
    controle->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(controle)) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, texto);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(controle)) {
        m->selectAll();
        QTest::keyClick(m, Qt::Key_Backspace);
        QTest::keyClicks(m, texto);
    }
    auto* link = brexa::widgets::FieldLink::of(controle);
    return link ? link->tryExit() : true;
}

// The browser on a period holding invoices 10 and 30, on the invoice's row.
bool abreNoNavegador(TF_NotasEntrada& navegador, qint64 nota) {
    brexa::guard([&] { navegador.FormShow(); });
    navegador.AdrockDateTimeEdit1->setDate(QDate(2018, 1, 1));
    navegador.AdrockDateTimeEdit2->setDate(QDate(2030, 12, 31));
    if (!brexa::guard([&] { navegador.b_executaClick(); })) return false;
    return navegador.Q_Nota_Entrada->locate("SEQUENCIAL_NOTA_ENTRADA", nota);
}

// A message the clerk can act on by saving again, in Portuguese.
bool podeRepetir(const QString& texto) {
    return texto.contains(QStringLiteral("novamente"), Qt::CaseInsensitive) ||
           texto.contains(QStringLiteral("tente"), Qt::CaseInsensitive);
}

using brexa::test::diz;

// One clerk in a process of its own (tests_invoices EscrivaoConcorrente <conninfo> <what> <item>
// <text>): says "PID <backend>", opens invoice 10 on the invoice form and either the goods item
// <item> on the item form, typing its ICMS rate ("item"), or types <text> in the invoice's remarks
// ("cabecalho"); says "PRONTO" and saves when told on its input. A refused save is said as
// "RECUSA <messages> DIGITADO <what the form holds>", and saved again while the message says the
// clerk may (up to three times); a form that closed saved says "GRAVADO". Errors say "ERRO".
int escrivaoConcorrente(int argc, char* argv[]) {
    if (argc < 5) {
        std::puts("EscrivaoConcorrente: a clerk of the concurrent invoice saves (not a test of its own)");
        return 0;
    }
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    QApplication app(argc, argv);
    const QString modo = QString::fromLatin1(argv[2]);
    const int item = std::atoi(argv[3]);
    const QString texto = QString::fromUtf8(argv[4]);
    brexa::test::SessaoEscrivao sessao(argv[1]);
    if (!sessao.ok()) return 1;
    diz(QStringLiteral("PID %1").arg(PQbackendPID(sessao.conexao())));
    {
        const auto& mensagens = sessao.mensagens;
        const auto espera = &brexa::test::esperaOrdem;
        auto grava = [&](QWidget* janela, QToolButton* botao, const std::function<QString()>& digitado) {
            for (int vez = 0; vez < 3; ++vez) {
                const qsizetype antes = mensagens->texts().size();
                botao->click();
                if (!janela->isVisible()) {
                    diz(QStringLiteral("GRAVADO"));
                    return;
                }
                const QString novas = mensagens->texts().mid(antes).join(QStringLiteral(" | "));
                diz(QStringLiteral("RECUSA ") + novas + QStringLiteral(" DIGITADO ") + digitado());
                if (!podeRepetir(novas)) return;
            }
        };
        {
            TF_NotasEntrada navegador;
            if (!abreNoNavegador(navegador, 10)) diz(QStringLiteral("ERRO nota 10 não listada"));
            quandoAbrir<TF_NotasEntradaDetalhe>([&](TF_NotasEntradaDetalhe* f) {
                if (modo == QStringLiteral("item")) {
                    if (!f->itemEntrada()->locate("SEQUENCIAL_ITEM_ENTRADA", item))
                        diz(QStringLiteral("ERRO item %1 não encontrado").arg(item));
                    quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* i) {
                        QApplication::setActiveWindow(i);
                        if (!digitaConcorrencia(i->findChild<QLineEdit*>("DBEdit18"), aliquotaDigitada(item)))
                            diz(QStringLiteral("ERRO alíquota recusada"));
                        espera();
                        grava(i, i->B_Grava,
                              [i] { return i->MainTable->fieldByName("ICMS").asDecimal().toString(); });
                        if (i->isVisible()) {
                            mensagens->answer(MsgDlgBtn::No);
                            i->B_Sair->click();
                        }
                    });
                    brexa::guard([f] { f->itensNota()->b_modifica_itemClick(); });
                } else {
                    if (!digitaConcorrencia(f->DBMemoObservacoes, texto)) diz(QStringLiteral("ERRO observação recusada"));
                    espera();
                    grava(f, f->B_Grava, [f] { return f->DBMemoObservacoes->toPlainText(); });
                }
                if (f->isVisible()) {
                    mensagens->answer(MsgDlgBtn::No);
                    f->B_Sair->click();
                }
            });
            brexa::guard(
                [&] { brexa::invoices::AbreNotaEntradaDetalhe(*navegador.Q_Nota_Entrada, false, false); });
        }
    }
    return 0;
}

const brexa::test::TestRegistration registroEscrivaoConcorrencia("EscrivaoConcorrente", &escrivaoConcorrente);

// Boxes recorded and answered as the base does; `aoMostrar` runs while each one is open, before
// the clerk answers it.
class MensagensAbertas : public RecordingMessageService {
public:
    std::function<void(const QString&)> aoMostrar;
    MsgDlgBtn message(const brexa::MessageRequest& pedido) override {
        if (aoMostrar) aoMostrar(pedido.text);
        return RecordingMessageService::message(pedido);
    }
};

// A clerk process of the cases, and what it said.
struct Escrivao {
    std::unique_ptr<QProcess> processo = std::make_unique<QProcess>();
    QByteArray saida;
    int pid = 0;

    Escrivao(const QString& conninfo, const QString& modo, int item,
             const QString& texto = QStringLiteral("-")) {
        processo->setProgram(QCoreApplication::applicationFilePath());
        processo->setArguments(
            {QStringLiteral("EscrivaoConcorrente"), conninfo, modo, QString::number(item), texto});
        processo->start();
    }
    // Waits until it said the word; false when it ended or went silent first.
    bool ate(const QByteArray& palavra) {
        while (!saida.contains(palavra)) {
            if (!processo->waitForReadyRead(120000)) return false;
            saida += processo->readAllStandardOutput();
        }
        const int i = saida.indexOf("PID ");
        if (i >= 0) pid = saida.mid(i + 4, saida.indexOf('\n', i) - i - 4).toInt();
        return true;
    }
    void grava() {
        processo->write("GRAVA\n");
        processo->waitForBytesWritten(10000);
    }
    bool termina() {
        const bool ok = processo->waitForFinished(180000);
        saida += processo->readAllStandardOutput();
        saida += processo->readAllStandardError();
        return ok;
    }
    QString tudo() const { return QString::fromUtf8(saida); }
    bool gravou() const { return saida.contains("\nGRAVADO"); }
};

} // namespace

class TstExternoConcorrencia : public QObject {
    Q_OBJECT

    std::unique_ptr<BoundFixture> m_f;
    std::shared_ptr<RecordingMessageService> m_msgs;
    std::unique_ptr<brexa::ScopedMessageService> m_escopo;
    std::unique_ptr<TF_NotasEntrada> m_nav;

    QString banco(const QString& sql) const { return m_f->m_tdb.value(sql); }
    void executa(const QString& sql) const { m_f->m_tdb.exec(sql); }
    brexa::db::Query& notas() const { return *m_nav->Q_Nota_Entrada; }

    // The invoice form on the invoice, `passo` on it; the form is then left without saving.
    void naNota(qint64 nota, const std::function<void(TF_NotasEntradaDetalhe&)>& passo) {
        m_nav = std::make_unique<TF_NotasEntrada>();
        QVERIFY2(abreNoNavegador(*m_nav, nota), qPrintable(m_msgs->texts().join(" | ")));
        bool abriu = false;
        quandoAbrir<TF_NotasEntradaDetalhe>([&](TF_NotasEntradaDetalhe* f) {
            abriu = true;
            passo(*f);
            if (f->isVisible()) {
                m_msgs->answer(MsgDlgBtn::No);
                f->B_Sair->click();
            }
        });
        brexa::guard([&] { brexa::invoices::AbreNotaEntradaDetalhe(notas(), false, false); });
        QVERIFY(abriu);
    }

    // What a fresh generation from the stored items gives, on a session rolled back afterwards.
    QString linhasGeradas() const {
        PGconn* outra = m_f->m_tdb.connect();
        brexa::test::execOn(outra, QStringLiteral("BEGIN"));
        brexa::test::execOn(outra, QStringLiteral("CALL pkg_tributacao_entrada.gera_tributacao_item(10)"));
        const QString geradas = brexa::test::queryValue(outra, QString::fromLatin1(kLinhas));
        brexa::test::execOn(outra, QStringLiteral("ROLLBACK"));
        PQfinish(outra);
        return geradas;
    }

    // The invoice's tax lines and totals agree with its stored items.
    void notaConsistente() {
        QCOMPARE(banco(QString::fromLatin1(kLinhas)), linhasGeradas());
        QCOMPARE(banco("SELECT (n.total_produtos = (SELECT coalesce(sum(valor_mercadoria), 0) FROM "
                       "brexa_mat.item_entrada i WHERE i.sequencial_nota_entrada = 10))::text "
                       "FROM brexa_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 10"),
                 QStringLiteral("true"));
        QCOMPARE(banco("SELECT count(*) FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 10 "
                       "AND origem = 'A' AND codigo_tipo_imposto = 1"),
                 banco("SELECT count(DISTINCT (codigo_natureza_operacao, icms)) FROM brexa_mat.item_entrada "
                       "WHERE sequencial_nota_entrada = 10 AND icms > 0"));
    }

    // Waits until the session of the process waits on a lock of the server.
    bool esperaTrava(int pid, const char* tipo) const {
        const QString sql = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1 AND "
                                           "wait_event_type = 'Lock' AND wait_event LIKE '%2'")
                                .arg(pid)
                                .arg(QString::fromLatin1(tipo));
        QDeadlineTimer prazo(60000);
        while (!prazo.hasExpired()) {
            if (banco(sql) == QStringLiteral("1")) return true;
            QTest::qWait(20);
        }
        return false;
    }

private slots:
    void initTestCase() {
        qputenv("TZ", "America/Sao_Paulo");
        qputenv("PGTZ", "America/Sao_Paulo");
        tzset();
    }
    void init() {
        m_f = std::make_unique<BoundFixture>();
        m_f->bindAfter(QString::fromUtf8(brexa::teste::kFixture) + QString::fromUtf8(kConcorrencia));
        m_msgs = std::make_shared<RecordingMessageService>();
        m_escopo = std::make_unique<brexa::ScopedMessageService>(m_msgs);
    }
    void cleanup() {
        m_nav.reset();
        m_escopo.reset();
        m_f->release();
        m_f.reset();
    }

    // --- The header save ---------------------------------------------------------------------------

    // Another clerk commits a column this clerk did not touch; this clerk's save of another column
    // goes through and leaves the other clerk's value.
    void cabecalhoOutraColunaSobrevive_data() {
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("valorDoOutro");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("remarks") << "observacoes"
                                 << "'Conferida por Bia'"
                                 << "Conferida por Bia";
        QTest::newRow("remarks emptied") << "observacoes"
                                         << "''"
                                         << "";
        QTest::newRow("remarks to NULL") << "observacoes"
                                         << "NULL"
                                         << "<NULL>";
        // The invoice's total stays within its column: items and IPI add 21,000.00.
        QTest::newRow("largest freight") << "frete"
                                         << "9999999978999.99"
                                         << "9999999978999.99";
        QTest::newRow("gross weight, three decimals") << "peso_bruto"
                                                      << "999999999999.999"
                                                      << "999999999999.999";
        QTest::newRow("vehicle plate") << "placa_veiculo"
                                       << "'XYZ9K88'"
                                       << "XYZ9K88";
    }
    void cabecalhoOutraColunaSobrevive() {
        QFETCH(QString, coluna);
        QFETCH(QString, valorDoOutro);
        QFETCH(QString, esperado);
        naNota(10, [&](TF_NotasEntradaDetalhe& f) {
            executa(
                QStringLiteral("UPDATE brexa_mat.nota_entrada SET %1 = %2 WHERE sequencial_nota_entrada = 10")
                    .arg(coluna, valorDoOutro));
            notas().edit();
            notas().fieldByName("ESPECIE_VOLUMES").setValue(QStringLiteral("CAIXAS"));
            f.B_Grava->click();
            QVERIFY2(!f.isVisible(), qPrintable(m_msgs->texts().join(" | ")));
        });
        QCOMPARE(banco(QStringLiteral("SELECT coalesce(%1::text, '<NULL>') || '|' || especie_volumes FROM "
                                      "brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 10")
                           .arg(coluna)),
                 esperado + QStringLiteral("|CAIXAS"));
    }

    // Both clerks change the same column: the second save is refused with a message asking to
    // reopen the invoice; the first clerk's value stays and the form keeps what was typed.
    void cabecalhoMesmaColunaRecusada_data() {
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("valorDoOutro");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("remarks, text to text") << "observacoes"
                                               << "'antes'"
                                               << "'Conferida por Bia'"
                                               << "Conferida por Caio"
                                               << "Conferida por Bia";
        QTest::newRow("freight at its largest") << "frete"
                                                << "0"
                                                << "9999999978999.99"
                                                << "1234567890123.45"
                                                << "9999999978999.99";
        QTest::newRow("freight, a cent apart") << "frete"
                                               << "10.00"
                                               << "10.01"
                                               << "10.02"
                                               << "10.01";
    }
    void cabecalhoMesmaColunaRecusada() {
        QFETCH(QString, coluna);
        QFETCH(QString, inicial);
        QFETCH(QString, valorDoOutro);
        QFETCH(QString, digitado);
        QFETCH(QString, esperado);
        executa(QStringLiteral("UPDATE brexa_mat.nota_entrada SET %1 = %2 WHERE sequencial_nota_entrada = 10")
                    .arg(coluna, inicial));
        const QString campo = coluna.toUpper();
        naNota(10, [&](TF_NotasEntradaDetalhe& f) {
            executa(
                QStringLiteral("UPDATE brexa_mat.nota_entrada SET %1 = %2 WHERE sequencial_nota_entrada = 10")
                    .arg(coluna, valorDoOutro));
            if (coluna == QStringLiteral("observacoes")) {
                QVERIFY(digitaConcorrencia(f.DBMemoObservacoes, digitado));
            } else {
                notas().edit();
                notas().fieldByName(campo).setAsDecimal(*brexa::db::Decimal::fromString(digitado));
            }
            f.B_Grava->click();
            QVERIFY2(f.isVisible(), "the save went through over the other clerk's value");
            const QString textos = m_msgs->texts().join(" | ");
            // Told to reopen the invoice ("reabra", "feche e abra ... novamente").
            static const QRegularExpression reabrir(QStringLiteral("reabr|abr[ai]\\b.*novamente"),
                                                    QRegularExpression::CaseInsensitiveOption);
            QVERIFY2(textos.contains(reabrir), qPrintable(textos));
            QVERIFY2(!textos.contains(QStringLiteral("<NULL>")), qPrintable(textos));
            if (coluna == QStringLiteral("observacoes"))
                QCOMPARE(f.DBMemoObservacoes->toPlainText(), digitado);
            else
                QCOMPARE(notas().fieldByName(campo).asDecimal().toString(), digitado);
        });
        QCOMPARE(banco(QStringLiteral("SELECT coalesce(%1::text, '<NULL>') FROM brexa_mat.nota_entrada "
                                      "WHERE sequencial_nota_entrada = 10")
                           .arg(coluna)),
                 esperado);
    }

    // An empty text and NULL are one value to the clerk (an empty text is stored as NULL): another
    // session turning one into the other changed nothing the clerk could see, so the save goes on.
    void vazioENuloSaoOMesmoValor_data() {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("valorDoOutro");
        QTest::newRow("NULL made empty by the other") << "NULL" << "''";
        QTest::newRow("empty made NULL by the other") << "''" << "NULL";
    }
    void vazioENuloSaoOMesmoValor() {
        QFETCH(QString, inicial);
        QFETCH(QString, valorDoOutro);
        executa(QStringLiteral("UPDATE brexa_mat.nota_entrada SET observacoes = %1 WHERE sequencial_nota_entrada = 10")
                    .arg(inicial));
        naNota(10, [&](TF_NotasEntradaDetalhe& f) {
            executa(QStringLiteral(
                        "UPDATE brexa_mat.nota_entrada SET observacoes = %1 WHERE sequencial_nota_entrada = 10")
                        .arg(valorDoOutro));
            QVERIFY(digitaConcorrencia(f.DBMemoObservacoes, QStringLiteral("Conferida por Caio")));
            f.B_Grava->click();
            QVERIFY2(!m_msgs->texts().join(" | ").contains(QStringLiteral("Outro usu")),
                     qPrintable(m_msgs->texts().join(" | ")));
        });
        QCOMPARE(banco(QStringLiteral("SELECT coalesce(observacoes, '<NULL>') FROM brexa_mat.nota_entrada "
                                      "WHERE sequencial_nota_entrada = 10")),
                 QStringLiteral("Conferida por Caio"));
    }

    // Nobody else touched the invoice: the clerk's remarks are saved whatever was stored before,
    // an empty text as well as NULL.
    void cabecalhoSemOutroClerk_data() {
        QTest::addColumn<QString>("inicial");
        QTest::newRow("stored text") << "'antes'";
        QTest::newRow("stored NULL") << "NULL";
        QTest::newRow("stored empty text") << "''";
    }
    void cabecalhoSemOutroClerk() {
        QFETCH(QString, inicial);
        executa(QStringLiteral(
                    "UPDATE brexa_mat.nota_entrada SET observacoes = %1 WHERE sequencial_nota_entrada = 10")
                    .arg(inicial));
        naNota(10, [&](TF_NotasEntradaDetalhe& f) {
            QVERIFY(digitaConcorrencia(f.DBMemoObservacoes, QStringLiteral("Conferida por Caio")));
            f.B_Grava->click();
            QVERIFY2(!f.isVisible(), qPrintable(m_msgs->texts().join(" | ")));
        });
        QCOMPARE(banco("SELECT observacoes FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 10"),
                 QStringLiteral("Conferida por Caio"));
    }

    // The invoice was deleted by another clerk while open: the save is refused, nothing comes back.
    void cabecalhoNotaExcluida() {
        naNota(30, [&](TF_NotasEntradaDetalhe& f) {
            executa(QStringLiteral("DELETE FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 30"));
            QVERIFY(digitaConcorrencia(f.DBMemoObservacoes, QStringLiteral("Conferida depois")));
            f.B_Grava->click();
            QVERIFY2(f.isVisible(), "the form closed as saved");
            const QString textos = m_msgs->texts().join(" | ");
            QVERIFY2(!textos.isEmpty(), "nothing told the clerk");
            QVERIFY2(!textos.contains(QStringLiteral("<NULL>")), qPrintable(textos));
            QCOMPARE(f.DBMemoObservacoes->toPlainText(), QStringLiteral("Conferida depois"));
        });
        QCOMPARE(banco("SELECT count(*) FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 30"),
                 QStringLiteral("0"));
    }

    // --- No insert on the invoice form -------------------------------------------------------------

    void semInsercao_data() {
        QTest::addColumn<QString>("como");
        QTest::newRow("Ins key") << "tecla";
        QTest::newRow("menu item") << "menu";
        QTest::newRow("New button") << "botao";
    }
    void semInsercao() {
        QFETCH(QString, como);
        const QString notasAntes = banco("SELECT count(*) FROM brexa_mat.nota_entrada");
        naNota(10, [&](TF_NotasEntradaDetalhe& f) {
            const int linhas = notas().recordCount();
            f.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            if (como == QStringLiteral("tecla"))
                QTest::keyClick(&f, Qt::Key_Insert);
            else if (como == QStringLiteral("menu"))
                f.Novo1->trigger();
            else
                f.B_Novo->click();
            QVERIFY(notas().state() != brexa::db::DataSet::State::Insert);
            QCOMPARE(notas().recordCount(), linhas);
            QCOMPARE(notas().fieldByName("SEQUENCIAL_NOTA_ENTRADA").asInteger(), qint64(10));
            f.B_Grava->click();
            QVERIFY2(!m_msgs->texts().join(" | ").contains(QStringLiteral("não encontrada")),
                     qPrintable(m_msgs->texts().join(" | ")));
        });
        QCOMPARE(banco("SELECT count(*) FROM brexa_mat.nota_entrada"), notasAntes);
        QVERIFY2(!m_msgs->texts().join(" | ").contains(QStringLiteral("NULL")),
                 qPrintable(m_msgs->texts().join(" | ")));
    }

    // --- A refusal of the header while an item is saved ------------------------------------------

    // Clerk A saves a goods item while the invoice's header fails one of its checks (as stored, or
    // as A typed it on the form): while A's message is open, clerk B, on a session of its own,
    // saves the same invoice, and it goes through at once. A's item is not stored and A keeps
    // what was typed.
    void recusaDoCabecalhoSemTrava_data() {
        QTest::addColumn<QString>("armazenado");
        QTest::addColumn<QDate>("emissaoDigitada");
        QTest::newRow("entry before issue, as stored")
            << "UPDATE brexa_mat.nota_entrada SET data_entrada = '2018-11-01' WHERE sequencial_nota_entrada = 10"
            << QDate();
        QTest::newRow("issue after entry, as typed on the form") << "" << QDate(2018, 11, 5);
    }
    void recusaDoCabecalhoSemTrava() {
        QFETCH(QString, armazenado);
        QFETCH(QDate, emissaoDigitada);
        if (!armazenado.isEmpty()) executa(armazenado);
        auto mensagens = std::make_shared<MensagensAbertas>();
        m_escopo.reset(); // gives the service back before the new one takes its place
        m_msgs = mensagens;
        m_escopo = std::make_unique<brexa::ScopedMessageService>(m_msgs);
        PGconn* outro = m_f->m_tdb.connect();
        const auto fecha = qScopeGuard([&] { PQfinish(outro); });
        QString caixa, erroDoOutro = QStringLiteral("não gravou");
        mensagens->aoMostrar = [&](const QString& texto) {
            if (!caixa.isEmpty()) return;
            caixa = texto;
            // Clerk B's save of the invoice: its lock, its write, its commit.
            PGresult* r = PQexec(outro, "SET lock_timeout = '5s'; BEGIN; SELECT 1 FROM brexa_mat.nota_entrada "
                                        "WHERE sequencial_nota_entrada = 10 FOR UPDATE; UPDATE brexa_mat.nota_entrada "
                                        "SET observacoes = 'Gravada por Bia' WHERE sequencial_nota_entrada = 10; "
                                        "COMMIT;");
            erroDoOutro = PQresultStatus(r) == PGRES_COMMAND_OK ? QString()
                                                                 : QString::fromUtf8(PQresultErrorMessage(r));
            PQclear(r);
            PQexec(outro, "ROLLBACK");
        };
        bool abriu = false, ficouAberto = false;
        QString digitado;
        brexa::db::DataSet::State estadoCabecalho = brexa::db::DataSet::State::Inactive;
        QVariant emissao;
        naNota(10, [&](TF_NotasEntradaDetalhe& f) {
            if (emissaoDigitada.isValid()) {
                notas().edit();
                notas().fieldByName("DATA_EMISSAO").setAsDate(emissaoDigitada);
            }
            QVERIFY(f.itemEntrada()->locate("SEQUENCIAL_ITEM_ENTRADA", 1003));
            quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* i) {
                abriu = true;
                QApplication::setActiveWindow(i);
                QVERIFY(digitaConcorrencia(i->findChild<QLineEdit*>("DBEdit18"), aliquotaDigitada(1003)));
                i->B_Grava->click();
                ficouAberto = i->isVisible();
                digitado = i->MainTable->fieldByName("ICMS").asDecimal().toString();
                m_msgs->answer(MsgDlgBtn::No);
                i->B_Sair->click();
            });
            brexa::guard([&f] { f.itensNota()->b_modifica_itemClick(); });
            estadoCabecalho = notas().state();
            emissao = notas().fieldByName("DATA_EMISSAO").value();
        });
        QVERIFY(abriu);
        QVERIFY2(caixa.contains(QStringLiteral("data emissão da nota não pode ser maior que a data entrada")),
                 qPrintable(m_msgs->texts().join(" | ")));
        QVERIFY2(erroDoOutro.isEmpty(), qPrintable(erroDoOutro));
        QVERIFY(ficouAberto);
        QCOMPARE(digitado, aliquotaGravada(1003));
        // The header still holds what A typed.
        QCOMPARE(estadoCabecalho, brexa::db::DataSet::State::Edit);
        QCOMPARE(emissao.toDate(), emissaoDigitada.isValid() ? emissaoDigitada : QDate(2018, 11, 3));
        QCOMPARE(banco("SELECT icms::text FROM brexa_mat.item_entrada WHERE sequencial_item_entrada = 1003"),
                 QStringLiteral("12.0000"));
        QCOMPARE(banco("SELECT observacoes FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 10"),
                 QStringLiteral("Gravada por Bia"));
        notaConsistente();
    }

    // --- Leaving without a session ------------------------------------------------------------------

    // The clerk's session is ended from another desk and the item's save fails on it: every road
    // out of the goods-item form and then the invoice form still asks its question, and "don't
    // save" closes each; nothing of the item is stored.
    void saiSemSessao_data() {
        QTest::addColumn<QString>("saida");
        QTest::newRow("exit button") << "sair";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("close box") << "fechar";
    }
    void saiSemSessao() {
        QFETCH(QString, saida);
        const QString antes = banco("SELECT row_to_json(i)::text FROM brexa_mat.item_entrada i "
                                    "WHERE sequencial_item_entrada = 1002");
        const auto sai = [&](QDialog* janela, QToolButton* sair) {
            m_msgs->answer(MsgDlgBtn::No);
            const qsizetype vistas = m_msgs->texts().size();
            if (saida == u"esc") {
                QApplication::setActiveWindow(janela);
                QTest::keyClick(janela, Qt::Key_Escape);
            } else if (saida == u"fechar") {
                janela->close();
            } else {
                sair->click();
            }
            const bool perguntou =
                m_msgs->texts().mid(vistas).contains(QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            return perguntou && !janela->isVisible();
        };
        bool abriu = false, itemSaiu = false, notaSaiu = false;
        QString contou;
        naNota(10, [&](TF_NotasEntradaDetalhe& f) {
            QVERIFY(f.itemEntrada()->locate("SEQUENCIAL_ITEM_ENTRADA", 1002));
            quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* i) {
                abriu = true;
                QApplication::setActiveWindow(i);
                QVERIFY(digitaConcorrencia(i->findChild<QLineEdit*>("DBEdit18"), aliquotaDigitada(1002)));
                executa(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(PQbackendPID(m_f->m_conn)));
                i->B_Grava->click();
                contou = m_msgs->texts().join(" | ");
                itemSaiu = sai(i, i->B_Sair);
            });
            brexa::guard([&f] { f.itensNota()->b_modifica_itemClick(); });
            f.DBMemoObservacoes->setFocus();
            notas().fieldByName("OBSERVACOES").setAsString(QStringLiteral("Digitada sem sessão"));
            notaSaiu = sai(&f, f.B_Sair);
        });
        QVERIFY(abriu);
        QVERIFY2(itemSaiu, qPrintable(m_msgs->texts().join(" | ")));
        QVERIFY2(notaSaiu, qPrintable(m_msgs->texts().join(" | ")));
        // The failed save was told.
        QVERIFY(!contou.isEmpty());
        QCOMPARE(banco("SELECT row_to_json(i)::text FROM brexa_mat.item_entrada i WHERE sequencial_item_entrada = 1002"),
                 antes);
        QCOMPARE(banco("SELECT observacoes FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 10"),
                 QStringLiteral("antes"));
    }

    // --- Relief value of an item without ICMS situation --------------------------------------------

    void desoneracaoSemSituacao_data() {
        QTest::addColumn<int>("cliques");
        QTest::newRow("ticked once") << 1;
        QTest::newRow("ticked twice") << 2;
    }
    void desoneracaoSemSituacao() {
        QFETCH(int, cliques);
        executa("UPDATE brexa_mat.item_entrada SET codigo_situacao_tributaria = NULL WHERE "
                "sequencial_item_entrada = 1001");
        bool abriu = false;
        naNota(10, [&](TF_NotasEntradaDetalhe& f) {
            QVERIFY(f.itemEntrada()->locate("SEQUENCIAL_ITEM_ENTRADA", 1001));
            quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* i) {
                abriu = true;
                QApplication::setActiveWindow(i);
                auto* caixa = i->chkLiberadaValorDesoneracao;
                auto* valor = i->findChild<QLineEdit*>("DBEdit26");
                QVERIFY(caixa && valor);
                for (int c = 0; c < cliques; ++c)
                    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
                QVERIFY(valor->isReadOnly());
                QCOMPARE(valor->palette().color(QPalette::Text), QColor(0x80, 0x80, 0x80));
                QCOMPARE(i->MainTable->fieldByName("LIBERA_VALOR_DESONERACAO").asInteger(), qint64(0));
                m_msgs->answer(MsgDlgBtn::No);
                i->B_Sair->click();
            });
            brexa::guard([&f] { f.itensNota()->b_modifica_itemClick(); });
        });
        QVERIFY(abriu);
    }

    // --- Clerks at once ----------------------------------------------------------------------------

    // Clerks each change the ICMS rate of their own item, one more clerk changes the remarks, and
    // another session committed a header change after they read the invoice; all save at once.
    void itensAoMesmoTempo_data() {
        QTest::addColumn<int>("escrivaes");
        QTest::newRow("2 clerks") << 2;
        QTest::newRow("5 clerks") << 5;
        QTest::newRow("20 clerks") << 20;
    }
    void itensAoMesmoTempo() {
        QFETCH(int, escrivaes);
        std::vector<std::unique_ptr<Escrivao>> itens;
        for (int i = 1; i <= escrivaes; ++i)
            itens.push_back(
                std::make_unique<Escrivao>(m_f->m_tdb.conninfo(), QStringLiteral("item"), 1000 + i));
        Escrivao cabecalho(m_f->m_tdb.conninfo(), QStringLiteral("cabecalho"), 0,
                           QStringLiteral("Conferida por Caio"));
        for (auto& e : itens)
            QVERIFY2(e->ate("PRONTO"), qPrintable(e->tudo()));
        QVERIFY2(cabecalho.ate("PRONTO"), qPrintable(cabecalho.tudo()));
        executa("UPDATE brexa_mat.nota_entrada SET especie_volumes = 'PALETES' WHERE sequencial_nota_entrada "
                "= 10");
        for (auto& e : itens)
            e->processo->write("GRAVA\n");
        cabecalho.processo->write("GRAVA\n");
        for (auto& e : itens)
            e->processo->waitForBytesWritten(10000);
        cabecalho.processo->waitForBytesWritten(10000);
        QStringList esperado;
        for (int i = 0; i < escrivaes; ++i) {
            QVERIFY(itens[i]->termina());
            const QString tudo = itens[i]->tudo();
            QVERIFY2(!tudo.contains(QStringLiteral("deadlock"), Qt::CaseInsensitive), qPrintable(tudo));
            QVERIFY2(!tudo.contains(QStringLiteral("ERRO")), qPrintable(tudo));
            // Every refusal said the clerk may save again.
            for (const QString& l : tudo.split(u'\n'))
                if (l.startsWith(QStringLiteral("RECUSA"))) QVERIFY2(podeRepetir(l), qPrintable(l));
            QVERIFY2(itens[i]->gravou(), qPrintable(tudo));
        }
        QVERIFY(cabecalho.termina());
        QVERIFY2(!cabecalho.tudo().contains(QStringLiteral("deadlock"), Qt::CaseInsensitive),
                 qPrintable(cabecalho.tudo()));
        QVERIFY2(cabecalho.gravou(), qPrintable(cabecalho.tudo()));
        for (int i = 1; i <= 20; ++i)
            esperado << (i <= escrivaes ? aliquotaGravada(1000 + i) : QStringLiteral("12.0000"));
        QCOMPARE(banco("SELECT string_agg(icms::text, ';' ORDER BY sequencial_item_entrada) FROM "
                       "brexa_mat.item_entrada WHERE sequencial_nota_entrada = 10"),
                 esperado.join(u';'));
        notaConsistente();
        // Both header changes stay: the remarks clerk's and the other session's.
        QCOMPARE(banco("SELECT observacoes || '|' || especie_volumes FROM brexa_mat.nota_entrada "
                       "WHERE sequencial_nota_entrada = 10"),
                 QStringLiteral("Conferida por Caio|PALETES"));
    }

    // An item save is held in the middle (item written, old tax lines gone) when another clerk
    // saves the header or deletes another item: the other save waits for it, both end up stored.
    void cabecalhoOuExclusaoDuranteItem_data() {
        QTest::addColumn<QString>("outro");
        QTest::newRow("remarks saved on the form") << "cabecalho";
        QTest::newRow("another item deleted") << "exclusao";
    }
    void cabecalhoOuExclusaoDuranteItem() {
        QFETCH(QString, outro);
        PGconn* sinal = m_f->m_tdb.connect();
        brexa::test::queryValue(sinal, QStringLiteral("SELECT pg_advisory_lock(4242)::text"));
        bool sinalLiberado = false;
        const auto libera = qScopeGuard([&] {
            if (!sinalLiberado)
                brexa::test::queryValue(sinal, QStringLiteral("SELECT pg_advisory_unlock(4242)::text"));
            PQfinish(sinal);
        });
        Escrivao item(m_f->m_tdb.conninfo(), QStringLiteral("item"), 1003);
        QVERIFY2(item.ate("PRONTO"), qPrintable(item.tudo()));
        std::unique_ptr<Escrivao> cabecalho;
        if (outro == QStringLiteral("cabecalho")) {
            cabecalho = std::make_unique<Escrivao>(m_f->m_tdb.conninfo(), QStringLiteral("cabecalho"), 0,
                                                   QStringLiteral("Conferida durante o item"));
            QVERIFY2(cabecalho->ate("PRONTO"), qPrintable(cabecalho->tudo()));
        }
        item.grava();
        QVERIFY2(esperaTrava(item.pid, "advisory"), qPrintable(item.tudo()));
        PGconn* exclusao = nullptr;
        if (cabecalho) {
            cabecalho->grava();
            // The header save queues behind the item's (or it is refused and says so).
            QDeadlineTimer prazo(60000);
            while (!prazo.hasExpired() && cabecalho->processo->state() == QProcess::Running &&
                   banco(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1 AND "
                                        "wait_event_type = 'Lock'")
                             .arg(cabecalho->pid)) != QStringLiteral("1"))
                QTest::qWait(20);
        } else {
            // Another clerk's road for a deleted item: the invoice's lock first, then the item, the
            // tax lines again and the totals, in one transaction.
            exclusao = m_f->m_tdb.connect();
            QVERIFY(PQsendQuery(exclusao, "BEGIN; SELECT 1 FROM brexa_mat.nota_entrada WHERE "
                                          "sequencial_nota_entrada = 10 FOR UPDATE; DELETE FROM "
                                          "brexa_mat.item_entrada WHERE sequencial_item_entrada = 1007; "
                                          "CALL pkg_tributacao_entrada.gera_tributacao_item(10); "
                                          "CALL brexa_mat.atualiza_nota_entrada(10); COMMIT;"));
            QVERIFY(esperaTrava(PQbackendPID(exclusao), "%"));
        }
        brexa::test::queryValue(sinal, QStringLiteral("SELECT pg_advisory_unlock(4242)::text"));
        sinalLiberado = true;
        QVERIFY(item.termina());
        QVERIFY2(item.gravou(), qPrintable(item.tudo()));
        QVERIFY2(!item.tudo().contains(QStringLiteral("deadlock"), Qt::CaseInsensitive),
                 qPrintable(item.tudo()));
        if (cabecalho) {
            QVERIFY(cabecalho->termina());
            QVERIFY2(cabecalho->gravou(), qPrintable(cabecalho->tudo()));
            QCOMPARE(
                banco("SELECT observacoes FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 10"),
                QStringLiteral("Conferida durante o item"));
        } else {
            QString erro;
            while (PGresult* r = PQgetResult(exclusao)) {
                if (PQresultStatus(r) == PGRES_FATAL_ERROR) erro = QString::fromUtf8(PQresultErrorMessage(r));
                PQclear(r);
            }
            PQfinish(exclusao);
            QVERIFY2(erro.isEmpty(), qPrintable(erro));
            QCOMPARE(banco("SELECT count(*) FROM brexa_mat.item_entrada WHERE sequencial_nota_entrada = 10"),
                     QStringLiteral("19"));
        }
        QCOMPARE(banco("SELECT icms::text FROM brexa_mat.item_entrada WHERE sequencial_item_entrada = 1003"),
                 aliquotaGravada(1003));
        notaConsistente();
    }

    // The item was deleted (with its tax lines and totals) by another clerk while open on the form:
    // the save is refused, the item does not come back and the invoice stays consistent.
    void itemExcluidoPorOutro() {
        Escrivao item(m_f->m_tdb.conninfo(), QStringLiteral("item"), 1005);
        QVERIFY2(item.ate("PRONTO"), qPrintable(item.tudo()));
        executa(
            "BEGIN; SELECT 1 FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 10 FOR UPDATE; "
            "DELETE FROM brexa_mat.item_entrada WHERE sequencial_item_entrada = 1005; "
            "CALL pkg_tributacao_entrada.gera_tributacao_item(10); CALL brexa_mat.atualiza_nota_entrada(10); "
            "COMMIT;");
        item.grava();
        QVERIFY(item.termina());
        QVERIFY2(!item.gravou(), qPrintable(item.tudo()));
        QVERIFY2(item.tudo().contains(QStringLiteral("RECUSA")), qPrintable(item.tudo()));
        QVERIFY2(!item.tudo().contains(QStringLiteral("deadlock"), Qt::CaseInsensitive),
                 qPrintable(item.tudo()));
        QCOMPARE(banco("SELECT count(*) FROM brexa_mat.item_entrada WHERE sequencial_item_entrada = 1005"),
                 QStringLiteral("0"));
        notaConsistente();
    }

    // The clerk's session is killed while its item save is held in the middle: nothing of it is
    // stored, the form keeps the typed rate, the invoice stays as it was.
    void sessaoMortaNoMeioDaGravacao() {
        const QString item1004 = banco("SELECT row_to_json(i)::text FROM brexa_mat.item_entrada i "
                                       "WHERE sequencial_item_entrada = 1004");
        const QString cabecalhoAntes = banco("SELECT row_to_json(n)::text FROM brexa_mat.nota_entrada n "
                                             "WHERE sequencial_nota_entrada = 10");
        const QString linhasAntes = banco(QString::fromLatin1(kLinhas));
        PGconn* sinal = m_f->m_tdb.connect();
        brexa::test::queryValue(sinal, QStringLiteral("SELECT pg_advisory_lock(4242)::text"));
        const auto libera = qScopeGuard([&] { PQfinish(sinal); });
        Escrivao item(m_f->m_tdb.conninfo(), QStringLiteral("item"), 1004);
        QVERIFY2(item.ate("PRONTO"), qPrintable(item.tudo()));
        item.grava();
        QVERIFY2(esperaTrava(item.pid, "advisory"), qPrintable(item.tudo()));
        executa(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(item.pid));
        brexa::test::queryValue(sinal, QStringLiteral("SELECT pg_advisory_unlock(4242)::text"));
        QVERIFY(item.termina());
        const QString tudo = item.tudo();
        // The failed save kept the typed rate on the form.
        const qsizetype recusa = tudo.indexOf(QStringLiteral("RECUSA"));
        QVERIFY2(recusa >= 0, qPrintable(tudo));
        const QString primeira = tudo.mid(recusa, tudo.indexOf(u'\n', recusa) - recusa);
        QVERIFY2(primeira.endsWith(QStringLiteral("DIGITADO ") + aliquotaGravada(1004)), qPrintable(tudo));
        if (item.gravou()) {
            // A new session took the clerk's second save: stored whole.
            QCOMPARE(
                banco("SELECT icms::text FROM brexa_mat.item_entrada WHERE sequencial_item_entrada = 1004"),
                aliquotaGravada(1004));
        } else {
            QCOMPARE(banco("SELECT row_to_json(i)::text FROM brexa_mat.item_entrada i WHERE "
                           "sequencial_item_entrada = 1004"),
                     item1004);
            QCOMPARE(banco("SELECT row_to_json(n)::text FROM brexa_mat.nota_entrada n WHERE "
                           "sequencial_nota_entrada = 10"),
                     cabecalhoAntes);
            QCOMPARE(banco(QString::fromLatin1(kLinhas)), linhasAntes);
        }
        notaConsistente();
        // What the clerk was told about the failed save is in Portuguese, not the server's text.
        const QString dito =
            tudo.mid(tudo.indexOf(QStringLiteral("PRONTO")), recusa - tudo.indexOf(QStringLiteral("PRONTO")));
        QVERIFY2(!dito.contains(QStringLiteral("terminating connection")), qPrintable(tudo));
        QVERIFY2(!primeira.contains(QStringLiteral("terminating connection")), qPrintable(tudo));
    }
};

QTEST_MAIN(TstExternoConcorrencia)
#include "tst_externo_concorrencia.moc"
