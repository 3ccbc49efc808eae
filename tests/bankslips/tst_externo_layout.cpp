// The printed slip seen from outside: which layout serves a title, what its four bands show after
// the fill, the fixed captions of the four layouts, and what reaches the clerk through the viewer,
// the printer, the PDF file and the slip's picture. Expected values come from the published rules
// of the slips (bank names, masks, captions), not from the engine's own code.

#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbregras.h"
#include "bankslips/engine/gbrotinas.h"
#include "bankslips/impressao/gbdocumento.h"
#include "bankslips/impressao/gbimpressao.h"
#include "bankslips/layout/gbboleto.h"
#include "bankslips/layout/gbpreenchimento.h"
#include "gbtitulos.h"

#include "report/Definition.h"
#include "report/Output.h"
#include "report/Viewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>

using namespace brexa::bankslips;

namespace {

// Checks the bank-slip engine from the outside. A title built by tituloExterno and adjusted by
// "Campo=valor" rows goes through EscolherLayoutBoleto and PreencherBoleto into a TMapaBoleto,
// whose bands and named items the tests read, and then on to DocumentoBoleto, GerarPDF, the viewer
// and the slip pictures. The helpers in the anonymous namespace build titles, resolve placeholders
// in expected texts, look items up by name, and run command-line PDF and bar-code tools whose
// output the tests parse. Bank 998 must be registered in initTestCase before any row uses it, and
// a viewer watcher must exist before an output opens a window. kPixelMmExterno turns a 96-dpi
// design pixel into millimetres: 25.4 / 96 ≈ 0.2646, so 378 px ≈ 100.01 mm.
constexpr double kPixelMmExterno = 25.4 / 96.0;

// A title every supported bank can print: digits wherever a rule reads digits, people with
// accents, the due date and amount of an ordinary sale.
TgbTitulo tituloExterno(const QString& banco) {
    // Every call builds the same title, so each row starts from identical values; the bank code is
    // the only input, and rows change everything else through aplicarExterno.
    TgbTitulo t;
    // conta is a reference into t, so the assignments below land in the returned title.
    auto& conta = t.Cedente.ContaBancaria;
    conta.Banco.setCodigo(banco);
    conta.CodigoAgencia = QStringLiteral("1234");
    conta.DigitoAgencia = QStringLiteral("5");
    conta.PostoAgencia = QStringLiteral("01");
    conta.NumeroConta = QStringLiteral("12345");
    conta.DigitoConta = QStringLiteral("6");
    conta.TipoConta = QStringLiteral("01");
    conta.TipoContrato = QStringLiteral("01");
    conta.NumeroContrato = QStringLiteral("1234567");
    conta.DigitoContrato = QStringLiteral("8");
    // The spaces around the bank-use text are kept on purpose: cincoTextos shows which rules trim
    // them (most rows expect "abc") and which print them as given.
    conta.UsoBanco = QStringLiteral(" abc ");
    conta.CIP = QStringLiteral("130");
    t.Cedente.CodigoCedente = QStringLiteral("1234567");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("8");
    t.Cedente.CodigoConvenio = QStringLiteral("123456");
    t.Cedente.CodigoEmpresaBanco = QStringLiteral("12345678");
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.Nome = QStringLiteral("Frigorífico Boa Vista Ltda");
    t.Cedente.RazaoSocial = QStringLiteral("Frigorífico Boa Vista Ltda");
    t.Cedente.NumeroCPFCGC = QStringLiteral("11222333000181");
    t.Cedente.Endereco.Rua = QStringLiteral("Rua das Palmeiras");
    t.Cedente.Endereco.Numero = QStringLiteral("100");
    t.Cedente.Endereco.Complemento = QStringLiteral("Galpão 2");
    t.Cedente.Endereco.setCEP(QStringLiteral("01310100"));
    t.Cedente.Endereco.Bairro = QStringLiteral("Centro");
    t.Cedente.Endereco.Cidade = QStringLiteral("São Paulo");
    t.Cedente.Endereco.setEstado(QStringLiteral("SP"));
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.Nome = QStringLiteral("José da Conceição");
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678901");
    t.Sacado.Endereco.Rua = QStringLiteral("Avenida Brasil");
    t.Sacado.Endereco.Numero = QStringLiteral("2000");
    t.Sacado.Endereco.Complemento = QStringLiteral("sala 3");
    t.Sacado.Endereco.setCEP(QStringLiteral("20040002"));
    t.Sacado.Endereco.Bairro = QStringLiteral("Jardim América");
    t.Sacado.Endereco.Cidade = QStringLiteral("Rio de Janeiro");
    t.Sacado.Endereco.setEstado(QStringLiteral("RJ"));
    t.NossoNumero = QStringLiteral("1234567");
    t.NumeroDocumento = QStringLiteral("123-1");
    t.Carteira = QStringLiteral("09");
    t.Parcela = QStringLiteral("001");
    t.DataJuliana = QStringLiteral("1314");
    t.EspecieDocumento = edDuplicataMercantil;
    t.DataDocumento = QDate(2024, 5, 1);
    t.DataVencimento = QDate(2024, 5, 10);
    // 123456 cents is R$ 1.234,56, the amount the rows print and the value the bar code's amount
    // field carries as 0000123456.
    t.ValorDocumento = Currency::fromCents(123456);
    return t;
}

// An empty value gives an invalid QDate, so a row such as "DataDocumento=" clears a date.
// Otherwise only ISO yyyy-MM-dd is read, and any other form also yields an invalid date.
QDate dataExterna(const QString& v) {
    return v.isEmpty() ? QDate() : QDate::fromString(v, Qt::ISODate);
}

// "Campo=valor;Campo=valor" over tituloExterno, so each table row shows what it changes.
void aplicarExterno(TgbTitulo& t, const QString& campos) {
    // The setters capture t and conta by reference and are rebuilt on each call, so they always
    // write into the title passed in.
    auto& conta = t.Cedente.ContaBancaria;
    // Keys are the names the table rows use. Numeric values go through toInt or toLongLong, which
    // give 0 for text that is not a number. Amounts are cents, except ValorBruto, which hands the
    // raw integer to Currency::fromRaw. Instrucoes splits on '|' into separate lines.
    const QHash<QString, std::function<void(const QString&)>> setters = {
        {"NossoNumero", [&](const QString& v) { t.NossoNumero = v; }},
        {"NumeroDocumento", [&](const QString& v) { t.NumeroDocumento = v; }},
        {"Carteira", [&](const QString& v) { t.Carteira = v; }},
        {"Parcela", [&](const QString& v) { t.Parcela = v; }},
        {"CobrancaRegistrada", [&](const QString& v) { t.CobrancaRegistrada = v.toInt(); }},
        {"Especie", [&](const QString& v) { t.EspecieDocumento = TEspecieDocumento(v.toInt()); }},
        {"Aceite", [&](const QString& v) { t.AceiteDocumento = TAceiteDocumento(v.toInt()); }},
        {"Entrega",
         [&](const QString& v) { t.ImprimeComprovanteEntrega = TImprimeComprovanteEntrega(v.toInt()); }},
        {"Registro", [&](const QString& v) { t.ImprimeFichaRegistro = TImprimeFichaRegistro(v.toInt()); }},
        {"Vencimento", [&](const QString& v) { t.DataVencimento = dataExterna(v); }},
        {"DataDocumento", [&](const QString& v) { t.DataDocumento = dataExterna(v); }},
        {"Centavos", [&](const QString& v) { t.ValorDocumento = Currency::fromCents(v.toLongLong()); }},
        {"ValorBruto", [&](const QString& v) { t.ValorDocumento = Currency::fromRaw(v.toLongLong()); }},
        {"DescontoAbatimento",
         [&](const QString& v) { t.DescontoAbatimento = Currency::fromCents(v.toLongLong()); }},
        {"ValorCobrado", [&](const QString& v) { t.ValorCobrado = Currency::fromCents(v.toLongLong()); }},
        {"OutrosCreditos",
         [&](const QString& v) { t.ValorOutrosCreditos = Currency::fromCents(v.toLongLong()); }},
        {"ValorAbatimento",
         [&](const QString& v) { t.ValorAbatimento = Currency::fromCents(v.toLongLong()); }},
        {"ValorDesconto", [&](const QString& v) { t.ValorDesconto = Currency::fromCents(v.toLongLong()); }},
        {"ValorMoraJuros", [&](const QString& v) { t.ValorMoraJuros = Currency::fromCents(v.toLongLong()); }},
        {"DataAbatimento", [&](const QString& v) { t.DataAbatimento = dataExterna(v); }},
        {"DataDesconto", [&](const QString& v) { t.DataDesconto = dataExterna(v); }},
        {"DataMoraJuros", [&](const QString& v) { t.DataMoraJuros = dataExterna(v); }},
        {"DataProtesto", [&](const QString& v) { t.DataProtesto = dataExterna(v); }},
        {"Padrao", [&](const QString& v) { t.GeraObsevacaoPadraoVariaveis = v.toInt(); }},
        {"Instrucoes", [&](const QString& v) { t.Instrucoes = v.split(QLatin1Char('|')); }},
        {"LocalPagamento", [&](const QString& v) { t.LocalPagamento = v; }},
        {"CodigoAgencia", [&](const QString& v) { conta.CodigoAgencia = v; }},
        {"NumeroConta", [&](const QString& v) { conta.NumeroConta = v; }},
        {"DigitoConta", [&](const QString& v) { conta.DigitoConta = v; }},
        {"Correspondente", [&](const QString& v) { conta.BancoCorrespondente = v; }},
        {"ImprimirDigito", [&](const QString& v) { conta.ImprimirDigitoBoleto = v.toInt(); }},
        {"RegraPadrao", [&](const QString& v) { conta.NossoNumeroRegraPadrao = v.toInt(); }},
        {"Responsabilidade", [&](const QString& v) { conta.BoletoResponsabilidade = v; }},
        {"CodigoCedente", [&](const QString& v) { t.Cedente.CodigoCedente = v; }},
        {"DigitoCodigoCedente", [&](const QString& v) { t.Cedente.DigitoCodigoCedente = v; }},
        {"Cedente7", [&](const QString& v) { t.Cedente.Cedente7posicoes = v == QLatin1String("1"); }},
        {"CedenteNome", [&](const QString& v) { t.Cedente.Nome = v; }},
        {"CedenteDoc", [&](const QString& v) { t.Cedente.NumeroCPFCGC = v; }},
        {"EnderecoCedente", [&](const QString& v) { t.Cedente.EnderecoCedente = v; }},
        {"LinhaRecibo", [&](const QString& v) { t.Cedente.LinhaDigitavelRecibPagador = v; }},
        {"SacadoNome", [&](const QString& v) { t.Sacado.Nome = v; }},
        {"SacadoTipo", [&](const QString& v) { t.Sacado.TipoInscricao = TTipoInscricao(v.toInt()); }},
        {"SacadoDoc", [&](const QString& v) { t.Sacado.NumeroCPFCGC = v; }},
        {"AvalistaNome", [&](const QString& v) { t.SacadoAvalista.Nome = v; }},
        {"AvalistaTipo",
         [&](const QString& v) { t.SacadoAvalista.TipoInscricao = TTipoInscricao(v.toInt()); }},
        {"AvalistaDoc", [&](const QString& v) { t.SacadoAvalista.NumeroCPFCGC = v; }},
    };
    // Pairs are applied left to right, so a later pair overrides an earlier one; empty pairs from
    // a doubled or trailing ';' are skipped. For example, "Carteira=109;;Carteira=101" ends with
    // carteira 101.
    for (const QString& par : campos.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // With no '=' indexOf gives -1: left(-1) then returns the whole pair as the name, and
        // mid(0) returns the whole pair as the value.
        const int igual = par.indexOf(QLatin1Char('='));
        const QString nome = par.left(igual);
        // An unknown name aborts the whole run through qFatal rather than failing one row, so a
        // misspelt field in a table cannot pass unnoticed.
        if (!setters.contains(nome)) qFatal("campo desconhecido na tabela: %s", qPrintable(nome));
        setters.value(nome)(par.mid(igual + 1));
    }
}

// Applies campos over the defaults of tituloExterno(banco). Callers often append fixed pairs such
// as ";Registro=0", which come last and so win over the row's own values.
TgbTitulo tituloExterno(const QString& banco, const QString& campos) {
    TgbTitulo t = tituloExterno(banco);
    aplicarExterno(t, campos);
    return t;
}

// %DV the nosso número's check digit, %LD the digitable line, %HOJE today's date.
QString esperadoExterno(TgbTitulo t, QString texto) {
    // The title arrives by value, so the placeholders are resolved from a copy holding exactly the
    // values the fill will later see, and the caller's title is left untouched.
    try {
        // The rule is consulted only when the placeholder is present, so rows whose title the rule
        // would reject can still state plain expected texts.
        if (texto.contains(QLatin1String("%DV")))
            texto.replace(QLatin1String("%DV"), t.CalcularDigitoNossoNumero());
        if (texto.contains(QLatin1String("%LD")))
            texto.replace(QLatin1String("%LD"), t.CodigoBarra().LinhaDigitavel());
    } catch (const EgbErro& e) {
        // An engine error becomes a text no fill produces. The following QCOMPARE then fails and
        // prints the engine's message instead of the exception ending the test function.
        return QStringLiteral("<erro: %1>").arg(e.Mensagem());
    }
    // %HOJE is the local date in the zone set by main, formatted dd/MM/yyyy like the
    // processing-date field.
    texto.replace(QLatin1String("%HOJE"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    return texto;
}

// Stands for a control the map does not have. It cannot equal any expected caption, including the
// empty one, so a missing item never passes as a blank field.
const QString kAusenteExterno = QStringLiteral("<sem item>");

QString textoExterno(const TMapaBoleto& m, const QString& nome) {
    // Item looks the control up by name across the whole map, not within one band.
    const TItemBoleto* item = m.Item(nome);
    return item ? item->Texto : kAusenteExterno;
}

QString visivelExterno(const TMapaBoleto& m, const QString& nome) {
    const TItemBoleto* item = m.Item(nome);
    // Gives "1" or "0" from Visivel, or the absent marker, so a missing control also fails a
    // visibility row.
    return item ? (item->Visivel ? QStringLiteral("1") : QStringLiteral("0")) : kAusenteExterno;
}

// Band suffix of the control names: payer's receipt none, registration 2, compensation 3,
// delivery "Entrega".
const QStringList kSufixosExternos = {QString(), QStringLiteral("2"), QStringLiteral("3")};

// Returns pointers into banda.Itens; they stay valid only while the map they came from is alive
// and unchanged.
QList<const TItemBoleto*> logotiposVisiveisExternos(const TBandaBoleto& banda) {
    QList<const TItemBoleto*> r;
    for (const TItemBoleto& i : banda.Itens)
        if (i.Tipo == TTipoItemBoleto::Logotipo && i.Visivel) r << &i;
    return r;
}

// Whole-text equality on visible items only: a hidden control holding the text, or a longer text
// that merely contains it, does not count.
bool bandaMostraExterno(const TBandaBoleto& banda, const QString& texto) {
    return std::any_of(banda.Itens.cbegin(), banda.Itens.cend(),
                       [&](const TItemBoleto& i) { return i.Visivel && i.Texto == texto; });
}

// Every text of a layout as designed, band by band.
QStringList textosDaBandaExterna(const TBandaBoleto& banda) {
    // Hidden items are included and empty texts skipped, because the design's captions are checked
    // wherever they sit and whatever their initial visibility.
    QStringList r;
    for (const TItemBoleto& i : banda.Itens)
        if (!i.Texto.isEmpty()) r << i.Texto;
    return r;
}

// codigo stays -1 when the program did not finish; saida holds only its standard output.
struct SaidaExterna {
    int codigo = -1;
    QByteArray saida;
};

// Runs a program and waits up to 120 seconds. A program that fails to start or does not end in
// time returns codigo -1 and empty output, so callers see empty text, -1 pages or no codes rather
// than a crash.
SaidaExterna rodarExterno(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    SaidaExterna r;
    // waitForFinished also returns false when the start itself failed, so a tool that is not
    // installed ends up here too.
    if (!p.waitForFinished(120000)) return r;
    r.codigo = p.exitCode();
    // Standard error is discarded; only standard output is parsed by the callers.
    r.saida = p.readAllStandardOutput();
    return r;
}

QString textoDoPdfExterno(const QString& pdf) {
    // pdftotext writes the text to standard output when given "-" as the output file. The text is
    // decoded as UTF-8 so accented captions can be matched.
    return QString::fromUtf8(rodarExterno(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).saida);
}

int paginasDoPdfExterno(const QString& pdf, QSizeF* tamanhoPts = nullptr) {
    // pdfinfo prints lines such as "Pages: 1" and "Page size: 595.28 x 841.89 pts". An A4 page is
    // 210 / 25.4 × 72 ≈ 595.3 by 841.9 points.
    const QString info = QString::fromUtf8(rodarExterno(QStringLiteral("pdfinfo"), {pdf}).saida);
    const auto paginas = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    const auto tamanho =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    // tamanhoPts is left untouched when the size line is missing, so callers keep their own
    // default.
    if (tamanhoPts && tamanho.hasMatch())
        *tamanhoPts = QSizeF(tamanho.captured(1).toDouble(), tamanho.captured(2).toDouble());
    // Returns -1 when pdfinfo gave no page count; -1 differs from every expected count, so the
    // comparison fails.
    return paginas.hasMatch() ? paginas.captured(1).toInt() : -1;
}

// The interleaved 2 of 5 symbols zbar reads in a picture.
QStringList codigosLidosExterno(const QString& imagem) {
    // -q drops zbarimg's summary lines, and -Si25.enable turns on the interleaved 2 of 5 decoder.
    const QString saida =
        QString::fromUtf8(rodarExterno(QStringLiteral("zbarimg"),
                                       {QStringLiteral("-q"), QStringLiteral("-Si25.enable"), imagem})
                              .saida);
    QStringList r;
    // Each decoded symbol is one line of the form "I2/5:<digits>". mid(5) cuts the five-character
    // prefix, so the result is the digit strings in zbar's order.
    for (const QString& linha : saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (linha.startsWith(QLatin1String("I2/5:"))) r << linha.mid(5).trimmed();
    return r;
}

QImage paginaDoPdfExterna(const QString& pdf, int pagina, int dpi, const QString& pasta) {
    // With -singlefile, pdftoppm writes exactly prefixo.png with no page number, so repeated calls
    // in the same folder overwrite pagina.png.
    const QString prefixo = pasta + QStringLiteral("/pagina");
    // pdftoppm counts pages from 1, hence pagina + 1 for both -f and -l. -gray keeps a single
    // channel, which the dark-run scan in gerarPdfBarrasVetoriais reads through qGray.
    rodarExterno(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(pagina + 1),
                  QStringLiteral("-l"), QString::number(pagina + 1), pdf, prefixo});
    // A null image comes back when pdftoppm wrote nothing, which callers check with isNull.
    return QImage(prefixo + QStringLiteral(".png"));
}

QStringList arquivosExternos(const QString& pasta) {
    // Hidden files are listed too and the . and .. entries dropped, so a leftover temporary or
    // partial file shows up in the folder comparisons.
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A rule of a bank the registry does not ship, with no FormatarBoleto: its slips print the
// texts the fill prepared.
void registrarBancoSemFormatacaoExterno() {
    // The rule answers every question with a fixed value: the nosso número digit is always "4" and
    // the free field a fixed 25-digit string. That is why rows for bank 998 expect "1234567-4"
    // when ImprimirDigito=1.
    TgbRegraBanco regra;
    regra.NomeClasse = QStringLiteral("TgbBanco998");
    regra.GetNomeBanco = [] { return QStringLiteral("Banco Exemplo"); };
    regra.CalcularDigitoNossoNumero = [](const TgbTitulo&) { return QStringLiteral("4"); };
    regra.GetCampoLivreCodigoBarra = [](const TgbTitulo&) {
        return QStringLiteral("1234567890123456789012345");
    };
    // Padrao() is one registry for the whole process, so code 998 stays registered for every later
    // test function.
    TgbRegistroBancos::Padrao().Registrar(QStringLiteral("998"), regra);
}

// Runs `passo` on the first visible window that holds a report viewer, then closes it. The
// caller owns the watcher.
std::unique_ptr<QTimer> quandoVisualizadorExterno(std::function<void(brexa::report::Viewer*)> passo) {
    // Polls every 10 ms. The timer fires only while an event loop runs, such as the one that keeps
    // a viewer window open, or QTest::qWait.
    auto relogio = std::make_unique<QTimer>();
    relogio->setInterval(10);
    QTimer* r = relogio.get();
    // r is a raw pointer into the timer the caller owns; dropping the returned pointer destroys
    // the timer and ends the polling.
    QObject::connect(r, &QTimer::timeout, [r, passo] {
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            if (!janela->isVisible()) continue;
            auto* viewer = janela->findChild<brexa::report::Viewer*>();
            if (!viewer) continue;
            // The timer is stopped before passo runs, so the step happens once even if passo
            // itself spins the event loop.
            r->stop();
            passo(viewer);
            // The window is closed after the step so the output that opened it can carry on and
            // the test continues.
            janela->close();
            return;
        }
    });
    r->start();
    return relogio;
}

} // namespace

// A fill that raises fails the row with the engine's message instead of ending the run.
#define PREENCHER_EXTERNO(mapa, ...)                                                                         \
    TMapaBoleto mapa;                                                                                        \
    try {                                                                                                    \
        mapa = PreencherBoleto(__VA_ARGS__);                                                                 \
    } catch (const std::exception& e) {                                                                      \
        QFAIL(e.what());                                                                                     \
    }

// Each private slot is a QtTest case, run in declaration order by QTest::qExec. A slot named
// X_data fills the row table that X reads with QFETCH, and initTestCase runs once before all of
// them.
class TstExternoLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // Layout choice and design.
    void escolhaDoLayout_data();
    void escolhaDoLayout();
    void paginaEBandasDoDesenho_data();
    void paginaEBandasDoDesenho();
    void legendasFixas_data();
    void legendasFixas();
    void itensDeCadaLayout_data();
    void itensDeCadaLayout();
    void logotiposDoDesenho_data();
    void logotiposDoDesenho();

    // The fill.
    void cincoTextos_data();
    void cincoTextos();
    void camposDoReciboDoPagador_data();
    void camposDoReciboDoPagador();
    void linhasDeInstrucao_data();
    void linhasDeInstrucao();
    void nomeELogotipoDoBanco_data();
    void nomeELogotipoDoBanco();
    void codigoDoBanco_data();
    void codigoDoBanco();
    void tituloDoLocalDePagamento_data();
    void tituloDoLocalDePagamento();
    void textoDoLocalDePagamento_data();
    void textoDoLocalDePagamento();
    void beneficiario_data();
    void beneficiario();
    void posicoesDoBeneficiario_data();
    void posicoesDoBeneficiario();
    void comprovanteDeEntrega();
    void semRegistroSemLinhaNoRecibo();
    void tituloDoRelatorio_data();
    void tituloDoRelatorio();
    void bandasImpressas_data();
    void bandasImpressas();
    void codigoDeBarrasNoMapa_data();
    void codigoDeBarrasNoMapa();
    void textoLongoNaoInvadeVizinhos_data();
    void textoLongoNaoInvadeVizinhos();
    void tituloRecusado_data();
    void tituloRecusado();

    // Bank marks.
    void arquivoDoLogotipo();
    void logotipoSemImagemMostraCodigoENome();

    // Outputs.
    void nomeDoArquivoPdf_data();
    void nomeDoArquivoPdf();
    void gerarPdf_data();
    void gerarPdf();
    void gerarPdfBarrasVetoriais();
    void gerarPdfRecusadoNaoEscreve_data();
    void gerarPdfRecusadoNaoEscreve();
    void gerarPdfPastaSemEscrita();
    void gerarPdfEVisualizar();
    void gerarPdfSemImpressoraPdf();
    void escolherImpressoraPdf_data();
    void escolherImpressoraPdf();
    void imagemBoleto();
    void imagemBoletoSempreLayoutGeral();
    void imagemFichaCompensacao();
    void visualizar();
    void saidasRecusamTituloInvalido_data();
    void saidasRecusamTituloInvalido();
    void imprimirSemImpressora();

private:
    // Created together with the test object and removed with it; imagemBoleto and
    // imagemFichaCompensacao save their pictures here for zbarimg to read.
    QTemporaryDir fPasta;
};

void TstExternoLayout::initTestCase() {
    // A temporary folder that could not be created would make the picture tests fail later with
    // unclear messages, so the run stops here.
    QVERIFY(fPasta.isValid());
    // Must come before every row that uses bank 998, as in escolhaDoLayout, cincoTextos,
    // nomeELogotipoDoBanco and codigoDoBanco.
    registrarBancoSemFormatacaoExterno();
}

// ---------------------------------------------------------------------------------------------
// Layout choice and design

void TstExternoLayout::escolhaDoLayout_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<int>("registrada");
    QTest::addColumn<int>("layout");
    // Only bank 399 switches layout with registration. Banks 104 and 021 keep their own layout
    // either way, and the other banks, including the rule without formatting, take the general
    // one.
    QTest::newRow("399 sem registro") << "399" << 0 << int(TLayoutBoleto::BoletoSemRegistro);
    QTest::newRow("399 registrada") << "399" << 1 << int(TLayoutBoleto::Boleto);
    QTest::newRow("104") << "104" << 1 << int(TLayoutBoleto::Boleto104);
    QTest::newRow("104 sem registro") << "104" << 0 << int(TLayoutBoleto::Boleto104);
    QTest::newRow("021") << "021" << 1 << int(TLayoutBoleto::Boleto021);
    QTest::newRow("021 sem registro") << "021" << 0 << int(TLayoutBoleto::Boleto021);
    QTest::newRow("001") << "001" << 1 << int(TLayoutBoleto::Boleto);
    QTest::newRow("341 sem registro") << "341" << 0 << int(TLayoutBoleto::Boleto);
    QTest::newRow("sem regra") << "998" << 1 << int(TLayoutBoleto::Boleto);
}

void TstExternoLayout::escolhaDoLayout() {
    QFETCH(QString, banco);
    QFETCH(int, registrada);
    QFETCH(int, layout);
    TgbTitulo t = tituloExterno(banco);
    t.CobrancaRegistrada = registrada;
    // The layout chosen on its own and the layout recorded by the fill must agree, so the fill
    // cannot use a different design from the choice function.
    QCOMPARE(int(EscolherLayoutBoleto(t)), layout);
    QCOMPARE(int(PreencherBoleto(t).Layout), layout);
}

void TstExternoLayout::paginaEBandasDoDesenho_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("reciboPx");
    QTest::addColumn<int>("compensacaoPx");
    // Heights are 96-dpi design pixels, and 0 means the row does not check that band. For example,
    // 367 px is 97.10 mm and 378 px is 100.01 mm.
    QTest::newRow("TBoleto") << int(TLayoutBoleto::Boleto) << "TBoleto" << 367 << 378;
    QTest::newRow("TBoleto021") << int(TLayoutBoleto::Boleto021) << "TBoleto021" << 0 << 0;
    QTest::newRow("TBoleto104") << int(TLayoutBoleto::Boleto104) << "TBoleto104" << 390 << 380;
    QTest::newRow("TBoletoSemRegistro")
        << int(TLayoutBoleto::BoletoSemRegistro) << "TBoletoSemRegistro" << 388 << 0;
}

void TstExternoLayout::paginaEBandasDoDesenho() {
    QFETCH(int, layout);
    QFETCH(QString, nome);
    QFETCH(int, reciboPx);
    QFETCH(int, compensacaoPx);
    // DesenhoBoleto gives the layout as designed, before any title is filled in.
    const TMapaBoleto m = DesenhoBoleto(TLayoutBoleto(layout));
    QCOMPARE(NomeLayout(TLayoutBoleto(layout)), nome);
    // A4 in millimetres, with margins of 10 left, 5 top, 10 right and 0 bottom.
    QCOMPARE(m.Pagina, QSizeF(210, 297));
    QCOMPARE(m.Margens, QMarginsF(10, 5, 10, 0));
    QCOMPARE(m.FamiliaFonte, QStringLiteral("Arial"));
    QStringList bandas;
    for (const TBandaBoleto& b : m.Bandas)
        bandas << b.Nome;
    // Band order is print order: delivery receipt, payer's receipt, registration slip,
    // compensation slip.
    QCOMPARE(bandas,
             (QStringList{"QRBandComprovanteEntrega", "QRSubDetail1", "QRFichaRegistro", "bandDetalhe"}));
    if (layout == int(TLayoutBoleto::Boleto)) {
        // 187 px is 49.48 mm and 339 px is 89.69 mm; the 0.5 mm tolerance absorbs rounding in the
        // design's conversion.
        QVERIFY(qAbs(m.Banda(BandaComprovanteEntrega)->Altura - 187 * kPixelMmExterno) < 0.5);
        QVERIFY(qAbs(m.Banda(BandaFichaRegistro)->Altura - 339 * kPixelMmExterno) < 0.5);
    }
    // Skipped when the row gives 0, as for layout 021's bands and the unregistered layout's
    // compensation slip.
    if (reciboPx)
        QVERIFY2(qAbs(m.Banda(BandaReciboPagador)->Altura - reciboPx * kPixelMmExterno) < 0.5,
                 qPrintable(QString::number(m.Banda(BandaReciboPagador)->Altura)));
    if (compensacaoPx)
        QVERIFY2(qAbs(m.Banda(BandaFichaCompensacao)->Altura - compensacaoPx * kPixelMmExterno) < 0.5,
                 qPrintable(QString::number(m.Banda(BandaFichaCompensacao)->Altura)));
}

void TstExternoLayout::legendasFixas_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("legenda");
    // Captions of the general layout. Each pair below gets three rows, one per band suffix.
    const int geral = int(TLayoutBoleto::Boleto);
    const QList<QPair<QString, QString>> recibo = {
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
    };
    // Row names such as "TBoleto lblCarteira2" join control and suffix, so a failure names the
    // band.
    for (const auto& [item, legenda] : recibo)
        for (const QString& sufixo : kSufixosExternos)
            QTest::addRow("TBoleto %s%s", qPrintable(item), qPrintable(sufixo))
                << geral << item + sufixo << legenda;
    // Captions are compared exactly, accents and trailing spaces included, so captions that differ
    // between bands are listed one by one.
    QTest::newRow("TBoleto lblLocalPagamento")
        << geral << "lblLocalPagamento"
        << "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)";
    QTest::newRow("TBoleto lblAgenciaCodigoCedente") << geral << "lblAgenciaCodigoCedente"
                                                     << "Agência/Código Beneficiario";
    QTest::newRow("TBoleto lblAgenciaCodigoCedente2") << geral << "lblAgenciaCodigoCedente2"
                                                      << "Agência/Código Beneficiário";
    QTest::newRow("TBoleto lblInstrucoes") << geral << "lblInstrucoes"
                                           << "Instruções (Todas as informações deste bloqueto são de "
                                              "exclusiva responsabilidade do beneficiário.)";
    QTest::newRow("TBoleto lblSacadoAvalista") << geral << "lblSacadoAvalista"
                                               << "Sacador / Avalista ";
    QTest::newRow("TBoleto lblSacadoAvalista3") << geral << "lblSacadoAvalista3"
                                                << "Sacador / Avalista ";
    QTest::newRow("TBoleto QRLabel1") << geral << "QRLabel1"
                                      << "CIP";
    QTest::newRow("TBoleto lblAutenticacaoMecanica") << geral << "lblAutenticacaoMecanica"
                                                     << "Autenticação mecânica";
    QTest::newRow("TBoleto lblReciboSacado") << geral << "lblReciboSacado"
                                             << "Recibo do Pagador";
    QTest::newRow("TBoleto lblReciboPagador") << geral << "lblReciboPagador"
                                              << "Recibo do Pagador";
    QTest::newRow("TBoleto lblFichaCaixa") << geral << "lblFichaCaixa"
                                           << "Ficha de Registro";
    QTest::newRow("TBoleto lblLocalPagamentoEntrega") << geral << "lblLocalPagamentoEntrega"
                                                      << "Local de Pagamento";
    // Layout 104 uses the short payment-location caption in all three bands instead of the general
    // layout's long one.
    const int caixa = int(TLayoutBoleto::Boleto104);
    for (const QString& sufixo : kSufixosExternos)
        QTest::addRow("TBoleto104 lblLocalPagamento%s", qPrintable(sufixo))
            << caixa << "lblLocalPagamento" + sufixo << "Local de Pagamento";
}

void TstExternoLayout::legendasFixas() {
    QFETCH(int, layout);
    QFETCH(QString, item);
    QFETCH(QString, legenda);
    // Reads the design, not a filled map, so these captions must hold before any title touches
    // them.
    QCOMPARE(textoExterno(DesenhoBoleto(TLayoutBoleto(layout)), item), legenda);
}

// Fixed texts a band shows, wherever the design put them; and controls a layout has not.
void TstExternoLayout::itensDeCadaLayout_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("banda");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QStringList>("itensPresentes");
    QTest::addColumn<QStringList>("itensAusentes");
    QTest::newRow("TBoleto recibo")
        << int(TLayoutBoleto::Boleto) << "QRSubDetail1"
        << QStringList{"Recebimento através do cheque núm.                             do banco",
                       "Esta quitação só terá validade após o pagamento do cheque pelo", "banco pagador."}
        << QStringList{"txtNomeBanco",       "txtCodigoBanco", "txtLinhaDigitavel",
                       "txtEnderecoCedente", "txtInstrucoes",  "txtCIP"}
        << QStringList{"txtChaveASBACE1", "txtParcela", "txtLinhaDigitavel4"};
    QTest::newRow("TBoleto compensação")
        << int(TLayoutBoleto::Boleto) << "bandDetalhe"
        << QStringList{"Autenticação mecânica - Ficha de Compensação"}
        << QStringList{"txtLinhaDigitavel3", "imgCodigoBarras3", "txtInstrucoes3", "lblSacadoAvalista3"}
        << QStringList{};
    QTest::newRow("TBoleto registro")
        << int(TLayoutBoleto::Boleto) << "QRFichaRegistro" << QStringList{"Ficha de Registro"}
        << QStringList{"txtInstrucoes2"} << QStringList{"lblSacadoAvalista2", "txtSacadoAvalistaNome2"};
    QTest::newRow("TBoleto entrega") << int(TLayoutBoleto::Boleto) << "QRBandComprovanteEntrega"
                                     << QStringList{"Comprovante de Entrega",
                                                    "Beneficiário",
                                                    "Agência/Código Beneficiário",
                                                    "Pagador",
                                                    "Nosso Número",
                                                    "Vencimento",
                                                    "N. do Documento",
                                                    "Espécie Moeda",
                                                    "Valor do Documento",
                                                    "Data Processamento",
                                                    "Recebi(emos) o bloqueto",
                                                    "Data",
                                                    "Assinatura",
                                                    "Entregador",
                                                    "Motivos de não entrega(para uso da empresa entregadora)",
                                                    "(  ) Mudou-se",
                                                    "(  ) Recusado",
                                                    "(  ) Desconhecido",
                                                    "(  ) Ausente",
                                                    "(  ) Não Procurado",
                                                    "(  ) Endereço insuficiente",
                                                    "(  ) Não existe n. indicado",
                                                    "(  ) Falecido",
                                                    "(  ) Outros(anotar no verso)"}
                                     << QStringList{"lblLocalPagamentoEntrega"} << QStringList{};
    QTest::newRow("TBoleto021 recibo") << int(TLayoutBoleto::Boleto021) << "QRSubDetail1" << QStringList{}
                                       << QStringList{"txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3"}
                                       << QStringList{"txtNomeBanco", "txtNomeBanco2", "txtNomeBanco3"};
    QTest::newRow("TBoleto104 recibo")
        << int(TLayoutBoleto::Boleto104) << "QRSubDetail1" << QStringList{"Espécie Moeda",
                                                                          "Quantidade Moeda ",
                                                                          "xValor",
                                                                          "(-) Desconto",
                                                                          "(-) Outras Deduções/Abatimentos",
                                                                          "(+) Mora/Multa/Juros"}
        << QStringList{"txtLinhaDigitavel4", "txtLinhaDigitavel3"}
        << QStringList{"txtLinhaDigitavel", "lblReciboPagador", "txtCIP", "txtCIP2", "txtCIP3", "QRLabel1"};
    QTest::newRow("TBoletoSemRegistro recibo")
        << int(TLayoutBoleto::BoletoSemRegistro) << "QRSubDetail1"
        << QStringList{"Cedente",
                       "Sacado",
                       "CPF/CNPJ do Sacado",
                       "Recibo do Sacado",
                       "banco sacado.",
                       "Agência/Código Cedente",
                       "Data de Emissão",
                       "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                       "cedente.)",
                       "CNR - COBRANÇA NÃO REGISTRADA",
                       "Para Uso do Banco",
                       "Parcela",
                       "(-) Outras Deduções",
                       "(+) Outros Acréscimos"}
        << QStringList{"txtCedenteRuaNumeroComplementoBairro", "txtCedenteCEPEstado", "txtParcela",
                       "txtParcela2", "txtParcela3"}
        << QStringList{"txtCIP", "txtEnderecoCedente", "txtEnderecoCedente2", "txtEnderecoCedente3"};
}

void TstExternoLayout::itensDeCadaLayout() {
    QFETCH(int, layout);
    QFETCH(QString, banda);
    QFETCH(QStringList, textos);
    QFETCH(QStringList, itensPresentes);
    QFETCH(QStringList, itensAusentes);
    const TMapaBoleto m = DesenhoBoleto(TLayoutBoleto(layout));
    // The band must exist. Texts are searched only inside it, while present and absent controls
    // are looked up across the whole map.
    const TBandaBoleto* b = m.Banda(banda);
    QVERIFY(b);
    const QStringList naBanda = textosDaBandaExterna(*b);
    for (const QString& texto : textos)
        QVERIFY2(naBanda.contains(texto), qPrintable(texto));
    for (const QString& item : itensPresentes)
        QVERIFY2(m.Item(item), qPrintable(item));
    for (const QString& item : itensAusentes)
        QVERIFY2(!m.Item(item), qPrintable(item));
}

// The bank marks each band holds (by bank), all hidden as designed.
void TstExternoLayout::logotiposDoDesenho_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("banda");
    QTest::addColumn<QStringList>("bancos");
    // The fifteen bank codes whose marks the general layout carries in its payer's receipt,
    // registration and compensation bands.
    const QStringList todos = {"399", "033", "246", "212", "356", "748", "341", "653",
                               "756", "707", "224", "643", "329", "604", "457"};
    // The delivery band carries the same marks except 707 and 224, so thirteen in all.
    QStringList entrega = todos;
    entrega.removeAll("707");
    entrega.removeAll("224");
    QTest::newRow("TBoleto recibo") << int(TLayoutBoleto::Boleto) << "QRSubDetail1" << todos;
    QTest::newRow("TBoleto registro") << int(TLayoutBoleto::Boleto) << "QRFichaRegistro" << todos;
    QTest::newRow("TBoleto compensação") << int(TLayoutBoleto::Boleto) << "bandDetalhe" << todos;
    QTest::newRow("TBoleto entrega") << int(TLayoutBoleto::Boleto) << "QRBandComprovanteEntrega" << entrega;
    // Layouts 021 and 104 carry only their own bank's mark, in each of the four bands.
    for (const char* banda : {"QRBandComprovanteEntrega", "QRSubDetail1", "QRFichaRegistro", "bandDetalhe"}) {
        QTest::addRow("TBoleto021 %s", banda) << int(TLayoutBoleto::Boleto021) << banda << QStringList{"021"};
        QTest::addRow("TBoleto104 %s", banda) << int(TLayoutBoleto::Boleto104) << banda << QStringList{"104"};
    }
    QTest::newRow("TBoletoSemRegistro recibo")
        << int(TLayoutBoleto::BoletoSemRegistro) << "QRSubDetail1" << QStringList{"399", "356"};
}

void TstExternoLayout::logotiposDoDesenho() {
    QFETCH(int, layout);
    QFETCH(QString, banda);
    QFETCH(QStringList, bancos);
    const TMapaBoleto m = DesenhoBoleto(TLayoutBoleto(layout));
    QStringList achados;
    // Every logo item of the band is collected, visible or not, and each must start hidden: the
    // fill, not the design, shows one.
    for (const TItemBoleto& i : m.Banda(banda)->Itens) {
        if (i.Tipo != TTipoItemBoleto::Logotipo) continue;
        achados << i.CodigoBanco;
        QVERIFY2(!i.Visivel, qPrintable(i.Nome));
    }
    // Both lists are sorted before comparing, so order does not matter but a duplicated or missing
    // code does.
    achados.sort();
    bancos.sort();
    QCOMPARE(achados, bancos);
    // These names are checked only for the general layout's payer's-receipt row;
    // nomeELogotipoDoBanco expects one of them to be the visible mark for each bank.
    for (const char* nome :
         {"imgNomeBancoSantander", "imgNomeBancoABC", "imgNomeBancoOriginal", "imgNomeBanco",
          "imgNomeBancoReal", "imgNomeBancoSicredi", "imgNomeBancoItau", "imgNomeBancoVoiter",
          "imgNomeBancoSicoob", "imgNomeBancoDaycoval1", "imgNomeBancoFibra1", "imgNomeBancoPine1",
          "imgNomeBancoQI", "imgNomeBancoIndustrial", "imgNomeBancoUY3"})
        if (layout == int(TLayoutBoleto::Boleto) && banda == QLatin1String("QRSubDetail1"))
            QVERIFY2(m.Item(nome) && m.Item(nome)->Tipo == TTipoItemBoleto::Logotipo, nome);
}

// ---------------------------------------------------------------------------------------------
// The fill

// The five texts a bank rule adjusts, in the payer's receipt, the registration slip and the
// compensation slip alike.
void TstExternoLayout::cincoTextos_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("agencia");
    QTest::addColumn<QString>("nossoNumero");
    QTest::addColumn<QString>("carteira");
    QTest::addColumn<QString>("especie");
    QTest::addColumn<QString>("usoBanco");
    // Columns in order: agency/beneficiary code, nosso número (with %DV standing for the rule's
    // digit), carteira, species and bank-use text. The 341 row pins agency 0057, code 12345 and
    // nosso número 12345678, and expects "0057/12345-8" and "109/12345678-0".
    QTest::newRow("341 exemplo") << "341"
                                 << "CodigoAgencia=0057;Carteira=109;CodigoCedente=12345;NossoNumero=12345678"
                                 << "0057/12345-8"
                                 << "109/12345678-0"
                                 << "109"
                                 << "DM"
                                 << "abc";
    // ImprimirDigito decides whether the digit follows the nosso número; the next row differs from
    // this one only in that switch.
    QTest::newRow("001 convênio 6 com dígito") << "001"
                                               << "ImprimirDigito=1"
                                               << "1234-5/01234567-8"
                                               << "00001234567-%DV"
                                               << "09"
                                               << "DM"
                                               << "abc";
    QTest::newRow("001 convênio 6 sem dígito") << "001"
                                               << "ImprimirDigito=0"
                                               << "1234-5/01234567-8"
                                               << "00001234567"
                                               << "09"
                                               << "DM"
                                               << "abc";
    QTest::newRow("237 sem correspondente") << "237"
                                            << ""
                                            << "1234-5/1234567-8"
                                            << "09/00001234567-%DV"
                                            << "09"
                                            << "DM"
                                            << " abc ";
    // RegraPadrao=1 groups an 11-digit nosso número as "009/1234/5678901-" plus the digit, prints
    // the carteira with three digits, and changes the bank-use text.
    QTest::newRow("237 regra padrão") << "237"
                                      << "RegraPadrao=1;NossoNumero=12345678901"
                                      << "1234-5/1234567-8"
                                      << "009/1234/5678901-%DV"
                                      << "009"
                                      << "DM"
                                      << "0000ABC";
    // Carteira 101 prints as a text code, while 102 prints as given.
    QTest::newRow("033 carteira 101") << "033"
                                      << "Carteira=101"
                                      << "1234/1234567"
                                      << "1234567-%DV"
                                      << "RCR"
                                      << "DM"
                                      << "abc";
    QTest::newRow("033 carteira 102") << "033"
                                      << "Carteira=102"
                                      << "1234/1234567"
                                      << "1234567-%DV"
                                      << "102"
                                      << "DM"
                                      << "abc";
    QTest::newRow("748") << "748"
                         << "NossoNumero=24123456"
                         << "1234.01.34567"
                         << "24/123456-%DV"
                         << "009"
                         << "DM"
                         << "0000ABC";
    QTest::newRow("756 com dígito") << "756"
                                    << "ImprimirDigito=1;NossoNumero=1234567"
                                    << "1234/2345678"
                                    << "1234567-%DV"
                                    << "9"
                                    << "DM"
                                    << "abc";
    QTest::newRow("399 registrada") << "399"
                                    << ""
                                    << "1234/12345-06"
                                    << "0001234567-%DV"
                                    << "09"
                                    << "PD"
                                    << "abc";
    QTest::newRow("104 exemplo") << "104"
                                 << "CodigoCedente=123456;DigitoCodigoCedente=7;NossoNumero=24000000000000001"
                                 << "1234/123456-7"
                                 << "24000000000000001-2"
                                 << "09"
                                 << "DM"
                                 << "abc";
    // Especie values are enum positions: per these rows, 0 prints no species and 27 prints "RC".
    QTest::newRow("104 aluguel") << "104"
                                 << "CodigoCedente=123456;DigitoCodigoCedente=7;Especie=0"
                                 << "1234/123456-7"
                                 << "00000000001234567-%DV"
                                 << "09"
                                 << ""
                                 << "abc";
    QTest::newRow("104 recibo") << "104"
                                << "CodigoCedente=123456;DigitoCodigoCedente=7;Especie=27"
                                << "1234/123456-7"
                                << "00000000001234567-%DV"
                                << "09"
                                << "RC"
                                << "abc";
    QTest::newRow("021 exemplo") << "021"
                                 << "NumeroConta=1234567;DigitoConta=8;NossoNumero=12345678"
                                 << "1234/00001234567-8"
                                 << "12345678-90"
                                 << "09"
                                 << "DM"
                                 << "abc";
    // The unregistered layout prints the bare code and nosso número with no digit and no bank-use
    // text, even with ImprimirDigito=1.
    QTest::newRow("399 sem registro") << "399"
                                      << "CobrancaRegistrada=0;ImprimirDigito=1"
                                      << "1234567"
                                      << "1234567"
                                      << "09"
                                      << "PD"
                                      << "";
    // The rule without formatting prints the fill's own texts: agency/code, and the nosso número
    // with its fixed "4" only when ImprimirDigito=1. Species and bank-use text stay empty.
    QTest::newRow("regra sem formatação, com dígito") << "998"
                                                      << "ImprimirDigito=1"
                                                      << "1234/1234567"
                                                      << "1234567-4"
                                                      << "09"
                                                      << ""
                                                      << "";
    QTest::newRow("regra sem formatação, sem dígito") << "998"
                                                      << "ImprimirDigito=0"
                                                      << "1234/1234567"
                                                      << "1234567"
                                                      << "09"
                                                      << ""
                                                      << "";
}

void TstExternoLayout::cincoTextos() {
    QFETCH(QString, banco);
    QFETCH(QString, campos);
    QFETCH(QString, agencia);
    QFETCH(QString, nossoNumero);
    QFETCH(QString, carteira);
    QFETCH(QString, especie);
    QFETCH(QString, usoBanco);
    // ";Registro=0" comes last, so the registration slip is switched on whatever the row says.
    TgbTitulo t = tituloExterno(banco, campos + ";Registro=0");
    // The expected nosso número is resolved before the fill, from the same title values.
    nossoNumero = esperadoExterno(t, nossoNumero);
    PREENCHER_EXTERNO(m, t);
    // Only the unregistered layout leaves the write-off code empty; every other layout repeats the
    // nosso número there.
    const bool semRegistro = m.Layout == TLayoutBoleto::BoletoSemRegistro;
    // The same five texts must appear in the payer's receipt (no suffix), the registration slip
    // (2) and the compensation slip (3).
    for (const QString& s : kSufixosExternos) {
        QCOMPARE(textoExterno(m, "txtAgenciaCodigoCedente" + s), agencia);
        QCOMPARE(textoExterno(m, "txtNossoNumero" + s), nossoNumero);
        QCOMPARE(textoExterno(m, "txtCarteira" + s), carteira);
        QCOMPARE(textoExterno(m, "txtEspecieDocumento" + s), especie);
        QCOMPARE(textoExterno(m, "txtUsoBanco" + s), usoBanco);
        QCOMPARE(textoExterno(m, "txtCodigoBaixa" + s), semRegistro ? QString() : nossoNumero);
    }
}

void TstExternoLayout::camposDoReciboDoPagador_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("visivel"); // "1", "0", or "" when the row does not look

    // Rows default to no visibility check. Texts may hold %HOJE or %LD, resolved per row by
    // esperadoExterno.
    auto linha = [](const char* tag, const char* banco, const char* campos, const char* item,
                    const QString& texto, const char* visivel = "") {
        QTest::newRow(tag) << banco << campos << item << texto << visivel;
    };
    linha("vencimento", "001", "", "txtDataVencimento", "10/05/2024");
    // This due date falls on the day the clocks skipped midnight in the zone set by main, so a
    // date that passed through a local midnight time could shift by a day.
    linha("vencimento no início do horário de verão", "001", "Vencimento=2018-11-04", "txtDataVencimento",
          "04/11/2018");
    linha("vencimento 3 no início do horário de verão", "001", "Vencimento=2018-11-04", "txtDataVencimento3",
          "04/11/2018");
    linha("data do documento", "001", "", "txtDataDocumento", "01/05/2024");
    linha("data do documento em branco", "001", "DataDocumento=", "txtDataDocumento", "");
    linha("número do documento", "001", "", "txtNumeroDocumento", "123-1");
    linha("CIP", "001", "", "txtCIP", "130");
    linha("CIP 3", "001", "", "txtCIP3", "130");
    linha("aceite não", "001", "", "txtAceite", "N");
    linha("aceite sim", "001", "Aceite=0", "txtAceite", "S");
    linha("processamento", "001", "", "txtDataProcessamento", "%HOJE");
    linha("espécie moeda", "001", "", "txtEspecieMoeda", "R$");
    linha("espécie moeda 399", "399", "", "txtEspecieMoeda", "REAL");
    linha("espécie moeda 3 399", "399", "", "txtEspecieMoeda3", "REAL");
    linha("quantidade moeda", "001", "", "txtQuantidadeMoeda", "");
    linha("valor moeda", "001", "", "txtValorMoeda", "");
    linha("desconto B", "001", "DescontoAbatimento=150", "txtValorDescontoAbatimentoB", "");
    linha("mora multa", "001", "", "txtValorMoraMulta", "");
    linha("valor", "001", "", "txtValorDocumento", "1.234,56");
    linha("valor 3", "001", "", "txtValorDocumento3", "1.234,56");
    linha("valor zero", "001", "Centavos=0", "txtValorDocumento", "0,00");
    // 9999999999 cents is the largest amount the bar code's ten-digit value field holds, printed
    // as 99.999.999,99.
    linha("valor máximo do código", "001", "Centavos=9999999999", "txtValorDocumento", "99.999.999,99");
    // ValorBruto sets the raw value; the row expects 12345678 raw to print as 1.234,57, rounded to
    // cents.
    linha("valor com quatro decimais", "001", "ValorBruto=12345678", "txtValorDocumento", "1.234,57");
    linha("desconto/abatimento", "001", "DescontoAbatimento=150", "txtValorDescontoAbatimento", "1,50");
    linha("desconto/abatimento zero", "001", "", "txtValorDescontoAbatimento", "");
    // A zero or negative discount leaves the field blank.
    linha("desconto/abatimento negativo", "001", "DescontoAbatimento=-150", "txtValorDescontoAbatimento", "");
    linha("valor cobrado", "001", "ValorCobrado=100000", "txtValorCobrado", "1.000,00");
    linha("outros créditos", "001", "OutrosCreditos=5", "txtValorMoraMultaB", "0,05");
    // Bank 341 without registration blanks carteira, discount, charged amount and credits, and
    // empties the two deduction and addition captions, which registered titles keep.
    linha("341 sem registro: carteira", "341", "CobrancaRegistrada=0", "txtCarteira", "");
    linha("341 sem registro: desconto", "341", "CobrancaRegistrada=0;DescontoAbatimento=150",
          "txtValorDescontoAbatimento", "");
    linha("341 sem registro: cobrado", "341", "CobrancaRegistrada=0;ValorCobrado=150", "txtValorCobrado", "");
    linha("341 sem registro: créditos", "341", "CobrancaRegistrada=0;OutrosCreditos=150",
          "txtValorMoraMultaB", "");
    linha("341 sem registro: outras deduções", "341", "CobrancaRegistrada=0", "lblOutrasDeducoes", "");
    linha("341 sem registro: outros acréscimos", "341", "CobrancaRegistrada=0", "lblOutrosAcrescimos", "");
    linha("341 registrada: outras deduções", "341", "", "lblOutrasDeducoes", "(-) Outras Deduções");
    linha("341 registrada: desconto", "341", "DescontoAbatimento=150", "txtValorDescontoAbatimento", "1,50");
    // Payer names are printed in capitals with accents kept, however long.
    linha("pagador", "001", "", "txtSacadoNome", "JOSÉ DA CONCEIÇÃO");
    linha("pagador 3", "001", "", "txtSacadoNome3", "JOSÉ DA CONCEIÇÃO");
    linha("pagador nome longo", "001",
          "SacadoNome=Cooperativa dos Produtores Rurais do Vale do São Francisco e Região Metropolitana "
          "de Petrolina e Juazeiro Ltda",
          "txtSacadoNome",
          "COOPERATIVA DOS PRODUTORES RURAIS DO VALE DO SÃO FRANCISCO E REGIÃO METROPOLITANA DE PETROLINA E "
          "JUAZEIRO LTDA");
    // The person type picks the mask: 11 digits print as CPF "123.456.789-01" and 14 as CNPJ
    // "12.345.678/0001-95", while type 2 prints the document as typed.
    linha("CPF", "001", "", "txtSacadoCPFCGC", "CPF: 123.456.789-01");
    linha("CNPJ", "001", "SacadoTipo=1;SacadoDoc=12345678000195", "txtSacadoCPFCGC",
          "CNPJ: 12.345.678/0001-95");
    linha("CNPJ 3", "001", "SacadoTipo=1;SacadoDoc=12345678000195", "txtSacadoCPFCGC3",
          "CNPJ: 12.345.678/0001-95");
    linha("outro documento", "001", "SacadoTipo=2;SacadoDoc=RUT 76.086.428-5", "txtSacadoCPFCGC",
          "RUT 76.086.428-5");
    linha("endereço do pagador", "001", "", "txtSacadoRuaNumeroComplemento", "AVENIDA BRASIL, 2000   SALA 3");
    linha("CEP do pagador", "001", "", "txtSacadoCEPBairroCidadeEstado",
          "20040-002    JARDIM AMÉRICA    RIO DE JANEIRO    RJ");
    // Without a guarantor, the name, document and both captions stay blank.
    linha("sem avalista: nome", "001", "", "txtSacadoAvalistaNome", "");
    linha("sem avalista: CNPJ", "001", "", "txtSacadoAvalistaCPFCGC", "");
    linha("sem avalista: título", "001", "", "lblSacadoAvalista", "");
    linha("sem avalista: título 3", "001", "", "lblSacadoAvalista3", "");
    linha("avalista: nome", "001", "AvalistaNome=Cooperativa Agrícola Sul", "txtSacadoAvalistaNome",
          "COOPERATIVA AGRÍCOLA SUL");
    // The mask follows the document's length, not the declared type: a person type with 14 digits
    // still prints as CNPJ.
    linha("avalista pessoa física em máscara de CNPJ", "001",
          "AvalistaNome=Cooperativa Agrícola Sul;AvalistaTipo=0;AvalistaDoc=98765432000110",
          "txtSacadoAvalistaCPFCGC", "CNPJ: 98.765.432/0001-10");
    linha("avalista 3", "001",
          "AvalistaNome=Cooperativa Agrícola Sul;AvalistaTipo=1;AvalistaDoc=98765432000110",
          "txtSacadoAvalistaCPFCGC3", "CNPJ: 98.765.432/0001-10");
    // LinhaRecibo=1 shows the digitable line on the receipt, hides the "Recibo do Pagador" caption
    // and shows "Recibo Pagador"; LinhaRecibo=0 does the reverse.
    linha("linha no recibo", "001", "LinhaRecibo=1", "txtLinhaDigitavel", "%LD", "1");
    linha("linha no recibo: recibo do sacado", "001", "LinhaRecibo=1", "lblReciboSacado", "Recibo do Pagador",
          "0");
    linha("linha no recibo: recibo pagador", "001", "LinhaRecibo=1", "lblReciboPagador", "Recibo Pagador",
          "1");
    linha("sem linha no recibo", "001", "LinhaRecibo=0", "txtLinhaDigitavel", "", "0");
    linha("sem linha no recibo: recibo do sacado", "001", "LinhaRecibo=0", "lblReciboSacado",
          "Recibo do Pagador", "1");
    linha("sem linha no recibo: recibo pagador", "001", "", "lblReciboPagador", "", "0");
    linha("linha na compensação", "001", "", "txtLinhaDigitavel3", "%LD", "1");
    // Responsabilidade S or N picks which party the instructions caption names.
    linha("responsabilidade do avalista", "001", "Responsabilidade=S", "lblInstrucoes",
          "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
          "Sacador/Avalista.)");
    linha("responsabilidade do beneficiário", "001", "Responsabilidade=N", "lblInstrucoes",
          "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
          "beneficiário.)");
    // Caixa
    linha("104 linha no recibo", "104", "LinhaRecibo=0", "txtLinhaDigitavel4", "%LD", "1");
    // Layout 104 keeps its own receipt line control, txtLinhaDigitavel4, visible even with
    // LinhaRecibo=0. Its instruction captions differ by band: only the registration slip's ends
    // with a full stop.
    linha("104 linha na compensação", "104", "", "txtLinhaDigitavel3", "%LD");
    linha("104 instruções do avalista", "104", "Responsabilidade=S", "lblInstrucoes",
          "Instruções (Texto de Responsabilidade do Sacador/Avalista)");
    linha("104 instruções do avalista 2", "104", "Responsabilidade=S;Registro=0", "lblInstrucoes2",
          "Instruções (Texto de Responsabilidade do Sacador/Avalista.)");
    linha("104 instruções do avalista 3", "104", "Responsabilidade=S", "lblInstrucoes3",
          "Instruções (Texto de Responsabilidade do Sacador/Avalista)");
    linha("104 instruções do beneficiário", "104", "", "lblInstrucoes",
          "Instruções (Texto de Responsabilidade do Beneficiário)");
    linha("104 instruções do beneficiário 2", "104", "Registro=0", "lblInstrucoes2",
          "Instruções (Texto de Responsabilidade do Beneficiário)");
    linha("104 moeda", "104", "", "txtEspecieMoeda", "R$");
    // Layout 104 prints no bank-name label text.
    linha("104 nome do banco", "104", "", "txtNomeBanco", "");
    // Banestes
    for (const char* s : {"1", "2", "3"})
        QTest::addRow("021 chave ASBACE %s", s)
            << "021"
            << "NumeroConta=1234567;DigitoConta=8;NossoNumero=12345678;Registro=0"
            << QString("txtChaveASBACE") + s << "CHAVE ASBACE: 1234567800012345678402103"
            << "1";
    // The ASBACE key rows above expect the same 25 digits that codigoDeBarrasNoMapa pins as the
    // bar code's free field for this title, after the "CHAVE ASBACE: " caption.
    linha("021 moeda", "021", "", "txtEspecieMoeda", "R$");
    // HSBC without registration
    linha("399 sem registro: rua do beneficiário", "399", "CobrancaRegistrada=0",
          "txtCedenteRuaNumeroComplementoBairro", "Rua das Palmeiras");
    // The unregistered layout splits the beneficiary's address over two controls: the street on
    // the first and the complement on the second.
    linha("399 sem registro: segunda linha do beneficiário", "399", "CobrancaRegistrada=0",
          "txtCedenteCEPEstado", "Galpão 2");
    for (const char* s : {"", "2", "3"})
        QTest::addRow("399 sem registro: parcela%s", s)
            << "399"
            << "CobrancaRegistrada=0;Registro=0;Parcela=03/12" << QString("txtParcela") + s << "03/12"
            << "";
    // The unregistered layout leaves the write-off code empty and names the bank in its label.
    linha("399 sem registro: código de baixa", "399", "CobrancaRegistrada=0", "txtCodigoBaixa", "");
    linha("399 sem registro: nome do banco", "399", "CobrancaRegistrada=0", "txtNomeBanco", "HSBC");
    linha("399 sem registro: moeda", "399", "CobrancaRegistrada=0", "txtEspecieMoeda", "REAL");
}

void TstExternoLayout::camposDoReciboDoPagador() {
    QFETCH(QString, banco);
    QFETCH(QString, campos);
    QFETCH(QString, item);
    QFETCH(QString, texto);
    QFETCH(QString, visivel);
    // The expected text is resolved from the title before the fill; an engine error there turns
    // into a text that cannot match.
    TgbTitulo t = tituloExterno(banco, campos);
    texto = esperadoExterno(t, texto);
    PREENCHER_EXTERNO(m, t);
    QCOMPARE(textoExterno(m, item), texto);
    // An empty visivel column skips the visibility check.
    if (!visivel.isEmpty()) QCOMPARE(visivelExterno(m, item), visivel);
}

void TstExternoLayout::linhasDeInstrucao_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("linhas"); // joined by '|'

    // What rows with correspondent 320 expect: three lines naming the beneficiary, its document
    // and its address, appended after the title's own lines.
    const QString endereco320 =
        "Titulo cedido fiduciariamente, não pagar diretamente a Frigorífico Boa Vista Ltda|"
        "Frigorífico Boa Vista Ltda CNPJ: 11222333000181|"
        "Rua das Palmeiras, 100 - 01310100 Centro São Paulo SP";
    QTest::newRow("só as do título") << "001"
                                     << "Instrucoes=Não receber após 30 dias|Multa de 2%"
                                     << "Não receber após 30 dias|Multa de 2%";
    // Padrao=0 ignores every value that would produce a standard line, and Padrao=1 with no values
    // produces none.
    QTest::newRow("padrão desligado") << "001"
                                      << "Padrao=0;ValorDesconto=500;DataProtesto=2024-06-10"
                                      << "";
    QTest::newRow("padrão sem valores") << "001"
                                        << "Padrao=1"
                                        << "";
    QTest::newRow("protesto") << "001"
                              << "Padrao=1;DataProtesto=2024-06-10"
                              << "Protestar em 10/06/2024";
    // 123456789 cents prints as R$ 1.234.567,89.
    QTest::newRow("abatimento com data")
        << "001"
        << "Padrao=1;ValorAbatimento=123456789;DataAbatimento=2024-05-05"
        << "Conceder abatimento de R$ 1.234.567,89 para pagamento até 05/05/2024";
    // Without its own date, the rebate line uses the title's due date.
    QTest::newRow("abatimento sem data") << "001"
                                         << "Padrao=1;ValorAbatimento=1050"
                                         << "Conceder abatimento de R$ 10,50 para pagamento até 10/05/2024";
    QTest::newRow("desconto com data") << "001"
                                       << "Padrao=1;ValorDesconto=500;DataDesconto=2024-05-08"
                                       << "Conceder desconto de R$ 5,00 para pagamento até 08/05/2024";
    // A discount or interest line without a date drops its date clause entirely.
    QTest::newRow("desconto sem data") << "001"
                                       << "Padrao=1;ValorDesconto=500"
                                       << "Conceder desconto de R$ 5,00";
    QTest::newRow("juros com data")
        << "001"
        << "Padrao=1;ValorMoraJuros=35;DataMoraJuros=2018-11-04"
        << "Cobrar juros de R$ 0,35 por dia de atraso para pagamento a partir de 04/11/2018";
    QTest::newRow("juros sem data") << "001"
                                    << "Padrao=1;ValorMoraJuros=35"
                                    << "Cobrar juros de R$ 0,35 por dia de atraso";
    // Standard lines come in a fixed order (protest, rebate, discount, interest), and the title's
    // own lines follow them.
    QTest::newRow("todas, na ordem")
        << "001"
        << "Padrao=1;DataProtesto=2024-06-10;ValorAbatimento=100;ValorDesconto=200;ValorMoraJuros=3;"
           "Instrucoes=Linha livre"
        << "Protestar em 10/06/2024|Conceder abatimento de R$ 1,00 para pagamento até 10/05/2024|"
           "Conceder desconto de R$ 2,00|Cobrar juros de R$ 0,03 por dia de atraso|Linha livre";
    // Bank 329 reverses that order and puts the title's lines first.
    QTest::newRow("329: as do título primeiro") << "329"
                                                << "Padrao=1;DataProtesto=2024-06-10;Instrucoes=Linha livre"
                                                << "Linha livre|Protestar em 10/06/2024";
    QTest::newRow("correspondente 320") << "001"
                                        << "Correspondente=320;Instrucoes=Linha livre"
                                        << "Linha livre|" + endereco320;
    QTest::newRow("104 correspondente 320") << "104"
                                            << "Correspondente=320;Instrucoes=Linha livre"
                                            << "Linha livre|" + endereco320;
    // Layout 021 ignores correspondent 320, but still puts its standard lines before the title's.
    QTest::newRow("021 sem regra do 320") << "021"
                                          << "Correspondente=320;Instrucoes=Linha livre"
                                          << "Linha livre";
    QTest::newRow("021 padrão") << "021"
                                << "Padrao=1;ValorMoraJuros=35;Instrucoes=Linha livre"
                                << "Cobrar juros de R$ 0,35 por dia de atraso|Linha livre";
    // The unregistered layout keeps the general order.
    QTest::newRow("399 sem registro, ordem geral")
        << "399"
        << "CobrancaRegistrada=0;Padrao=1;DataProtesto=2024-06-10;Instrucoes=Linha livre"
        << "Protestar em 10/06/2024|Linha livre";
}

void TstExternoLayout::linhasDeInstrucao() {
    QFETCH(QString, banco);
    QFETCH(QString, campos);
    QFETCH(QString, linhas);
    // Registration slip on, so the instructions appear in three bands.
    TgbTitulo t = tituloExterno(banco, campos + ";Registro=0");
    PREENCHER_EXTERNO(m, t);
    // An empty column means no lines at all, not one empty line.
    const QStringList esperadas = linhas.isEmpty() ? QStringList() : linhas.split(QLatin1Char('|'));
    // m.Instrucoes is the list GerarPDF hands back (see gerarPdf); each band's memo holds the same
    // lines joined by newlines.
    QCOMPARE(m.Instrucoes, esperadas);
    for (const QString& s : kSufixosExternos) {
        const QString memo = textoExterno(m, "txtInstrucoes" + s);
        QCOMPARE(memo.isEmpty() ? QStringList() : memo.split(QLatin1Char('\n')), esperadas);
    }
}

// Bank name label and the one mark each band shows.
void TstExternoLayout::nomeELogotipoDoBanco_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("logotipo");  // control name in the payer's receipt, "" for none
    QTest::addColumn<QString>("nomeBanco"); // the label's caption
    QTest::addColumn<double>("fonte");      // 0: the design's
    QTest::addColumn<bool>("naFrente");     // drawn over the name label
    // Font 15 applies to the name labels of three marked banks and 8 or 10 to text-only banks; 0
    // means the row does not check the size. naFrente marks banks whose logo must be drawn over
    // the label.
    auto linha = [](const char* tag, const char* banco, const char* campos, const char* logotipo,
                    const QString& nome, double fonte, bool naFrente) {
        QTest::newRow(tag) << banco << campos << logotipo << nome << fonte << naFrente;
    };
    linha("033", "033", "", "imgNomeBancoSantander", "", 15, false);
    linha("246", "246", "", "imgNomeBancoABC", "", 15, false);
    linha("212", "212", "", "imgNomeBancoOriginal", "", 15, false);
    linha("399", "399", "", "imgNomeBanco", "HSBC", 0, false);
    linha("356", "356", "", "imgNomeBancoReal", "Banco Real ABN AMRO", 0, false);
    linha("748", "748", "", "imgNomeBancoSicredi", "", 0, true);
    linha("341", "341", "", "imgNomeBancoItau", "", 0, false);
    linha("653", "653", "", "imgNomeBancoVoiter", "", 0, false);
    linha("756", "756", "", "imgNomeBancoSicoob", "", 0, true);
    linha("707", "707", "", "imgNomeBancoDaycoval1", "", 0, true);
    linha("224", "224", "", "imgNomeBancoFibra1", "", 0, true);
    linha("643", "643", "", "imgNomeBancoPine1", "", 0, true);
    linha("329", "329", "", "imgNomeBancoQI", "", 0, true);
    linha("604", "604", "", "imgNomeBancoIndustrial", "", 0, true);
    linha("457", "457", "", "imgNomeBancoUY3", "", 0, true);
    // Banks without a mark show only their name label, with no visible logo in any band.
    linha("004", "004", "", "", "BANCO DO NORDESTE", 8, false);
    linha("001", "001", "", "", "Banco do Brasil SA", 10, false);
    linha("237", "237", "", "", "BRADESCO S.A.", 10, false);
    linha("sem formatação", "998", "", "", "Banco Exemplo", 10, false);
    linha("Caixa", "104", "", "imgNomeBanco", "", 0, false);
    // Layout 021 has no name label at all, hence the absent marker.
    linha("Banestes", "021", "", "imgNomeBancoBanestes1", kAusenteExterno, 0, false);
    linha("399 sem registro", "399", "CobrancaRegistrada=0", "imgNomeBanco", "HSBC", 0, false);
}

void TstExternoLayout::nomeELogotipoDoBanco() {
    QFETCH(QString, banco);
    QFETCH(QString, campos);
    QFETCH(QString, logotipo);
    QFETCH(QString, nomeBanco);
    QFETCH(double, fonte);
    QFETCH(bool, naFrente);
    // Delivery and registration are switched on, so all four bands are checked.
    TgbTitulo t = tituloExterno(banco, campos + ";Entrega=0;Registro=0");
    PREENCHER_EXTERNO(m, t);
    for (const QString& s : kSufixosExternos) {
        QCOMPARE(textoExterno(m, "txtNomeBanco" + s), nomeBanco);
        // Only rows whose label exists give a non-zero font, so the item is never null when it is
        // dereferenced here.
        if (fonte > 0) QCOMPARE(m.Item("txtNomeBanco" + s)->TamanhoFonte, fonte);
    }
    // The delivery band has no Daycoval and no Fibra mark.
    QList<const char*> bandas{BandaReciboPagador, BandaFichaRegistro, BandaFichaCompensacao};
    // The band list is built before the loop so that these two banks skip the delivery band, where
    // their marks do not exist.
    if (banco != QLatin1String("707") && banco != QLatin1String("224")) bandas << BandaComprovanteEntrega;
    for (const char* nomeBanda : bandas) {
        const TBandaBoleto& banda = *m.Banda(nomeBanda);
        const auto logos = logotiposVisiveisExternos(banda);
        // Exactly one visible mark per band for banks with a logo, and none otherwise.
        QCOMPARE(logos.size(), logotipo.isEmpty() ? 0 : 1);
        if (logos.isEmpty()) continue;
        // The visible mark must be that of the title's own bank.
        QCOMPARE(logos.first()->CodigoBanco, banco);
        // The control name is pinned only in the payer's receipt; other bands use their own
        // suffixed names.
        if (banda.Nome == QLatin1String(BandaReciboPagador)) QCOMPARE(logos.first()->Nome, logotipo);
        if (!naFrente) continue;
        // Drawn after the name label: a higher order, or the same order later in the list.
        const TItemBoleto* rotulo = nullptr;
        // The last label whose name starts with txtNomeBanco wins, whatever suffix it carries.
        for (const TItemBoleto& i : banda.Itens)
            if (i.Nome.startsWith(QLatin1String("txtNomeBanco"))) rotulo = &i;
        QVERIFY(rotulo);
        // Equal Ordem falls back to position: both pointers point into the same Itens list, so the
        // greater address is the later item, which is drawn later.
        const bool depois = logos.first()->Ordem > rotulo->Ordem ||
                            (logos.first()->Ordem == rotulo->Ordem && logos.first() > rotulo);
        QVERIFY2(depois, qPrintable(logos.first()->Nome));
    }
}

void TstExternoLayout::codigoDoBanco_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("codigo");
    // Code and check digit as "bank-digit". The rows show that a correspondent can change the
    // digit printed after the same bank code, and that 748 prints X.
    QTest::newRow("237 correspondente 229") << "237"
                                            << "Correspondente=229"
                                            << "237-2";
    QTest::newRow("237 correspondente 707") << "237"
                                            << "Correspondente=707"
                                            << "237-4";
    QTest::newRow("237") << "237"
                         << ""
                         << "237-2";
    QTest::newRow("748") << "748"
                         << ""
                         << "748-X";
    QTest::newRow("329") << "329"
                         << ""
                         << "329-8";
    QTest::newRow("341 com correspondente próprio") << "341"
                                                    << "Correspondente=341"
                                                    << "341-7";
    QTest::newRow("001") << "001"
                         << ""
                         << "001-9";
    QTest::newRow("033") << "033"
                         << ""
                         << "033-7";
    QTest::newRow("104") << "104"
                         << ""
                         << "104-0";
    QTest::newRow("399") << "399"
                         << ""
                         << "399-9";
    QTest::newRow("021") << "021"
                         << ""
                         << "021-3";
    QTest::newRow("998") << "998"
                         << ""
                         << "998-9";
}

void TstExternoLayout::codigoDoBanco() {
    QFETCH(QString, banco);
    QFETCH(QString, campos);
    QFETCH(QString, codigo);
    TgbTitulo t = tituloExterno(banco, campos + ";Entrega=0;Registro=0");
    PREENCHER_EXTERNO(m, t);
    for (const QString& s : kSufixosExternos)
        QCOMPARE(textoExterno(m, "txtCodigoBanco" + s), codigo);
    // The delivery band must show the same code as a whole visible text.
    QVERIFY(bandaMostraExterno(*m.Banda(BandaComprovanteEntrega), codigo));
}

void TstExternoLayout::tituloDoLocalDePagamento_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("titulo");
    // %1 is the bank name the rule keeps; for 033 it is emptied, so the caption ends with "Agência
    // )".
    const QString qualquer = "Local de Pagamento (Pagável preferencialmente em qualquer Agência %1)";
    QTest::newRow("341") << "341"
                         << "Correspondente=341"
                         << "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)";
    QTest::newRow("399") << "399"
                         << ""
                         << "Local de Pagamento (Pagar preferencialmente em agência do HSBC)";
    QTest::newRow("409") << "409"
                         << ""
                         << "Local de Pagamento:   Até o vencimento pagável em qualquer Banco.";
    QTest::newRow("001") << "001"
                         << ""
                         << "Local de Pagamento";
    QTest::newRow("329") << "329"
                         << ""
                         << "Local de Pagamento";
    QTest::newRow("237 correspondente 229") << "237"
                                            << "Correspondente=229"
                                            << "Local de Pagamento";
    QTest::newRow("237 correspondente 707") << "237"
                                            << "Correspondente=707"
                                            << "Local de Pagamento";
    QTest::newRow("237") << "237"
                         << "" << qualquer.arg("BRADESCO S.A.");
    QTest::newRow("033 nome emptied") << "033"
                                      << "" << qualquer.arg("");
    QTest::newRow("356 nome mantido") << "356"
                                      << "" << qualquer.arg("Banco Real ABN AMRO");
    QTest::newRow("004") << "004"
                         << "" << qualquer.arg("BANCO DO NORDESTE");
    QTest::newRow("104") << "104"
                         << ""
                         << "Local de Pagamento";
    // "=desenho" means the filled caption must equal the design's caption for the same control.
    QTest::newRow("021 legenda do desenho") << "021"
                                            << ""
                                            << "=desenho";
}

void TstExternoLayout::tituloDoLocalDePagamento() {
    QFETCH(QString, banco);
    QFETCH(QString, campos);
    QFETCH(QString, titulo);
    TgbTitulo t = tituloExterno(banco, campos + ";Entrega=0;Registro=0");
    PREENCHER_EXTERNO(m, t);
    const TMapaBoleto desenho = DesenhoBoleto(m.Layout);
    // The delivery band is added to the usual three suffixes, and every caption must also be
    // visible.
    for (const QString& s : kSufixosExternos + QStringList{"Entrega"}) {
        const QString nome = "lblLocalPagamento" + s;
        QCOMPARE(textoExterno(m, nome),
                 titulo == QLatin1String("=desenho") ? textoExterno(desenho, nome) : titulo);
        QVERIFY(m.Item(nome) && m.Item(nome)->Visivel);
    }
}

void TstExternoLayout::textoDoLocalDePagamento_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("fonte"); // 0: as designed
    // Most banks print the title's text in capitals, while 409 prints it as typed. A font of 7 or
    // 8 is forced by the rule, and 0 keeps the design's size for the same control.
    QTest::newRow("001") << "001"
                         << "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO, DEPOIS SÓ NO BANCO" << 7.0;
    QTest::newRow("341") << "341"
                         << "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO, DEPOIS SÓ NO BANCO" << 8.0;
    QTest::newRow("409 como está") << "409"
                                   << "Pagável em qualquer banco até o vencimento, depois só no banco" << 8.0;
    QTest::newRow("104") << "104"
                         << "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO, DEPOIS SÓ NO BANCO" << 0.0;
}

// The payment-location text: the one field of each band that shows the title's LocalPagamento.
void TstExternoLayout::textoDoLocalDePagamento() {
    QFETCH(QString, banco);
    QFETCH(QString, texto);
    QFETCH(double, fonte);
    TgbTitulo t = tituloExterno(banco, "Entrega=0;Registro=0");
    t.LocalPagamento = "Pagável em qualquer banco até o vencimento, depois só no banco";
    PREENCHER_EXTERNO(m, t);
    const TMapaBoleto desenho = DesenhoBoleto(m.Layout);
    // Every band of the map is searched, printed or not; the last item whose text equals the
    // expected one is used.
    for (const TBandaBoleto& banda : m.Bandas) {
        const TItemBoleto* campo = nullptr;
        for (const TItemBoleto& i : banda.Itens)
            if (i.Texto == texto) campo = &i;
        QVERIFY2(campo, qPrintable(banda.Nome));
        // With font 0, the expected size is read from the design's control of the same name.
        const double esperada = fonte > 0 ? fonte : desenho.Item(campo->Nome)->TamanhoFonte;
        QCOMPARE(campo->TamanhoFonte, esperada);
    }
}

void TstExternoLayout::beneficiario_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("nomeEntrega");
    // Names print in capitals. Correspondent 707 appends the second party; 637 appends the CNPJ in
    // the three slips but not on the delivery receipt, and appends nothing when the beneficiary
    // has no document.
    QTest::newRow("sem correspondente") << "001"
                                        << ""
                                        << "FRIGORÍFICO BOA VISTA LTDA"
                                        << "FRIGORÍFICO BOA VISTA LTDA";
    QTest::newRow("correspondente 707") << "237"
                                        << "Correspondente=707"
                                        << "FRIGORÍFICO BOA VISTA LTDA / BANCO DAYCOVAL S.A"
                                        << "FRIGORÍFICO BOA VISTA LTDA / BANCO DAYCOVAL S.A";
    QTest::newRow("correspondente 637") << "399"
                                        << "Correspondente=637"
                                        << "FRIGORÍFICO BOA VISTA LTDA      CNPJ: 11222333000181"
                                        << "FRIGORÍFICO BOA VISTA LTDA";
    QTest::newRow("correspondente 637 sem CNPJ") << "399"
                                                 << "Correspondente=637;CedenteDoc="
                                                 << "FRIGORÍFICO BOA VISTA LTDA"
                                                 << "FRIGORÍFICO BOA VISTA LTDA";
}

void TstExternoLayout::beneficiario() {
    QFETCH(QString, banco);
    QFETCH(QString, campos);
    QFETCH(QString, nome);
    QFETCH(QString, nomeEntrega);
    TgbTitulo t = tituloExterno(banco, campos + ";Entrega=0;Registro=0");
    PREENCHER_EXTERNO(m, t);
    for (const QString& s : kSufixosExternos)
        QCOMPARE(textoExterno(m, "txtNomeCedente" + s), nome);
    QVERIFY2(bandaMostraExterno(*m.Banda(BandaComprovanteEntrega), nomeEntrega), qPrintable(nomeEntrega));
}

// Name, address and title of the beneficiary move with the one-line address (design pixels).
void TstExternoLayout::posicoesDoBeneficiario_data() {
    QTest::addColumn<QString>("endereco");
    QTest::addColumn<QString>("sufixo");
    QTest::addColumn<QList<int>>("posicoes"); // name top, address top, name left, title top
    const QString linha = "Rua das Palmeiras, 100 - Centro - São Paulo/SP";
    // Values are 96-dpi design pixels. Without the one-line address, the name drops to the address
    // row and moves to the left edge: in the payer's receipt, 61 becomes 71 px and 48 becomes 8
    // px.
    QTest::newRow("recibo com endereço") << linha << "" << QList<int>{61, 74, 48, 63};
    QTest::newRow("recibo sem endereço") << ""
                                         << "" << QList<int>{71, 74, 8, 61};
    QTest::newRow("registro com endereço") << linha << "2" << QList<int>{59, 72, 48, 61};
    QTest::newRow("registro sem endereço") << ""
                                           << "2" << QList<int>{68, 72, 8, 59};
    QTest::newRow("compensação com endereço") << linha << "3" << QList<int>{63, 76, 48, 65};
    QTest::newRow("compensação sem endereço") << ""
                                              << "3" << QList<int>{72, 76, 8, 61};
}

void TstExternoLayout::posicoesDoBeneficiario() {
    QFETCH(QString, endereco);
    QFETCH(QString, sufixo);
    QFETCH(QList<int>, posicoes);
    TgbTitulo t = tituloExterno("001", "Registro=0");
    // Set directly rather than through the table, so an empty string is a true empty address.
    t.Cedente.EnderecoCedente = endereco;
    PREENCHER_EXTERNO(m, t);
    const TItemBoleto* nome = m.Item("txtNomeCedente" + sufixo);
    const TItemBoleto* endItem = m.Item("txtEnderecoCedente" + sufixo);
    const TItemBoleto* titulo = m.Item("lblNomeCedente" + sufixo);
    QVERIFY(nome && endItem && titulo);
    QCOMPARE(endItem->Texto, endereco);
    // The address control is hidden exactly when the address is empty.
    QCOMPARE(endItem->Visivel, !endereco.isEmpty());
    // 0.15 mm is a little over half a design pixel (0.26 mm), so each position is pinned to the
    // pixel: 61 px must lie within 16.14 ± 0.15 mm.
    auto perto = [](double mm, int px) { return qAbs(mm - px * kPixelMmExterno) < 0.15; };
    QVERIFY2(perto(nome->Retangulo.top(), posicoes[0]), qPrintable(QString::number(nome->Retangulo.top())));
    QVERIFY2(perto(endItem->Retangulo.top(), posicoes[1]),
             qPrintable(QString::number(endItem->Retangulo.top())));
    QVERIFY2(perto(nome->Retangulo.left(), posicoes[2]), qPrintable(QString::number(nome->Retangulo.left())));
    QVERIFY2(perto(titulo->Retangulo.top(), posicoes[3]),
             qPrintable(QString::number(titulo->Retangulo.top())));
}

void TstExternoLayout::comprovanteDeEntrega() {
    TgbTitulo t = tituloExterno(
        "341",
        "Entrega=0;Registro=1;CodigoAgencia=0057;Carteira=109;CodigoCedente=12345;NossoNumero=12345678");
    PREENCHER_EXTERNO(m, t);
    const TBandaBoleto& entrega = *m.Banda(BandaComprovanteEntrega);
    // The delivery band must be printed, and must show each text below as a whole visible item:
    // code, dates, names, agency, nosso número, currency, amount, and the payment-location text
    // and caption.
    QVERIFY(entrega.Impressa);
    for (const QString& texto :
         {QStringLiteral("341-7"), QStringLiteral("10/05/2024"), QStringLiteral("FRIGORÍFICO BOA VISTA LTDA"),
          QStringLiteral("0057/12345-8"), QStringLiteral("123-1"),
          QDate::currentDate().toString("dd/MM/yyyy"), QStringLiteral("109/12345678-0"), QStringLiteral("R$"),
          QStringLiteral("1.234,56"), QStringLiteral("JOSÉ DA CONCEIÇÃO"),
          QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"),
          QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)")})
        QVERIFY2(bandaMostraExterno(entrega, texto), qPrintable(texto));
    // Exactly one visible mark in the delivery band, and it belongs to bank 341.
    const auto logos = logotiposVisiveisExternos(entrega);
    QCOMPARE(logos.size(), 1);
    QCOMPARE(logos.first()->CodigoBanco, QStringLiteral("341"));
    // HSBC's currency in the delivery receipt.
    TgbTitulo hsbc = tituloExterno("399", "Entrega=0");
    // For bank 399 the delivery receipt's currency reads REAL, as in its other bands.
    QVERIFY(
        bandaMostraExterno(*PreencherBoleto(hsbc).Banda(BandaComprovanteEntrega), QStringLiteral("REAL")));
}

// HSBC's unregistered slip prints no digitable line on the payer's receipt, whatever the switch.
void TstExternoLayout::semRegistroSemLinhaNoRecibo() {
    TgbTitulo t = tituloExterno("399", "CobrancaRegistrada=0;LinhaRecibo=1");
    // The line is computed before the fill from the same values, so it is exactly what the
    // compensation slip prints.
    const QString linha = esperadoExterno(t, "%LD");
    PREENCHER_EXTERNO(m, t);
    // The line is absent from every visible text of the receipt band, even though LinhaRecibo=1
    // asks for it.
    QVERIFY(!bandaMostraExterno(*m.Banda(BandaReciboPagador), linha));
    QVERIFY(bandaMostraExterno(*m.Banda(BandaFichaCompensacao), linha));
}

void TstExternoLayout::tituloDoRelatorio_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("titulo");
    // Titles of registered layouts start with a space and put two spaces before the bank name; the
    // unregistered one has no leading space and uses " - ". The payer keeps its typed case here,
    // unlike on the printed slips.
    QTest::newRow("geral") << "341"
                           << ""
                           << " Cobrança - 123-1  Banco Itaú S.A. - Sacado: José da Conceição";
    QTest::newRow("Caixa") << "104"
                           << ""
                           << " Cobrança - 123-1  Caixa Econ. Federal - Sacado: José da Conceição";
    QTest::newRow("Banestes") << "021"
                              << ""
                              << " Cobrança - 123-1  BANESTES - Sacado: José da Conceição";
    QTest::newRow("399 sem registro") << "399"
                                      << "CobrancaRegistrada=0"
                                      << "Cobrança - 123-1 - HSBC - Sacado: José da Conceição";
}

void TstExternoLayout::tituloDoRelatorio() {
    QFETCH(QString, banco);
    QFETCH(QString, campos);
    QFETCH(QString, titulo);
    TgbTitulo t = tituloExterno(banco, campos);
    // Titulo is the report's title, read from the filled map without printing anything.
    QCOMPARE(PreencherBoleto(t).Titulo, titulo);
}

void TstExternoLayout::bandasImpressas_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<int>("entrega");
    QTest::addColumn<int>("registro");
    QTest::addColumn<int>("paginas");
    // The general layout's heights (187, 367, 339, 378 pixels under a 5 mm margin) give these
    // pages; the other layouts are paged from their own band heights (-1).
    QTest::newRow("001 padrão") << "001" << int(aNao) << int(tNao) << 1;
    // Worked out from the design heights, below the 5 mm top margin of the 297 mm page: delivery,
    // receipt and compensation take 49.48 + 97.10 + 100.01 = 246.6 mm of the 292 mm. Receipt,
    // registration and compensation take 286.8 mm, so each fits on one page. All four take 336.3
    // mm, so the compensation slip moves to a second page.
    QTest::newRow("001 com entrega") << "001" << int(aSim) << int(tNao) << 1;
    QTest::newRow("001 com registro") << "001" << int(aNao) << int(tSim) << 1;
    QTest::newRow("001 com as quatro") << "001" << int(aSim) << int(tSim) << 2;
    // For 104 and 021 the expected count is computed in the test from their own band heights.
    for (const char* banco : {"104", "021"}) {
        QTest::addRow("%s padrão", banco) << banco << int(aNao) << int(tNao) << -1;
        QTest::addRow("%s com entrega", banco) << banco << int(aSim) << int(tNao) << -1;
        QTest::addRow("%s com registro", banco) << banco << int(aNao) << int(tSim) << -1;
        QTest::addRow("%s com as quatro", banco) << banco << int(aSim) << int(tSim) << -1;
    }
}

void TstExternoLayout::bandasImpressas() {
    QFETCH(QString, banco);
    QFETCH(int, entrega);
    QFETCH(int, registro);
    QFETCH(int, paginas);
    TgbTitulo t = tituloExterno(banco);
    // By default neither the delivery receipt nor the registration slip prints, which the rows
    // rely on.
    QCOMPARE(t.ImprimeComprovanteEntrega, aNao);
    QCOMPARE(t.ImprimeFichaRegistro, tNao);
    t.ImprimeComprovanteEntrega = TImprimeComprovanteEntrega(entrega);
    t.ImprimeFichaRegistro = TImprimeFichaRegistro(registro);
    PREENCHER_EXTERNO(m, t);
    if (paginas < 0) {
        // A band goes to a new page when it does not fit below the one before.
        paginas = 1;
        double usado = 0;
        // Usable height is 297 - 5 - 0 = 292 mm for the A4 page and its margins.
        const double util = m.Pagina.height() - m.Margens.top() - m.Margens.bottom();
        for (const TBandaBoleto& b : m.Bandas) {
            if (!b.Impressa) continue;
            // The first band on a page is always placed, even if taller than the page. A later
            // band moves on when it would pass the usable height by more than 0.01 mm.
            if (usado > 0 && usado + b.Altura > util + 0.01) {
                ++paginas;
                usado = 0;
            }
            usado += b.Altura;
        }
    }
    QCOMPARE(m.Banda(BandaComprovanteEntrega)->Impressa, entrega == aSim);
    QCOMPARE(m.Banda(BandaReciboPagador)->Impressa, true);
    QCOMPARE(m.Banda(BandaFichaRegistro)->Impressa, registro == tSim);
    QCOMPARE(m.Banda(BandaFichaCompensacao)->Impressa, true);
    // The map's own page count must match the expected count, and so must the report document
    // built from the map.
    QCOMPARE(m.Paginas, paginas);
    const brexa::report::Document d = DocumentoBoleto(m);
    QCOMPARE(d.pageCount(), paginas);
    QCOMPARE(d.pageSizeMm(), QSizeF(210, 297));
    // Bands follow each other in print order without overlapping, and stay inside the page.
    const TBandaBoleto* anterior = nullptr;
    for (const TBandaBoleto& b : m.Bandas) {
        if (!b.Impressa) continue;
        // Every printed band starts below the 5 mm top margin and ends on the page.
        QVERIFY(b.Topo >= 5 - 0.01);
        QVERIFY(b.Topo + b.Altura <= 297 + 0.01);
        // On the same page, a band starts no higher than the previous band's bottom, and page
        // numbers never go backwards.
        if (anterior && anterior->Pagina == b.Pagina)
            QVERIFY(b.Topo >= anterior->Topo + anterior->Altura - 0.01);
        if (anterior) QVERIFY(b.Pagina >= anterior->Pagina);
        anterior = &b;
    }
    QStringList textos;
    for (int p = 0; p < d.pageCount(); ++p)
        textos += d.pageTexts(p);
    // The band captions appear in the rendered texts only when their band was printed.
    QCOMPARE(textos.contains("Comprovante de Entrega"), entrega == aSim);
    QCOMPARE(textos.contains("Ficha de Registro"), registro == tSim);
}

// The compensation slip's symbol: the 44 digits as interleaved 2 of 5, narrow bar 0.254 mm,
// about 103 mm in all.
void TstExternoLayout::codigoDeBarrasNoMapa_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("campoLivre"); // "" when the row does not pin it
    // Free fields pinned by the rules' own worked examples, compared with code digits 20 to 44.
    QTest::newRow("341 exemplo") << "341"
                                 << "CodigoAgencia=0057;Carteira=109;CodigoCedente=12345;NossoNumero=12345678"
                                 << "1091234567800057123457000";
    QTest::newRow("104 exemplo") << "104"
                                 << "CodigoCedente=123456;DigitoCodigoCedente=7;NossoNumero=24000000000000001"
                                 << "1234567000200040000000018";
    QTest::newRow("021 exemplo") << "021"
                                 << "NumeroConta=1234567;DigitoConta=8;NossoNumero=12345678"
                                 << "1234567800012345678402103";
    QTest::newRow("399 sem registro") << "399"
                                      << "CobrancaRegistrada=0"
                                      << "";
    // The due date falls on the skipped-midnight day, and the due-date factor must still be the
    // plain day count.
    QTest::newRow("vencimento no início do horário de verão") << "001"
                                                              << "Vencimento=2018-11-04"
                                                              << "";
    QTest::newRow("valor zero") << "237"
                                << "Centavos=0"
                                << "";
}

void TstExternoLayout::codigoDeBarrasNoMapa() {
    QFETCH(QString, banco);
    QFETCH(QString, campos);
    QFETCH(QString, campoLivre);
    TgbTitulo t = tituloExterno(banco, campos);
    // The code is taken from a copy, so computing it cannot change the title the fill gets.
    const QString codigo = TgbTitulo(t).CodigoBarra().Codigo;
    PREENCHER_EXTERNO(m, t);
    const TItemBoleto* barras = m.Item("imgCodigoBarras3");
    QVERIFY(barras);
    QCOMPARE(barras->Tipo, TTipoItemBoleto::CodigoBarras);
    QVERIFY(barras->Visivel);
    QCOMPARE(barras->Texto, codigo);
    // The 44 digits are laid out as bank at positions 0-2, currency at 3, check digit at 4,
    // due-date factor at 5-8, amount at 9-18 and free field at 19-43.
    QCOMPARE(codigo.size(), 44);
    if (!campoLivre.isEmpty()) QCOMPARE(codigo.mid(19), campoLivre);
    // The factor is the number of days from the base date fixed here to the due date.
    QCOMPARE(codigo.mid(5, 4), QString::number(QDate(1997, 10, 7).daysTo(t.DataVencimento)));
    // Amount in cents, zero-padded to ten digits: 123456 cents gives 0000123456.
    QCOMPARE(codigo.mid(9, 10), QString::number(t.ValorDocumento.centavos()).rightJustified(10, '0'));
    // The bar pattern must give back the same 44 digits.
    QCOMPARE(brexa::bankslips::teste::digitosDasBarras(barras->Barras), codigo);
    QVERIFY2(qAbs(barras->LarguraEstreita - 0.254) < 0.01,
             qPrintable(QString::number(barras->LarguraEstreita)));
    QCOMPARE(barras->RazaoLarga, 3.0);
    // Each '1' in Barras counts as a wide element (3 × narrow) and anything else as narrow. With
    // the start pattern, 44 digits and the stop pattern, interleaved 2 of 5 has 138 narrow and 89
    // wide elements, or 405 narrow widths: 405 × 0.254 = 102.87 mm.
    double largura = 0;
    for (QChar c : barras->Barras)
        largura +=
            c == QLatin1Char('1') ? barras->LarguraEstreita * barras->RazaoLarga : barras->LarguraEstreita;
    QVERIFY2(qAbs(largura - 102.87) < 0.5, qPrintable(QString::number(largura)));
    // The control's rectangle must hold the whole symbol.
    QVERIFY(barras->Retangulo.width() >= largura - 0.01);
    QCOMPARE(textoExterno(m, "txtLinhaDigitavel3"), TgbTitulo(t).CodigoBarra().LinhaDigitavel());
}

// A text longer than its field is cut at the field's edge: it never runs over its neighbours.
void TstExternoLayout::textoLongoNaoInvadeVizinhos_data() {
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("item");
    // 300 'W's are wider than any field at the slip's font sizes.
    const QString longo = QString(300, QLatin1Char('W'));
    QTest::newRow("pagador") << "SacadoNome=" + longo << "txtSacadoNome";
    QTest::newRow("beneficiário") << "CedenteNome=" + longo << "txtNomeCedente";
    QStringList linhas;
    for (int i = 0; i < 12; ++i)
        linhas << longo;
    // Twelve such lines also overflow the instruction memo in height.
    QTest::newRow("instruções") << "Instrucoes=" + linhas.join(QLatin1Char('|')) << "txtInstrucoes";
}

void TstExternoLayout::textoLongoNaoInvadeVizinhos() {
    QFETCH(QString, campos);
    QFETCH(QString, item);
    TgbTitulo longo = tituloExterno("001", campos);
    // The short title has the same field set to empty: campos cut just after the '=' gives, for
    // example, "SacadoNome=".
    TgbTitulo curto = tituloExterno("001", campos.left(campos.indexOf(QLatin1Char('=')) + 1));
    PREENCHER_EXTERNO(mLongo, longo);
    PREENCHER_EXTERNO(mCurto, curto);
    const double dpi = 150;
    // Both maps are rendered at 150 dpi, and only pixels that differ between the two pages are
    // counted.
    const QImage a = DocumentoBoleto(mLongo).pageImage(0, dpi).convertToFormat(QImage::Format_RGB32);
    const QImage b = DocumentoBoleto(mCurto).pageImage(0, dpi).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(a.size(), b.size());
    // The field in each printed band, with one dot of slack around it for antialiasing.
    const double pxPorMm = dpi / 25.4;
    QList<QRect> caixas;
    for (const TBandaBoleto& banda : mLongo.Bandas) {
        if (!banda.Impressa) continue;
        for (const TItemBoleto& i : banda.Itens) {
            // Matches the field in every band by its name with or without the 2 or 3 suffix.
            if (i.Nome != item && i.Nome != item + "2" && i.Nome != item + "3") continue;
            // RetanguloNaPagina places the item in page millimetres, taking the band's position
            // into account.
            const QRectF r = mLongo.RetanguloNaPagina(banda, i);
            // Floor and ceil cover partly touched dots; minus one at the origin and plus three on
            // the size add one dot of slack on every side.
            caixas << QRect(qFloor(r.left() * pxPorMm) - 1, qFloor(r.top() * pxPorMm) - 1,
                            qCeil(r.width() * pxPorMm) + 3, qCeil(r.height() * pxPorMm) + 3);
        }
    }
    // Only the payer's receipt and the compensation slip print by default, so exactly two boxes
    // are expected.
    QCOMPARE(caixas.size(), 2);
    int dentroMudou = 0, foraMudou = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            const bool dentro =
                std::any_of(caixas.cbegin(), caixas.cend(), [&](const QRect& r) { return r.contains(x, y); });
            (dentro ? dentroMudou : foraMudou) += 1;
        }
    // The long text must change something inside its field and nothing outside the boxes.
    QVERIFY(dentroMudou > 0);
    QCOMPARE(foraMudou, 0);
}

// A title that cannot be printed stops the fill with the engine's message.
void TstExternoLayout::tituloRecusado_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("mensagem"); // "" for a conversion error
    // An empty nosso número, or one made only of zeros, is refused with a message that quotes it
    // between parentheses.
    QTest::newRow("nosso número vazio") << "001"
                                        << "NossoNumero="
                                        << "Nosso Número em branco ou Inválido ()!";
    QTest::newRow("nosso número zero") << "001"
                                       << "NossoNumero=0"
                                       << "Nosso Número em branco ou Inválido (0)!";
    QTest::newRow("nosso número zeros") << "001"
                                        << "NossoNumero=0000000"
                                        << "Nosso Número em branco ou Inválido (0000000)!";
    QTest::newRow("nosso número zero, sem registro") << "399"
                                                     << "CobrancaRegistrada=0;NossoNumero=0"
                                                     << "Nosso Número em branco ou Inválido (0)!";
    QTest::newRow("nosso número zero, Caixa") << "104"
                                              << "NossoNumero=000"
                                              << "Nosso Número em branco ou Inválido (000)!";
    // A letter raises a conversion error, which the row marks with an empty message.
    QTest::newRow("nosso número com letra") << "001"
                                            << "NossoNumero=12A45"
                                            << "";
    // An unregistered bank code is refused, and the wording depends on ImprimirDigito.
    QTest::newRow("banco sem regra") << "999"
                                     << "ImprimirDigito=0"
                                     << "O banco 999 não está disponível";
    QTest::newRow("banco sem regra, com dígito") << "999"
                                                 << "ImprimirDigito=1"
                                                 << "Os boletos para o banco 999 não estão disponíveis";
    QTest::newRow("banco em branco") << "000"
                                     << "ImprimirDigito=0"
                                     << "O banco 000 não está disponível";
}

void TstExternoLayout::tituloRecusado() {
    QFETCH(QString, banco);
    QFETCH(QString, campos);
    QFETCH(QString, mensagem);
    TgbTitulo t = tituloExterno(banco, campos);
    try {
        PreencherBoleto(t);
        // Reached only if the fill returned normally.
        QFAIL("the fill accepted the title");
    } catch (const EgbConversao&) {
        QVERIFY2(mensagem.isEmpty(), "a conversion error where the message was expected");
    } catch (const EgbErro& e) {
        QCOMPARE(e.Mensagem(), mensagem);
    }
}

// ---------------------------------------------------------------------------------------------
// Bank marks

void TstExternoLayout::arquivoDoLogotipo() {
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    // A plain red picture, so its pixels can be found on the rendered page.
    QImage marca(40, 20, QImage::Format_RGB32);
    marca.fill(Qt::red);
    QVERIFY(marca.save(pasta.filePath("341.png")));
    QVERIFY(marca.save(pasta.filePath("237.jpg")));
    // The file is found by bank code with a .png or .jpg extension; a missing file or an empty
    // folder gives an empty path.
    QCOMPARE(ArquivoLogotipo(pasta.path(), "341"), pasta.filePath("341.png"));
    QCOMPARE(ArquivoLogotipo(pasta.path(), "237"), pasta.filePath("237.jpg"));
    QCOMPARE(ArquivoLogotipo(pasta.path(), "033"), QString());
    QCOMPARE(ArquivoLogotipo(QString(), "341"), QString());

    // With the picture the box draws it and no longer spells the bank; without it, code and name.
    TgbTitulo t = tituloExterno("341");
    // TOpcoesBoleto carries the logo folder into the fill.
    const TMapaBoleto comImagem = PreencherBoleto(t, TOpcoesBoleto{pasta.path()});
    const TItemBoleto* logo = comImagem.Item("imgNomeBancoItau");
    QVERIFY(logo && logo->Visivel);
    QCOMPARE(logo->ArquivoImagem, pasta.filePath("341.png"));
    const brexa::report::Document d = DocumentoBoleto(comImagem);
    // With the picture drawn, the bank's name is no longer among the page texts.
    QVERIFY(!d.pageTexts(0).contains(QStringLiteral("Banco Itaú S.A.")));
    const QImage pagina = d.pageImage(0, 96);
    const TBandaBoleto* recibo = comImagem.Banda(BandaReciboPagador);
    const QRectF r = comImagem.RetanguloNaPagina(*recibo, *logo);
    // Page dots per millimetre from the rendered width: at 96 dpi, about 794 / 210 ≈ 3.78.
    const double pxPorMm = pagina.width() / 210.0;
    int vermelhos = 0;
    // Counts strongly red dots inside the logo's page rectangle; more than 100 means the picture
    // was drawn there.
    for (int y = qRound(r.top() * pxPorMm); y < qRound(r.bottom() * pxPorMm); ++y)
        for (int x = qRound(r.left() * pxPorMm); x < qRound(r.right() * pxPorMm); ++x) {
            const QColor cor = pagina.pixelColor(x, y);
            vermelhos += cor.red() > 200 && cor.green() < 80 && cor.blue() < 80;
        }
    QVERIFY2(vermelhos > 100, qPrintable(QString::number(vermelhos)));

    // A bank whose picture the folder lacks keeps its code and name.
    TgbTitulo santander = tituloExterno("033");
    const TMapaBoleto semImagem = PreencherBoleto(santander, TOpcoesBoleto{pasta.path()});
    // Bank 033 has no file in the folder, so its logo keeps an empty path.
    QCOMPARE(semImagem.Item("imgNomeBancoSantander")->ArquivoImagem, QString());
}

void TstExternoLayout::logotipoSemImagemMostraCodigoENome() {
    TgbTitulo t = tituloExterno("341");
    PREENCHER_EXTERNO(m, t);
    const TItemBoleto* logo = m.Item("imgNomeBancoItau");
    QVERIFY(logo && logo->Visivel);
    // Without a logo folder, the mark carries the bank code and name as text, and the rendered
    // page shows them.
    QCOMPARE(logo->ArquivoImagem, QString());
    QCOMPARE(logo->CodigoBanco, QStringLiteral("341"));
    QCOMPARE(logo->Texto, QStringLiteral("Banco Itaú S.A."));
    const QStringList textos = DocumentoBoleto(m).pageTexts(0);
    QVERIFY(textos.contains(QStringLiteral("Banco Itaú S.A.")));
    // The code only needs to appear inside some page text.
    QVERIFY(textos.filter(QStringLiteral("341")).size() >= 1);
}

// ---------------------------------------------------------------------------------------------
// Outputs

void TstExternoLayout::nomeDoArquivoPdf_data() {
    QTest::addColumn<QString>("nossoNumero");
    QTest::addColumn<QString>("documento");
    QTest::addColumn<QString>("nome");
    // Expected names are "Tit", the nosso número and the document number, then the moment's day,
    // month, year, hours, minutes and seconds, then ".pdf".
    QTest::newRow("simples") << "12345678"
                             << "123-1"
                             << "Tit12345678123-104112018130509.pdf";
    // Slashes, backslashes and the characters : * ? " < > | are dropped so the name stays a single
    // file inside the folder; dots are kept.
    QTest::newRow("barras e proibidos") << "12/3"
                                        << "a\\b:c*?\"<>|d"
                                        << "Tit123abcd04112018130509.pdf";
    QTest::newRow("fuga da pasta") << ".."
                                   << "/etc/passwd"
                                   << "Tit..etcpasswd04112018130509.pdf";
}

void TstExternoLayout::nomeDoArquivoPdf() {
    QFETCH(QString, nossoNumero);
    QFETCH(QString, documento);
    QFETCH(QString, nome);
    TgbTitulo t = tituloExterno("001");
    t.NossoNumero = nossoNumero;
    t.NumeroDocumento = documento;
    // The day clocks skipped midnight in Brazil; at one in the afternoon it exists everywhere.
    QCOMPARE(NomeArquivoPDFTitulo(t, QDateTime(QDate(2018, 11, 4), QTime(13, 5, 9))), nome);
}

// One A4 page per prepared page, the file in the asked folder, the instruction lines handed back.
void TstExternoLayout::gerarPdf_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("campos");
    QTest::addColumn<int>("paginas");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QStringList>("ausentes");
    QTest::newRow("padrão, vencimento no horário de verão")
        << "001"
        << "Vencimento=2018-11-04;Padrao=1;ValorMoraJuros=35" << 1
        << QStringList{"04/11/2018", "JOSÉ DA CONCEIÇÃO", "Recibo do Pagador", "Cobrar juros de R$ 0,35"}
        << QStringList{"Comprovante de Entrega", "Ficha de Registro"};
    QTest::newRow("as quatro bandas")
        << "237"
        << "Entrega=0;Registro=0" << 2
        << QStringList{"Comprovante de Entrega", "Ficha de Registro", "BRADESCO S.A."} << QStringList{};
    QTest::newRow("Caixa") << "104"
                           << "" << 1 << QStringList{"Local de Pagamento", "104-0"} << QStringList{};
    QTest::newRow("HSBC sem registro")
        << "399"
        << "CobrancaRegistrada=0" << 1 << QStringList{"CNR - COBRANÇA NÃO REGISTRADA", "HSBC"}
        << QStringList{};
    QTest::newRow("nome longo e valor zero")
        << "341"
        << "Centavos=0;SacadoNome=Cooperativa dos Produtores Rurais do Vale do São Francisco e Região "
           "Metropolitana"
        << 1 << QStringList{"0,00", "COOPERATIVA DOS PRODUTORES"} << QStringList{};
}

void TstExternoLayout::gerarPdf() {
    QFETCH(QString, banco);
    QFETCH(QString, campos);
    QFETCH(int, paginas);
    QFETCH(QStringList, textos);
    QFETCH(QStringList, ausentes);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    TgbTitulo t = tituloExterno(banco, campos);
    // The expected digitable line is taken from a copy before GerarPDF sees the title.
    const QString linha = TgbTitulo(t).CodigoBarra().LinhaDigitavel();
    // A stale line lets the test show that the list is replaced rather than appended to.
    QStringList instrucoes{"linha de antes"};
    const QString caminho = GerarPDF(t, "X", "A", instrucoes, pasta.path());
    QVERIFY(QFile::exists(caminho));
    QCOMPARE(QFileInfo(caminho).absolutePath(), QDir(pasta.path()).absolutePath());
    const QString nome = QFileInfo(caminho).fileName();
    // The nosso número and document number are escaped because they may hold regex characters;
    // \d{14} is the time stamp.
    QVERIFY2(QRegularExpression("^Tit" + QRegularExpression::escape(t.NossoNumero + t.NumeroDocumento) +
                                "\\d{14}\\.pdf$")
                 .match(nome)
                 .hasMatch(),
             qPrintable(nome));
    // The folder holds only the PDF, so no temporary file remains.
    QCOMPARE(arquivosExternos(pasta.path()), QStringList{nome});
    // instrucoes comes back as the fill's own instruction lines.
    QCOMPARE(instrucoes, PreencherBoleto(t).Instrucoes);
    QVERIFY(!instrucoes.contains("linha de antes"));

    QSizeF pts;
    // Page count from pdfinfo, and A4 size in points within one point: 595.3 × 841.9.
    QCOMPARE(paginasDoPdfExterno(caminho, &pts), paginas);
    QVERIFY2(qAbs(pts.width() - 595.3) < 1 && qAbs(pts.height() - 841.9) < 1,
             qPrintable(QString("%1 x %2").arg(pts.width()).arg(pts.height())));
    const QString texto = textoDoPdfExterno(caminho);
    // The digitable line must be extractable from the PDF as text.
    QVERIFY2(texto.contains(linha), qPrintable(linha));
    for (const QString& s : textos)
        QVERIFY2(texto.contains(s), qPrintable(s));
    for (const QString& s : ausentes)
        QVERIFY2(!texto.contains(s), qPrintable(s));
}

// Printed bars: vector rectangles, ~0.254 mm narrow, ~102.87 mm across, read back by a scanner.
void TstExternoLayout::gerarPdfBarrasVetoriais() {
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    // Bank 341, with the due date on the skipped-midnight day.
    TgbTitulo t = tituloExterno("341", "Vencimento=2018-11-04");
    const QString codigo = TgbTitulo(t).CodigoBarra().Codigo;
    QStringList instrucoes;
    const QString caminho = GerarPDF(t, "X", "A", instrucoes, pasta.path());
    QVERIFY(QFile::exists(caminho));

    // No picture in the file: the bars are drawn, not pasted.
    const QString imagens = QString::fromUtf8(rodarExterno("pdfimages", {"-list", caminho}).saida)
                                .split('\n', Qt::SkipEmptyParts)
                                .mid(2)
                                .join('\n');
    // pdfimages -list prints two header lines, dropped with mid(2); any line left would be an
    // embedded picture.
    QVERIFY2(imagens.isEmpty(), qPrintable(imagens));

    // Rendered at 300 dpi in gray to pagina.png in the temporary folder.
    const QImage pagina = paginaDoPdfExterna(caminho, 0, 300, pasta.path());
    QVERIFY(!pagina.isNull());
    // zbar must read exactly one interleaved 2 of 5 symbol, equal to the 44-digit code.
    QCOMPARE(codigosLidosExterno(pasta.filePath("pagina.png")), QStringList{codigo});

    PREENCHER_EXTERNO(m, t);
    const TBandaBoleto& banda = *m.Banda(BandaFichaCompensacao);
    const QRectF r = m.RetanguloNaPagina(banda, *m.Item("imgCodigoBarras3"));
    const double pxPorMm = 300 / 25.4;
    // One pixel row through the middle of the bar code's rectangle, from 3 mm before it to 3 mm
    // after it, clamped to the image.
    const int y = qRound(r.center().y() * pxPorMm);
    const int x0 = qMax(0, qRound((r.left() - 3) * pxPorMm));
    const int x1 = qMin(pagina.width() - 1, qRound((r.right() + 3) * pxPorMm));
    QList<int> barras;
    int primeiro = -1, ultimo = -1, corrida = 0;
    for (int x = x0; x <= x1; ++x) {
        // Dark runs (gray below 128) are bars; primeiro and ultimo mark the first and last dark
        // dot, which bound the symbol.
        const bool escuro = qGray(pagina.pixel(x, y)) < 128;
        if (escuro) {
            if (primeiro < 0) primeiro = x;
            ultimo = x;
            ++corrida;
        } else if (corrida) {
            barras << corrida;
            corrida = 0;
        }
    }
    // A run that touches the scan's right end is closed here.
    if (corrida) barras << corrida;
    QCOMPARE(barras.size(), 114); // bars at the even places of 227 elements
    const int estreita = *std::min_element(barras.cbegin(), barras.cend());
    const int larga = *std::max_element(barras.cbegin(), barras.cend());
    // At 300 dpi a 0.254 mm narrow bar is 3 dots and a wide one 9, so runs of 2-4 and 8-10 allow
    // one dot of rendering error.
    QVERIFY2(estreita >= 2 && estreita <= 4, qPrintable(QString::number(estreita)));
    QVERIFY2(larga >= 8 && larga <= 10, qPrintable(QString::number(larga)));
    // Symbol width in millimetres from its dot extent; it must be within 1 mm of 102.87.
    const double simboloMm = (ultimo - primeiro + 1) / pxPorMm;
    QVERIFY2(qAbs(simboloMm - 102.87) < 1.0, qPrintable(QString::number(simboloMm)));
}

void TstExternoLayout::gerarPdfRecusadoNaoEscreve_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("campos");
    QTest::addColumn<QString>("mensagem");
    // The same refusals as in tituloRecusado, now through GerarPDF.
    QTest::newRow("nosso número vazio") << "001"
                                        << "NossoNumero="
                                        << "Nosso Número em branco ou Inválido ()!";
    QTest::newRow("nosso número zero") << "341"
                                       << "NossoNumero=00"
                                       << "Nosso Número em branco ou Inválido (00)!";
    QTest::newRow("nosso número com letra") << "001"
                                            << "NossoNumero=1A"
                                            << "";
    QTest::newRow("banco sem regra") << "999"
                                     << ""
                                     << "O banco 999 não está disponível";
}

void TstExternoLayout::gerarPdfRecusadoNaoEscreve() {
    QFETCH(QString, banco);
    QFETCH(QString, campos);
    QFETCH(QString, mensagem);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    TgbTitulo t = tituloExterno(banco, campos);
    QStringList instrucoes{"linha de antes"};
    // A sentinel path: had GerarPDF returned, this value would have changed.
    QString caminho = QStringLiteral("não mudou");
    try {
        caminho = GerarPDF(t, "X", "A", instrucoes, pasta.path());
        QFAIL("GerarPDF accepted the title");
    } catch (const EgbConversao&) {
        QVERIFY(mensagem.isEmpty());
    } catch (const EgbErro& e) {
        QCOMPARE(e.Mensagem(), mensagem);
    }
    // GerarPDF never returned and the folder stays empty, so no partial file was written.
    QCOMPARE(caminho, QStringLiteral("não mudou"));
    QCOMPARE(arquivosExternos(pasta.path()), QStringList());
}

// A folder that cannot hold files: the clerk reads why, and nothing is left behind.
void TstExternoLayout::gerarPdfPastaSemEscrita() {
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    // An empty regular file stands where the output folder would be.
    QFile bloqueio(pasta.filePath("arquivo"));
    QVERIFY(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    TgbTitulo t = tituloExterno("001");
    QStringList instrucoes;
    // Two targets, the file itself and a folder below a file; neither can hold the PDF.
    for (const QString& destino : {pasta.filePath("arquivo"), pasta.filePath("arquivo/sub")}) {
        try {
            GerarPDF(t, "X", "A", instrucoes, destino);
            QFAIL(qPrintable("GerarPDF wrote into " + destino));
        } catch (const brexa::report::ReportError& e) {
            QVERIFY(!e.message().trimmed().isEmpty());
        }
        // The folder still holds only the blocking file, and that file is still empty.
        QCOMPARE(arquivosExternos(pasta.path()), QStringList{"arquivo"});
        QCOMPARE(QFileInfo(pasta.filePath("arquivo")).size(), 0);
    }
}

// "V": the file is written and the same slip is shown.
void TstExternoLayout::gerarPdfEVisualizar() {
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    TgbTitulo t = tituloExterno("001");
    // Computed from a copy before GerarPDF runs.
    const QString linha = TgbTitulo(t).CodigoBarra().LinhaDigitavel();
    QStringList textos;
    // The watcher is armed before the call, so it is already polling when the viewer opens; it
    // reads every page's texts and closes the window.
    const auto vigia = quandoVisualizadorExterno([&](brexa::report::Viewer* v) {
        for (int p = 0; p < v->pageCount(); ++p)
            textos += v->document().pageTexts(p);
    });
    QStringList instrucoes;
    const QString caminho = GerarPDF(t, "V", "A", instrucoes, pasta.path());
    QVERIFY(QFile::exists(caminho));
    // The viewer showed the slip (its texts hold the digitable line), and the file was still
    // written, one page long.
    QVERIFY(textos.contains(linha));
    QCOMPARE(paginasDoPdfExterno(caminho), 1);
}

void TstExternoLayout::gerarPdfSemImpressoraPdf() {
    // The test only runs on stations without a PDF printer, the case it covers.
    if (!EscolherImpressoraPDF(brexa::report::printerNames()).isEmpty())
        QSKIP("the station has a PDF printer");
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    TgbTitulo t = tituloExterno("237");
    QStringList instrucoes;
    // Without a PDF printer, the file is still written, one page long.
    const QString caminho = GerarPDF(t, "X", "S", instrucoes, pasta.path());
    QVERIFY(QFile::exists(caminho));
    QCOMPARE(paginasDoPdfExterno(caminho), 1);
}

void TstExternoLayout::escolherImpressoraPdf_data() {
    QTest::addColumn<QStringList>("impressoras");
    QTest::addColumn<QString>("escolhida");
    QTest::newRow("primeira com PDF")
        << QStringList{"HP LaserJet", "Microsoft Print to PDF", "CutePDF Writer"} << "Microsoft Print to PDF";
    QTest::newRow("minúsculas") << QStringList{"Epson", "pdfcreator"} << "pdfcreator";
    QTest::newRow("no meio do nome") << QStringList{"Rede\\ImpressoraPdfSala"} << "Rede\\ImpressoraPdfSala";
    QTest::newRow("nenhuma") << QStringList{"HP LaserJet", "Epson"} << "";
    QTest::newRow("vazia") << QStringList{} << "";
}

void TstExternoLayout::escolherImpressoraPdf() {
    QFETCH(QStringList, impressoras);
    QFETCH(QString, escolhida);
    QCOMPARE(EscolherImpressoraPDF(impressoras), escolhida);
}

void TstExternoLayout::imagemBoleto() {
    TgbTitulo t = tituloExterno("237");
    const QString codigo = TgbTitulo(t).CodigoBarra().Codigo;
    const QImage imagem = ImagemBoleto(t);
    // 794 × 1123 is A4 at 96 dpi: 210 / 25.4 × 96 ≈ 793.7 and 297 / 25.4 × 96 ≈ 1122.5.
    QCOMPARE(imagem.size(), QSize(794, 1123));
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
    int pretos = 0, cinzas = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            // Alpha is masked off. A dot counts as black only at 0, and as grey when it is neither
            // black nor white.
            const QRgb p = rgb.pixel(x, y) & 0xffffff;
            pretos += p == 0;
            cinzas += p != 0 && p != 0xffffff;
        }
    // The picture must be pure black and white, with enough black dots to hold a slip.
    QCOMPARE(cinzas, 0);
    QVERIFY(pretos > 1000);
    const QString arquivo = fPasta.filePath("imagem.png");
    QVERIFY(imagem.save(arquivo));
    // The saved picture must scan as the same 44-digit code.
    QCOMPARE(codigosLidosExterno(arquivo), QStringList{codigo});
}

// The picture takes the general layout whatever the bank: a Caixa title's picture is the
// general layout's page, not the Caixa one's.
void TstExternoLayout::imagemBoletoSempreLayoutGeral() {
    TgbTitulo t = tituloExterno("104");
    const QImage imagem = ImagemBoleto(t).convertToFormat(QImage::Format_RGB32);
    // Renders the same title forced into the given layout at 96 dpi, with bars also at 96 dpi,
    // scales it to the picture's size, and counts dots whose darkness differs from the picture.
    auto diferenca = [&](TLayoutBoleto layout) {
        TgbTitulo copia(t);
        TOpcoesDocumentoBoleto opcoes;
        opcoes.BarrasEmPontosPorPolegada = 96;
        const QImage outra = DocumentoBoleto(PreencherBoleto(copia, layout), opcoes)
                                 .pageImage(0, 96)
                                 .convertToFormat(QImage::Format_RGB32)
                                 .scaled(imagem.size());
        int n = 0;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                n += (qGray(imagem.pixel(x, y)) < 128) != (qGray(outra.pixel(x, y)) < 128);
        return n;
    };
    const int geral = diferenca(TLayoutBoleto::Boleto);
    const int caixa = diferenca(TLayoutBoleto::Boleto104);
    // The picture must differ from the general layout's page by less than a third as many dots as
    // it differs from layout 104's.
    QVERIFY2(geral * 3 < caixa, qPrintable(QString("%1 vs %2").arg(geral).arg(caixa)));
}

void TstExternoLayout::imagemFichaCompensacao() {
    TgbTitulo t = tituloExterno("237", "Registro=0");
    const QString codigo = TgbTitulo(t).CodigoBarra().Codigo;
    // The picture holds only the compensation slip, at full A4 width, and must still scan as the
    // title's code.
    const QImage ficha = ImagemFichaCompensacao(t);
    QCOMPARE(ficha.size(), QSize(794, 1123 - 719));
    const QString arquivo = fPasta.filePath("ficha.png");
    QVERIFY(ficha.save(arquivo));
    QCOMPARE(codigosLidosExterno(arquivo), QStringList{codigo});
}

void TstExternoLayout::visualizar() {
    // Delivery and registration are switched on, so the viewer holds two pages.
    TgbTitulo t = tituloExterno("341", "Entrega=0;Registro=0");
    const QString linha = TgbTitulo(t).CodigoBarra().LinhaDigitavel();
    int paginas = -1;
    QStringList textos;
    // The step records page count and texts while the viewer is open; the test goes on after the
    // watcher closes the window.
    const auto vigia = quandoVisualizadorExterno([&](brexa::report::Viewer* v) {
        paginas = v->pageCount();
        for (int p = 0; p < v->pageCount(); ++p)
            textos += v->document().pageTexts(p);
    });
    Visualizar(t);
    QCOMPARE(paginas, 2);
    QVERIFY(textos.contains(linha));
    QVERIFY(textos.contains(QStringLiteral("Comprovante de Entrega")));
}

// Nothing is shown, printed or drawn for a title the fill refuses.
void TstExternoLayout::saidasRecusamTituloInvalido_data() {
    QTest::addColumn<int>("saida");
    // Each row calls one output with a title that is refused for its zero nosso número.
    QTest::newRow("Visualizar") << 0;
    QTest::newRow("Imprimir") << 1;
    QTest::newRow("ImagemBoleto") << 2;
    QTest::newRow("ImagemFichaCompensacao") << 3;
}

void TstExternoLayout::saidasRecusamTituloInvalido() {
    QFETCH(int, saida);
    TgbTitulo t = tituloExterno("001", "NossoNumero=0");
    bool mostrou = false;
    // Armed so that any viewer that did open would be noticed.
    const auto vigia = quandoVisualizadorExterno([&](brexa::report::Viewer*) { mostrou = true; });
    try {
        switch (saida) {
        case 0:
            Visualizar(t);
            break;
        case 1:
            Imprimir(t);
            break;
        case 2:
            ImagemBoleto(t);
            break;
        default:
            ImagemFichaCompensacao(t);
            break;
        }
        // Reached only if the output returned normally.
        QFAIL("the output accepted the title");
    } catch (const EgbErro& e) {
        // All four outputs must fail with the rule's message, not with a report error.
        QCOMPARE(e.Mensagem(), QStringLiteral("Nosso Número em branco ou Inválido (0)!"));
    }
    // Spins the event loop for 50 ms so the watcher can see any viewer left open.
    QTest::qWait(50);
    QVERIFY(!mostrou);
}

void TstExternoLayout::imprimirSemImpressora() {
    // Runs only on stations with no printer at all.
    if (!brexa::report::printerNames().isEmpty()) QSKIP("the station has printers");
    TgbTitulo t = tituloExterno("001");
    try {
        // Printing must fail with a message rather than return as if it had printed.
        Imprimir(t);
        QFAIL("Imprimir reported success without a printer");
    } catch (const brexa::report::ReportError& e) {
        QVERIFY(!e.message().trimmed().isEmpty());
    }
}

int main(int argc, char** argv) {
    // Dates are checked where Brazil's clocks skipped midnight.
    qputenv("TZ", "America/Sao_Paulo");
    // tzset makes the C library pick up the new TZ before QApplication starts, so local dates in
    // this process follow that zone.
    tzset();
    // Offscreen unless the caller chose a platform, so the tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstExternoLayout teste;
    // argc and argv are passed on, so QtTest's command-line options can select functions and rows.
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_externo_layout.moc"
