// The slip layouts and their fill: which layout serves a title, what every band prints, the bank
// marks and captions, the masks, the band switches and the PDF file name.

#include "gbtitulos.h"

#include "DataModule_Library.h"
#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbregras.h"
#include "bankslips/layout/gbpreenchimento.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace brexa::bankslips;
using brexa::bankslips::teste::digitosDasBarras;
using brexa::bankslips::teste::titulo;
using brexa::bankslips::teste::tituloDe;
using brexa::bankslips::teste::vencimento;

namespace {

// Looks the item up by name in the filled map and returns its text. A missing item yields a marker
// that names it, so comparing it with an expected empty text still fails and the failure shows
// which item was absent.
QString texto(const TMapaBoleto& m, const QString& nome) {
    const TItemBoleto* i = m.Item(nome);
    return i ? i->Texto : QStringLiteral("<sem item %1>").arg(nome);
}

// Gives false both for a missing item and for a hidden one. A check such as QVERIFY(!visivel(...))
// therefore cannot tell the two apart; tests that need absence use m.Item(...) directly.
bool visivel(const TMapaBoleto& m, const QString& nome) {
    const TItemBoleto* i = m.Item(nome);
    return i && i->Visivel;
}

// Runs the fill and turns a thrown slip error into its message, so data rows can compare refusals
// as plain text. Handlers are tried in order. The conversion handler comes first, so a conversion
// error gets the prefix even if it is also an EgbErro. Any other exception type escapes and fails
// the test.
QString mensagemDeBoleto(const std::function<void()>& f) {
    try {
        f();
    } catch (const EgbConversao& e) {
        return QStringLiteral("conversão: ") + e.Mensagem();
    } catch (const EgbErro& e) {
        return e.Mensagem();
    }
    // Reached only when nothing was thrown. A row that expects a refusal then fails and shows this
    // marker instead of passing silently.
    return QStringLiteral("<sem erro>");
}

// Builds the expected payment-location caption that names a bank. With an empty name the result
// ends in "Agência )", which is what the rows built by semNome expect.
QString qualquerAgencia(const QString& nomeBanco) {
    return QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") + nomeBanco +
           QLatin1Char(')');
}

// The visible bank mark of a band, or an empty text.
QString marcaVisivel(const TMapaBoleto& m, const char* banda) {
    // Collects the names of every visible Logotipo item in the band and joins them with commas. No
    // visible mark gives an empty text. Two visible marks show up as a comma list, so a row that
    // expects exactly one mark name also catches a band that shows two.
    QStringList marcas;
    for (const TItemBoleto& i : m.Banda(QString::fromLatin1(banda))->Itens)
        if (i.Tipo == TTipoItemBoleto::Logotipo && i.Visivel) marcas << i.Nome;
    return marcas.join(QLatin1Char(','));
}

// The four layouts that desenhoCabeNaPagina checks one by one, each taken from DesenhoBoleto
// without any title.
const TLayoutBoleto todosLayouts[] = {TLayoutBoleto::Boleto, TLayoutBoleto::Boleto021,
                                      TLayoutBoleto::Boleto104, TLayoutBoleto::BoletoSemRegistro};

} // namespace

// Declared once for the tests that share a batch.
#ifndef BREXA_TESTE_METATIPO_LAYOUT_BOLETO
#define BREXA_TESTE_METATIPO_LAYOUT_BOLETO
// QTest::addColumn<TLayoutBoleto> and QFETCH(TLayoutBoleto, ...) need the enum registered as a
// metatype; without this line the data-driven slots that take a layout column would not compile.
Q_DECLARE_METATYPE(brexa::bankslips::TLayoutBoleto)
#endif

class TstGbBoleto : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs the private slots in declaration order. Before each slot named X it calls
    // X_data, if there is one, and then runs X once for every row that X_data added.
    void escolhaDoLayout_data();
    void escolhaDoLayout();
    void desenhoCabeNaPagina();
    void preencherNaoMudaODesenho();
    void legendasFixas_data();
    void legendasFixas();
    void bandasImpressas_data();
    void bandasImpressas();
    void todosOsBancos_data();
    void todosOsBancos();
    void textosDoBanco_data();
    void textosDoBanco();
    void regraSemFormatarBoleto();
    void nossoNumeroRecusado_data();
    void nossoNumeroRecusado();
    void mensagemNoIdiomaDoUsuario();
    void instrucoes_data();
    void instrucoes();
    void marcaNomeECodigo_data();
    void marcaNomeECodigo();
    void marcaNaFrenteDoNome();
    void localPagamentoTexto_data();
    void localPagamentoTexto();
    void nomeCedente_data();
    void nomeCedente();
    void enderecoCedente_data();
    void enderecoCedente();
    void reciboPagador_data();
    void reciboPagador();
    void camposDoRecibo();
    void valoresDoTitulo_data();
    void valoresDoTitulo();
    void banco341SemRegistro();
    void inscricoes_data();
    void inscricoes();
    void dataProcessamento();
    void agenciaAntesDoBanco_data();
    void agenciaAntesDoBanco();
    void layout021();
    void layout104_data();
    void layout104();
    void layoutSemRegistro();
    void nomeArquivoPDF_data();
    void nomeArquivoPDF();
    void marcasDaInstalacao();
};

// Each campos value is a semicolon-separated list of field=value settings handed to tituloDe. The
// rows show that only bank 399 with CobrancaRegistrada=0 gets the unregistered layout; 341
// unregistered stays on TBoleto, 104 gets its own layout whether registered or not, "21" without
// leading zeros selects TBoleto021, and an empty list falls back to TBoleto.
void TstGbBoleto::escolhaDoLayout_data() {
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("layout");
    QTest::newRow("399 unregistered") << "banco=399;CobrancaRegistrada=0"
                                      << "TBoletoSemRegistro";
    QTest::newRow("399 registered") << "banco=399;CobrancaRegistrada=1"
                                    << "TBoleto";
    QTest::newRow("104") << "banco=104"
                         << "TBoleto104";
    QTest::newRow("104 unregistered") << "banco=104;CobrancaRegistrada=0"
                                      << "TBoleto104";
    QTest::newRow("021") << "banco=21"
                         << "TBoleto021";
    QTest::newRow("341 unregistered") << "banco=341;CobrancaRegistrada=0"
                                      << "TBoleto";
    QTest::newRow("no bank") << ""
                             << "TBoleto";
}

void TstGbBoleto::escolhaDoLayout() {
    QFETCH(QString, campos);
    QFETCH(QString, layout);
    // Compares layout names rather than enum values, so a mismatch prints readable names.
    QCOMPARE(NomeLayout(EscolherLayoutBoleto(tituloDe(campos))), layout);
}

// Checks the bare designs. Each band must fit the printable height, each item must lie inside its
// band, and item names must not repeat within a layout. Item rectangles are relative to their band
// and to the left margin, so the bounds are zero, the printable width and the band height. The
// 1e-6 slack absorbs floating-point rounding in designed sizes.
void TstGbBoleto::desenhoCabeNaPagina() {
    for (TLayoutBoleto layout : todosLayouts) {
        const TMapaBoleto m = DesenhoBoleto(layout);
        // Printable width is the page width minus both side margins, because item x coordinates
        // start at the left margin.
        const double largura = m.Pagina.width() - m.Margens.left() - m.Margens.right();
        // The set is created once per layout, not per band, so a name must be unique across all
        // bands of that layout. This is what lets m.Item(name) find a single item anywhere in the
        // map.
        QSet<QString> nomes;
        for (const TBandaBoleto& b : m.Bandas) {
            QVERIFY(b.Altura <= m.Pagina.height() - m.Margens.top() - m.Margens.bottom());
            for (const TItemBoleto& i : b.Itens) {
                const QRectF r = i.Retangulo;
                const QString onde =
                    NomeLayout(layout) + QLatin1Char('.') + b.Nome + QLatin1Char('.') + i.Nome;
                QVERIFY2(r.left() >= 0 && r.top() >= 0 && r.right() <= largura + 1e-6 &&
                             r.bottom() <= b.Altura + 1e-6,
                         qPrintable(onde));
                // Unnamed items may repeat; only named ones go into the uniqueness check.
                if (i.Nome.isEmpty()) continue;
                QVERIFY2(!nomes.contains(i.Nome), qPrintable(onde + QStringLiteral(" twice")));
                nomes.insert(i.Nome);
            }
        }
        // The bar code of 44 digits is the standard's 103 mm symbol.
        const TItemBoleto* barras = m.Item(QStringLiteral("imgCodigoBarras3"));
        QVERIFY(barras);
        // The symbol width is held to within 0.01 mm and its height to within 0.1 mm of 13 mm, so
        // a layout edit that stretches the bars fails here.
        QVERIFY(qAbs(barras->Retangulo.width() - 102.87) < 0.01);
        QVERIFY(qAbs(barras->Retangulo.height() - 13) < 0.1);
    }
}

// Every fill starts from the layout as designed: one title's texts never reach the next slip.
void TstGbBoleto::preencherNaoMudaODesenho() {
    TgbTitulo t = titulo("341");
    t.ImprimeComprovanteEntrega = aSim;
    // Fills a 341 title with the delivery receipt on. The filled map shows the payer name and the
    // 341 mark, which is the state that must not leak back into the design.
    const TMapaBoleto m = PreencherBoleto(t);
    QCOMPARE(texto(m, "txtSacadoNome3"), QStringLiteral("AÇOUGUE SÃO JOÃO"));
    QVERIFY(visivel(m, "imgNomeBancoItau3"));
    // A design taken after the fill still has an empty payer name and a hidden 341 mark, so
    // PreencherBoleto worked on its own copy of the layout.
    const TMapaBoleto d = DesenhoBoleto(TLayoutBoleto::Boleto);
    QCOMPARE(texto(d, "txtSacadoNome3"), QString());
    QVERIFY(!visivel(d, "imgNomeBancoItau3"));
    // The design marks the registration band as printed, and the fill switches bands off per
    // title. Seeing it still on shows that the per-title switch did not stick to the shared
    // design.
    QVERIFY(d.Banda(BandaFichaRegistro)->Impressa);
    // A second title from another bank gets its own nosso número and no 341 mark, so nothing from
    // the previous fill carries over to the next slip.
    TgbTitulo outro = titulo("001");
    QCOMPARE(texto(PreencherBoleto(outro), "txtNossoNumero"), outro.NossoNumero);
    QVERIFY(!visivel(PreencherBoleto(outro), "imgNomeBancoItau3"));
}

void TstGbBoleto::legendasFixas_data() {
    QTest::addColumn<TLayoutBoleto>("layout");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("legenda");
    using Legendas = QList<QPair<const char*, const char*>>;
    // Adds one row per item/caption pair, tagged with the layout name and the item, for example
    // "TBoleto lblAceite". Item names are ASCII and read as Latin-1; captions hold accents and are
    // read as UTF-8.
    auto linhas = [](TLayoutBoleto layout, const Legendas& legendas) {
        for (const auto& [item, legenda] : legendas)
            QTest::addRow("%s %s", qPrintable(NomeLayout(layout)), item)
                << layout << QString::fromLatin1(item) << QString::fromUtf8(legenda);
    };
    // Captions of the standard layout, checked with the bank-399 title that legendasFixas builds.
    // The comparison is exact, so trailing blanks such as the one in "Sacador / Avalista " and the
    // spacing inside the cheque caption are part of the expected text.
    const Legendas recibo{
        {"lblNomeCedente", "Beneficiário"},
        {"lblDataDocumento", "Data do Documento"},
        {"lblNumeroDocumento", "Número do Documento"},
        {"lblEspecieDocumento", "Espécie Doc."},
        {"lblAceite", "Aceite"},
        {"lblDataProcessamento", "Data do Processamento"},
        {"lblUsoBanco", "Uso do Banco"},
        {"lblCarteira", "Carteira"},
        {"lblEspecieMoeda", "Espécie"},
        {"lblQuantidadeMoeda", "Quantidade"},
        {"lblValorMoeda", "Valor"},
        {"lblDataVencimento", "Vencimento"},
        {"lblAgenciaCodigoCedente", "Agência/Código Beneficiario"},
        {"lblNossoNumero", "Nosso Número"},
        {"lblValorDocumento", "(=) Valor do Documento"},
        {"lblValorDescontoAbatimento", "(-) Desconto/Abatimento"},
        {"lblOutrasDeducoes", "(-) Outras Deduções"},
        {"lblValorMoraMulta", "(+) Mora/Multa"},
        {"lblOutrosAcrescimos", "(+) Outros Acréscimos"},
        {"lblValorCobrado", "(=) Valor Cobrado"},
        {"lblSacado", "Pagador"},
        {"lblSacadoCPFCGC", "CPF/CNPJ do Pagador"},
        {"lblCodigoBaixa", "Código de Baixa"},
        {"QRLabel1", "CIP"},
        {"lblAutenticacaoMecanica", "Autenticação mecânica"},
        {"lblReciboSacado", "Recibo do Pagador"},
        {"lblCheque1", "Recebimento através do cheque núm.                             do banco"},
        {"lblCheque2", "Esta quitação só terá validade após o pagamento do cheque pelo"},
        {"lblCheque3", "banco pagador."},
        // registration and compensation slips
        {"lblAgenciaCodigoCedente2", "Agência/Código Beneficiário"},
        {"lblFichaCaixa", "Ficha de Registro"},
        {"lblCIP2", "CIP"},
        {"lblSacado2", "Pagador"},
        {"lblSacadoAvalista3", "Sacador / Avalista "},
        {"lblAutenticacaoMecanica3", "Autenticação mecânica - Ficha de Compensação"},
        {"lblCIP3", "CIP"},
        // delivery receipt
        {"lblComprovanteEntrega", "Comprovante de Entrega"},
        {"lblNomeCedenteEntrega", "Beneficiário"},
        {"lblAgenciaCodigoCedenteEntrega", "Agência/Código Beneficiário"},
        {"lblSacadoEntrega", "Pagador"},
        {"lblNossoNumeroEntrega", "Nosso Número"},
        {"lblDataVencimentoEntrega", "Vencimento"},
        {"lblNumeroDocumentoEntrega", "N. do Documento"},
        {"lblEspecieMoedaEntrega", "Espécie Moeda"},
        {"lblValorDocumentoEntrega", "Valor do Documento"},
        {"lblDataProcessamentoEntrega", "Data Processamento"},
        {"lblRecebiEntrega", "Recebi(emos) o bloqueto"},
        {"lblDataRecebimentoEntrega", "Data"},
        {"lblAssinaturaEntrega", "Assinatura"},
        {"lblDataEntregadorEntrega", "Data"},
        {"lblEntregadorEntrega", "Entregador"},
        {"lblMotivosEntrega", "Motivos de não entrega(para uso da empresa entregadora)"},
        {"lblMotivo1Entrega", "(  ) Mudou-se"},
        {"lblMotivo5Entrega", "(  ) Não Procurado"},
        {"lblMotivo7Entrega", "(  ) Não existe n. indicado"},
        {"lblMotivo9Entrega", "(  ) Outros(anotar no verso)"},
    };
    linhas(TLayoutBoleto::Boleto, recibo);
    // Captions that TBoleto104 prints differently. Several items share names with the list above
    // but carry other wording, such as "(-) Desconto" against "(-) Desconto/Abatimento", so they
    // are checked per layout.
    const Legendas caixa{
        {"lblEspecieMoeda", "Espécie Moeda"},
        {"lblQuantidadeMoeda2", "Quantidade Moeda "},
        {"lblValorMoeda3", "xValor"},
        {"lblValorDescontoAbatimento", "(-) Desconto"},
        {"lblOutrasDeducoes2", "(-) Outras Deduções/Abatimentos"},
        {"lblValorMoraMulta3", "(+) Mora/Multa/Juros"},
        {"lblReciboSacado", "Recibo do Pagador"},
        {"lblNomeCedente", "Beneficiário"},
    };
    linhas(TLayoutBoleto::Boleto104, caixa);
    // The unregistered layout keeps the older wording "Cedente" and "Sacado" where the standard
    // layout prints "Beneficiário" and "Pagador", and it adds the parcel and CNR captions.
    const Legendas antigo{
        {"lblNomeCedente", "Cedente"},
        {"lblNomeCedente3", "Cedente"},
        {"lblSacado", "Sacado"},
        {"lblSacadoCPFCGC2", "CPF/CNPJ do Sacado"},
        {"lblReciboSacado", "Recibo do Sacado"},
        {"lblCheque3", "banco sacado."},
        {"lblAgenciaCodigoCedente", "Agência/Código Cedente"},
        {"lblAgenciaCodigoCedenteEntrega", "Agência/Código Cedente"},
        {"lblSacadoEntrega", "Sacado"},
        {"lblDataDocumento3", "Data de Emissão"},
        {"lblCNR", "CNR - COBRANÇA NÃO REGISTRADA"},
        {"lblParaUsoBanco", "Para Uso do Banco"},
        {"lblOutrasDeducoes", "(-) Outras Deduções"},
        {"lblOutrosAcrescimos", "(+) Outros Acréscimos"},
        {"lblParcela", "Parcela"},
        {"lblParcela2", "Parcela"},
        {"lblParcela3", "Parcela"},
    };
    linhas(TLayoutBoleto::BoletoSemRegistro, antigo);
    // TBoleto021 gets a single row: its payment-location caption, which differs from the ones in
    // marcaNomeECodigo.
    linhas(TLayoutBoleto::Boleto021,
           {{"lblLocalPagamento3", "Local de Pagamento (Pagável preferencialmente em qualquer agência até o "
                                   "vencimento)"}});
}

// Fixed captions as the filled slip prints them, every band printed.
void TstGbBoleto::legendasFixas() {
    QFETCH(TLayoutBoleto, layout);
    QFETCH(QString, item);
    QFETCH(QString, legenda);
    // Picks a bank code that matches the layout under test, so a title of that bank is forced into
    // the layout given as PreencherBoleto's second argument.
    const QString banco = layout == TLayoutBoleto::Boleto021   ? "021"
                          : layout == TLayoutBoleto::Boleto104 ? "104"
                                                               : "399";
    TgbTitulo t = titulo(banco, layout == TLayoutBoleto::BoletoSemRegistro
                                    ? "CobrancaRegistrada=0;NossoNumero=1234567890123456;DataJuliana=1624"
                                    : QString());
    // Turning on the delivery receipt and the registration slip, and naming a guarantor, makes the
    // captions in those bands and the guarantor caption filled and visible, so every listed row
    // can be checked.
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    t.SacadoAvalista.Nome = QStringLiteral("Securitizadora Sul");
    const TMapaBoleto m = PreencherBoleto(t, layout);
    QCOMPARE(texto(m, item), legenda);
    QVERIFY(visivel(m, item));
}

// The impressas column lists each printed band as name:page, in map order and separated by spaces.
// The delivery receipt comes first, then the payer's receipt, the registration slip and the
// compensation slip.
void TstGbBoleto::bandasImpressas_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<bool>("entrega");
    QTest::addColumn<bool>("registro");
    QTest::addColumn<QString>("impressas"); // band:page
    QTest::addColumn<int>("paginas");
    const QString r = BandaReciboPagador, c = BandaFichaCompensacao, e = BandaComprovanteEntrega,
                  f = BandaFichaRegistro;
    QTest::newRow("defaults: receipt and compensation")
        << "001" << false << false << r + ":0 " + c + ":0" << 1;
    QTest::newRow("delivery") << "001" << true << false << e + ":0 " + r + ":0 " + c + ":0" << 1;
    QTest::newRow("registration") << "001" << false << true << r + ":0 " + f + ":0 " + c + ":0" << 1;
    // With all four bands on, three fit on the first page and the compensation slip moves to page
    // 1, giving two pages.
    QTest::newRow("all four take two pages")
        << "001" << true << true << e + ":0 " + r + ":0 " + f + ":0 " + c + ":1" << 2;
    // Bank 104's taller bands leave no room once the registration slip is on, so the compensation
    // slip goes to the second page even without the delivery receipt.
    QTest::newRow("104's taller slips push the compensation slip over")
        << "104" << false << true << r + ":0 " + f + ":0 " + c + ":1" << 2;
}

void TstGbBoleto::bandasImpressas() {
    QFETCH(QString, banco);
    QFETCH(bool, entrega);
    QFETCH(bool, registro);
    QFETCH(QString, impressas);
    QFETCH(int, paginas);
    TgbTitulo t = titulo(banco);
    t.ImprimeComprovanteEntrega = entrega ? aSim : aNao;
    t.ImprimeFichaRegistro = registro ? tSim : tNao;
    const TMapaBoleto m = PreencherBoleto(t);
    QStringList vistas;
    // fimAnterior holds the bottom of the last printed band on the current page. Bands that are
    // not printed are skipped and never move it.
    double fimAnterior = 0;
    int paginaAnterior = 0;
    for (const TBandaBoleto& b : m.Bandas) {
        if (!b.Impressa) continue;
        vistas << b.Nome + QLatin1Char(':') + QString::number(b.Pagina);
        // On a new page the running bottom restarts at the top margin. For example, a band ending
        // at 150 mm on page 0 does not stop the next band on page 1 from starting at the margin.
        if (b.Pagina != paginaAnterior) fimAnterior = m.Margens.top();
        // qMax with the top margin also covers the first band, where fimAnterior still starts at
        // 0: no band may begin above the margin. The 1e-9 slack absorbs rounding in the sums.
        QVERIFY(b.Topo >= qMax(fimAnterior, m.Margens.top()) - 1e-9);
        // Each printed band must also end above the bottom margin of its page.
        QVERIFY(b.Topo + b.Altura <= m.Pagina.height() - m.Margens.bottom() + 1e-9);
        fimAnterior = b.Topo + b.Altura;
        paginaAnterior = b.Pagina;
    }
    QCOMPARE(vistas.join(QLatin1Char(' ')), impressas);
    QCOMPARE(m.Paginas, paginas);
    // A band left out is not filled either.
    if (!entrega) QCOMPARE(texto(m, "txtNossoNumeroEntrega"), QString());
}

// One row per code in the default registry, with the layout each code should get, plus an extra
// unregistered 399 row. Rows are built when this slot runs, before regraSemFormatarBoleto
// (declared later) registers 998, so that code is not among them.
void TstGbBoleto::todosOsBancos_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("layout");
    for (const QString& banco : TgbRegistroBancos::Padrao().Codigos()) {
        // Only codes 021 and 104 have layouts of their own; every other registered code expects
        // TBoleto.
        const QString layout = banco == "021" ? "TBoleto021" : banco == "104" ? "TBoleto104" : "TBoleto";
        QTest::newRow(qPrintable(banco)) << banco << layout;
    }
    QTest::newRow("399 unregistered") << "399"
                                      << "TBoletoSemRegistro";
}

// Every bank prints its code label, digitable line, amount and due date, and bars that read back
// as the engine's 44 digits.
void TstGbBoleto::todosOsBancos() {
    QFETCH(QString, banco);
    QFETCH(QString, layout);
    // The unregistered row needs the same extra fields as in legendasFixas, or the fill would
    // refuse its nosso número.
    TgbTitulo t = titulo(banco, layout == "TBoletoSemRegistro"
                                    ? "CobrancaRegistrada=0;NossoNumero=1234567890123456;DataJuliana=1624"
                                    : QString());
    // The bar code is computed on a copy. layout021 shows that CodigoBarra writes ChaveASBACE into
    // the title it runs on, and this keeps t unchanged for the fill.
    TgbTitulo copia = t;
    const TgbCobCodBar codigo = copia.CodigoBarra();
    const TMapaBoleto m = PreencherBoleto(t);
    QCOMPARE(NomeLayout(m.Layout), layout);
    const TItemBoleto* barras = m.Item("imgCodigoBarras3");
    QVERIFY(barras && barras->Visivel);
    // The item's text must be the engine's 44-digit code, and digitosDasBarras reads the drawn bar
    // pattern back. The printed bars must therefore decode to the same digits, not merely carry
    // them as text.
    QCOMPARE(barras->Texto, codigo.Codigo);
    QCOMPARE(digitosDasBarras(barras->Barras), codigo.Codigo);
    QCOMPARE(texto(m, "txtLinhaDigitavel3"), codigo.LinhaDigitavel());
    // The code label is the bank code, a dash and its check digit, for example "001-9" for 001 in
    // marcaNomeECodigo. The receipt's label must match the compensation slip's.
    QVERIFY(texto(m, "txtCodigoBanco3").startsWith(banco + QLatin1Char('-')));
    QCOMPARE(texto(m, "txtCodigoBanco"), texto(m, "txtCodigoBanco3"));
    // An empty suffix is the payer's receipt and "3" is the compensation slip. The amount and due
    // date are the defaults that titulo gives every title.
    for (const char* s : {"", "3"}) {
        QCOMPARE(texto(m, QStringLiteral("txtValorDocumento") + s), QStringLiteral("1.234,56"));
        QCOMPARE(texto(m, QStringLiteral("txtDataVencimento") + s), QStringLiteral("10/05/2024"));
    }
    // The map's title, used as the document title, must name the bank.
    QVERIFY(m.Titulo.contains(t.Cedente.ContaBancaria.Banco.Nome()));
}

// Each textos list holds, in order, the agency/code, nosso número, wallet, kind and bank-use
// texts. {DV} stands for the nosso número check digit, which textosDoBanco fills in from the
// title. The shared settings end in ";" so each row can append its bank and overrides.
void TstGbBoleto::textosDoBanco_data() {
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QStringList>("textos"); // agency/code, nosso número, wallet, kind, bank use
    const QString f =
        "CodigoAgencia=1234;DigitoAgencia=5;CodigoCedente=7654321;DigitoCodigoCedente=8;"
        "NumeroConta=13579;DigitoConta=2;Carteira=09;NossoNumero=12345;UsoBanco= USO ;Especie=9;"
        "CodigoConvenio=123456;PostoAgencia=03;TipoConta=01;";
    // Bank 001 pads the beneficiary code to eight digits (7654321 becomes 07654321) and the nosso
    // número to eleven, and it trims the blanks around the bank-use text.
    QTest::newRow("001") << f + "banco=001"
                         << QStringList{"1234-5/07654321-8", "00000012345", "09", "DM", "USO"};
    // Bank 237 puts the wallet in front of the nosso número ("09/...-{DV}") and is the only row
    // that keeps the blanks around " USO ".
    QTest::newRow("237") << f + "banco=237"
                         << QStringList{"1234-5/7654321-8", "09/00000012345-{DV}", "09", "DM", " USO "};
    // Carteira=101 comes after the shared Carteira=09, and the row expects RCR, so the later
    // setting is the one that takes effect.
    QTest::newRow("033 wallet 101 prints RCR")
        << f + "banco=033;Carteira=101" << QStringList{"1234/7654321", "0012345-{DV}", "RCR", "DM", "USO"};
    // Registered 399 prints account 13579 with its digit as "13579-02" and prints the kind as PD
    // whatever the Especie value.
    QTest::newRow("399 registered prints PD")
        << f + "banco=399;CobrancaRegistrada=1"
        << QStringList{"1234/13579-02", "0000012345-{DV}", "09", "PD", "USO"};
    // Bank 104 pads the nosso número to seventeen digits, prints FAT for Especie=14 and drops the
    // first digit of the beneficiary code (654321).
    QTest::newRow("104 keeps the rule's kind")
        << f + "banco=104;Especie=14"
        << QStringList{"1234/654321-8", "00000000000012345-{DV}", "09", "FAT", "USO"};
}

// The five texts a bank rule reshapes, as every band of the slip prints them.
void TstGbBoleto::textosDoBanco() {
    QFETCH(QString, campos);
    QFETCH(QStringList, textos);
    // vencimento is the helpers' due-date setting, appended so every row has a due date.
    TgbTitulo t = tituloDe(campos + ";" + vencimento);
    // replaceInStrings touches every expected text, but only the nosso número holds {DV}. The
    // digit comes from the same rule the fill uses.
    textos.replaceInStrings("{DV}", t.CalcularDigitoNossoNumero());
    // Both optional bands are on, so the "2" and "Entrega" items exist and are filled.
    t.ImprimeFichaRegistro = tSim;
    t.ImprimeComprovanteEntrega = aSim;
    const TMapaBoleto m = PreencherBoleto(t);
    for (const QString s : {"", "2", "3"}) {
        QCOMPARE(texto(m, "txtAgenciaCodigoCedente" + s), textos[0]);
        QCOMPARE(texto(m, "txtNossoNumero" + s), textos[1]);
        QCOMPARE(texto(m, "txtCarteira" + s), textos[2]);
        QCOMPARE(texto(m, "txtEspecieDocumento" + s), textos[3]);
        QCOMPARE(texto(m, "txtUsoBanco" + s), textos[4]);
        // The low-payment code repeats the nosso número text in every band.
        QCOMPARE(texto(m, "txtCodigoBaixa" + s), textos[1]);
    }
    QCOMPARE(texto(m, "txtAgenciaCodigoCedenteEntrega"), textos[0]);
    QCOMPARE(texto(m, "txtNossoNumeroEntrega"), textos[1]);
}

// A bank rule without FormatarBoleto prints the texts as the fill prepared them.
void TstGbBoleto::regraSemFormatarBoleto() {
    // A bare rule with a name, a bank name, a fixed check digit of 7 and a 25-character free field
    // of ones, and no FormatarBoleto. Registering it under 998 changes the shared default registry
    // for the rest of the run.
    TgbRegraBanco regra;
    regra.NomeClasse = QStringLiteral("TgbBanco998");
    regra.GetNomeBanco = [] { return QStringLiteral("Banco de Teste"); };
    regra.CalcularDigitoNossoNumero = [](const TgbTitulo&) { return QStringLiteral("7"); };
    regra.GetCampoLivreCodigoBarra = [](const TgbTitulo&) { return QString(25, QLatin1Char('1')); };
    TgbRegistroBancos::Padrao().Registrar(QStringLiteral("998"), regra);

    // ImprimirDigitoBoleto=1 makes the nosso número print with the rule's digit, so 0099 becomes
    // "0099-7".
    TgbTitulo t = tituloDe("banco=998;CodigoAgencia=0012;CodigoCedente=345;NossoNumero=0099;Carteira=CR;"
                           "ImprimirDigitoBoleto=1;" +
                           vencimento);
    t.Cedente.ContaBancaria.CIP = QStringLiteral("865");
    t.NumeroDocumento = QStringLiteral("NF123-1");
    const TMapaBoleto m = PreencherBoleto(t);
    // Without a formatting rule, agency and code are joined with a slash as typed, with no
    // padding: "0012/345".
    QCOMPARE(texto(m, "txtAgenciaCodigoCedente"), QStringLiteral("0012/345"));
    QCOMPARE(texto(m, "txtNossoNumero3"), QStringLiteral("0099-7"));
    QCOMPARE(texto(m, "txtCarteira"), QStringLiteral("CR"));
    // Kind and bank-use stay blank because only a formatting rule fills them.
    QCOMPARE(texto(m, "txtEspecieDocumento3"), QString());
    QCOMPARE(texto(m, "txtUsoBanco"), QString());
    QCOMPARE(texto(m, "txtCIP3"), QStringLiteral("865"));
    QCOMPARE(texto(m, "txtCodigoBanco"), QStringLiteral("998-") + t.Cedente.ContaBancaria.Banco.Digito());
    QCOMPARE(texto(m, "txtNomeBanco"), QStringLiteral("Banco de Teste"));
    // The document title begins with a blank, has two blanks before the bank name and ends right
    // after "Sacado: ", because tituloDe set no payer.
    QCOMPARE(m.Titulo, QStringLiteral(" Cobrança - NF123-1  Banco de Teste - Sacado: "));
}

// Empty, blank and all-zero nosso números are refused with the typed value echoed inside the
// parentheses. A non-numeric one fails in conversion and gets the prefix from mensagemDeBoleto. A
// code with no rule gives one of two messages, depending on ImprimirDigitoBoleto.
void TstGbBoleto::nossoNumeroRecusado_data() {
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("empty") << "banco=001;NossoNumero="
                           << "Nosso Número em branco ou Inválido ()!";
    QTest::newRow("blanks") << "banco=001;NossoNumero=   "
                            << "Nosso Número em branco ou Inválido (   )!";
    QTest::newRow("zeros") << "banco=237;NossoNumero=0000"
                           << "Nosso Número em branco ou Inválido (0000)!";
    QTest::newRow("unregistered 399 zero") << "banco=399;CobrancaRegistrada=0;NossoNumero=0"
                                           << "Nosso Número em branco ou Inválido (0)!";
    QTest::newRow("not a number") << "banco=001;NossoNumero=12A4"
                                  << "conversão: '12A4' não é um valor numérico válido";
    QTest::newRow("bank without a rule") << "banco=999;NossoNumero=1"
                                         << "O banco 999 não está disponível";
    QTest::newRow("bank without a rule, printing the digit")
        << "banco=999;NossoNumero=1;ImprimirDigitoBoleto=1"
        << "Os boletos para o banco 999 não estão disponíveis";
}

void TstGbBoleto::nossoNumeroRecusado() {
    QFETCH(QString, campos);
    QFETCH(QString, mensagem);
    TgbTitulo t = tituloDe(campos + ";" + vencimento);
    // The lambda captures t by reference, so the fill works on this row's title.
    QCOMPARE(mensagemDeBoleto([&] { PreencherBoleto(t); }), mensagem);
}

// The clerk reads the refusal in the session's language.
void TstGbBoleto::mensagemNoIdiomaDoUsuario() {
    // The translation is loaded from the test's resources. A failed load stops the slot before the
    // translator is installed.
    QTranslator espanhol;
    QVERIFY(espanhol.load(QStringLiteral(":/i18n/notasentrada_es.qm")));
    QCoreApplication::installTranslator(&espanhol);
    TgbTitulo t = titulo("001", "NossoNumero=0");
    const QString mensagem = mensagemDeBoleto([&] { PreencherBoleto(t); });
    // Removed before the comparison. A failing QCOMPARE returns from the slot, and this way the
    // translator is never left installed for later slots or destroyed while still installed.
    QCoreApplication::removeTranslator(&espanhol);
    QCOMPARE(mensagem, QStringLiteral("¡Nosso Número vacío o no válido (0)!"));
}

void TstGbBoleto::instrucoes_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("correspondente");
    QTest::addColumn<int>("padrao");
    // valores holds seven fields: protest date, rebate in cents, rebate date, discount in cents,
    // discount date, interest in cents and interest date. Dates are ISO strings, and an empty
    // field gives an invalid date.
    QTest::addColumn<QString>("valores"); // protest;rebate;rebate date;discount;discount date;interest;date
    QTest::addColumn<QStringList>("linhas");
    const QStringList doTitulo{"Não receber após 30 dias", "Multa de 2%"};
    // With padrao 0 no standard lines are added even though the amounts and protest date are set;
    // only the title's own two lines print.
    QTest::newRow("no standard lines") << "001"
                                       << "" << 0 << "2024-06-01;1000;;500;;25;" << doTitulo;
    // padrao 1 with no protest date and all amounts zero has nothing to add.
    QTest::newRow("due date only: nothing to add") << "001"
                                                   << "" << 1 << ";0;;0;;0;" << doTitulo;
    // Standard lines come before the title's lines. The cents become money texts: 100050 prints as
    // R$ 1.000,50 and 25 as R$ 0,25.
    QTest::newRow("every standard line")
        << "237"
        << "" << 1 << "2024-06-01;100050;2024-05-05;500;2024-05-01;25;2024-05-11"
        << QStringList{"Protestar em 01/06/2024",
                       "Conceder abatimento de R$ 1.000,50 para pagamento até 05/05/2024",
                       "Conceder desconto de R$ 5,00 para pagamento até 01/05/2024",
                       "Cobrar juros de R$ 0,25 por dia de atraso para pagamento a partir de 11/05/2024"} +
               doTitulo;
    // A rebate without its own date runs until the due date. A discount or interest without a date
    // gets the short line with no date clause.
    QTest::newRow("short lines without dates; rebate until the due date")
        << "001"
        << "" << 1 << ";1000;;500;;25;"
        << QStringList{"Conceder abatimento de R$ 10,00 para pagamento até 10/05/2024",
                       "Conceder desconto de R$ 5,00", "Cobrar juros de R$ 0,25 por dia de atraso"} +
               doTitulo;
    // Bank 329 reverses the order and puts the standard lines after the title's lines.
    QTest::newRow("329 prints the title's lines first")
        << "329"
        << "" << 1 << ";0;;500;;0;" << doTitulo + QStringList{"Conceder desconto de R$ 5,00"};
    // Correspondent 320 adds three lines after the title's lines: the fiduciary notice naming the
    // beneficiary, its name with CNPJ, and its address, all taken from what instrucoes() sets.
    QTest::newRow("correspondent 320: fiduciary assignment")
        << "237"
        << "320" << 0 << ";0;;0;;0;"
        << doTitulo +
               QStringList{"Titulo cedido fiduciariamente, não pagar diretamente a Frigorífico Boa Vista "
                           "Ltda",
                           "Frigorífico Boa Vista Ltda CNPJ: 12345678000195",
                           "Rua A, 10 - 88000000 Centro Palhoça SC"};
    // Bank 021 leaves the three correspondent lines out.
    QTest::newRow("021 has no fiduciary lines") << "021"
                                                << "320" << 0 << ";0;;0;;0;" << doTitulo;
    QTest::newRow("104 keeps the fiduciary lines")
        << "104"
        << "320" << 0 << ";0;;0;;0;"
        << doTitulo +
               QStringList{"Titulo cedido fiduciariamente, não pagar diretamente a Frigorífico Boa Vista "
                           "Ltda",
                           "Frigorífico Boa Vista Ltda CNPJ: 12345678000195",
                           "Rua A, 10 - 88000000 Centro Palhoça SC"};
}

void TstGbBoleto::instrucoes() {
    QFETCH(QString, banco);
    QFETCH(QString, correspondente);
    QFETCH(int, padrao);
    QFETCH(QString, valores);
    QFETCH(QStringList, linhas);
    TgbTitulo t = titulo(banco);
    t.Cedente.ContaBancaria.BancoCorrespondente = correspondente;
    // The fiduciary lines use RazaoSocial, so it is set to the beneficiary's name the rows expect.
    t.Cedente.RazaoSocial = t.Cedente.Nome;
    t.Cedente.Endereco = TgbEndereco{"Rua A", "10", "", "Centro", "Palhoça", "SC", "88000000", ""};
    t.Instrucoes = QStringList{"Não receber após 30 dias", "Multa de 2%"};
    t.GeraObsevacaoPadraoVariaveis = padrao;
    // split keeps empty fields, so seven fields always give seven parts. For example ";0;;0;;0;"
    // has six separators and splits into seven parts, the last one empty, so v[6] exists.
    const QStringList v = valores.split(';');
    auto data = [](const QString& s) { return QDate::fromString(s, Qt::ISODate); };
    t.DataProtesto = data(v[0]);
    // fromCents reads the field as cents. An empty field converts to 0, which means no amount.
    t.ValorAbatimento = Currency::fromCents(v[1].toLongLong());
    t.DataAbatimento = data(v[2]);
    t.ValorDesconto = Currency::fromCents(v[3].toLongLong());
    t.DataDesconto = data(v[4]);
    t.ValorMoraJuros = Currency::fromCents(v[5].toLongLong());
    t.DataMoraJuros = data(v[6]);
    // The registration slip is switched on so that txtInstrucoes2 exists for the loop below.
    t.ImprimeFichaRegistro = tSim;
    const TMapaBoleto m = PreencherBoleto(t);
    QCOMPARE(m.Instrucoes, linhas);
    for (const char* s : {"txtInstrucoes", "txtInstrucoes2", "txtInstrucoes3"}) {
        // All three instruction items are memo items holding the same lines joined by newlines, so
        // every band prints the full list.
        QCOMPARE(m.Item(s)->Tipo, TTipoItemBoleto::Memo);
        QCOMPARE(texto(m, s), linhas.join('\n'));
    }
}

void TstGbBoleto::marcaNomeECodigo_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("correspondente");
    QTest::addColumn<QString>("marca");    // the payer's receipt's visible mark
    QTest::addColumn<bool>("comNome");     // the name label keeps the bank's name
    QTest::addColumn<double>("fonteNome"); // points
    QTest::addColumn<QString>("codigo");   // bank-code label
    QTest::addColumn<QString>("local");    // payment-location title
    // 9.75 points is the designed size of the name label, the size expected whenever a row doesn't
    // change it.
    const double desenhada = 9.75;
    auto linha = [](const char* tag, const char* banco, const char* correspondente, const char* marca,
                    bool comNome, double fonte, const char* codigo, const QString& local) {
        QTest::newRow(tag) << QString(banco) << QString(correspondente) << QString(marca) << comNome << fonte
                           << QString(codigo) << local;
    };
    // Banks whose mark replaces the name: the location title names no agency's bank.
    auto semNome = [&](const char* banco, const char* marca, const char* codigo, double fonte = 9.75) {
        linha(banco, banco, "", marca, false, fonte, codigo, qualquerAgencia(""));
    };
    semNome("033", "imgNomeBancoSantander", "033-7", 15);
    semNome("246", "imgNomeBancoABC", "246-1", 15);
    semNome("212", "imgNomeBancoOriginal", "212-7", 15);
    semNome("748", "imgNomeBancoSicredi", "748-X");
    semNome("653", "imgNomeBancoVoiter", "653-0");
    semNome("756", "imgNomeBancoSicoob", "756-0");
    semNome("707", "imgNomeBancoDaycoval1", "707-2");
    semNome("224", "imgNomeBancoFibra1", "224-0");
    semNome("643", "imgNomeBancoPine1", "643-2");
    semNome("604", "imgNomeBancoIndustrial", "604-1");
    semNome("457", "imgNomeBancoUY3", "457-0");
    // Bank 329 has a mark but a plain location caption with no bank named.
    linha("329", "329", "", "imgNomeBancoQI", false, desenhada, "329-8", "Local de Pagamento");
    // A 341 account keeps its own mark, code "341-7" and location caption, even with correspondent
    // 237 set.
    linha("341 with a correspondent of its own", "341", "237", "imgNomeBancoItau", false, desenhada, "341-7",
          "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
    // Banks 399 and 356 show a mark and still print their name, each with its own location
    // caption.
    linha("399 own mark, name kept", "399", "", "imgNomeBanco", true, desenhada, "399-9",
          "Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
    linha("356 Real, name kept", "356", "", "imgNomeBancoReal", true, desenhada, "356-5",
          qualquerAgencia("Banco Real ABN AMRO"));
    // Banks without a mark print their name, mostly at 10 points; 004 uses 8.
    linha("001", "001", "", "", true, 10, "001-9", "Local de Pagamento");
    linha("004 in size 8", "004", "", "", true, 8, "004-3", qualquerAgencia("BANCO DO NORDESTE"));
    linha("409", "409", "", "", true, 10, "409-0",
          "Local de Pagamento:   Até o vencimento pagável em qualquer Banco.");
    // Correspondent 229 or 707 on a 237 account changes the location to the plain caption. 707
    // also changes the code's digit, from "237-2" to "237-4".
    linha("237 correspondent 229", "237", "229", "", true, 10, "237-2", "Local de Pagamento");
    linha("237 correspondent 707", "237", "707", "", true, 10, "237-4", "Local de Pagamento");
    linha("237", "237", "", "", true, 10, "237-2", qualquerAgencia("BRADESCO S.A."));
    linha("422", "422", "", "", true, 10, "422-7", qualquerAgencia("Banco Safra"));
}

void TstGbBoleto::marcaNomeECodigo() {
    QFETCH(QString, banco);
    QFETCH(QString, correspondente);
    QFETCH(QString, marca);
    QFETCH(bool, comNome);
    QFETCH(double, fonteNome);
    QFETCH(QString, codigo);
    QFETCH(QString, local);
    TgbTitulo t = titulo(banco);
    t.Cedente.ContaBancaria.BancoCorrespondente = correspondente;
    // All four bands are switched on, so the registration, compensation and delivery items below
    // are filled.
    t.ImprimeFichaRegistro = tSim;
    t.ImprimeComprovanteEntrega = aSim;
    const TMapaBoleto m = PreencherBoleto(t);
    const QString nome = t.Cedente.ContaBancaria.Banco.Nome();

    QCOMPARE(marcaVisivel(m, BandaReciboPagador), marca);
    // A shown mark carries the bank's name as text and its code. It has no picture file, because
    // no installation folder is passed.
    if (!marca.isEmpty()) {
        const TItemBoleto* i = m.Item(marca);
        QCOMPARE(i->Texto, nome);
        QCOMPARE(i->CodigoBanco, banco);
        QCOMPARE(i->ArquivoImagem, QString());
    }
    QCOMPARE(texto(m, "txtNomeBanco"), comNome ? nome : QString());
    // The font size is compared exactly as a double, so the enlarged 15-point labels and the
    // designed 9.75 are told apart.
    QCOMPARE(m.Item("txtNomeBanco")->TamanhoFonte, fonteNome);
    QCOMPARE(texto(m, "txtCodigoBanco"), codigo);
    QCOMPARE(texto(m, "lblLocalPagamento"), local);
    // Every band alike, the registration and compensation slips under their own names.
    for (const QString s : {"2", "3"}) {
        QCOMPARE(texto(m, "txtNomeBanco" + s), texto(m, "txtNomeBanco"));
        QCOMPARE(texto(m, "txtCodigoBanco" + s), codigo);
        QCOMPARE(texto(m, "lblLocalPagamento" + s), local);
    }
    // The compensation slip shows a mark exactly when the payer's receipt does; only its name
    // differs.
    QCOMPARE(marcaVisivel(m, BandaFichaCompensacao).isEmpty(), marca.isEmpty());
    QCOMPARE(texto(m, "txtCodigoBancoEntrega"), codigo);
    // The delivery receipt has no Daycoval and no Fibra mark: those banks keep their name there.
    const bool semMarcaNaEntrega = banco == "707" || banco == "224";
    QCOMPARE(marcaVisivel(m, BandaComprovanteEntrega).isEmpty(), marca.isEmpty() || semMarcaNaEntrega);
    QCOMPARE(texto(m, "txtNomeBancoEntrega"), comNome || semMarcaNaEntrega ? nome : QString());
    // Banks 707 and 224 have no mark on the delivery receipt, so that band falls back to the name
    // and the location caption that names the bank.
    if (semMarcaNaEntrega) QCOMPARE(texto(m, "lblLocalPagamentoEntrega"), qualquerAgencia(nome));
}

// Sicredi and the like are brought in front of the name label; Itaú keeps the designed stacking.
void TstGbBoleto::marcaNaFrenteDoNome() {
    // A larger Ordem is what puts an item in front here. The 748 mark must be above its name
    // label, and the 341 mark must stay below it.
    TgbTitulo t748 = titulo("748");
    const TMapaBoleto sicredi = PreencherBoleto(t748);
    QVERIFY(sicredi.Item("imgNomeBancoSicredi3")->Ordem > sicredi.Item("txtNomeBanco3")->Ordem);
    TgbTitulo t341 = titulo("341");
    const TMapaBoleto itau = PreencherBoleto(t341);
    QVERIFY(itau.Item("imgNomeBancoItau3")->Ordem < itau.Item("txtNomeBanco3")->Ordem);
}

// The typed location is printed in upper case, except for 409, which keeps it as typed. Each row
// gives the font size for the receipt and compensation items.
void TstGbBoleto::localPagamentoTexto_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("fonte");
    QTest::newRow("001 in size 7") << "001"
                                   << "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO" << 7.0;
    QTest::newRow("237 in size 8") << "237"
                                   << "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO" << 8.0;
    QTest::newRow("409 as typed") << "409"
                                  << "Pagável em qualquer banco até o vencimento" << 8.0;
    QTest::newRow("021 in size 8") << "021"
                                   << "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO" << 8.0;
    QTest::newRow("104 keeps the layout's size") << "104"
                                                 << "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO" << 8.25;
}

void TstGbBoleto::localPagamentoTexto() {
    QFETCH(QString, banco);
    QFETCH(QString, texto);
    QFETCH(double, fonte);
    TgbTitulo t = titulo(banco);
    // Every row types the same location text, so only the bank's rule changes what prints.
    t.LocalPagamento = QStringLiteral("Pagável em qualquer banco até o vencimento");
    t.ImprimeComprovanteEntrega = aSim;
    const TMapaBoleto m = PreencherBoleto(t);
    for (const QString s : {"", "3"}) {
        // The local variable texto from QFETCH hides the helper of the same name. The :: prefix
        // reaches the helper, which the unnamed namespace puts in the global scope.
        QCOMPARE(::texto(m, "txtLocalPagamento" + s), texto);
        QCOMPARE(m.Item("txtLocalPagamento" + s)->TamanhoFonte, fonte);
    }
    // The delivery receipt's smaller print: Caixa keeps it too.
    QCOMPARE(::texto(m, "txtLocalPagamentoEntrega"), texto);
    // Bank 104 prints the delivery receipt's location at 6.75 points. Every other row keeps the
    // same size as its receipt.
    QCOMPARE(m.Item("txtLocalPagamentoEntrega")->TamanhoFonte, banco == "104" ? 6.75 : fonte);
}

// The beneficiary name prints in upper case on the receipt and compensation slip. Correspondent
// 707 appends its bank's name after " / " in every band. 637 appends the CNPJ after a run of
// blanks, but not on the delivery receipt and not when the number is empty.
void TstGbBoleto::nomeCedente_data() {
    QTest::addColumn<QString>("correspondente");
    QTest::addColumn<QString>("cnpj");
    QTest::addColumn<QString>("ficha");
    QTest::addColumn<QString>("entrega");
    QTest::newRow("own account") << ""
                                 << "12345678000195"
                                 << "FRIGORÍFICO BOA VISTA LTDA"
                                 << "FRIGORÍFICO BOA VISTA LTDA";
    QTest::newRow("707 names Daycoval") << "707"
                                        << "12345678000195"
                                        << "FRIGORÍFICO BOA VISTA LTDA / BANCO DAYCOVAL S.A"
                                        << "FRIGORÍFICO BOA VISTA LTDA / BANCO DAYCOVAL S.A";
    QTest::newRow("637 adds the CNPJ but not on the delivery receipt")
        << "637"
        << "12345678000195"
        << "FRIGORÍFICO BOA VISTA LTDA      CNPJ: 12345678000195"
        << "FRIGORÍFICO BOA VISTA LTDA";
    QTest::newRow("637 without a number") << "637"
                                          << ""
                                          << "FRIGORÍFICO BOA VISTA LTDA"
                                          << "FRIGORÍFICO BOA VISTA LTDA";
}

void TstGbBoleto::nomeCedente() {
    QFETCH(QString, correspondente);
    QFETCH(QString, cnpj);
    QFETCH(QString, ficha);
    QFETCH(QString, entrega);
    // All rows use a 237 account, so only the correspondent and the CNPJ vary.
    TgbTitulo t = titulo("237");
    t.Cedente.ContaBancaria.BancoCorrespondente = correspondente;
    t.Cedente.NumeroCPFCGC = cnpj;
    t.ImprimeComprovanteEntrega = aSim;
    const TMapaBoleto m = PreencherBoleto(t);
    QCOMPARE(texto(m, "txtNomeCedente"), ficha);
    QCOMPARE(texto(m, "txtNomeCedente3"), ficha);
    QCOMPARE(texto(m, "txtNomeCedenteEntrega"), entrega);
}

void TstGbBoleto::enderecoCedente_data() {
    QTest::addColumn<QString>("endereco");
    QTest::addColumn<QString>("sufixo");
    // report pixels: name top, address top, name left, title top
    QTest::addColumn<QList<int>>("posicoes");
    const QString e = "Rua Sete, 7 - Centro - Lages/SC";
    QTest::newRow("payer's receipt, address") << e << "" << QList<int>{61, 74, 48, 63};
    QTest::newRow("registration slip, address") << e << "2" << QList<int>{59, 72, 48, 61};
    QTest::newRow("compensation slip, address") << e << "3" << QList<int>{63, 76, 48, 65};
    QTest::newRow("payer's receipt, none") << ""
                                           << "" << QList<int>{71, 74, 8, 61};
    QTest::newRow("registration slip, none") << ""
                                             << "2" << QList<int>{68, 72, 8, 59};
    QTest::newRow("compensation slip, none") << ""
                                             << "3" << QList<int>{72, 76, 8, 61};
}

void TstGbBoleto::enderecoCedente() {
    QFETCH(QString, endereco);
    QFETCH(QString, sufixo);
    QFETCH(QList<int>, posicoes);
    // The registration slip is switched on so the rows with suffix "2" find their items.
    TgbTitulo t = titulo("001");
    t.Cedente.EnderecoCedente = endereco;
    t.ImprimeFichaRegistro = tSim;
    const TMapaBoleto m = PreencherBoleto(t);
    // Converts report pixels to millimetres at 96 pixels and 25.4 mm per inch. For example 61 px
    // gives 61 × 25.4 / 96 ≈ 16.14 mm.
    auto mm = [](int px) { return px * 25.4 / 96; };
    const TItemBoleto* nome = m.Item("txtNomeCedente" + sufixo);
    const TItemBoleto* end = m.Item("txtEnderecoCedente" + sufixo);
    QCOMPARE(end->Texto, endereco);
    // The address item is hidden, not removed, when the beneficiary has no address.
    QCOMPARE(end->Visivel, !endereco.isEmpty());
    // QCOMPARE on doubles uses a fuzzy comparison, so the converted pixel values only need to
    // agree to within rounding.
    QCOMPARE(nome->Retangulo.top(), mm(posicoes[0]));
    QCOMPARE(end->Retangulo.top(), mm(posicoes[1]));
    QCOMPARE(nome->Retangulo.left(), mm(posicoes[2]));
    QCOMPARE(m.Item("lblNomeCedente" + sufixo)->Retangulo.top(), mm(posicoes[3]));
    // The name keeps its right edge at the right column.
    QCOMPARE(nome->Retangulo.right(), mm(536));
}

// linhaNoRecibo is the beneficiary's setting. "1" turns the digitable line on the receipt on,
// while "0" and an empty value both leave it off.
void TstGbBoleto::reciboPagador_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("linhaNoRecibo");
    QTest::newRow("001 with the line") << "001"
                                       << "1";
    QTest::newRow("001 without") << "001"
                                 << "0";
    QTest::newRow("021 with the line") << "021"
                                       << "1";
    QTest::newRow("021 without") << "021"
                                 << "";
}

void TstGbBoleto::reciboPagador() {
    QFETCH(QString, banco);
    QFETCH(QString, linhaNoRecibo);
    TgbTitulo t = titulo(banco);
    t.Cedente.LinhaDigitavelRecibPagador = linhaNoRecibo;
    // The line is computed on a temporary copy, so CodigoBarra cannot change t before the fill.
    const QString linha = TgbTitulo(t).CodigoBarra().LinhaDigitavel();
    const TMapaBoleto m = PreencherBoleto(t);
    const bool com = linhaNoRecibo == "1";
    // With the line on, the receipt shows it with the short "Recibo Pagador" caption, and the
    // usual caption is hidden but keeps its text. With it off the roles swap and the short caption
    // is blank.
    QCOMPARE(texto(m, "txtLinhaDigitavel"), com ? linha : QString());
    QCOMPARE(visivel(m, "txtLinhaDigitavel"), com);
    QCOMPARE(visivel(m, "lblReciboSacado"), !com);
    QCOMPARE(texto(m, "lblReciboSacado"), QStringLiteral("Recibo do Pagador"));
    QCOMPARE(visivel(m, "lblReciboPagador"), com);
    QCOMPARE(texto(m, "lblReciboPagador"), com ? QStringLiteral("Recibo Pagador") : QString());
    // The compensation slip prints the digitable line whatever the receipt setting.
    QCOMPARE(texto(m, "txtLinhaDigitavel3"), linha);
}

// The fields of the payer's receipt, as printed; the compensation slip and the registration slip
// print the same under their own names.
void TstGbBoleto::camposDoRecibo() {
    // UsoBanco=CIP130 gives the bank-use text. BoletoResponsabilidade "S" switches the instruction
    // caption to the guarantor's wording, and the guarantor fields are filled so their items
    // print.
    TgbTitulo t = titulo("237", "UsoBanco=CIP130");
    t.AceiteDocumento = adSim;
    t.Cedente.ContaBancaria.CIP = QStringLiteral("865");
    t.Cedente.ContaBancaria.BoletoResponsabilidade = QStringLiteral("S");
    t.SacadoAvalista.Nome = QStringLiteral("Securitizadora Sul S.A.");
    t.SacadoAvalista.NumeroCPFCGC = QStringLiteral("00012345678901");
    t.ImprimeFichaRegistro = tSim;
    const TMapaBoleto m = PreencherBoleto(t);
    // Expected texts on the payer's receipt. Names print in upper case and the CNPJs through the
    // mask. Amounts with no value print blank, and the low-payment code repeats the nosso número.
    const QList<QPair<const char*, QString>> esperado{
        {"txtDataVencimento", "10/05/2024"},
        {"txtAgenciaCodigoCedente", "1234-/0000055-"},
        {"lblInstrucoes",
         "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
         "Sacador/Avalista.)"},
        {"txtDataDocumento", "10/04/2024"},
        {"txtNumeroDocumento", "NF123-1"},
        {"txtCIP", "865"},
        {"txtEspecieDocumento", "DM"},
        {"txtAceite", "S"},
        {"txtDataProcessamento", "11/04/2024"},
        {"txtNossoNumero", "09/00000000123-9"},
        {"txtUsoBanco", "CIP130"},
        {"txtEspecieMoeda", "R$"},
        {"txtQuantidadeMoeda", ""},
        {"txtValorMoeda", ""},
        {"txtValorDescontoAbatimentoB", ""},
        {"txtValorMoraMulta", ""},
        {"txtValorDocumento", "1.234,56"},
        {"txtCarteira", "09"},
        {"txtSacadoNome", "AÇOUGUE SÃO JOÃO"},
        {"txtSacadoCPFCGC", "CNPJ: 11.222.333/0001-81"},
        {"txtSacadoRuaNumeroComplemento", "RUA DAS FLORES, 120   SALA 3"},
        {"txtSacadoCEPBairroCidadeEstado", "88010-400    CENTRO    FLORIANÓPOLIS    SC"},
        {"txtCodigoBaixa", "09/00000000123-9"},
        {"lblSacadoAvalista", "Sacador / Avalista "},
        {"txtSacadoAvalistaNome", "SECURITIZADORA SUL S.A."},
        {"txtSacadoAvalistaCPFCGC", "CNPJ: 00.012.345/6789-01"},
    };
    for (const auto& [nome, valor] : esperado) {
        QCOMPARE(texto(m, nome), valor);
        // The guarantor items exist only on the receipt and the compensation slip. For them the
        // registration slip must have no item at all; every other field must repeat on both other
        // slips.
        if (QByteArray(nome) != "lblSacadoAvalista" && QByteArray(nome) != "txtSacadoAvalistaNome" &&
            QByteArray(nome) != "txtSacadoAvalistaCPFCGC") {
            QCOMPARE(texto(m, QString::fromLatin1(nome) + "2"), valor);
            QCOMPARE(texto(m, QString::fromLatin1(nome) + "3"), valor);
        } else {
            QCOMPARE(texto(m, QString::fromLatin1(nome) + "3"), valor);
            QVERIFY(!m.Item(QString::fromLatin1(nome) + "2"));
        }
    }
    // The document title keeps the payer name as typed, in mixed case, while the printed items use
    // upper case.
    QCOMPARE(m.Titulo, QStringLiteral(" Cobrança - NF123-1  BRADESCO S.A. - Sacado: Açougue São João"));

    // Without a guarantor its title and fields print blank.
    TgbTitulo semAvalista = titulo("237");
    const TMapaBoleto s = PreencherBoleto(semAvalista);
    for (const char* nome : {"lblSacadoAvalista", "txtSacadoAvalistaNome", "txtSacadoAvalistaCPFCGC",
                             "lblSacadoAvalista3", "txtSacadoAvalistaCPFCGC3"})
        QCOMPARE(texto(s, nome), QString());
    QCOMPARE(texto(s, "txtAceite"), QStringLiteral("N"));
    QCOMPARE(texto(s, "lblInstrucoes3"),
             QStringLiteral("Instruções (Todas as informações deste bloqueto são de "
                            "exclusiva responsabilidade do beneficiário.)"));
}

void TstGbBoleto::valoresDoTitulo_data() {
    // Raw values carry four decimal places. For example 12345650 is 1234.5650, which rounds half
    // up to "1.234,57", and 12345649 gives "1.234,56". Zero and negative values print blank.
    QTest::addColumn<qint64>("bruto"); // four decimals
    QTest::addColumn<QString>("impresso");
    QTest::newRow("zero prints blank") << Q_INT64_C(0) << "";
    QTest::newRow("negative prints blank") << Q_INT64_C(-10000) << "";
    QTest::newRow("a cent") << Q_INT64_C(100) << "0,01";
    QTest::newRow("half a cent rounds up") << Q_INT64_C(12345650) << "1.234,57";
    QTest::newRow("under half a cent") << Q_INT64_C(12345649) << "1.234,56";
    QTest::newRow("millions") << Q_INT64_C(123456789012300) << "12.345.678.901,23";
}

void TstGbBoleto::valoresDoTitulo() {
    QFETCH(qint64, bruto);
    QFETCH(QString, impresso);
    TgbTitulo t = titulo("001");
    // One value goes into all three fields, so this slot checks the formatting and the blank
    // cases, not which field feeds which item.
    t.DescontoAbatimento = Currency::fromRaw(bruto);
    t.ValorCobrado = Currency::fromRaw(bruto);
    t.ValorOutrosCreditos = Currency::fromRaw(bruto);
    const TMapaBoleto m = PreencherBoleto(t);
    for (const QString s : {"", "3"}) {
        QCOMPARE(texto(m, "txtValorDescontoAbatimento" + s), impresso);
        QCOMPARE(texto(m, "txtValorCobrado" + s), impresso);
        QCOMPARE(texto(m, "txtValorMoraMultaB" + s), impresso);
    }
}

// An unregistered Itaú slip prints no wallet, no amounts below the face value and no titles of
// the other deductions and additions.
void TstGbBoleto::banco341SemRegistro() {
    // Runs once unregistered and once registered. Distinct amounts of 1,00, 2,00 and 3,00 show
    // which items are blanked in the unregistered case.
    for (int registrada : {0, 1}) {
        TgbTitulo t = titulo("341");
        t.CobrancaRegistrada = registrada;
        t.DescontoAbatimento = Currency::fromCents(100);
        t.ValorCobrado = Currency::fromCents(200);
        t.ValorOutrosCreditos = Currency::fromCents(300);
        const TMapaBoleto m = PreencherBoleto(t);
        // Unlike 399, an unregistered 341 title stays on the standard layout; only some texts are
        // blanked.
        QCOMPARE(NomeLayout(m.Layout), QStringLiteral("TBoleto"));
        for (const QString s : {"", "3"}) {
            QCOMPARE(texto(m, "txtCarteira" + s).isEmpty(), registrada == 0);
            QCOMPARE(texto(m, "txtValorDescontoAbatimento" + s), registrada ? "1,00" : "");
            QCOMPARE(texto(m, "txtValorCobrado" + s), registrada ? "2,00" : "");
            QCOMPARE(texto(m, "txtValorMoraMultaB" + s), registrada ? "3,00" : "");
            QCOMPARE(texto(m, "lblOutrasDeducoes" + s), registrada ? "(-) Outras Deduções" : "");
            QCOMPARE(texto(m, "lblOutrosAcrescimos" + s), registrada ? "(+) Outros Acréscimos" : "");
            // The face value prints in both cases.
            QCOMPARE(texto(m, "txtValorDocumento" + s), QStringLiteral("1.234,56"));
        }
    }
}

void TstGbBoleto::inscricoes_data() {
    // The type travels as an int, so TTipoInscricao needs no metatype registration for its column.
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("pagador");
    QTest::addColumn<QString>("avalista");
    QTest::newRow("person") << int(tiPessoaFisica) << "12345678909"
                            << "CPF: 123.456.789-09"
                            << "CPF: 123.456.789-09";
    QTest::newRow("company") << int(tiPessoaJuridica) << "11222333000181"
                             << "CNPJ: 11.222.333/0001-81"
                             << "CNPJ: 11.222.333/0001-81";
    // A type other than person or company prints the payer's number as typed with no prefix. The
    // guarantor's number still gets "CNPJ: " and the CNPJ mask, so the expected text is built with
    // the same mask call.
    QTest::newRow("other: as typed, no prefix")
        << int(tiOutro) << "EX-998877"
        << "EX-998877"
        << "CNPJ: " + FormatarComMascara("!00\\.000\\.000\\/0000\\-00;0; ", "EX-998877");
    // The payer's prefix and mask follow the type even when the length doesn't match. The
    // guarantor here switches to the CNPJ mask because the number has 14 digits. Of these rows,
    // only the person row with 11 digits formats the guarantor as a CPF.
    QTest::newRow("person with a 14-digit number: the CNPJ mask")
        << int(tiPessoaFisica) << "00012345678909"
        << "CPF: " + FormatarComMascara("!000\\.000\\.000\\-00;0; ", "00012345678909")
        << "CNPJ: 00.012.345/6789-09";
    QTest::newRow("company with eleven digits stays a CNPJ")
        << int(tiPessoaJuridica) << "12345678909"
        << "CNPJ: " + FormatarComMascara("!00\\.000\\.000\\/0000\\-00;0; ", "12345678909")
        << "CNPJ: " + FormatarComMascara("!00\\.000\\.000\\/0000\\-00;0; ", "12345678909");
}

void TstGbBoleto::inscricoes() {
    QFETCH(int, tipo);
    QFETCH(QString, numero);
    QFETCH(QString, pagador);
    QFETCH(QString, avalista);
    TgbTitulo t = titulo("001");
    // Payer and guarantor get the same type and number, so one row checks how each is formatted.
    t.Sacado.TipoInscricao = static_cast<TTipoInscricao>(tipo);
    t.Sacado.NumeroCPFCGC = numero;
    t.SacadoAvalista.Nome = QStringLiteral("Avalista");
    t.SacadoAvalista.TipoInscricao = static_cast<TTipoInscricao>(tipo);
    t.SacadoAvalista.NumeroCPFCGC = numero;
    const TMapaBoleto m = PreencherBoleto(t);
    QCOMPARE(texto(m, "txtSacadoCPFCGC"), pagador);
    QCOMPARE(texto(m, "txtSacadoCPFCGC3"), pagador);
    QCOMPARE(texto(m, "txtSacadoAvalistaCPFCGC"), avalista);
    QCOMPARE(texto(m, "txtSacadoAvalistaCPFCGC3"), avalista);
}

// The processing date the title carries is printed; a title without one prints today's.
void TstGbBoleto::dataProcessamento() {
    // The test's expectations show the Hoje setting fixing the day the fill uses as today. The
    // title's own processing date differs from it, so the first check shows the title's date wins.
    TgbTitulo t = titulo("001", "Hoje=2024-11-04");
    t.ImprimeComprovanteEntrega = aSim;
    QCOMPARE(texto(PreencherBoleto(t), "txtDataProcessamentoEntrega"), QStringLiteral("11/04/2024"));
    // With the processing date cleared, every band falls back to the fixed day.
    t.DataProcessamento = QDate();
    const TMapaBoleto m = PreencherBoleto(t);
    for (const char* s : {"txtDataProcessamento", "txtDataProcessamento3", "txtDataProcessamentoEntrega"})
        QCOMPARE(texto(m, s), QStringLiteral("04/11/2024"));
    // A document date not set prints blank.
    t.DataDocumento = QDate();
    QCOMPARE(texto(PreencherBoleto(t), "txtDataDocumento"), QString());
}

void TstGbBoleto::agenciaAntesDoBanco_data() {
    QTest::addColumn<TLayoutBoleto>("layout");
    QTest::addColumn<QString>("agencia");
    QTest::newRow("TBoleto: 399 prints its beneficiary code") << TLayoutBoleto::Boleto << "7654321";
    QTest::newRow("TBoleto021: agency and code") << TLayoutBoleto::Boleto021 << "0123/7654321";
    QTest::newRow("TBoleto104: agency and code") << TLayoutBoleto::Boleto104 << "0123/7654321";
    QTest::newRow("TBoletoSemRegistro: the code") << TLayoutBoleto::BoletoSemRegistro << "7654321";
}

// The agency/code text before the bank rule reshapes it (an unregistered 399 title keeps it).
void TstGbBoleto::agenciaAntesDoBanco() {
    // The same unregistered 399 title is forced into each layout in turn. Only the layout decides
    // the text: TBoleto and the unregistered layout print the beneficiary code alone, while 021
    // and 104 print the agency, a slash and the code.
    QFETCH(TLayoutBoleto, layout);
    QFETCH(QString, agencia);
    TgbTitulo t = titulo("399", "CobrancaRegistrada=0;NossoNumero=1234567890123456;DataJuliana=1624");
    const TMapaBoleto m = PreencherBoleto(t, layout);
    QCOMPARE(texto(m, "txtAgenciaCodigoCedente"), agencia);
    QCOMPARE(texto(m, "txtAgenciaCodigoCedente3"), agencia);
}

void TstGbBoleto::layout021() {
    // ImprimirDigitoBoleto=1 adds the nosso número digit, and correspondent 707 appends its name
    // to the beneficiary name.
    TgbTitulo t = titulo("021", "ImprimirDigitoBoleto=1;BancoCorrespondente=707");
    t.Cedente.LinhaDigitavelRecibPagador = QStringLiteral("0");
    // A stale key is put in first, so the checks below can show the fill replaces it.
    t.ChaveASBACE = QStringLiteral("chave de outro título");
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    // The key is taken from a copy after CodigoBarra has written the 25-character key of this
    // title into it.
    TgbTitulo copia = t;
    copia.CodigoBarra();
    const QString chave = copia.ChaveASBACE;
    QCOMPARE(chave.size(), 25);

    const TMapaBoleto m = PreencherBoleto(t);
    QCOMPARE(NomeLayout(m.Layout), QStringLiteral("TBoleto021"));
    // Each band shows the key of this title's bar code, whatever the title held before.
    for (const char* nome : {"txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3"})
        QCOMPARE(texto(m, nome), "CHAVE ASBACE: " + chave);
    QCOMPARE(marcaVisivel(m, BandaComprovanteEntrega), QStringLiteral("imgNomeBancoEntregaBanestes"));
    QCOMPARE(marcaVisivel(m, BandaReciboPagador), QStringLiteral("imgNomeBancoBanestes1"));
    QCOMPARE(marcaVisivel(m, BandaFichaRegistro), QStringLiteral("imgNomeBancoBanestes2"));
    QCOMPARE(marcaVisivel(m, BandaFichaCompensacao), QStringLiteral("imgNomeBancoBanestes3"));
    // This layout has no name label at all; the bank shows only through its marks.
    QVERIFY(!m.Item("txtNomeBanco"));
    QCOMPARE(texto(m, "txtCodigoBanco3"), QStringLiteral("021-3"));
    QCOMPARE(texto(m, "lblLocalPagamento"),
             QStringLiteral(
                 "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"));
    QCOMPARE(texto(m, "txtNomeCedente3"), QStringLiteral("FRIGORÍFICO BOA VISTA LTDA / BANCO DAYCOVAL S.A"));
    QCOMPARE(texto(m, "txtEspecieMoeda"), QStringLiteral("R$"));
    QVERIFY(texto(m, "txtNossoNumero").endsWith(QLatin1Char('-') + t.CalcularDigitoNossoNumero()));
    // The CIP prints blank in this layout.
    QCOMPARE(texto(m, "txtCIP3"), QString());
    // After the fill the title passed in holds the fresh key, not the stale one, so the fill
    // writes the computed key back into the title it receives.
    QCOMPARE(t.ChaveASBACE, chave);

    // No fiduciary lines from a correspondent 320.
    t.Cedente.ContaBancaria.BancoCorrespondente = QStringLiteral("320");
    // Unlike 237 and 104 in the instruction rows, a correspondent 320 adds nothing on 021. The
    // title has no lines of its own, so the list is empty.
    QCOMPARE(PreencherBoleto(t).Instrucoes, QStringList());
}

void TstGbBoleto::layout104_data() {
    // An empty responsibility gives the beneficiary wording, and "S" the guarantor's. With "S" the
    // registration slip's caption ends with a period inside the parentheses, which the receipt's
    // caption does not.
    QTest::addColumn<QString>("responsabilidade");
    QTest::addColumn<QString>("recibo");
    QTest::addColumn<QString>("registro");
    QTest::newRow("beneficiary") << ""
                                 << "Instruções (Texto de Responsabilidade do Beneficiário)"
                                 << "Instruções (Texto de Responsabilidade do Beneficiário)";
    QTest::newRow("guarantor") << "S"
                               << "Instruções (Texto de Responsabilidade do Sacador/Avalista)"
                               << "Instruções (Texto de Responsabilidade do Sacador/Avalista.)";
}

void TstGbBoleto::layout104() {
    QFETCH(QString, responsabilidade);
    QFETCH(QString, recibo);
    QFETCH(QString, registro);
    TgbTitulo t = titulo("104");
    t.Cedente.ContaBancaria.BoletoResponsabilidade = responsabilidade;
    t.Cedente.LinhaDigitavelRecibPagador = QStringLiteral("0");
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    // The digitable line is computed on a temporary copy, so t stays untouched for the fill.
    const QString linha = TgbTitulo(t).CodigoBarra().LinhaDigitavel();
    const TMapaBoleto m = PreencherBoleto(t);
    QCOMPARE(NomeLayout(m.Layout), QStringLiteral("TBoleto104"));
    QCOMPARE(texto(m, "lblInstrucoes"), recibo);
    QCOMPARE(texto(m, "lblInstrucoes3"), recibo);
    QCOMPARE(texto(m, "lblInstrucoes2"), registro);
    // Layout 104 prints the digitable line in an item of its own and has no txtLinhaDigitavel or
    // lblReciboPagador item, even with the receipt line set to "0".
    QCOMPARE(texto(m, "txtLinhaDigitavel4"), linha);
    QCOMPARE(texto(m, "txtLinhaDigitavel3"), linha);
    QVERIFY(!m.Item("txtLinhaDigitavel"));
    QVERIFY(!m.Item("lblReciboPagador"));
    // Every band, the delivery receipt included, shows a mark whose name begins with imgNomeBanco.
    for (const char* banda :
         {BandaComprovanteEntrega, BandaReciboPagador, BandaFichaRegistro, BandaFichaCompensacao})
        QVERIFY(marcaVisivel(m, banda).startsWith(QLatin1String("imgNomeBanco")));
    // Across all four bands the name label is blank, the code is "104-0" and the location is the
    // plain caption.
    for (const QString s : {"", "2", "3", "Entrega"}) {
        QCOMPARE(texto(m, "txtNomeBanco" + s), QString());
        QCOMPARE(texto(m, "txtCodigoBanco" + s), QStringLiteral("104-0"));
        QCOMPARE(texto(m, "lblLocalPagamento" + s), QStringLiteral("Local de Pagamento"));
    }
    QCOMPARE(m.Item("imgNomeBanco3")->CodigoBanco, QStringLiteral("104"));
    // This layout has no CIP items and no CIP caption.
    QVERIFY(!m.Item("txtCIP") && !m.Item("QRLabel1") && !m.Item("txtCIP3"));
    QCOMPARE(texto(m, "txtEspecieMoeda3"), QStringLiteral("R$"));
    // The customer-service text must mention Ouvidoria.
    QVERIFY(texto(m, "txtAtendimentoCaixa").contains(QLatin1String("Ouvidoria")));
}

void TstGbBoleto::layoutSemRegistro() {
    // Parcela=02/05 fills the parcel items. ImprimirDigitoBoleto=1 is set, but the nosso número
    // below still prints without a digit.
    TgbTitulo t = titulo("399", "CobrancaRegistrada=0;NossoNumero=1234567890123456;DataJuliana=1624;"
                                "ImprimirDigitoBoleto=1;Parcela=02/05");
    // This layout prints the beneficiary's street and complement in items of its own.
    // EnderecoCedente is set only to show that this layout has no item for it.
    t.Cedente.Endereco.Rua = QStringLiteral("Rua Sete, 7 - Centro");
    t.Cedente.Endereco.Complemento = QStringLiteral("88500-000 Lages SC");
    t.Cedente.EnderecoCedente = QStringLiteral("não impresso neste leiaute");
    // The receipt line is switched on, yet this layout has no txtLinhaDigitavel item and keeps the
    // receipt caption visible.
    t.Cedente.LinhaDigitavelRecibPagador = QStringLiteral("1");
    t.ImprimeFichaRegistro = tSim;
    const TMapaBoleto m = PreencherBoleto(t);
    QCOMPARE(NomeLayout(m.Layout), QStringLiteral("TBoletoSemRegistro"));
    // Unlike the other layouts' titles, this one has no leading blank and puts " - " around the
    // bank name.
    QCOMPARE(m.Titulo, QStringLiteral("Cobrança - NF123-1 - HSBC - Sacado: Açougue São João"));
    for (const QString s : {"", "2", "3"}) {
        QCOMPARE(texto(m, "txtAgenciaCodigoCedente" + s), QStringLiteral("7654321"));
        QCOMPARE(texto(m, "txtNossoNumero" + s), QStringLiteral("1234567890123456"));
        // The low-payment code prints blank here, while the registered layouts repeat the nosso
        // número in it.
        QCOMPARE(texto(m, "txtCodigoBaixa" + s), QString());
        QCOMPARE(texto(m, "txtParcela" + s), QStringLiteral("02/05"));
        QCOMPARE(texto(m, "txtNomeBanco" + s), QStringLiteral("HSBC"));
        QCOMPARE(texto(m, "txtCodigoBanco" + s), QStringLiteral("399-9"));
        QCOMPARE(texto(m, "txtEspecieDocumento" + s), QStringLiteral("PD"));
        // Currency prints as REAL and kind as PD in every band.
        QCOMPARE(texto(m, "txtEspecieMoeda" + s), QStringLiteral("REAL"));
        QCOMPARE(texto(m, "lblLocalPagamento" + s),
                 QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)"));
        QVERIFY(!m.Item("txtEnderecoCedente" + s));
    }
    QCOMPARE(marcaVisivel(m, BandaReciboPagador), QStringLiteral("imgNomeBanco"));
    QCOMPARE(marcaVisivel(m, BandaFichaCompensacao), QStringLiteral("imgNomeBanco3"));
    // The layout also carries mark items under other names in the registration and delivery bands.
    QVERIFY(m.Item("imgNomeBancoEntregaReal") && m.Item("imgNomeBancoReal2"));
    QCOMPARE(texto(m, "txtCedenteRuaNumeroComplementoBairro"), QStringLiteral("Rua Sete, 7 - Centro"));
    QCOMPARE(texto(m, "txtCedenteCEPEstado"), QStringLiteral("88500-000 Lages SC"));
    QCOMPARE(texto(m, "txtNomeCedente"), QStringLiteral("FRIGORÍFICO BOA VISTA LTDA"));
    QVERIFY(!m.Item("txtLinhaDigitavel"));
    QVERIFY(visivel(m, "lblReciboSacado"));
    QVERIFY(!m.Item("txtCIP") && !m.Item("txtCIP3"));
    // The compensation slip prints the digitable line of this title's bar code, computed on a
    // copy.
    QCOMPARE(texto(m, "txtLinhaDigitavel3"), TgbTitulo(t).CodigoBarra().LinhaDigitavel());
}

void TstGbBoleto::nomeArquivoPDF_data() {
    QTest::addColumn<QString>("nossoNumero");
    QTest::addColumn<QString>("documento");
    QTest::addColumn<QDateTime>("agora");
    QTest::addColumn<QString>("nome");
    // The name is "Tit", then the nosso número, then the document number, then fourteen
    // zero-padded digits for day, month, four-digit year, hour, minute and second, and finally
    // ".pdf".
    const QDateTime dia(QDate(2018, 11, 4), QTime(0, 30, 5));
    QTest::newRow("plain") << "12345"
                           << "NF123-1" << dia << "Tit12345NF123-104112018003005.pdf";
    // Slashes, backslash, colon, asterisk, question mark, quote, angle brackets and bar are
    // dropped, while dots stay. So "../12/3" becomes "..123" and the document number becomes
    // "ABC".
    QTest::newRow("separators left out") << "../12/3"
                                         << "A\\B:C*?\"<>|" << dia << "Tit..123ABC04112018003005.pdf";
    // Empty texts leave only the prefix and the time stamp.
    QTest::newRow("empty texts") << ""
                                 << "" << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))
                                 << "Tit31122024235959.pdf";
}

void TstGbBoleto::nomeArquivoPDF() {
    QFETCH(QString, nossoNumero);
    QFETCH(QString, documento);
    QFETCH(QDateTime, agora);
    QFETCH(QString, nome);
    // A default title with only the two texts set: nothing else of the title enters the name.
    TgbTitulo t;
    t.NossoNumero = nossoNumero;
    t.NumeroDocumento = documento;
    // The time comes in as a parameter, so each row's name can be predicted.
    const QString arquivo = NomeArquivoPDFTitulo(t, agora);
    QCOMPARE(arquivo, nome);
    // The name stays inside the folder it is put in.
    QCOMPARE(QFileInfo(QDir::temp().filePath(arquivo)).absolutePath(), QDir::temp().absolutePath());
}

// An installation names a folder of bank-mark pictures; a mark with its picture carries the file.
void TstGbBoleto::marcasDaInstalacao() {
    // A throwaway host folder, removed with the QTemporaryDir. Before the settings file exists the
    // installation names no folder, so the lookup gives an empty text.
    QTemporaryDir host;
    QVERIFY(host.isValid());
    // Points the library's host folder at the throwaway folder for this slot.
    brexa::core::TDataModule_Library::setHostFolderForTests(host.path());
    QCOMPARE(PastaLogotiposInstalacao(), QString());

    QDir(host.path()).mkpath("marcas");
    // The picture file is named after bank code 341 inside the folder the settings will name.
    QFile png(host.filePath("marcas/341.png"));
    QVERIFY(png.open(QIODevice::WriteOnly));
    png.write("\x89PNG");
    png.close();
    // The settings file sits in the host folder. In its Boleto section, PastaLogotipos names the
    // folder relative to the host.
    QFile ini(host.filePath("notasentrada.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Boleto]\nPastaLogotipos=marcas\n");
    ini.close();
    const QString pasta = PastaLogotiposInstalacao();
    // The relative name comes back as an absolute path under the host folder.
    QCOMPARE(pasta, QDir(host.path()).absoluteFilePath("marcas"));

    TgbTitulo itau = titulo("341");
    // The folder reaches the fill through TOpcoesBoleto. The 341 mark then carries the absolute
    // path of its file.
    const TMapaBoleto m = PreencherBoleto(itau, TOpcoesBoleto{pasta});
    QCOMPARE(m.Item("imgNomeBancoItau3")->ArquivoImagem, QFileInfo(png).absoluteFilePath());
    TgbTitulo santander = titulo("033");
    // Bank 033 has no file in the folder, so its mark has no picture even with the folder set.
    QCOMPARE(PreencherBoleto(santander, TOpcoesBoleto{pasta}).Item("imgNomeBancoSantander")->ArquivoImagem,
             QString());
    // Clears the host folder so later slots don't read this slot's settings.
    brexa::core::TDataModule_Library::setHostFolderForTests(QString());
}

// QTEST_MAIN creates the application object and runs the slots. The moc include is needed because
// the class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TstGbBoleto)
#include "tst_gbboleto.moc"
