// What a clerk sees of the invoice's other lists: the described, livestock and return items'
// arithmetic, the lot and other-tax checks in their order, the cost-object total to the cent, and
// saves of described items with their summary tax lines against the database.
#include "invoices/tributos/ItensOutros.h"

#include "boundfixture.h"
#include "quandoabrir.h"

#include "base/Abort.h"
#include "db/field.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "invoices/GravacaoNota.h"
#include "invoices/ListasNotaEntrada.h"
#include "invoices/NotasEntradaSql.h"
#include "invoices/TF_NotasEntradaDetalhe.h"
#include "invoices/TF_NotasEntradaDetalheItem.h"
#include "invoices/TF_NotasEntradaDetalheItensOutros.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace brexa::invoices::tributos;

namespace {

// Parses a decimal from its text. A literal that does not parse ends the whole run through qFatal
// rather than failing one case, so a typo in a data row is caught at once. The QString overload
// below converts to UTF-8 and comes here.
Decimal D(const char* texto) {
    const auto d = Decimal::deTexto(std::string_view(texto));
    if (!d) qFatal("bad decimal literal %s", texto);
    return *d;
}
Decimal D(const QString& texto) {
    return D(texto.toUtf8().constData());
}
// Exact text of an amount, to compare and to read in a failure.
QString T(Decimal d) {
    return d.texto();
}
// Sends a literal through the same parse and text as T(Decimal), so both sides of a comparison are
// written the one way.
QString T(const char* texto) {
    return D(texto).texto();
}

// Looks a control's state up by name in a check's result. It may return null when no control has
// that name, which is why every caller tests the pointer before reading habilitado or cor.
const EstadoControle* ctl(const EstadosControles& e, const char* nome) {
    return e.busca(QString::fromLatin1(nome));
}

// Builds an ICMS situation row with only the four fields these cases steer. Reduction,
// substitution and deferral default to 0, so icmsTipo(1) is a taxed situation with none of them,
// as the rows below read it.
LinhaSituacaoIcms icmsTipo(int tipo, int reducao = 0, int st = 0, int diferimento = 0) {
    LinhaSituacaoIcms l;
    l.CODIGO_TIPO_TRIBUTACAO = tipo;
    l.CODIGO_TIPO_REDUCAO = reducao;
    l.SUBSTITUICAO_TRIBUTARIA = st;
    l.DIFERIMENTO = diferimento;
    return l;
}
// IPI and PIS/COFINS situation rows carry only the type code and the operation "E". The type is
// what the checks branch on: the rows below read 1 as taxed and 2 as not taxed.
LinhaSituacaoIpi ipiTipo(int tipo) {
    LinhaSituacaoIpi l;
    l.CODIGO_TIPO_TRIBUTACAO = tipo;
    l.OPERACAO = QStringLiteral("E");
    return l;
}
LinhaSituacaoPisCofins pisTipo(int tipo) {
    LinhaSituacaoPisCofins l;
    l.CODIGO_TIPO_TRIBUTACAO = tipo;
    l.OPERACAO = QStringLiteral("E");
    return l;
}

// A livestock item of 1000,00 with every rate filled.
ItemEspecie especieBase() {
    ItemEspecie i;
    i.VALOR_TOTAL = D("1000");
    i.ALIQUOTA_ICMS = D("12");
    i.REDUCAO_BASE_ICMS = D("10");
    i.BASE_CALCULO_ICMS = D("0");
    i.VALOR_ICMS_NFE = D("0");
    i.ICMS_DIFERIDO = D("0");
    i.BASE_CALCULO_IPI = D("0");
    i.ALIQUOTA_IPI_NFE = D("5");
    // The stored IPI value starts at 7, not at 5 % of 1000 = 50. This lets a case tell a
    // recomputed IPI from a kept one, and lets the untaxed-IPI row show that 7 is added to the
    // base (1007).
    i.VALOR_IPI_NFE = D("7");
    i.BASE_CALCULO_PIS = D("0");
    i.ALIQUOTA_PERCENTUAL_PIS = D("1.65");
    i.ALIQUOTA_PERCENTUAL_COFINS = D("7.6");
    i.CRED_PRESUMIDO_PISCOFINS = D("3");
    return i;
}

// A return item of 10 units at 10,00 taxed at 18 % ICMS, no IPI.
ItemDevolucao devolucaoBase() {
    ItemDevolucao i;
    i.CODIGO_UNIDADE_MEDIDA = QStringLiteral("UN");
    i.QUANTIDADE = D("10");
    i.PESO = D("0");
    i.VALOR_UNITARIO = D("10");
    i.ALIQUOTA_ICMS_NFE = D("18");
    i.ALIQUOTA_PERCENTUAL_PIS = D("1.65");
    i.ALIQUOTA_PERCENTUAL_COFINS = D("7.6");
    // Both tax types start at 1, so every return case begins from a taxed item and changes one
    // type when it wants the untaxed road.
    i.CODIGO_TIPO_TRIBUTACAO_ICMS = 1;
    i.CODIGO_TIPO_TRIBUTACAO_IPI = 1;
    return i;
}

} // namespace

// Each private slot is one case. A slot ending in _data fills the rows that its namesake runs once
// per row; QFETCH reads a column of the current row and QTEST compares a value against a column by
// its name. The pure calculation cases come first. The later cases open the forms over a copy of
// the demo database.
class TesteExternoListas : public QObject {
    Q_OBJECT

private slots:
    // --- Described items ---------------------------------------------------------------------
    void descritoValorTotal_data();
    void descritoValorTotal();
    void descritoImpostoAoSairDaAliquota_data();
    void descritoImpostoAoSairDaAliquota();
    void descritoPisCofinsTipo2ZeraETrava();
    void descritoPisCofinsOutroTipoDestravaSemRestaurar();
    void descritoSituacaoIpiSemLinhaRecusa();
    void descritoSituacaoIcmsNaoTributadaZera();

    // --- Livestock items ---------------------------------------------------------------------
    void especieFlagsPorChamada_data();
    void especieFlagsPorChamada();
    void especieVerificaSituacao_data();
    void especieVerificaSituacao();
    void especiePerguntaReprocessar_data();
    void especiePerguntaReprocessar();

    // --- Return items ------------------------------------------------------------------------
    void devolucaoRecalcula_data();
    void devolucaoRecalcula();
    void devolucaoSubstituicaoTributaria_data();
    void devolucaoSubstituicaoTributaria();
    void devolucaoSuframa_data();
    void devolucaoSuframa();
    void devolucaoSuframaValidaNaoMexeNoIpi();
    void devolucaoPisCofinsPorLinhas_data();
    void devolucaoPisCofinsPorLinhas();
    void devolucaoSituacao_data();
    void devolucaoSituacao();
    void devolucaoValorTotal_data();
    void devolucaoValorTotal();

    // --- Lots, other taxes, cost objects -----------------------------------------------------
    void loteChecagens_data();
    void loteChecagens();
    void outroImpostoChecagens_data();
    void outroImpostoChecagens();
    void planoContas_data();
    void planoContas();
    void rateioEsperado_data();
    void rateioEsperado();
    void rateioFechaNoCentavo_data();
    void rateioFechaNoCentavo();
    void formataValorBr_data();
    void formataValorBr();

    // --- Saves against the database ------------------------------------------------------------
    void descritoGravaComTributos_data();
    void descritoGravaComTributos();
    void fechaSemSessao_data();
    void fechaSemSessao();
    void especieGravaComTributos_data();
    void especieGravaComTributos();
    void especieSemCfopRecusada();
    void especieAliquotaIpiRecalcula();
    void especieSituacaoDesconhecidaNaoGrava_data();
    void especieSituacaoDesconhecidaNaoGrava();
    void loteTotalContaTransferenciaUmaVez();
    void loteValidadeNoDiaDoHorarioDeVerao();
    void loteGeradoUmaVez();
    void loteDigitadoNoGrid_data();
    void loteDigitadoNoGrid();
    void loteConsultaNaoGera_data();
    void loteConsultaNaoGera();
    void loteConsultaNaoApagaVazio_data();
    void loteConsultaNaoApagaVazio();
    void loteOrigemRSoValidade();
    void custoFechaNoCentavo_data();
    void custoFechaNoCentavo();
    void doisClerksNaMesmaNota();
    void devolucaoAbrirNaoMudaImpostos();
    void devolucaoNavegadorFicaNaNota();
    void devolucaoAtualizaNota_data();
    void devolucaoAtualizaNota();
    void consultaNaoGrava();
    void outroImpostoNaNota_data();
    void outroImpostoNaNota();
};

// ============================================================================================
// Described items

void TesteExternoListas::descritoValorTotal_data() {
    // All amounts are given as text so that D parses them exactly. The unit picks the basis: KG
    // and no unit multiply the weight by the unit price (2.5 × 10.5 = 26.25), and any other unit
    // multiplies the quantity (3 × 10.5 = 31.5).
    QTest::addColumn<QString>("unidade");
    QTest::addColumn<QString>("quantidade");
    QTest::addColumn<QString>("peso");
    QTest::addColumn<QString>("unitario");
    QTest::addColumn<QString>("total");
    QTest::newRow("KG pelo peso") << "KG" << "3" << "2.5" << "10.5" << "26.25";
    QTest::newRow("UN pela quantidade") << "UN" << "3" << "2.5" << "10.5" << "31.5";
    // The product keeps seven places: 3 × 0.3333333 = 0.9999999. It is not rounded to 1, as a
    // return item's total is.
    QTest::newRow("CX pela quantidade, sem arredondar") << "CX" << "3" << "1" << "0.3333333" << "0.9999999";
    // One total for the list and the editor: an item without unit is valued by weight.
    QTest::newRow("sem unidade pelo peso") << "" << "3" << "2.5" << "10.5" << "26.25";
    // The widest quantity used here, at unit price 1, must come back digit for digit, so the
    // product neither rounds nor overflows.
    QTest::newRow("maior quantidade") << "UN" << "99999999999.9999" << "0" << "1" << "99999999999.9999";
}

// Fills only the unit, quantity, weight and unit price, then compares the item's total as exact
// text against the row.
void TesteExternoListas::descritoValorTotal() {
    QFETCH(QString, unidade);
    QFETCH(QString, quantidade);
    QFETCH(QString, peso);
    QFETCH(QString, unitario);
    QFETCH(QString, total);
    ItemDescrito i;
    i.CODIGO_UNIDADE_MEDIDA = unidade;
    i.QUANTIDADE = D(quantidade);
    i.PESO = D(peso);
    i.VALOR_UNITARIO = D(unitario);
    QCOMPARE(T(ValorTotalDescrito(i)), T(D(total)));
}

// Each row sets one rate and expects that tax's value on a total of 31,50. The values are not
// rounded: 7 % gives 2.205, and IPI at 4.5 % gives 1.4175.
void TesteExternoListas::descritoImpostoAoSairDaAliquota_data() {
    QTest::addColumn<int>("imposto");
    QTest::addColumn<QString>("aliquota");
    QTest::addColumn<QString>("diferido");
    QTest::addColumn<QString>("valor");
    // Total 31,50 (3 UN at 10,50).
    QTest::newRow("ICMS diferimento 0") << int(ImpostoDescrito::Icms) << "7" << "0" << "2.205";
    QTest::newRow("ICMS diferimento 100") << int(ImpostoDescrito::Icms) << "7" << "100" << "0";
    // Deferral takes its share off the value. 10 % of 31.50 is 3.15, and with 40 % deferred 1.89
    // is left; deferral 100 leaves 0.
    QTest::newRow("ICMS diferimento 40") << int(ImpostoDescrito::Icms) << "10" << "40" << "1.89";
    QTest::newRow("IPI") << int(ImpostoDescrito::Ipi) << "4.5" << "0" << "1.4175";
    QTest::newRow("PIS") << int(ImpostoDescrito::Pis) << "1.65" << "0" << "0.51975";
    // A rate with four places carries through: 7.6001 % of 31.50 is 2.3940315.
    QTest::newRow("COFINS 4 casas") << int(ImpostoDescrito::Cofins) << "7.6001" << "0" << "2.3940315";
}

// Every tax value starts at -1, so a field the calculation should not touch still reads -1. The
// whole item is compared as well, so only the chosen tax's value may differ from the input.
void TesteExternoListas::descritoImpostoAoSairDaAliquota() {
    QFETCH(int, imposto);
    QFETCH(QString, aliquota);
    QFETCH(QString, diferido);
    QFETCH(QString, valor);
    ItemDescrito i;
    i.CODIGO_UNIDADE_MEDIDA = QStringLiteral("UN");
    i.QUANTIDADE = D("3");
    i.PESO = D("99"); // not the basis for UN
    i.VALOR_UNITARIO = D("10.5");
    i.ICMS_DIFERIDO = D(diferido);
    i.VALOR_ICMS_NFE = D("-1");
    i.VALOR_IPI = D("-1");
    i.VALOR_PIS_NFE = D("-1");
    i.VALOR_COFINS_NFE = D("-1");
    // The int column is cast back to the enum. Both switches pick the same field, so the expected
    // item differs from the input in exactly one value.
    const auto tipo = static_cast<ImpostoDescrito>(imposto);
    switch (tipo) {
    case ImpostoDescrito::Icms: i.ALIQUOTA_ICMS = D(aliquota); break;
    case ImpostoDescrito::Ipi: i.ALIQUOTA_IPI = D(aliquota); break;
    case ImpostoDescrito::Pis: i.ALIQUOTA_PERCENTUAL_PIS = D(aliquota); break;
    case ImpostoDescrito::Cofins: i.ALIQUOTA_PERCENTUAL_COFINS = D(aliquota); break;
    }
    const ItemDescrito r = CalculaImpostoDescrito(i, tipo);
    ItemDescrito esperado = i;
    switch (tipo) {
    case ImpostoDescrito::Icms: esperado.VALOR_ICMS_NFE = D(valor); break;
    case ImpostoDescrito::Ipi: esperado.VALOR_IPI = D(valor); break;
    case ImpostoDescrito::Pis: esperado.VALOR_PIS_NFE = D(valor); break;
    case ImpostoDescrito::Cofins: esperado.VALOR_COFINS_NFE = D(valor); break;
    }
    QCOMPARE(T(r.VALOR_ICMS_NFE), T(esperado.VALOR_ICMS_NFE));
    QCOMPARE(T(r.VALOR_IPI), T(esperado.VALOR_IPI));
    QCOMPARE(T(r.VALOR_PIS_NFE), T(esperado.VALOR_PIS_NFE));
    QCOMPARE(T(r.VALOR_COFINS_NFE), T(esperado.VALOR_COFINS_NFE));
    QVERIFY(r == esperado); // nothing else of the row moves
}

// A PIS/COFINS situation of type 2 zeroes both rates, both values and the presumed credit. It
// leaves the ICMS rate as it was and locks the four edits with the inactive border colour.
void TesteExternoListas::descritoPisCofinsTipo2ZeraETrava() {
    ItemDescrito i;
    i.ALIQUOTA_PERCENTUAL_PIS = D("1.65");
    i.VALOR_PIS_NFE = D("5");
    i.ALIQUOTA_PERCENTUAL_COFINS = D("7.6");
    i.VALOR_COFINS_NFE = D("23");
    i.CRED_PRESUMIDO_PISCOFINS = D("2");
    i.ALIQUOTA_ICMS = D("12");
    const auto r = HabilitaPisCofinsDescrito(i, pisTipo(2));
    QVERIFY(!r.recusa);
    QVERIFY(r.item.ALIQUOTA_PERCENTUAL_PIS.zero());
    QVERIFY(r.item.VALOR_PIS_NFE.zero());
    QVERIFY(r.item.ALIQUOTA_PERCENTUAL_COFINS.zero());
    QVERIFY(r.item.VALOR_COFINS_NFE.zero());
    QVERIFY(r.item.CRED_PRESUMIDO_PISCOFINS.zero());
    QCOMPARE(T(r.item.ALIQUOTA_ICMS), T("12"));
    for (const char* nome : {"dbeAliquotaPis", "dbeAliquotaCofins", "dbeValorPis", "dbeValorCofins"}) {
        const auto* c = ctl(r.controles, nome);
        // QVERIFY2 returns from the case on failure, so the c->cor check after it never runs on a
        // null pointer.
        QVERIFY2(c && c->habilitado == false, nome);
        QVERIFY2(c->cor == Cor::BordaInativa, nome);
    }
}

// Any other type, and no row at all, reopens the four edits with the window colour and returns the
// item unchanged. Values that an earlier type 2 zeroed stay zero; they are not restored.
void TesteExternoListas::descritoPisCofinsOutroTipoDestravaSemRestaurar() {
    ItemDescrito i;
    i.ALIQUOTA_PERCENTUAL_PIS = D("0");
    i.VALOR_PIS_NFE = D("0");
    i.CRED_PRESUMIDO_PISCOFINS = D("0");
    // The loop runs the taxed row and then an empty optional through the same checks.
    for (const auto& linha : {std::optional<LinhaSituacaoPisCofins>(pisTipo(1)), std::optional<LinhaSituacaoPisCofins>()}) {
        const auto r = HabilitaPisCofinsDescrito(i, linha);
        QVERIFY(r.item == i);
        for (const char* nome : {"dbeAliquotaPis", "dbeAliquotaCofins", "dbeValorPis", "dbeValorCofins"}) {
            const auto* c = ctl(r.controles, nome);
            QVERIFY2(c && c->habilitado == true, nome);
            QVERIFY2(c->cor == Cor::Janela, nome);
        }
    }
}

// Without a situation row the check refuses with an error box and leaves the item as it was. The
// exempt row zeroes the IPI rate and value and greys DBEdit8. The taxed row keeps both values and
// opens the edit.
void TesteExternoListas::descritoSituacaoIpiSemLinhaRecusa() {
    ItemDescrito i;
    i.ALIQUOTA_IPI = D("5");
    i.VALOR_IPI = D("3");
    const auto semLinha = SituacaoIpiDescrito(i, std::nullopt);
    QVERIFY(semLinha.recusa.has_value());
    QCOMPARE(semLinha.recusa->texto, QStringLiteral("Situação Tributária do IPI inválida!"));
    QVERIFY(semLinha.recusa->tipo == Mensagem::Tipo::Erro);
    QVERIFY(semLinha.item == i);

    const auto isento = SituacaoIpiDescrito(i, ipiTipo(2));
    QVERIFY(!isento.recusa);
    QVERIFY(isento.item.ALIQUOTA_IPI.zero());
    QVERIFY(isento.item.VALOR_IPI.zero());
    const auto* e8 = ctl(isento.controles, "DBEdit8");
    QVERIFY(e8 && e8->habilitado == false && e8->cor == Cor::BordaInativa);

    const auto tributado = SituacaoIpiDescrito(i, ipiTipo(1));
    QVERIFY(!tributado.recusa);
    QVERIFY(tributado.item == i);
    const auto* t8 = ctl(tributado.controles, "DBEdit8");
    QVERIFY(t8 && t8->habilitado == true && t8->cor == Cor::Janela);
}

// A not-taxed ICMS situation zeroes the rate, the value and the deferred share and disables their
// three edits, even when the situation allows deferral. The taxed one keeps 12 and 3.78 and
// enables DBEdit6.
void TesteExternoListas::descritoSituacaoIcmsNaoTributadaZera() {
    ItemDescrito i;
    i.ALIQUOTA_ICMS = D("12");
    i.VALOR_ICMS_NFE = D("3.78");
    i.ICMS_DIFERIDO = D("33.3333");
    const auto r = SituacaoIcmsDescrito(i, icmsTipo(2, 0, 0, 1));
    QVERIFY(!r.recusa);
    QVERIFY(r.item.ALIQUOTA_ICMS.zero());
    QVERIFY(r.item.VALOR_ICMS_NFE.zero());
    QVERIFY(r.item.ICMS_DIFERIDO.zero());
    for (const char* nome : {"DBEdit6", "dbeValorIcms", "Edt_IcmsDiferido"}) {
        const auto* c = ctl(r.controles, nome);
        QVERIFY2(c && c->habilitado == false, nome);
    }
    const auto t = SituacaoIcmsDescrito(i, icmsTipo(1, 0, 0, 1));
    QCOMPARE(T(t.item.ALIQUOTA_ICMS), T("12"));
    QCOMPARE(T(t.item.VALOR_ICMS_NFE), T("3.78"));
    const auto* c6 = ctl(t.controles, "DBEdit6");
    QVERIFY(c6 && c6->habilitado == true && c6->cor == Cor::Janela);
}

// ============================================================================================
// Livestock items

void TesteExternoListas::especieFlagsPorChamada_data() {
    // There is one row per caller of the livestock check. Only the ICMS situation change asks
    // before reprocessing. The two situation changes (ICMS and IPI) leave atualiza off, while the
    // other callers set it on.
    QTest::addColumn<int>("chamada");
    QTest::addColumn<bool>("pergunta");
    QTest::addColumn<bool>("atualiza");
    QTest::newRow("show") << int(ChamadaEspecie::FormShow) << false << true;
    QTest::newRow("total") << int(ChamadaEspecie::Total) << false << true;
    QTest::newRow("situacao PIS/COFINS") << int(ChamadaEspecie::SituacaoPisCofins) << false << true;
    QTest::newRow("taxa ou base") << int(ChamadaEspecie::TaxaOuBase) << false << true;
    QTest::newRow("situacao ICMS") << int(ChamadaEspecie::SituacaoIcms) << true << false;
    QTest::newRow("situacao IPI") << int(ChamadaEspecie::SituacaoIpi) << false << false;
}

void TesteExternoListas::especieFlagsPorChamada() {
    QFETCH(int, chamada);
    QFETCH(bool, pergunta);
    QFETCH(bool, atualiza);
    // The three IPI and PIS/COFINS update flags are expected on for every caller.
    const FlagsEspecie f = FlagsEspecieDe(static_cast<ChamadaEspecie>(chamada));
    QCOMPARE(f.pergunta, pergunta);
    QCOMPARE(f.atualiza, atualiza);
    QVERIFY(f.atualiza_base_ipi);
    QVERIFY(f.atualiza_valor_ipi);
    QVERIFY(f.atualiza_pis_cofins);
}

void TesteExternoListas::especieVerificaSituacao_data() {
    QTest::addColumn<int>("tipoIcms");    // 0: no row
    QTest::addColumn<int>("tipoReducao");
    QTest::addColumn<int>("diferimento"); // the situation allows deferral
    QTest::addColumn<QString>("diferido");
    QTest::addColumn<QString>("baseAntes");
    QTest::addColumn<bool>("atualiza");
    QTest::addColumn<int>("tipoIpi");
    QTest::addColumn<int>("tipoPis");
    // expected
    QTest::addColumn<QString>("aliquotaIcms");
    QTest::addColumn<QString>("reducao");
    QTest::addColumn<QString>("baseIcms");
    QTest::addColumn<QString>("valorIcms");
    QTest::addColumn<QString>("diferidoDepois");
    QTest::addColumn<QString>("baseIpi");
    QTest::addColumn<QString>("valorIpi");
    QTest::addColumn<QString>("aliquotaIpi");
    QTest::addColumn<QString>("basePis");
    QTest::addColumn<QString>("valorPis");
    QTest::addColumn<QString>("valorCofins");
    QTest::addColumn<QString>("aliquotaPis");

    // Total 1000, ICMS 12 %, reduction 10 %, IPI 5 % with 7 stored, PIS 1.65 %, COFINS 7.6 %.
    QTest::newRow("tributado com reducao")
        << 1 << 1 << 0 << "0" << "0" << true << 1 << 1
        << "12" << "10" << "900" << "108" << "0" << "1000" << "50" << "5" << "1000" << "16.5" << "76" << "1.65";
    // Without a reduction type the reduction is zeroed. The whole 1000 becomes the base and 12 %
    // gives 120, where the first row gets 1000 less 10 % = 900 and 108.
    QTest::newRow("sem tipo de reducao zera a reducao")
        << 1 << 0 << 0 << "0" << "0" << true << 1 << 1
        << "12" << "0" << "1000" << "120" << "0" << "1000" << "50" << "5" << "1000" << "16.5" << "76" << "1.65";
    // Deferral 100 keeps the base at 900 but zeroes the value. Deferral 25 leaves 75 % of 108,
    // which is 81.
    QTest::newRow("diferimento 100")
        << 1 << 1 << 1 << "100" << "0" << true << 1 << 1
        << "12" << "10" << "900" << "0" << "100" << "1000" << "50" << "5" << "1000" << "16.5" << "76" << "1.65";
    QTest::newRow("diferimento 25")
        << 1 << 1 << 1 << "25" << "0" << true << 1 << 1
        << "12" << "10" << "900" << "81" << "25" << "1000" << "50" << "5" << "1000" << "16.5" << "76" << "1.65";
    // A situation without deferral clears a stored deferral of 100, so the full 108 comes back.
    QTest::newRow("situacao sem diferimento zera o diferido")
        << 1 << 1 << 0 << "100" << "0" << true << 1 << 1
        << "12" << "10" << "900" << "108" << "0" << "1000" << "50" << "5" << "1000" << "16.5" << "76" << "1.65";
    // An exempt ICMS keeps a base typed earlier (555.55) while atualiza is off, and takes the
    // total of 1000 when atualiza is on. The rate, reduction and value go to 0 either way.
    QTest::newRow("ICMS isento mantem base preenchida sem atualiza")
        << 2 << 1 << 0 << "0" << "555.55" << false << 1 << 1
        << "0" << "0" << "555.55" << "0" << "0" << "1000" << "50" << "5" << "1000" << "16.5" << "76" << "1.65";
    QTest::newRow("ICMS isento com atualiza toma o total")
        << 2 << 1 << 0 << "0" << "555.55" << true << 1 << 1
        << "0" << "0" << "1000" << "0" << "0" << "1000" << "50" << "5" << "1000" << "16.5" << "76" << "1.65";
    // No ICMS row at all behaves as an untaxed type, not as a taxed one: zero rate and value, with
    // the base taken from the total.
    QTest::newRow("ICMS sem linha conta como tipo 0")
        << 0 << 0 << 0 << "0" << "0" << true << 1 << 1
        << "0" << "0" << "1000" << "0" << "0" << "1000" << "50" << "5" << "1000" << "16.5" << "76" << "1.65";
    // An untaxed IPI adds the stored value of 7 to the base (1000 + 7 = 1007) and zeroes its rate
    // and value.
    QTest::newRow("IPI nao tributado soma o valor anterior a base")
        << 1 << 1 << 0 << "0" << "0" << true << 2 << 1
        << "12" << "10" << "900" << "108" << "0" << "1007" << "0" << "0" << "1000" << "16.5" << "76" << "1.65";
    // An untaxed PIS/COFINS zeroes their rates and values, while the PIS base still takes the
    // total of 1000.
    QTest::newRow("PIS/COFINS nao tributado zera taxas e valores")
        << 1 << 1 << 0 << "0" << "0" << true << 1 << 2
        << "12" << "10" << "900" << "108" << "0" << "1000" << "50" << "5" << "1000" << "0" << "0" << "0";
}

// Builds the flags by hand with pergunta false, so the question callback that counts calls must
// not run. VALOR_ICMS_NFE starts at 9.99 so that a kept value can be told from a recomputed one.
void TesteExternoListas::especieVerificaSituacao() {
    QFETCH(int, tipoIcms);
    QFETCH(int, tipoReducao);
    QFETCH(int, diferimento);
    QFETCH(QString, diferido);
    QFETCH(QString, baseAntes);
    QFETCH(bool, atualiza);
    QFETCH(int, tipoIpi);
    QFETCH(int, tipoPis);
    ItemEspecie i = especieBase();
    i.ICMS_DIFERIDO = D(diferido);
    i.BASE_CALCULO_ICMS = D(baseAntes);
    i.VALOR_ICMS_NFE = D("9.99");
    std::optional<LinhaSituacaoIcms> icms;
    // A zero tipoIcms stands for no ICMS row at all and is passed as an empty optional.
    if (tipoIcms) icms = icmsTipo(tipoIcms, tipoReducao, 0, diferimento);
    FlagsEspecie f;
    f.atualiza = atualiza;
    f.atualiza_base_ipi = f.atualiza_valor_ipi = f.atualiza_pis_cofins = true;
    int perguntas = 0;
    const auto r = VerificaSituacaoEspecie(i, icms, ipiTipo(tipoIpi), pisTipo(tipoPis), f, [&] {
        ++perguntas;
        return true;
    });
    QCOMPARE(perguntas, 0); // pergunta is false
    const ItemEspecie& o = r.item;
    QTEST(T(o.ALIQUOTA_ICMS), "aliquotaIcms");
    QTEST(T(o.REDUCAO_BASE_ICMS), "reducao");
    QTEST(T(o.BASE_CALCULO_ICMS), "baseIcms");
    QTEST(T(o.VALOR_ICMS_NFE), "valorIcms");
    QTEST(T(o.ICMS_DIFERIDO), "diferidoDepois");
    QTEST(T(o.BASE_CALCULO_IPI), "baseIpi");
    QTEST(T(o.VALOR_IPI_NFE), "valorIpi");
    QTEST(T(o.ALIQUOTA_IPI_NFE), "aliquotaIpi");
    QTEST(T(o.BASE_CALCULO_PIS), "basePis");
    QTEST(T(o.VALOR_PIS_NFE), "valorPis");
    QTEST(T(o.VALOR_COFINS_NFE), "valorCofins");
    QTEST(T(o.ALIQUOTA_PERCENTUAL_PIS), "aliquotaPis");
    QCOMPARE(T(o.VALOR_TOTAL), T("1000"));
    // Only the untaxed PIS/COFINS rows expect the COFINS rate and the presumed credit to be zero.
    // On the taxed road they keep their inputs.
    if (tipoPis != 1) {
        QVERIFY(o.ALIQUOTA_PERCENTUAL_COFINS.zero());
        QVERIFY(o.CRED_PRESUMIDO_PISCOFINS.zero());
    }
    // The rate edits follow the situations.
    const auto* e6 = ctl(r.controles, "DBEdit6");
    QVERIFY(e6 && e6->habilitado == (tipoIcms == 1));
    const auto* e8 = ctl(r.controles, "DBEdit8");
    QVERIFY(e8 && e8->habilitado == (tipoIpi == 1));
    const auto* e53 = ctl(r.controles, "DBEdit53");
    QVERIFY(e53 && e53->habilitado == (tipoPis == 1));
    const auto* e57 = ctl(r.controles, "DBEdit57");
    QVERIFY(e57 && e57->habilitado == (tipoPis == 1));
}

// With the flags of the ICMS situation caller, the question comes only when a base is already
// filled. A zero base is recomputed without asking.
void TesteExternoListas::especiePerguntaReprocessar_data() {
    QTest::addColumn<QString>("baseAntes");
    QTest::addColumn<bool>("resposta");
    QTest::addColumn<int>("perguntas");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("valor");
    // Answering No keeps the base of 800 and the value of 9.99 as typed. Answering Yes recomputes
    // 1000 less 10 % as 900, and 12 % of it as 108.
    QTest::newRow("base preenchida, Nao mantem") << "800" << false << 1 << "800" << "9.99";
    QTest::newRow("base preenchida, Sim recalcula") << "800" << true << 1 << "900" << "108";
    QTest::newRow("base zero recalcula sem perguntar") << "0" << false << 0 << "900" << "108";
}

void TesteExternoListas::especiePerguntaReprocessar() {
    QFETCH(QString, baseAntes);
    QFETCH(bool, resposta);
    ItemEspecie i = especieBase();
    i.BASE_CALCULO_ICMS = D(baseAntes);
    i.VALOR_ICMS_NFE = D("9.99");
    int perguntas = 0;
    // icmsTipo(1, 1) is a taxed situation with a reduction type, so the 10 % reduction of
    // especieBase applies.
    const auto r = VerificaSituacaoEspecie(i, icmsTipo(1, 1), ipiTipo(1), pisTipo(1),
                                           FlagsEspecieDe(ChamadaEspecie::SituacaoIcms), [&] {
                                               ++perguntas;
                                               return resposta;
                                           });
    QTEST(perguntas, "perguntas");
    QTEST(T(r.item.BASE_CALCULO_ICMS), "base");
    QTEST(T(r.item.VALOR_ICMS_NFE), "valor");
    // Whatever the answer, IPI and PIS/COFINS follow the total.
    QCOMPARE(T(r.item.BASE_CALCULO_IPI), T("1000"));
    QCOMPARE(T(r.item.VALOR_IPI_NFE), T("50"));
    QCOMPARE(T(r.item.VALOR_PIS_NFE), T("16.5"));
    const auto* e6 = ctl(r.controles, "DBEdit6");
    QVERIFY(e6 && e6->habilitado == true);
}

// ============================================================================================
// Return items

void TesteExternoListas::devolucaoRecalcula_data() {
    QTest::addColumn<QString>("ramo");
    QTest::addColumn<int>("orgaoPublico");
    QTest::addColumn<bool>("beneficio");
    QTest::addColumn<QString>("reducao");
    QTest::addColumn<QString>("descontoPromocional");
    QTest::addColumn<QString>("descontoConcedido");
    QTest::addColumn<QString>("seguro");
    QTest::addColumn<QString>("pauta");
    QTest::addColumn<QString>("aliquotaIpi");
    QTest::addColumn<int>("agregaIpi");
    QTest::addColumn<QString>("diferido");
    // expected
    QTest::addColumn<QString>("aliquotaIcms");
    QTest::addColumn<QString>("baseIcms");
    QTest::addColumn<QString>("valorIcms");
    QTest::addColumn<QString>("baseIpi");
    QTest::addColumn<QString>("valorIpi");
    QTest::addColumn<int>("modalidade"); // -1: untouched (stays 0)

    // 10 units at 10,00, ICMS 18 %.
    QTest::newRow("comum") << "" << 0 << false << "0" << "0" << "0" << "0" << "0" << "0" << 0 << "0"
                           << "18" << "100" << "18" << "100" << "0" << 0;
    // A 10 % reduction scales the ICMS base to 90 and the value to 16.2. The IPI base follows the
    // reduced 90.
    QTest::newRow("comum com reducao") << "" << 0 << false << "10" << "0" << "0" << "0" << "0" << "0" << 0 << "0"
                                       << "18" << "90" << "16.2" << "90" << "0" << 0;
    // A promotional discount of 5 and insurance of 2 move both bases to 97. ICMS at 18 % is 17.46
    // and IPI at 10 % is 9.7.
    QTest::newRow("desconto promocional e seguro")
        << "" << 0 << false << "0" << "5" << "0" << "2" << "0" << "10" << 0 << "0"
        << "18" << "97" << "17.46" << "97" << "9.7" << 0;
    // A public-body sale without the PIS/COFINS benefit only drops the ICMS rate to 0; the base
    // stays 100.
    QTest::newRow("orgao publico sem beneficio")
        << "" << 1 << false << "0" << "0" << "0" << "0" << "0" << "0" << 0 << "0"
        << "0" << "100" << "0" << "100" << "0" << 0;
    // With the benefit, the base loses the PIS and COFINS rates: 100 less 1.65 % and 7.6 % is
    // 90.75.
    QTest::newRow("orgao publico com BENEFICIO_PIS_COFINS")
        << "" << 1 << true << "0" << "0" << "0" << "0" << "0" << "0" << 0 << "0"
        << "0" << "90.75" << "0" << "90.75" << "0" << 0;
    // Under FRIG, a pauta price of 12 above the unit price makes the ICMS base 12 × 10 = 120
    // (value 21.6) and the modality 1. The IPI base stays at the price, 100.
    QTest::newRow("pauta acima do preco")
        << "FRIG" << 0 << false << "0" << "0" << "0" << "0" << "12" << "0" << 0 << "0"
        << "18" << "120" << "21.6" << "100" << "0" << 1;
    // Under SOAP, a pauta equal to the price keeps the base at 100 and sets modality 3.
    QTest::newRow("pauta igual ao preco")
        << "SOAP" << 0 << false << "0" << "0" << "0" << "0" << "10" << "0" << 0 << "0"
        << "18" << "100" << "18" << "100" << "0" << 3;
    // A zero pauta under FRIG still sets modality 3, and insurance of 1 lifts the base to 101
    // (value 18.18).
    QTest::newRow("pauta zero")
        << "FRIG" << 0 << false << "0" << "0" << "0" << "1" << "0" << "0" << 0 << "0"
        << "18" << "101" << "18.18" << "101" << "0" << 3;
    // With IPI added to the ICMS base, the rows expect 118 and 21.24 from a pauta of 120 reduced
    // by 10 % plus the IPI of 10. The IPI base stays at 100.
    QTest::newRow("pauta com IPI agregado e reducao")
        << "FRIG" << 0 << false << "10" << "0" << "0" << "0" << "12" << "10" << 1 << "0"
        << "18" << "118" << "21.24" << "100" << "10" << 1;
    // A pauta of 5 × 10 = 50 does not become the base. The rows expect the discounted base of 81,
    // with modality 3.
    QTest::newRow("pauta abaixo com descontos")
        << "FRIG" << 0 << false << "0" << "10" << "10" << "0" << "5" << "0" << 0 << "0"
        << "18" << "81" << "14.58" << "81" << "0" << 3;
    // VARE does not use the pauta column: the base stays 100 and the modality is left at 0.
    QTest::newRow("ramo que nao usa pauta")
        << "VARE" << 0 << false << "0" << "0" << "0" << "0" << "12" << "0" << 0 << "0"
        << "18" << "100" << "18" << "100" << "0" << 0;
    // Deferral 100 zeroes the ICMS value while the base stays 100.
    QTest::newRow("diferimento 100") << "" << 0 << false << "0" << "0" << "0" << "0" << "0" << "0" << 0 << "100"
                                     << "18" << "100" << "0" << "100" << "0" << 0;
}

// Recomputes with PartesDevolucao::icmsStIpi() and no PIS/COFINS lines, so the total must come out
// at 100 and the PIS values stay zero. BASE_ICMS_ISENTAS_OUTRAS is checked against the same column
// as the ICMS base in every row.
void TesteExternoListas::devolucaoRecalcula() {
    QFETCH(QString, ramo);
    QFETCH(int, orgaoPublico);
    QFETCH(bool, beneficio);
    QFETCH(QString, reducao);
    QFETCH(QString, descontoPromocional);
    QFETCH(QString, descontoConcedido);
    QFETCH(QString, seguro);
    QFETCH(QString, pauta);
    QFETCH(QString, aliquotaIpi);
    QFETCH(int, agregaIpi);
    QFETCH(QString, diferido);
    ItemDevolucao i = devolucaoBase();
    i.VENDA_ORGAO_PUBLICO = orgaoPublico;
    i.REDUCAO_BASE_ICMS = D(reducao);
    i.DESCONTO_PROMOCIONAL = D(descontoPromocional);
    i.DESCONTO_CONCEDIDO = D(descontoConcedido);
    i.VALOR_SEGURO = D(seguro);
    i.VALOR_UNITARIO_PAUTA = D(pauta);
    i.ALIQUOTA_IPI_NFE = D(aliquotaIpi);
    i.AGREGAR_IPI_ICMS = agregaIpi;
    i.ICMS_DIFERIDO = D(diferido);
    NotaDevolucao n;
    n.ramoAtividade = ramo;
    n.beneficioPisCofins = beneficio;
    n.dataEmissao = QDate(2024, 3, 9);
    const auto r = RecalculaImpostosDevolucao(i, n, PartesDevolucao::icmsStIpi(), {});
    QCOMPARE(T(r.VALOR_TOTAL), T("100"));
    QTEST(T(r.ALIQUOTA_ICMS_NFE), "aliquotaIcms");
    QTEST(T(r.BASE_CALCULO_ICMS), "baseIcms");
    QTEST(T(r.VALOR_ICMS_NFE), "valorIcms");
    QTEST(T(r.BASE_ICMS_ISENTAS_OUTRAS), "baseIcms");
    QTEST(T(r.BASE_CALCULO_IPI), "baseIpi");
    QTEST(T(r.VALOR_IPI_NFE), "valorIpi");
    QTEST(r.MODALIDADE_ICMS, "modalidade");
    // PIS and COFINS were not asked for.
    QVERIFY(r.VALOR_PIS_NFE.zero() && r.BASE_CALCULO_PIS.zero());
}

void TesteExternoListas::devolucaoSubstituicaoTributaria_data() {
    QTest::addColumn<QString>("margem");
    QTest::addColumn<QString>("reducaoSt");
    QTest::addColumn<QString>("aliquotaSt");
    QTest::addColumn<QString>("frete");
    QTest::addColumn<QString>("baseSt");
    QTest::addColumn<QString>("valorSt");
    // Net 100, own ICMS 18 %: ST value = ST rate on the ST base less the own rate on the
    // ST-reduced net value.
    QTest::newRow("margem e reducao") << "40" << "10" << "18" << "0" << "126" << "6.48";
    // Freight joins the base before the margin: (100 + 10) × 1.30 = 143. 20 % of it is 28.6, and
    // less the own 18 that gives 10.6.
    QTest::newRow("margem sem reducao com frete") << "30" << "0" << "20" << "10" << "143" << "10.6";
    // A zero ST rate writes nothing, so the stored 55.55 and 4.44 are read back.
    QTest::newRow("aliquota ST zero nao escreve") << "40" << "10" << "0" << "0" << "55.55" << "4.44";
}

// The own ICMS of 18 is expected in every row, so substitution leaves it as it is.
void TesteExternoListas::devolucaoSubstituicaoTributaria() {
    QFETCH(QString, margem);
    QFETCH(QString, reducaoSt);
    QFETCH(QString, aliquotaSt);
    QFETCH(QString, frete);
    ItemDevolucao i = devolucaoBase();
    i.SUBSTITUICAO_TRIBUTARIA = 1;
    i.MARGEM_LUCRO = D(margem);
    i.ALIQUOTA_REDUCAO_ICMS_ST = D(reducaoSt);
    i.ALIQUOTA_ICMS_ST = D(aliquotaSt);
    i.VALOR_FRETE = D(frete);
    i.BASE_CALCULO_ICMS_ST = D("55.55");
    i.VALOR_ICMS_ST = D("4.44");
    NotaDevolucao n;
    n.dataEmissao = QDate(2024, 3, 9);
    const auto r = RecalculaImpostosDevolucao(i, n, PartesDevolucao::icmsStIpi(), {});
    QTEST(T(r.BASE_CALCULO_ICMS_ST), "baseSt");
    QTEST(T(r.VALOR_ICMS_ST), "valorSt");
    QCOMPARE(T(r.VALOR_ICMS_NFE), T("18"));
}

// The registration counts on the issue day and after it. It does not count on the day before, nor
// at all when there is no registration.
void TesteExternoListas::devolucaoSuframa_data() {
    QTest::addColumn<bool>("tem");
    QTest::addColumn<QDate>("validade");
    QTest::addColumn<bool>("valida");
    const QDate emissao(2024, 3, 9);
    QTest::newRow("validade no dia da emissao") << true << emissao << true;
    QTest::newRow("validade depois") << true << emissao.addYears(1) << true;
    QTest::newRow("vencida na vespera") << true << emissao.addDays(-1) << false;
    QTest::newRow("sem inscricao") << false << emissao.addYears(1) << false;
}

void TesteExternoListas::devolucaoSuframa() {
    QFETCH(bool, tem);
    QFETCH(QDate, validade);
    QFETCH(bool, valida);
    NotaDevolucao n;
    n.temSuframa = tem;
    n.dataValidadeSuframa = validade;
    n.dataEmissao = QDate(2024, 3, 9);
    QCOMPARE(SuframaValida(n), valida);

    // On the exempt road a valid registration also takes the ICMS rate off the ICMS base.
    ItemDevolucao i = devolucaoBase();
    i.VENDA_ORGAO_PUBLICO = 1;
    i.ALIQUOTA_IPI_NFE = D("10");
    i.BASE_CALCULO_IPI = D("1.11");
    i.VALOR_IPI_NFE = D("2.22");
    const auto r = RecalculaImpostosDevolucao(i, n, PartesDevolucao::icmsStIpi(), {});
    // On the exempt road with a valid registration, the ICMS base is 100 less 18 % = 82 and the
    // stored IPI (1.11 and 2.22) is left alone. Otherwise the base is 100 and the IPI is 10 % of
    // 100.
    QCOMPARE(T(r.BASE_CALCULO_ICMS), valida ? T("82") : T("100"));
    QCOMPARE(T(r.BASE_CALCULO_IPI), valida ? T("1.11") : T("100"));
    QCOMPARE(T(r.VALOR_IPI_NFE), valida ? T("2.22") : T("10"));
}

void TesteExternoListas::devolucaoSuframaValidaNaoMexeNoIpi() {
    // An IPI situation that is not taxed zeroes the IPI only without a valid registration.
    ItemDevolucao i = devolucaoBase();
    i.CODIGO_TIPO_TRIBUTACAO_IPI = 2;
    i.ALIQUOTA_IPI_NFE = D("10");
    i.BASE_CALCULO_IPI = D("50");
    i.VALOR_IPI_NFE = D("5");
    NotaDevolucao n;
    n.dataEmissao = QDate(2024, 3, 9);
    n.temSuframa = true;
    n.dataValidadeSuframa = QDate(2025, 1, 1);
    const auto comSuframa = RecalculaImpostosDevolucao(i, n, PartesDevolucao::icmsStIpi(), {});
    QCOMPARE(T(comSuframa.VALOR_IPI_NFE), T("5"));
    QCOMPARE(T(comSuframa.ALIQUOTA_IPI_NFE), T("10"));
    // Moving the validity to the day before the issue date makes the registration lapse. The IPI
    // rate and value then go to zero, while the IPI base takes 100.
    n.dataValidadeSuframa = QDate(2024, 3, 8);
    const auto vencida = RecalculaImpostosDevolucao(i, n, PartesDevolucao::icmsStIpi(), {});
    QVERIFY(vencida.VALOR_IPI_NFE.zero());
    QVERIFY(vencida.ALIQUOTA_IPI_NFE.zero());
    QCOMPARE(T(vencida.BASE_CALCULO_IPI), T("100"));
}

void TesteExternoListas::devolucaoPisCofinsPorLinhas_data() {
    QTest::addColumn<QList<int>>("tipos");
    QTest::addColumn<bool>("deduzPis");
    QTest::addColumn<bool>("deduzCofins");
    QTest::addColumn<QString>("basePis");
    QTest::addColumn<QString>("valorPis");
    QTest::addColumn<QString>("baseCofins");
    QTest::addColumn<QString>("valorCofins");
    // ICMS base 100, ICMS 18: PIS 1.65 %, COFINS 7.6 %. Untouched values read 9 and 8.
    QTest::newRow("sem linhas deixa como esta") << QList<int>{} << false << false << "9" << "9" << "8" << "8";
    // The ints are the types of the PIS/COFINS lines passed in. {3} alone changes only PIS, so
    // each listed type recomputes its own tax on a base of 100.
    QTest::newRow("PIS e COFINS") << QList<int>{3, 4} << false << false << "100" << "1.65" << "100" << "7.6";
    // Deducting ICMS from the PIS base gives 100 − 18 = 82, and 1.65 % of that is 1.353. COFINS
    // keeps its base of 100.
    QTest::newRow("deduz ICMS so do PIS") << QList<int>{3, 4} << true << false << "82" << "1.353" << "100" << "7.6";
    // The list in the other order still reaches both taxes. Here the COFINS base is 82 and its
    // value 7.6 % of 82 = 6.232.
    QTest::newRow("deduz ICMS so da COFINS") << QList<int>{4, 3} << false << true << "100" << "1.65" << "82" << "6.232";
    QTest::newRow("so PIS") << QList<int>{3} << false << false << "100" << "1.65" << "8" << "8";
}

// PartesDevolucao::todas() asks for every part. The QList of types is copied into the std::vector
// that the call takes.
void TesteExternoListas::devolucaoPisCofinsPorLinhas() {
    QFETCH(QList<int>, tipos);
    QFETCH(bool, deduzPis);
    QFETCH(bool, deduzCofins);
    ItemDevolucao i = devolucaoBase();
    i.BASE_CALCULO_PIS = D("9");
    i.VALOR_PIS_NFE = D("9");
    i.BASE_CALCULO_COFINS = D("8");
    i.VALOR_COFINS_NFE = D("8");
    NotaDevolucao n;
    n.dataEmissao = QDate(2024, 3, 9);
    n.deduzIcmsPis = deduzPis;
    n.deduzIcmsCofins = deduzCofins;
    const auto r = RecalculaImpostosDevolucao(i, n, PartesDevolucao::todas(),
                                            std::vector<int>(tipos.begin(), tipos.end()));
    QTEST(T(r.BASE_CALCULO_PIS), "basePis");
    QTEST(T(r.VALOR_PIS_NFE), "valorPis");
    QTEST(T(r.BASE_CALCULO_COFINS), "baseCofins");
    QTEST(T(r.VALOR_COFINS_NFE), "valorCofins");
}

void TesteExternoListas::devolucaoSituacao_data() {
    QTest::addColumn<int>("tipoIcms");
    QTest::addColumn<int>("st");
    QTest::addColumn<int>("tipoIpi");
    QTest::addColumn<int>("tipoPis");
    QTest::addColumn<QString>("aliquotaIcms");
    QTest::addColumn<QString>("valorIcms");
    QTest::addColumn<int>("substituicao");
    QTest::addColumn<QString>("valorSt");
    QTest::addColumn<QString>("valorIpi");
    QTest::addColumn<QString>("aliquotaIpi");
    QTest::addColumn<QString>("basePis");
    QTest::addColumn<QString>("valorPis");
    QTest::addColumn<QString>("valorCofins");
    // Total 100; ICMS 18 with value 18; ST value 3; IPI 10 %; PIS 1.65 %, COFINS 7.6 %.
    QTest::newRow("tudo tributado com ST") << 1 << 1 << 1 << 1 << "18" << "18" << 1 << "3" << "10" << "10" << "100"
                                           << "1.65" << "7.6";
    // An exempt ICMS zeroes its rate and value. Without ST in the situation, the substitution flag
    // and its value also go to 0.
    QTest::newRow("ICMS isento sem ST") << 2 << 0 << 1 << 3 << "0" << "0" << 0 << "0" << "10" << "10" << "100"
                                        << "1.65" << "7.6";
    // An untaxed IPI zeroes its value and rate, and an untaxed PIS/COFINS zeroes its values. The
    // PIS base still reads 100.
    QTest::newRow("IPI e PIS nao tributados") << 1 << 0 << 2 << 2 << "18" << "18" << 0 << "0" << "0" << "0" << "100"
                                              << "0" << "0";
}

// Every row starts with substitution on and its ST values stored. The trailing true is passed
// through to VerificaSituacaoDevolucao. Every row expects an IPI base of 100 and the ICMS type
// code copied onto the item.
void TesteExternoListas::devolucaoSituacao() {
    QFETCH(int, tipoIcms);
    QFETCH(int, st);
    QFETCH(int, tipoIpi);
    QFETCH(int, tipoPis);
    ItemDevolucao i = devolucaoBase();
    i.VALOR_TOTAL = D("100");
    i.VALOR_ICMS_NFE = D("18");
    i.SUBSTITUICAO_TRIBUTARIA = 1;
    i.BASE_CALCULO_ICMS_ST = D("20");
    i.ALIQUOTA_ICMS_ST = D("18");
    i.VALOR_ICMS_ST = D("3");
    i.ALIQUOTA_IPI_NFE = D("10");
    i.VALOR_IPI_NFE = D("0");
    const auto r = VerificaSituacaoDevolucao(i, icmsTipo(tipoIcms, 1, st), ipiTipo(tipoIpi), pisTipo(tipoPis), true);
    QTEST(T(r.item.ALIQUOTA_ICMS_NFE), "aliquotaIcms");
    QTEST(T(r.item.VALOR_ICMS_NFE), "valorIcms");
    QTEST(r.item.SUBSTITUICAO_TRIBUTARIA, "substituicao");
    QTEST(T(r.item.VALOR_ICMS_ST), "valorSt");
    QTEST(T(r.item.VALOR_IPI_NFE), "valorIpi");
    QTEST(T(r.item.ALIQUOTA_IPI_NFE), "aliquotaIpi");
    QTEST(T(r.item.BASE_CALCULO_PIS), "basePis");
    QTEST(T(r.item.VALOR_PIS_NFE), "valorPis");
    QTEST(T(r.item.VALOR_COFINS_NFE), "valorCofins");
    QCOMPARE(T(r.item.BASE_CALCULO_IPI), T("100"));
    // Only when the situation drops ST are its base and rate expected to be cleared.
    if (!st) {
        QVERIFY(r.item.BASE_CALCULO_ICMS_ST.zero());
        QVERIFY(r.item.ALIQUOTA_ICMS_ST.zero());
    }
    QCOMPARE(r.item.CODIGO_TIPO_TRIBUTACAO_ICMS, tipoIcms);
}

void TesteExternoListas::devolucaoValorTotal_data() {
    QTest::addColumn<QString>("ramo");
    QTest::addColumn<QString>("unidade");
    QTest::addColumn<QString>("quantidade");
    QTest::addColumn<QString>("peso");
    QTest::addColumn<QString>("unitario");
    QTest::addColumn<QString>("total");
    // Half a cent goes to the even cent.
    QTest::newRow("10,025 desce ao par") << "" << "UN" << "10" << "0" << "1.0025" << "10.02";
    QTest::newRow("0,125 desce ao par") << "" << "UN" << "1" << "0" << "0.125" << "0.12";
    QTest::newRow("0,135 sobe ao par") << "" << "UN" << "1" << "0" << "0.135" << "0.14";
    // 3 × 0.3333333 = 0.9999999 rounds to 1, unlike the described item's total, which keeps seven
    // places.
    QTest::newRow("abaixo do meio desce") << "" << "UN" << "3" << "0" << "0.3333333" << "1";
    // Only the FRIG branch in KG values by weight, and only when a weight is there: 2.5 × 10 = 25,
    // otherwise 10 × 10 = 100. SOAP in KG uses the quantity.
    QTest::newRow("FRIG em KG pelo peso") << "FRIG" << "KG" << "10" << "2.5" << "10" << "25";
    QTest::newRow("FRIG em KG sem peso pela quantidade") << "FRIG" << "KG" << "10" << "0" << "10" << "100";
    QTest::newRow("outro ramo em KG pela quantidade") << "SOAP" << "KG" << "10" << "2.5" << "10" << "100";
}

void TesteExternoListas::devolucaoValorTotal() {
    QFETCH(QString, ramo);
    QFETCH(QString, unidade);
    QFETCH(QString, quantidade);
    QFETCH(QString, peso);
    QFETCH(QString, unitario);
    QFETCH(QString, total);
    ItemDevolucao i;
    i.CODIGO_UNIDADE_MEDIDA = unidade;
    i.QUANTIDADE = D(quantidade);
    i.PESO = D(peso);
    i.VALOR_UNITARIO = D(unitario);
    QCOMPARE(T(ValorTotalDevolucao(i, ramo)), T(D(total)));
}

// ============================================================================================
// Lots, other taxes, cost objects

void TesteExternoListas::loteChecagens_data() {
    QTest::addColumn<QString>("quantidade");
    QTest::addColumn<int>("validade"); // days from the server's date; 999: none
    QTest::addColumn<int>("numero");   // 0 NULL, 1 empty text, 2 typed
    QTest::addColumn<bool>("temItem");
    QTest::addColumn<bool>("clickAdiciona");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("coluna");
    // The messages are compared whole, trailing spaces included.
    const QString zero = QStringLiteral("Quantidade do Lote não pode ser zero! ");
    const QString semData = QStringLiteral("Data de Validade não pode ser nula! ");
    const QString semNumero = QStringLiteral("Número do Lote não pode ser nulo! ");
    const QString vencida = QStringLiteral("Data de Validade tem que ser maior que a Data Atual !");
    const QString semItem = QStringLiteral("Sequencial Item Entrada não pode ser nulo !");
    QTest::newRow("valido") << "5" << 1 << 2 << true << false << QString() << -1;
    // The checks run in a fixed order and the first failure stops the rest: zero quantity (column
    // 4), no validity (5), no number (6), validity not after today (5), and last the missing item,
    // which has no column (-1).
    QTest::newRow("quantidade zero primeiro") << "0" << 999 << 0 << false << false << zero << 4;
    QTest::newRow("sem validade antes do numero") << "5" << 999 << 0 << true << false << semData << 5;
    QTest::newRow("numero nulo") << "5" << 30 << 0 << true << false << semNumero << 6;
    // A number given as empty text is refused just like a null one.
    QTest::newRow("numero vazio e nulo") << "5" << 30 << 1 << true << false << semNumero << 6;
    // The validity must fall after the server's date: both today and yesterday are refused.
    QTest::newRow("validade hoje") << "5" << 0 << 2 << true << false << vencida << 5;
    QTest::newRow("validade ontem") << "5" << -1 << 2 << true << false << vencida << 5;
    QTest::newRow("sem item depois das demais") << "5" << 1 << 2 << false << false << semItem << -1;
    // When the add button was clicked, only the item is checked. A quantity of 0 and no validity
    // pass as long as the item is there.
    QTest::newRow("adicionando so olha o item") << "0" << 999 << 0 << false << true << semItem << -1;
    QTest::newRow("adicionando com item passa") << "0" << 999 << 0 << true << true << QString() << -1;
    // The smallest four-place quantity, 0.0001, does not count as zero.
    QTest::newRow("quantidade fracionaria 4 casas") << "0.0001" << 1 << 2 << true << false << QString() << -1;
}

// ValidaLote returns nothing when the lot passes. Otherwise it returns a message together with the
// grid column to focus.
void TesteExternoListas::loteChecagens() {
    QFETCH(QString, quantidade);
    QFETCH(int, validade);
    QFETCH(int, numero);
    QFETCH(bool, temItem);
    QFETCH(bool, clickAdiciona);
    QFETCH(QString, mensagem);
    QFETCH(int, coluna);
    // The server's date on a DST-start day of the station's old zone.
    const QDate hoje(2018, 11, 4);
    LoteDigitado l;
    l.QUANTIDADE = D(quantidade);
    if (validade != 999) l.DATA_VALIDADE = hoje.addDays(validade);
    if (numero == 1) l.NUMERO_LOTE_FABRICA = QString();
    if (numero == 2) l.NUMERO_LOTE_FABRICA = QStringLiteral("L-001");
    l.temSequencialItem = temItem;
    const auto r = ValidaLote(l, hoje, clickAdiciona);
    if (mensagem.isEmpty()) {
        QVERIFY2(!r, r ? qPrintable(r->texto) : "");
        return;
    }
    QVERIFY(r.has_value());
    QCOMPARE(r->texto, mensagem);
    QCOMPARE(r->coluna, coluna);
}

void TesteExternoListas::outroImpostoChecagens_data() {
    QTest::addColumn<bool>("tipoPermitido");
    QTest::addColumn<bool>("painel");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<qint64>("permitida"); // 0: none found
    QTest::addColumn<bool>("natureza");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("tipo"); // 0 error, 1 warning
    QTest::addColumn<qint64>("idRetencao"); // 0: NULL
    // The type check comes before everything else and is an error box. The other refusals are
    // warnings.
    QTest::newRow("tipo invalido antes de tudo") << false << true << "" << qint64(0) << false
                                                 << "Tipo imposto inválido !" << 0 << qint64(0);
    // With the retention panel shown, a missing code is refused.
    QTest::newRow("painel sem codigo") << true << true << "" << qint64(0) << true
                                       << "Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."
                                       << 1 << qint64(0);
    // A code for which no permitted retention was found is refused, even when a nature is present.
    QTest::newRow("codigo nao permitido")
        << true << false << "1708" << qint64(0) << true
        << "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"
        << 1 << qint64(0);
    // The nature check comes after the code checks. By then the permitted retention 44 has already
    // been taken, as the idRetencao check in the case shows.
    QTest::newRow("sem natureza") << true << false << "1708" << qint64(44) << false
                                  << "É obrigatório informar a Natureza de Operação! Por favor Verifique!" << 1
                                  << qint64(44);
    // An accepted code records the id of the permitted retention.
    QTest::newRow("codigo permitido grava o tipo") << true << true << "1708" << qint64(44) << true << "" << 0
                                                   << qint64(44);
    // Without a code the id is cleared, even when a permitted retention exists.
    QTest::newRow("sem codigo limpa o tipo") << true << false << "" << qint64(44) << true << "" << 0 << qint64(0);
}

void TesteExternoListas::outroImpostoChecagens() {
    QFETCH(bool, tipoPermitido);
    QFETCH(bool, painel);
    QFETCH(QString, codigo);
    QFETCH(qint64, permitida);
    QFETCH(bool, natureza);
    QFETCH(QString, mensagem);
    QFETCH(int, tipo);
    QFETCH(qint64, idRetencao);
    OutroImposto o;
    o.tipoPermitido = tipoPermitido;
    o.painelRetencao = painel;
    o.codigoRetencao = codigo;
    // permitida 0 leaves retencaoPermitida unset, standing for no permitted retention found.
    if (permitida) o.retencaoPermitida = permitida;
    o.temNatureza = natureza;
    const auto r = ValidaOutroImposto(o);
    if (mensagem.isEmpty()) {
        QVERIFY2(!r.recusa, r.recusa ? qPrintable(r.recusa->texto) : "");
    } else {
        QVERIFY(r.recusa.has_value());
        QCOMPARE(r.recusa->texto, mensagem);
        QCOMPARE(r.recusa->tipo == Mensagem::Tipo::Aviso, tipo == 1);
    }
    // The retention id is checked only when the input passed or stopped at the nature check. These
    // are the two cases where the rows state what the id should be.
    if (mensagem.isEmpty() || mensagem.startsWith(QStringLiteral("É obrigatório informar a Natureza"))) {
        QCOMPARE(r.idTipoRetencao.has_value(), idRetencao != 0);
        if (idRetencao) QCOMPARE(*r.idTipoRetencao, idRetencao);
    }
}

// Only the value 1 reads as a unified chart of accounts; 0, 2 and -1 do not.
void TesteExternoListas::planoContas_data() {
    QTest::addColumn<int>("valor");
    QTest::addColumn<bool>("unificado");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("2") << 2 << false;
    QTest::newRow("-1") << -1 << false;
}

void TesteExternoListas::planoContas() {
    QFETCH(int, valor);
    QFETCH(bool, unificado);
    QCOMPARE(PlanoContasUnificado(valor), unificado);
}

void TesteExternoListas::rateioEsperado_data() {
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("descontoItem");
    QTest::addColumn<QString>("frete");
    QTest::addColumn<QString>("despesas");
    QTest::addColumn<QString>("descontosNota");
    QTest::addColumn<QString>("produtos");
    QTest::addColumn<QString>("servico");
    QTest::addColumn<QString>("esperado");
    // Without note discounts, the expected value is the total plus freight and expenses: 100 +
    // 10.5 + 2.25 = 112.75.
    QTest::newRow("sem desconto soma frete e despesas")
        << "100" << "5" << "10.5" << "2.25" << "0" << "1000" << "0" << "112.75";
    // A positive note discount on a note with products takes the item's own discount off: 112.75 −
    // 5 = 107.75.
    QTest::newRow("com desconto tira o do item") << "100" << "5" << "10.5" << "2.25" << "50" << "1000" << "0"
                                                 << "107.75";
    // With neither products nor service, the item's discount is not taken, so 100 stays 100.
    QTest::newRow("desconto sem produtos nem servico") << "100" << "5" << "0" << "0" << "50" << "0" << "0" << "100";
    // A service value alone is enough for the discount to count: 100 − 5 = 95.
    QTest::newRow("desconto so com servico") << "100" << "5" << "0" << "0" << "50" << "0" << "200" << "95";
    // A negative note discount counts as no discount.
    QTest::newRow("desconto negativo nao conta") << "100" << "5" << "0" << "0" << "-1" << "1000" << "0" << "100";
}

void TesteExternoListas::rateioEsperado() {
    QFETCH(QString, total);
    QFETCH(QString, descontoItem);
    QFETCH(QString, frete);
    QFETCH(QString, despesas);
    QFETCH(QString, descontosNota);
    QFETCH(QString, produtos);
    QFETCH(QString, servico);
    RateioCusto r;
    r.VALOR_TOTAL = D(total);
    r.DESCONTO_NOTA = D(descontoItem);
    r.VALOR_FRETE = D(frete);
    r.DESPESAS_ACESSORIAS = D(despesas);
    r.descontosNota = D(descontosNota);
    r.totalProdutosNota = D(produtos);
    r.valorServicoNota = D(servico);
    QTEST(T(ValorEsperadoRateio(r)), "esperado");
}

void TesteExternoListas::rateioFechaNoCentavo_data() {
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("distribuido");
    QTest::addColumn<QString>("textoDistribuido"); // empty: the item closes
    QTest::addColumn<QString>("textoEsperado");
    // Amounts are compared at the cent: 100.004 closes with 100, and 100.005 closes with 100.01,
    // so half a cent rounds up here.
    QTest::newRow("igual") << "1234.56" << "1234.56" << "" << "";
    // The message shows both amounts in Brazilian form, with dots for thousands and a comma before
    // the cents.
    QTest::newRow("um centavo a menos") << "100" << "99.99" << "99,99" << "100,00";
    QTest::newRow("um centavo a mais") << "1234567.89" << "1234567.9" << "1.234.567,90" << "1.234.567,89";
    QTest::newRow("fracao de centavo fecha") << "100.004" << "100" << "" << "";
    QTest::newRow("meio centavo arredonda para cima") << "100.005" << "100.01" << "" << "";
    // Distributing nothing is still a mismatch, shown as 0,00.
    QTest::newRow("nada distribuido") << "50" << "0" << "0,00" << "50,00";
}

// Only the start and the end of the message are fixed. The part between them is checked to be
// exactly one line break, either \n or \r\n.
void TesteExternoListas::rateioFechaNoCentavo() {
    QFETCH(QString, total);
    QFETCH(QString, distribuido);
    QFETCH(QString, textoDistribuido);
    QFETCH(QString, textoEsperado);
    RateioCusto r;
    r.VALOR_TOTAL = D(total);
    r.distribuido = D(distribuido);
    const auto m = VerificaRateio(r);
    if (textoDistribuido.isEmpty()) {
        QVERIFY2(!m, m ? qPrintable(m->texto) : "");
        return;
    }
    QVERIFY(m.has_value());
    QVERIFY(m->tipo == Mensagem::Tipo::Erro);
    const QString inicio = QStringLiteral("O total do rateio custo ( ") + textoDistribuido +
                           QStringLiteral(" ) não confere com o ");
    const QString fim = QStringLiteral("valor da nota ( ") + textoEsperado + QStringLiteral(" ) !");
    QVERIFY2(m->texto.startsWith(inicio), qPrintable(m->texto));
    QVERIFY2(m->texto.endsWith(fim), qPrintable(m->texto));
    const QString meio = m->texto.mid(inicio.size(), m->texto.size() - inicio.size() - fim.size());
    QVERIFY2(meio == QStringLiteral("\n") || meio == QStringLiteral("\r\n"), qPrintable(m->texto));
}

// Half a cent goes up here (0.005 becomes 0,01), unlike the half-to-even rounding of return
// totals. A negative keeps its sign before the digits.
void TesteExternoListas::formataValorBr_data() {
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("zero") << "0" << "0,00";
    // 1234567.891 drops the third decimal and reads 1.234.567,89.
    QTest::newRow("milhares") << "1234567.891" << "1.234.567,89";
    QTest::newRow("meio centavo") << "0.005" << "0,01";
    QTest::newRow("negativo") << "-1.5" << "-1,50";
    QTest::newRow("bilhoes") << "12345678901.23" << "12.345.678.901,23";
}

void TesteExternoListas::formataValorBr() {
    QFETCH(QString, valor);
    QTEST(FormataValorBr(D(valor)), "texto");
}

// ============================================================================================
// Saves against the database

namespace {

// The demo rows the invoice's lists need (companies, NF-e, invoices, items, the lists' own), not
// those of the payables, slips and integrations, which these cases never read.
bool carregaDemoListas(const brexa::test::TestDatabase& banco) {
    // The directory comes from a macro set at build time. The files are read and run in the listed
    // order.
    const QDir pasta(QStringLiteral(BREXA_SOURCE_DIR "/database/demo"));
    for (const char* nome : {"10_empresa.sql", "31_edocs.sql", "40_notas_entrada.sql", "42_itens.sql", "43_listas.sql"}) {
        QFile arquivo(pasta.filePath(QString::fromLatin1(nome)));
        // A file that cannot be opened fails the whole load. Each file's SQL is run as a single
        // batch.
        if (!arquivo.open(QIODevice::ReadOnly)) return false;
        banco.exec(QString::fromUtf8(arquivo.readAll()));
    }
    return true;
}

// Those rows loaded once into a model of this process, which each case copies.
QString modeloListas() {
    // Callers treat an empty model name as a failed load.
    return brexa::test::TestDatabase::modelo(QStringLiteral("listas"), carregaDemoListas);
}

// The browser's header query of company `empresa` on invoice `chave`, cached as the browser keeps
// it; a negative key lists the whole period and stands on that invoice. False when not found.
bool abreNavegador(brexa::db::Query& notas, brexa::db::UpdateSQL& upd, int empresa, int chave) {
    using namespace brexa;
    // The period runs from 2000 to 2100, and CANCELADA, DENEGADA and FECHADA are all given "S", so
    // the cases do not depend on an invoice's date or state.
    notas.setSQL(QString::fromUtf8(invoices::sql::Q_Nota_Entrada));
    notas.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    notas.paramByName(QStringLiteral("DATA_INICIAL")).setValue(QDate(2000, 1, 1));
    notas.paramByName(QStringLiteral("DATA_FINAL")).setValue(QDate(2100, 1, 1));
    // For a negative chave the key sent is 0, and the invoice is then found by walking the rows to
    // the one whose SEQUENCIAL_NOTA_ENTRADA equals -chave.
    notas.paramByName(QStringLiteral("CHAVE")).setValue(chave < 0 ? 0 : chave);
    for (const char* p : {"CANCELADA", "DENEGADA", "FECHADA"})
        notas.paramByName(QString::fromLatin1(p)).setValue(QStringLiteral("S"));
    // The caller owns upd, and the query keeps its address as its update object. With cached
    // updates on, edits reach the database only when they are applied.
    upd = invoices::UpdNotaEntrada();
    notas.setCachedUpdates(true);
    notas.setUpdateObject(&upd);
    notas.open();
    // A real key must find exactly one row.
    if (chave >= 0) return notas.recordCount() == 1;
    notas.first();
    while (!notas.eof() && notas.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asString() != QString::number(-chave))
        notas.next();
    return !notas.eof();
}

// What the clerk saw of one opening of an item editor from the invoice form.
struct Edicao {
    bool abriuNota = false;
    bool abriuEditor = false;
    bool ficouEmEdicao = false; // the row was still in edit after the save
    // Box texts come first, then exception texts, in the order editaItem joins them.
    QStringList mensagens;
};

// Opens invoice `chave` of company `empresa` as the browser would, its item editor `Editor`
// through `botao`, runs `acao` in the editor and saves with the editor's button.
template <class Editor>
Edicao editaItem(int empresa, int chave, bool somenteConsulta,
                 const std::function<void(brexa::invoices::ListasNotaEntrada&)>& botao,
                 const std::function<void(Editor&)>& acao,
                 const std::function<void(brexa::db::Query&)>& depois = {}) {
    using namespace brexa;
    using namespace brexa::invoices;
    Edicao r;
    // While this call runs, boxes go to a recording service that keeps their texts and gives back
    // any answer set with answer().
    auto msgs = std::make_shared<RecordingMessageService>();
    ScopedMessageService escopo(msgs);
    db::Query notas;
    db::UpdateSQL upd;
    // When the browser cannot stand on the invoice, the empty Edicao is returned, with abriuNota
    // false.
    if (!abreNavegador(notas, upd, empresa, chave)) return r;
    TF_NotasEntradaDetalhe form(notas);
    // The handlers are set up before form.Abre. The invoice handler presses botao, and the editor
    // handler nested inside it drives the editor that this press opens.
    quandoAbrir<TF_NotasEntradaDetalhe>([&](TF_NotasEntradaDetalhe* fm) {
        r.abriuNota = true;
        quandoAbrir<Editor>([&](Editor* ed) {
            r.abriuEditor = true;
            // An Abort is swallowed without adding text. Any other exception keeps its what(), so
            // a refused save still lets the case go on to close the editor.
            try {
                acao(*ed);
                if (!somenteConsulta) ed->B_GravaClick(); // a look has no save button to press
            } catch (const brexa::Abort&) {
            } catch (const std::exception& e) {
                r.mensagens << QString::fromUtf8(e.what());
            }
            // This is read before leaving: a row still in Edit means the save did not go through,
            // which the failure cases expect.
            r.ficouEmEdicao = ed->MainTable && ed->MainTable->state() == db::DataSet::State::Edit;
            msgs->answer(MsgDlgBtn::No); // the close question: leave without saving
            ed->B_SairClick();
        });
        try {
            botao(*fm->Listas);
        } catch (const brexa::Abort&) {
        } catch (const std::exception& e) {
            r.mensagens << QString::fromUtf8(e.what());
        }
        // The invoice form is left the same way, with No given to its question on the way out.
        msgs->answer(MsgDlgBtn::No);
        fm->B_SairClick();
    });
    try {
        form.Abre(somenteConsulta);
    } catch (const std::exception& e) {
        r.mensagens << QString::fromUtf8(e.what());
    }
    // Boxes come first, then exception texts.
    r.mensagens = msgs->texts() + r.mensagens;
    // depois sees the browser query after both forms have closed, so a case can check where the
    // browser stands and what it holds.
    if (depois) depois(notas);
    return r;
}

// Types as a clerk would: it focuses the edit, selects its text, replaces it key by key and leaves
// it, so the editor's enter and exit handlers run around the typing. A missing edit fails the
// case, but returns only from this helper.
void digita(brexa::invoices::EditorItemOutro& ed, const char* edit, const QString& texto) {
    auto* e = qobject_cast<QLineEdit*>(ed.controle(QString::fromLatin1(edit)));
    QVERIFY2(e, edit);
    ed.foca(edit);
    e->selectAll();
    QTest::keyClicks(e, texto);
    ed.sai(edit);
}

// The demo's described item 151 of invoice 15 (company 2): 12075 kg at 10,35 (124976,25), its ICMS
// made a taxed situation, a description longer than the list shows and summary tax lines of its own.
const char* const kDescrito =
    "UPDATE brexa_pec.item_descricao_nota SET codigo_situacao_tributaria = '000',"
    " descricao = repeat('Bovino macho peso vivo ', 20) || 'fim' WHERE id_item_descricao_nota = 151;";
// The demo's livestock item 1000141 of invoice 14 (company 1), its ICMS made a taxed situation.
const char* const kEspecie =
    "UPDATE brexa_pec.item_especie_nota SET codigo_situacao_tributaria = '000', aliquota_icms = 12,"
    " reducao_base_icms = 0 WHERE id_item_especie_nota = 1000141;"
    "UPDATE brexa_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 14;";

} // namespace

void TesteExternoListas::descritoGravaComTributos_data() {
    QTest::addColumn<int>("falha"); // 0 none, 1 the generation raises, 2 the session ends while it runs
    QTest::newRow("linhas geradas na mesma gravacao") << 0;
    QTest::newRow("geracao que falha nao deixa nada") << 1;
    QTest::newRow("sessao encerrada nao deixa nada") << 2;
}

namespace {
// The clerk's session ends (as pg_terminate_backend from another desk would end it) when the
// summary tax lines are being written.
const char* const kEncerraSessao =
    "CREATE FUNCTION brexa_mat.encerra_sessao_teste() RETURNS trigger LANGUAGE plpgsql AS $f$"
    " BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $f$;"
    "CREATE TRIGGER encerra_sessao_teste AFTER INSERT ON brexa_mat.tributacao_entrada"
    " FOR EACH ROW EXECUTE FUNCTION brexa_mat.encerra_sessao_teste();";
} // namespace

void TesteExternoListas::descritoGravaComTributos() {
    using namespace brexa::invoices;
    QFETCH(int, falha);
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    f.bindAfter(QString::fromLatin1(kDescrito) +
                (falha == 1 ? QStringLiteral("INSERT INTO brexa_mat.falha_rotina VALUES ('GERA_TRIB_GADO_AVULSA');")
                            : QString()));
    // A snapshot of the invoice's summary tax lines, to show that a failed save leaves them as
    // they were.
    const QString linhasAntes = f.m_tdb.value(QStringLiteral(
        "SELECT string_agg(codigo_tipo_imposto || ':' || aliquota || ':' || imposto_creditado, ' ' ORDER BY 1)"
        " FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 15"));
    const QString descricao = f.m_tdb.value(QStringLiteral(
        "SELECT descricao FROM brexa_pec.item_descricao_nota WHERE id_item_descricao_nota = 151"));
    // The description is checked to be longer than 250 characters before the edit and is compared
    // whole after it, so the save must not cut it.
    QVERIFY(descricao.size() > 250);
    // With this trigger in place, the clerk's own insert of a summary line ends its session in the
    // middle of the save.
    if (falha == 2) f.m_tdb.exec(QString::fromLatin1(kEncerraSessao));

    // Opens the described item through SpeedButton2 and types a four-place ICMS rate; editaItem
    // then presses the save button.
    const Edicao e = editaItem<TF_NotasEntradaDetalheItemNota>(
        2, 15, false, [](ListasNotaEntrada& l) { l.SpeedButton2Click(); },
        [](TF_NotasEntradaDetalheItemNota& ed) {
            digita(ed, "DBEdit6", QStringLiteral("7,1234"));
        });
    QVERIFY2(e.abriuNota && e.abriuEditor, qPrintable(e.mensagens.join('|')));
    const QString item = f.m_tdb.value(QStringLiteral(
        "SELECT aliquota_icms || ':' || valor_icms_nfe || ':' || ncm FROM brexa_pec.item_descricao_nota"
        " WHERE id_item_descricao_nota = 151"));
    const QString linhas = f.m_tdb.value(QStringLiteral(
        "SELECT string_agg(codigo_tipo_imposto || ':' || aliquota || ':' || imposto_creditado, ' ' ORDER BY 1)"
        " FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 15"));
    QCOMPARE(f.m_tdb.value(QStringLiteral(
                 "SELECT descricao FROM brexa_pec.item_descricao_nota WHERE id_item_descricao_nota = 151")),
             descricao);
    if (!falha) {
        QVERIFY2(!e.ficouEmEdicao, qPrintable(e.mensagens.join('|')));
        // 7,1234 % of 124976,25 is 8902,5582...: the rate keeps its four places, the value its cents.
        QCOMPARE(item, QStringLiteral("7.1234:8902.56:01022990"));
        // Among the invoice's lines there must be a summary line of tax type 1 carrying the new
        // rate and value.
        QVERIFY2(linhas.contains(QStringLiteral("1:7.1234:8902.56")), qPrintable(linhas));
    } else {
        // On either failure the row stays in edit, the item keeps rate 12.0000 and value 0.00, and
        // the lines match the snapshot, so no part of the save remains.
        QVERIFY(e.ficouEmEdicao);
        QCOMPARE(item, QStringLiteral("12.0000:0.00:01022990"));
        QCOMPARE(linhas, linhasAntes);
        if (falha == 1)
            QVERIFY2(e.mensagens.join('|').contains(QStringLiteral("GERA_TRIB_GADO_AVULSA")),
                     qPrintable(e.mensagens.join('|')));
        else
            QVERIFY2(!e.mensagens.isEmpty(), "the clerk is told the save was not made");
    }
}

namespace {

// What the clerk met leaving an item editor, and then the invoice form, after the session ended.
struct SaidaSemSessao {
    bool abriu = false;
    bool perguntou = false;     // the close question came
    bool editorFechou = false;  // "don't save" closed the editor
    bool notaFechou = false;    // and then the invoice form
    QStringList contou;         // what the clerk was told before leaving
    QStringList mensagens;
};

// Boxes recorded as the base does; the close question answered "don't save" wherever it comes
// (after the failure a close step meets, if any).
class NaoGrava : public brexa::RecordingMessageService {
public:
    // The base records every box. Only the exact close question is answered No; any other box gets
    // the base's answer.
    brexa::MsgDlgBtn message(const brexa::MessageRequest& pedido) override {
        const brexa::MsgDlgBtn b = RecordingMessageService::message(pedido);
        return pedido.text == QStringLiteral("Dados alterados. Deseja gravar o registro?") ? brexa::MsgDlgBtn::No : b;
    }
};

// Opens the item editor `Editor` of invoice `chave` through `botao`, types with `acao`, ends the
// clerk's session from another one (before a save the clerk then tries, or with the editor idle)
// and leaves the editor and the invoice form by `saida`, answering "don't save".
template <class Editor>
SaidaSemSessao saiSemSessao(BoundFixture& f, int empresa, int chave,
                            const std::function<void(brexa::invoices::ListasNotaEntrada&)>& botao,
                            const std::function<void(Editor&)>& acao, const QString& saida, bool grava) {
    using namespace brexa;
    using namespace brexa::invoices;
    SaidaSemSessao r;
    auto msgs = std::make_shared<NaoGrava>();
    ScopedMessageService escopo(msgs);
    db::Query notas;
    db::UpdateSQL upd;
    if (!abreNavegador(notas, upd, empresa, chave)) return r;
    // There are three roads out of a window: Esc on the active window, closing the window, or its
    // exit button. The result is whether the window is hidden afterwards.
    const auto sai = [&](QDialog* janela, QToolButton* sair) {
        if (saida == u"esc") {
            // The window is made active first so that the Escape key reaches it.
            QApplication::setActiveWindow(janela);
            QTest::keyClick(janela, Qt::Key_Escape);
        } else if (saida == u"fechar") {
            janela->close();
        } else {
            sair->click();
        }
        return !janela->isVisible();
    };
    TF_NotasEntradaDetalhe form(notas);
    quandoAbrir<TF_NotasEntradaDetalhe>([&](TF_NotasEntradaDetalhe* fm) {
        quandoAbrir<Editor>([&](Editor* ed) {
            r.abriu = true;
            acao(*ed);
            // The fixture's bound connection, found by its backend pid, is terminated from the
            // test's own connection while the editor is open.
            f.m_tdb.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(PQbackendPID(f.m_conn)));
            // With grava, the save is tried on the ended session; without it, the editor stays
            // idle.
            if (grava) ed->B_Grava->click();
            r.contou = msgs->texts();
            // contou holds what was shown so far. The count taken here lets the close question be
            // looked for only among the boxes shown while leaving.
            const qsizetype antes = msgs->texts().size();
            r.editorFechou = sai(ed, ed->B_Sair);
            r.perguntou = msgs->texts().mid(antes).contains(QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        });
        guard([&] { botao(*fm->Listas); });
        r.notaFechou = sai(fm, fm->B_Sair);
    });
    guard([&] { form.Abre(false); });
    r.mensagens = msgs->texts();
    return r;
}

} // namespace

// The clerk's session ends (as another desk's pg_terminate_backend ends it) while an item editor
// is open, during a save or with the editor idle: every road out of the editor still asks its
// question, "don't save" closes it, and the invoice form closes the same way; nothing is stored.
void TesteExternoListas::fechaSemSessao_data() {
    QTest::addColumn<int>("editor"); // 0 described, 1 livestock, 2 customer return
    QTest::addColumn<QString>("saida");
    QTest::addColumn<bool>("grava");
    QTest::newRow("described, exit button, ended in a save") << 0 << "sair" << true;
    QTest::newRow("described, exit button, ended while idle") << 0 << "sair" << false;
    QTest::newRow("described, Esc, ended in a save") << 0 << "esc" << true;
    QTest::newRow("described, close box, ended in a save") << 0 << "fechar" << true;
    QTest::newRow("livestock, Esc, ended in a save") << 1 << "esc" << true;
    QTest::newRow("livestock, close box, ended while idle") << 1 << "fechar" << false;
    QTest::newRow("return, exit button, ended in a save") << 2 << "sair" << true;
    QTest::newRow("return, Esc, ended while idle") << 2 << "esc" << false;
}

void TesteExternoListas::fechaSemSessao() {
    using namespace brexa::invoices;
    QFETCH(int, editor);
    QFETCH(QString, saida);
    QFETCH(bool, grava);
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    // The return editor needs no setup, so a no-op statement is bound for it.
    f.bindAfter(QString::fromLatin1(editor == 0 ? kDescrito : editor == 1 ? kEspecie : "SELECT 1;"));
    // One JSON row snapshot per editor, read before and after, to show that nothing was stored.
    const QString linha[] = {
        "SELECT row_to_json(i)::text FROM brexa_pec.item_descricao_nota i WHERE id_item_descricao_nota = 151",
        "SELECT row_to_json(i)::text FROM brexa_pec.item_especie_nota i WHERE id_item_especie_nota = 1000141",
        "SELECT row_to_json(i)::text FROM brexa_ven.devolucao_cliente_item i WHERE id_devolucao_cliente_item = 1000561"};
    const QString antes = f.m_tdb.value(linha[editor]);
    SaidaSemSessao r;
    if (editor == 0)
        r = saiSemSessao<TF_NotasEntradaDetalheItemNota>(
            f, 2, 15, [](ListasNotaEntrada& l) { l.SpeedButton2Click(); },
            [](TF_NotasEntradaDetalheItemNota& ed) { digita(ed, "DBEdit6", QStringLiteral("7,1234")); }, saida, grava);
    else if (editor == 1)
        r = saiSemSessao<TF_NotasEntradaDetalheItemEspecie>(
            f, 1, 14, [](ListasNotaEntrada& l) { l.SpeedButton3Click(); },
            [](TF_NotasEntradaDetalheItemEspecie& ed) { digita(ed, "DBEdit6", QStringLiteral("7,5")); }, saida, grava);
    else
        r = saiSemSessao<TF_NotasEntradaDetalheItemDevolucao>(
            f, 1, 56, [](ListasNotaEntrada& l) { l.b_modifica_item_devolucaoClick(); },
            [](TF_NotasEntradaDetalheItemDevolucao& ed) { digita(ed, "DBEditFrete", QStringLiteral("3,5")); },
            saida, grava);
    const QString todas = r.mensagens.join(u'|');
    QVERIFY2(r.abriu, qPrintable(todas));
    QVERIFY2(r.perguntou, qPrintable(todas));
    QVERIFY2(r.editorFechou, qPrintable(todas));
    QVERIFY2(r.notaFechou, qPrintable(todas));
    // A save tried on the ended session said it was not made.
    if (grava) QVERIFY2(!r.contou.isEmpty(), qPrintable(todas));
    QCOMPARE(f.m_tdb.value(linha[editor]), antes);
}

void TesteExternoListas::especieGravaComTributos_data() {
    QTest::addColumn<bool>("falha");
    QTest::newRow("linhas resumidas na mesma gravacao") << false;
    QTest::newRow("geracao que falha nao deixa nada") << true;
}

void TesteExternoListas::especieGravaComTributos() {
    using namespace brexa::invoices;
    QFETCH(bool, falha);
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    // Putting the routine's name into falha_rotina makes the summary generation fail for the
    // failing row.
    f.bindAfter(QString::fromLatin1(kEspecie) +
                (falha ? QStringLiteral("INSERT INTO brexa_mat.falha_rotina VALUES ('GERA_TRIBUTACAO_RESUMIDA');")
                       : QString()));
    const QString itemAntes = f.m_tdb.value(QStringLiteral(
        "SELECT aliquota_icms || ':' || base_calculo_icms || ':' || valor_icms_nfe FROM brexa_pec.item_especie_nota"
        " WHERE id_item_especie_nota = 1000141"));
    const QString linhasAntes = f.m_tdb.value(QStringLiteral(
        "SELECT string_agg(codigo_tipo_imposto || ':' || aliquota || ':' || imposto_creditado, ' ' ORDER BY 1)"
        " FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 14"));
    const Edicao e = editaItem<TF_NotasEntradaDetalheItemEspecie>(
        1, 14, false, [](ListasNotaEntrada& l) { l.SpeedButton3Click(); },
        [](TF_NotasEntradaDetalheItemEspecie& ed) { digita(ed, "DBEdit6", QStringLiteral("7,5")); });
    QVERIFY2(e.abriuNota && e.abriuEditor, qPrintable(e.mensagens.join('|')));
    const QString item = f.m_tdb.value(QStringLiteral(
        "SELECT aliquota_icms || ':' || base_calculo_icms || ':' || valor_icms_nfe FROM brexa_pec.item_especie_nota"
        " WHERE id_item_especie_nota = 1000141"));
    const QString linhas = f.m_tdb.value(QStringLiteral(
        "SELECT string_agg(codigo_tipo_imposto || ':' || aliquota || ':' || imposto_creditado, ' ' ORDER BY 1)"
        " FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 14"));
    if (!falha) {
        QVERIFY2(!e.ficouEmEdicao, qPrintable(e.mensagens.join('|')));
        // 7,5 % of the whole 46648,00.
        QCOMPARE(item, QStringLiteral("7.5000:46648.00:3498.60"));
        QVERIFY2(linhas.contains(QStringLiteral("1:7.5000:3498.60")), qPrintable(linhas));
    } else {
        // A failed generation leaves the row in edit, and both the item and the summary lines as
        // they were.
        QVERIFY(e.ficouEmEdicao);
        QCOMPARE(item, itemAntes);
        QCOMPARE(linhas, linhasAntes);
    }
}

// With the item's CFOP cleared, the save is refused with the CFOP box, the row stays in edit and
// the stored ICMS rate is still 12.0000.
void TesteExternoListas::especieSemCfopRecusada() {
    using namespace brexa::invoices;
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    f.bindAfter(QString::fromLatin1(kEspecie) +
                QStringLiteral("UPDATE brexa_pec.item_especie_nota SET codigo_natureza_operacao = NULL"
                               " WHERE id_item_especie_nota = 1000141;"));
    const Edicao e = editaItem<TF_NotasEntradaDetalheItemEspecie>(
        1, 14, false, [](ListasNotaEntrada& l) { l.SpeedButton3Click(); },
        [](TF_NotasEntradaDetalheItemEspecie& ed) { digita(ed, "DBEdit6", QStringLiteral("7,5")); });
    QVERIFY2(e.abriuEditor, qPrintable(e.mensagens.join('|')));
    QVERIFY(e.ficouEmEdicao);
    QVERIFY2(e.mensagens.contains(QStringLiteral("Atenção! Não é possível gravar sem informar o \"CFOP\", verifique. !")),
             qPrintable(e.mensagens.join('|')));
    QCOMPARE(f.m_tdb.value(QStringLiteral(
                 "SELECT aliquota_icms FROM brexa_pec.item_especie_nota WHERE id_item_especie_nota = 1000141")),
             QStringLiteral("12.0000"));
}

namespace {

// Opens the goods item 1 of the demo invoice 1 (company 1) on the invoice form, brings its lot tab
// to the front and runs `acao` there; the form is left without saving the item.
struct AberturaItem {
    bool abriu = false;
    QStringList mensagens;
};
// Opens invoice chave of company empresa and walks its item list to the one whose
// SEQUENCIAL_ITEM_ENTRADA equals item. It opens that item with the visible modify button, runs
// acao in the item window and leaves with No to its questions.
AberturaItem abreItem(int empresa, int chave, const QString& item, bool somenteConsulta,
                      const std::function<void(brexa::invoices::TF_NotasEntradaDetalheItem&)>& acao) {
    using namespace brexa;
    using namespace brexa::invoices;
    AberturaItem r;
    auto msgs = std::make_shared<RecordingMessageService>();
    ScopedMessageService escopo(msgs);
    db::Query notas;
    db::UpdateSQL upd;
    if (!abreNavegador(notas, upd, empresa, chave)) return r;
    TF_NotasEntradaDetalhe form(notas);
    quandoAbrir<TF_NotasEntradaDetalhe>([&](TF_NotasEntradaDetalhe* fm) {
        quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* it) {
            r.abriu = true;
            try {
                acao(*it);
            } catch (const brexa::Abort&) {
            } catch (const std::exception& e) {
                r.mensagens << QString::fromUtf8(e.what());
            }
            // Four No answers are set, so each of up to four questions asked on leaving gets No.
            for (int i = 0; i < 4; ++i) msgs->answer(MsgDlgBtn::No);
            // Errors raised on leaving are dropped, so the case reports what acao found.
            try {
                it->B_SairClick();
            } catch (...) {
            }
        });
        try {
            fm->Q_Item_Entrada->first();
            while (!fm->Q_Item_Entrada->eof() &&
                   fm->Q_Item_Entrada->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).asString() != item)
                fm->Q_Item_Entrada->next();
            // The form has two modify buttons; whichever one is visible is the one clicked.
            if (fm->b_modifica_item->isVisible()) fm->b_modifica_item->click();
            else fm->b_modifica_item10->click();
        } catch (const std::exception& e) {
            r.mensagens << QString::fromUtf8(e.what());
        }
        msgs->answer(MsgDlgBtn::No);
        fm->B_SairClick();
    });
    try {
        form.Abre(somenteConsulta);
    } catch (const std::exception& e) {
        r.mensagens << QString::fromUtf8(e.what());
    }
    r.mensagens = msgs->texts() + r.mensagens;
    return r;
}

// Always item 1 of invoice 1 of company 1, the item the lot cases use.
AberturaItem abreLotes(bool somenteConsulta, const std::function<void(brexa::invoices::TF_NotasEntradaDetalheItem&)>& acao) {
    return abreItem(1, 1, QStringLiteral("1"), somenteConsulta, acao);
}

// Setting the tab that is already current would not change anything, so in that case the change
// handler is called directly for the same effect.
void abaLote(brexa::invoices::TF_NotasEntradaDetalheItem& it) {
    QVERIFY(it.PageControl1 && it.TabLoteValidade);
    if (it.PageControl1->currentWidget() == it.TabLoteValidade) it.PageControl1Change();
    else it.PageControl1->setCurrentWidget(it.TabLoteValidade);
}

} // namespace

void TesteExternoListas::loteTotalContaTransferenciaUmaVez() {
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    // The transferred lot 2 also names the item as its own: 155,0010 of its own plus 1 transferred.
    f.bindAfter(QStringLiteral("UPDATE brexa_mat.lote_validade SET sequencial_item_entrada = 1 WHERE id_lote_validade = 2;"));
    QString total;
    int linhas = -1;
    const auto r = abreLotes(false, [&](brexa::invoices::TF_NotasEntradaDetalheItem& it) {
        abaLote(it);
        // The rows listed on the lot tab and the total field are read while the tab is in front.
        linhas = it.Q_LoteValidade->recordCount();
        total = it.Q_TotalLote->fieldByName(QStringLiteral("QUANTIDADE")).asString();
    });
    QVERIFY2(r.abriu, qPrintable(r.mensagens.join('|')));
    QCOMPARE(linhas, 2);
    // The total text uses a comma. It is changed to a point and normalised through decimalOf
    // before the comparison.
    QCOMPARE(brexa::db::decimalOf(QVariant(total.replace(',', '.')))->toString(), QStringLiteral("156.001"));
}

void TesteExternoListas::loteValidadeNoDiaDoHorarioDeVerao() {
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    // The server's clock a few days before a DST-start day of the old Brazilian zone.
    f.bindAfter(QStringLiteral("DELETE FROM brexa.relogio_servidor;"
                               "INSERT INTO brexa.relogio_servidor (fixo) VALUES ('2018-11-01 10:00:00');"));
    const auto r = abreLotes(false, [&](brexa::invoices::TF_NotasEntradaDetalheItem& it) {
        abaLote(it);
        auto& lotes = *it.Q_LoteValidade;
        lotes.first();
        while (!lotes.eof() && lotes.fieldByName(QStringLiteral("ID_LOTE_VALIDADE")).asString() != QStringLiteral("1"))
            lotes.next();
        QVERIFY(!lotes.eof());
        // The lot is changed through the tab's modify button. Leaving column 6 of the grid then
        // runs the checks and stores the row.
        it.b_ModificaLoteClick();
        lotes.fieldByName(QStringLiteral("DATA_VALIDADE")).setAsDate(QDate(2018, 11, 4));
        lotes.fieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).setAsString(QStringLiteral("LF-0001/2018-ABCDEFGHIJKLMNOP"));
        it.DBGrid2ColExit(6);
    });
    QVERIFY2(r.abriu, qPrintable(r.mensagens.join('|')));
    // The stored date is the 4th itself, not shifted by a day. The quantity is untouched and the
    // long factory number is kept whole.
    QCOMPARE(f.m_tdb.value(QStringLiteral(
                 "SELECT data_validade || ':' || quantidade || ':' || numero_lote_fabrica FROM brexa_mat.lote_validade"
                 " WHERE id_lote_validade = 1")),
             QStringLiteral("2018-11-04:155.0010:LF-0001/2018-ABCDEFGHIJKLMNOP"));
}

void TesteExternoListas::loteDigitadoNoGrid_data() {
    QTest::addColumn<QString>("quantidade");
    QTest::addColumn<QString>("numero"); // "<null>": NULL
    QTest::addColumn<QString>("mensagem"); // empty: none
    QTest::addColumn<QString>("gravado");  // the lot as stored afterwards
    const QString acima = QStringLiteral("Quantidade do Lote não pode ser maior que a Quantidade da Nota !");
    const QString semNumero = QStringLiteral("Número do Lote não pode ser nulo! ");
    // A four-place quantity is stored exactly as typed.
    QTest::newRow("quantidade de 4 casas") << "155,0009" << "LF-9" << "" << "155.0009:LF-9";
    // Above the invoice's quantity the warning appears, but the lot is stored anyway.
    QTest::newRow("acima da nota fica gravado") << "99999999999,9999" << "LF-9" << acima << "99999999999.9999:LF-9";
    // A refused number leaves the stored lot as the demo has it, quantity included.
    QTest::newRow("numero vazio como nulo") << "100" << "" << semNumero << "155.0010:LF-001";
    QTest::newRow("numero nulo") << "100" << "<null>" << semNumero << "155.0010:LF-001";
}

void TesteExternoListas::loteDigitadoNoGrid() {
    QFETCH(QString, quantidade);
    QFETCH(QString, numero);
    QFETCH(QString, mensagem);
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    // No change to the model is needed, so a no-op statement is bound.
    f.bindAfter(QStringLiteral("SELECT 1"));
    const auto r = abreLotes(false, [&](brexa::invoices::TF_NotasEntradaDetalheItem& it) {
        abaLote(it);
        auto& lotes = *it.Q_LoteValidade;
        lotes.first();
        while (!lotes.eof() && lotes.fieldByName(QStringLiteral("ID_LOTE_VALIDADE")).asString() != QStringLiteral("1"))
            lotes.next();
        QVERIFY(!lotes.eof());
        it.b_ModificaLoteClick();
        lotes.fieldByName(QStringLiteral("QUANTIDADE")).setAsString(quantidade);
        if (numero == QStringLiteral("<null>")) lotes.fieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).clear();
        else lotes.fieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).setAsString(numero);
        it.DBGrid2ColExit(6);
    });
    QVERIFY2(r.abriu, qPrintable(r.mensagens.join('|')));
    // Without an expected message, only the above-quantity warning is ruled out.
    if (mensagem.isEmpty()) QVERIFY2(!r.mensagens.contains(QStringLiteral("Quantidade do Lote não pode ser maior que a Quantidade da Nota !")), qPrintable(r.mensagens.join('|')));
    else QVERIFY2(r.mensagens.contains(mensagem), qPrintable(r.mensagens.join('|')));
    QTEST(f.m_tdb.value(QStringLiteral(
              "SELECT quantidade || ':' || coalesce(numero_lote_fabrica, '<null>') FROM brexa_mat.lote_validade"
              " WHERE id_lote_validade = 1")),
          "gravado");
}

void TesteExternoListas::loteGeradoUmaVez() {
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    // Item 1 without lots; its material has two products.
    f.bindAfter(QStringLiteral("DELETE FROM brexa_mat.lote_validade_transferencia;"
                               "DELETE FROM brexa_mat.lote_validade WHERE sequencial_item_entrada = 1;"
                               "INSERT INTO brexa_ven.produto (sequencial_produto, codigo_produto, codigo_material)"
                               " VALUES (9300, 'L8B', 8);"));
    const QString contagem = QStringLiteral("SELECT count(*) FROM brexa_mat.lote_validade WHERE sequencial_item_entrada = 1");
    QString primeira, segunda;
    const auto r = abreLotes(false, [&](brexa::invoices::TF_NotasEntradaDetalheItem& it) {
        // The lot tab is brought up, left for the first page and brought up again. The second
        // visit must list the same rows, not a second set.
        abaLote(it);
        primeira = QString::number(it.Q_LoteValidade->recordCount());
        it.PageControl1->setCurrentIndex(0);
        abaLote(it);
        segunda = QString::number(it.Q_LoteValidade->recordCount());
    });
    QVERIFY2(r.abriu, qPrintable(r.mensagens.join('|')));
    const QString produtos = f.m_tdb.value(QStringLiteral("SELECT count(*) FROM brexa_ven.produto WHERE codigo_material = 8"));
    // One lot is generated per product of the item's material.
    QCOMPARE(primeira, produtos);
    QCOMPARE(segunda, produtos);
    // Generated lots are kept whatever happens to the item; empty ones go when the item closes.
    QVERIFY(f.m_tdb.value(contagem).toInt() <= produtos.toInt());
}

void TesteExternoListas::loteConsultaNaoGera_data() {
    QTest::addColumn<bool>("semDireito"); // the clerk may not update; else the invoice opened to look
    QTest::newRow("nota aberta para consulta") << false;
    QTest::newRow("usuario sem direito de alterar") << true;
}

// Both rows open the invoice only to look, and the second also removes the clerk's update right.
// The item's lots were deleted beforehand, and none may be generated, listed or stored.
void TesteExternoListas::loteConsultaNaoGera() {
    QFETCH(bool, semDireito);
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    f.bindAfter(QStringLiteral("DELETE FROM brexa_mat.lote_validade_transferencia;"
                               "DELETE FROM brexa_mat.lote_validade WHERE sequencial_item_entrada = 1;") +
                (semDireito ? QStringLiteral("DELETE FROM brexa.direito_usuario WHERE usuario = 'OPERADOR';"
                                             "INSERT INTO brexa.direito_usuario (usuario, no_update) VALUES ('OPERADOR', 1);")
                            : QString()));
    int linhas = -1;
    bool custoModificavel = true;
    const auto r = abreLotes(true, [&](brexa::invoices::TF_NotasEntradaDetalheItem& it) {
        abaLote(it);
        linhas = it.Q_LoteValidade->recordCount();
        custoModificavel = it.b_modify_obj_custo_empenho->isEnabled();
    });
    QVERIFY2(r.abriu, qPrintable(r.mensagens.join('|')));
    // Nor are its cost-object lines open to change.
    QVERIFY(!custoModificavel);
    QCOMPARE(f.m_tdb.value(QStringLiteral("SELECT count(*) FROM brexa_mat.lote_validade WHERE sequencial_item_entrada = 1")),
             QStringLiteral("0"));
    QCOMPARE(linhas, 0);
}

void TesteExternoListas::loteConsultaNaoApagaVazio_data() {
    loteConsultaNaoGera_data();
}

void TesteExternoListas::loteConsultaNaoApagaVazio() {
    QFETCH(bool, semDireito);
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    // An empty lot beside the item's own: closing a look at the item keeps it.
    f.bindAfter(QStringLiteral("INSERT INTO brexa_mat.lote_validade (id_lote_validade, sequencial_item_entrada,"
                               " sequencial_produto, quantidade) VALUES (77, 1, 9008, 0);") +
                (semDireito ? QStringLiteral("DELETE FROM brexa.direito_usuario WHERE usuario = 'OPERADOR';"
                                             "INSERT INTO brexa.direito_usuario (usuario, no_update) VALUES ('OPERADOR', 1);")
                            : QString()));
    const auto r = abreLotes(true, [&](brexa::invoices::TF_NotasEntradaDetalheItem& it) { abaLote(it); });
    QVERIFY2(r.abriu, qPrintable(r.mensagens.join('|')));
    QCOMPARE(f.m_tdb.value(QStringLiteral("SELECT count(*) FROM brexa_mat.lote_validade WHERE id_lote_validade = 77")),
             QStringLiteral("1"));
}

// With origin 'R' on invoice 1, the modify button is disabled. A direct edit through the query
// still stores only the validity, so quantity 155.0010 and number LF-001 stay.
void TesteExternoListas::loteOrigemRSoValidade() {
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    f.bindAfter(QStringLiteral("UPDATE brexa_mat.nota_entrada SET origem = 'R' WHERE sequencial_nota_entrada = 1;"));
    bool modificaHabilitado = true;
    const auto r = abreLotes(false, [&](brexa::invoices::TF_NotasEntradaDetalheItem& it) {
        abaLote(it);
        modificaHabilitado = it.b_ModificaLote->isEnabled();
        auto& lotes = *it.Q_LoteValidade;
        lotes.first();
        while (!lotes.eof() && lotes.fieldByName(QStringLiteral("ID_LOTE_VALIDADE")).asString() != QStringLiteral("1"))
            lotes.next();
        QVERIFY(!lotes.eof());
        lotes.edit();
        lotes.fieldByName(QStringLiteral("QUANTIDADE")).setAsString(QStringLiteral("150"));
        lotes.fieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).setAsString(QStringLiteral("OUTRO"));
        lotes.fieldByName(QStringLiteral("DATA_VALIDADE")).setAsDate(QDate(2031, 2, 28));
        it.DBGrid2ColExit(6);
    });
    QVERIFY2(r.abriu, qPrintable(r.mensagens.join('|')));
    QVERIFY(!modificaHabilitado);
    QCOMPARE(f.m_tdb.value(QStringLiteral(
                 "SELECT data_validade || ':' || quantidade || ':' || numero_lote_fabrica FROM brexa_mat.lote_validade"
                 " WHERE id_lote_validade = 1")),
             QStringLiteral("2031-02-28:155.0010:LF-001"));
}

void TesteExternoListas::custoFechaNoCentavo_data() {
    QTest::addColumn<int>("plano");
    QTest::addColumn<QString>("ajuste"); // SQL on the item's second line; empty: as the demo has it
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QString>("distribuido");
    // Item 6 of invoice 3: 843,27 over two lines of 421,64 and 421,63.
    for (int plano : {0, 1}) {
        // The loop runs both charts of accounts, so every row appears twice with its plan in the
        // name.
        const QByteArray p = plano ? QByteArray(" plano unificado") : QByteArray(" plano de empenhos");
        QTest::newRow("linhas fecham" + p) << plano << "" << true << "";
        // Lowering the second cost line by a cent gives 421.64 + 421.62 = 843.26 against 843.27.
        QTest::newRow("um centavo a menos" + p)
            << plano << "UPDATE brexa_mat.objeto_custo_item_entrada SET valor = 421.62 WHERE id_objeto_custo_item_entrada = 2;"
            << false << "843,26";
        QTest::newRow("sem linhas" + p) << plano << "DELETE FROM brexa_mat.objeto_custo_item_entrada;" << false << "0,00";
    }
}

void TesteExternoListas::custoFechaNoCentavo() {
    QFETCH(int, plano);
    QFETCH(QString, ajuste);
    QFETCH(bool, fecha);
    QFETCH(QString, distribuido);
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    // plano_contas_unificado is set to the row's plan before the ajuste SQL runs.
    f.bindAfter(QStringLiteral("UPDATE brexa.config_brexa SET plano_contas_unificado = %1;").arg(plano) + ajuste);
    std::optional<bool> fechou;
    const auto r = abreItem(1, 3, QStringLiteral("6"), false, [&](brexa::invoices::TF_NotasEntradaDetalheItem& it) {
        // Verifica_Rateio's result is kept, and its box, if any, reaches r.mensagens.
        fechou = it.Verifica_Rateio();
    });
    QVERIFY2(r.abriu, qPrintable(r.mensagens.join('|')));
    QVERIFY(fechou.has_value());
    QCOMPARE(*fechou, fecha);
    const QString esperado = QStringLiteral("O total do rateio custo ( ") + distribuido + QStringLiteral(" ) não confere com o ");
    // The box is matched by its start and end only, so the line break between them does not
    // matter. It must show exactly when the lines do not close.
    const bool mostrou = std::any_of(r.mensagens.begin(), r.mensagens.end(),
                                     [&](const QString& m) { return m.startsWith(esperado) && m.endsWith(QStringLiteral("valor da nota ( 843,27 ) !")); });
    QVERIFY2(mostrou == !fecha, qPrintable(r.mensagens.join('|')));
}

void TesteExternoListas::doisClerksNaMesmaNota() {
    using namespace brexa::invoices;
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    // Invoice 35 (company 2) with described items 351 to 353, all of a taxed ICMS situation.
    f.bindAfter(QStringLiteral("UPDATE brexa_pec.item_descricao_nota SET codigo_situacao_tributaria = '000'"
                               " WHERE sequencial_nota_entrada = 35;"));
    // Another clerk saves item 353 with its summary tax lines and holds the transaction a moment.
    PGconn* outro = f.m_tdb.connect();
    std::atomic<int> passo{0};
    std::string erroOutro;
    std::thread clerk2([&] {
        try {
            // The other clerk locks the invoice header row, saves item 353 and generates the
            // summary lines. It then signals step 1 and keeps the transaction open for 1.5 s
            // before committing.
            brexa::test::execOn(outro, QStringLiteral("BEGIN"));
            brexa::test::execOn(outro, QStringLiteral(
                "SELECT 1 FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 35 FOR UPDATE"));
            brexa::test::execOn(outro, QStringLiteral(
                "UPDATE brexa_pec.item_descricao_nota SET aliquota_icms = 4, valor_icms_nfe = 1 WHERE id_item_descricao_nota = 353"));
            brexa::test::execOn(outro, QStringLiteral("CALL pkg_tributacao_entrada.gera_trib_gado_avulsa(35, 2)"));
            passo = 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            brexa::test::execOn(outro, QStringLiteral("COMMIT"));
        } catch (const std::exception& e) {
            erroOutro = e.what();
        }
        // Step 2 is set even after an error; the error is kept in erroOutro and checked after the
        // join.
        passo = 2;
    });
    const Edicao e = editaItem<TF_NotasEntradaDetalheItemNota>(
        2, 35, false, [](ListasNotaEntrada& l) { l.SpeedButton2Click(); },
        [&](TF_NotasEntradaDetalheItemNota& ed) {
            // The editor opens on item 351. It waits until the other clerk holds its transaction
            // before typing, so its save meets that open transaction.
            QCOMPARE(ed.MainTable->fieldByName(QStringLiteral("ID_ITEM_DESCRICAO_NOTA")).asString(), QStringLiteral("351"));
            while (passo == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            digita(ed, "DBEdit6", QStringLiteral("7"));
        });
    clerk2.join();
    PQfinish(outro);
    QVERIFY2(erroOutro.empty(), erroOutro.c_str());
    QVERIFY2(e.abriuEditor && !e.ficouEmEdicao, qPrintable(e.mensagens.join('|')));
    // Both saves stand, and each summary line is there once.
    QCOMPARE(f.m_tdb.value(QStringLiteral(
                 "SELECT string_agg(id_item_descricao_nota || ':' || aliquota_icms, ' ' ORDER BY 1)"
                 " FROM brexa_pec.item_descricao_nota WHERE sequencial_nota_entrada = 35")),
             QStringLiteral("351:7.0000 352:12.0000 353:4.0000"));
    // Each summary line of origin 'A' is distinct by tax type, nature and rate: the count of all
    // rows must equal the count of distinct ones.
    QCOMPARE(f.m_tdb.value(QStringLiteral(
                 "SELECT count(*) FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 35 AND origem = 'A'")),
             f.m_tdb.value(QStringLiteral(
                 "SELECT count(*) FROM (SELECT DISTINCT codigo_tipo_imposto, codigo_natureza_operacao, aliquota"
                 " FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 35 AND origem = 'A') x")));
    // There is exactly one ICMS summary line for each of the three rates 4, 7 and 12.
    QCOMPARE(f.m_tdb.value(QStringLiteral(
                 "SELECT string_agg(aliquota::text, ' ' ORDER BY aliquota) FROM brexa_mat.tributacao_entrada"
                 " WHERE sequencial_nota_entrada = 35 AND origem = 'A' AND codigo_tipo_imposto = 1")),
             QStringLiteral("4.0000 7.0000 12.0000"));
}

void TesteExternoListas::devolucaoAbrirNaoMudaImpostos() {
    using namespace brexa::invoices;
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    f.bindAfter(QStringLiteral("SELECT 1"));
    // The snapshot goes through jsonb and is compared as text, before and after a save with
    // nothing typed.
    const QString foto = QStringLiteral(
        "SELECT (row_to_json(d)::jsonb)::text FROM brexa_ven.devolucao_cliente_item d"
        " WHERE id_devolucao_cliente_item = 1000561");
    const QString antes = f.m_tdb.value(foto);
    // The clerk opens the item, types nothing and saves: its taxes stay as stored.
    const Edicao e = editaItem<TF_NotasEntradaDetalheItemDevolucao>(
        1, 56, false, [](ListasNotaEntrada& l) { l.b_modifica_item_devolucaoClick(); },
        [](TF_NotasEntradaDetalheItemDevolucao&) {});
    QVERIFY2(e.abriuEditor, qPrintable(e.mensagens.join('|')));
    QCOMPARE(f.m_tdb.value(foto), antes);
}

void TesteExternoListas::devolucaoNavegadorFicaNaNota() {
    using namespace brexa::invoices;
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    f.bindAfter(QStringLiteral("SELECT 1"));
    QString chaveNavegador, freteNavegador;
    int linhas = 0;
    // The negative key opens the browser on the whole period, standing on invoice 56.
    const Edicao e = editaItem<TF_NotasEntradaDetalheItemDevolucao>(
        1, -56, false, [](ListasNotaEntrada& l) { l.b_modifica_item_devolucaoClick(); },
        [](TF_NotasEntradaDetalheItemDevolucao& ed) { digita(ed, "DBEditFrete", QStringLiteral("3,5")); },
        [&](brexa::db::Query& notas) {
            // Read after the forms have closed: the browser must still list several invoices and
            // stand on 56 with the new freight.
            linhas = notas.recordCount();
            chaveNavegador = notas.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asString();
            freteNavegador = brexa::db::decimalOf(notas.fieldByName(QStringLiteral("FRETE")).value())->toString();
        });
    QVERIFY2(e.abriuNota && e.abriuEditor, qPrintable(e.mensagens.join('|')));
    QVERIFY(linhas > 1);
    // The period's list is still there, on the return invoice, with its new freight.
    QCOMPARE(chaveNavegador, QStringLiteral("56"));
    QCOMPARE(freteNavegador, QStringLiteral("3.50"));
    QCOMPARE(f.m_tdb.value(QStringLiteral("SELECT frete FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 56")),
             QStringLiteral("3.50"));
}

void TesteExternoListas::devolucaoAtualizaNota_data() {
    QTest::addColumn<QString>("frete");  // typed into the item, empty: the ICMS rate instead
    QTest::addColumn<bool>("falha");     // ATUALIZAR_NOTA raises
    QTest::addColumn<QString>("freteItem");
    QTest::addColumn<QString>("freteNota");
    QTest::addColumn<QString>("freteDevolucao"); // empty: NULL
    QTest::addColumn<QString>("seguroDevolucao");
    // A four-place freight stays 12.3456 on the item. The invoice and the return header get 12.35,
    // and the header's insurance gets 0.00.
    QTest::newRow("frete de 4 casas") << "12,3456" << false << "12.3456" << "12.35" << "12.35" << "0.00";
    // Changing only the ICMS rate leaves the header's freight and insurance NULL, which read back
    // as empty.
    QTest::newRow("sem frete nem seguro nao grava na devolucao") << "" << false << "0.0000" << "0.00" << "" << "";
    // When ATUALIZAR_NOTA raises, the item keeps its typed freight. The invoice's freight and
    // total do not move, and the header stays NULL.
    QTest::newRow("falha no servidor nao deixa meia nota") << "12,3456" << true << "12.3456" << "0.00" << "" << "";
}

void TesteExternoListas::devolucaoAtualizaNota() {
    using namespace brexa::invoices;
    QFETCH(QString, frete);
    QFETCH(bool, falha);
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    // Return 756 of invoice 56 (company 1): three items without freight or insurance.
    f.bindAfter(falha ? QStringLiteral("INSERT INTO brexa_mat.falha_rotina VALUES ('ATUALIZAR_NOTA');")
                      : QStringLiteral("SELECT 1"));
    // The total before the edit, compared against in the failure row.
    const QString totalAntes = f.m_tdb.value(QStringLiteral(
        "SELECT valor_total FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 56"));
    QVariant chaveNavegador, freteNavegador;
    const Edicao e = editaItem<TF_NotasEntradaDetalheItemDevolucao>(
        1, 56, false, [](ListasNotaEntrada& l) { l.b_modifica_item_devolucaoClick(); },
        [&](TF_NotasEntradaDetalheItemDevolucao& ed) {
            QCOMPARE(ed.MainTable->fieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE_ITEM")).asString(),
                     QStringLiteral("1000561"));
            if (frete.isEmpty())
                digita(ed, "DBEdtAliquotaICMS", QStringLiteral("17"));
            else
                digita(ed, "DBEditFrete", frete);
        },
        [&](brexa::db::Query& notas) {
            chaveNavegador = notas.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
            freteNavegador = notas.fieldByName(QStringLiteral("FRETE")).value();
        });
    QVERIFY2(e.abriuNota && e.abriuEditor, qPrintable(e.mensagens.join('|')));
    QTEST(f.m_tdb.value(QStringLiteral(
              "SELECT valor_frete FROM brexa_ven.devolucao_cliente_item WHERE id_devolucao_cliente_item = 1000561")),
          "freteItem");
    QTEST(f.m_tdb.value(QStringLiteral("SELECT frete FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 56")),
          "freteNota");
    QTEST(f.m_tdb.value(QStringLiteral(
              "SELECT valor_frete FROM brexa_ven.devolucao_cliente WHERE id_devolucao_cliente = 756")),
          "freteDevolucao");
    QTEST(f.m_tdb.value(QStringLiteral(
              "SELECT valor_seguro FROM brexa_ven.devolucao_cliente WHERE id_devolucao_cliente = 756")),
          "seguroDevolucao");
    const QString total = f.m_tdb.value(QStringLiteral(
        "SELECT valor_total FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 56"));
    if (falha) {
        QCOMPARE(total, totalAntes);
        QVERIFY2(e.mensagens.join('|').contains(QStringLiteral("ATUALIZAR_NOTA")), qPrintable(e.mensagens.join('|')));
    } else {
        // The server's totals reached the invoice, and the browser still stands on it.
        const QString servidor = f.m_tdb.value(QStringLiteral(
            "SELECT round(sum(round(di.quantidade * di.valor_unitario, 2)) + sum(coalesce(di.valor_ipi_nfe, 0)"
            " + coalesce(di.valor_icms_st, 0) + coalesce(di.valor_frete, 0) + coalesce(di.valor_seguro, 0)), 2)"
            " FROM brexa_ven.devolucao_cliente_item di JOIN brexa_ven.devolucao_cliente_nota dn"
            " ON dn.id_devolucao_cliente_nota = di.id_devolucao_cliente_nota WHERE dn.id_devolucao_cliente = 756"));
        // The total must equal the sum worked out in SQL from the return's items: each quantity
        // times price rounded to cents, plus IPI, ST, freight and insurance, with the whole
        // rounded to cents.
        QCOMPARE(total, servidor);
        QCOMPARE(chaveNavegador.toString(), QStringLiteral("56"));
        QFETCH(QString, freteNota);
        // The browser's freight and the stored one are compared as decimals rather than as text.
        const auto naTela = brexa::db::decimalOf(freteNavegador);
        const auto gravado = brexa::db::decimalOf(QVariant(freteNota));
        QVERIFY(naTela && gravado);
        QVERIFY2(*naTela == *gravado, qPrintable(naTela->toString()));
    }
}

void TesteExternoListas::especieAliquotaIpiRecalcula() {
    using namespace brexa::invoices;
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    f.bindAfter(QString::fromLatin1(kEspecie) +
                QStringLiteral("UPDATE brexa_pec.item_especie_nota SET situacao_tributaria_ipi = '00'"
                               " WHERE id_item_especie_nota = 1000141;"));
    const Edicao e = editaItem<TF_NotasEntradaDetalheItemEspecie>(
        1, 14, false, [](ListasNotaEntrada& l) { l.SpeedButton3Click(); },
        [](TF_NotasEntradaDetalheItemEspecie& ed) { digita(ed, "DBEdit8", QStringLiteral("2,5")); });
    QVERIFY2(e.abriuEditor && !e.ficouEmEdicao, qPrintable(e.mensagens.join('|')));
    // 2,5 % of the whole 46648,00 as soon as the IPI rate is left.
    QCOMPARE(f.m_tdb.value(QStringLiteral(
                 "SELECT aliquota_ipi_nfe || ':' || base_calculo_ipi || ':' || valor_ipi_nfe"
                 " FROM brexa_pec.item_especie_nota WHERE id_item_especie_nota = 1000141")),
             QStringLiteral("2.5000:46648.00:1166.20"));
}

// There are two situation edits, and 77 typed into either one is refused.
void TesteExternoListas::especieSituacaoDesconhecidaNaoGrava_data() {
    QTest::addColumn<QString>("edit");
    QTest::newRow("ICMS") << "DBEdit20";
    QTest::newRow("IPI") << "DBEdit38";
}

void TesteExternoListas::especieSituacaoDesconhecidaNaoGrava() {
    using namespace brexa::invoices;
    QFETCH(QString, edit);
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    f.bindAfter(QString::fromLatin1(kEspecie));
    const QString foto = QStringLiteral(
        "SELECT codigo_situacao_tributaria || ':' || situacao_tributaria_ipi || ':' || aliquota_icms"
        " FROM brexa_pec.item_especie_nota WHERE id_item_especie_nota = 1000141");
    const QString antes = f.m_tdb.value(foto);
    const QByteArray nome = edit.toLatin1();
    // The ICMS rate is changed first, so the row is in edit when the unknown situation is typed.
    const Edicao e = editaItem<TF_NotasEntradaDetalheItemEspecie>(
        1, 14, false, [](ListasNotaEntrada& l) { l.SpeedButton3Click(); },
        [&](TF_NotasEntradaDetalheItemEspecie& ed) {
            digita(ed, "DBEdit6", QStringLiteral("7,5"));
            digita(ed, nome.constData(), QStringLiteral("77"));
        });
    QVERIFY2(e.abriuEditor, qPrintable(e.mensagens.join('|')));
    QVERIFY2(e.mensagens.contains(QStringLiteral("Informe uma situação tributária válida")),
             qPrintable(e.mensagens.join('|')));
    // A situation the fiscal tables do not know never reaches the item; what was typed stays.
    QCOMPARE(f.m_tdb.value(foto), antes);
    QVERIFY(e.ficouEmEdicao);
}

void TesteExternoListas::consultaNaoGrava() {
    using namespace brexa::invoices;
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    f.bindAfter(QString::fromLatin1(kDescrito));
    // The item snapshot leaves the long description out of the JSON and appends its length
    // instead.
    const QString fotoItem = QStringLiteral(
        "SELECT (row_to_json(d)::jsonb - 'descricao')::text || length(descricao)"
        " FROM brexa_pec.item_descricao_nota d WHERE id_item_descricao_nota = 151");
    const QString fotoLinhas = QStringLiteral(
        "SELECT string_agg(row_to_json(t)::text, ' ' ORDER BY sequencial_tributacao_entrada)"
        " FROM brexa_mat.tributacao_entrada t WHERE sequencial_nota_entrada = 15");
    const QString itemAntes = f.m_tdb.value(fotoItem);
    const QString linhasAntes = f.m_tdb.value(fotoLinhas);
    // Opened only to look, so editaItem presses no save button.
    const Edicao e = editaItem<TF_NotasEntradaDetalheItemNota>(
        2, 15, true, [](ListasNotaEntrada& l) { l.SpeedButton2Click(); },
        [](TF_NotasEntradaDetalheItemNota& ed) {
            auto* e6 = qobject_cast<QLineEdit*>(ed.controle(QStringLiteral("DBEdit6")));
            QVERIFY(e6);
            // DBEdit6 must be read-only or disabled. Typing into it is still tried, and the
            // snapshots must not move.
            QVERIFY(e6->isReadOnly() || !e6->isEnabled());
            digita(ed, "DBEdit6", QStringLiteral("7,1234"));
        });
    QVERIFY2(e.abriuNota, qPrintable(e.mensagens.join('|')));
    QCOMPARE(f.m_tdb.value(fotoItem), itemAntes);
    QCOMPARE(f.m_tdb.value(fotoLinhas), linhasAntes);
}

namespace {

// Opens invoice `chave` of company `empresa` on the invoice form and runs `acao` there.
QStringList abreNota(int empresa, int chave, const std::function<void(brexa::invoices::TF_NotasEntradaDetalhe&)>& acao) {
    using namespace brexa;
    using namespace brexa::invoices;
    QStringList erros;
    auto msgs = std::make_shared<RecordingMessageService>();
    ScopedMessageService escopo(msgs);
    db::Query notas;
    db::UpdateSQL upd;
    // A missing invoice comes back as the single text "no invoice".
    if (!abreNavegador(notas, upd, empresa, chave)) return {QStringLiteral("no invoice")};
    TF_NotasEntradaDetalhe form(notas);
    quandoAbrir<TF_NotasEntradaDetalhe>([&](TF_NotasEntradaDetalhe* fm) {
        try {
            acao(*fm);
        } catch (const brexa::Abort&) {
        } catch (const std::exception& e) {
            erros << QString::fromUtf8(e.what());
        }
        for (int i = 0; i < 4; ++i) msgs->answer(MsgDlgBtn::No);
        try {
            // A pending insert on the other-taxes grid is cancelled before leaving, so the exit
            // does not post it.
            if (fm->Q_Outra_Tributacao->state() != db::DataSet::State::Browse) fm->Q_Outra_Tributacao->cancel();
            fm->B_SairClick();
        } catch (...) {
        }
    });
    try {
        form.Abre(false);
    } catch (const std::exception& e) {
        erros << QString::fromUtf8(e.what());
    }
    // Boxes come first, then exception texts.
    return msgs->texts() + erros;
}

} // namespace

void TesteExternoListas::outroImpostoNaNota_data() {
    QTest::addColumn<int>("chave");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("codigoRetencao"); // empty: NULL
    QTest::addColumn<QString>("mensagem");      // empty: accepted
    QTest::addColumn<QString>("idRetencao");    // after an accepted post; empty: NULL
    const QString invalido = QStringLiteral("Tipo imposto inválido !");
    // Only an accepted post records an id; here it is "1" for the permitted retention.
    QTest::newRow("IRRF com retencao permitida") << 1 << 6 << "1708" << "" << "1";
    QTest::newRow("IRRF sem retencao") << 1 << 6 << "" << "" << "";
    QTest::newRow("retencao nao permitida ao imposto")
        << 1 << 7 << "1708" << "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"
        << "";
    QTest::newRow("ICMS nao e outro imposto") << 1 << 1 << "" << invalido << "";
    QTest::newRow("ISS em nota de mercadoria") << 1 << 11 << "" << invalido << "";
    // The type that goods invoice 1 refuses is accepted on invoice 12, which the row names a
    // freight invoice.
    QTest::newRow("ISS em nota de frete") << 12 << 11 << "" << "" << "";
    QTest::newRow("tipo restrito a outras categorias") << 1 << 8 << "" << invalido << "";
}

void TesteExternoListas::outroImpostoNaNota() {
    QFETCH(int, chave);
    QFETCH(int, tipo);
    QFETCH(QString, codigoRetencao);
    QFETCH(QString, mensagem);
    QFETCH(QString, idRetencao);
    const QString modelo = modeloListas();
    QVERIFY(!modelo.isEmpty());
    BoundFixture f(modelo);
    f.bindAfter(QStringLiteral("SELECT 1"));
    // The company comes from the invoice itself, so rows can use invoices of different companies.
    const QString empresa = f.m_tdb.value(
        QStringLiteral("SELECT codigo_empresa FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = %1").arg(chave));
    bool postou = false;
    QString id = QStringLiteral("?");
    const QStringList msgs = abreNota(empresa.toInt(), chave, [&](brexa::invoices::TF_NotasEntradaDetalhe& fm) {
        auto& q = *fm.Q_Outra_Tributacao;
        QVERIFY(q.active());
        // A row is appended with a fixed nature, base 1000, rate 1,5 and credited 15; only the
        // type and the retention code vary.
        q.append();
        q.fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).setAsInteger(tipo);
        q.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setAsInteger(1933);
        q.fieldByName(QStringLiteral("BASE_CALCULO")).setAsString(QStringLiteral("1000"));
        q.fieldByName(QStringLiteral("ALIQUOTA")).setAsString(QStringLiteral("1,5"));
        q.fieldByName(QStringLiteral("IMPOSTO_CREDITADO")).setAsString(QStringLiteral("15"));
        if (!codigoRetencao.isEmpty()) q.fieldByName(QStringLiteral("CODIGO_RETENCAO")).setAsString(codigoRetencao);
        // A refused post raises, and abreNota catches it, so postou stays false and id stays "?".
        q.post();
        postou = true;
        id = q.fieldByName(QStringLiteral("ID_TIPO_RETENCAO_IRRF")).asString();
    });
    if (mensagem.isEmpty()) {
        QVERIFY2(postou, qPrintable(msgs.join('|')));
        QCOMPARE(id, idRetencao);
    } else {
        QVERIFY(!postou);
        QVERIFY2(msgs.contains(mensagem), qPrintable(msgs.join('|')));
    }
}

// QTEST_MAIN supplies main with a QApplication when the widgets module is built in, which the
// forms and key clicks here need.
QTEST_MAIN(TesteExternoListas)
#include "tst_externo_listas.moc"
