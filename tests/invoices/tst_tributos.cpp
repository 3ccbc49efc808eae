// Tax arithmetic and tax rules of an incoming goods item, as tables of cases and generated
// properties, without a form or a database.

#include "invoices/tributos/Tributos.h"

#include <QTest>
#include <rapidcheck.h>

#include <functional>
#include <map>

using namespace brexa::invoices::tributos;

namespace brexa::invoices::tributos {
// QCOMPARE prints a failing Decimal through a toString overload that it finds in the value's own
// namespace. qstrdup copies the text into a buffer allocated with new[], which QTest frees after
// printing. Returning the buffer of the temporary QByteArray instead would leave a dangling
// pointer.
char* toString(const Decimal& d) {
    return qstrdup(d.texto().toUtf8().constData());
}
} // namespace brexa::invoices::tributos

using AjusteItem = std::function<void(ItemEntrada&)>;
using AjusteContexto = std::function<void(ContextoSituacao&)>;
// QTest columns and QFETCH accept only types registered with the meta-type system. Each
// std::function alias and FlagsSituacao used as a column is therefore declared here, and any new
// column type needs the same line.
Q_DECLARE_METATYPE(AjusteItem)
Q_DECLARE_METATYPE(AjusteContexto)
Q_DECLARE_METATYPE(FlagsSituacao)
using AjusteParametro = std::function<void(ParametroDifal&, ItemDifal&)>;
// AjusteParametro receives both the parameter row and the item. A parametroDifalCasa row can then
// change either side of the match, as the "natureza do item vazia casa" row does.
Q_DECLARE_METATYPE(AjusteParametro)

namespace {

// Parses a number written in a table. A malformed literal stops the whole run through qFatal, so
// it cannot become an empty optional that a comparison then passes over. As decimalExato shows,
// deTexto also accepts a comma as the decimal point, so "1,5" in a table reads as 1.5.
Decimal D(const char* texto) {
    const auto d = Decimal::deTexto(std::string_view(texto));
    if (!d) qFatal("número inválido na tabela: %s", texto);
    return *d;
}

// Overload for columns fetched as QString. It converts to UTF-8 and goes through the char* parse,
// so both paths share the qFatal check.
Decimal D(const QString& texto) {
    return D(texto.toUtf8().constData());
}

// An optional amount as the tables write it: empty when there is none.
QString txt(const std::optional<Decimal>& d) {
    // Goes through texto, so a computed amount and a table amount are compared in the same written
    // form. No value gives a null QString.
    return d ? d->texto() : QString();
}
QString txt(const QString& tabela) {
    // Parses the table text and renders it again instead of comparing the raw text, so "10" in a
    // table matches a computed 10 however texto writes it. An empty cell means "no value" and maps
    // to a null QString, the same as txt of an empty optional.
    return tabela.isEmpty() ? QString() : D(tabela).texto();
}

// A generated property, reported by its name.
template <class Propriedade> void propriedade(const char* nome, Propriedade&& p) {
    // rc::check runs the property over many generated inputs and prints its own counterexample
    // when one fails. Its bool result goes to QVERIFY2, so the Qt run also fails, under the
    // property's name.
    const bool vale = rc::check(nome, std::forward<Propriedade>(p));
    QVERIFY2(vale, nome);
}

// An amount in cents from a generated integer.
Decimal centavos(std::int64_t c) {
    // Whole cents divided by 100 give exact two-place amounts; for example 12345 becomes 123.45.
    // Generated money therefore never carries more places than a real amount.
    return Decimal(c) / 100;
}

// The item's amounts and switches by name, so a table row states what it expects as "FIELD=value".
const std::map<QString, Decimal ItemEntrada::*>& camposDecimais() {
    // Function-local static, built once on first use and shared by every later call. A field that
    // a table wants to check by name must be listed here, or confereCampos fails the row as
    // unknown.
    static const std::map<QString, Decimal ItemEntrada::*> m = {
        {"ICMS", &ItemEntrada::ICMS},
        {"REDUCAO_ICMS", &ItemEntrada::REDUCAO_ICMS},
        {"BASE_CALCULO_ICMS", &ItemEntrada::BASE_CALCULO_ICMS},
        {"VALOR_ICMS_NFE", &ItemEntrada::VALOR_ICMS_NFE},
        {"ICMS_DIFERIDO", &ItemEntrada::ICMS_DIFERIDO},
        {"VALOR_DESONERACAO", &ItemEntrada::VALOR_DESONERACAO},
        {"IPI", &ItemEntrada::IPI},
        {"BASE_CALCULO_IPI", &ItemEntrada::BASE_CALCULO_IPI},
        {"VALOR_IPI_NFE", &ItemEntrada::VALOR_IPI_NFE},
        {"BASE_CALCULO_PIS", &ItemEntrada::BASE_CALCULO_PIS},
        {"BASE_CALCULO_COFINS", &ItemEntrada::BASE_CALCULO_COFINS},
        {"VALOR_PIS_NFE", &ItemEntrada::VALOR_PIS_NFE},
        {"VALOR_COFINS_NFE", &ItemEntrada::VALOR_COFINS_NFE},
        {"ALIQUOTA_PIS", &ItemEntrada::ALIQUOTA_PIS},
        {"ALIQUOTA_PERCENTUAL_PIS", &ItemEntrada::ALIQUOTA_PERCENTUAL_PIS},
        {"BASE_CALCULO_ISS", &ItemEntrada::BASE_CALCULO_ISS},
        {"VALOR_ISS", &ItemEntrada::VALOR_ISS},
        {"VALOR_ICMS_ST", &ItemEntrada::VALOR_ICMS_ST},
        {"BASE_CALCULO_ICMS_ST", &ItemEntrada::BASE_CALCULO_ICMS_ST},
        {"BASE_CALCULO_ICMS_ST_RETIDO", &ItemEntrada::BASE_CALCULO_ICMS_ST_RETIDO},
        {"DIFAL_BASE_ICMS_DESTINO", &ItemEntrada::DIFAL_BASE_ICMS_DESTINO},
        {"DIFAL_VALOR_ICMS_DESTINO", &ItemEntrada::DIFAL_VALOR_ICMS_DESTINO},
        {"DIFAL_VALOR_ICMS_INICIO", &ItemEntrada::DIFAL_VALOR_ICMS_INICIO},
        {"DIFAL_VALOR_COMBATE_POBREZA", &ItemEntrada::DIFAL_VALOR_COMBATE_POBREZA},
        {"DIFAL_PERCENTUAL_PARTILHA", &ItemEntrada::DIFAL_PERCENTUAL_PARTILHA},
    };
    return m;
}

// Same role for the item's switches. The liberacao slot also walks this map to pick out the
// release switches (prefix "LIBERA", plus TRIBUTACAO_ALTERADA_MANUAL). A new release switch must
// be listed here, or liberacao's "nothing else changed" comparison sees it as a changed field.
const std::map<QString, bool ItemEntrada::*>& camposLogicos() {
    static const std::map<QString, bool ItemEntrada::*> m = {
        {"CREDITA_PIS", &ItemEntrada::CREDITA_PIS},
        {"CREDITA_COFINS", &ItemEntrada::CREDITA_COFINS},
        {"LIBERADO_VALOR_ICMS_NFE", &ItemEntrada::LIBERADO_VALOR_ICMS_NFE},
        {"TRIBUTACAO_ALTERADA_MANUAL", &ItemEntrada::TRIBUTACAO_ALTERADA_MANUAL},
        {"LIBERADO_VALOR_IPI_NFE", &ItemEntrada::LIBERADO_VALOR_IPI_NFE},
        {"LIBERADO_VALOR_PIS_NFE", &ItemEntrada::LIBERADO_VALOR_PIS_NFE},
        {"LIBERADO_VALOR_COFINS_NFE", &ItemEntrada::LIBERADO_VALOR_COFINS_NFE},
        {"LIBERADO_VALOR_ISS", &ItemEntrada::LIBERADO_VALOR_ISS},
        {"LIBERA_VALOR_DESONERACAO", &ItemEntrada::LIBERA_VALOR_DESONERACAO},
    };
    return m;
}

// "FIELD=value" of the item; an unknown name fails the row rather than passing unseen.
void confereCampos(const ItemEntrada& item, const QStringList& esperados) {
    for (const QString& e : esperados) {
        // Splits at the first '=' only. section(1) keeps everything after it, so a value may
        // itself contain '='.
        const QString nome = e.section(u'=', 0, 0), valor = e.section(u'=', 1);
        // Amounts are compared as Decimals, so "180" in a table matches 180.00. On failure the
        // message puts the computed text beside the expected one.
        if (const auto d = camposDecimais().find(nome); d != camposDecimais().end())
            QVERIFY2(item.*d->second == D(valor),
                     qPrintable(
                         QStringLiteral("%1: %2, esperado %3").arg(nome, (item.*d->second).texto(), valor)));
        else if (const auto b = camposLogicos().find(nome); b != camposLogicos().end())
            QVERIFY2(item.*b->second == (valor == u"1"), qPrintable(e));
        else
            QFAIL(qPrintable(QStringLiteral("campo desconhecido na tabela: ") + nome));
    }
}

// "control.property=value" with the properties habilitado, somenteLeitura, marcado, visivel (0/1),
// cor (Janela, Menu, BordaInativa, FaceBotao, Branco, Liberado), fonte (Preta, Cinza, TextoJanela) and campo;
// "control=" for a control the rule leaves alone.
void confereControles(const EstadosControles& c, const QStringList& esperados) {
    // A colour's position in this list is the numeric value of its enum, so the list's order must
    // follow the enum's order. If either side is reordered, every colour check reports the wrong
    // name.
    static const QStringList cores = {"Janela", "Menu", "BordaInativa", "FaceBotao", "Branco", "Liberado"};
    for (const QString& e : esperados) {
        const QString alvo = e.section(u'=', 0, 0), valor = e.section(u'=', 1);
        // "DBEdit5.cor=Liberado" gives nome DBEdit5 and prop cor. "DBEdit4=" gives an empty prop,
        // which means the control must stay untouched.
        const QString nome = alvo.section(u'.', 0, 0), prop = alvo.section(u'.', 1);
        const EstadoControle* s = c.busca(nome);
        if (prop.isEmpty()) {
            // An untouched control may either have no state at all or have one equal to a default
            // EstadoControle with nothing set.
            QVERIFY2(!s || *s == EstadoControle{}, qPrintable(e));
            continue;
        }
        // On failure, QVERIFY2 returns from this helper at once. That return is what keeps the
        // lines below from dereferencing a null s.
        QVERIFY2(s, qPrintable(QStringLiteral("sem estado: ") + e));
        // Stays empty when the property name is not one of those listed, or when the state leaves
        // that property unset. An empty optional never equals the expected QString, so both cases
        // fail and print "tem: nada".
        std::optional<QString> tem;
        if (prop == u"habilitado" && s->habilitado)
            tem = QString::number(int(*s->habilitado));
        else if (prop == u"somenteLeitura" && s->somenteLeitura)
            tem = QString::number(int(*s->somenteLeitura));
        else if (prop == u"marcado" && s->marcado)
            tem = QString::number(int(*s->marcado));
        else if (prop == u"visivel" && s->visivel)
            tem = QString::number(int(*s->visivel));
        else if (prop == u"cor" && s->cor)
            tem = cores.at(int(*s->cor));
        else if (prop == u"fonte" && s->fonte)
            tem = QStringList{"Preta", "Cinza", "TextoJanela"}.at(int(*s->fonte));
        else if (prop == u"campo" && s->campo)
            tem = *s->campo;
        // Compares an optional<QString> with a QString, so an unset property fails even when the
        // expected text is empty.
        QVERIFY2(tem == valor, qPrintable(e + QStringLiteral(" (tem: ") +
                                          tem.value_or(QStringLiteral("nada")) + QStringLiteral(")")));
    }
}

// The item the situation tables start from: goods of 1000 with 100 of IPI, taxed in every tax.
ItemEntrada itemBase() {
    // Goods of 1000 plus IPI of 100 make a total of 1100. The situation rows rely on both figures,
    // because some bases follow the goods and some the total; for example, "IPI não tributado"
    // expects an IPI base of 1100.
    ItemEntrada i;
    i.VALOR_MERCADORIA = 1000;
    i.VALOR_IPI = 100;
    i.VALOR_TOTAL = 1100;
    i.QUANTIDADE_UND = 4;
    i.CODIGO_SITUACAO_TRIBUTARIA = QStringLiteral("000");
    // Rates of 18, 10, 1.65, 7.6 and 5 on the 1000 goods give the 180, 100, 16.5, 76 and 50 that
    // the situation rows expect.
    i.ICMS = 18;
    i.SITUACAO_TRIBUTARIA_IPI = QStringLiteral("50");
    i.IPI = 10;
    i.SITUACAO_TRIBUTARIA_PIS = QStringLiteral("50");
    i.ALIQUOTA_PERCENTUAL_PIS = D("1.65");
    i.ALIQUOTA_PERCENTUAL_COFINS = D("7.6");
    i.ALIQUOTA_ISS = 5;
    return i;
}

ContextoSituacao contextoBase() {
    // The context matches itemBase. The ICMS row is type 1 with no reduction, ST or deferral (in
    // the field order icmsRow names). The IPI and PIS/COFINS rows are type 1 for entry "E".
    // TOTAL_PRODUTOS equals the goods, so the item is the whole invoice and any header amount a
    // row adds falls entirely on it, unless the row also changes the total.
    ContextoSituacao c;
    c.icms = LinhaSituacaoIcms{1, 0, 0, 0};
    c.ipi = LinhaSituacaoIpi{1, QStringLiteral("E"), 0};
    // A fourth field of 1 is what ticks the credit boxes in habilitacoes; with 0 they stay
    // unticked. The situation rows rely on it for cbPis and cbCofins.
    c.pisCofins = LinhaSituacaoPisCofins{1, QStringLiteral("E"), 0, 1};
    c.cabecalho.TOTAL_PRODUTOS = 1000;
    return c;
}

// Turns on only the listed members and leaves every other flag at its default, so a row names just
// the flags it wants set.
FlagsSituacao flags(std::initializer_list<bool FlagsSituacao::*> ligadas) {
    FlagsSituacao f;
    for (auto m : ligadas)
        f.*m = true;
    return f;
}

// The server's DIFAL functions as the tab's cases need them: base = the goods value, value = the
// rate difference on it.
DifalBanco bancoSimples(const ArgumentosDifalBanco& a) {
    // With half-to-even rounding to two places: goods of 1000 at a difference of 6 give base 1000
    // and value 60, and 1201 at a difference of 5 gives 60.05. The difal slot checks the arguments
    // before calling this.
    return {a.valorMercadoria, RedondaValores(a.valorMercadoria * a.diferencialAliquota / 100, 2)};
}

} // namespace

// Each slot ending in _data fills a table, and QTest feeds it row by row to the slot of the same
// name without the suffix; the other slots run once. No slot depends on state left by another:
// each builds its own item, context and chain.
class TstTributos : public QObject {
    Q_OBJECT

private slots:
    void arredondamento_data();
    void arredondamento();
    void decimalExato();
    void arredondamentoPropriedades();

    void valorTotalItem_data();
    void valorTotalItem();
    void valorUnitarioItem_data();
    void valorUnitarioItem();
    void valorUnitarioItemVoltaAoValor();
    void custoItemNota_data();
    void custoItemNota();
    void custoMedioCadeia();
    void custoMedioCadeiaTermina();
    void quantidadeEstoque_data();
    void quantidadeEstoque();

    void situacao_data();
    void situacao();
    void liberacaoGuardaValorDigitado();
    void baseNuncaNegativa();
    void flagsDosChamadores_data();
    void flagsDosChamadores();

    void liberacao_data();
    void liberacao();
    void retiraLiberacoes();
    void habilitacoes();

    void validaSituacaoIcms_data();
    void validaSituacaoIcms();
    void validaSituacaoIpiPisCofins_data();
    void validaSituacaoIpiPisCofins();

    void cfop_data();
    void cfop();
    void creditoCfop();
    void pessoaFisica_data();
    void pessoaFisica();

    void desonerado_data();
    void desonerado();
    void difal_data();
    void difal();
    void difalNuncaDivideNemInverte();
    void formaCalculoDifal_data();
    void formaCalculoDifal();
    void parametroDifalCasa_data();
    void parametroDifalCasa();
};

// ---------------------------------------------------------------------------------------------
// Rounding and the decimal

void TstTributos::arredondamento_data() {
    // clang-format off
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("casas");
    QTest::addColumn<QString>("redonda");
    QTest::addColumn<QString>("redondaValores");
    // 1.125 lies exactly on the half at two places. Redonda rounds it away from zero to 1.13,
    // while RedondaValores goes to the even neighbour 1.12; the negative row mirrors this. 1.135
    // rounds up in both, because 4 is already even.
    QTest::newRow("meio centavo") << "1.125" << 2 << "1.13" << "1.12";
    QTest::newRow("meio centavo, vizinho par acima") << "1.135" << 2 << "1.14" << "1.14";
    QTest::newRow("meio centavo negativo") << "-1.125" << 2 << "-1.13" << "-1.12";
    // At zero places, 2.5 gives 3 and 2 under the same two rules. 1.1250000001 lies past the half,
    // so both give 1.13.
    QTest::newRow("meio inteiro") << "2.5" << 0 << "3" << "2";
    QTest::newRow("logo acima do meio") << "1.1250000001" << 2 << "1.13" << "1.13";
    QTest::newRow("abaixo do meio") << "0.0049999999" << 2 << "0" << "0";
    // At four places, 2.00005 gives 2.0001 under Redonda. RedondaValores keeps the even last digit
    // 0 and gives 2.
    QTest::newRow("quatro casas") << "2.00005" << 4 << "2.0001" << "2";
    // clang-format on
}

void TstTributos::arredondamento() {
    QFETCH(QString, valor);
    QFETCH(int, casas);
    QFETCH(QString, redonda);
    QFETCH(QString, redondaValores);
    // Both roundings run on every row, so each row checks the pair of rules on one input.
    QCOMPARE(Redonda(D(valor), casas), D(redonda));
    QCOMPARE(RedondaValores(D(valor), casas), D(redondaValores));
}

void TstTributos::decimalExato() {
    // The sum is exact: 0.1 + 0.2 equals 0.3, and deDouble(0.1) gives the decimal 0.1 itself.
    QCOMPARE(D("0.1") + D("0.2"), D("0.3"));
    QCOMPARE(Decimal::deDouble(0.1), D("0.1"));
    QCOMPARE(D("1000") * 18 / 100, D("180"));
    // deTexto rejects thousands grouping and trailing letters. It accepts a comma as the decimal
    // point and an exponent, and it writes 1.5e-3 back as 0.0015.
    QVERIFY(!Decimal::deTexto(QStringLiteral("-1.234,5")));
    QVERIFY(!Decimal::deTexto(QStringLiteral("12a")));
    QCOMPARE(Decimal::deTexto(QStringLiteral("1,5"))->texto(), QStringLiteral("1.5"));
    QCOMPARE(Decimal::deTexto(QStringLiteral("1.5e-3"))->texto(), QStringLiteral("0.0015"));
    // texto(2) rounds a half away from zero, so 2.005 becomes 2.01. A value that rounds to zero is
    // written with no minus sign.
    QCOMPARE(D("2.005").texto(2), QStringLiteral("2.01"));
    QCOMPARE(D("-0.0001").texto(2), QStringLiteral("0.00"));
    // Dividing by a default-constructed Decimal (zero) throws std::domain_error instead of
    // returning a value.
    QVERIFY_THROWS_EXCEPTION(std::domain_error, D("1") / Decimal());
}

void TstTributos::arredondamentoPropriedades() {
    // Both roundings land within half a unit, and they differ only on an exact half.
    propriedade("Redonda e RedondaValores", [](std::int64_t bruto, unsigned char c) {
        // casas runs from 0 to 5. bruto ranges over all of int64, so the raw values cover both
        // signs and the extremes.
        const int casas = c % 6;
        const Decimal v = Decimal::deBruto(bruto);
        // meio is the half unit that the comment above refers to, built as 5 over escala of one
        // more place.
        const Decimal meio = Decimal(5) / Decimal(std::int64_t(Decimal::escala(casas + 1)));
        const Decimal a = Redonda(v, casas), p = RedondaValores(v, casas);
        RC_ASSERT((a - v).abs() <= meio);
        RC_ASSERT((p - v).abs() <= meio);
        // Where the two roundings disagree, the input must lie exactly on the half. That is the
        // only case the two rules treat differently.
        if (a != p) RC_ASSERT((a - v).abs() == meio);
        // Rounding a value that is already rounded leaves it unchanged.
        RC_ASSERT(Redonda(a, casas) == a);
    });
}

// ---------------------------------------------------------------------------------------------
// Values, quantities and unit cost

void TstTributos::valorTotalItem_data() {
    // clang-format off
    QTest::addColumn<QString>("unitario");
    QTest::addColumn<QString>("quantidade");
    QTest::addColumn<QString>("percentual");
    QTest::addColumn<QString>("desconto");
    QTest::addColumn<QString>("esperado"); // empty: the field keeps its value
    // 10 × 3 gives 30 with no discount.
    QTest::newRow("sem desconto") << "10" << "3" << "0" << "0" << "30";
    // 30 less 10 % is 27. The value discount of 5 in the same row is ignored, because the
    // percentage wins.
    QTest::newRow("percentual vence o valor") << "10" << "3" << "10" << "5" << "27";
    QTest::newRow("desconto em valor") << "10" << "3" << "0" << "5" << "25";
    // 0.125 × 1, rounded to two places away from zero, gives 0.13.
    QTest::newRow("bruto arredondado pelo servidor") << "0.125" << "1" << "0" << "0" << "0.13";
    // 3.3333333 × 3 is 9.9999999, which rounds to 10.
    QTest::newRow("dízima") << "3.3333333" << "3" << "0" << "0" << "10";
    // A zero price or a zero quantity makes Valor_Total_Item return no value, which the table
    // writes as an empty expectation.
    QTest::newRow("sem preço mantém") << "0" << "5" << "0" << "0" << "";
    QTest::newRow("sem quantidade mantém") << "12.34" << "0" << "0" << "0" << "";
    // clang-format on
}

void TstTributos::valorTotalItem() {
    QFETCH(QString, unitario);
    QFETCH(QString, quantidade);
    QFETCH(QString, percentual);
    QFETCH(QString, desconto);
    QFETCH(QString, esperado);
    ItemEntrada i;
    i.VALOR_UNITARIO_ITEM = D(unitario);
    i.QUANTIDADE_CONVERSAO = D(quantidade);
    i.PERCENTUAL_DESCONTO_ITEM = D(percentual);
    i.VALOR_DESCONTO_ITEM = D(desconto);
    // Both sides go through txt, so a missing value and an empty cell compare equal.
    QCOMPARE(txt(Valor_Total_Item(i)), txt(esperado));
    // Valor_Total is checked on every row, whatever the price fields hold. It adds VALOR_ICMS_ST
    // to VALOR_MERCADORIA: 27 + 2.5 = 29.5.
    i.VALOR_MERCADORIA = 27;
    i.VALOR_ICMS_ST = D("2.5");
    QCOMPARE(Valor_Total(i), D("29.5"));
}

void TstTributos::valorUnitarioItem_data() {
    // clang-format off
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("unitario");
    QTest::addColumn<QString>("percentual");
    QTest::addColumn<QString>("desconto");
    QTest::addColumn<QString>("quantidade");
    QTest::addColumn<QString>("esperado"); // empty: the unit price keeps its value
    // 90 after a 10 % discount was 100 before it. Over 3 units that is 33.3333333333, with ten
    // places kept.
    QTest::newRow("percentual") << "90" << "0" << "10" << "0" << "3" << "33.3333333333";
    // The value discount is added back before dividing: (25 + 5) / 3 = 10.
    QTest::newRow("desconto em valor") << "25" << "0" << "0" << "5" << "3" << "10";
    // A negative typed price is replaced by the derived one: 25 / 5 = 5.
    QTest::newRow("preço negativo é trocado") << "25" << "-1" << "0" << "0" << "5" << "5";
    // A positive typed price is kept, so no new price comes back.
    QTest::newRow("preço positivo fica") << "25" << "7" << "0" << "0" << "3" << "";
    QTest::newRow("sem valor") << "0" << "0" << "0" << "0" << "3" << "";
    QTest::newRow("quantidade zero não divide") << "25" << "0" << "0" << "0" << "0" << "";
    // A discount of 100 % or more gives no price, as does a zero quantity; the row names state
    // that no division takes place.
    QTest::newRow("desconto de 100% não divide") << "25" << "0" << "100" << "0" << "3" << "";
    QTest::newRow("desconto acima de 100%") << "25" << "0" << "120" << "0" << "3" << "";
    // clang-format on
}

void TstTributos::valorUnitarioItem() {
    QFETCH(QString, valor);
    QFETCH(QString, unitario);
    QFETCH(QString, percentual);
    QFETCH(QString, desconto);
    QFETCH(QString, quantidade);
    QFETCH(QString, esperado);
    ItemEntrada i;
    i.VALOR_MERCADORIA = D(valor);
    i.VALOR_UNITARIO_ITEM = D(unitario);
    i.PERCENTUAL_DESCONTO_ITEM = D(percentual);
    i.VALOR_DESCONTO_ITEM = D(desconto);
    i.QUANTIDADE_CONVERSAO = D(quantidade);
    // Both sides go through txt, so "no price" and an empty cell match.
    QCOMPARE(txt(Valor_Unitario_Item(i)), txt(esperado));
}

void TstTributos::valorUnitarioItemVoltaAoValor() {
    // A unit price derived from a typed value gives that value back, to the cent, whatever the
    // quantity and discount; quantities and discounts that give no price never fail.
    propriedade("preço do valor e valor do preço", [] {
        ItemEntrada i;
        // Goods run from 0.01 to just under 100 000 000.00, since inRange excludes its upper end.
        i.VALOR_MERCADORIA = centavos(*rc::gen::inRange<std::int64_t>(1, 100'000'000'00));
        // Quantities go in steps of 0.0001 from 0 to 999.9999, so zero comes up and must give no
        // price.
        i.QUANTIDADE_CONVERSAO = Decimal(*rc::gen::inRange<std::int64_t>(0, 1'000'000'0)) / 10000;
        const bool porPercentual = *rc::gen::arbitrary<bool>();
        // Each input gets either a percentage up to 119.99 or a value discount up to 999.99, never
        // both, so each discount path is checked on its own.
        if (porPercentual)
            i.PERCENTUAL_DESCONTO_ITEM = centavos(*rc::gen::inRange<std::int64_t>(0, 120'00));
        else
            i.VALOR_DESCONTO_ITEM = centavos(*rc::gen::inRange<std::int64_t>(0, 1000'00));
        const auto vu = Valor_Unitario_Item(i);
        // The cases that give no price: a zero quantity, or a percentage of 100 or more.
        if (i.QUANTIDADE_CONVERSAO.zero() || i.PERCENTUAL_DESCONTO_ITEM >= 100) {
            RC_ASSERT(!vu);
            return;
        }
        RC_ASSERT(vu.has_value());
        ItemEntrada volta = i;
        volta.VALOR_UNITARIO_ITEM = *vu;
        const auto vm = Valor_Total_Item(volta);
        RC_ASSERT(vm.has_value());
        // The unit price is kept to a limited number of places, so rebuilding the value is allowed
        // to differ by up to half a cent instead of being exactly equal.
        RC_ASSERT((*vm - i.VALOR_MERCADORIA).abs() <= D("0.005"));
    });
}

void TstTributos::custoItemNota_data() {
    // clang-format off
    QTest::addColumn<AjusteItem>("ajuste");
    QTest::addColumn<QString>("custo");
    // Goods of 1000 on an invoice of 4000 goods.
    const auto base = [](ItemEntrada& l) {
        l.VALOR_MERCADORIA = 1000;
        l.TOTAL_PRODUTOS_NOTA = 4000;
    };
    // com runs base before each row's own change, so a row states only what differs from it.
    const auto com = [base](AjusteItem a) {
        return AjusteItem([base, a](ItemEntrada& l) {
            base(l);
            a(l);
        });
    };
    QTest::newRow("só mercadoria") << com([](ItemEntrada&) {}) << "1000";
    // Credited IPI leaves the cost at the goods value. IPI that is not credited is added to it:
    // 1000 + 100 = 1100.
    QTest::newRow("IPI creditado") << com([](ItemEntrada& l) {
        l.VALOR_IPI = 100;
        l.IPI = 10;
        l.CREDITA_IPI = true;
    }) << "1000";
    QTest::newRow("IPI não creditado") << com([](ItemEntrada& l) {
        l.VALOR_IPI = 100;
        l.IPI = 10;
    }) << "1100";
    // Credited ICMS is taken off: 18 % of 1000 is 180, giving a cost of 820.
    QTest::newRow("ICMS creditado") << com([](ItemEntrada& l) {
        l.ICMS = 18;
        l.CREDITA_ICMS = true;
    }) << "820";
    // A 40 % reduction leaves a base of 600. 18 % of 600 is 108, giving 892.
    QTest::newRow("ICMS creditado com redução de 40%") << com([](ItemEntrada& l) {
        l.ICMS = 18;
        l.REDUCAO_ICMS = 40;
        l.CREDITA_ICMS = true;
    }) << "892";
    // At 100 % the base is zero and nothing is credited. At 120 % the negative base is not turned
    // into an added charge. Both rows keep the cost at 1000.
    QTest::newRow("redução de 100% não credita ICMS") << com([](ItemEntrada& l) {
        l.ICMS = 18;
        l.REDUCAO_ICMS = 100;
        l.CREDITA_ICMS = true;
    }) << "1000";
    QTest::newRow("redução acima de 100% não debita ICMS") << com([](ItemEntrada& l) {
        l.ICMS = 18;
        l.REDUCAO_ICMS = 120;
        l.CREDITA_ICMS = true;
    }) << "1000";
    // The item's quarter of the header is a discount of 100, expenses of 50 and freight of 25. The
    // rows's closing comment traces the 813.
    QTest::newRow("rateio do cabeçalho") << com([](ItemEntrada& l) {
        l.DESCONTOS_NOTA = 400;
        l.DESPESAS_ACESSORIAS_NOTA = 200;
        l.FRETE_NOTA = 100;
        l.ICMS = 18;
        l.CREDITA_ICMS = true;
    }) << "813"; // 1000 − 100 + 50 + 25 − 18 % of 900
    // With no invoice goods total there is nothing to spread against, so the header amounts are
    // ignored instead of divided by zero.
    QTest::newRow("total de produtos zero não rateia") << com([](ItemEntrada& l) {
        l.TOTAL_PRODUTOS_NOTA = 0;
        l.DESCONTOS_NOTA = 400;
        l.DESPESAS_ACESSORIAS_NOTA = 200;
        l.FRETE_NOTA = 100;
    }) << "1000";
    // 5 % off is 50 and 2 % on is 20: 1000 − 50 + 20 = 970. The 999 values are ignored, because
    // percentages win.
    QTest::newRow("desconto e acréscimo percentuais vencem os valores") << com([](ItemEntrada& l) {
        l.PERCENTUAL_DESCONTO = 5;
        l.VALOR_DESCONTO = 999;
        l.PERCENTUAL_ACRESCIMO = 2;
        l.VALOR_ACRESCIMO = 999;
    }) << "970";
    // 1000 − 30 + 10 = 980.
    QTest::newRow("desconto e acréscimo em valor") << com([](ItemEntrada& l) {
        l.VALOR_DESCONTO = 30;
        l.VALOR_ACRESCIMO = 10;
    }) << "980";
    // Both credits come off: 1000 − 16.5 − 76 = 907.5. Without the credit switches, the next row
    // keeps 1000.
    QTest::newRow("PIS e COFINS creditados") << com([](ItemEntrada& l) {
        l.VALOR_PIS_NFE = D("16.5");
        l.VALOR_COFINS_NFE = 76;
        l.CREDITA_PIS = l.CREDITA_COFINS = true;
    }) << "907.5";
    QTest::newRow("PIS e COFINS sem crédito") << com([](ItemEntrada& l) {
        l.VALOR_PIS_NFE = D("16.5");
        l.VALOR_COFINS_NFE = 76;
    }) << "1000";
    // ST is added whether or not any credit switch is set.
    QTest::newRow("ICMS ST sempre soma") << com([](ItemEntrada& l) { l.VALOR_ICMS_ST = 50; }) << "1050";
    // A credited rate difference is added to the cost (1000 + 60). When it is not credited, the
    // cost stays at the goods value.
    QTest::newRow("DIFAL creditado soma") << com([](ItemEntrada& l) {
        l.VALOR_DIFERENCIAL_ALIQUOTA = 60;
        l.CREDITA_DIFERENCIAL_ALIQUOTA = true;
    }) << "1060";
    QTest::newRow("DIFAL não creditado")
        << com([](ItemEntrada& l) { l.VALOR_DIFERENCIAL_ALIQUOTA = 60; }) << "1000";
    // clang-format on
}

void TstTributos::custoItemNota() {
    QFETCH(AjusteItem, ajuste);
    QFETCH(QString, custo);
    ItemEntrada l;
    // Each row builds its item from a fresh default ItemEntrada, so no row's values carry over
    // into another.
    ajuste(l);
    QCOMPARE(CustoItemNota(l), D(custo));
}

namespace {

// A chain of invoices: who complements whom, and each invoice's stored row of the material.
struct Cadeia {
    std::map<qint64, qint64> complementadaPor; // invoice → the invoice that complements it
    std::map<qint64, ItemEntrada> linhas;

    // The returned lookups capture this, so the Cadeia must outlive the CadeiaComplemento. Each
    // test passes consultas() of a local Cadeia straight into Valor_Unitario, which meets that
    // need.
    CadeiaComplemento consultas() const {
        CadeiaComplemento c;
        // Follows the map forward and returns the invoice that complements n, or none.
        c.complementar = [this](const NotaCadeia& n) -> std::optional<NotaCadeia> {
            const auto it = complementadaPor.find(n.sequencial);
            if (it == complementadaPor.end()) return std::nullopt;
            // The other NotaCadeia fields are fixed at the same values that every test uses for
            // its starting invoice.
            return NotaCadeia{it->second, 1, 7, false};
        };
        // Walks the map backward with a linear search for the invoice whose complement is n. If
        // several invoices share a complement, the lowest key wins, because std::map iterates in
        // key order.
        c.origem = [this](const NotaCadeia& n) -> std::optional<NotaCadeia> {
            for (const auto& [anterior, seguinte] : complementadaPor)
                if (seguinte == n.sequencial) return NotaCadeia{anterior, 1, 7, false};
            return std::nullopt;
        };
        // Returns the material's stored row on an invoice, or none when that invoice does not have
        // the material.
        c.itemDaNota = [this](qint64 nota) -> std::optional<ItemEntrada> {
            const auto it = linhas.find(nota);
            return it == linhas.end() ? std::nullopt : std::optional(it->second);
        };
        return c;
    }
};

// A row holding only the goods value and the stock quantity, which is enough for the unit-cost
// walk.
ItemEntrada linha(int valor, int quantidade) {
    ItemEntrada l;
    l.VALOR_MERCADORIA = valor;
    l.QUANTIDADE_UND = quantidade;
    return l;
}

} // namespace

void TstTributos::custoMedioCadeia() {
    CabecalhoNota cab;
    cab.CODIGO_EMPRESA = 1;
    cab.TOTAL_PRODUTOS = 1000;

    // Alone: its own cost over its own quantity; no quantity divides by 1.
    Cadeia sozinha;
    // 1000 over 4 units gives a unit cost of 250. A lone invoice also reports copiaCabecalho.
    auto r = Valor_Unitario({10, 1, 7, false}, linha(1000, 4), cab, sozinha.consultas());
    QCOMPARE(r.VALOR_UNITARIO, D("250"));
    QVERIFY(r.copiaCabecalho);
    // A zero quantity divides by 1, so the whole 1000 becomes the unit cost.
    QCOMPARE(Valor_Unitario({10, 1, 7, false}, linha(1000, 0), cab, sozinha.consultas()).VALOR_UNITARIO,
             D("1000"));

    // The header's spread goes into the item being edited.
    CabecalhoNota comDesconto = cab;
    // The item is half of the 2000 goods, so it takes 100 of the 200 discount: (1000 − 100) / 1 =
    // 900.
    comDesconto.TOTAL_PRODUTOS = 2000;
    comDesconto.DESCONTOS = 200;
    QCOMPARE(
        Valor_Unitario({10, 1, 7, false}, linha(1000, 1), comDesconto, sozinha.consultas()).VALOR_UNITARIO,
        D("900"));

    // Two invoices for the same material: the same cost from either, the edited row unsaved.
    Cadeia duas;
    // Invoice 20 complements 10. Editing 20 with (400, 1) takes the place of its stored (999, 9),
    // giving (600 + 400) / (3 + 1) = 250.
    duas.complementadaPor = {{10, 20}};
    duas.linhas = {{10, linha(600, 3)}, {20, linha(999, 9)}};
    QCOMPARE(Valor_Unitario({20, 1, 7, false}, linha(400, 1), cab, duas.consultas()).VALOR_UNITARIO,
             D("250"));
    // The same chain edited from invoice 10, with 20's stored row now (400, 1), gives the same 250
    // from the other end.
    duas.linhas = {{10, linha(999, 9)}, {20, linha(400, 1)}};
    QCOMPARE(Valor_Unitario({10, 1, 7, false}, linha(600, 3), cab, duas.consultas()).VALOR_UNITARIO,
             D("250"));

    // An invoice of the chain without the material adds neither cost nor quantity.
    Cadeia tres;
    // Chain 10 → 20 → 30 with only 10's row stored. Editing 30 gives (600 + 400) / (3 + 1) = 250;
    // invoice 20 adds nothing.
    tres.complementadaPor = {{10, 20}, {20, 30}};
    tres.linhas = {{10, linha(600, 3)}};
    QCOMPARE(Valor_Unitario({30, 1, 7, false}, linha(400, 1), cab, tres.consultas()).VALOR_UNITARIO,
             D("250"));
}

void TstTributos::custoMedioCadeiaTermina() {
    // Two invoices that name each other as complement: each counted once, and the walk ends.
    Cadeia ciclo;
    // Editing 10 with (600, 3) while 20's stored row is (400, 1) gives 1000 / 4 = 250. When the
    // cycle leads back to 10, its stored (999, 9) is not counted.
    ciclo.complementadaPor = {{10, 20}, {20, 10}};
    ciclo.linhas = {{10, linha(999, 9)}, {20, linha(400, 1)}};
    QCOMPARE(Valor_Unitario({10, 1, 7, false}, linha(600, 3), {}, ciclo.consultas()).VALOR_UNITARIO,
             D("250"));

    // Any chain, cycles included: the walk ends and no invoice counts twice (every row costs 1 and
    // has no quantity, so the unit cost is the number of rows counted).
    propriedade("cadeias com ciclos", [] {
        // Between one and six invoices, since inRange excludes 7.
        const int n = *rc::gen::inRange(1, 7);
        Cadeia c;
        for (int nota = 0; nota < n; ++nota) {
            // About half the invoices get a complement drawn from all invoices, themselves
            // included. Self-loops, cycles and several invoices sharing one complement all occur.
            if (*rc::gen::arbitrary<bool>()) c.complementadaPor[nota] = *rc::gen::inRange(0, n);
            // Every row costs 1 and has no quantity, so the resulting unit cost equals the number
            // of rows the walk reached.
            c.linhas[nota] = linha(1, 0);
        }
        const int inicio = *rc::gen::inRange(0, n);
        // The starting invoice's stored row is replaced by the edited linha(1, 0), which leaves
        // the count unchanged.
        const Decimal contadas =
            Valor_Unitario({inicio, 1, 7, false}, linha(1, 0), {}, c.consultas()).VALOR_UNITARIO;
        // The starting invoice always counts, so the result is at least 1. No invoice may count
        // twice, so the result is at most n.
        RC_ASSERT(contadas >= Decimal(1));
        RC_ASSERT(contadas <= Decimal(n));
    });
}

void TstTributos::quantidadeEstoque_data() {
    // clang-format off
    QTest::addColumn<QString>("conversao");
    QTest::addColumn<QString>("estoque");
    QTest::addColumn<QString>("qtdeConv");
    QTest::addColumn<QString>("qtdeOld");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("novaQtdeConv");
    QTest::addColumn<QString>("novoEstoque"); // empty: unchanged
    QTest::addColumn<bool>("recusa");
    // With factor 2 and stock 2, a typed 24 against a previous 1 gives a purchase quantity of 24
    // and a stock of 24, and asks for the cost to be recalculated.
    QTest::newRow("conversão inteira toma o estoque") << "2" << "2" << "24" << "1" << "" << "24"
        << "24" << false;
    // A typed 2.5 comes back as 2, and the stock becomes 2.
    QTest::newRow("conversão fracionária cede ao digitado") << "2" << "2" << "2.5" << "1" << "" << "2"
        << "2" << false;
    // A purchase quantity equal to the previous one leaves the stock unchanged and asks for no
    // cost recalculation.
    QTest::newRow("quantidade de compra igual à anterior") << "2" << "2" << "24" << "2" << "" << "24"
        << "" << false;
    // A zero stock is refused with a message, except for tipo "S", which is accepted.
    QTest::newRow("estoque zero recusado") << "0" << "0" << "0" << "0" << "" << "0" << "" << true;
    QTest::newRow("estoque zero de serviço aceito") << "0" << "0" << "0" << "0" << "S" << "0" << "" << false;
    // clang-format on
}

void TstTributos::quantidadeEstoque() {
    QFETCH(QString, conversao);
    QFETCH(QString, estoque);
    QFETCH(QString, qtdeConv);
    QFETCH(QString, qtdeOld);
    QFETCH(QString, tipo);
    QFETCH(QString, novaQtdeConv);
    QFETCH(QString, novoEstoque);
    QFETCH(bool, recusa);
    ItemEntrada i;
    i.QUANTIDADE_CONVERSAO = D(conversao);
    i.QUANTIDADE_UND = D(estoque);
    const auto s = SaiQuantidadeEstoque(i, D(qtdeConv), D(qtdeOld), tipo);
    QCOMPARE(s.qtdeConv, D(novaQtdeConv));
    QCOMPARE(txt(s.QUANTIDADE_UND), txt(novoEstoque));
    // recalculaCusto must be set exactly when the row expects a new stock.
    QCOMPARE(s.recalculaCusto, !novoEstoque.isEmpty());
    QCOMPARE(s.recusa.has_value(), recusa);
    if (recusa) QCOMPARE(s.recusa->texto, QStringLiteral("Quantidade de estoque deve ser maior que ZERO !"));
    // PrecisaConverterCompra answers yes for 2.00004 against 1 and no for 2.00004 against 2. A
    // zero first argument never needs conversion. These checks repeat on every row, whatever its
    // data.
    QVERIFY(PrecisaConverterCompra(D("2.00004"), D("1")));
    QVERIFY(!PrecisaConverterCompra(D("2.00004"), D("2")));
    QVERIFY(!PrecisaConverterCompra(Decimal(), D("2")));
}

// ---------------------------------------------------------------------------------------------
// Item tax situation

void TstTributos::situacao_data() {
    // clang-format off
    QTest::addColumn<AjusteItem>("item");
    QTest::addColumn<AjusteContexto>("contexto");
    QTest::addColumn<FlagsSituacao>("flags");
    QTest::addColumn<int>("resposta"); // to the reprocess question: -1 must not be asked, 0 No, 1 Yes
    QTest::addColumn<QStringList>("campos");
    QTest::addColumn<QStringList>("controles");

    using F = FlagsSituacao;
    // nada and igual leave the item and the context at their starting values.
    const AjusteItem nada = [](ItemEntrada&) {};
    const AjusteContexto igual = [](ContextoSituacao&) {};
    // Builds an ICMS row in the field order tipo, reducao, st, diferimento.
    const auto icmsRow = [](int tipo, int reducao, int st, int diferimento) {
        return AjusteContexto([=](ContextoSituacao& c) {
            c.icms = LinhaSituacaoIcms{tipo, reducao, st, diferimento};
        });
    };

    // ICMS
    QTest::newRow("ICMS tributado, base vazia")
        << AjusteItem([](ItemEntrada& i) { i.REDUCAO_ICMS = 10; }) << igual
        << flags({&F::atualiza_valor_imposto}) << -1
        << QStringList{"REDUCAO_ICMS=0", "BASE_CALCULO_ICMS=1000", "VALOR_ICMS_NFE=180"}
        << QStringList{"DBEdit20.habilitado=0", "DBEdit20.cor=BordaInativa",    "DBEdit45.habilitado=0",
                       "DBEdit37.habilitado=0", "edtIcmsDiferido.habilitado=0", "edtIcmsDiferido.cor=Menu"};
    // The base row has no reduction, so the typed 10 % is zeroed and the base is the 1000 goods.
    // With a reduction row, the base becomes the goods less 10 % of the 1100 total: 1000 − 110 =
    // 890, and 18 % of that is 160.2.
    QTest::newRow("ICMS com redução sobre o total")
        << AjusteItem([](ItemEntrada& i) { i.REDUCAO_ICMS = 10; }) << icmsRow(1, 1, 0, 0)
        << flags({&F::atualiza_valor_imposto}) << -1
        << QStringList{"BASE_CALCULO_ICMS=890", "VALOR_ICMS_NFE=160.2"}
        << QStringList{"DBEdit20.habilitado=1", "DBEdit20.cor=Janela"};
    // With pergunta off, a typed base stays and no question is asked. Its value follows it: 18 %
    // of 500 is 90.
    QTest::newRow("base preenchida sem pergunta")
        << AjusteItem([](ItemEntrada& i) { i.BASE_CALCULO_ICMS = 500; }) << igual
        << flags({&F::atualiza_valor_imposto}) << -1
        << QStringList{"BASE_CALCULO_ICMS=500", "VALOR_ICMS_NFE=90"} << QStringList{};
    // Answering yes recalculates the base, this time taking the reduction on the goods: 1000 − 100
    // = 900, with 162 of ICMS.
    QTest::newRow("base preenchida, reprocessa: redução sobre a mercadoria")
        << AjusteItem([](ItemEntrada& i) {
               i.BASE_CALCULO_ICMS = 500;
               i.REDUCAO_ICMS = 10;
    }) << icmsRow(1, 1, 0, 0) << flags({&F::pergunta, &F::atualiza_valor_imposto}) << 1
        << QStringList{"BASE_CALCULO_ICMS=900", "VALOR_ICMS_NFE=162"} << QStringList{};
    // Answering no keeps the typed 500, and the value follows it.
    QTest::newRow("base preenchida, não reprocessa")
        << AjusteItem([](ItemEntrada& i) { i.BASE_CALCULO_ICMS = 500; }) << igual
        << flags({&F::pergunta, &F::atualiza_valor_imposto}) << 0
        << QStringList{"BASE_CALCULO_ICMS=500", "VALOR_ICMS_NFE=90"} << QStringList{};
    // 180 with 40 % deferred leaves 108. With 100 % deferred, the next row leaves nothing.
    QTest::newRow("diferimento de 40%")
        << AjusteItem([](ItemEntrada& i) { i.ICMS_DIFERIDO = 40; }) << icmsRow(1, 0, 0, 1)
        << flags({&F::atualiza_valor_imposto}) << -1 << QStringList{"VALOR_ICMS_NFE=108"}
        << QStringList{"edtIcmsDiferido.habilitado=1", "edtIcmsDiferido.cor=Branco"};
    QTest::newRow("diferimento de 100%")
        << AjusteItem([](ItemEntrada& i) { i.ICMS_DIFERIDO = 100; }) << icmsRow(1, 0, 0, 1)
        << flags({&F::atualiza_valor_imposto}) << -1 << QStringList{"VALOR_ICMS_NFE=0"} << QStringList{};
    // Without deferral allowed on the row, the typed 40 is cleared and the full 180 stays.
    QTest::newRow("diferimento não permitido é zerado")
        << AjusteItem([](ItemEntrada& i) { i.ICMS_DIFERIDO = 40; }) << igual
        << flags({&F::atualiza_valor_imposto}) << -1 << QStringList{"ICMS_DIFERIDO=0", "VALOR_ICMS_NFE=180"}
        << QStringList{};
    // The goods less 100 % of the 1100 total would be −100. The row expects the base held at zero.
    QTest::newRow("redução de 100% não dá base negativa")
        << AjusteItem([](ItemEntrada& i) { i.REDUCAO_ICMS = 100; }) << icmsRow(1, 1, 0, 0)
        << flags({&F::atualiza_base, &F::atualiza_valor_imposto}) << -1
        << QStringList{"BASE_CALCULO_ICMS=0", "VALOR_ICMS_NFE=0"} << QStringList{};
    // A type-2 row clears the rate, the reduction and the value even with no flags, while the base
    // stays at the goods. DBEdit4 and DBEdit18 get no state.
    QTest::newRow("ICMS não tributado") << AjusteItem([](ItemEntrada& i) {
               i.CODIGO_SITUACAO_TRIBUTARIA = QStringLiteral("040");
               i.REDUCAO_ICMS = 10;
               i.VALOR_ICMS_NFE = 50;
    }) << icmsRow(2, 1, 0, 0) << F{} << -1
        << QStringList{"ICMS=0", "REDUCAO_ICMS=0", "BASE_CALCULO_ICMS=1000", "VALOR_ICMS_NFE=0"}
        << QStringList{"DBEdit20.habilitado=0", "DBEdit4=", "DBEdit18="};
    // A missing ICMS row is treated like a non-taxed one.
    QTest::newRow("situação sem linha é não tributada")
        << AjusteItem([](ItemEntrada& i) { i.VALOR_ICMS_NFE = 50; })
        << AjusteContexto([](ContextoSituacao& c) { c.icms.reset(); }) << F{} << -1
        << QStringList{"ICMS=0", "VALOR_ICMS_NFE=0"} << QStringList{};
    // CST 090 with a typed value of 50, shared by the three transfer rows below.
    const AjusteItem cst090 = [](ItemEntrada& i) {
        i.CODIGO_SITUACAO_TRIBUTARIA = QStringLiteral("090");
        i.VALOR_ICMS_NFE = 50;
    };
    // aliqNew is the rate that a 090 item takes under a transfer.
    const AjusteContexto transferencia = [](ContextoSituacao& c) {
        c.icms = LinhaSituacaoIcms{2, 0, 0, 0};
        c.notaTransferenciaIcms = true;
        c.aliqNew = 12;
    };
    // Under transfer, 090 takes the rate of 12 and keeps the value of 50 when no recalculation is
    // asked for.
    QTest::newRow("090 em transferência toma a alíquota digitada") << cst090 << transferencia << F{} << -1
        << QStringList{"ICMS=12", "BASE_CALCULO_ICMS=1000", "VALOR_ICMS_NFE=50"}
        << QStringList{"DBEdit4.habilitado=1", "DBEdit18.habilitado=1", "DBEdit18.cor=Janela"};
    // With recalculation, 12 % of 1000 is 120.
    QTest::newRow("090 em transferência recalcula")
        << cst090 << transferencia << flags({&F::atualiza_valor_imposto}) << -1
        << QStringList{"ICMS=12", "VALOR_ICMS_NFE=120"} << QStringList{};
    // Without a transfer, the same type-2 row clears both the rate and the value.
    QTest::newRow("090 sem transferência")
        << cst090 << icmsRow(2, 0, 0, 0) << flags({&F::atualiza_valor_imposto}) << -1
        << QStringList{"ICMS=0", "VALOR_ICMS_NFE=0"} << QStringList{};
    // A released ICMS value survives a requested recalculation unchanged.
    QTest::newRow("valor de ICMS liberado fica") << AjusteItem([](ItemEntrada& i) {
        i.LIBERADO_VALOR_ICMS_NFE = true;
        i.VALOR_ICMS_NFE = D("123.45");
    }) << igual << flags({&F::atualiza_valor_imposto}) << -1 << QStringList{"VALOR_ICMS_NFE=123.45"}
        << QStringList{};
    // An out-of-state CFOP enables DBEdit37.
    QTest::newRow("alíquota interna pela CFOP de fora do estado")
        << nada << AjusteContexto([](ContextoSituacao& c) { c.tipoNaturezaCfop = QStringLiteral("FE"); })
        << F{} << -1 << QStringList{} << QStringList{"DBEdit37.habilitado=1", "DBEdit37.cor=Janela"};

    // IPI
    QTest::newRow("IPI tributado") << nada << igual << flags({&F::atualiza_base_ipi, &F::atualiza_valor_ipi})
        << -1 << QStringList{"BASE_CALCULO_IPI=1000", "VALOR_IPI_NFE=100"}
        << QStringList{};
    // Type-2 IPI clears the rate and the value, and takes its base from the 1100 total instead of
    // the goods.
    QTest::newRow("IPI não tributado") << AjusteItem([](ItemEntrada& i) { i.VALOR_IPI_NFE = 100; })
        << AjusteContexto([](ContextoSituacao& c) { c.ipi->CODIGO_TIPO_TRIBUTACAO = 2; })
        << flags({&F::atualiza_base_ipi, &F::atualiza_valor_ipi}) << -1
        << QStringList{"IPI=0", "BASE_CALCULO_IPI=1100", "VALOR_IPI_NFE=0"} << QStringList{};
    // The released IPI value of 99 is kept while the base is still recalculated to 1000.
    QTest::newRow("valor de IPI liberado fica") << AjusteItem([](ItemEntrada& i) {
               i.LIBERADO_VALOR_IPI_NFE = true;
               i.VALOR_IPI_NFE = 99;
    }) << igual << flags({&F::atualiza_base_ipi, &F::atualiza_valor_ipi}) << -1
        << QStringList{"BASE_CALCULO_IPI=1000", "VALOR_IPI_NFE=99"} << QStringList{};

    // PIS/COFINS
    const FlagsSituacao pisCofins =
        flags({&F::atualiza_base_pis_cofins, &F::atualiza_valor_pis, &F::atualiza_valor_cofins});
    // 1.65 % and 7.6 % of 1000 give 16.5 and 76. Type 1 credits both taxes and copies the PIS rate
    // into ALIQUOTA_PIS.
    QTest::newRow("PIS/COFINS tipo 1 credita") << nada << igual << pisCofins << -1
        << QStringList{"BASE_CALCULO_PIS=1000", "BASE_CALCULO_COFINS=1000",
                       "VALOR_PIS_NFE=16.5",    "VALOR_COFINS_NFE=76",
                       "CREDITA_PIS=1",         "CREDITA_COFINS=1",
                       "ALIQUOTA_PIS=1.65"} << QStringList{"cbPis.marcado=1", "cbCofins.marcado=1"};
    // Type 3 still calculates the value but credits nothing and leaves ALIQUOTA_PIS at 0.
    QTest::newRow("PIS/COFINS tipo 3 não credita")
        << nada << AjusteContexto([](ContextoSituacao& c) { c.pisCofins->CODIGO_TIPO_TRIBUTACAO = 3; })
        << pisCofins << -1 << QStringList{"VALOR_PIS_NFE=16.5", "CREDITA_PIS=0", "ALIQUOTA_PIS=0"}
        << QStringList{"cbPis.marcado=0", "cbCofins.marcado=0"};
    // Type 2 recalculates the base but leaves the values as they were: PIS stays at 5 and COFINS
    // at its default 0.
    QTest::newRow("PIS/COFINS tipo 2 não recalcula valores")
        << AjusteItem([](ItemEntrada& i) { i.VALOR_PIS_NFE = 5; })
        << AjusteContexto([](ContextoSituacao& c) { c.pisCofins->CODIGO_TIPO_TRIBUTACAO = 2; }) << pisCofins
        << -1 << QStringList{"BASE_CALCULO_PIS=1000", "VALOR_PIS_NFE=5", "VALOR_COFINS_NFE=0"}
        << QStringList{"cbPis.marcado=0"};
    // A released COFINS value of 70 is kept while PIS follows its rate.
    QTest::newRow("valor de COFINS liberado fica") << AjusteItem([](ItemEntrada& i) {
        i.LIBERADO_VALOR_COFINS_NFE = true;
        i.VALOR_COFINS_NFE = 70;
    }) << igual << pisCofins << -1 << QStringList{"VALOR_PIS_NFE=16.5", "VALOR_COFINS_NFE=70"}
        << QStringList{};
    // A highlighted ICMS of 180 and a fund of 20: the amounts that a court order (liminar) may
    // take off the PIS/COFINS bases.
    const AjusteItem destacado = [](ItemEntrada& i) {
        i.VALOR_ICMS_DESTACADO_NFE = 180;
        i.DIFAL_VALOR_COMBATE_POBREZA = 20;
    };
    // liminar turns on the header switch and sets the company's deductions. Going by the two rows
    // below, the first and second switches take the ICMS off the PIS and COFINS bases, and the
    // fourth takes the fund off COFINS.
    const auto liminar = [](DeducoesEmpresa e) {
        return AjusteContexto([e](ContextoSituacao& c) {
            c.cabecalho.LIMINAR_EXCLUIR_ICMS_BASE_PIS = true;
            c.empresa = e;
        });
    };
    // 1000 − 180 = 820. 1.65 % of that is 13.53 and 7.6 % is 62.32.
    QTest::newRow("liminar exclui o ICMS destacado")
        << destacado << liminar({true, true, false, false}) << pisCofins << -1
        << QStringList{"BASE_CALCULO_PIS=820", "BASE_CALCULO_COFINS=820", "VALOR_PIS_NFE=13.53",
                       "VALOR_COFINS_NFE=62.32"} << QStringList{};
    // PIS loses the ICMS (820), while COFINS loses only the fund of 20 (980).
    QTest::newRow("liminar: ICMS do PIS e FECP da COFINS")
        << destacado << liminar({true, false, false, true}) << pisCofins << -1
        << QStringList{"BASE_CALCULO_PIS=820", "BASE_CALCULO_COFINS=980"} << QStringList{};
    // With an item exception, only the item's own switch counts. COFINS deducts the ICMS and PIS
    // deducts nothing, although every company switch is on.
    QTest::newRow("liminar: exceção do item vence a empresa") << AjusteItem([destacado](ItemEntrada& i) {
               destacado(i);
               i.POSSUI_EXCECAO_BASE_PIS_COFINS = true;
               i.DEDUZ_ICMS_BASE_COFINS = true;
    }) << liminar({true, true, true, true}) << pisCofins << -1
        << QStringList{"BASE_CALCULO_PIS=1000", "BASE_CALCULO_COFINS=820"} << QStringList{};
    // Without the header switch, the highlighted amounts deduct nothing.
    QTest::newRow("sem liminar não deduz") << destacado << igual << pisCofins << -1
        << QStringList{"BASE_CALCULO_PIS=1000", "BASE_CALCULO_COFINS=1000"} << QStringList{};
    // Without the base flag, the typed 700 stays. The values follow it: 11.55 and 53.2.
    QTest::newRow("liminar não reescreve a base digitada") << AjusteItem([destacado](ItemEntrada& i) {
               destacado(i);
               i.BASE_CALCULO_PIS = i.BASE_CALCULO_COFINS = 700;
           })
        << liminar({true, true, false, false}) << flags({&F::atualiza_valor_pis, &F::atualiza_valor_cofins})
        << -1 << QStringList{"BASE_CALCULO_PIS=700", "BASE_CALCULO_COFINS=700", "VALOR_PIS_NFE=11.55",
                       "VALOR_COFINS_NFE=53.2"} << QStringList{};
    // The quarter for the discount and the expenses comes from 1000 over 3000 goods plus 1000 of
    // services. All four bases come to 1000 − 100 + 50 + 100 = 1050.
    QTest::newRow("rateio do cabeçalho nas bases") << nada << AjusteContexto([](ContextoSituacao& c) {
               c.cabecalho.TOTAL_PRODUTOS = 3000;
               c.cabecalho.VALOR_SERVICO = 1000;
               c.cabecalho.DESCONTOS = 400;           // 100 on the item
               c.cabecalho.DESPESAS_ACESSORIAS = 200; // 50
               c.cabecalho.FRETE = 300;               // 100: over the goods alone
    }) << flags({&F::atualiza_base, &F::atualiza_base_ipi, &F::atualiza_base_pis_cofins,
                  &F::atualiza_base_iss}) << -1
        << QStringList{"BASE_CALCULO_ICMS=1050", "BASE_CALCULO_IPI=1050", "BASE_CALCULO_PIS=1050",
                       "BASE_CALCULO_ISS=1050"} << QStringList{};
    // A zero goods total spreads nothing, so the base stays at 1000.
    QTest::newRow("total zero não rateia") << nada << AjusteContexto([](ContextoSituacao& c) {
        c.cabecalho.TOTAL_PRODUTOS = 0;
        c.cabecalho.DESCONTOS = 400;
        c.cabecalho.FRETE = 300;
    }) << flags({&F::atualiza_base}) << -1 << QStringList{"BASE_CALCULO_ICMS=1000"} << QStringList{};

    // ISS
    QTest::newRow("ISS") << nada << igual << flags({&F::atualiza_base_iss, &F::atualiza_valor_iss}) << -1
        << QStringList{"BASE_CALCULO_ISS=1000", "VALOR_ISS=50"} << QStringList{};
    // A released ISS value of 48 is kept, where 5 % would give 50.
    QTest::newRow("valor de ISS liberado fica") << AjusteItem([](ItemEntrada& i) {
        i.LIBERADO_VALOR_ISS = true;
        i.VALOR_ISS = 48;
    }) << igual << flags({&F::atualiza_base_iss, &F::atualiza_valor_iss})
        << -1 << QStringList{"BASE_CALCULO_ISS=1000", "VALOR_ISS=48"}
        << QStringList{};

    // ICMS ST
    const AjusteItem st = [](ItemEntrada& i) {
        // ST amounts shared by the four ST rows.
        i.VALOR_ICMS_ST = 30;
        i.BASE_CALCULO_ICMS_ST = 300;
        i.BASE_CALCULO_ICMS_ST_RETIDO = 200;
    };
    // A row with ST (the third icmsRow field) clears the retained base and keeps the ST base and
    // value. It enables the credit group and disables the format combo.
    QTest::newRow("ST com crédito") << AjusteItem([st](ItemEntrada& i) {
        st(i);
        i.FORMATO_ICMS_ST_RETIDO = 2;
    }) << icmsRow(1, 0, 1, 0) << F{} << -1 << QStringList{"BASE_CALCULO_ICMS_ST=300",
                                                   "BASE_CALCULO_ICMS_ST_RETIDO=0", "VALOR_ICMS_ST=30"}
        << QStringList{"GBAproveitamentoCreditoICMSST.habilitado=1",
                                                   "DbEdtValorAproveitamentoICMSST.habilitado=1",
                                                   "DbEdtValorAproveitamentoICMSST.cor=Janela",
                                                   "DBLCBFormatoICMSST.habilitado=0",
                                                   "DbEdtValorSAproveitamentoICMSST.habilitado=0"};
    // Format 1 with no retained value clears the ST base and value and keeps the retained base of
    // 200. The value field is bound to VALOR_ICMS_ST_RETIDO.
    QTest::newRow("ST retido formato 1 sem valor retido zera o ST") << AjusteItem([st](ItemEntrada& i) {
               st(i);
               i.FORMATO_ICMS_ST_RETIDO = 1;
    }) << igual << F{} << -1
        << QStringList{"BASE_CALCULO_ICMS_ST=0", "BASE_CALCULO_ICMS_ST_RETIDO=200", "VALOR_ICMS_ST=0"}
        << QStringList{"GBAproveitamentoCreditoICMSST.habilitado=0",
                       "DbEdtBaseCalculoSAproveitamentoICMSST.habilitado=1",
                       "DbEdtValorSAproveitamentoICMSST.campo=VALOR_ICMS_ST_RETIDO"};
    // Format 2 keeps the ST value and opens the retained value field, bound to
    // VALOR_ICMS_ST_RETIDO.
    QTest::newRow("ST retido formato 2") << AjusteItem([st](ItemEntrada& i) {
               st(i);
               i.FORMATO_ICMS_ST_RETIDO = 2;
    }) << igual << F{} << -1 << QStringList{"VALOR_ICMS_ST=30"}
        << QStringList{"DbEdtValorSAproveitamentoICMSST.habilitado=1",
                       "DbEdtValorSAproveitamentoICMSST.campo=VALOR_ICMS_ST_RETIDO"};
    // With no format, the combo is enabled and the value field is bound to VALOR_ICMS_ST instead.
    QTest::newRow("ST retido sem formato") << st << igual << F{} << -1 << QStringList{"VALOR_ICMS_ST=30"}
        << QStringList{"DBLCBFormatoICMSST.habilitado=1",
                       "DbEdtBaseCalculoSAproveitamentoICMSST.habilitado=0",
                       "DbEdtValorSAproveitamentoICMSST.habilitado=0",
                       "DbEdtValorSAproveitamentoICMSST.campo=VALOR_ICMS_ST"};

    // Relief under a special regime
    const AjusteItem desoneracao = [](ItemEntrada& i) {
        i.BASE_CALCULO_ICMS = 1000;
        i.ALIQUOTA_DESONERACAO = 10;
    };
    const AjusteContexto regime = [](ContextoSituacao& c) { c.possuiRegimeEspecial = true; };
    // 18 % of 1000 is 180. With 10 % of it relieved, the ICMS is 162 and the relief 18.
    QTest::newRow("desoneração") << desoneracao << regime << flags({&F::atualiza_valor_desoneracao}) << -1
        << QStringList{"VALOR_ICMS_NFE=162", "VALOR_DESONERACAO=18"}
        << QStringList{};
    // A released ICMS value stays at 150, while the relief is still calculated as 18.
    QTest::newRow("desoneração não sobrescreve o ICMS liberado") << AjusteItem([desoneracao](ItemEntrada& i) {
               desoneracao(i);
               i.LIBERADO_VALOR_ICMS_NFE = true;
               i.VALOR_ICMS_NFE = 150;
    }) << regime << flags({&F::atualiza_valor_desoneracao}) << -1
        << QStringList{"VALOR_ICMS_NFE=150", "VALOR_DESONERACAO=18"} << QStringList{};
    // A zero relief rate clears the relief of 5 and leaves the ICMS at 180.
    QTest::newRow("alíquota de desoneração zero limpa o valor") << AjusteItem([](ItemEntrada& i) {
               i.BASE_CALCULO_ICMS = 1000;
               i.VALOR_DESONERACAO = 5;
               i.VALOR_ICMS_NFE = 180;
    }) << regime << flags({&F::atualiza_valor_desoneracao}) << -1
        << QStringList{"VALOR_DESONERACAO=0", "VALOR_ICMS_NFE=180"} << QStringList{};
    // Outside a special regime, neither the relief of 7 nor the ICMS of 180 changes.
    QTest::newRow("desoneração só em regime especial") << AjusteItem([desoneracao](ItemEntrada& i) {
               desoneracao(i);
               i.VALOR_DESONERACAO = 7;
               i.VALOR_ICMS_NFE = 180;
    }) << igual << flags({&F::atualiza_valor_desoneracao}) << -1
        << QStringList{"VALOR_ICMS_NFE=180", "VALOR_DESONERACAO=7"} << QStringList{};
    // clang-format on
}

void TstTributos::situacao() {
    QFETCH(AjusteItem, item);
    QFETCH(AjusteContexto, contexto);
    QFETCH(FlagsSituacao, flags);
    QFETCH(int, resposta);
    QFETCH(QStringList, campos);
    QFETCH(QStringList, controles);
    // The row's change is applied on top of itemBase, and the context's change on top of
    // contextoBase.
    ItemEntrada i = itemBase();
    item(i);
    ContextoSituacao c = contextoBase();
    contexto(c);
    bool perguntou = false;
    // The question callback records that it was called and answers yes only when the row's answer
    // is 1.
    const auto r = verifica_situacao(i, c, flags, [&] {
        perguntou = true;
        return resposta == 1;
    });
    // The question must be asked exactly when the row gives an answer (0 or 1), and never for −1.
    QCOMPARE(perguntou, resposta >= 0);
    confereCampos(r.item, campos);
    confereControles(r.controles, controles);
}

void TstTributos::liberacaoGuardaValorDigitado() {
    // Whatever the caller's flags and the item's figures, a value released for typing comes back as
    // the clerk typed it, and a value not released follows its base and rate when asked.
    propriedade("valores liberados ficam", [] {
        ItemEntrada i = itemBase();
        // Goods run up to 99 999.99, and the total adds up to 999.99 on top of them.
        i.VALOR_MERCADORIA = centavos(*rc::gen::inRange<std::int64_t>(0, 10'000'000));
        i.VALOR_TOTAL = i.VALOR_MERCADORIA + centavos(*rc::gen::inRange<std::int64_t>(0, 100'000));
        i.BASE_CALCULO_ICMS = centavos(*rc::gen::inRange<std::int64_t>(0, 10'000'000));
        // Reductions and relief rates go up to 99.99 %, and the ISS rate up to 9.99 %.
        i.REDUCAO_ICMS = centavos(*rc::gen::inRange<std::int64_t>(0, 100'00));
        i.ALIQUOTA_DESONERACAO = centavos(*rc::gen::inRange<std::int64_t>(0, 100'00));
        i.ALIQUOTA_ISS = centavos(*rc::gen::inRange<std::int64_t>(0, 10'00));
        i.LIBERADO_VALOR_ICMS_NFE = *rc::gen::arbitrary<bool>();
        i.LIBERADO_VALOR_IPI_NFE = *rc::gen::arbitrary<bool>();
        i.LIBERADO_VALOR_PIS_NFE = *rc::gen::arbitrary<bool>();
        i.LIBERADO_VALOR_COFINS_NFE = *rc::gen::arbitrary<bool>();
        i.LIBERADO_VALOR_ISS = *rc::gen::arbitrary<bool>();
        i.LIBERA_VALOR_DESONERACAO = *rc::gen::arbitrary<bool>();
        const Decimal digitado = centavos(*rc::gen::inRange<std::int64_t>(1, 1'000'000));
        // Every value field starts at the same typed amount, so a released field must come back
        // equal to it.
        i.VALOR_ICMS_NFE = i.VALOR_IPI_NFE = i.VALOR_PIS_NFE = i.VALOR_COFINS_NFE = i.VALOR_ISS =
            i.VALOR_DESONERACAO = digitado;
        FlagsSituacao f;
        // Each flag is drawn on its own, so mixed flag combinations come up.
        for (bool FlagsSituacao::*m :
             {&FlagsSituacao::pergunta, &FlagsSituacao::atualiza_base, &FlagsSituacao::atualiza_valor_imposto,
              &FlagsSituacao::atualiza_base_ipi, &FlagsSituacao::atualiza_valor_ipi,
              &FlagsSituacao::atualiza_base_pis_cofins, &FlagsSituacao::atualiza_base_iss,
              &FlagsSituacao::atualiza_valor_pis, &FlagsSituacao::atualiza_valor_cofins,
              &FlagsSituacao::atualiza_valor_iss, &FlagsSituacao::atualiza_valor_desoneracao})
            f.*m = *rc::gen::arbitrary<bool>();
        ContextoSituacao c = contextoBase();
        // A row with reduction lets the generated REDUCAO_ICMS take effect.
        c.icms->CODIGO_TIPO_REDUCAO = 1;
        c.possuiRegimeEspecial = *rc::gen::arbitrary<bool>();
        const bool resposta = *rc::gen::arbitrary<bool>();
        const ItemEntrada r = verifica_situacao(i, c, f, [&] { return resposta; }).item;

        // A released value must equal the typed one. A value that is not released is checked only
        // when its flag asks for it, against rate × base / 100 taken from the returned item.
        const auto confere = [&](bool liberado, bool pedido, Decimal valor, Decimal calculado) {
            if (liberado)
                RC_ASSERT(valor == digitado);
            else if (pedido)
                RC_ASSERT(valor == calculado);
        };
        // When relief applies, the ICMS value follows the relief calculation, so only its release
        // is checked. The ICMS formula otherwise also takes off the deferred share.
        const bool desonera =
            f.atualiza_valor_desoneracao && c.possuiRegimeEspecial && r.ALIQUOTA_DESONERACAO > 0;
        if (!desonera)
            confere(i.LIBERADO_VALOR_ICMS_NFE, f.atualiza_valor_imposto, r.VALOR_ICMS_NFE,
                    r.ICMS * r.BASE_CALCULO_ICMS / 100 * (Decimal(1) - r.ICMS_DIFERIDO / 100));
        else if (i.LIBERADO_VALOR_ICMS_NFE)
            RC_ASSERT(r.VALOR_ICMS_NFE == digitado);
        confere(i.LIBERADO_VALOR_IPI_NFE, f.atualiza_valor_ipi, r.VALOR_IPI_NFE,
                r.IPI * r.BASE_CALCULO_IPI / 100);
        confere(i.LIBERADO_VALOR_PIS_NFE, f.atualiza_valor_pis, r.VALOR_PIS_NFE,
                r.ALIQUOTA_PERCENTUAL_PIS * r.BASE_CALCULO_PIS / 100);
        confere(i.LIBERADO_VALOR_COFINS_NFE, f.atualiza_valor_cofins, r.VALOR_COFINS_NFE,
                r.ALIQUOTA_PERCENTUAL_COFINS * r.BASE_CALCULO_COFINS / 100);
        confere(i.LIBERADO_VALOR_ISS, f.atualiza_valor_iss, r.VALOR_ISS,
                r.ALIQUOTA_ISS * r.BASE_CALCULO_ISS / 100);
        // The relief value is checked only when released, because the relief calculation may
        // otherwise change it.
        if (i.LIBERA_VALOR_DESONERACAO) RC_ASSERT(r.VALOR_DESONERACAO == digitado);
    });
}

void TstTributos::baseNuncaNegativa() {
    propriedade("bases não negativas", [] {
        ItemEntrada i = itemBase();
        i.VALOR_MERCADORIA = centavos(*rc::gen::inRange<std::int64_t>(0, 10'000'000));
        i.VALOR_TOTAL = i.VALOR_MERCADORIA + centavos(*rc::gen::inRange<std::int64_t>(0, 10'000'000));
        // Reductions go up to 149.99 %, highlighted ICMS up to 99 999.99, which may exceed the
        // goods, and header discounts may exceed the header total. Each of these pushes a base
        // toward a negative value.
        i.REDUCAO_ICMS = centavos(*rc::gen::inRange<std::int64_t>(0, 150'00));
        i.VALOR_ICMS_DESTACADO_NFE = centavos(*rc::gen::inRange<std::int64_t>(0, 10'000'000));
        ContextoSituacao c = contextoBase();
        c.icms->CODIGO_TIPO_REDUCAO = 1;
        c.cabecalho.LIMINAR_EXCLUIR_ICMS_BASE_PIS = true;
        // Every company deduction is on, so PIS and COFINS lose both the ICMS and the fund.
        c.empresa = {true, true, true, true};
        c.cabecalho.TOTAL_PRODUTOS = centavos(*rc::gen::inRange<std::int64_t>(0, 10'000'000));
        c.cabecalho.DESCONTOS = centavos(*rc::gen::inRange<std::int64_t>(0, 10'000'000));
        const bool resposta = *rc::gen::arbitrary<bool>();
        FlagsSituacao f;
        f.pergunta = true;
        f.atualiza_base = *rc::gen::arbitrary<bool>();
        f.atualiza_base_ipi = f.atualiza_base_pis_cofins = f.atualiza_base_iss = true;
        // A base of 1 counts as filled, which with pergunta on brings the question. A base of 0
        // does not.
        i.BASE_CALCULO_ICMS = *rc::gen::arbitrary<bool>() ? Decimal() : Decimal(1);
        const ItemEntrada r = verifica_situacao(i, c, f, [&] { return resposta; }).item;
        // Besides the five bases, the resulting ICMS value must not be negative either.
        for (Decimal b : {r.BASE_CALCULO_ICMS, r.BASE_CALCULO_IPI, r.BASE_CALCULO_PIS, r.BASE_CALCULO_COFINS,
                          r.BASE_CALCULO_ISS, r.VALOR_ICMS_NFE})
            RC_ASSERT(!b.negativo());
    });
}

void TstTributos::flagsDosChamadores_data() {
    // clang-format off
    QTest::addColumn<int>("chamada");
    QTest::addColumn<bool>("mudou");
    QTest::addColumn<FlagsSituacao>("esperado");
    using C = ChamadaSituacao;
    using F = FlagsSituacao;
    // The item has the ICMS value and the COFINS value released.
    QTest::newRow("mostra") << int(C::FormShow) << false << F{};
    // With the ICMS and COFINS values released, a changed discount sets every flag except the two
    // released values and the relief.
    QTest::newRow("desconto mudou") << int(C::DBEdit12Exit) << true
        << flags({&F::pergunta, &F::atualiza_base, &F::atualiza_base_ipi,
                                              &F::atualiza_valor_ipi, &F::atualiza_base_pis_cofins,
                                              &F::atualiza_base_iss, &F::atualiza_valor_pis,
                                              &F::atualiza_valor_iss});
    // An unchanged discount drops the question and the IPI, PIS/COFINS and ISS bases. It keeps the
    // ICMS base and the IPI, PIS and ISS values.
    QTest::newRow("desconto igual") << int(C::DBEdit12Exit) << false
        << flags({&F::atualiza_base, &F::atualiza_valor_ipi,
                                              &F::atualiza_valor_pis, &F::atualiza_valor_iss});
    // An exit from the ICMS rate, with that value released, sets nothing.
    QTest::newRow("alíquota de ICMS: valor liberado") << int(C::DBEdit18Exit) << true << F{};
    QTest::newRow("situação de ICMS mudou") << int(C::DBEdit23Exit) << true << flags({&F::atualiza_base});
    // The PIS/COFINS variant of the situation exit sets the base and the PIS value, but not the
    // released COFINS.
    QTest::newRow("situação de ICMS, PIS/COFINS") << int(C::DBEdit23ExitPisCofins) << true
        << flags({&F::atualiza_base_pis_cofins, &F::atualiza_valor_pis});
    QTest::newRow("ICMS destacado com liminar") << int(C::Edt_ValorIcmsDestacadoNfeExit) << true
        << flags({&F::atualiza_base_pis_cofins, &F::atualiza_valor_pis});
    QTest::newRow("situação de IPI mudou")
        << int(C::DBEdit38Exit) << true << flags({&F::atualiza_base_ipi, &F::atualiza_valor_ipi});
    // An exit from the COFINS rate, with COFINS released, sets nothing.
    QTest::newRow("alíquota de COFINS: liberada") << int(C::DBEdit54Exit) << true << F{};
    QTest::newRow("base do IVA mudou")
        << int(C::DBEditBaseIVAExit) << true << flags({&F::atualiza_valor_imposto});
    QTest::newRow("alíquota de desoneração")
        << int(C::DBEdit25Exit) << true << flags({&F::atualiza_valor_desoneracao});
    // TRIBUTACAO_ALTERADA_MANUAL is set only for this row. With it set, the ICMS value is
    // recalculated despite being released.
    QTest::newRow("base de ICMS liberada pelo usuário")
        << int(C::LiberaBaseIcms) << true << flags({&F::atualiza_valor_imposto});
    // clang-format on
}

void TstTributos::flagsDosChamadores() {
    QFETCH(int, chamada);
    QFETCH(bool, mudou);
    QFETCH(FlagsSituacao, esperado);
    ItemEntrada i;
    i.LIBERADO_VALOR_ICMS_NFE = true;
    i.LIBERADO_VALOR_COFINS_NFE = true;
    i.TRIBUTACAO_ALTERADA_MANUAL = chamada == int(ChamadaSituacao::LiberaBaseIcms);
    // The fourth argument is true on every row here; retiraLiberacoes passes false.
    QCOMPARE(FlagsPara(ChamadaSituacao(chamada), i, mudou, true), esperado);
}

// ---------------------------------------------------------------------------------------------
// Manual release of NF-e values

void TstTributos::liberacao_data() {
    // clang-format off
    QTest::addColumn<AjusteItem>("item");
    QTest::addColumn<int>("caixa");
    QTest::addColumn<bool>("marcada");
    // Going by the row names, ativa separates a click by the user from a change made by another
    // handler. podeFocar says whether focus may move to the released field.
    QTest::addColumn<bool>("ativa");
    QTest::addColumn<bool>("podeFocar");
    QTest::addColumn<QStringList>("campos");
    QTest::addColumn<QStringList>("controles");
    QTest::addColumn<QString>("foco");
    QTest::addColumn<QStringList>("recalcula"); // names of the flags set; empty: nothing recomputed
    using C = CaixaLiberacao;
    const AjusteItem nada = [](ItemEntrada&) {};

    // Without a situation code, the box is refused and the value field stays read-only in
    // FaceBotao.
    QTest::newRow("ICMS sem situação não libera")
        << AjusteItem([](ItemEntrada& i) { i.CODIGO_SITUACAO_TRIBUTARIA.clear(); }) << int(C::ValorIcms)
        << true << true << true << QStringList{"LIBERADO_VALOR_ICMS_NFE=0", "VALOR_ICMS_NFE=55"}
        << QStringList{"chkLiberadoICMS.marcado=0", "DBEdit5.somenteLeitura=1", "DBEdit5.cor=FaceBotao"} << ""
        << QStringList{};
    // Ticking releases the value field and moves focus to it, without asking for any
    // recalculation.
    QTest::newRow("ICMS tributado: libera e foca, sem recalcular")
        << nada << int(C::ValorIcms) << true << true << true
        << QStringList{"LIBERADO_VALOR_ICMS_NFE=1", "VALOR_ICMS_NFE=55"}
        << QStringList{"chkLiberadoICMS.habilitado=1", "DBEdit5.somenteLeitura=0", "DBEdit5.cor=Liberado",
                       "DBEdit18.habilitado=1"} << "DBEdit5" << QStringList{};
    // Unticked by the user, the value is locked again and the ICMS value recalculated.
    QTest::newRow("ICMS desmarcado pelo usuário recalcula")
        << AjusteItem([](ItemEntrada& i) { i.LIBERADO_VALOR_ICMS_NFE = true; }) << int(C::ValorIcms) << false
        << true << true << QStringList{"LIBERADO_VALOR_ICMS_NFE=0"}
        << QStringList{"DBEdit5.somenteLeitura=1", "DBEdit5.cor=FaceBotao"} << ""
        << QStringList{"atualiza_valor_imposto"};
    // Unticked by another handler, the release switch drops but no control changes and nothing is
    // recalculated.
    QTest::newRow("ICMS desmarcado por outro handler não recalcula")
        << AjusteItem([](ItemEntrada& i) { i.LIBERADO_VALOR_ICMS_NFE = true; }) << int(C::ValorIcms) << false
        << false << true << QStringList{"LIBERADO_VALOR_ICMS_NFE=0"} << QStringList{} << "" << QStringList{};
    // Releasing the base sets TRIBUTACAO_ALTERADA_MANUAL, opens DBEdit4 and moves focus there. The
    // ICMS value box gets no state.
    QTest::newRow("base liberada: foca a base")
        << AjusteItem([](ItemEntrada& i) { i.LIBERADO_VALOR_ICMS_NFE = true; }) << int(C::BaseIcms) << true
        << true << true << QStringList{"TRIBUTACAO_ALTERADA_MANUAL=1", "LIBERADO_VALOR_ICMS_NFE=1"}
        << QStringList{"DBEdit4.somenteLeitura=0", "DBEdit4.cor=Liberado", "chkLiberadoICMS="} << "DBEdit4"
        << QStringList{};
    // When focus cannot move, releasing the base withdraws the value release and recalculates the
    // ICMS value.
    QTest::newRow("base liberada sem foco retira a liberação do valor")
        << AjusteItem([](ItemEntrada& i) { i.LIBERADO_VALOR_ICMS_NFE = true; }) << int(C::BaseIcms) << true
        << true << false << QStringList{"TRIBUTACAO_ALTERADA_MANUAL=1", "LIBERADO_VALOR_ICMS_NFE=0"}
        << QStringList{"chkLiberadoICMS.marcado=0", "DBEdit5.somenteLeitura=1"} << ""
        << QStringList{"atualiza_valor_imposto"};
    // Unticking the base recalculates the ICMS base and value, plus the PIS/COFINS base and both
    // of its values.
    QTest::newRow("base desmarcada pelo usuário")
        << AjusteItem([](ItemEntrada& i) { i.TRIBUTACAO_ALTERADA_MANUAL = true; }) << int(C::BaseIcms)
        << false << true << true << QStringList{"TRIBUTACAO_ALTERADA_MANUAL=0"}
        << QStringList{"DBEdit4.somenteLeitura=1"} << ""
        << QStringList{"atualiza_base", "atualiza_valor_imposto", "atualiza_base_pis_cofins",
                       "atualiza_valor_pis", "atualiza_valor_cofins"};
    // With no IPI situation, the box is refused and the value is locked; DBEdit21 is left alone.
    QTest::newRow("IPI sem situação trava o valor")
        << AjusteItem([](ItemEntrada& i) { i.SITUACAO_TRIBUTARIA_IPI.clear(); }) << int(C::ValorIpi) << true
        << true << true << QStringList{"LIBERADO_VALOR_IPI_NFE=0"}
        << QStringList{"chkLiberadoIPI.marcado=0", "DBEdit48.somenteLeitura=1", "DBEdit21="} << ""
        << QStringList{};
    QTest::newRow("IPI tributado libera")
        << nada << int(C::ValorIpi) << true << true << true << QStringList{"LIBERADO_VALOR_IPI_NFE=1"}
        << QStringList{"DBEdit48.somenteLeitura=0", "DBEdit21.habilitado=1"} << "DBEdit48" << QStringList{};
    // ISS needs both a base and a rate, so a zero rate refuses the box.
    QTest::newRow("ISS com alíquota zero não libera") << AjusteItem([](ItemEntrada& i) {
               i.BASE_CALCULO_ISS = 100;
               i.ALIQUOTA_ISS = 0;
    }) << int(C::ValorIss) << true << true << true << QStringList{"LIBERADO_VALOR_ISS=0"}
        << QStringList{"chkLiberadoISS.marcado=0", "DBEdit60.somenteLeitura=1"} << "" << QStringList{};
    QTest::newRow("ISS com base e alíquota libera")
        << AjusteItem([](ItemEntrada& i) { i.BASE_CALCULO_ISS = 100; }) << int(C::ValorIss) << true << true
        << true << QStringList{"LIBERADO_VALOR_ISS=1"}
        << QStringList{"chkLiberadoISS.habilitado=1", "DBEdit60.somenteLeitura=0"} << "DBEdit60"
        << QStringList{};
    // Only the COFINS release drops. The PIS release and its field stay open.
    QTest::newRow("COFINS desmarcada recalcula só a COFINS") << AjusteItem([](ItemEntrada& i) {
               i.LIBERADO_VALOR_PIS_NFE = true;
               i.LIBERADO_VALOR_COFINS_NFE = true;
    }) << int(C::ValorCofins) << false << true << true
        << QStringList{"LIBERADO_VALOR_PIS_NFE=1", "LIBERADO_VALOR_COFINS_NFE=0"}
        << QStringList{"DBEdit56.somenteLeitura=0", "DBEdit57.somenteLeitura=1"} << ""
        << QStringList{"atualiza_valor_cofins"};
    // Without a PIS situation, both PIS and COFINS lose their releases, even though only the PIS
    // box was clicked.
    QTest::newRow("PIS/COFINS sem situação trava os dois") << AjusteItem([](ItemEntrada& i) {
               i.SITUACAO_TRIBUTARIA_PIS.clear();
               i.LIBERADO_VALOR_COFINS_NFE = true;
    }) << int(C::ValorPis) << true << true << true
        << QStringList{"LIBERADO_VALOR_PIS_NFE=0", "LIBERADO_VALOR_COFINS_NFE=0"}
        << QStringList{"chkLiberadoPIS.marcado=0", "chkLiberadoCOFINS.marcado=0", "DBEdit56.somenteLeitura=1",
                       "DBEdit57.somenteLeitura=1"} << "" << QStringList{};
    // Releasing the relief opens DBEdit26 and moves focus there.
    QTest::newRow("desoneração liberada")
        << nada << int(C::ValorDesoneracao) << true << true << true << QStringList{}
        << QStringList{"DBEdit26.somenteLeitura=0", "DBEdit26.habilitado=1", "DBEdit26.cor=Liberado"}
        << "DBEdit26" << QStringList{};
    // With no situation code, the relief is refused and its field is shown greyed out.
    QTest::newRow("desoneração sem situação não libera, cinza")
        << AjusteItem([](ItemEntrada& i) { i.CODIGO_SITUACAO_TRIBUTARIA.clear(); }) << int(C::ValorDesoneracao)
        << true << true << true << QStringList{"LIBERA_VALOR_DESONERACAO=0"}
        << QStringList{"chkLiberadaValorDesoneracao.marcado=0", "DBEdit26.somenteLeitura=1",
                       "DBEdit26.cor=FaceBotao", "DBEdit26.fonte=Cinza"} << "" << QStringList{};
    // Unticking the relief disables its field and asks for the relief to be recalculated.
    QTest::newRow("desoneração desmarcada")
        << AjusteItem([](ItemEntrada& i) { i.LIBERA_VALOR_DESONERACAO = true; }) << int(C::ValorDesoneracao)
        << false << true << true << QStringList{}
        << QStringList{"DBEdit26.habilitado=0", "DBEdit26.cor=FaceBotao"} << ""
        << QStringList{"atualiza_valor_desoneracao"};
    // clang-format on
}

void TstTributos::liberacao() {
    QFETCH(AjusteItem, item);
    QFETCH(int, caixa);
    QFETCH(bool, marcada);
    QFETCH(bool, ativa);
    QFETCH(bool, podeFocar);
    QFETCH(QStringList, campos);
    QFETCH(QStringList, controles);
    QFETCH(QString, foco);
    QFETCH(QStringList, recalcula);
    ItemEntrada i = itemBase();
    // A value of 55 lets the rows check that the ICMS value is left as it was.
    i.VALOR_ICMS_NFE = 55;
    item(i);
    ContextoLiberacao c;
    // The same taxed rows as contextoBase, in the liberation's own context type.
    c.icms = LinhaSituacaoIcms{1, 0, 0, 0};
    c.ipi = LinhaSituacaoIpi{1, QStringLiteral("E"), 0};
    c.pisCofins = LinhaSituacaoPisCofins{1, QStringLiteral("E"), 0, 1};
    // The arguments are the box, its new state, whether the click is active, and whether focus may
    // move.
    const auto r = chkLiberadoICMSClick({CaixaLiberacao(caixa), marcada, ativa, podeFocar}, i, c);
    confereCampos(r.item, campos);
    confereControles(r.controles, controles);
    QCOMPARE(r.foco, foco);
    // No liberation row expects a message.
    QVERIFY(r.mensagens.empty());
    // Ticking never changes a value: only the release fields may differ.
    ItemEntrada semLiberacoes = r.item;
    for (const auto& [nome, campo] : camposLogicos())
        if (nome.startsWith(u"LIBERA") || nome == u"TRIBUTACAO_ALTERADA_MANUAL")
            semLiberacoes.*campo = i.*campo;
    semLiberacoes.LIBERA_VALOR_DESONERACAO = i.LIBERA_VALOR_DESONERACAO;
    QVERIFY(semLiberacoes == i);
    // Maps the names that the recalcula column writes to flag members. at throws std::out_of_range
    // for a name missing here.
    static const std::map<QString, bool FlagsSituacao::*> nomes = {
        {"atualiza_base", &FlagsSituacao::atualiza_base},
        {"atualiza_valor_imposto", &FlagsSituacao::atualiza_valor_imposto},
        {"atualiza_valor_ipi", &FlagsSituacao::atualiza_valor_ipi},
        {"atualiza_base_pis_cofins", &FlagsSituacao::atualiza_base_pis_cofins},
        {"atualiza_valor_pis", &FlagsSituacao::atualiza_valor_pis},
        {"atualiza_valor_cofins", &FlagsSituacao::atualiza_valor_cofins},
        {"atualiza_valor_iss", &FlagsSituacao::atualiza_valor_iss},
        {"atualiza_valor_desoneracao", &FlagsSituacao::atualiza_valor_desoneracao},
    };
    // A recalculation is requested exactly when the row lists flags, and it must then set those
    // flags and no others.
    QCOMPARE(r.recalcula.has_value(), !recalcula.isEmpty());
    if (r.recalcula) {
        FlagsSituacao esperado;
        for (const QString& n : recalcula)
            esperado.*nomes.at(n) = true;
        QCOMPARE(*r.recalcula, esperado);
    }
}

void TstTributos::retiraLiberacoes() {
    // A changed goods value withdraws every release but the relief's, each box unticked.
    ItemEntrada i = itemBase();
    // Every release is on, the relief's included.
    i.LIBERADO_VALOR_ICMS_NFE = i.TRIBUTACAO_ALTERADA_MANUAL = i.LIBERADO_VALOR_IPI_NFE =
        i.LIBERADO_VALOR_PIS_NFE = i.LIBERADO_VALOR_COFINS_NFE = i.LIBERADO_VALOR_ISS =
            i.LIBERA_VALOR_DESONERACAO = true;
    // An ISS base, with the base item's rate of 5, makes ISS releasable, as in the liberacao rows.
    i.BASE_CALCULO_ISS = 100;
    ContextoLiberacao c;
    c.icms = LinhaSituacaoIcms{1, 0, 0, 0};
    c.ipi = LinhaSituacaoIpi{1, QStringLiteral("E"), 0};
    c.pisCofins = LinhaSituacaoPisCofins{1, QStringLiteral("E"), 0, 1};
    const auto r = RetiraLiberacoes(ChamadaSituacao::DBEdit14Exit, i, c);
    confereCampos(r.item,
                  {"LIBERADO_VALOR_ICMS_NFE=0", "TRIBUTACAO_ALTERADA_MANUAL=0", "LIBERADO_VALOR_IPI_NFE=0",
                   "LIBERADO_VALOR_PIS_NFE=0", "LIBERADO_VALOR_COFINS_NFE=0", "LIBERADO_VALOR_ISS=0"});
    // The relief release survives the withdrawal, and its box gets no state.
    QVERIFY(r.item.LIBERA_VALOR_DESONERACAO);
    confereControles(r.controles,
                     {"chkLiberadaBaseICMS.marcado=0", "chkLiberadoICMS.marcado=0",
                      "chkLiberadoIPI.marcado=0", "chkLiberadoPIS.marcado=0", "chkLiberadoCOFINS.marcado=0",
                      "chkLiberadoISS.marcado=0", "DBEdit5.somenteLeitura=1", "DBEdit57.somenteLeitura=1",
                      "chkLiberadaValorDesoneracao="});
    // Then the flags of the exit recompute everything that was released.
    const auto f = FlagsPara(ChamadaSituacao::DBEdit14Exit, r.item, true, false);
    QVERIFY(f.atualiza_base && f.atualiza_valor_imposto && f.atualiza_valor_ipi && f.atualiza_valor_pis &&
            f.atualiza_valor_cofins && f.atualiza_valor_iss);
    // An exit from the ICMS rate withdraws only the ICMS value release. Showing the form withdraws
    // none.
    QVERIFY(LiberacoesRetiradas(ChamadaSituacao::DBEdit18Exit) == std::vector{CaixaLiberacao::ValorIcms});
    QVERIFY(LiberacoesRetiradas(ChamadaSituacao::FormShow).empty());
}

void TstTributos::habilitacoes() {
    // Highlighted ICMS: typed only where the ICMS situation is not taxed (-1: the item has none).
    confereControles(HabilitaIcmsDestacado(1),
                     {"Edt_ValorIcmsDestacadoNfe.habilitado=0", "Edt_ValorIcmsDestacadoNfe.somenteLeitura=1",
                      "Edt_ValorIcmsDestacadoNfe.cor=Menu"});
    confereControles(HabilitaIcmsDestacado(-1),
                     {"Edt_ValorIcmsDestacadoNfe.habilitado=1", "Edt_ValorIcmsDestacadoNfe.somenteLeitura=0",
                      "Edt_ValorIcmsDestacadoNfe.cor=Janela"});
    // Relief: open under a special regime, zeroed without one, left alone on any other value.
    auto h = HabilitaDesoneracao(1);
    // Under a special regime (1), the relief fields open and nothing is zeroed. Without one (0),
    // they close and zeraCampos is set. A value of 2 zeroes nothing.
    confereControles(h.controles, {"DBEdit25.habilitado=1", "DBEdit26.habilitado=1", "DBEdit26.cor=Janela"});
    QVERIFY(!h.zeraCampos);
    h = HabilitaDesoneracao(0);
    confereControles(h.controles, {"DBEdit25.habilitado=0", "DBEdit26.cor=Menu"});
    QVERIFY(h.zeraCampos);
    QVERIFY(!HabilitaDesoneracao(2).zeraCampos);
    // Credit boxes of the PIS/COFINS exits.
    confereControles(
        CaixasCreditoPisCofins(LinhaSituacaoPisCofins{1, "E", 0, 1}),
        {"cbPis.marcado=1", "cbCofins.marcado=1", "cbPis.habilitado=0", "cbCofins.habilitado=0"});
    // With the fourth field 0, cbPis is unticked. With no row at all, no control gets any state.
    confereControles(CaixasCreditoPisCofins(LinhaSituacaoPisCofins{1, "E", 0, 0}), {"cbPis.marcado=0"});
    QVERIFY(CaixasCreditoPisCofins(std::nullopt).vazio());
    ItemEntrada i;
    i.ALIQUOTA_PERCENTUAL_COFINS = D("7.6");
    // Ticking the COFINS credit copies the percentage rate into ALIQUOTA_COFINS; unticking sets it
    // back to zero.
    MarcaCreditoCofins(i, true);
    QVERIFY(i.CREDITA_COFINS);
    QCOMPARE(i.ALIQUOTA_COFINS, D("7.6"));
    MarcaCreditoCofins(i, false);
    QCOMPARE(i.ALIQUOTA_COFINS, Decimal());
    // DIFAL preconditions.
    QVERIFY(PodeRecalcularDiferencialAliquota("12", "40", "2102", "000"));
    // A blank second argument blocks the DIFAL recalculation.
    QVERIFY(!PodeRecalcularDiferencialAliquota("12", " ", "2102", "000"));
    QVERIFY(!DifalJaCalculado(i));
    // Any nonzero fund value is enough for the DIFAL to count as already calculated.
    i.DIFAL_VALOR_COMBATE_POBREZA = D("0.01");
    QVERIFY(DifalJaCalculado(i));
    // Text with spaces around it is accepted. Blank text, or a second argument of 0, is not.
    QVERIFY(ImpostoEntradaAutomatico(" 01/2024 ", 1));
    QVERIFY(!ImpostoEntradaAutomatico("  ", 1));
    QVERIFY(!ImpostoEntradaAutomatico("01/2024", 0));
}

// ---------------------------------------------------------------------------------------------
// Situation checks

void TstTributos::validaSituacaoIcms_data() {
    // clang-format off
    QTest::addColumn<QString>("cst");
    QTest::addColumn<int>("tipo"); // -1: no row
    QTest::addColumn<bool>("mostra");
    QTest::addColumn<bool>("transferencia");
    QTest::addColumn<int>("ressarcimento");
    QTest::addColumn<QString>("aliquota");
    QTest::addColumn<bool>("marcada");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<bool>("zera");
    QTest::addColumn<QStringList>("controles");
    // Messages are compared word for word, so any change to their text must be made here too.
    const QString semAliquota = "A alíquota de ICMS deve ser maior que zero. Por favor verifique!";
    const QString semValor = "O valor de ICMS deve ser maior que zero. Por favor verifique!";
    // An unregistered code is invalid and carries its message. DBEdit18 and the box are left
    // untouched.
    QTest::newRow("não cadastrada") << "999" << -1 << false << false << 0 << "18" << false << false
        << QStringList{"Código Situação Tributária de ICMS não cadastrado. Por Favor "
                       "verifique!"} << false << QStringList{"DBEdit18=", "chkLiberadoICMS="};
    // A taxed code enables the rate and the box. Unticked, the value stays read-only; ticked (the
    // next row), it opens in Liberado.
    QTest::newRow("tributada sem liberação")
        << "000" << 1 << false << false << 0 << "18" << false << true << QStringList{} << false
        << QStringList{"DBEdit18.habilitado=1", "DBEdit18.cor=Janela", "chkLiberadoICMS.habilitado=1",
                       "DBEdit5.somenteLeitura=1", "DBEdit5.cor=FaceBotao"};
    QTest::newRow("tributada liberada")
        << "000" << 1 << false << false << 0 << "18" << true << true << QStringList{} << false
        << QStringList{"DBEdit5.somenteLeitura=0", "DBEdit5.cor=Liberado"};
    // On save with rate 0, only the rate warning appears, although the value is zero too. The save
    // goes on, since the result stays valid.
    QTest::newRow("gravação sem alíquota avisa e segue")
        << "000" << 1 << true << false << 0 << "0" << false << true << QStringList{semAliquota} << false
        << QStringList{};
    // Rate 18 with value 0 on save brings the value warning.
    QTest::newRow("gravação sem valor avisa e segue")
        << "000" << 1 << true << false << 0 << "18" << false << true << QStringList{semValor} << false
        << QStringList{};
    // ressarcimento 1 silences both warnings on save.
    QTest::newRow("ressarcimento de ST não avisa") << "000" << 1 << true << false << 1 << "0" << false << true
        << QStringList{} << false << QStringList{};
    // A non-taxed code on leaving the field zeroes the rate and value, disables the rate field and
    // the box, and unticks the box.
    QTest::newRow("não tributada na saída do campo")
        << "040" << 2 << false << false << 0 << "18" << true << true << QStringList{} << true
        << QStringList{"DBEdit18.habilitado=0", "DBEdit18.cor=Menu", "chkLiberadoICMS.habilitado=0",
                       "chkLiberadoICMS.marcado=0", "DBEdit5.somenteLeitura=1"};
    // On save, the same non-taxed code changes nothing, and the rate field stays enabled.
    QTest::newRow("não tributada na gravação mantém")
        << "040" << 2 << true << false << 0 << "18" << false << true << QStringList{} << false
        << QStringList{"DBEdit18.habilitado=1"};
    // Code 090 under a transfer is handled as taxed.
    QTest::newRow("090 em transferência")
        << "090" << 2 << false << true << 0 << "12" << true << true << QStringList{} << false
        << QStringList{"DBEdit18.habilitado=1", "chkLiberadoICMS.habilitado=1", "DBEdit5.somenteLeitura=0"};
    // Another non-taxed code under a transfer is zeroed, even on save.
    QTest::newRow("outra não tributada em transferência")
        << "040" << 2 << true << true << 0 << "12" << false << true << QStringList{} << true
        << QStringList{"DBEdit18.habilitado=0"};
    // clang-format on
}

void TstTributos::validaSituacaoIcms() {
    QFETCH(QString, cst);
    QFETCH(int, tipo);
    QFETCH(bool, mostra);
    QFETCH(bool, transferencia);
    QFETCH(int, ressarcimento);
    QFETCH(QString, aliquota);
    QFETCH(bool, marcada);
    QFETCH(bool, valido);
    QFETCH(QStringList, mensagens);
    QFETCH(bool, zera);
    QFETCH(QStringList, controles);
    std::optional<LinhaSituacaoIcms> linha;
    // −1 in the table means no situation row.
    if (tipo >= 0) linha = LinhaSituacaoIcms{tipo, 0, 0, 0};
    // The names passed show the target's order: rate field, value field, release box, rate, value
    // (zero on every row) and box state.
    const AlvoSituacao alvo{"DBEdit18", "DBEdit5", "chkLiberadoICMS", D(aliquota), Decimal(), marcada};
    // The fifth argument is false on every row.
    const auto r = ValidaSituacaoIcms(cst, mostra, alvo, transferencia, false, ressarcimento, linha);
    QCOMPARE(r.valido, valido);
    QStringList textos;
    for (const Mensagem& m : r.mensagens)
        textos << m.texto;
    QCOMPARE(textos, mensagens);
    QCOMPARE(r.zeraAliquotaEValor, zera);
    confereControles(r.controles, controles);
}

void TstTributos::validaSituacaoIpiPisCofins_data() {
    // clang-format off
    QTest::addColumn<bool>("pis"); // false: IPI
    QTest::addColumn<int>("tipo"); // -1: no row
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<int>("aliquotaZero");
    QTest::addColumn<bool>("mostra");
    QTest::addColumn<QString>("aliquota");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("zera");
    QTest::addColumn<QStringList>("controles");
    QTest::newRow("IPI não cadastrada") << false << -1 << "E" << 0 << false << "10" << false
        << "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!" << false
        << QStringList{"DBEdit21="};
    // An IPI code for the other direction (operation "S") is invalid, and the fields are left
    // alone.
    QTest::newRow("IPI de saída") << false << 1 << "S" << 0 << false << "10" << false
        << "Código Situação Tributária de IPI informado não é de operações de entrada. Por "
           "Favor verifique!" << false << QStringList{"DBEdit21=", "chkLiberadoIPI="};
    QTest::newRow("IPI tributado") << false << 1 << "E" << 0 << false << "10" << true << "" << false
        << QStringList{"DBEdit21.habilitado=1", "chkLiberadoIPI.habilitado=1"};
    // On save, a taxed IPI with a zero rate is invalid.
    QTest::newRow("IPI tributado sem alíquota na gravação") << false << 1 << "E" << 0 << true << "0" << false
        << "A alíquota de IPI deve ser maior que zero. Por favor verifique!" << false << QStringList{};
    // aliquotaZero 1 with a zero rate on leaving the field is valid: the rate and value are zeroed
    // and the field disabled.
    QTest::newRow("IPI alíquota zero na saída do campo")
        << false << 1 << "E" << 1 << false << "0" << true << "" << true
        << QStringList{"DBEdit21.habilitado=0"};
    // Non-taxed IPI zeroes, disables and greys the rate field, and unticks the box.
    QTest::newRow("IPI não tributado") << false << 2 << "E" << 0 << false << "10" << true << "" << true
        << QStringList{"DBEdit21.habilitado=0", "DBEdit21.cor=Menu", "chkLiberadoIPI.habilitado=0",
                       "chkLiberadoIPI.marcado=0"};
    QTest::newRow("PIS/COFINS não cadastrada") << true << -1 << "E" << 0 << false << "1" << false
        << "Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!" << false
        << QStringList{"chkLiberadoPIS="};
    // A PIS/COFINS code for the other direction is invalid, yet still disables the box.
    QTest::newRow("PIS/COFINS de saída ajusta as caixas") << true << 2 << "S" << 0 << false << "1" << false
        << "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor "
           "verifique!" << false << QStringList{"chkLiberadoPIS.habilitado=0", "DBEdit53="};
    QTest::newRow("PIS/COFINS tipo 1") << true << 1 << "E" << 0 << false << "1" << true << "" << false
        << QStringList{"DBEdit53.habilitado=1", "DBEdit57.habilitado=1", "chkLiberadoCOFINS.habilitado=1"};
    // Type 2 zeroes and disables the rate and value fields of both PIS and COFINS.
    QTest::newRow("PIS/COFINS tipo 2 zera os quatro")
        << true << 2 << "E" << 0 << false << "1" << true << "" << true
        << QStringList{"DBEdit53.habilitado=0", "DBEdit54.habilitado=0",  "DBEdit56.habilitado=0",
                       "DBEdit57.habilitado=0", "DBEdit57.cor=FaceBotao", "chkLiberadoPIS.habilitado=0"};
    // Type 4 is refused for entry, with a warning.
    QTest::newRow("PIS/COFINS tipo 4 recusado com aviso") << true << 4 << "E" << 0 << false << "1" << false
        << "O tipo de tributação da Situação Tributária de PIS/Cofins não é aceito na entrada. Por favor "
           "verifique!" << false << QStringList{"DBEdit53=", "chkLiberadoPIS="};
    QTest::newRow("PIS/COFINS sem alíquota na gravação") << true << 1 << "E" << 0 << true << "0" << false
        << "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!" << false
        << QStringList{"chkLiberadoPIS.habilitado=1", "DBEdit53="};
    // clang-format on
}

void TstTributos::validaSituacaoIpiPisCofins() {
    QFETCH(bool, pis);
    QFETCH(int, tipo);
    QFETCH(QString, operacao);
    QFETCH(int, aliquotaZero);
    QFETCH(bool, mostra);
    QFETCH(QString, aliquota);
    QFETCH(bool, valido);
    QFETCH(QString, mensagem);
    QFETCH(bool, zera);
    QFETCH(QStringList, controles);
    ResultadoValidacao r;
    if (pis) {
        std::optional<LinhaSituacaoPisCofins> linha;
        if (tipo >= 0) linha = LinhaSituacaoPisCofins{tipo, operacao, aliquotaZero, 0};
        // PIS and COFINS targets get the same rate and a value of 1, so only the rate can raise a
        // warning.
        r = ValidaSituacaoPisCofins(
            mostra, {"DBEdit53", "DBEdit56", "chkLiberadoPIS", D(aliquota), Decimal(1), false},
            {"DBEdit54", "DBEdit57", "chkLiberadoCOFINS", D(aliquota), Decimal(1), false}, linha);
    } else {
        std::optional<LinhaSituacaoIpi> linha;
        if (tipo >= 0) linha = LinhaSituacaoIpi{tipo, operacao, aliquotaZero};
        r = ValidaSituacaoIpi(
            mostra, {"DBEdit21", "DBEdit48", "chkLiberadoIPI", D(aliquota), Decimal(1), false}, linha);
    }
    QCOMPARE(r.valido, valido);
    // Only the first message is compared; an empty column expects none.
    QCOMPARE(r.mensagens.empty() ? QString() : r.mensagens.front().texto, mensagem);
    QCOMPARE(r.zeraAliquotaEValor, zera);
    confereControles(r.controles, controles);
}

// ---------------------------------------------------------------------------------------------
// CFOP, credits and natural persons

void TstTributos::cfop_data() {
    // clang-format off
    QTest::addColumn<QString>("ufEmpresa");
    QTest::addColumn<QString>("ufParceiro");
    QTest::addColumn<bool>("frete");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("lista"); // TIPO_NATUREZA the search lists
    QTest::addColumn<QString>("recusa");
    const QString dentro = "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!";
    const QString exterior = "Não pode utilizar esta CFOP, pois não é Exportação/Importação !";
    const QString fora = "Não pode utilizar esta CFOP, pois não é Fora do Estado!";
    // Both parties in the same state list "DE"; different states list "FE"; a partner marked "EX"
    // lists "EI". A mismatch with the CFOP type is refused.
    QTest::newRow("dentro do estado") << "MT" << "MT" << false << "DE" << "DE" << "";
    QTest::newRow("dentro do estado com CFOP de fora") << "MT" << "MT" << false << "FE" << "DE" << dentro;
    QTest::newRow("fora do estado") << "MT" << "SP" << false << "FE" << "FE" << "";
    QTest::newRow("fora do estado com CFOP de dentro") << "MT" << "SP" << false << "DE" << "FE" << fora;
    QTest::newRow("exterior") << "MT" << "EX" << false << "EI" << "EI" << "";
    QTest::newRow("exterior com CFOP de fora") << "MT" << "EX" << false << "FE" << "EI" << exterior;
    // A freight invoice lists no type and accepts any CFOP.
    QTest::newRow("frete aceita qualquer uma") << "MT" << "MT" << true << "FE" << "" << "";
    // clang-format on
}

void TstTributos::cfop() {
    QFETCH(QString, ufEmpresa);
    QFETCH(QString, ufParceiro);
    QFETCH(bool, frete);
    QFETCH(QString, tipo);
    QFETCH(QString, lista);
    QFETCH(QString, recusa);
    CabecalhoNota cab;
    cab.UF_EMPRESA = ufEmpresa;
    cab.UF_CLIENTE_FORNECEDOR = ufParceiro;
    cab.EH_FRETE = frete;
    QCOMPARE(TipoNaturezaDaNota(cab), lista);
    const auto m = ValidaCfopEstado(cab, tipo);
    QCOMPARE(m ? m->texto : QString(), recusa);
}

void TstTributos::creditoCfop() {
    // An entry CFOP is valid. An exit one, or none at all, is refused, each with its own message
    // (the first ends in a space).
    QVERIFY(ValidaCfopEntrada(QStringLiteral("E")).valido);
    QCOMPARE(ValidaCfopEntrada(QStringLiteral("S")).mensagem->texto,
             QStringLiteral("O CFOP informado não é de Entrada! Por favor, verifique! "));
    QCOMPARE(ValidaCfopEntrada(std::nullopt).mensagem->texto,
             QStringLiteral("É necessário informar um CFOP válido! Por favor verifique!"));

    // A credit type linked to 1102 but typed for 2102.
    const auto tipo = ValidaTipoCreditoCfop(std::nullopt, 2102);
    // A type not found for the CFOP is invalid and carries no description.
    QVERIFY(!tipo.valido);
    QCOMPARE(tipo.descricao, QString());
    QCOMPARE(tipo.mensagem->texto, QStringLiteral("Tipo de Crédito não permitido para o CFOP 2102! "));
    // A base credit that is found is valid and returns its description.
    const auto base = ValidaBaseCreditoCfop(QStringLiteral("Aquisição de bens para revenda"), 1102);
    QVERIFY(base.valido);
    QCOMPARE(base.descricao, QStringLiteral("Aquisição de bens para revenda"));
    QCOMPARE(ValidaBaseCreditoCfop(std::nullopt, 1102).mensagem->texto,
             QStringLiteral("Base de Crédito não permitido para o CFOP 1102! "));

    // Credit defaults of the CFOP exit.
    const CreditoCfop ambos{1, "Base", 2, "Tipo"};
    // A credit row missing its type (nullopt in the third place) is refused with a message naming
    // both. No row at all is refused too.
    QCOMPARE(
        DefaultsCreditoCfop(CreditoCfop{1, "Base", std::nullopt, ""}, 1102, true, true, true).recusa->texto,
        QStringLiteral(
            "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza "
            "de Operação, para o CFOP 1102! Por favor, verifique!"));
    QVERIFY(DefaultsCreditoCfop(std::nullopt, 1102, false, false, false).recusa);
    // With both base and type present, the three booleans decide what is replaced. Here only the
    // type is; the next call replaces both.
    auto d = DefaultsCreditoCfop(ambos, 1102, false, false, true);
    QVERIFY(!d.recusa && !d.trocaBase && d.trocaTipo);
    d = DefaultsCreditoCfop(ambos, 1102, true, false, false);
    QVERIFY(d.trocaBase && d.trocaTipo);

    // 1102 hides and disables the DIFAL tab; 2102 and 3102 show it.
    confereControles(ConfiguraAbaDifal("1102"), {"tbDifal.visivel=0", "tbDifal.habilitado=0"});
    confereControles(ConfiguraAbaDifal("2102"), {"tbDifal.visivel=1"});
    confereControles(ConfiguraAbaDifal("3102"), {"tbDifal.visivel=1"});
}

void TstTributos::pessoaFisica_data() {
    // clang-format off
    QTest::addColumn<bool>("linha");
    QTest::addColumn<QString>("tipoEntidade");
    QTest::addColumn<int>("permite");
    QTest::addColumn<bool>("valido");
    // Only a natural person ("F") with permite 0 is refused. A legal person, or no row, always
    // passes.
    QTest::newRow("pessoa física não permitida") << true << "F" << 0 << false;
    QTest::newRow("pessoa física permitida") << true << "F" << 1 << true;
    QTest::newRow("pessoa jurídica") << true << "J" << 0 << true;
    QTest::newRow("fornecedor ou situação sem linha") << false << "" << 0 << true;
    // clang-format on
}

void TstTributos::pessoaFisica() {
    QFETCH(bool, linha);
    QFETCH(QString, tipoEntidade);
    QFETCH(int, permite);
    QFETCH(bool, valido);
    std::optional<LinhaPessoaFisica> l;
    if (linha) l = LinhaPessoaFisica{tipoEntidade, permite};
    // The code "50" appears in the refusal text checked below.
    const auto r = ValidaPisCofinsPessoaFisica(QStringLiteral("50"), l);
    QCOMPARE(r.valido, valido);
    QCOMPARE(r.mensagem.has_value(), !valido);
    if (!valido) {
        // The refusal is a warning, with a fixed title and text.
        QVERIFY(r.mensagem->tipo == Mensagem::Tipo::Aviso);
        QCOMPARE(r.mensagem->titulo, QStringLiteral("..:: Atenção ::.."));
        QCOMPARE(r.mensagem->texto,
                 QStringLiteral(
                     "Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!\nVerifique o "
                     "parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação "
                     "Tributária de Pis/Cofins."));
    }
}

// ---------------------------------------------------------------------------------------------
// Relief and DIFAL

void TstTributos::desonerado_data() {
    // clang-format off
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("aliquota");
    QTest::addColumn<QString>("desoneracao");
    QTest::addColumn<QString>("icms");
    QTest::addColumn<QString>("desonerado");
    // 18 % of 1000 is 180. With 10 % of it relieved, the ICMS is 162 and the relief 18.
    QTest::newRow("exemplo") << "1000" << "18" << "10" << "162.00" << "18.00";
    // 12.5 × 1 % = 0.125 of which 20 % relieved: 0.10 and 0.025, the half cent to the even 0.02.
    QTest::newRow("meio centavo ao par") << "12.5" << "1" << "20" << "0.1" << "0.02";
    QTest::newRow("meio centavo ao par acima") << "17.5" << "1" << "20" << "0.14" << "0.04"; // 0.035
    // With a zero relief rate, the whole 180 stays as ICMS.
    QTest::newRow("sem desoneração") << "1000" << "18" << "0" << "180" << "0";
    // clang-format on
}

void TstTributos::desonerado() {
    QFETCH(QString, base);
    QFETCH(QString, aliquota);
    QFETCH(QString, desoneracao);
    QFETCH(QString, icms);
    QFETCH(QString, desonerado);
    const auto r = CalculaIcmsDesonerado(D(base), D(aliquota), D(desoneracao));
    QCOMPARE(r.ValorIcms, D(icms));
    QCOMPARE(r.ValorDesonerado, D(desonerado));
}

void TstTributos::difal_data() {
    // clang-format off
    QTest::addColumn<QString>("forma");
    QTest::addColumn<AjusteItem>("item");
    QTest::addColumn<bool>("chamaBanco");
    QTest::addColumn<QStringList>("campos");
    QTest::addColumn<bool>("recusa");
    // Goods of 1000 from a state at 12 % into one at 18 %.
    const auto com = [](AjusteItem a) {
        return AjusteItem([a](ItemEntrada& i) {
            i.VALOR_MERCADORIA = 1000;
            i.DIFAL_ALIQUOTA_INTERESTADUAL = 12;
            i.DIFAL_ALIQUOTA_ICMS_DESTINO = 18;
            i.DIFAL_PERCENTUAL_PARTILHA = 100;
            a(i);
        });
    };
    const AjusteItem nada = [](ItemEntrada&) {};
    // A difference of 6 points on 1000 is 60, all to the destination under a 100 % share, through
    // the server.
    QTest::newRow("U sem redução") << "U" << com(nada) << true << QStringList{"DIFAL_BASE_ICMS_DESTINO=1000",
                                                  "DIFAL_VALOR_ICMS_DESTINO=60", "DIFAL_VALOR_ICMS_INICIO=0",
                                                  "DIFAL_VALOR_COMBATE_POBREZA=0"} << false;
    // A zero share is stored as 100.
    QTest::newRow("partilha vazia vira 100")
        << "U" << com([](ItemEntrada& i) { i.DIFAL_PERCENTUAL_PARTILHA = 0; }) << true
        << QStringList{"DIFAL_PERCENTUAL_PARTILHA=100", "DIFAL_VALOR_ICMS_DESTINO=60",
                       "DIFAL_VALOR_ICMS_INICIO=0"} << false;
    // 1201 from 7 % into 12 %: a difference of 60.05 split in halves of 30.025, each to the even 30.02.
    QTest::newRow("U partilhado, meios centavos ao par") << "U" << com([](ItemEntrada& i) {
        i.VALOR_MERCADORIA = 1201;
        i.DIFAL_ALIQUOTA_INTERESTADUAL = 7;
        i.DIFAL_ALIQUOTA_ICMS_DESTINO = 12;
        i.DIFAL_PERCENTUAL_PARTILHA = 50;
    }) << true << QStringList{"DIFAL_VALOR_ICMS_DESTINO=30.02", "DIFAL_VALOR_ICMS_INICIO=30.02"} << false;
    // Base 1000 reduced by 33.3335 % is 666.665, which the server's round takes to 666.67 (halves to
    // even would give 666.66); half of it is 333.335, to the even 333.34; less the origin's 120.
    QTest::newRow("U com redução: base reduzida pelo servidor") << "U" << com([](ItemEntrada& i) {
        i.DIFAL_ALIQUOTA_ICMS_DESTINO = 50;
        i.DIFAL_ALIQUOTA_REDUCAO_DESTINO = D("33.3335");
    }) << true << QStringList{"DIFAL_BASE_ICMS_DESTINO=1000", "DIFAL_VALOR_ICMS_DESTINO=213.34"} << false;
    // 18 % of the reduced 900 is 162, less 120; the fund is taken on the base before the reduction.
    QTest::newRow("U com redução e pobreza") << "U" << com([](ItemEntrada& i) {
        i.DIFAL_ALIQUOTA_REDUCAO_DESTINO = 10;
        i.DIFAL_PERCENTUAL_POBREZA = 2;
    }) << true << QStringList{"DIFAL_VALOR_ICMS_DESTINO=42", "DIFAL_VALOR_COMBATE_POBREZA=20"} << false;
    // "D" with neither a reduction nor a fund still goes through the server.
    QTest::newRow("D sem redução nem pobreza usa o servidor") << "D" << com(nada) << true
        << QStringList{"DIFAL_BASE_ICMS_DESTINO=1000", "DIFAL_VALOR_ICMS_DESTINO=60"} << false;
    // (1000 − 120) / 0.80 = 1100; 20 % of it is 220, less 120 is 100; the fund 2 % of 1000 is 20.
    QTest::newRow("D com pobreza: base por dentro")
        << "D" << com([](ItemEntrada& i) { i.DIFAL_PERCENTUAL_POBREZA = 2; }) << false
        << QStringList{"DIFAL_BASE_ICMS_DESTINO=1100", "DIFAL_VALOR_COMBATE_POBREZA=20",
                       "DIFAL_VALOR_ICMS_DESTINO=80", "DIFAL_VALOR_ICMS_INICIO=0"} << false;
    // 880 reduced by 10 % is 792; / 0.82 = 965.853... to 965.85; 18 % is 173.853 to 173.85; less 120.
    QTest::newRow("D com redução e partilha") << "D" << com([](ItemEntrada& i) {
        i.DIFAL_ALIQUOTA_REDUCAO_DESTINO = 10;
        i.DIFAL_PERCENTUAL_PARTILHA = 60;
    }) << false << QStringList{"DIFAL_BASE_ICMS_DESTINO=965.85",
                                                             "DIFAL_VALOR_ICMS_DESTINO=32.31",
                                                             "DIFAL_VALOR_ICMS_INICIO=21.54"} << false;
    // An empty form takes the gross-up path like "D", without calling the server.
    QTest::newRow("forma vazia segue a base por dentro")
        << "" << com([](ItemEntrada& i) { i.DIFAL_PERCENTUAL_POBREZA = 2; }) << false
        << QStringList{"DIFAL_BASE_ICMS_DESTINO=1100"} << false;
    // 880 / (1 − 0.90) = 8800, and the fund is 10 % of 1000 = 100.
    QTest::newRow("pobreza e destino somando 100 ficam só no destino") << "D" << com([](ItemEntrada& i) {
        i.DIFAL_ALIQUOTA_ICMS_DESTINO = 90;
        i.DIFAL_PERCENTUAL_POBREZA = 10;
    }) << false << QStringList{"DIFAL_BASE_ICMS_DESTINO=8800", "DIFAL_VALOR_COMBATE_POBREZA=100"} << false;
    // A destination of 100 % with a reduction is refused. The typed 7 is kept, and the base stays
    // at its default 0.
    QTest::newRow("destino 100% com redução recusado") << "D" << com([](ItemEntrada& i) {
        i.DIFAL_ALIQUOTA_ICMS_DESTINO = 100;
        i.DIFAL_ALIQUOTA_REDUCAO_DESTINO = 10;
        i.DIFAL_VALOR_ICMS_DESTINO = 7;
    }) << false << QStringList{"DIFAL_VALOR_ICMS_DESTINO=7", "DIFAL_BASE_ICMS_DESTINO=0"} << true;
    // A destination of 100 % with a fund is refused in the same way.
    QTest::newRow("destino 100% com pobreza recusado") << "D" << com([](ItemEntrada& i) {
        i.DIFAL_ALIQUOTA_ICMS_DESTINO = 100;
        i.DIFAL_PERCENTUAL_POBREZA = 2;
    }) << false << QStringList{"DIFAL_VALOR_ICMS_DESTINO=0", "DIFAL_VALOR_COMBATE_POBREZA=0"} << true;
    // A zero destination rate zeroes all three values.
    QTest::newRow("destino zero zera") << "U" << com([](ItemEntrada& i) {
        i.DIFAL_ALIQUOTA_ICMS_DESTINO = 0;
        i.DIFAL_VALOR_ICMS_DESTINO = 7;
        i.DIFAL_VALOR_ICMS_INICIO = 3;
        i.DIFAL_VALOR_COMBATE_POBREZA = 1;
    }) << false << QStringList{"DIFAL_VALOR_ICMS_DESTINO=0",
                                                      "DIFAL_VALOR_ICMS_INICIO=0",
                                                      "DIFAL_VALOR_COMBATE_POBREZA=0"} << false;
    // With no goods, nothing is recalculated, and the typed 7 stays.
    QTest::newRow("sem mercadoria mantém") << "U" << com([](ItemEntrada& i) {
        i.VALOR_MERCADORIA = 0;
        i.DIFAL_VALOR_ICMS_DESTINO = 7;
    }) << false << QStringList{"DIFAL_VALOR_ICMS_DESTINO=7"} << false;
    // clang-format on
}

void TstTributos::difal() {
    QFETCH(QString, forma);
    QFETCH(AjusteItem, item);
    QFETCH(bool, chamaBanco);
    QFETCH(QStringList, campos);
    QFETCH(bool, recusa);
    ItemEntrada i;
    item(i);
    bool chamou = false;
    // Receives the arguments that CalculaDifal hands to the server. Any argument other than those
    // listed below throws std::logic_error, which ends the row with an exception.
    const auto r = CalculaDifal(i, forma, [&](const ArgumentosDifalBanco& a) {
        chamou = true;
        // What the server's functions receive: the form, the goods, the difference, origin and internal rate.
        if (a.forma != forma || a.valorMercadoria != i.VALOR_MERCADORIA ||
            a.diferencialAliquota !=
                DiferencaAliquotas(i.DIFAL_ALIQUOTA_ICMS_DESTINO, i.DIFAL_ALIQUOTA_INTERESTADUAL) ||
            a.aliquotaEstadoOrigem != i.DIFAL_ALIQUOTA_INTERESTADUAL ||
            a.aliquotaIcmsInterno != i.DIFAL_ALIQUOTA_ICMS_DESTINO)
            throw std::logic_error("argumentos inesperados");
        return bancoSimples(a);
    });
    // The server may be called only on the rows that say so.
    QCOMPARE(chamou, chamaBanco);
    // CalculaDifal stores the form it used on the item.
    QCOMPARE(r.item.FORMA_CALCULO_DIFAL, forma);
    QCOMPARE(r.recusa.has_value(), recusa);
    if (recusa)
        QCOMPARE(
            r.recusa->texto,
            QStringLiteral("A Alíquota UF Término deve ser menor que 100% para calcular o DIFAL. Por favor "
                           "verifique!"));
    confereCampos(r.item, campos);
}

void TstTributos::difalNuncaDivideNemInverte() {
    // Any rates: no division by zero, a refusal exactly where the grossed-up base has no meaning, and
    // the tab's values then as they were; otherwise the end and start shares add up to the difference.
    propriedade("DIFAL", [] {
        ItemEntrada i;
        i.VALOR_MERCADORIA = centavos(*rc::gen::inRange<std::int64_t>(1, 10'000'000));
        // Interstate rates of 4, 7 or 12. Destinations run from 0.01 to 149.99, so destinations of
        // 100 or more, and destinations below the interstate rate, both come up.
        i.DIFAL_ALIQUOTA_INTERESTADUAL = *rc::gen::element(4, 7, 12);
        i.DIFAL_ALIQUOTA_ICMS_DESTINO = centavos(*rc::gen::inRange<std::int64_t>(1, 150'00));
        // The repeated 0 weights the draw toward no reduction; the same holds for the fund.
        i.DIFAL_ALIQUOTA_REDUCAO_DESTINO = *rc::gen::element(0, 0, 10, 100);
        i.DIFAL_PERCENTUAL_POBREZA = *rc::gen::element(0, 0, 1, 2);
        // A share of 0 covers the path where it is stored as 100.
        i.DIFAL_PERCENTUAL_PARTILHA = *rc::gen::element(0, 40, 100);
        // A typed 7 shows whether a refusal leaves the tab's value as it was.
        i.DIFAL_VALOR_ICMS_DESTINO = 7;
        const QString forma = *rc::gen::element(QStringLiteral("U"), QStringLiteral("D"), QString());
        const auto r = CalculaDifal(i, forma, bancoSimples);
        // porDentro is the gross-up path: a form not starting with 'U', together with a reduction
        // or a fund.
        const bool porDentro = !forma.startsWith(u'U') &&
                               (i.DIFAL_ALIQUOTA_REDUCAO_DESTINO > 0 || i.DIFAL_PERCENTUAL_POBREZA > 0);
        RC_ASSERT(r.recusa.has_value() == (porDentro && i.DIFAL_ALIQUOTA_ICMS_DESTINO >= 100));
        if (r.recusa) {
            RC_ASSERT(r.item.DIFAL_VALOR_ICMS_DESTINO == Decimal(7));
            return;
        }
        RC_ASSERT(!r.item.DIFAL_BASE_ICMS_DESTINO.negativo());
        RC_ASSERT(!r.item.DIFAL_VALOR_COMBATE_POBREZA.negativo());
        // The sum is checked only for "U" with no reduction, where the server's value is the whole
        // difference.
        if (forma == u"U" && i.DIFAL_ALIQUOTA_REDUCAO_DESTINO.zero()) {
            // Each share is rounded by itself: together they are the difference to the cent.
            const Decimal v = bancoSimples({forma, i.VALOR_MERCADORIA,
                                            DiferencaAliquotas(i.DIFAL_ALIQUOTA_ICMS_DESTINO,
                                                               i.DIFAL_ALIQUOTA_INTERESTADUAL),
                                            Decimal(), Decimal()})
                                  .valor;
            const Decimal soma = r.item.DIFAL_VALOR_ICMS_DESTINO + r.item.DIFAL_VALOR_ICMS_INICIO;
            // Each share is rounded on its own, so together they may differ from the whole by up
            // to a cent.
            RC_ASSERT((soma - v).abs() <= D("0.01"));
        }
    });
}

void TstTributos::formaCalculoDifal_data() {
    // clang-format off
    QTest::addColumn<bool>("automatico");
    QTest::addColumn<QList<int>>(
        "ordens"); // parameter rows by order number; 9 the exception, 10 the supplier
    QTest::addColumn<QString>("forma");
    // Each parameter row's form is "P" followed by its order number.
    QTest::newRow("natureza e enquadramento vencem natureza") << true << QList<int>{4, 1, 10} << "P1";
    // With every order present, in any sequence, P0 wins, so the most specific match takes
    // precedence.
    QTest::newRow("os três vencem todos") << true << QList<int>{7, 6, 5, 4, 3, 2, 1, 0, 9, 10} << "P0";
    QTest::newRow("classificação vence enquadramento") << true << QList<int>{6, 5} << "P5";
    // The classification exception ("E") beats the supplier ("F"), and the supplier counts only
    // when nothing else matches.
    QTest::newRow("exceção da classificação vence o fornecedor") << true << QList<int>{9, 10} << "E";
    QTest::newRow("fornecedor só sem parâmetro nem exceção") << true << QList<int>{10} << "F";
    // Without automatic tax, only the supplier's form counts, even with the full match 0 present.
    QTest::newRow("sem imposto automático os parâmetros não contam") << false << QList<int>{0, 10} << "F";
    // With nothing found at all, the form is "U". A supplier row without a form gives "".
    QTest::newRow("nada encontrado") << true << QList<int>{} << "U";
    QTest::newRow("fornecedor sem forma") << true << QList<int>{-10} << "";
    // clang-format on
}

void TstTributos::formaCalculoDifal() {
    QFETCH(bool, automatico);
    QFETCH(QList<int>, ordens);
    QFETCH(QString, forma);
    // The item's values match those the parameters carry: CST "000", SP to MT, category 3, nature
    // 1, enquadramento 2, classification 40 and CFOP 2102.
    ItemDifal item{"000", "SP", "MT", 3, 1, 2, 40, 2102, QDate(2024, 5, 10)};
    std::vector<ParametroDifal> parametros;
    // The outer optional says whether an exception or supplier row exists; the inner one holds its
    // form, which may be absent.
    std::optional<std::optional<QString>> excecao, fornecedor;
    for (int o : ordens) {
        if (o == 9) {
            excecao = std::optional<QString>(QStringLiteral("E"));
            continue;
        }
        if (std::abs(o) == 10) {
            // −10 gives a supplier row with no form, 10 one with "F".
            fornecedor = o > 0 ? std::optional<QString>(QStringLiteral("F")) : std::optional<QString>();
            continue;
        }
        ParametroDifal p;
        p.difalFormaCalculo = QStringLiteral("P%1").arg(o);
        p.ufOrigem = "SP";
        p.ufDestino = "MT";
        p.sequencialCategoriaEntrada = 3;
        // Only orders 0 to 7 reach these arrays, because 9 and ±10 continue above.
        static const int naturezas[] = {1, 1, 1, 0, 1, 0, 0, 0};
        static const int enquadramentos[] = {2, 2, 0, 2, 0, 0, 2, 0};
        static const int classificacoes[] = {40, 0, 40, 40, 0, 40, 0, 0};
        p.naturezaEstabelecimento = naturezas[o];
        p.enquadramentoEstabelecimento = enquadramentos[o];
        p.idClassificacaoFiscal = classificacoes[o];
        parametros.push_back(p);
    }
    QCOMPARE(BuscaFormaCalculoDifal(item, automatico, parametros, excecao, fornecedor), forma);
}

void TstTributos::parametroDifalCasa_data() {
    // clang-format off
    QTest::addColumn<AjusteParametro>("ajuste");
    QTest::addColumn<bool>("casa");
    QTest::newRow("tudo igual") << AjusteParametro([](ParametroDifal&, ItemDifal&) {}) << true;
    QTest::newRow("outra origem") << AjusteParametro([](ParametroDifal& p, ItemDifal&) { p.ufOrigem = "PR"; })
        << false;
    QTest::newRow("outro destino") << AjusteParametro([](ParametroDifal& p, ItemDifal&) {
        p.ufDestino = "GO";
    }) << false;
    QTest::newRow("outra categoria") << AjusteParametro([](ParametroDifal& p, ItemDifal&) {
        p.sequencialCategoriaEntrada = 4;
    }) << false;
    // The validity dates include both ends: a day equal to both start and end matches. One day
    // before the start, or after the end, fails.
    QTest::newRow("vigente no dia") << AjusteParametro([](ParametroDifal& p, ItemDifal&) {
        p.dataInicial = QDate(2024, 5, 10);
        p.dataFinal = QDate(2024, 5, 10);
    }) << true;
    QTest::newRow("ainda não vigente")
        << AjusteParametro([](ParametroDifal& p, ItemDifal&) { p.dataInicial = QDate(2024, 5, 11); })
        << false;
    QTest::newRow("vencido") << AjusteParametro([](ParametroDifal& p, ItemDifal&) {
        p.dataFinal = QDate(2024, 5, 9);
    }) << false;
    QTest::newRow("outra natureza") << AjusteParametro([](ParametroDifal& p, ItemDifal&) {
        p.naturezaEstabelecimento = 2;
    }) << false;
    // A nature of 0 on the item matches any parameter nature.
    QTest::newRow("natureza do item vazia casa") << AjusteParametro([](ParametroDifal& p, ItemDifal& i) {
        p.naturezaEstabelecimento = 2;
        i.naturezaEstabelecimento = 0;
    }) << true;
    // A CFOP other than the item's 2102 fails. The default in "tudo igual", and 2102 itself,
    // match.
    QTest::newRow("outra CFOP") << AjusteParametro([](ParametroDifal& p, ItemDifal&) {
        p.codigoNaturezaOperacao = 1102;
    }) << false;
    QTest::newRow("mesma CFOP") << AjusteParametro([](ParametroDifal& p, ItemDifal&) {
        p.codigoNaturezaOperacao = 2102;
    }) << true;
    QTest::newRow("outra situação") << AjusteParametro([](ParametroDifal& p, ItemDifal&) {
        p.codigoSituacaoTributaria = "020";
    }) << false;
    // Situation "0" matches any CST.
    QTest::newRow("situação 0 casa todas")
        << AjusteParametro([](ParametroDifal& p, ItemDifal&) { p.codigoSituacaoTributaria = "0"; }) << true;
    QTest::newRow("outra classificação")
        << AjusteParametro([](ParametroDifal& p, ItemDifal&) { p.idClassificacaoFiscal = 41; }) << false;
    // clang-format on
}

void TstTributos::parametroDifalCasa() {
    QFETCH(AjusteParametro, ajuste);
    QFETCH(bool, casa);
    ItemDifal item{"000", "SP", "MT", 3, 1, 2, 40, 2102, QDate(2024, 5, 10)};
    ParametroDifal p;
    p.difalFormaCalculo = QStringLiteral("D");
    p.ufOrigem = "SP";
    p.ufDestino = "MT";
    p.sequencialCategoriaEntrada = 3;
    p.naturezaEstabelecimento = 1;
    p.idClassificacaoFiscal = 40;
    ajuste(p, item);
    // The supplier form "F" makes a miss show as F instead of an empty form.
    const std::optional<std::optional<QString>> fornecedor = std::optional<QString>(QStringLiteral("F"));
    QCOMPARE(BuscaFormaCalculoDifal(item, true, {p}, std::nullopt, fornecedor), casa ? "D" : "F");
}

// QTEST_GUILESS_MAIN builds a main around a QCoreApplication. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstTributos)
#include "tst_tributos.moc"
