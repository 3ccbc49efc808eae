// The payable-title rules that need no database: criteria sections, the search operator and
// value, change and deletion decisions, default species, the emission window, the amount due
// today, the title number's clean-up and the editor's control states.
#include "RegrasTituloPagar.h"

#include <QtTest>

Q_DECLARE_METATYPE(brexa::payables::Especie)

using namespace brexa::payables;
using brexa::db::Decimal;

namespace {
Decimal dec(const char* t) {
    return *Decimal::fromString(QString::fromLatin1(t));
}
} // namespace

class TstTitulosRegras : public QObject {
    Q_OBJECT
private slots:
    void secoes_data() {
        QTest::addColumn<bool>("aberto");
        QTest::addColumn<bool>("liquidado");
        QTest::addColumn<bool>("vencido");
        QTest::addColumn<double>("chave");
        QTest::addColumn<QStringList>("esperadas");
        const QString u2 = QStringLiteral("CRITERIO-U2");
        QTest::newRow("open only") << true << false << false << 0.0 << QStringList{u2, "CRITERIO-A", "CRITERIO-B"};
        QTest::newRow("open and settled") << true << true << false << 0.0 << QStringList{u2, "CRITERIO-F"};
        QTest::newRow("open and overdue") << true << false << true << 0.0 << QStringList{u2, "CRITERIO-A"};
        QTest::newRow("settled") << false << true << false << 0.0 << QStringList{u2, "CRITERIO-D"};
        QTest::newRow("settled and overdue") << false << true << true << 0.0 << QStringList{u2, "CRITERIO-C"};
        QTest::newRow("overdue") << false << false << true << 0.0 << QStringList{u2, "CRITERIO-A", "CRITERIO-C"};
        QTest::newRow("all") << true << true << true << 0.0 << QStringList{u2};
        QTest::newRow("none") << false << false << false << 0.0 << QStringList{u2};
        QTest::newRow("a key ignores the situation") << true << false << false << 99.0
                                                     << QStringList{u2, "CRITERIO-01"};
    }
    void secoes() {
        QFETCH(bool, aberto);
        QFETCH(bool, liquidado);
        QFETCH(bool, vencido);
        QFETCH(double, chave);
        QFETCH(QStringList, esperadas);
        Criterios c;
        c.aberto = aberto;
        c.liquidado = liquidado;
        c.vencido = vencido;
        c.chave = chave;
        QCOMPARE(SecoesLigadas(c), esperadas);
        c.somenteProprios = true;
        c.empresa = 2;
        c.retornoPagfor = true;
        c.campoPesquisa = 9;
        const QStringList todas = SecoesLigadas(c);
        for (const char* s : {"CRITERIO-U", "CRITERIO-E", "CRITERIO-R", "CRITERIO-09"})
            QVERIFY2(todas.contains(QString::fromLatin1(s)), s);
    }

    void operador_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("linha");
        QTest::newRow(">= on the value") << 9 << ">=" << "/*CRITERIO-09(I)*/ AND T.VALOR >= :VALOR /*CRITERIO-09(F)*/";
        QTest::newRow("<> on the value") << 9 << "<>" << "/*CRITERIO-09(I)*/ AND T.VALOR <> :VALOR /*CRITERIO-09(F)*/";
        QTest::newRow("Contendo is LIKE") << 0 << "Contendo"
                                          << "/*CRITERIO-00(I)*/ AND T.NUMERO_TITULO LIKE :NUMERO_TITULO /*CRITERIO-00(F)*/";
    }
    void operador() {
        QFETCH(int, campo);
        QFETCH(QString, operador);
        QFETCH(QString, linha);
        const QString secao = QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0'));
        const QString col = campo == 9 ? QStringLiteral("T.VALOR = :VALOR")
                                       : QStringLiteral("T.NUMERO_TITULO = :NUMERO_TITULO");
        const QString desenho = QStringLiteral("SELECT 1\n/*%1(I)*/ AND %2 /*%1(F)*/\nAND X = 1").arg(secao, col);
        const QString uma = AplicaOperadorPesquisa(desenho, campo, operador);
        QCOMPARE(uma.split(u'\n').at(1), linha);
        QCOMPARE(uma.split(u'\n').at(2), QStringLiteral("AND X = 1"));
        // Each opening starts again from the design text: a second search is exact again.
        QCOMPARE(AplicaOperadorPesquisa(desenho, campo, QStringLiteral("=")), desenho);
        QVERIFY(OperadorValido(campo, operador));
    }

    void operadorForaDaLista() {
        QVERIFY(!OperadorValido(9, QStringLiteral("Contendo")));
        QVERIFY(!OperadorValido(0, QStringLiteral("= 1 OR 1")));
        QVERIFY(!OperadorValido(11, QStringLiteral("=")));
        QVERIFY(OperadorValido(10, QStringLiteral("Iniciado")));
    }

    void valorPesquisa_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("caixa");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QVariant>("esperado");
        QTest::newRow("contains, capitals") << 4 << " frig " << 0 << "Contendo" << QVariant(QStringLiteral("%FRIG%"));
        QTest::newRow("starts, small") << 5 << "ABC" << 1 << "Iniciado" << QVariant(QStringLiteral("abc%"));
        QTest::newRow("ends, as typed") << 0 << "Ab" << 2 << "Finalizado" << QVariant(QStringLiteral("%Ab"));
        QTest::newRow("value, 4 decimals") << 9 << "1.234,5678" << 0 << "="
                                           << QVariant::fromValue(dec("1234.5678"));
        QTest::newRow("largest value") << 9 << "9.999.999.999.999,99" << 0 << ">="
                                       << QVariant::fromValue(dec("9999999999999.99"));
        QTest::newRow("date, DST start") << 7 << "04/11/2018" << 0 << "=" << QVariant(QDate(2018, 11, 4));
        QTest::newRow("not a number") << 9 << "dez reais" << 0 << "=" << QVariant();
        QTest::newRow("key not an integer") << 1 << "12,5" << 0 << "=" << QVariant();
        QTest::newRow("not a date") << 6 << "31/02/2024" << 0 << "=" << QVariant();
    }
    void valorPesquisa() {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(int, caixa);
        QFETCH(QString, operador);
        QFETCH(QVariant, esperado);
        QString erro;
        const auto v = ValorPesquisa(campo, texto, Caixa(caixa), operador, &erro);
        if (!esperado.isValid()) {
            QVERIFY(!v);
            QVERIFY2(erro.contains(CamposPesquisa().at(campo)), qPrintable(erro));
            return;
        }
        QVERIFY2(v, qPrintable(erro));
        QCOMPARE(*v, esperado);
    }

    void alteravel_data() {
        QTest::addColumn<int>("aprovacoes");
        QTest::addColumn<int>("vistos");
        QTest::addColumn<QVariant>("parametro");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("free") << 0 << 0 << QVariant() << true;
        QTest::newRow("approved, parameter 0") << 1 << 0 << QVariant(0) << false;
        QTest::newRow("approved, parameter 1") << 1 << 0 << QVariant(1) << true;
        QTest::newRow("visaed, no parameter row") << 0 << 2 << QVariant() << false;
    }
    void alteravel() {
        QFETCH(int, aprovacoes);
        QFETCH(int, vistos);
        QFETCH(QVariant, parametro);
        QFETCH(bool, esperado);
        QCOMPARE(TituloAlteravel(aprovacoes, vistos, parametro), esperado);
    }

    void exclusao_data() {
        QTest::addColumn<QString>("vOrigem");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<bool>("aprovacao");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("esperado");
        QTest::newRow("other expenses") << "T" << "D" << true << 0 << 0 << 0 << int(RecusaExclusao::Nenhuma);
        QTest::newRow("invoice, shown") << "T" << "M" << false << 0 << 0 << 0 << int(RecusaExclusao::Origem);
        QTest::newRow("invoice, never shown") << "O" << "M" << false << 0 << 0 << 0 << int(RecusaExclusao::Nenhuma);
        QTest::newRow("approved first") << "T" << "D" << true << 1 << 1 << 1 << int(RecusaExclusao::Aprovado);
        QTest::newRow("visaed") << "T" << "P" << true << 0 << 1 << 1 << int(RecusaExclusao::Vistado);
        QTest::newRow("rejected") << "T" << "D" << true << 0 << 0 << 1 << int(RecusaExclusao::Reprovado);
        QTest::newRow("approval off") << "T" << "D" << false << 1 << 0 << 0 << int(RecusaExclusao::Nenhuma);
    }
    void exclusao() {
        QFETCH(QString, vOrigem);
        QFETCH(QString, origem);
        QFETCH(bool, aprovacao);
        QFETCH(int, a);
        QFETCH(int, v);
        QFETCH(int, r);
        QFETCH(int, esperado);
        QCOMPARE(int(DecideExclusao(vOrigem, origem, aprovacao, a, v, r)), esperado);
    }

    void especiePadrao_data() {
        QTest::addColumn<QList<Especie>>("permitidas");
        QTest::addColumn<int>("esperada");
        QTest::newRow("DUP first") << QList<Especie>{{3, "XYZ"}, {2, "TIT"}, {1, "dup "}} << 1;
        QTest::newRow("TIT without DUP") << QList<Especie>{{3, "XYZ"}, {2, "TIT"}} << 2;
        QTest::newRow("another") << QList<Especie>{{3, "XYZ"}} << 3;
        QTest::newRow("none") << QList<Especie>{} << 0;
    }
    void especiePadrao() {
        QFETCH(QList<Especie>, permitidas);
        QFETCH(int, esperada);
        QCOMPARE(EspeciePadrao(permitidas).sequencial, esperada);
    }

    void janelaEmissao_data() {
        QTest::addColumn<QDate>("emissao");
        QTest::addColumn<int>("dias");
        QTest::addColumn<bool>("permitida");
        const QDate hoje(2018, 11, 6);
        QTest::newRow("five days back") << hoje.addDays(-5) << 5 << true;
        QTest::newRow("six days back") << hoje.addDays(-6) << 5 << false;
        QTest::newRow("tomorrow") << hoje.addDays(1) << 5 << false;
        QTest::newRow("across the DST start") << QDate(2018, 11, 4) << 2 << true;
        QTest::newRow("parameter 0: any date") << QDate(2000, 1, 1) << 0 << true;
    }
    void janelaEmissao() {
        QFETCH(QDate, emissao);
        QFETCH(int, dias);
        QFETCH(bool, permitida);
        QCOMPARE(EmissaoPermitida(emissao, QDate(2018, 11, 6), dias), permitida);
    }

    void valorDevido_data() {
        QTest::addColumn<QDate>("hoje");
        QTest::addColumn<QDate>("original");
        QTest::addColumn<QDate>("vencimento");
        QTest::addColumn<QString>("abatimento");
        QTest::addColumn<QString>("desconto");
        QTest::addColumn<QString>("esperado");
        // Value 1000.00, fine 20.00, daily interest 1.5000, slip fee 3.45.
        QTest::newRow("on time") << QDate(2024, 3, 13) << QDate(2024, 3, 13) << QDate(2024, 3, 13) << "0" << "0"
                                 << "1003.45";
        QTest::newRow("two days late") << QDate(2024, 3, 15) << QDate(2024, 3, 13) << QDate(2024, 3, 13) << "0"
                                       << "0" << "1026.45";
        // A Saturday due date paid on Monday is on time.
        QTest::newRow("Saturday paid Monday") << QDate(2024, 3, 18) << QDate(2024, 3, 16) << QDate(2024, 3, 16) << "0"
                                              << "0" << "1003.45";
        // The DST-start day has 23 hours and still counts one day.
        QTest::newRow("across the DST start") << QDate(2018, 11, 6) << QDate(2018, 11, 4) << QDate(2018, 11, 4) << "0"
                                              << "0" << "1026.45";
        // Without an original due date the due date counts, not 1899.
        QTest::newRow("no original due date") << QDate(2024, 3, 14) << QDate() << QDate(2024, 3, 13) << "0" << "0"
                                              << "1024.95";
        QTest::newRow("rebate and discount") << QDate(2024, 3, 10) << QDate(2024, 3, 13) << QDate(2024, 3, 13)
                                             << "100.00" << "10" << "803.45";
    }
    void valorDevido() {
        QFETCH(QDate, hoje);
        QFETCH(QDate, original);
        QFETCH(QDate, vencimento);
        QFETCH(QString, abatimento);
        QFETCH(QString, desconto);
        QFETCH(QString, esperado);
        ValoresTitulo t;
        t.valor = dec("1000.00");
        t.multa = dec("20.00");
        t.moraDiaria = dec("1.5000");
        t.taxaBoleto = dec("3.45");
        t.abatimento = *Decimal::fromString(abatimento);
        t.desconto = *Decimal::fromString(desconto);
        t.tipoDesconto = QStringLiteral("%");
        t.dataDesconto = QDate(2024, 3, 12);
        t.vencimentoOriginal = original;
        t.vencimento = vencimento;
        QCOMPARE(ValorDevidoHoje(t, hoje), *Decimal::fromString(esperado));
        t.dataBaixa = hoje;
        QCOMPARE(ValorDevidoHoje(t, hoje), Decimal());
    }

    void sanitiza_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("the example") << QStringLiteral("NF-Ação/2º") << QStringLiteral("NF-Açao/2.");
        QTest::newRow("symbols") << QStringLiteral("$@^`~ª´") << QStringLiteral(".......");
        QTest::newRow("vowels") << QStringLiteral("ÀÉÎÕÜàéîõü ñÇ") << QStringLiteral("AEIOUaeiou ñÇ");
        QTest::newRow("outside the basic plane") << QStringLiteral("A😀º") << QStringLiteral("A😀.");
    }
    void sanitiza() {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(SanitizaNumeroTitulo(texto), esperado);
    }

    void estadosControles_data() {
        QTest::addColumn<bool>("ativa");
        QTest::addColumn<int>("replicacao");
        QTest::addColumn<int>("altera");
        QTest::addColumn<bool>("distribuicao");
        QTest::addColumn<QStringList>("habilitados");
        QTest::addColumn<QStringList>("desabilitados");
        QTest::newRow("editable") << true << 0 << 0 << false
                                  << QStringList{"DBEdit20", "b_parcela", "DBEdit4", "DBEdit1", "B_Novo"}
                                  << QStringList{};
        QTest::newRow("editable, replicated company") << true << 1 << 0 << false << QStringList{"DBEdit13"}
                                                      << QStringList{"DBEdit20", "b_Empresa"};
        QTest::newRow("view, parameter 0") << false << 0 << 0 << false << QStringList{"b_parcela", "DBEdit20"}
                                           << QStringList{"DBEdit15", "DBEdit2", "DBDateEdit1", "DBEdit7", "DBEdit1",
                                                          "AdrockDBCalcEdit4", "b_adiciona", "B_Novo", "DBEdit13"};
        QTest::newRow("view, parameter 1") << false << 0 << 1 << true
                                           << QStringList{"DBEdit15", "DBEdit7", "b_parcela"}
                                           << QStringList{"DBEdit4", "B_Novo", "DBEdit13"};
    }
    void estadosControles() {
        QFETCH(bool, ativa);
        QFETCH(int, replicacao);
        QFETCH(int, altera);
        QFETCH(bool, distribuicao);
        QFETCH(QStringList, habilitados);
        QFETCH(QStringList, desabilitados);
        EntradaControles e;
        e.ativaOuDesativa = ativa;
        e.replicacaoDados = replicacao;
        e.alteraTituloPagar = altera;
        e.alteraDistribuicao = distribuicao;
        const EstadosControles m = AtivaDesativaControle(e);
        for (const QString& n : habilitados)
            QVERIFY2(m.contains(n) && m.value(n).habilitado, qPrintable(n));
        for (const QString& n : desabilitados)
            QVERIFY2(m.contains(n) && !m.value(n).habilitado, qPrintable(n));
        QCOMPARE(m.value(QStringLiteral("edmObservacao")).somenteLeitura, !ativa && altera == 0);
        e.aprovacao = true;
        QVERIFY(AtivaDesativaControle(e).isEmpty());
    }

    void passo10_data() {
        QTest::addColumn<bool>("inclusao");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<int>("habilitado"); // -1: not set by the step
        QTest::newRow("new: value") << true << "N" << "D" << "DBEdit7" << 1;
        QTest::newRow("pending: discount") << false << "N" << "D" << "AdrockDBCalcEdit4" << 1;
        QTest::newRow("approved: value locked") << false << "A" << "D" << "DBEdit7" << 0;
        QTest::newRow("approved: number editable") << false << "A" << "D" << "DBEdit1" << 1;
        QTest::newRow("approved forecast: value") << false << "A" << "P" << "DBEdit7" << 1;
        QTest::newRow("approved forecast: discount untouched") << false << "A" << "P" << "AdrockDBCalcEdit4" << -1;
    }
    void passo10() {
        QFETCH(bool, inclusao);
        QFETCH(QString, situacao);
        QFETCH(QString, origem);
        QFETCH(QString, controle);
        QFETCH(int, habilitado);
        EntradaPasso10 e;
        e.inclusao = inclusao;
        e.aprovacaoPagamento = true;
        e.situacaoAprovacao = situacao;
        e.origem = origem;
        const EstadosControles m = EstadosPasso10(e);
        if (habilitado < 0) QVERIFY(!m.contains(controle));
        else QCOMPARE(m.value(controle).habilitado, habilitado == 1);
        e.aprovacaoPagamento = false;
        if (!inclusao) QVERIFY(EstadosPasso10(e).isEmpty());
    }

    void origens_data() {
        QTest::addColumn<bool>("academico");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QList<bool>>("esperado");
        QTest::newRow("seven items, D") << false << "D" << QList<bool>{false, false, false, true, false, false, false};
        QTest::newRow("eight items, payroll kept") << true << "P"
                                                   << QList<bool>{false, false, false, true, false, false, false, true};
    }
    void origens() {
        QFETCH(bool, academico);
        QFETCH(QString, origem);
        QFETCH(QList<bool>, esperado);
        QList<bool> todos(ItensOrigem(academico).size(), true);
        QCOMPARE(*DesabilitaOrigemAvulso(todos, true, origem), esperado);
        QVERIFY(!DesabilitaOrigemAvulso(todos, false, origem));
        QVERIFY(!DesabilitaOrigemAvulso(todos, true, QStringLiteral("M")));
        // The forecast keeps 'P' disabled; a contract screen gets the first two back.
        const auto p = HabilitaOrigemPrevisao(todos, true, QStringLiteral("P"), QStringLiteral("V"), true);
        QVERIFY(p);
        QVERIFY(p->at(0) && p->at(1) && !p->at(4));
        QVERIFY(!HabilitaOrigemPrevisao(todos, true, QStringLiteral("P"), QStringLiteral("A"), false));
        QCOMPARE(ValorOrigem(academico, ItemOrigem(academico, QStringLiteral("O"))), QStringLiteral("O"));
        QCOMPARE(ItemOrigem(academico, QStringLiteral("O")), academico ? 6 : 5);
    }
};

QTEST_MAIN(TstTitulosRegras)
#include "tst_titulos_regras.moc"
