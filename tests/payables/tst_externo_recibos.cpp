// Payment receipts seen from outside: amounts in words, the layout choice, the payment date the
// queries take, the "referente" sentence, the payment memos and the closing sentence; then, on a
// real database, every layout printed to a PDF and read back as the supplier reads it (the figure
// and the words state the same amount, each supplier his own amount, thirteen-digit amounts
// whole), the refusals, two clerks marking titles at once, a session lost while the titles are
// being marked, the read-only login, and a run that writes nothing but the marked titles.
#include "payables/ReciboSql.h"
#include "payables/RecibosRegras.h"
#include "payables/TF_Titulo_Pagar.h"
#include "payables/TF_Titulo_Pagar_DataPagamento.h"

#include "text/Extenso.h"

#include "boundfixture.h"
#include "palavraspdf.h"
#include "titulos_fixture.h"

#include "db/errors.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "reports/TF_Preview.h"
#include "report/Document.h"
#include "report/Output.h"
#include "report/Viewer.h"
#include "widgets/dbgrid.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using brexa::RecordingMessageService;
using brexa::db::Decimal;
using namespace brexa::payables;

namespace {

Decimal dx(const QString& texto) {
    const auto d = Decimal::fromString(texto);
    if (!d) qFatal("bad decimal in test table: %s", qPrintable(texto));
    return *d;
}

// Words compared without the commas some writers put between the thousands' groups.
QString semVirgulas(QString s) {
    s.remove(u',');
    return s.simplified();
}

// Two suppliers with titles paid in every way the receipts tell apart (D = today - 2):
//  31 P-950   supplier 100, 1.000,00, paid 950,00 in three payments on D, not settled;
//  32 T-500   supplier 100, 500,00, settled on D by its only payment;
//  33 D-2000  supplier 200, 2.000,00, settled on D - 1;
//  34 D-300   supplier 200, 300,00, settled on D - 1;
//  35 F-600   supplier 100, 600,00, settled on D by two payments;
//  36 CINCO   supplier 200, 166,65, settled today - 1 by five payments;
//  37 MAXIMO  supplier 200, 9.999.999.999.999,99, settled today - 1 by one payment;
//  38 SEMPAG  supplier 100, nothing paid;
//  39 MIL     supplier 200, 2.469,12, settled today - 1 by two payments of 1.234,56;
//  40 DST     supplier 100, 100,00, settled on 04/11/2018 (the clocks moved forward at midnight).
const char* const kRecibos = R"SQL(
INSERT INTO brexa_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES
  (1, 'Cheque', 1, 'B'), (2, 'Dinheiro', 1, 'C') ON CONFLICT DO NOTHING;
UPDATE brexa.config_brexa SET recibo_titulo_pagar = 1;
UPDATE brexa_fis.empresa SET endereco = 'Av. Central', numero = '1000', cidade = 'Campo Grande', cep = '79000-000',
  uf = 'MS', tipo_pessoa = 'J' WHERE codigo_empresa = 1;
UPDATE brexa_mat.fornecedor SET tipo_pessoa = 'J', endereco = 'Rua das Embalagens', numero = '100',
  cidade = 'Sorocaba' WHERE codigo_fornecedor = 100;
INSERT INTO brexa_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, situacao, tipo_pessoa,
  endereco, numero, cidade) VALUES (200, 'Fornecedor Dois Ltda', 'Dois', '22.333.444/0001-55', 'A', 'J',
  'Rua do Papelão', '200', 'Curitiba');
INSERT INTO brexa_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
   data_vencimento_original, data_vencimento, codigo_indice, valor, valor_pago, origem, situacao_aprovacao,
   sequencial_especie_titulo, numero_titulo_banco, usuario_criacao, data_baixa, observacao, modalidade_pagamento,
   tipo_desconto, desconto, despesas, abatimento, multa, mora_diaria, codigo_tipo_baixa)
VALUES
  (31, 1, 1, 100, 'P-950', current_date - 30, current_date + 10, current_date + 10, 1, 1000.00, 950.00, 'D', 'N', 1,
   '.', 'OPERADOR', NULL, NULL, '00', 'P', 0, 0, 0, 0, 0, 1),
  (32, 1, 1, 100, 'T-500', current_date - 30, current_date + 10, current_date + 10, 1, 500.00, 500.00, 'D', 'N', 1,
   '.', 'OPERADOR', current_date - 2, NULL, '00', 'P', 0, 0, 0, 0, 0, 2),
  (33, 1, 1, 200, 'D-2000', current_date - 30, current_date + 10, current_date + 10, 1, 2000.00, 2000.00, 'D', 'N', 1,
   '.', 'OPERADOR', current_date - 3, NULL, '00', 'P', 0, 0, 0, 0, 0, 1),
  (34, 1, 1, 200, 'D-300', current_date - 30, current_date + 10, current_date + 10, 1, 300.00, 300.00, 'D', 'N', 1,
   '.', 'OPERADOR', current_date - 3, NULL, '00', 'P', 0, 0, 0, 0, 0, 1),
  (35, 1, 1, 100, 'F-600', current_date - 30, current_date + 10, current_date + 10, 1, 600.00, 600.00, 'D', 'N', 1,
   '.', 'OPERADOR', current_date - 2, NULL, '00', 'P', 0, 0, 0, 0, 0, 1),
  (36, 1, 1, 200, 'CINCO', current_date - 30, current_date + 10, current_date + 10, 1, 166.65, 166.65, 'D', 'N', 1,
   '.', 'OPERADOR', current_date - 1, NULL, '00', 'P', 0, 0, 0, 0, 0, 1),
  (37, 1, 1, 200, 'MAXIMO', current_date - 30, current_date + 10, current_date + 10, 1, 9999999999999.99,
   9999999999999.99, 'D', 'N', 1, '.', 'OPERADOR', current_date - 1, NULL, '00', 'P', 0, 0, 0, 0, 0, 1),
  (38, 1, 1, 100, 'SEMPAG', current_date - 30, current_date + 10, current_date + 10, 1, 100.00, 0, 'D', 'N', 1,
   '.', 'OPERADOR', NULL, NULL, '00', 'P', 0, 0, 0, 0, 0, 1),
  (39, 1, 1, 200, 'MIL', current_date - 30, current_date + 10, current_date + 10, 1, 2469.12, 2469.12, 'D', 'N', 1,
   '.', 'OPERADOR', current_date - 1, NULL, '00', 'P', 0, 0, 0, 0, 0, 1),
  (40, 1, 1, 100, 'DST', DATE '2018-10-01', DATE '2018-11-04', DATE '2018-11-04', 1, 100.00, 100.00, 'D', 'N', 1,
   '.', 'OPERADOR', DATE '2018-11-04', NULL, '00', 'P', 0, 0, 0, 0, 0, 1);
INSERT INTO brexa_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor,
  codigo_indice, codigo_tipo_baixa) VALUES
  (301, 31, current_date - 2, 300.00, 1, 1), (302, 31, current_date - 2, 400.00, 1, 1),
  (303, 31, current_date - 2, 250.00, 1, 2),
  (321, 32, current_date - 2, 500.00, 1, 2),
  (331, 33, current_date - 3, 2000.00, 1, 1),
  (341, 34, current_date - 3, 300.00, 1, 1),
  (351, 35, current_date - 2, 100.00, 1, 1), (352, 35, current_date - 2, 500.00, 1, 1),
  (361, 36, current_date - 1, 11.11, 1, 1), (362, 36, current_date - 1, 22.22, 1, 1),
  (363, 36, current_date - 1, 33.33, 1, 1), (364, 36, current_date - 1, 44.44, 1, 1),
  (365, 36, current_date - 1, 55.55, 1, 1),
  (371, 37, current_date - 1, 9999999999999.99, 1, 1),
  (391, 39, current_date - 1, 1234.56, 1, 1), (392, 39, current_date - 1, 1234.56, 1, 1),
  (401, 40, DATE '2018-11-04', 100.00, 1, 1);
)SQL";

// Every row written to the application's tables from here on.
const char* const kEscritas = R"SQL(
CREATE TABLE public.escritas (tabela text, operacao text);
CREATE FUNCTION public.anota_escrita() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  INSERT INTO public.escritas VALUES (TG_TABLE_SCHEMA || '.' || TG_TABLE_NAME, TG_OP);
  RETURN NULL;
END $$;
DO $$
DECLARE t record;
BEGIN
  FOR t IN SELECT schemaname, tablename FROM pg_tables WHERE schemaname LIKE 'brexa%' LOOP
    EXECUTE format('CREATE TRIGGER anota_escrita AFTER INSERT OR UPDATE OR DELETE ON %I.%I '
                   'FOR EACH ROW EXECUTE FUNCTION public.anota_escrita()', t.schemaname, t.tablename);
  END LOOP;
END $$;
)SQL";

// The clerk's session ends while his marked titles are being written under key 0.
const char* const kSessaoCaiNaMarcacao = R"SQL(
CREATE FUNCTION public.cai_sessao() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  PERFORM pg_terminate_backend(pg_backend_pid());
  PERFORM pg_sleep(5);
  RETURN NEW;
END $$;
CREATE TRIGGER cai_sessao BEFORE INSERT ON brexa.clausula_in_data
  FOR EACH ROW WHEN (NEW.chave = 0) EXECUTE FUNCTION public.cai_sessao();
)SQL";

// What a receipt run showed: whether the viewer came up, and each page's words as pdftotext reads
// them from the PDF of the pages shown.
struct Impresso {
    bool mostrado = false;
    QStringList paginas;
    QString tudo() const { return paginas.join(u' '); }
};

} // namespace

class TstExternoRecibos : public QObject {
    Q_OBJECT

    std::unique_ptr<BoundFixture> m_f;
    std::shared_ptr<RecordingMessageService> m_msgs;
    std::unique_ptr<brexa::ScopedMessageService> m_escopo;
    std::unique_ptr<TF_Titulo_Pagar> m_nav;
    QStringList m_erros;

    QString banco(const QString& sql) const { return m_f->m_tdb.value(sql); }
    QString mensagens() const { return (m_msgs->texts() + m_erros).join(QStringLiteral(" | ")); }
    brexa::db::Query& titulos() const { return *m_nav->Q_TituloPagar; }

    // A fresh copy with the receipts' rows, the layout configured, a clerk on it (or the given
    // login), and the browser listing every title.
    void abre(const QString& layout, const QString& extra = {}, const QString& login = {}) {
        m_f = std::make_unique<BoundFixture>();
        const QString sql = QString::fromUtf8(brexa::teste::kTitulos) + QString::fromUtf8(kRecibos) +
                            QStringLiteral("UPDATE brexa.config_brexa SET imprime_recibo_pagar = %1;")
                                .arg(layout.isEmpty() ? QStringLiteral("NULL") : u'\'' + layout + u'\'') +
                            extra;
        if (login.isEmpty()) {
            m_f->bindAfter(sql);
        } else {
            m_f->m_tdb.exec(sql);
            m_f->m_conn = m_f->m_tdb.connect(login);
            m_f->m_db = std::make_unique<brexa::db::Database>();
            m_f->m_db->bind(m_f->m_conn);
        }
        m_msgs = std::make_shared<RecordingMessageService>();
        m_escopo = std::make_unique<brexa::ScopedMessageService>(m_msgs);
        m_nav = std::make_unique<TF_Titulo_Pagar>();
        m_nav->CheckBox1->setChecked(true);
        m_nav->CheckBox2->setChecked(true);
        m_nav->CheckBox3->setChecked(true);
        m_nav->CheckBox4->setChecked(false);
        brexa::guard([&] { m_nav->B_PesquisaClick(); });
    }

    // Marks the titles in the grid with `atual` the current row; false when one is not listed.
    bool marca(const QList<qint64>& chaves, qint64 atual) {
        auto* grade = m_nav->DBGrid1;
        if (!grade->model() || !titulos().active()) return false;
        QList<int> linhas;
        for (qint64 k : chaves) {
            if (!titulos().locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), k)) return false;
            linhas << titulos().recNo() - 1;
        }
        if (!titulos().locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), atual)) return false;
        grade->clearSelection();
        for (int l : linhas)
            grade->selectionModel()->select(grade->model()->index(l, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        return true;
    }

    // A receipt run on the screen. The date prompt, when it comes, is confirmed with `data` typed
    // (as it came when `data` is "asis", emptied when empty). The pages shown are written to a PDF
    // and read back.
    Impresso imprime(const QString& data = QStringLiteral("asis")) {
        Impresso r;
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("recibo.pdf"));
        int paginas = 0;
        // The date prompt and the viewer answered as they come up.
        TF_Titulo_Pagar_DataPagamento* prompt = m_nav->F_Titulo_Pagar_DataPagamento;
        QTimer relogio;
        relogio.setInterval(5);
        bool respondido = false;
        connect(&relogio, &QTimer::timeout, [&] {
            if (prompt && prompt->isVisible() && !respondido) {
                respondido = true;
                if (data != QLatin1String("asis")) prompt->data_pagamento->setText(data);
                brexa::guard([prompt] { prompt->B_OKClick(); });
                return;
            }
            brexa::framework::TF_Preview* v = brexa::framework::F_Preview;
            if (!v || !v->isVisible()) return;
            relogio.stop();
            r.mostrado = true;
            brexa::guard([&] {
                const brexa::report::Document& doc = v->ppViewer1->document();
                paginas = doc.pageCount();
                if (paginas > 0) brexa::report::exportPdf(doc, pdf);
            });
            v->close();
        });
        relogio.start();
        brexa::guard([&] {
            ImprimeRecibos(*m_nav, *m_nav->F_Titulo_Pagar_DataPagamento, true);
        });
        for (int p = 1; p <= paginas; ++p) {
            QStringList palavras;
            for (const auto& w : brexa::teste::palavrasDoPdf(pdf, p))
                palavras << w.texto;
            r.paginas << palavras.join(u' ');
        }
        return r;
    }

    static QString emPalavras(const QString& valor) { return u'(' + brexa::Extenso(dx(valor)) + u')'; }

private slots:
    void init() {
        m_erros.clear();
        brexa::setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const brexa::db::DatabaseError& x) {
                m_erros << x.message();
            } catch (const std::exception& x) {
                m_erros << QString::fromUtf8(x.what());
            } catch (...) {
                m_erros << QStringLiteral("?");
            }
        });
    }
    void cleanup() {
        brexa::setExceptionHandler(nullptr);
        m_nav.reset();
        m_escopo.reset();
        m_msgs.reset();
        if (m_f) m_f->release();
        m_f.reset();
    }

    // --- Amounts in words ------------------------------------------------------------------------------

    void extenso_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("palavras");
        QTest::newRow("0.01") << "0.01"
                              << "um centavo";
        QTest::newRow("0.005 rounds to a cent") << "0.005"
                                                << "um centavo";
        QTest::newRow("0.10") << "0.10"
                              << "dez centavos";
        QTest::newRow("1") << "1"
                           << "um real";
        QTest::newRow("1.01") << "1.01"
                              << "um real e um centavo";
        QTest::newRow("21") << "21"
                            << "vinte e um reais";
        QTest::newRow("100") << "100"
                             << "cem reais";
        QTest::newRow("101") << "101"
                             << "cento e um reais";
        QTest::newRow("950") << "950"
                             << "novecentos e cinquenta reais";
        QTest::newRow("1000") << "1000"
                              << "mil reais";
        QTest::newRow("1200.50") << "1200.50"
                                 << "mil e duzentos reais e cinquenta centavos";
        QTest::newRow("100000") << "100000"
                                << "cem mil reais";
        QTest::newRow("1000000") << "1000000"
                                 << "um milhão de reais";
        QTest::newRow("2000000") << "2000000"
                                 << "dois milhões de reais";
        QTest::newRow("1000000000") << "1000000000"
                                    << "um bilhão de reais";
        QTest::newRow("3000000000") << "3000000000"
                                    << "três bilhões de reais";
        QTest::newRow("1000000000000") << "1000000000000"
                                       << "um trilhão de reais";
        QTest::newRow("9999999999999.99")
            << "9999999999999.99"
            << "nove trilhões novecentos e noventa e nove bilhões novecentos e noventa e nove milhões "
               "novecentos e noventa e nove mil novecentos e noventa e nove reais e noventa e nove centavos";
        QTest::newRow("-1") << "-1"
                            << "menos um real";
    }
    void extenso() {
        QFETCH(QString, valor);
        QFETCH(QString, palavras);
        QString escrito;
        try {
            escrito = brexa::Extenso(dx(valor));
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QCOMPARE(semVirgulas(escrito), palavras);
    }

    // Beyond the largest amount, also once rounded to the cent, no words that state another amount.
    void extensoForaDoLimite_data() {
        QTest::addColumn<QString>("valor");
        QTest::newRow("ten trillion") << "10000000000000";
        QTest::newRow("minus ten trillion") << "-10000000000000";
        QTest::newRow("rounds up to ten trillion") << "9999999999999.995";
    }
    void extensoForaDoLimite() {
        QFETCH(QString, valor);
        QVERIFY_THROWS_EXCEPTION(brexa::ExtensoForaDoLimite, brexa::Extenso(dx(valor)));
        QCOMPARE(brexa::ExtensoMaximo(), dx("9999999999999.99"));
    }

    // --- Pure rules --------------------------------------------------------------------------------------

    void escolheLayout_data() {
        QTest::addColumn<QString>("configurado");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("pedeData");
        QTest::newRow("empty") << "" << int(LayoutRecibo::A) << false;
        QTest::newRow("LAYOUT_A") << "LAYOUT_A" << int(LayoutRecibo::A) << false;
        QTest::newRow("LAYOUT_B") << "LAYOUT_B" << int(LayoutRecibo::B) << false;
        QTest::newRow("LAYOUT_C") << "LAYOUT_C" << int(LayoutRecibo::C) << true;
        QTest::newRow("LAYOUT_D") << "LAYOUT_D" << int(LayoutRecibo::D) << true;
        QTest::newRow("LAYOUT_E") << "LAYOUT_E" << int(LayoutRecibo::E) << false;
        QTest::newRow("LAYOUT_F") << "LAYOUT_F" << int(LayoutRecibo::F) << false;
        QTest::newRow("LAYOUT_G") << "LAYOUT_G" << int(LayoutRecibo::A) << false;
        QTest::newRow("LAYOUT_BB") << "LAYOUT_BB" << int(LayoutRecibo::A) << false;
    }
    void escolheLayout() {
        QFETCH(QString, configurado);
        QFETCH(int, layout);
        QFETCH(bool, pedeData);
        const LayoutRecibo l = EscolheLayoutRecibo(configurado);
        QCOMPARE(int(l), layout);
        QCOMPARE(LayoutPedeData(l), pedeData);
    }

    void dataPagamento_data() {
        QTest::addColumn<QDate>("informada");
        QTest::addColumn<QDate>("tomada");
        const QDate hoje(2026, 12, 18);
        QTest::newRow("01/01/1970") << QDate(1970, 1, 1) << QDate(1970, 1, 1);
        QTest::newRow("31/12/1969") << QDate(1969, 12, 31) << QDate();
        QTest::newRow("today + 3650") << hoje.addDays(3650) << hoje.addDays(3650);
        QTest::newRow("today + 3651") << hoje.addDays(3651) << QDate();
        QTest::newRow("DST start 04/11/2018") << QDate(2018, 11, 4) << QDate(2018, 11, 4);
        QTest::newRow("empty") << QDate() << QDate();
    }
    void dataPagamento() {
        QFETCH(QDate, informada);
        QFETCH(QDate, tomada);
        const auto d = DataPagamentoRecibo(informada, QDate(2026, 12, 18));
        QCOMPARE(d.value_or(QDate()), tomada);
    }

    void referente_data() {
        QTest::addColumn<int>("qtd");
        QTest::addColumn<QDate>("baixa");
        QTest::addColumn<QString>("texto");
        const QDate dia(2026, 3, 10);
        QTest::newRow("three, settled that day") << 3 << dia << "referente ao pagamento final do(s):";
        QTest::newRow("three, settled later") << 3 << dia.addDays(1) << "referente ao pagamento parcial do(s):";
        QTest::newRow("three, unsettled") << 3 << QDate() << "referente ao pagamento parcial do(s):";
        QTest::newRow("one, settled that day") << 1 << dia << "referente ao pagamento total do(s):";
        QTest::newRow("one, settled earlier") << 1 << dia.addDays(-1) << "referente ao pagamento parcial do(s):";
        QTest::newRow("one, unsettled") << 1 << QDate() << "referente ao pagamento parcial do(s):";
        QTest::newRow("none") << 0 << dia << "";
    }
    void referente() {
        QFETCH(int, qtd);
        QFETCH(QDate, baixa);
        QFETCH(QString, texto);
        QCOMPARE(TextoReferente(qtd, baixa, QDate(2026, 3, 10)), texto);
    }

    // Four payment lines at most; the first four written observations, the title's number only
    // when it changes from the previous one written.
    void memosLayoutC() {
        auto p = [](const char* d, const char* o, qint64 t) {
            return PagamentoRecibo{QString::fromUtf8(d), QString::fromUtf8(o), t,
                                   QStringLiteral("Título No. %1: ").arg(t)};
        };
        const std::vector<PagamentoRecibo> pagamentos{p("um", "", 1),   p("dois", "a", 1), p("tres", "b", 1),
                                                      p("quatro", "c", 2), p("cinco", "d", 2), p("seis", "e", 3)};
        const MemosLayoutC m = MontaMemosLayoutC(pagamentos);
        QCOMPARE(m.pagamentos, (QStringList{"um", "dois", "tres", "quatro"}));
        QCOMPARE(m.observacoes, (QStringList{"a", "b", "c", "d"}));
        QCOMPARE(m.titulos, (QStringList{"Título No. 1: ", " ", "Título No. 2: ", " "}));
        const MemosLayoutC vazio = MontaMemosLayoutC({});
        QVERIFY(vazio.pagamentos.isEmpty() && vazio.observacoes.isEmpty() && vazio.titulos.isEmpty());
    }

    void fechamentoF() {
        QCOMPARE(FechamentoLayoutF(false), QStringLiteral("Por ser verdade, firmo o presente recibo. "));
        QCOMPARE(FechamentoLayoutF(true),
                 QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
                                "quitação, nada mais tendo a receber. "));
    }

    // --- Every layout on a real database, as the PDF reads ------------------------------------------------

    void layouts_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("marcados"); // the first is the current row
        QTest::addColumn<QString>("data");     // the prompt's date: "asis" as it came
        QTest::addColumn<QStringList>("impressos");
        QTest::addColumn<QStringList>("ausentes");
        const QString um = QStringLiteral("Fornecedor Um Ltda"), dois = QStringLiteral("Fornecedor Dois Ltda");
        for (const char* l : {"LAYOUT_B", "LAYOUT_E", "LAYOUT_F"}) {
            QTest::addRow("%s: two suppliers, each his own amount", l)
                << l << "31,32,33,34"
                << "asis"
                << QStringList{um, dois, "1.450,00", emPalavras("1450"), "2.300,00", emPalavras("2300"), "P-950",
                               "T-500", "D-2000", "D-300"}
                << QStringList{emPalavras("1500")};
            QTest::addRow("%s: partial payment, words of the amount paid", l)
                << l << "31"
                << "asis" << QStringList{"950,00", emPalavras("950")} << QStringList{emPalavras("1000")};
            QTest::addRow("%s: thirteen digits", l)
                << l << "37"
                << "asis" << QStringList{"9.999.999.999.999,99", emPalavras("9999999999999.99")} << QStringList{};
        }
        QTest::newRow("LAYOUT_F: payment list with Brazilian marks")
            << "LAYOUT_F"
            << "39"
            << "asis" << QStringList{"1.234,56", "2.469,12", emPalavras("2469.12")} << QStringList{"1,234.56"};
        QTest::newRow("LAYOUT_C: three payments of an unsettled title")
            << "LAYOUT_C"
            << "31"
            << "asis"
            << QStringList{"referente ao pagamento parcial do(s):", "950,00", emPalavras("950"), "P-950"}
            << QStringList{emPalavras("1000")};
        QTest::newRow("LAYOUT_C: settled by its second payment")
            << "LAYOUT_C"
            << "35"
            << "asis" << QStringList{"referente ao pagamento final do(s):", "600,00", emPalavras("600")}
            << QStringList{};
        QTest::newRow("LAYOUT_C: settled by its only payment")
            << "LAYOUT_C"
            << "32"
            << "asis" << QStringList{"referente ao pagamento total do(s):", "500,00", emPalavras("500")}
            << QStringList{};
        QTest::newRow("LAYOUT_C: a fifth payment line is not printed")
            << "LAYOUT_C"
            << "36"
            << "asis" << QStringList{"44,44", "166,65", emPalavras("166.65")} << QStringList{"55,55"};
        QTest::newRow("LAYOUT_C: thirteen digits")
            << "LAYOUT_C"
            << "37"
            << "asis"
            << QStringList{"referente ao pagamento total do(s):", "9.999.999.999.999,99",
                           emPalavras("9999999999999.99")}
            << QStringList{};
        QTest::newRow("LAYOUT_C: payment texts with Brazilian marks")
            << "LAYOUT_C"
            << "39"
            << "asis" << QStringList{"1.234,56", "2.469,12", "referente ao pagamento final do(s):"}
            << QStringList{"1,234.56"};
        QTest::newRow("LAYOUT_C: DST-start day")
            << "LAYOUT_C"
            << "40"
            << "asis" << QStringList{"NOVEMBRO de 2018", "referente ao pagamento total do(s):", "100,00"}
            << QStringList{"OUTUBRO", "03 de NOVEMBRO", "3 de NOVEMBRO"};
        QTest::newRow("LAYOUT_D: settled by its only payment")
            << "LAYOUT_D"
            << "32"
            << "asis" << QStringList{"referente ao pagamento total do(s):", "500,00", emPalavras("500")}
            << QStringList{};
        QTest::newRow("LAYOUT_D: three payments, all listed")
            << "LAYOUT_D"
            << "31"
            << "asis" << QStringList{"referente ao pagamento parcial do(s):", "950,00", emPalavras("950")}
            << QStringList{};
        QTest::newRow("LAYOUT_A: one receipt per title")
            << "LAYOUT_A"
            << "31,32"
            << "asis" << QStringList{"R E C I B O", "P-950", "T-500", "1.000,00", emPalavras("1000"), emPalavras("500")}
            << QStringList{};
        QTest::newRow("empty layout: the first")
            << ""
            << "37"
            << "asis" << QStringList{"R E C I B O", "9.999.999.999.999,99", emPalavras("9999999999999.99")}
            << QStringList{};
    }
    void layouts() {
        QFETCH(QString, layout);
        QFETCH(QString, marcados);
        QFETCH(QString, data);
        QFETCH(QStringList, impressos);
        QFETCH(QStringList, ausentes);
        abre(layout);
        QList<qint64> chaves;
        for (const QString& k : marcados.split(u','))
            chaves << k.toLongLong();
        QVERIFY2(marca(chaves, chaves.first()), qPrintable(mensagens()));
        const Impresso r = imprime(data);
        QVERIFY2(r.mostrado, qPrintable(mensagens()));
        const QString tudo = r.tudo();
        QVERIFY2(!tudo.isEmpty(), "pdftotext read nothing");
        const QString comparavel = semVirgulas(tudo);
        for (const QString& t : impressos)
            QVERIFY2(tudo.contains(t) || comparavel.contains(semVirgulas(t)),
                     qPrintable(t + QStringLiteral(" not in: ") + tudo));
        for (const QString& t : ausentes)
            QVERIFY2(!tudo.contains(t), qPrintable(t + QStringLiteral(" printed: ") + tudo));
        // One receipt per supplier, each of the layout with the payment list on pages of its own.
        if (layout == QLatin1String("LAYOUT_F"))
            for (const QString& p : r.paginas)
                QVERIFY2(!(p.contains(QLatin1String("Fornecedor Um")) && p.contains(QLatin1String("Fornecedor Dois"))),
                         qPrintable(p));
    }

    // A supplier paid eighty times: the payment list of both copies runs over pages, every payment
    // printed on each copy, none twice on one.
    void listaLongaF() {
        abre(QStringLiteral("LAYOUT_F"),
             QStringLiteral(
                 "INSERT INTO brexa_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                 "  codigo_fornecedor, numero_titulo, data_emissao, data_vencimento_original, data_vencimento,"
                 "  codigo_indice, valor, valor_pago, origem, situacao_aprovacao, sequencial_especie_titulo,"
                 "  numero_titulo_banco, usuario_criacao, data_baixa, modalidade_pagamento, tipo_desconto, desconto,"
                 "  despesas, abatimento, multa, mora_diaria, codigo_tipo_baixa)"
                 " SELECT 41, 1, 1, 200, 'MUITOS', current_date - 30, current_date + 10, current_date + 10, 1,"
                 "  sum(1000 + k + k / 100.0), sum(1000 + k + k / 100.0), 'D', 'N', 1, '.', 'OPERADOR',"
                 "  current_date - 1, '00', 'P', 0, 0, 0, 0, 0, 1 FROM generate_series(1, 80) k;"
                 "INSERT INTO brexa_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar,"
                 "  data_pagamento, valor, codigo_indice, codigo_tipo_baixa)"
                 " SELECT 4100 + k, 41, current_date - 1, 1000 + k + k / 100.0, 1, 1 FROM generate_series(1, 80) k;"));
        QVERIFY(marca({41}, 41));
        const Impresso r = imprime();
        QVERIFY2(r.mostrado, qPrintable(mensagens()));
        QVERIFY2(r.paginas.size() >= 2, qPrintable(r.tudo()));
        const QString tudo = r.tudo();
        QStringList faltam;
        for (int k = 1; k <= 80; ++k) {
            const QString v = QStringLiteral("1.0%1,%2").arg(k, 2, 10, QChar(u'0')).arg(k % 100, 2, 10, QChar(u'0'));
            if (tudo.count(v) != 2) faltam << v + QStringLiteral(" x%1").arg(tudo.count(v));
        }
        QVERIFY2(faltam.isEmpty(), qPrintable(faltam.join(u' ')));
        QVERIFY2(tudo.contains(QLatin1String("83.272,40")), qPrintable(tudo));
    }

    // --- Refusals: nothing shown ---------------------------------------------------------------------------

    void recusas_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("marcados");
        QTest::addColumn<qint64>("atual");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("nothing marked") << "LAYOUT_B" << "" << qint64(31) << "asis"
                                        << "ATENÇÃO: É necessário selecionar o(s) Título(s) !";
        QTest::newRow("current row not marked") << "LAYOUT_B" << "32" << qint64(31) << "asis"
                                                << "ATENÇÃO: É necessário selecionar o(s) Título(s) !";
        QTest::newRow("B: nothing paid") << "LAYOUT_B" << "38" << qint64(38) << "asis"
                                         << "Não existe pagamento para o título SEMPAG!";
        QTest::newRow("F: nothing paid") << "LAYOUT_F" << "38" << qint64(38) << "asis"
                                         << "Não existe pagamento para o título SEMPAG!";
        QTest::newRow("C: no payment date") << "LAYOUT_C" << "38" << qint64(38) << "asis"
                                            << "Não existe Pagamento nesta data!";
        QTest::newRow("D: prompt emptied") << "LAYOUT_D" << "32" << qint64(32) << ""
                                           << "Informe uma data válida !";
    }
    void recusas() {
        QFETCH(QString, layout);
        QFETCH(QString, marcados);
        QFETCH(qint64, atual);
        QFETCH(QString, data);
        QFETCH(QString, mensagem);
        abre(layout);
        QList<qint64> chaves;
        for (const QString& k : marcados.split(u',', Qt::SkipEmptyParts))
            chaves << k.toLongLong();
        QVERIFY(marca(chaves, atual));
        const Impresso r = imprime(data);
        QVERIFY2(!r.mostrado, qPrintable(r.tudo()));
        QVERIFY2(m_msgs->texts().contains(mensagem), qPrintable(mensagens()));
        QVERIFY2(m_erros.isEmpty(), qPrintable(mensagens()));
    }

    // --- Sessions -----------------------------------------------------------------------------------------

    // Another clerk marks his own titles on his connection while this one prints: each receipt
    // covers only its clerk's titles, and the other's marks survive this one's run.
    void doisEscrivaes() {
        abre(QStringLiteral("LAYOUT_B"));
        PGconn* outro = m_f->m_tdb.connect(QStringLiteral("operador2"));
        auto fecha = qScopeGuard([&] { PQfinish(outro); });
        brexa::test::execOn(outro, QStringLiteral("INSERT INTO brexa.clausula_in (chave, numero) VALUES (0, 33), (0, 34)"));
        QVERIFY(marca({31, 32}, 31));
        const Impresso r = imprime();
        QVERIFY2(r.mostrado, qPrintable(mensagens()));
        QVERIFY2(r.tudo().contains(QLatin1String("Fornecedor Um Ltda")), qPrintable(r.tudo()));
        QVERIFY2(!r.tudo().contains(QLatin1String("Fornecedor Dois")), qPrintable(r.tudo()));
        QVERIFY2(!r.tudo().contains(QLatin1String("D-2000")), qPrintable(r.tudo()));
        QCOMPARE(brexa::test::queryValue(
                     outro, QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM "
                                           "brexa.clausula_in WHERE chave = 0")),
                 QStringLiteral("33,34"));
        // Key 0 keeps this clerk's titles until his next run, which replaces them.
        const QString meus = QStringLiteral(
            "SELECT string_agg(numero::text, ',' ORDER BY numero) FROM brexa.clausula_in WHERE chave = 0");
        QCOMPARE(brexa::test::queryValue(m_f->m_conn, meus), QStringLiteral("31,32"));
        QVERIFY(marca({33}, 33));
        const Impresso segundo = imprime();
        QVERIFY2(segundo.mostrado, qPrintable(mensagens()));
        QCOMPARE(brexa::test::queryValue(m_f->m_conn, meus), QStringLiteral("33"));
        QVERIFY2(segundo.tudo().contains(QLatin1String("2.000,00")), qPrintable(segundo.tudo()));
        QVERIFY2(!segundo.tudo().contains(QLatin1String("Fornecedor Um")), qPrintable(segundo.tudo()));
    }

    // The session ends while the marked titles are written: a message, and nothing prints.
    void sessaoCaiNaMarcacao() {
        abre(QStringLiteral("LAYOUT_B"), QString::fromUtf8(kSessaoCaiNaMarcacao));
        QVERIFY(marca({31, 32}, 31));
        const Impresso r = imprime();
        QVERIFY2(!r.mostrado, qPrintable(r.tudo()));
        QVERIFY2(!mensagens().isEmpty(), "the lost session was not told");
    }

    // The read-only login: the list shows, and a receipt's key-0 write is refused with a message.
    void leitor() {
        abre(QStringLiteral("LAYOUT_B"),
             QStringLiteral("INSERT INTO brexa_rh.funcionario (username, visualizar_titulo_pagar) VALUES ('LEITOR', 1);"
                            "INSERT INTO brexa_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES "
                            "(1, 'LEITOR'), (2, 'LEITOR');"),
             QStringLiteral("leitor"));
        QVERIFY2(titulos().active() && titulos().recordCount() > 0, qPrintable(mensagens()));
        QVERIFY(marca({31}, 31));
        const Impresso r = imprime();
        QVERIFY2(!r.mostrado, qPrintable(r.tudo()));
        QVERIFY2(!mensagens().isEmpty(), "the refusal was not told");
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa.clausula_in_data")), QStringLiteral("0"));
    }

    // A receipt run writes nothing but the clerk's marks under key 0.
    void imprimirNaoEscreve() {
        abre(QStringLiteral("LAYOUT_F"), QString::fromUtf8(kEscritas));
        QVERIFY(marca({31, 32, 33}, 31));
        const Impresso r = imprime();
        QVERIFY2(r.mostrado, qPrintable(mensagens()));
        QCOMPARE(banco(QStringLiteral("SELECT coalesce(string_agg(DISTINCT operacao || ' ' || tabela, ', '), '') "
                                      "FROM public.escritas WHERE tabela <> 'brexa.clausula_in_data'")),
                 QString());
    }
};

QTEST_MAIN(TstExternoRecibos)
#include "tst_externo_recibos.moc"
