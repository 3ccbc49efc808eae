// The payable-title rules that need no database: criteria sections, the search operator and
// value, change and deletion decisions, default species, the emission window, the amount due
// today, the title number's clean-up and the editor's control states.
#include "RegrasTituloPagar.h"
#include "ValoresTituloPagar.h"

#include <QtTest>

// Registers Especie with Qt's meta-type system so the especiePadrao table can carry a
// QList<Especie> column through QVariant; without it addColumn<QList<Especie>> does not compile.
Q_DECLARE_METATYPE(brexa::payables::Especie)

using namespace brexa::payables;
using brexa::db::Decimal;

namespace {
// Dereferences the parse result without checking it, so every literal passed here must be one
// Decimal::fromString accepts, in dot-decimal form such as "1234.5678".
Decimal dec(const char* t) {
    return *Decimal::fromString(QString::fromLatin1(t));
}
} // namespace

// Qt Test runs each slot once per row of its matching _data slot, feeding the columns through
// QFETCH; slots without a _data twin run once.
class TstTitulosRegras : public QObject {
    Q_OBJECT
private slots:
    // Rows give the three situation flags, a numeric key and the exact, ordered list of section
    // names expected. CRITERIO-U2 leads every row, all-on and all-off both reduce to it alone, and
    // a nonzero key (99) drops the situation sections for CRITERIO-01.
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
        // QCOMPARE on the whole QStringList, so both the set of sections and their order must
        // match the row.
        QCOMPARE(SecoesLigadas(c), esperadas);
        // Turning on the remaining criteria must add the U, E, R and search-field sections. Only
        // their presence is checked here, not their position, because the situation sections above
        // still vary per row.
        c.somenteProprios = true;
        c.empresa = 2;
        c.retornoPagfor = true;
        // Search field 9 must light CRITERIO-09, the same two-digit naming that operador builds by
        // hand.
        c.campoPesquisa = 9;
        const QStringList todas = SecoesLigadas(c);
        for (const char* s : {"CRITERIO-U", "CRITERIO-E", "CRITERIO-R", "CRITERIO-09"})
            QVERIFY2(todas.contains(QString::fromLatin1(s)), s);
    }

    // Each row gives a search field, an operator and the exact clause line expected after the
    // operator replaces the "=" in the marked section; "Contendo" turns into LIKE.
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
        // Zero-pads the field to two digits: 9 gives "CRITERIO-09" and 0 gives "CRITERIO-00",
        // matching the markers in the expected lines.
        const QString secao = QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0'));
        const QString col = campo == 9 ? QStringLiteral("T.VALOR = :VALOR")
                                       : QStringLiteral("T.NUMERO_TITULO = :NUMERO_TITULO");
        // The design text has three lines, a header, the marked clause and a trailing line, so the
        // asserts below can check that only the middle line changes.
        const QString desenho = QStringLiteral("SELECT 1\n/*%1(I)*/ AND %2 /*%1(F)*/\nAND X = 1").arg(secao, col);
        const QString uma = AplicaOperadorPesquisa(desenho, campo, operador);
        QCOMPARE(uma.split(u'\n').at(1), linha);
        // The line after the closing marker must come through untouched, so the rewrite stays
        // inside the (I)…(F) pair.
        QCOMPARE(uma.split(u'\n').at(2), QStringLiteral("AND X = 1"));
        // Each opening starts again from the design text: a second search is exact again.
        QCOMPARE(AplicaOperadorPesquisa(desenho, campo, QStringLiteral("=")), desenho);
        // Every operator the table applies must also pass the validity check, tying the two
        // functions to the same list.
        QVERIFY(OperadorValido(campo, operador));
    }

    // Validity depends on the field: "Contendo" is refused on the value field 9 but "Iniciado" is
    // accepted on field 10, free text is refused, and field 11 is refused even with "=".
    void operadorForaDaLista() {
        QVERIFY(!OperadorValido(9, QStringLiteral("Contendo")));
        QVERIFY(!OperadorValido(0, QStringLiteral("= 1 OR 1")));
        QVERIFY(!OperadorValido(11, QStringLiteral("=")));
        QVERIFY(OperadorValido(10, QStringLiteral("Iniciado")));
    }

    // Caixa 0, 1 and 2 give upper case, lower case and text as typed, as the rows show: " frig "
    // is trimmed, raised and wrapped to "%FRIG%". Values use dots for thousands and a comma for
    // decimals, dates use day/month/year. An invalid QVariant in "esperado" marks an input that
    // must be refused.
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
        // The date parse must yield the plain calendar day even on the day a clock change begins.
        QTest::newRow("date, DST start") << 7 << "04/11/2018" << 0 << "=" << QVariant(QDate(2018, 11, 4));
        QTest::newRow("not a number") << 9 << "dez reais" << 0 << "=" << QVariant();
        QTest::newRow("key not an integer") << 1 << "12,5" << 0 << "=" << QVariant();
        // The thirty-first of February has to be refused rather than rolled into March.
        QTest::newRow("not a date") << 6 << "31/02/2024" << 0 << "=" << QVariant();
    }
    void valorPesquisa() {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(int, caixa);
        QFETCH(QString, operador);
        QFETCH(QVariant, esperado);
        QString erro;
        // The result is dereferenced below, so it is an optional-like value that is empty on
        // refusal, with the reason written into erro.
        const auto v = ValorPesquisa(campo, texto, Caixa(caixa), operador, &erro);
        if (!esperado.isValid()) {
            QVERIFY(!v);
            // A refusal's message must name the field through the CamposPesquisa label at the same
            // index, so the caption list and the field numbers have to stay aligned.
            QVERIFY2(erro.contains(CamposPesquisa().at(campo)), qPrintable(erro));
            return;
        }
        QVERIFY2(v, qPrintable(erro));
        QCOMPARE(*v, esperado);
    }

    // A title with no approvals and no visas can be changed whatever the parameter; once approved
    // the parameter decides (0 blocks, 1 allows), and a visa with no parameter row (null QVariant)
    // blocks.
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

    // Columns are vOrigem, origem, the approval switch and the approval, visa and rejection
    // counts. A manual origin "M" is refused only when vOrigem is "T". With approval on, the row
    // with all three counts at 1 reports Aprovado and the visa-plus-rejection row reports Vistado,
    // so approval is checked before visa, and visa before rejection.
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
        // With approval switched off an approval count of 1 is ignored and deletion goes ahead.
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
        // The enum is cast to int on both sides because the table column holds int values.
        QCOMPARE(int(DecideExclusao(vOrigem, origem, aprovacao, a, v, r)), esperado);
    }

    // Each Especie is built from a sequence number and a code. "dup " in lower case with a
    // trailing space still wins over "TIT", so the match ignores case and trailing blanks; with no
    // DUP, TIT is next; otherwise the first entry; an empty list yields sequence 0.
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

    // Today is fixed at 2018-11-06. With 5 days, the 1st is still allowed but the 31st of October
    // is not, a future date is refused, and a parameter of 0 lets any date through.
    void janelaEmissao_data() {
        QTest::addColumn<QDate>("emissao");
        QTest::addColumn<int>("dias");
        QTest::addColumn<bool>("permitida");
        const QDate hoje(2018, 11, 6);
        QTest::newRow("five days back") << hoje.addDays(-5) << 5 << true;
        QTest::newRow("six days back") << hoje.addDays(-6) << 5 << false;
        QTest::newRow("tomorrow") << hoje.addDays(1) << 5 << false;
        // The 4th to the 6th is two calendar days, exactly the limit, even though the 4th starts a
        // clock change; counting in hours would give less.
        QTest::newRow("across the DST start") << QDate(2018, 11, 4) << 2 << true;
        QTest::newRow("parameter 0: any date") << QDate(2000, 1, 1) << 0 << true;
    }
    void janelaEmissao() {
        QFETCH(QDate, emissao);
        QFETCH(int, dias);
        QFETCH(bool, permitida);
        QCOMPARE(EmissaoPermitida(emissao, QDate(2018, 11, 6), dias), permitida);
    }

    // Traced with the fixed title below: on time is 1000.00 + 3.45 = 1003.45, and each late day
    // adds the 20.00 fine once plus 1.5000 per day, so two days give 1000.00 + 20.00 + 3.00 + 3.45
    // = 1026.45.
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
        // The 13th to the 15th counts two days of interest.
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
        // Paid on the 10th, before the discount date of the 12th: the 10 percent is taken on the
        // 1000.00 value, not on the rebated 900.00, so 1000.00 − 100.00 − 100.00 + 3.45 = 803.45.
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
        // Built from QString rather than through dec, since the table holds QString columns.
        t.abatimento = *Decimal::fromString(abatimento);
        t.desconto = *Decimal::fromString(desconto);
        // "%" makes the discount a percentage; only the last row has a nonzero discount, and its
        // payment day falls before the 12th.
        t.tipoDesconto = QStringLiteral("%");
        t.dataDesconto = QDate(2024, 3, 12);
        t.vencimentoOriginal = original;
        t.vencimento = vencimento;
        QCOMPARE(ValorDevidoHoje(t, hoje), *Decimal::fromString(esperado));
        // A settlement date must zero the amount due, whatever the dates and values above.
        t.dataBaixa = hoje;
        QCOMPARE(ValorDevidoHoje(t, hoje), Decimal());
    }

    // Accents are stripped from vowels, "ñ" and "Ç" are kept, and ordinal signs and the listed
    // symbols each become one '.'. Seven symbols give seven dots, so each character maps to
    // exactly one output character.
    void sanitiza_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("the example") << QStringLiteral("NF-Ação/2º") << QStringLiteral("NF-Açao/2.");
        QTest::newRow("symbols") << QStringLiteral("$@^`~ª´") << QStringLiteral(".......");
        QTest::newRow("vowels") << QStringLiteral("ÀÉÎÕÜàéîõü ñÇ") << QStringLiteral("AEIOUaeiou ñÇ");
        // The emoji is a surrogate pair in QString and must pass through whole, so the clean-up
        // must not treat the pair as two separate characters.
        QTest::newRow("outside the basic plane") << QStringLiteral("A😀º") << QStringLiteral("A😀.");
    }
    void sanitiza() {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(SanitizaNumeroTitulo(texto), esperado);
    }

    // Each row gives the inputs and two lists of control names; each listed name must be present
    // in the result with the stated enabled flag. Controls not listed are not checked.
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
        // The result maps control names to states carrying habilitado and somenteLeitura, read by
        // value below.
        const EstadosControles m = AtivaDesativaControle(e);
        for (const QString& n : habilitados)
            QVERIFY2(m.contains(n) && m.value(n).habilitado, qPrintable(n));
        for (const QString& n : desabilitados)
            QVERIFY2(m.contains(n) && !m.value(n).habilitado, qPrintable(n));
        // The observation memo is read-only exactly when the screen is inactive and the change
        // parameter is 0.
        QCOMPARE(m.value(QStringLiteral("edmObservacao")).somenteLeitura, !ativa && altera == 0);
        e.aprovacao = true;
        // With approval on, no control state may be produced at all, leaving the screen as it was.
        QVERIFY(AtivaDesativaControle(e).isEmpty());
    }

    // A new title, or a pending "N" one, gets its value and discount enabled; an approved "A"
    // title locks the value but keeps the number editable; an approved forecast "P" reopens the
    // value and leaves the discount out of the map.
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
        // -1 means the step must not set the control at all, so absence from the map is asserted
        // instead of a flag.
        if (habilitado < 0) QVERIFY(!m.contains(controle));
        else QCOMPARE(m.value(controle).habilitado, habilitado == 1);
        e.aprovacaoPagamento = false;
        // With payment approval off, an edit yields an empty map; for a new title the result is
        // not checked.
        if (!inclusao) QVERIFY(EstadosPasso10(e).isEmpty());
    }

    // Step 22 after the lock: a closed invoice keeps everything locked but the cost line's change; a
    // taxed title gets its observations and occurrences back, enabled and writable.
    void passo22_data() {
        // A closed invoice enables only the cost-line modify button among the listed controls and
        // leaves observation and occurrence-add out; a taxed title enables its observations and
        // occurrences and disables cost-line delete.
        QTest::addColumn<bool>("notaFechada");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<int>("habilitado"); // -1: not set by the step
        QTest::newRow("closed: cost line modify") << true << "b_modifica" << 1;
        QTest::newRow("closed: cost line add") << true << "b_adiciona" << 0;
        QTest::newRow("closed: installments") << true << "b_parcela" << 0;
        QTest::newRow("closed: discount") << true << "AdrockDBCalcEdit4" << 0;
        QTest::newRow("closed: discount type") << true << "DBComboBox1" << 0;
        QTest::newRow("closed: observation stays locked") << true << "edmObservacao" << -1;
        QTest::newRow("closed: occurrence add stays locked") << true << "b_add_ocorrencia" << -1;
        QTest::newRow("taxed: observation") << false << "edmObservacao" << 1;
        QTest::newRow("taxed: electronic-payment observation") << false << "edmObservacaoPagEletronico" << 1;
        QTest::newRow("taxed: occurrences tab") << false << "TabSheet5" << 1;
        QTest::newRow("taxed: occurrence add") << false << "b_add_ocorrencia" << 1;
        QTest::newRow("taxed: occurrence delete") << false << "b_del_ocorrencia" << 1;
        QTest::newRow("taxed: cost line delete") << false << "b_exclui" << 0;
        QTest::newRow("taxed: discount untouched") << false << "AdrockDBCalcEdit4" << -1;
    }
    void passo22() {
        QFETCH(bool, notaFechada);
        QFETCH(QString, controle);
        QFETCH(int, habilitado);
        const EstadosControles m = EstadosPasso22(notaFechada);
        if (habilitado < 0) {
            QVERIFY(!m.contains(controle));
            return;
        }
        QVERIFY(m.contains(controle));
        QCOMPARE(m.value(controle).habilitado, habilitado == 1);
        // Every control the step does set must also come out writable, not just enabled.
        QVERIFY(!m.value(controle).somenteLeitura);
    }

    // The origin list has seven items, or eight when academico is on, and each expected list is
    // the enabled flag per item after the avulso rule runs on an all-enabled list.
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
        // Starting with every item enabled makes any false in the result come from the rule under
        // test.
        QList<bool> todos(ItensOrigem(academico).size(), true);
        // Only item 3 stays enabled for origin "D", and in the academic list item 7 stays enabled
        // as well.
        QCOMPARE(*DesabilitaOrigemAvulso(todos, true, origem), esperado);
        // An empty result means nothing to change: the rule does nothing when its switch is off or
        // the origin is "M".
        QVERIFY(!DesabilitaOrigemAvulso(todos, false, origem));
        QVERIFY(!DesabilitaOrigemAvulso(todos, true, QStringLiteral("M")));
        // The forecast keeps 'P' disabled; a contract screen gets the first two back.
        const auto p = HabilitaOrigemPrevisao(todos, true, QStringLiteral("P"), QStringLiteral("V"), true);
        QVERIFY(p);
        QVERIFY(p->at(0) && p->at(1) && !p->at(4));
        // With origin "A" and the contract flag off the forecast rule returns nothing.
        QVERIFY(!HabilitaOrigemPrevisao(todos, true, QStringLiteral("P"), QStringLiteral("A"), false));
        QCOMPARE(ValorOrigem(academico, ItemOrigem(academico, QStringLiteral("O"))), QStringLiteral("O"));
        // "O" sits at index 5, or 6 when academico adds an item before it, and ValorOrigem maps
        // that index back to "O".
        QCOMPARE(ItemOrigem(academico, QStringLiteral("O")), academico ? 6 : 5);
    }

    // The amount exits: "valor;jurosMulta;multa;jurosMora;moraDiaria;valorJuros;desconto;descontoDiario;dataVazia".
    void saidas_data() {
        // The enum order must match the function array in saidas, since the row index picks the
        // function. Traced: a 2.5 percent fine on 1000 gives 25; 2 percent of 9999999999999.00
        // gives 199999999999.98 with no rounding loss; 0.033 percent daily gives 0.33 and zeroes
        // the flat interest.
        QTest::addColumn<int>("saida");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("depois");
        enum { Multa, Mora, Juros, Desconto, Diario };
        QTest::newRow("fine follows its percentage") << int(Multa) << "1000;2.5;0;0;0;0;0;0;1" << "1000;2.5;25;0;0;0;0;0;1";
        QTest::newRow("fine at the column's limit")
            << int(Multa) << "9999999999999.00;2;0;0;0;0;0;0;1" << "9999999999999.00;2;199999999999.98;0;0;0;0;0;1";
        QTest::newRow("no percentage keeps the fine") << int(Multa) << "1000;0;7;0;0;0;0;0;1" << "1000;0;7;0;0;0;0;0;1";
        QTest::newRow("daily interest clears the interest")
            << int(Mora) << "1000;0;0;0.033;0;15;0;0;1" << "1000;0;0;0.033;0.33;0;0;0;1";
        QTest::newRow("interest clears the daily interest")
            << int(Juros) << "1000;0;0;0.033;0.33;15;0;0;1" << "1000;0;0;0;0;15;0;0;1";
        QTest::newRow("discount clears the daily discount")
            << int(Desconto) << "1000;0;0;0;0;0;10;2;0" << "1000;0;0;0;0;0;10;0;0";
        // A zero discount keeps the daily discount of 2 but flags the discount date as empty.
        QTest::newRow("no discount empties its date") << int(Desconto) << "1000;0;0;0;0;0;0;2;0" << "1000;0;0;0;0;0;0;2;1";
        QTest::newRow("daily discount clears the discount")
            << int(Diario) << "1000;0;0;0;0;0;10;2;0" << "1000;0;0;0;0;0;0;2;1";
    }
    void saidas() {
        QFETCH(int, saida);
        QFETCH(QString, antes);
        QFETCH(QString, depois);
        // Splits the nine fields, parses the first eight as Decimal and reads the ninth as the
        // empty-date flag, "1" meaning true.
        const auto le = [](const QString& t) {
            const QStringList p = t.split(u';');
            const auto d = [&p](int i) { return *Decimal::fromString(p[i]); };
            return ValoresSaida{d(0), d(1), d(2), d(3), d(4), d(5), d(6), d(7), p[8] == u"1"};
        };
        using F = ValoresSaida (*)(ValoresSaida);
        const F f[] = {SaidaJurosMulta, SaidaJurosMora, SaidaValorJuros, SaidaDesconto, SaidaDescontoDiario};
        // Compares whole structs with ==, so every field, not just the one the exit targets, must
        // match.
        QVERIFY(f[saida](le(antes)) == le(depois));
    }

    // Account 0 shows the configured foreign sums unless both are zero, then falls back to the
    // international pair; account 1 always shows the international pair. The last row must keep
    // 9999999999999.99 and 0.01 exact.
    void resumo_data() {
        QTest::addColumn<int>("conta");
        QTest::addColumn<QString>("somas"); // nacional;estrangeira1;estrangeira2;internacional1;internacional2
        QTest::addColumn<QString>("esperado");
        QTest::newRow("configured currencies") << 0 << "10;5;6;7;8" << "10;5;6";
        QTest::newRow("configured empty, international") << 0 << "10;0;0;7;8" << "10;7;8";
        QTest::newRow("international account") << 1 << "10;5;6;7;8" << "10;7;8";
        QTest::newRow("exact at 10^13") << 0 << "9999999999999.99;0.01;0;0;0" << "9999999999999.99;0.01;0";
    }
    void resumo() {
        QFETCH(int, conta);
        QFETCH(QString, somas);
        QFETCH(QString, esperado);
        QList<Decimal> s, e;
        for (const QString& t : somas.split(u';')) s << *Decimal::fromString(t);
        for (const QString& t : esperado.split(u';')) e << *Decimal::fromString(t);
        QVERIFY(Resumo({s[0], s[1], s[2], s[3], s[4]}, conta) == (ResumoLiquidado{e[0], e[1], e[2]}));
    }

    // Without a row the captions stay plain and no line is counted. With a row the national
    // caption gains " (R$) "; each settled caption gains its currency in brackets and counts one
    // line; an international account prefixes the foreign caption's bracket with the first
    // international currency.
    void painelResumo_data() {
        QTest::addColumn<bool>("linha");
        QTest::addColumn<QString>("estrangeira1");
        QTest::addColumn<int>("conta");
        QTest::addColumn<QString>("internacionais");
        QTest::addColumn<QString>("esperado"); // nacional|estrangeira|liq1|liq2|linhas
        QTest::newRow("no row") << false << "US$" << 0 << "," << "Moeda Nacional|US$|Liquidado|Liquidado|0";
        QTest::newRow("nothing foreign") << true << "" << 0 << "," << "Moeda Nacional (R$) |US$|Liquidado|Liquidado|0";
        QTest::newRow("first foreign only")
            << true << "US$" << 0 << "," << "Moeda Nacional (R$) |US$|Liquidado (US$) |Liquidado|1";
        QTest::newRow("two international")
            << true << "US$" << 1 << "EUR,US$"
            << "Moeda Nacional (R$) |US$ (EUR) |Liquidado (EUR) |Liquidado (US$) |2";
        QTest::newRow("international account, one currency")
            << true << "US$" << 1 << "EUR," << "Moeda Nacional (R$) |US$ (EUR) |Liquidado (EUR) |Liquidado|1";
    }
    void painelResumo() {
        QFETCH(bool, linha);
        QFETCH(QString, estrangeira1);
        QFETCH(int, conta);
        QFETCH(QString, internacionais);
        QFETCH(QString, esperado);
        // "," and "EUR," both split into two entries, so i[1] always exists, empty when there is
        // no second currency.
        const QStringList i = internacionais.split(u',');
        const PainelResumo p = MontaPainelResumo({linha, QStringLiteral("R$"), estrangeira1, i[0], i[1], conta},
                                                 QStringLiteral("US$"), QStringLiteral("Moeda Nacional"),
                                                 QStringLiteral("Liquidado"));
        const QStringList e = esperado.split(u'|');
        QCOMPARE(p.legendaNacional, e[0]);
        QCOMPARE(p.legendaEstrangeira, e[1]);
        // A hidden settled panel is read as the bare caption, so the row states only what a
        // visible panel would show.
        QCOMPARE(p.liquidado1Visivel ? p.legendaLiquidado1 : QStringLiteral("Liquidado"), e[2]);
        QCOMPARE(p.liquidado2Visivel ? p.legendaLiquidado2 : QStringLiteral("Liquidado"), e[3]);
        QCOMPARE(p.linhas, e[4].toInt());
    }

    // The true flag marks an entry that is subtracted: 9999999999999.99 + 0.01 − 100.00 =
    // 9999999999900.00, and an empty list totals zero.
    void totalBruto() {
        QCOMPARE(TotalBrutoBaixado({}), Decimal());
        QCOMPARE(TotalBrutoBaixado({{dec("9999999999999.99"), false}, {dec("0.01"), false}, {dec("100.00"), true}}),
                 dec("9999999999900.00"));
    }

    // Index 0 in the table stands for no currency at all, turned into an empty optional below.
    void moedas_data() {
        QTest::addColumn<int>("indice"); // 0: none
        QTest::addColumn<bool>("cotacao");
        QTest::addColumn<bool>("cambio");
        QTest::newRow("national") << 1 << false << false;
        QTest::newRow("first foreign") << 2 << false << true;
        QTest::newRow("other foreign") << 3 << true << true;
        QTest::newRow("no currency") << 0 << false << false;
    }
    void moedas() {
        QFETCH(int, indice);
        QFETCH(bool, cotacao);
        QFETCH(bool, cambio);
        const std::optional<int> i = indice ? std::optional<int>(indice) : std::nullopt;
        // The day's rate shows only for a currency other than indices 1 and 2, and the exchange
        // closing for any currency but 1; no currency hides both.
        QCOMPARE(CotacaoDiaVisivel(i, 1, 2), cotacao);
        QCOMPARE(FechamentoCambioVisivel(i, 1), cambio);
    }
    // A new title's exchange amounts from its typed value and the day's rate, exact to the last digit.
    void cambioDoValor_data() {
        QTest::addColumn<int>("indice"); // 0: none
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<QString>("esperado"); // total;titulo;atualizado;aberto
        // Index 2: 100.00 × 5.1234 = 512.34 as title and updated amount, 100.00 as total and open.
        // Index 1 swaps total and title. 9999999999999.99 × 1.000001 adds 9999999.99999999,
        // keeping all eight decimals. No currency leaves all four at the typed value.
        QTest::newRow("foreign at 5") << 2 << "100.00" << "5.0" << "100.00;500.00;500.00;100.00";
        QTest::newRow("foreign, 4-decimal rate") << 2 << "100.00" << "5.1234" << "100.00;512.34;512.34;100.00";
        QTest::newRow("index 1 totals the quoted amount") << 1 << "100.00" << "5.1234" << "512.34;100.00;512.34;100.00";
        QTest::newRow("largest value, 6-decimal rate")
            << 3 << "9999999999999.99" << "1.000001" << "9999999999999.99;10000009999999.98999999;10000009999999.98999999;9999999999999.99";
        QTest::newRow("no currency") << 0 << "10.01" << "1" << "10.01;10.01;10.01;10.01";
    }
    void cambioDoValor() {
        QFETCH(int, indice);
        QFETCH(QString, valor);
        QFETCH(QString, taxa);
        QFETCH(QString, esperado);
        const QStringList e = esperado.split(u';');
        const CambioValor c = CambioDoValor(*Decimal::fromString(valor), indice ? std::optional<int>(indice) : std::nullopt,
                                            *Decimal::fromString(taxa));
        QCOMPARE(c.valorTotal, *Decimal::fromString(e[0]));
        QCOMPARE(c.valorTitulo, *Decimal::fromString(e[1]));
        QCOMPARE(c.valorAtualizado, *Decimal::fromString(e[2]));
        QCOMPARE(c.valorAberto, *Decimal::fromString(e[3]));
        // A missing rate is treated as 1, while any given rate, however small, is kept as it is.
        QCOMPARE(TaxaOuUm(std::nullopt), Decimal(1));
        QCOMPARE(TaxaOuUm(dec("0.0001")), dec("0.0001"));
    }

    // Show step 13 under "METODO_C": the local company and the supplier of integrated titles.
    void passo13_data() {
        // Rows encode the mode, whether a stored title exists through the -999 days, and the
        // expected local-company state (-1 untouched) and supplier visibility. Outside METODO_C or
        // on a new title nothing changes; while editing, two days left keeps the local company
        // editable and one day locks it.
        QTest::addColumn<bool>("metodoC");
        QTest::addColumn<bool>("recnoNaLinha");
        QTest::addColumn<int>("modo"); // 0 browse, 1 insert, 2 edit
        QTest::addColumn<bool>("recnoGravado");
        QTest::addColumn<int>("dias"); // -999: no stored title
        QTest::addColumn<bool>("titulo");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("local"); // -1 as it is, 0 locked, 1 editable
        QTest::addColumn<bool>("fornecedor");
        QTest::newRow("other billing method") << false << true << 2 << true << 5 << true << "N" << -1 << false;
        QTest::newRow("integrated, browsing") << true << true << 0 << true << 5 << false << "A" << 1 << true;
        QTest::newRow("not integrated, browsing") << true << false << 0 << false << 5 << false << "A" << -1 << false;
        QTest::newRow("new title") << true << false << 1 << false << -999 << false << "" << -1 << false;
        QTest::newRow("edit, two days left") << true << false << 2 << false << 2 << false << "A" << 1 << false;
        QTest::newRow("edit, one day left") << true << false << 2 << false << 1 << false << "A" << 0 << false;
        // Overdue by 10 days still leaves the local company editable when the stored situation is
        // pending "N".
        QTest::newRow("edit, overdue but pending") << true << false << 2 << false << -10 << false << "N" << 1 << false;
        QTest::newRow("edit, overdue, browser's title") << true << false << 2 << false << -10 << true << "V" << 1 << false;
        QTest::newRow("edit, stored as integrated") << true << false << 2 << true << -10 << false << "A" << 1 << false;
    }
    void passo13() {
        QFETCH(bool, metodoC);
        QFETCH(bool, recnoNaLinha);
        QFETCH(int, modo);
        QFETCH(bool, recnoGravado);
        QFETCH(int, dias);
        QFETCH(bool, titulo);
        QFETCH(QString, situacao);
        QFETCH(int, local);
        QFETCH(bool, fornecedor);
        EntradaPasso13 e;
        e.metodoC = metodoC;
        e.recnoNaLinha = recnoNaLinha;
        e.inclusao = modo == 1;
        e.edicao = modo == 2;
        e.recnoGravado = recnoGravado;
        // For the no-title row dias is left unset, so the input keeps its own default.
        if (dias != -999) e.dias = dias;
        e.titulo = titulo;
        e.situacaoGravada = situacao;
        const Passo13 r = EstadosPasso13(e);
        // An empty optional means the step leaves the local company as it is, shown as -1 to match
        // the table.
        QCOMPARE(r.local.has_value() ? int(*r.local) : -1, local);
        QCOMPARE(r.fornecedor, fornecedor);
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp rather than in a header.
QTEST_MAIN(TstTitulosRegras)
#include "tst_titulos_regras.moc"
