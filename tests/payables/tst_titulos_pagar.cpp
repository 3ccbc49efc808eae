// The payable-title browser and editor on a real database, as the clerk uses them: what the list
// shows, the search, a new title through the checks, changes by approval, refused deletions, what a
// save writes (only what changed, never over another clerk's work), view-only titles and values at
// their limits. Every case works on its own copy of the database.
#include "boundfixture.h"
#include "quandoabrir.h"
#include "titulos_fixture.h"

#include "TF_Titulo_Pagar.h"
#include "TF_Titulo_Pagar_Detalhe.h"
#include "TituloPagarSql.h"

#include "db/database.h"
#include "pesquisa/Pesquisas.h"
#include "pesquisa/TF_PesquisaGlobal.h"
#include "pesquisa/TF_PesquisaGlobal2.h"
#include "report/Output.h"
#include "report/Report.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/fieldlink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using brexa::MsgDlgBtn;
using brexa::RecordingMessageService;
using brexa::payables::TF_Titulo_Pagar;
using brexa::payables::TF_Titulo_Pagar_Detalhe;

namespace {

bool digita(QWidget* controle, const QString& texto) {
    controle->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(controle)) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        // Keys for plain letters, the rest as the keyboard's input method hands it.
        for (const QChar c : texto)
            c.unicode() < 0x80 ? QTest::keyClick(e, c.toLatin1()) : e->insert(QString(c));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(controle)) {
        m->selectAll();
        QTest::keyClick(m, Qt::Key_Backspace);
        if (!texto.isEmpty()) QTest::keyClicks(m, texto);
    }
    auto* link = brexa::widgets::FieldLink::of(controle);
    return link ? link->tryExit() : true;
}

} // namespace

class TstTitulosPagar : public QObject {
    Q_OBJECT

    std::unique_ptr<BoundFixture> m_f;
    std::shared_ptr<RecordingMessageService> m_msgs;
    std::unique_ptr<brexa::ScopedMessageService> m_escopo;
    TF_Titulo_Pagar* m_nav = nullptr;

    QString banco(const QString& sql) const { return m_f->m_tdb.value(sql); }
    brexa::db::Query& titulos() const { return *m_nav->Q_TituloPagar; }

    void abreNavegador(bool abertos = true, bool liquidados = true, bool vencidos = true) {
        m_nav = new TF_Titulo_Pagar;
        m_nav->show();
        m_nav->CheckBox1->setChecked(abertos);
        m_nav->CheckBox2->setChecked(liquidados);
        m_nav->CheckBox3->setChecked(vencidos);
        m_nav->B_Pesquisa->click();
    }
    QList<qint64> listados() const {
        QList<qint64> r;
        const auto& f = titulos().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
        for (int i = 0; i < titulos().recordCount(); ++i)
            r << titulos().valueAt(i, f).toLongLong();
        std::sort(r.begin(), r.end());
        return r;
    }
    // Opens a title in the editor through the change command; `passo` runs while it is up.
    void abreTitulo(qint64 chave, const std::function<void(TF_Titulo_Pagar_Detalhe*)>& passo) {
        QVERIFY2(titulos().locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave), qPrintable(QString::number(chave)));
        bool abriu = false;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            passo(f);
        });
        m_nav->B_Altera->click();
        QVERIFY2(abriu, "the editor did not open");
    }

    // Answers the next search dialog with the row whose result column holds `valor`.
    static void escolheNaPesquisa(const QString& valor, bool* escolheu, bool cinco) {
        const auto escolhe = [valor, escolheu](brexa::framework::TF_PesquisaBase* d) {
            brexa::db::Query& q = *d->Query;
            const brexa::db::Field& r = q.field(d->ResultField - 1);
            for (q.first(); !q.eof() && r.asString().trimmed() != valor;)
                q.next();
            *escolheu = !q.eof();
            d->B_OK->click();
        };
        if (cinco)
            quandoAbrir<brexa::framework::TF_PesquisaGlobal5>([escolhe](brexa::framework::TF_PesquisaGlobal5* d) {
                if (!d->Query->active()) d->Query->open();
                escolhe(d);
            });
        else
            quandoAbrir<brexa::framework::TF_PesquisaGlobal>([escolhe](brexa::framework::TF_PesquisaGlobal* d) { escolhe(d); });
    }

private slots:
    void initTestCase() { brexa::framework::CriaPesquisas(nullptr); }

    // F3 in a header field opens its search; the chosen value goes into the field and its exit runs.
    void pesquisas_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("species") << "DBEdit15" << "TIT" << "CODIGO_ESPECIE" << "Título";
        QTest::newRow("supplier") << "DBEdit2" << "100" << "CODIGO_FORNECEDOR" << "Fornecedor Um Ltda";
        QTest::newRow("bank") << "DBEdit10" << "237" << "CODIGO_BANCO" << "Bradesco";
        QTest::newRow("currency") << "DBEdit4" << "2" << "CODIGO_INDICE" << "Dólar";
        QTest::newRow("company") << "DBEdit20" << "1" << "CODIGO_EMPRESA" << "Frigorífico Modelo Ltda";
        QTest::newRow("local company") << "DBEdit13" << "1" << "CODIGO_EMPRESA_LOCAL" << "Frigorífico Modelo Ltda";
    }
    void pesquisas() {
        QFETCH(QString, edit);
        QFETCH(QString, valor);
        QFETCH(QString, campo);
        QFETCH(QString, descricao);
        const QMap<QString, QString> descricoes{{"CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO"},
                                                {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR"},
                                                {"CODIGO_BANCO", "NOME_BANCO"},
                                                {"CODIGO_INDICE", "DESCRICAO_INDICE"},
                                                {"CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA"},
                                                {"CODIGO_EMPRESA_LOCAL", "RAZAO_SOCIAL_LOCAL"}};
        abreNavegador();
        bool abriu = false, escolheu = false;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            auto* e = f->findChild<QLineEdit*>(edit);
            QVERIFY(e && e->isEnabled());
            titulos().fieldByName(campo).clear();
            titulos().fieldByName(descricoes[campo]).clear();
            escolheNaPesquisa(valor, &escolheu, edit == u"DBEdit2" || edit == u"DBEdit20" || edit == u"DBEdit13");
            e->setFocus();
            QTest::keyClick(e, Qt::Key_F3);
            QVERIFY(escolheu);
            QCOMPARE(titulos().fieldByName(campo).asString(), valor);
            QCOMPARE(titulos().fieldByName(descricoes[campo]).asString(), descricao);
            m_msgs->answer(MsgDlgBtn::No);
            f->B_Sair->click();
        });
        m_nav->B_Novo->click();
        QVERIFY(abriu);
    }

    // A search never writes into a locked field: the company of a title being changed stays.
    void pesquisaCampoTravado() {
        abreNavegador();
        abreTitulo(11, [&](TF_Titulo_Pagar_Detalhe* f) {
            QVERIFY(!f->DBEdit20->isEnabled() || f->DBEdit20->isReadOnly());
            bool escolheu = false;
            escolheNaPesquisa(QStringLiteral("2"), &escolheu, true);
            f->pesquisa(f->b_Empresa);
            QVERIFY(escolheu);
            QCOMPARE(titulos().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString(), QStringLiteral("1"));
            m_msgs->answer(MsgDlgBtn::No);
            f->B_Sair->click();
        });
    }
    void init() {
        m_f = std::make_unique<BoundFixture>();
        m_f->bindAfter(QString::fromUtf8(brexa::teste::kTitulos));
        m_msgs = std::make_shared<RecordingMessageService>();
        m_escopo = std::make_unique<brexa::ScopedMessageService>(m_msgs);
    }
    void cleanup() {
        delete m_nav;
        m_nav = nullptr;
        m_escopo.reset();
        m_f->release();
        m_f.reset();
    }

    // Every statement of the screens, prepared against the stand-in.
    void comandos() {
        int n = 0;
        const auto* c = brexa::payables::sql::Comandos(&n);
        for (int i = 0; i < n; ++i) {
            brexa::db::Query q(QStringLiteral("Data_Base"));
            q.setSQL(QString::fromUtf8(c[i].texto));
            try {
                q.prepare();
            } catch (const brexa::db::DatabaseError& e) {
                QFAIL(qPrintable(QString::fromLatin1(c[i].nome) + QStringLiteral(": ") + e.message()));
            }
        }
    }

    void situacoes_data() {
        QTest::addColumn<bool>("abertos");
        QTest::addColumn<bool>("liquidados");
        QTest::addColumn<bool>("vencidos");
        QTest::addColumn<QList<qint64>>("esperados");
        QTest::newRow("open, not yet due") << true << false << false << QList<qint64>{11, 14, 15, 16, 17, 18};
        QTest::newRow("open and overdue") << true << false << true << QList<qint64>{11, 12, 14, 15, 16, 17, 18};
        QTest::newRow("overdue only") << false << false << true << QList<qint64>{12};
        QTest::newRow("settled only") << false << true << false << QList<qint64>{13};
        QTest::newRow("all") << true << true << true << QList<qint64>{11, 12, 13, 14, 15, 16, 17, 18};
    }
    void situacoes() {
        QFETCH(bool, abertos);
        QFETCH(bool, liquidados);
        QFETCH(bool, vencidos);
        QFETCH(QList<qint64>, esperados);
        abreNavegador(abertos, liquidados, vencidos);
        QCOMPARE(listados(), esperados);
        QVERIFY2(m_msgs->texts().isEmpty(), qPrintable(m_msgs->texts().join(u'|')));
    }

    // A clerk without visualizar_titulo_pagar sees only his own titles of his species.
    void somenteProprios() {
        m_f->release();
        m_f->m_conn = m_f->m_tdb.connect(QStringLiteral("operador2"));
        m_f->m_db = std::make_unique<brexa::db::Database>();
        m_f->m_db->bind(m_f->m_conn);
        abreNavegador();
        QCOMPARE(listados(), QList<qint64>{17});
    }

    // A search with ">=" and a reopening by the company list keep the operator once.
    void pesquisaReabre() {
        abreNavegador();
        m_nav->ComboBox1->setCurrentIndex(9);
        m_nav->ComboBox2->setCurrentText(QStringLiteral(">="));
        m_nav->Word_Search->setText(QStringLiteral("500,00"));
        m_nav->B_Pesquisa->click();
        QCOMPARE(listados(), (QList<qint64>{15, 16, 17, 18}));
        m_nav->Combo_EmpresaCloseUp();
        m_nav->Combo_EmpresaCloseUp();
        QCOMPARE(listados(), (QList<qint64>{15, 16, 17, 18}));
        QVERIFY(titulos().sql().text().contains(QStringLiteral("T.VALOR >= :VALOR")));
        QVERIFY(!titulos().sql().text().contains(QStringLiteral(">>=")));
        m_nav->ComboBox2->setCurrentText(QStringLiteral("="));
        m_nav->B_Pesquisa->click();
        QCOMPARE(listados(), QList<qint64>{15});
    }

    void pesquisaInvalida() {
        abreNavegador();
        const QList<qint64> antes = listados();
        m_nav->ComboBox1->setCurrentIndex(7);
        m_nav->Word_Search->setText(QStringLiteral("31/02/2024"));
        m_nav->B_Pesquisa->click();
        QCOMPARE(m_msgs->texts().size(), 1);
        QVERIFY(m_msgs->texts().first().contains(QStringLiteral("Data_Vencimento")));
        QCOMPARE(listados(), antes);
    }

    // A new title through the checks, with its defaults, written as the list reads it.
    void novoTitulo() {
        abreNavegador();
        bool abriu = false;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            QCOMPARE(titulos().fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString(), QStringLiteral("DUP"));
            QCOMPARE(titulos().fieldByName(QStringLiteral("ORIGEM")).asString(), QStringLiteral("D"));
            // Without supplier the post is refused and the editor stays.
            QVERIFY(digita(f->DBEdit1, QStringLiteral("NF-Ação/2º")));
            f->B_Grava->click();
            QVERIFY(f->isVisible());
            QVERIFY(m_msgs->texts().contains(QStringLiteral("Fornecedor inexistente ou inativo!")));
            QVERIFY(digita(f->DBEdit2, QStringLiteral("100")));
            QVERIFY(digita(f->DBDateEdit3, QDate::currentDate().addDays(15).toString(QStringLiteral("dd/MM/yyyy"))));
            QVERIFY(digita(f->DBEdit7, QStringLiteral("9.999.999.999.999,99")));
            f->B_Grava->click();
            QVERIFY2(!f->isVisible(), qPrintable(m_msgs->texts().join(u'|')));
        });
        m_nav->B_Novo->click();
        QVERIFY(abriu);
        QCOMPARE(banco(QStringLiteral("SELECT numero_titulo || '|' || valor || '|' || origem || '|' || "
                                      "sequencial_especie_titulo || '|' || codigo_empresa_local || '|' || "
                                      "numero_titulo_banco || '|' || abatimento FROM brexa_fin.titulo_pagar WHERE "
                                      "sequencial_titulo_pagar = 101")),
                 QStringLiteral("NF-Açao/2.|9999999999999.99|D|1|1|.|0.00"));
    }

    // The payment history of a dollar title: every payment and reversal listed, the gross total
    // without the payments bound to an instruction (the history keeps them), the international
    // currencies in the order of their movements and the liquidated sums per currency.
    void historicoPagamento() {
        m_f->m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES (3, 'Euro', '###,##0.00', 'EUR');"
            "INSERT INTO brexa_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor,"
            " codigo_indice, id_movimento_bancario, id_titulo_pagar_modalidade) VALUES"
            " (1, 17, current_date, 100.00, 3, 20, NULL), (2, 17, current_date, 200.00, 2, 10, NULL),"
            " (3, 17, current_date, 50.00, 1, 5, 7), (4, 17, current_date, 25.00, 2, 30, NULL);"
            "INSERT INTO brexa_fin.estorno_pagamento_titulo (id_estorno_pagamento, id_pagamento_titulo,"
            " sequencial_titulo_pagar, data_estorno, valor) VALUES (1, 4, 17, current_date, 25.00);"));
        abreNavegador();
        abreTitulo(17, [&](TF_Titulo_Pagar_Detalhe* f) {
            QCOMPARE(f->Q_Baixa->recordCount(), 5);
            QCOMPARE(f->TotalBrutoBaixado(), *brexa::db::Decimal::fromString(QStringLiteral("300.00")));
            QCOMPARE(f->Q_Baixa->recordCount(), 5);
            QCOMPARE(f->Q_ConfigBrexa->fieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).asInteger(), 2);
            QCOMPARE(f->Q_ConfigBrexa->fieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).asInteger(), 3);
            QCOMPARE(f->lbLiquidado1->text(), QStringLiteral("Liquidado (US$) "));
            QCOMPARE(f->lbLiquidado2->text(), QStringLiteral("Liquidado (EUR) "));
            QCOMPARE(f->lbLiquidadoNacional->text(), QStringLiteral("50.00"));
            QCOMPARE(f->lbLiquidadoEstrangeira1->text(), QStringLiteral("200.00"));
            QCOMPARE(f->lbLiquidadoEstrangeira2->text(), QStringLiteral("100.00"));
            QVERIFY(!f->PainelFechamentoCambio->isHidden());
            QVERIFY(!f->DBEdit4->isEnabled());
            f->B_Sair->click();
        });
    }

    // A title leaving the invoices' origin detaches its invoice only with the save that keeps the new
    // origin: an edit left unsaved or a refused save keeps the link and the due dates.
    void origemDesligaNota_data() {
        QTest::addColumn<int>("fim"); // 0 saved, 1 left unsaved, 2 refused save
        QTest::addColumn<QString>("esperado");
        QTest::newRow("saved") << 0 << QStringLiteral("0|0|D");
        QTest::newRow("left unsaved") << 1 << QStringLiteral("1|1|M");
        QTest::newRow("refused save") << 2 << QStringLiteral("1|1|M");
    }
    void origemDesligaNota() {
        QFETCH(int, fim);
        QFETCH(QString, esperado);
        m_f->m_tdb.exec(QStringLiteral(
            "INSERT INTO brexa_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) VALUES (900, 1);"
            "UPDATE brexa_fin.titulo_pagar SET sequencial_nota_entrada = 900 WHERE sequencial_titulo_pagar = 16;"
            "INSERT INTO brexa_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento,"
            " valor) VALUES (900, 16, current_date + 30, 600.00);"));
        abreNavegador();
        abreTitulo(16, [&](TF_Titulo_Pagar_Detalhe* f) {
            f->RG_OrigemEnter();
            m_msgs->answer(MsgDlgBtn::Yes);
            titulos().fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("D"));
            f->RG_Origem->setItemIndex(3);
            f->RG_OrigemClick();
            QVERIFY(m_msgs->texts().join(u'|').contains(QStringLiteral("As notas relacionadas")));
            if (fim == 2) titulos().fieldByName(QStringLiteral("CODIGO_INDICE")).clear();
            if (fim != 1) f->B_Grava->click();
            QCOMPARE(f->isVisible(), fim != 0);
            if (f->isVisible()) {
                m_msgs->answer(MsgDlgBtn::No);
                f->B_Sair->click();
            }
        });
        QCOMPARE(banco(QStringLiteral(
                     "SELECT (SELECT count(*) FROM brexa_mat.vencimentos_nota WHERE sequencial_titulo_pagar = 16) || '|' "
                     "|| count(sequencial_nota_entrada) || '|' || max(origem) FROM brexa_fin.titulo_pagar "
                     "WHERE sequencial_titulo_pagar = 16")),
                 esperado);
    }

    // The listing's totals are exact at 10^13 and its date reads day, month, year.
    void listagem() {
        m_f->m_tdb.exec(QStringLiteral(
            "UPDATE brexa_fin.titulo_pagar SET valor = CASE sequencial_titulo_pagar WHEN 11 THEN 9999999999999.99 "
            "WHEN 12 THEN 0.01 ELSE 0 END"));
        abreNavegador();
        QVERIFY(listados().contains(11) && listados().contains(12));
        std::unique_ptr<brexa::report::Report> r = m_nav->RelatorioListagem();
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("listagem.pdf"));
        brexa::report::exportPdf(*r, pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished());
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(texto.contains(QStringLiteral("10.000.000.000.000,00")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("9.999.999.999.999,99")), qPrintable(texto));
        QVERIFY2(texto.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))), qPrintable(texto));
        QVERIFY(titulos().active());
    }

    // A title without currency is refused on save, naming the currency, and nothing is written.
    void semMoeda() {
        abreNavegador();
        bool abriu = false;
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            abriu = true;
            QVERIFY(digita(f->DBEdit2, QStringLiteral("100")));
            QVERIFY(digita(f->DBDateEdit3, QDate::currentDate().addDays(15).toString(QStringLiteral("dd/MM/yyyy"))));
            QVERIFY(digita(f->DBEdit7, QStringLiteral("10,00")));
            digita(f->DBEdit4, QString());
            QVERIFY(m_msgs->texts().contains(QStringLiteral("Moeda Inválida")));
            m_msgs->clear();
            f->B_Grava->click();
            QVERIFY(f->isVisible());
            QVERIFY2(m_msgs->texts().value(0) == QStringLiteral("Moeda Inválida"), qPrintable(m_msgs->texts().join(u'|')));
            f->B_Sair->click();
        });
        m_nav->B_Novo->click();
        QVERIFY(abriu);
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar > 100")),
                 QStringLiteral("0"));
    }

    // An approved title opens for change only when its company allows it.
    void aprovadoPorParametro_data() {
        QTest::addColumn<qint64>("chave");
        QTest::addColumn<bool>("alteravel");
        QTest::newRow("company 1, parameter 0") << qint64(14) << false;
        QTest::newRow("company 2, parameter 1") << qint64(15) << true;
    }
    void aprovadoPorParametro() {
        QFETCH(qint64, chave);
        QFETCH(bool, alteravel);
        abreNavegador();
        const QString antes = banco(QStringLiteral("SELECT xmin::text FROM brexa_fin.titulo_pagar WHERE "
                                                   "sequencial_titulo_pagar = %1").arg(chave));
        abreTitulo(chave, [&](TF_Titulo_Pagar_Detalhe* f) {
            QCOMPARE(f->AtivaOuDesativa, alteravel);
            QCOMPARE(f->B_Grava->isEnabled(), alteravel);
            QCOMPARE(f->DBEdit7->isReadOnly() || !f->DBEdit7->isEnabled(), true); // step 21 locks the value
            f->B_Sair->click();
        });
        QCOMPARE(banco(QStringLiteral("SELECT xmin::text FROM brexa_fin.titulo_pagar WHERE "
                                      "sequencial_titulo_pagar = %1").arg(chave)),
                 antes);
    }

    void exclusaoRecusada_data() {
        QTest::addColumn<qint64>("chave");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("invoice title") << qint64(16) << QStringLiteral("Atenção! Só é permitido excluir Títulos de "
                                                                       "Origem Notas de Entrada, Contratos, "
                                                                       "Adiantamentos e Conversão por suas "
                                                                       "respectivas Telas!");
        QTest::newRow("approved") << qint64(14) << QStringLiteral("Atenção! Não é permitido excluir um título já "
                                                                  "aprovado!");
        QTest::newRow("allowed") << qint64(11) << QString();
    }
    void exclusaoRecusada() {
        QFETCH(qint64, chave);
        QFETCH(QString, mensagem);
        abreNavegador();
        QVERIFY(titulos().locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
        m_msgs->answer(MsgDlgBtn::Yes);
        m_nav->B_Exclui->click();
        const QString existe = banco(QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_pagar WHERE "
                                                    "sequencial_titulo_pagar = %1").arg(chave));
        if (mensagem.isEmpty()) {
            QCOMPARE(existe, QStringLiteral("0"));
        } else {
            QCOMPARE(existe, QStringLiteral("1"));
            QVERIFY2(m_msgs->texts().contains(mensagem), qPrintable(m_msgs->texts().join(u'|')));
        }
    }

    // A change writes only what changed: another clerk's observation, saved meanwhile, survives; a
    // change over another clerk's change of the same title is refused and the editor keeps the text.
    void outroUsuario() {
        abreNavegador();
        PGconn* outro = m_f->m_tdb.connect(QStringLiteral("operador2"));
        const QString longa = banco(QStringLiteral("SELECT observacao FROM brexa_fin.titulo_pagar WHERE "
                                                   "sequencial_titulo_pagar = 18"));
        QVERIFY(longa.size() > 255);
        abreTitulo(18, [&](TF_Titulo_Pagar_Detalhe* f) {
            QCOMPARE(f->edmObservacao->toPlainText(), longa);
            QVERIFY(digita(f->DBEdit14, QStringLiteral("12,34")));
            f->B_Grava->click();
            QVERIFY2(!f->isVisible(), qPrintable(m_msgs->texts().join(u'|')));
        });
        QCOMPARE(banco(QStringLiteral("SELECT despesas || '|' || observacao FROM brexa_fin.titulo_pagar "
                                      "WHERE sequencial_titulo_pagar = 18")),
                 QStringLiteral("12.34|") + longa);
        abreTitulo(11, [&](TF_Titulo_Pagar_Detalhe* f) {
            brexa::test::execOn(outro, QStringLiteral("UPDATE brexa_fin.titulo_pagar SET observacao = 'do outro' "
                                                      "WHERE sequencial_titulo_pagar = 11"));
            QVERIFY(digita(f->edmObservacao, QStringLiteral("minha")));
            f->B_Grava->click();
            QVERIFY(f->isVisible());
            QCOMPARE(titulos().state(), brexa::db::DataSet::State::Edit);
            QCOMPARE(f->edmObservacao->toPlainText(), QStringLiteral("minha"));
            f->B_Sair->click();
        });
        QCOMPARE(banco(QStringLiteral("SELECT observacao FROM brexa_fin.titulo_pagar WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("do outro"));
        PQfinish(outro);
    }

    // A clerk without the update right looks and writes nothing.
    void somenteLeitura() {
        m_f->m_tdb.exec(QStringLiteral("INSERT INTO brexa.direito_usuario (usuario, no_update) VALUES ('OPERADOR', 1)"));
        abreNavegador();
        const QString antes = banco(QStringLiteral("SELECT xmin::text FROM brexa_fin.titulo_pagar WHERE "
                                                   "sequencial_titulo_pagar = 11"));
        abreTitulo(11, [&](TF_Titulo_Pagar_Detalhe* f) {
            QVERIFY(f->DBEdit11->isReadOnly());
            QVERIFY(!f->B_Grava->isEnabled());
            f->B_Sair->click();
        });
        QCOMPARE(banco(QStringLiteral("SELECT xmin::text FROM brexa_fin.titulo_pagar WHERE "
                                      "sequencial_titulo_pagar = 11")),
                 antes);
    }

    // Values at their limits come back as they went in.
    void idaEVolta() {
        abreNavegador();
        abreTitulo(11, [&](TF_Titulo_Pagar_Detalhe* f) {
            titulos().fieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO"))
                .setAsDecimal(*brexa::db::Decimal::fromString(QStringLiteral("5.1234")));
            titulos().fieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).clear();
            titulos().fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).setAsDate(QDate(2018, 11, 4));
            titulos().fieldByName(QStringLiteral("DATA_VENCIMENTO")).setAsDate(QDate(2018, 11, 4));
            titulos().fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QString());
            f->B_Grava->click();
            QVERIFY2(!f->isVisible(), qPrintable(m_msgs->texts().join(u'|')));
        });
        QCOMPARE(banco(QStringLiteral("SELECT valor_fechamento_cambio || '|' || numero_titulo_banco || '|' || "
                                      "data_vencimento || '|' || (observacao IS NULL) FROM brexa_fin.titulo_pagar "
                                      "WHERE sequencial_titulo_pagar = 11")),
                 QStringLiteral("5.1234|.|2018-11-04|true"));
        m_nav->B_Pesquisa->click();
        QVERIFY(titulos().locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 11));
        QCOMPARE(titulos().fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDate(), QDate(2018, 11, 4));
        QCOMPARE(titulos().fieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO")).asDecimal(),
                 *brexa::db::Decimal::fromString(QStringLiteral("5.1234")));
    }

    // The cheque request marks only the titles whose request was printed, the keys bound as a list.
    void solicitacaoCheque_data() {
        QTest::addColumn<bool>("imprime");
        QTest::addColumn<QString>("marcados");
        QTest::newRow("printed") << true << QStringLiteral("11,12");
        QTest::newRow("printing failed") << false << QString();
    }
    void solicitacaoCheque() {
        QFETCH(bool, imprime);
        QFETCH(QString, marcados);
        abreNavegador();
        QStringList recebidas;
        m_nav->imprimeSolicitacaoCheque = [&](brexa::db::Query& t) {
            for (t.first(); !t.eof(); t.next())
                recebidas << t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString();
            if (!imprime) throw brexa::db::DatabaseError(QStringLiteral("Impressora indisponível"));
        };
        QList<int> linhas;
        for (qint64 chave : {11, 12}) {
            QVERIFY(titulos().locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
            linhas << titulos().recNo() - 1;
        }
        // The clerk marks both rows (Ctrl+click).
        auto* sel = m_nav->DBGrid1->selectionModel();
        sel->clearSelection();
        for (int linha : linhas)
            sel->select(m_nav->DBGrid1->model()->index(linha, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        m_nav->b_solicitacao->click();
        QCOMPARE(recebidas, (QStringList{QStringLiteral("11"), QStringLiteral("12")}));
        QCOMPARE(banco(QStringLiteral("SELECT coalesce(string_agg(sequencial_titulo_pagar::text, ',' ORDER BY 1), '') "
                                      "FROM brexa_fin.titulo_pagar WHERE pedido_cheque = 1")),
                 marcados);
    }

    // The audit entry keeps its texts as typed, quotes included, and commits nothing of the caller.
    void registraLog() {
        abreNavegador();
        brexa::db::Database* db = brexa::db::Database::find(QStringLiteral("Data_Base"));
        db->startTransaction();
        QString log = QStringLiteral("Chave: 11; O'Brien'); DROP TABLE x; --");
        m_nav->Registra_Log_Brexa(log, QStringLiteral("Altera"), QStringLiteral("F_Titulo_Pagar"));
        QVERIFY(log.isEmpty());
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa.log_brexa")), QStringLiteral("0"));
        db->commit();
        QCOMPARE(banco(QStringLiteral("SELECT observacao FROM brexa.log_brexa")),
                 QStringLiteral("Chave: 11; O'Brien'); DROP TABLE x; --"));
    }

    // A session ended in the middle of a save leaves no title; the editor keeps what was typed.
    void conexaoEncerrada() {
        abreNavegador();
        quandoAbrir<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe* f) {
            QVERIFY(digita(f->DBEdit1, QStringLiteral("PERDIDO")));
            QVERIFY(digita(f->DBEdit2, QStringLiteral("100")));
            QVERIFY(digita(f->DBDateEdit3, QDate::currentDate().addDays(3).toString(QStringLiteral("dd/MM/yyyy"))));
            const QString pid = brexa::test::queryValue(m_f->m_conn, QStringLiteral("SELECT pg_backend_pid()"));
            m_f->m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
            f->B_Grava->click();
            QVERIFY(f->isVisible());
            QCOMPARE(f->DBEdit1->text(), QStringLiteral("PERDIDO"));
            f->B_Sair->click();
        });
        m_msgs->answer(MsgDlgBtn::No);
        m_nav->B_Novo->click();
        QCOMPARE(banco(QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_pagar WHERE numero_titulo = 'PERDIDO'")),
                 QStringLiteral("0"));
    }
};

QTEST_MAIN(TstTitulosPagar)
#include "tst_titulos_pagar.moc"
