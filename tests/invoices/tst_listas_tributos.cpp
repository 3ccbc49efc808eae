// The arithmetic and checks of the invoice's other lists, as tables of cases without a form or a
// database: described-item values, the livestock situation routine by caller, the return item's
// recomputation, the lot checks in their order, the other-tax checks and the cost-object total.

#include "invoices/tributos/ItensOutros.h"

#include <QTest>

#include <functional>
#include <map>

using namespace brexa::invoices::tributos;

namespace {

// Parses a table literal into a Decimal. A literal that does not parse stops the whole run through
// qFatal, so a typo in a table cannot turn into a wrong but passing expectation.
Decimal Dl(const char* texto) {
    const auto d = Decimal::deTexto(std::string_view(texto));
    if (!d) qFatal("número inválido na tabela: %s", texto);
    return *d;
}

// Overload for values fetched from QTest columns, which arrive as QString. It goes through UTF-8
// so both overloads share one parser and one failure path.
Decimal Dl(const QString& texto) {
    return Dl(texto.toUtf8().constData());
}

// "FIELD=value;FIELD=value" compared with the item's amounts, by a map from name to member.
template <class Item>
void confereCampos(const Item& item, const std::map<QString, Decimal Item::*>& campos, const QString& esperado) {
    // Each "NAME=value" pair is checked on its own. Empty pieces are skipped, which lets the rows
    // in especieSituacao_data append a shared suffix that starts with ';'.
    for (const QString& par : esperado.split(u';', Qt::SkipEmptyParts)) {
        const QStringList p = par.split(u'=');
        const auto it = campos.find(p[0].trimmed());
        // A name missing from the map fails and prints that name instead of being ignored, so a
        // misspelt field in a table cannot pass silently.
        QVERIFY2(it != campos.end(), qPrintable(p[0]));
        // Reads the amount through the pointer to member found in the map. On a mismatch the
        // failure text carries the actual value, so the wrong amount shows in the log.
        const Decimal valor = item.*(it->second);
        QVERIFY2(valor == Dl(p[1].trimmed()), qPrintable(p[0] + QStringLiteral(": ") + valor.texto()));
    }
}

// Holds only the ItemEspecie amounts that some especieSituacao row names. A new row that checks
// another field needs its entry here, or confereCampos fails on the unknown name.
const std::map<QString, Decimal ItemEspecie::*> kCamposEspecie = {
    {"BASE_CALCULO_ICMS", &ItemEspecie::BASE_CALCULO_ICMS}, {"VALOR_ICMS_NFE", &ItemEspecie::VALOR_ICMS_NFE},
    {"ALIQUOTA_ICMS", &ItemEspecie::ALIQUOTA_ICMS},         {"REDUCAO_BASE_ICMS", &ItemEspecie::REDUCAO_BASE_ICMS},
    {"BASE_CALCULO_IPI", &ItemEspecie::BASE_CALCULO_IPI},   {"VALOR_IPI_NFE", &ItemEspecie::VALOR_IPI_NFE},
    {"ALIQUOTA_IPI_NFE", &ItemEspecie::ALIQUOTA_IPI_NFE},   {"BASE_CALCULO_PIS", &ItemEspecie::BASE_CALCULO_PIS},
    {"VALOR_PIS_NFE", &ItemEspecie::VALOR_PIS_NFE},         {"VALOR_COFINS_NFE", &ItemEspecie::VALOR_COFINS_NFE},
    {"ALIQUOTA_PERCENTUAL_PIS", &ItemEspecie::ALIQUOTA_PERCENTUAL_PIS}};

// Same role for the return item. BASE_REDUCAO is checked only in the row with reduction and
// insurance.
const std::map<QString, Decimal ItemDevolucao::*> kCamposDevolucao = {
    {"VALOR_TOTAL", &ItemDevolucao::VALOR_TOTAL},
    {"ALIQUOTA_ICMS_NFE", &ItemDevolucao::ALIQUOTA_ICMS_NFE},
    {"BASE_CALCULO_ICMS", &ItemDevolucao::BASE_CALCULO_ICMS},
    {"VALOR_ICMS_NFE", &ItemDevolucao::VALOR_ICMS_NFE},
    {"BASE_CALCULO_ICMS_ST", &ItemDevolucao::BASE_CALCULO_ICMS_ST},
    {"VALOR_ICMS_ST", &ItemDevolucao::VALOR_ICMS_ST},
    {"BASE_CALCULO_IPI", &ItemDevolucao::BASE_CALCULO_IPI},
    {"VALOR_IPI_NFE", &ItemDevolucao::VALOR_IPI_NFE},
    {"BASE_CALCULO_PIS", &ItemDevolucao::BASE_CALCULO_PIS},
    {"VALOR_PIS_NFE", &ItemDevolucao::VALOR_PIS_NFE},
    {"BASE_CALCULO_COFINS", &ItemDevolucao::BASE_CALCULO_COFINS},
    {"VALOR_COFINS_NFE", &ItemDevolucao::VALOR_COFINS_NFE},
    {"BASE_REDUCAO", &ItemDevolucao::BASE_REDUCAO}};

using AjusteDevolucao = std::function<void(ItemDevolucao&, NotaDevolucao&, std::vector<int>&)>;

} // namespace

// QFETCH needs both types registered as metatypes to carry them through the data columns. The
// adjustment lambda lets each devolucaoRecalculo row change the item, the note and the PIS/COFINS
// type list before the shared recomputation runs.
Q_DECLARE_METATYPE(AjusteDevolucao)
Q_DECLARE_METATYPE(ChamadaEspecie)

class TstListasTributos : public QObject {
    Q_OBJECT

private slots:
    // Described items: the total by unit, then a rate left computes its value from that total.
    void descritoValores_data() {
        // descritoValores fixes quantity 3, weight 10.5, unit price 2, ICMS 18% and IPI 5%, so
        // every expected amount below can be traced by hand from these.
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("diferido");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("icms");
        QTest::addColumn<QString>("ipi");
        // KG takes the weight: 10.5 × 2 = 21.0. ICMS is 18% of 21 = 3.78 and IPI is 5% of 21 =
        // 1.05.
        QTest::newRow("KG pelo peso") << "KG" << "0" << "21.0" << "3.78" << "1.05";
        // Any other unit takes the quantity: 3 × 2 = 6.0, which gives ICMS 1.08 and IPI 0.3.
        QTest::newRow("outra unidade pela quantidade") << "UN" << "0" << "6.0" << "1.08" << "0.3";
        // An empty unit is expected to give the same 21.0 as KG, not the quantity-based 6.0.
        QTest::newRow("sem unidade pelo peso, como a lista") << "" << "0" << "21.0" << "3.78" << "1.05";
        // A deferral of 100 leaves no ICMS while the IPI of 1.05 is untouched.
        QTest::newRow("diferimento 100") << "KG" << "100" << "21.0" << "0" << "1.05";
        // A deferral of 50 halves the ICMS on the quantity-based total: 1.08 × 50% = 0.54.
        QTest::newRow("diferimento 50") << "UN" << "50" << "6.0" << "0.54" << "0.3";
    }
    void descritoValores() {
        QFETCH(QString, unidade);
        QFETCH(QString, diferido);
        QFETCH(QString, total);
        QFETCH(QString, icms);
        QFETCH(QString, ipi);
        ItemDescrito i;
        i.CODIGO_UNIDADE_MEDIDA = unidade;
        i.QUANTIDADE = Dl("3");
        i.PESO = Dl("10.5");
        i.VALOR_UNITARIO = Dl("2");
        i.ALIQUOTA_ICMS = Dl("18");
        i.ICMS_DIFERIDO = Dl(diferido);
        i.ALIQUOTA_IPI = Dl("5");
        // The total is checked separately from the two tax calls, since both taxes are expected to
        // be derived from this same value.
        QCOMPARE(ValorTotalDescrito(i), Dl(total));
        QCOMPARE(CalculaImpostoDescrito(i, ImpostoDescrito::Icms).VALOR_ICMS_NFE, Dl(icms));
        // Each tax is requested through its own ImpostoDescrito selector, so one call must not
        // fill the other tax's value.
        const ItemDescrito comIpi = CalculaImpostoDescrito(i, ImpostoDescrito::Ipi);
        QCOMPARE(comIpi.VALOR_IPI, Dl(ipi));
        // Only the tax left changes.
        QCOMPARE(comIpi.VALOR_ICMS_NFE, i.VALOR_ICMS_NFE);
    }

    // A PIS/COFINS situation of type 2 zeroes both rates, values and the presumed credit and
    // locks the four edits; any other unlocks them and keeps the values.
    void descritoPisCofinsTipo2() {
        // Rates, values and the presumed credit are all nonzero, so the zeroing done under type 2
        // can be seen.
        ItemDescrito i;
        i.ALIQUOTA_PERCENTUAL_PIS = Dl("1.65");
        i.VALOR_PIS_NFE = Dl("16.5");
        i.ALIQUOTA_PERCENTUAL_COFINS = Dl("7.6");
        i.VALOR_COFINS_NFE = Dl("76");
        i.CRED_PRESUMIDO_PISCOFINS = Dl("3");
        LinhaSituacaoPisCofins tipo2;
        tipo2.CODIGO_TIPO_TRIBUTACAO = 2;
        const ResultadoDescrito r = HabilitaPisCofinsDescrito(i, tipo2);
        // Only these five PIS/COFINS amounts were set on i. Equality with a default-constructed
        // item therefore shows that type 2 sets every one of them back to its default.
        QCOMPARE(r.item, ItemDescrito{});
        // busca finds each edit by name. Locking means both disabled and shown with the inactive
        // border colour.
        for (const char* nome : {"dbeAliquotaPis", "dbeAliquotaCofins", "dbeValorPis", "dbeValorCofins"}) {
            QCOMPARE(r.controles.busca(QString::fromLatin1(nome))->habilitado, std::optional<bool>(false));
            QCOMPARE(r.controles.busca(QString::fromLatin1(nome))->cor, std::optional<Cor>(Cor::BordaInativa));
        }
        LinhaSituacaoPisCofins tipo1;
        tipo1.CODIGO_TIPO_TRIBUTACAO = 1;
        // Type 1 stands for any type other than 2 and must return the item exactly as it was
        // given.
        const ResultadoDescrito r1 = HabilitaPisCofinsDescrito(i, tipo1);
        QCOMPARE(r1.item, i);
        QCOMPARE(r1.controles.busca(QStringLiteral("dbeValorPis"))->habilitado, std::optional<bool>(true));
        // An IPI situation without a row refuses and changes nothing.
        const ResultadoDescrito semIpi = SituacaoIpiDescrito(i, std::nullopt);
        // recusa carries the message text shown to the user.
        QVERIFY(semIpi.recusa);
        QCOMPARE(semIpi.recusa->texto, QStringLiteral("Situação Tributária do IPI inválida!"));
        QCOMPARE(semIpi.item, i);
    }

    // The livestock situation routine, one row per caller: whether the ICMS base is recomputed,
    // asked about or kept, and the IPI and PIS/COFINS following.
    void especieSituacao_data() {
        // The caller is turned into flags by FlagsEspecieDe. resposta is what the question
        // callback answers, and perguntou says whether the routine must ask at all.
        QTest::addColumn<ChamadaEspecie>("chamada");
        QTest::addColumn<int>("tipoIcms");
        QTest::addColumn<int>("tipoIpi");
        QTest::addColumn<bool>("resposta");
        QTest::addColumn<bool>("perguntou");
        QTest::addColumn<QString>("esperado");
        // Shared tail for the rows where IPI and PIS/COFINS follow the total of 1000: IPI 5% gives
        // 50, PIS 1.65% gives 16.5 and COFINS 7.6% gives 76. It starts with ';' so that
        // concatenating it keeps the pairs apart.
        const QString ipiPis =
            ";BASE_CALCULO_IPI=1000;VALOR_IPI_NFE=50;BASE_CALCULO_PIS=1000;VALOR_PIS_NFE=16.5;VALOR_COFINS_NFE=76";
        // Recomputing the ICMS base from the total gives 1000 less the 10% reduction = 900, and
        // 12% of 900 = 108. The starting 500 and 60 make it visible whether the recomputation
        // happened.
        QTest::newRow("abertura") << ChamadaEspecie::FormShow << 1 << 1 << false << false
                                  << "BASE_CALCULO_ICMS=900;VALOR_ICMS_NFE=108" + ipiPis;
        QTest::newRow("total") << ChamadaEspecie::Total << 1 << 1 << false << false
                               << "BASE_CALCULO_ICMS=900;VALOR_ICMS_NFE=108" + ipiPis;
        QTest::newRow("aliquota ou base") << ChamadaEspecie::TaxaOuBase << 1 << 1 << false << false
                                          << "BASE_CALCULO_ICMS=900;VALOR_ICMS_NFE=108" + ipiPis;
        QTest::newRow("situacao pis/cofins") << ChamadaEspecie::SituacaoPisCofins << 1 << 1 << false << false
                                             << "BASE_CALCULO_ICMS=900;VALOR_ICMS_NFE=108" + ipiPis;
        // Only the ICMS situation caller asks the question. A Yes recomputes to 900/108, and a No
        // keeps the stored 500/60.
        QTest::newRow("situacao icms, Sim") << ChamadaEspecie::SituacaoIcms << 1 << 1 << true << true
                                            << "BASE_CALCULO_ICMS=900;VALOR_ICMS_NFE=108" + ipiPis;
        QTest::newRow("situacao icms, Não") << ChamadaEspecie::SituacaoIcms << 1 << 1 << false << true
                                            << "BASE_CALCULO_ICMS=500;VALOR_ICMS_NFE=60" + ipiPis;
        // An untaxed ICMS situation (type 2) asks nothing. It keeps the base of 500 and zeroes
        // value, rate and reduction.
        QTest::newRow("situacao icms nao tributada") << ChamadaEspecie::SituacaoIcms << 2 << 1 << false << false
                                                     << "BASE_CALCULO_ICMS=500;VALOR_ICMS_NFE=0;ALIQUOTA_ICMS=0;"
                                                        "REDUCAO_BASE_ICMS=0" + ipiPis;
        // The IPI situation caller leaves the ICMS base and value as stored.
        QTest::newRow("situacao ipi") << ChamadaEspecie::SituacaoIpi << 1 << 1 << false << false
                                      << "BASE_CALCULO_ICMS=500;VALOR_ICMS_NFE=60" + ipiPis;
        // With IPI type 3 the row expects IPI value and rate 0 and a base of 1007. Only these
        // three IPI amounts are checked here.
        QTest::newRow("ipi nao tributado") << ChamadaEspecie::SituacaoIpi << 1 << 3 << false << false
                                           << "BASE_CALCULO_IPI=1007;VALOR_IPI_NFE=0;ALIQUOTA_IPI_NFE=0";
    }
    void especieSituacao() {
        QFETCH(ChamadaEspecie, chamada);
        QFETCH(int, tipoIcms);
        QFETCH(int, tipoIpi);
        QFETCH(bool, resposta);
        QFETCH(bool, perguntou);
        QFETCH(QString, esperado);
        // The starting base and value of 500/60 are deliberately out of step with the total, rate
        // and reduction, so every row shows whether ICMS was recomputed or kept.
        ItemEspecie i;
        i.VALOR_TOTAL = Dl("1000");
        i.ALIQUOTA_ICMS = Dl("12");
        i.REDUCAO_BASE_ICMS = Dl("10");
        i.BASE_CALCULO_ICMS = Dl("500");
        i.VALOR_ICMS_NFE = Dl("60");
        i.ALIQUOTA_IPI_NFE = Dl("5");
        i.VALOR_IPI_NFE = Dl("7");
        i.ALIQUOTA_PERCENTUAL_PIS = Dl("1.65");
        i.ALIQUOTA_PERCENTUAL_COFINS = Dl("7.6");
        LinhaSituacaoIcms icms;
        icms.CODIGO_TIPO_TRIBUTACAO = tipoIcms;
        icms.CODIGO_TIPO_REDUCAO = 1;
        LinhaSituacaoIpi ipi;
        ipi.CODIGO_TIPO_TRIBUTACAO = tipoIpi;
        LinhaSituacaoPisCofins pis;
        pis.CODIGO_TIPO_TRIBUTACAO = 1;
        // The callback sets this flag, so the test can tell whether the routine asked,
        // independently of what was answered.
        bool perguntado = false;
        const ResultadoEspecie r =
            VerificaSituacaoEspecie(i, icms, ipi, pis, FlagsEspecieDe(chamada), [&] {
                perguntado = true;
                return resposta;
            });
        QCOMPARE(perguntado, perguntou);
        confereCampos(r.item, kCamposEspecie, esperado);
        // DBEdit6 must be enabled exactly when ICMS is taxed (type 1), and DBEdit8 exactly when
        // IPI is.
        QCOMPARE(r.controles.busca(QStringLiteral("DBEdit6"))->habilitado, std::optional<bool>(tipoIcms == 1));
        QCOMPARE(r.controles.busca(QStringLiteral("DBEdit8"))->habilitado, std::optional<bool>(tipoIpi == 1));
    }

    // The return item's recomputation on its roads.
    void devolucaoRecalculo_data() {
        QTest::addColumn<AjusteDevolucao>("ajuste");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<int>("modalidade");
        // Sale to a public body with the note's PIS/COFINS benefit: the ICMS base is 1000 less
        // 1.65% + 7.6% (9.25%) = 907.5, and the ICMS rate and value go to 0 with modality 0.
        QTest::newRow("orgao publico com beneficio PIS/COFINS")
            << AjusteDevolucao([](ItemDevolucao& i, NotaDevolucao& n, std::vector<int>&) {
                   i.VENDA_ORGAO_PUBLICO = 1;
                   n.beneficioPisCofins = true;
               })
            << "VALOR_TOTAL=1000;BASE_CALCULO_ICMS=907.5;ALIQUOTA_ICMS_NFE=0;VALOR_ICMS_NFE=0" << 0;
        // In the FRIG line with a list price of 12 above the unit price of 10, the base is 100 ×
        // 12 = 1200, ICMS 12% = 144 and modality 1. The IPI base stays on the real 1000.
        QTest::newRow("pauta acima do preco")
            << AjusteDevolucao([](ItemDevolucao& i, NotaDevolucao& n, std::vector<int>&) {
                   n.ramoAtividade = QStringLiteral("FRIG");
                   i.VALOR_UNITARIO_PAUTA = Dl("12");
               })
            << "BASE_CALCULO_ICMS=1200;VALOR_ICMS_NFE=144;BASE_CALCULO_IPI=1000" << 1;
        // A list price equal to the price, and, in the next row, no list price at all, both keep
        // the base at 1000/120 with modality 3.
        QTest::newRow("pauta igual ao preco")
            << AjusteDevolucao([](ItemDevolucao& i, NotaDevolucao& n, std::vector<int>&) {
                   n.ramoAtividade = QStringLiteral("SOAP");
                   i.VALOR_UNITARIO_PAUTA = Dl("10");
               })
            << "BASE_CALCULO_ICMS=1000;VALOR_ICMS_NFE=120" << 3;
        QTest::newRow("pauta zero")
            << AjusteDevolucao([](ItemDevolucao&, NotaDevolucao& n, std::vector<int>&) {
                   n.ramoAtividade = QStringLiteral("FRIG");
               })
            << "BASE_CALCULO_ICMS=1000;VALOR_ICMS_NFE=120" << 3;
        // Insurance is added and the reduction taken off: 1000 + 50 = 1050, a 10% reduction of 105
        // leaves a base of 945, and 12% of that is 113.4.
        QTest::newRow("pauta com reducao e seguro")
            << AjusteDevolucao([](ItemDevolucao& i, NotaDevolucao& n, std::vector<int>&) {
                   n.ramoAtividade = QStringLiteral("FRIG");
                   i.REDUCAO_BASE_ICMS = Dl("10");
                   i.VALOR_SEGURO = Dl("50");
               })
            << "BASE_CALCULO_ICMS=945;BASE_REDUCAO=105;VALOR_ICMS_NFE=113.4" << 3;
        // The ST base follows the margin and the ST reduction: 1000 × 1.30 = 1300, less 10% =
        // 1170.
        QTest::newRow("ST com margem e reducao")
            << AjusteDevolucao([](ItemDevolucao& i, NotaDevolucao&, std::vector<int>&) {
                   i.SUBSTITUICAO_TRIBUTARIA = 1;
                   i.ALIQUOTA_ICMS_ST = Dl("18");
                   i.MARGEM_LUCRO = Dl("30");
                   i.ALIQUOTA_REDUCAO_ICMS_ST = Dl("10");
                   i.ALIQUOTA_IPI_NFE = Decimal();
               })
            << "BASE_CALCULO_ICMS_ST=1170;VALOR_ICMS_ST=102.6" << 0;
        // With no ST rate the typed ST base and value (5 and 6) stay as they are, even though a
        // margin is set.
        QTest::newRow("ST com aliquota zero")
            << AjusteDevolucao([](ItemDevolucao& i, NotaDevolucao&, std::vector<int>&) {
                   i.SUBSTITUICAO_TRIBUTARIA = 1;
                   i.MARGEM_LUCRO = Dl("30");
                   i.BASE_CALCULO_ICMS_ST = Dl("5");
                   i.VALOR_ICMS_ST = Dl("6");
               })
            << "BASE_CALCULO_ICMS_ST=5;VALOR_ICMS_ST=6" << 0;
        // A SUFRAMA validity equal to the issue date still counts as valid, so the typed IPI value
        // of 3 and base of 30 are kept.
        QTest::newRow("SUFRAMA valida")
            << AjusteDevolucao([](ItemDevolucao& i, NotaDevolucao& n, std::vector<int>&) {
                   n.temSuframa = true;
                   n.dataEmissao = QDate(2024, 3, 10);
                   n.dataValidadeSuframa = QDate(2024, 3, 10);
                   i.VALOR_IPI_NFE = Dl("3");
                   i.BASE_CALCULO_IPI = Dl("30");
               })
            << "VALOR_IPI_NFE=3;BASE_CALCULO_IPI=30" << 0;
        // One day past the validity, IPI is recomputed from the total: base 1000 and 10% of it =
        // 100.
        QTest::newRow("SUFRAMA vencida")
            << AjusteDevolucao([](ItemDevolucao& i, NotaDevolucao& n, std::vector<int>&) {
                   n.temSuframa = true;
                   n.dataEmissao = QDate(2024, 3, 11);
                   n.dataValidadeSuframa = QDate(2024, 3, 10);
                   i.VALOR_IPI_NFE = Dl("3");
                   i.BASE_CALCULO_IPI = Dl("30");
               })
            << "VALOR_IPI_NFE=100;BASE_CALCULO_IPI=1000" << 0;
        // With an empty PIS/COFINS type list the typed PIS amounts are left alone, and the COFINS
        // value is expected to be 0.
        QTest::newRow("sem linhas de PIS/COFINS")
            << AjusteDevolucao([](ItemDevolucao& i, NotaDevolucao&, std::vector<int>& tipos) {
                   tipos.clear();
                   i.BASE_CALCULO_PIS = Dl("1");
                   i.VALOR_PIS_NFE = Dl("2");
               })
            << "BASE_CALCULO_PIS=1;VALOR_PIS_NFE=2;VALOR_COFINS_NFE=0" << 0;
        // Deducting ICMS lowers only the PIS base: 1000 − 120 = 880, and 1.65% of that is 14.52.
        // COFINS keeps its base of 1000 and its value of 76.
        QTest::newRow("PIS/COFINS deduzindo o ICMS")
            << AjusteDevolucao([](ItemDevolucao&, NotaDevolucao& n, std::vector<int>&) {
                   n.deduzIcmsPis = true;
               })
            << "BASE_CALCULO_PIS=880;VALOR_PIS_NFE=14.52;BASE_CALCULO_COFINS=1000;VALOR_COFINS_NFE=76" << 0;
    }
    void devolucaoRecalculo() {
        QFETCH(AjusteDevolucao, ajuste);
        QFETCH(QString, esperado);
        QFETCH(int, modalidade);
        // Base item for every row: 100 × 10 = 1000, ICMS 12% (120), IPI 10%, PIS 1.65% and COFINS
        // 7.6%, with both ICMS and IPI taxed (type 1).
        ItemDevolucao i;
        i.QUANTIDADE = Dl("100");
        i.VALOR_UNITARIO = Dl("10");
        i.ALIQUOTA_ICMS_NFE = Dl("12");
        i.ALIQUOTA_IPI_NFE = Dl("10");
        i.ALIQUOTA_PERCENTUAL_PIS = Dl("1.65");
        i.ALIQUOTA_PERCENTUAL_COFINS = Dl("7.6");
        i.CODIGO_TIPO_TRIBUTACAO_ICMS = 1;
        i.CODIGO_TIPO_TRIBUTACAO_IPI = 1;
        NotaDevolucao nota;
        // Default PIS/COFINS type list. A row's adjustment may change it before the call, as "sem
        // linhas de PIS/COFINS" does.
        std::vector<int> tipos{3, 4};
        ajuste(i, nota, tipos);
        // todas() recomputes every part. devolucaoSoIcmsStIpi covers the restricted set.
        const ItemDevolucao r = RecalculaImpostosDevolucao(i, nota, PartesDevolucao::todas(), tipos);
        confereCampos(r, kCamposDevolucao, esperado);
        QCOMPARE(r.MODALIDADE_ICMS, modalidade);
    }

    // Only ICMS, ST and IPI: PIS and COFINS stay as they were.
    void devolucaoSoIcmsStIpi() {
        // 2 × 10 = 20 and 12% of it = 2.4. The PIS value of 9 must survive because icmsStIpi
        // leaves PIS and COFINS out.
        ItemDevolucao i;
        i.QUANTIDADE = Dl("2");
        i.VALOR_UNITARIO = Dl("10");
        i.ALIQUOTA_ICMS_NFE = Dl("12");
        i.CODIGO_TIPO_TRIBUTACAO_ICMS = 1;
        i.VALOR_PIS_NFE = Dl("9");
        // The note is default-constructed, so no note option affects the ICMS value.
        const ItemDevolucao r = RecalculaImpostosDevolucao(i, {}, PartesDevolucao::icmsStIpi(), {3, 4});
        QCOMPARE(r.VALOR_PIS_NFE, Dl("9"));
        QCOMPARE(r.VALOR_ICMS_NFE, Dl("2.4"));
    }

    // The situation setup of a return item: untaxed ICMS zeroes its values, no ST clears the four
    // ST values, and the recomputation of IPI and PIS/COFINS from the total.
    void devolucaoSituacao() {
        // The starting item has ICMS values and an ST value, so the untaxed situation and the ST
        // clearing both have something to remove.
        ItemDevolucao i;
        i.VALOR_TOTAL = Dl("200");
        i.ALIQUOTA_ICMS_NFE = Dl("12");
        i.VALOR_ICMS_NFE = Dl("24");
        i.REDUCAO_BASE_ICMS = Dl("5");
        i.SUBSTITUICAO_TRIBUTARIA = 1;
        i.VALOR_ICMS_ST = Dl("9");
        i.ALIQUOTA_IPI_NFE = Dl("10");
        i.ALIQUOTA_PERCENTUAL_PIS = Dl("1.65");
        i.ALIQUOTA_PERCENTUAL_COFINS = Dl("7.6");
        LinhaSituacaoIcms isenta;
        isenta.CODIGO_TIPO_TRIBUTACAO = 2;
        LinhaSituacaoIpi ipi;
        ipi.CODIGO_TIPO_TRIBUTACAO = 1;
        LinhaSituacaoPisCofins pis;
        // PIS/COFINS type 3 is expected to recompute PIS and COFINS from the total, unlike type 2,
        // which zeroes them in the described item.
        pis.CODIGO_TIPO_TRIBUTACAO = 3;
        const ResultadoDevolucao r = VerificaSituacaoDevolucao(i, isenta, ipi, pis, true);
        QCOMPARE(r.item.VALOR_ICMS_NFE, Decimal());
        QCOMPARE(r.item.ALIQUOTA_ICMS_NFE, Decimal());
        QCOMPARE(r.item.VALOR_ICMS_ST, Decimal());
        QCOMPARE(r.item.SUBSTITUICAO_TRIBUTARIA, 0);
        // IPI 10%, PIS 1.65% and COFINS 7.6% are all taken from the total of 200, giving 20, 3.3
        // and 15.2.
        QCOMPARE(r.item.VALOR_IPI_NFE, Dl("20"));
        QCOMPARE(r.item.VALOR_PIS_NFE, Dl("3.3"));
        QCOMPARE(r.item.VALOR_COFINS_NFE, Dl("15.2"));
        // The ST rate edit is expected to be disabled once ST is cleared.
        QCOMPARE(r.controles.busca(QStringLiteral("DBEdtAliquotaICMSST"))->habilitado, std::optional<bool>(false));
        // Without any PIS/COFINS row both rates and values go to 0.
        const ResultadoDevolucao semPis = VerificaSituacaoDevolucao(i, isenta, ipi, std::nullopt, true);
        QCOMPARE(semPis.item.ALIQUOTA_PERCENTUAL_PIS, Decimal());
        // The PIS base still follows the total of 200 even with its rate at 0.
        QCOMPARE(semPis.item.BASE_CALCULO_PIS, Dl("200"));
    }

    // Valor_Total to the cent with halves to the even cent, the weight only for a "FRIG" company's
    // item in KG.
    void devolucaoValorTotal_data() {
        QTest::addColumn<QString>("ramo");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("peso");
        QTest::addColumn<QString>("unitario");
        QTest::addColumn<QString>("total");
        // Half a cent rounds to the even cent, so 0.125 gives 0.12 and 0.135 gives 0.14. Anything
        // above half rounds up, and a negative value follows the same rule.
        QTest::newRow("meio centavo, par abaixo") << "" << "UN" << "0" << "0.125" << "0.12";
        QTest::newRow("meio centavo, par acima") << "" << "UN" << "0" << "0.135" << "0.14";
        QTest::newRow("acima do meio sobe") << "" << "UN" << "0" << "0.1251" << "0.13";
        QTest::newRow("negativo, par") << "" << "UN" << "0" << "-0.125" << "-0.12";
        // FRIG in KG multiplies by the weight: 2 × 0.125 = 0.25, and 3 × 0.125 = 0.375 rounds to
        // the even 0.38.
        QTest::newRow("FRIG em KG com peso") << "FRIG" << "KG" << "2" << "0.125" << "0.25";
        QTest::newRow("FRIG em KG com peso, meio centavo") << "FRIG" << "KG" << "3" << "0.125" << "0.38";
        // A zero weight falls back to the quantity of 1, giving 0.125 → 0.12. Another line of
        // activity uses the quantity even when the unit is KG.
        QTest::newRow("FRIG em KG sem peso") << "FRIG" << "KG" << "0" << "0.125" << "0.12";
        QTest::newRow("outro ramo em KG") << "SOAP" << "KG" << "2" << "0.125" << "0.12";
    }
    void devolucaoValorTotal() {
        QFETCH(QString, ramo);
        QFETCH(QString, unidade);
        QFETCH(QString, peso);
        QFETCH(QString, unitario);
        QFETCH(QString, total);
        ItemDevolucao i;
        i.VALOR_UNITARIO = Dl(unitario);
        i.QUANTIDADE = Dl("1");
        i.PESO = Dl(peso);
        i.CODIGO_UNIDADE_MEDIDA = unidade;
        // The company's line of activity is passed apart from the item, since the item carries no
        // such field.
        QCOMPARE(ValorTotalDevolucao(i, ramo), Dl(total));
    }

    // The lot checks in their order, each with the grid column it moves to.
    void loteChecagens_data() {
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QDate>("validade");
        QTest::addColumn<QString>("numero"); // "-" is NULL
        QTest::addColumn<bool>("adiciona");
        QTest::addColumn<bool>("sequencial");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("coluna");
        // Today is 2024-03-10 in the ValidaLote call, so amanha is the earliest validity the date
        // check accepts.
        const QDate amanha(2024, 3, 11);
        // Quantity zero is checked before anything else, even with a null validity and number, and
        // moves to column 4.
        QTest::newRow("quantidade zero primeiro") << "0" << QDate() << "-" << false << false
                                                  << "Quantidade do Lote não pode ser zero! " << 4;
        QTest::newRow("validade nula") << "1" << QDate() << "-" << false << true
                                       << "Data de Validade não pode ser nula! " << 5;
        QTest::newRow("numero nulo") << "1" << amanha << "-" << false << true << "Número do Lote não pode ser nulo! "
                                     << 6;
        QTest::newRow("numero vazio como nulo")
            << "1" << amanha << "" << false << true << "Número do Lote não pode ser nulo! " << 6;
        // A validity equal to today is refused, because it must be strictly later, and moves to
        // column 5, after the null checks have passed.
        QTest::newRow("validade hoje") << "1" << QDate(2024, 3, 10) << "L1" << false << true
                                       << "Data de Validade tem que ser maior que a Data Atual !" << 5;
        // A missing sequential item is checked last and moves to no column (-1).
        QTest::newRow("sem item") << "1" << amanha << "L1" << false << false
                                  << "Sequencial Item Entrada não pode ser nulo !" << -1;
        // When adding, only the sequential item check applies, so zero quantity, null validity and
        // null number all pass.
        QTest::newRow("adicionando so o item") << "0" << QDate() << "-" << true << false
                                               << "Sequencial Item Entrada não pode ser nulo !" << -1;
        QTest::newRow("adicionando aceito") << "0" << QDate() << "-" << true << true << "" << -1;
        // The smallest four-decimal quantity counts as nonzero.
        QTest::newRow("aceito") << "0.0001" << amanha << "L1" << false << true << "" << -1;
    }
    void loteChecagens() {
        QFETCH(QString, quantidade);
        QFETCH(QDate, validade);
        QFETCH(QString, numero);
        QFETCH(bool, adiciona);
        QFETCH(bool, sequencial);
        QFETCH(QString, mensagem);
        QFETCH(int, coluna);
        LoteDigitado l;
        l.QUANTIDADE = Dl(quantidade);
        l.DATA_VALIDADE = validade;
        // "-" leaves NUMERO_LOTE_FABRICA unset (null), while "" stores an empty string. The check
        // is expected to refuse both alike.
        if (numero != u"-") l.NUMERO_LOTE_FABRICA = numero;
        l.temSequencialItem = sequencial;
        const auto r = ValidaLote(l, QDate(2024, 3, 10), adiciona);
        // An accepted lot returns no refusal, which the table writes as empty text and column -1.
        QCOMPARE(r ? r->texto : QString(), mensagem);
        QCOMPARE(r ? r->coluna : -1, coluna);
    }

    // The other-tax checks in their order and the withholding type they leave on the row.
    void outroImposto_data() {
        // tipo is whether the tax type is allowed, painel whether the retention panel is shown,
        // permitida the allowed retention id (0 for none) and natureza whether a nature of
        // operation is set.
        QTest::addColumn<bool>("tipo");
        QTest::addColumn<bool>("painel");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<qint64>("permitida"); // 0: none found
        QTest::addColumn<bool>("natureza");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<qint64>("id"); // -1: NULL
        // An invalid type is reported first, even though the later checks would also fail on this
        // row.
        QTest::newRow("tipo invalido primeiro") << false << true << "" << qint64(0) << false
                                                << "Tipo imposto inválido !" << qint64(-1);
        // With the panel shown, an empty retention code is refused.
        QTest::newRow("codigo obrigatorio") << true << true << "" << qint64(0) << false
                                            << "Atenção! É obrigatório informar o Código de Retenção. Por favor "
                                               "verifique."
                                            << qint64(-1);
        // With a code but no allowed retention found, the row is refused even though a nature is
        // set.
        QTest::newRow("retencao nao permitida")
            << true << false << "1708" << qint64(0) << true
            << "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo "
               "Imposto!"
            << qint64(-1);
        // When the retention is found but the nature is missing, the refusal still leaves id 5 on
        // the row.
        QTest::newRow("sem natureza") << true << false << "1708" << qint64(5) << false
                                      << "É obrigatório informar a Natureza de Operação! Por favor Verifique!"
                                      << qint64(5);
        QTest::newRow("retencao aceita") << true << true << "1708" << qint64(5) << true << "" << qint64(5);
        // With the panel hidden and no code, the check passes and clears the type even though id 5
        // was found.
        QTest::newRow("sem codigo limpa o tipo") << true << false << "" << qint64(5) << true << "" << qint64(-1);
    }
    void outroImposto() {
        QFETCH(bool, tipo);
        QFETCH(bool, painel);
        QFETCH(QString, codigo);
        QFETCH(qint64, permitida);
        QFETCH(bool, natureza);
        QFETCH(QString, mensagem);
        QFETCH(qint64, id);
        OutroImposto o;
        o.tipoPermitido = tipo;
        o.painelRetencao = painel;
        o.codigoRetencao = codigo;
        // Zero leaves retencaoPermitida unset, which stands for no allowed retention found.
        if (permitida) o.retencaoPermitida = permitida;
        o.temNatureza = natureza;
        const ResultadoOutroImposto r = ValidaOutroImposto(o);
        QCOMPARE(r.recusa ? r.recusa->texto : QString(), mensagem);
        // The id is checked on accepted rows and on refused rows that expect a positive id.
        // Refused rows that expect -1 do not check it.
        if (mensagem.isEmpty() || id > 0) QCOMPARE(r.idTipoRetencao.value_or(-1), id);
    }

    // The cost-object lines close when they match the expected amount to the cent.
    void rateio_data() {
        QTest::addColumn<QString>("distribuido");
        QTest::addColumn<QString>("descontos");
        QTest::addColumn<QString>("mensagem");
        // The note has total 100, freight 10.5 and expenses 5. With no note discounts the message
        // states the expected amount as 115,50.
        QTest::newRow("igual ao centavo") << "115.5" << "0" << "";
        // 115.504 equals 115.50 to the cent, so it closes.
        QTest::newRow("fracao abaixo do centavo") << "115.504" << "0" << "";
        QTest::newRow("um centavo a menos")
            << "115.49" << "0" << "O total do rateio custo ( 115,49 ) não confere com o \nvalor da nota ( 115,50 ) !";
        // With note discounts of 3, a distributed 105.5 closes.
        QTest::newRow("com desconto da nota") << "105.5" << "3" << "";
        // An empty list sums to 0 and is refused like any other mismatch.
        QTest::newRow("lista vazia") << "0" << "0"
                                     << "O total do rateio custo ( 0,00 ) não confere com o \nvalor da nota ( 115,50 ) !";
    }
    void rateio() {
        QFETCH(QString, distribuido);
        QFETCH(QString, descontos);
        QFETCH(QString, mensagem);
        RateioCusto r;
        r.VALOR_TOTAL = Dl("100");
        r.DESCONTO_NOTA = Dl("10");
        r.VALOR_FRETE = Dl("10.5");
        r.DESPESAS_ACESSORIAS = Dl("5");
        r.descontosNota = Dl(descontos);
        r.totalProdutosNota = Dl("100");
        r.distribuido = Dl(distribuido);
        const auto m = VerificaRateio(r);
        QCOMPARE(m ? m->texto : QString(), mensagem);
        // Brazilian format uses dots for thousands and a comma for decimals: .895 rounds to .90. A
        // negative that rounds to zero shows no sign.
        QCOMPARE(FormataValorBr(Dl("-1234567.895")), QStringLiteral("-1.234.567,90"));
        QCOMPARE(FormataValorBr(Dl("-0.001")), QStringLiteral("0,00"));
        // Only 1 means the unified chart of accounts; 0 and 2 do not.
        QVERIFY(PlanoContasUnificado(1));
        QVERIFY(!PlanoContasUnificado(2));
        QVERIFY(!PlanoContasUnificado(0));
    }
};

QTEST_MAIN(TstListasTributos)
#include "tst_listas_tributos.moc"
