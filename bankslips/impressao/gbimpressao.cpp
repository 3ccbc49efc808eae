#include "bankslips/impressao/gbimpressao.h"

#include "bankslips/impressao/gbdocumento.h"
#include "bankslips/layout/gbpreenchimento.h"

#include "report/Output.h"
#include "report/Viewer.h"
#include "reports/TF_Preview.h"
#include "system/PastaTemporariaPrivada.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <cmath>

namespace brexa::bankslips {

namespace {

// The slip's picture: the page as designed, in the layouts' own pixels (96 per inch).
constexpr int larguraImagem = 794, alturaImagem = 1123;

TMapaBoleto preencher(TgbTitulo& titulo) {
    return PreencherBoleto(titulo, TOpcoesBoleto{PastaLogotiposInstalacao()});
}

void mostrar(report::Document documento) {
    std::unique_ptr<framework::TF_Preview> viewer(new framework::TF_Preview(QApplication::activeWindow()));
    framework::F_Preview = viewer.get();
    viewer->setWindowTitle(documento.title.trimmed().isEmpty() ? viewer->windowTitle()
                                                               : documento.title.trimmed());
    viewer->ppViewer1->setDocument(std::move(documento));
    viewer->showMaximized();
    // The slip opens whole on the screen.
    viewer->AdrockComboBox1->setCurrentIndex(1);
    viewer->exec();
}

void imprimir(const report::Document& documento, const QString& impressora) {
    report::PrintSetup setup;
    setup.printer = impressora;
    report::print(documento, setup);
}

// A region of the first page (millimetres) drawn into a black-and-white picture of `tamanho`,
// stretched as it must, without smoothing, so letters and bars stay sharp; the bars are laid on
// the picture's own dots and keep their proportions.
QImage imagemDaPagina(const TMapaBoleto& mapa, const QRectF& regiao, const QSize& tamanho) {
    TOpcoesDocumentoBoleto opcoes;
    opcoes.BarrasEmPontosPorPolegada = tamanho.width() / (regiao.width() / 25.4);
    opcoes.InicioDosPontosMm = regiao.left();
    const report::Document documento = DocumentoBoleto(mapa, opcoes);
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.setDotsPerMeterX(int(std::lround(tamanho.width() / regiao.width() * 1000)));
    imagem.setDotsPerMeterY(int(std::lround(tamanho.height() / regiao.height() * 1000)));
    imagem.fill(Qt::white);
    {
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.scale(tamanho.width() / (regiao.width() * report::kUnitsPerMm),
                tamanho.height() / (regiao.height() * report::kUnitsPerMm));
        p.translate(-regiao.left() * report::kUnitsPerMm, -regiao.top() * report::kUnitsPerMm);
        documento.paintPage(p, 0);
    }
    return imagem.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
}

TMapaBoleto preencherGeral(TgbTitulo& titulo) {
    return PreencherBoleto(titulo, TLayoutBoleto::Boleto, TOpcoesBoleto{PastaLogotiposInstalacao()});
}

} // namespace

void Visualizar(TgbTitulo& titulo) {
    mostrar(DocumentoBoleto(preencher(titulo)));
}

void Imprimir(TgbTitulo& titulo) {
    imprimir(DocumentoBoleto(preencher(titulo)), QString());
}

QString EscolherImpressoraPDF(const QStringList& impressoras) {
    for (const QString& nome : impressoras)
        if (nome.toUpper().contains(QLatin1String("PDF"))) return nome;
    return QString();
}

QString GerarPDF(TgbTitulo& titulo, const QString& Operacao, const QString& OrigemGeracao,
                 QStringList& MensagemInstrucao, const QString& pasta) {
    if (Operacao.isEmpty())
        throw EgbErro(
            QCoreApplication::translate("gbBoleto", "Informe a operação da geração do PDF do boleto."));
    const QString caminho = QDir(pasta.isEmpty() ? PastaTemporariaPrivada() : pasta)
                                .filePath(NomeArquivoPDFTitulo(titulo, QDateTime::currentDateTime()));
    const TMapaBoleto mapa = preencher(titulo);
    MensagemInstrucao = mapa.Instrucoes;
    const report::Document documento = DocumentoBoleto(mapa);
    // The slip's printer: the station's default, or its PDF printer when there is one and the
    // call asks for it. The pages do not depend on it; a print goes to it.
    QString impressora;
    if (OrigemGeracao != QLatin1String("A")) impressora = EscolherImpressoraPDF(report::printerNames());
    report::exportPdf(documento, caminho);
    if (Operacao.startsWith(QLatin1Char('I')))
        imprimir(documento, impressora);
    else if (Operacao.startsWith(QLatin1Char('V')))
        mostrar(documento);
    return caminho;
}

QImage ImagemBoleto(TgbTitulo& titulo) {
    const TMapaBoleto mapa = preencherGeral(titulo);
    return imagemDaPagina(mapa, QRectF(QPointF(0, 0), mapa.Pagina), QSize(larguraImagem, alturaImagem));
}

QImage ImagemFichaCompensacao(TgbTitulo& titulo) {
    const TMapaBoleto mapa = preencherGeral(titulo);
    // The cut was drawn for a compensation slip at the foot of the page, 25 rows under row 720;
    // it follows the slip to where this title's bands put it on the first page.
    const int linhas = alturaImagem - 720;
    int topo = 720;
    const TBandaBoleto* ficha = mapa.Banda(QString::fromLatin1(BandaFichaCompensacao));
    if (ficha && ficha->Impressa && ficha->Pagina == 0)
        topo = std::clamp(int(std::lround(ficha->Topo / mapa.Pagina.height() * alturaImagem)) - 25, 0,
                          alturaImagem - linhas);
    // Columns 35 to 762 and those rows of ImagemBoleto, stretched to its width and its height
    // less 719: drawn straight at that size rather than resampled from the coarser picture.
    const double mmX = mapa.Pagina.width() / larguraImagem, mmY = mapa.Pagina.height() / alturaImagem;
    return imagemDaPagina(mapa, QRectF(35 * mmX, topo * mmY, (762 - 35) * mmX, linhas * mmY),
                          QSize(larguraImagem, alturaImagem - 719));
}

struct TPdfBoletos::Arquivo {
    explicit Arquivo(const QString& caminho) : pdf(caminho), pastaLogotipos(PastaLogotiposInstalacao()) {}
    report::PdfFile pdf;
    QString pastaLogotipos;
};

TPdfBoletos::TPdfBoletos(const QString& caminho) : fArquivo(std::make_unique<Arquivo>(caminho)) {}

TPdfBoletos::~TPdfBoletos() = default;

void TPdfBoletos::Adicionar(TgbTitulo& titulo) {
    Adicionar(PreencherBoleto(titulo, TOpcoesBoleto{fArquivo->pastaLogotipos}));
}

void TPdfBoletos::Adicionar(const TMapaBoleto& mapa) {
    fArquivo->pdf.add(DocumentoBoleto(mapa));
}

int TPdfBoletos::Paginas() const {
    return fArquivo->pdf.pageCount();
}

void TPdfBoletos::Concluir() {
    fArquivo->pdf.commit();
}

} // namespace brexa::bankslips
