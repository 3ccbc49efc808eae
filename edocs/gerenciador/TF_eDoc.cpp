/*
 * Builds and runs the e-document manager form, which shows one NF-e, or selection grids for other
 * document sheets, and drives send, resolve, status and mode commands against the e-Doc manager
 * service. The constructor lays out the widgets, connects each control to a handler wrapped in
 * guard(), and then resets the form's state. gerenciarNFe loads the note (preparaNFe), reads the
 * company parameters, runs the form and returns the note's final situation. Commands go through a
 * RoteiroNFe that roteiro() builds fresh from the combo mode, the parameters and the log callback.
 * The mode combo, the remembered indices and the three-minute status timer all share state that
 * each handler reads and resets.
 */
#include "TF_eDoc.h"

#include "ModoEmissaoSaidas.h"
#include "RegrasSaidas.h"
#include "SaidasEdoc.h"

#include "ErroEdoc.h"
#include "TelasNotaEntrada.h"

#include "U_BREXA.h"
#include "db/field.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QTimer>
#include <QVBoxLayout>

namespace brexa::edocs {

// Function-local static: one registry is built on first call and is shared by every caller.
// btnContingenciaClick reads its listaEPEC hook from here.
TelasGerenciador& telasGerenciador() {
    static TelasGerenciador telas;
    return telas;
}

namespace {

// Maps a log colour to its text colour. Preto, and any value the switch does not list, falls
// through to black.
QColor corDe(CorLog cor) {
    switch (cor) {
    case CorLog::Verde:
        return QColor(0, 128, 0);
    case CorLog::Vermelho:
        return QColor(255, 0, 0);
    case CorLog::Preto:
        break;
    }
    return QColor(0, 0, 0);
}

// Creates a widget owned by pai and gives it an object name. mostraNFe later uses that name to
// find the query field a label shows, so the name carries data and is not just a label.
template <typename T> T* cria(QWidget* pai, const char* nome) {
    auto* w = new T(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// Shorthand for a named push button with caption text. The parent owns it under Qt's parent rules.
QPushButton* botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = cria<QPushButton>(pai, nome);
    b->setText(texto);
    return b;
}

} // namespace

// montaTela must run before m_abaAtual is read, because the tab widget does not exist until then.
// FormCreate runs last so the base form's setup and this form's resets see a built form.
TF_eDoc::TF_eDoc(QWidget* parent)
    : TF_Single_Form5(parent), m_cliente(std::make_unique<ClienteManagerEdoc>()) {
    setObjectName(QStringLiteral("F_eDoc"));
    setWindowTitle(tr("Gerenciador e-Doc"));
    resize(997, 607);
    montaTela();
    m_abaAtual = PageControl1->currentWidget();
    FormCreate();
}

TF_eDoc::~TF_eDoc() = default;

// Builds every panel, sheet, timer and menu, then wires the signals. The widgets stay hidden or
// shown as listed here until preparaNFe and FormShow adjust them for the note being managed.
void TF_eDoc::montaTela() {
    auto* corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("Panel2"));
    Corpo()->addWidget(corpo);
    auto* vl = new QVBoxLayout(corpo);

    // Seven sheets are added in a fixed order. abaSelecao and abaVisivel look the sheets up by
    // widget, not by index, so that order only affects what the clerk sees.
    PageControl1 = cria<QTabWidget>(corpo, "PageControl1");
    vl->addWidget(PageControl1);
    const auto aba = [&](QWidget*& w, const char* nome, const QString& titulo) {
        w = cria<QWidget>(PageControl1, nome);
        PageControl1->addTab(w, titulo);
    };
    aba(TabSheetNFe, "TabSheetNFe", tr("NFe"));
    aba(TabSheetCTe, "TabSheetCTe", tr("CTe"));
    aba(TabSheetNFSe, "TabSheetNFSe", tr("NFSe"));
    aba(TabSheetRomaneio, "TabSheetRomaneio", tr("Romaneio"));
    aba(TabSheetOrdemCompra, "TabSheetOrdemCompra", tr("Ordem de Compra"));
    aba(TabSheetViagem, "TabSheetViagem", tr("Viagem"));
    aba(TabSheetMDFe, "TabSheetMDFe", tr("MDFe"));

    // NF-e sheet: the one invoice's values.
    auto* gNFe = new QGridLayout(TabSheetNFe);
    // Each value label is named after the upper-case column it shows; mostraNFe lowercases the
    // name to find the query field, so a new entry needs a matching column in SqlNFe.
    const QList<QPair<const char*, QString>> campos = {
        {"ID_NOTA_FISCAL", tr("ID")},          {"TIPO", tr("Tipo")},
        {"NUMERO_DOCUMENTO", tr("Documento")}, {"ID_ENTIDADE_DEST", tr("Entidade")},
        {"NOME_DEST", tr("Razão Social")},     {"DATA_EMISSAO", tr("Data Emissão")},
        {"VALOR_TOTAL", tr("Valor")},          {"CHAVE_ACESSO", tr("Chave de Acesso")},
        {"SITUACAO_NOTA", tr("Situação")},     {"MODO", tr("Modo")},
        {"PROTOCOLO", tr("Protocolo")},        {"USUARIO_CRIACAO", tr("Feito por")}};
    // Two fields per grid row: the caption goes in column (linha%2)*2 and the value in the next
    // column. For example, entry 3 (ID_ENTIDADE_DEST) lands at row 1, caption column 2, value
    // column 3.
    int linha = 0;
    for (const auto& [nome, rotulo] : campos) {
        gNFe->addWidget(new QLabel(rotulo, TabSheetNFe), linha / 2, (linha % 2) * 2);
        auto* valor = cria<QLabel>(TabSheetNFe, nome);
        // The access-key label is renamed DBText4 and gets a custom context menu, which
        // DBText4Click opens for copying. mostraNFe maps DBText4 back to CHAVE_ACESSO.
        if (QByteArray(nome) == "CHAVE_ACESSO") {
            DBText4 = valor;
            DBText4->setObjectName(QStringLiteral("DBText4"));
            DBText4->setContextMenuPolicy(Qt::CustomContextMenu);
        }
        gNFe->addWidget(valor, linha / 2, (linha % 2) * 2 + 1);
        ++linha;
    }
    GroupCancelamento = cria<QGroupBox>(TabSheetNFe, "GroupCancelamento");
    GroupCancelamento->setTitle(tr("Cancelamento"));
    auto* gc = new QHBoxLayout(GroupCancelamento);
    gc->addWidget(cria<QLabel>(GroupCancelamento, "PROTOCOLO_CANCELAMENTO"));
    gc->addWidget(cria<QLabel>(GroupCancelamento, "USUARIO_CANCELAMENTO"));
    // With 12 entries the fields fill rows 0 to 5, so the cancellation box goes at row 12/2+1 = 7
    // and spans all four columns.
    gNFe->addWidget(GroupCancelamento, linha / 2 + 1, 0, 1, 4);
    // The NFS-e sheet only gets an empty vertical layout here.
    new QVBoxLayout(TabSheetNFSe);
    // The grid sheets: the grid above, the sheet's buttons in a row below it.
    const auto barra = [](QWidget* aba) {
        // Returns the row layout for the sheet's buttons, already added to the sheet's vertical
        // layout; montaAbasGrade fills the rest of each sheet.
        auto* v = new QVBoxLayout(aba);
        auto* linha = new QHBoxLayout;
        v->addLayout(linha);
        return linha;
    };
    QHBoxLayout* bRomaneio = barra(TabSheetRomaneio);
    btnObservacoesRomaneio = botao(TabSheetRomaneio, "btnObservacoesRomaneio", tr("Observações"));
    btnDesfazer = botao(TabSheetRomaneio, "btnDesfazer", tr("Desfazer Faturamento"));
    bRomaneio->addWidget(btnObservacoesRomaneio);
    bRomaneio->addWidget(btnDesfazer);
    QHBoxLayout* bOrdem = barra(TabSheetOrdemCompra);
    btnObservacoesCompraGado = botao(TabSheetOrdemCompra, "btnObservacoesCompraGado", tr("Observações"));
    bOrdem->addWidget(btnObservacoesCompraGado);
    QHBoxLayout* bViagem = barra(TabSheetViagem);
    btnDesfazerFaturamentoCTe = botao(TabSheetViagem, "btnDesfazerFaturamentoCTe", tr("Desfazer Manifestação"));
    btnObservacoesViagem = botao(TabSheetViagem, "btnObservacoesViagem", tr("Observações"));
    btnAverbarSeguro = botao(TabSheetViagem, "btnAverbarSeguro", tr("Averbar Seguro"));
    for (QPushButton* b : {btnDesfazerFaturamentoCTe, btnObservacoesViagem, btnAverbarSeguro})
        bViagem->addWidget(b);
    QHBoxLayout* bCTe = barra(TabSheetCTe);
    btnAverbarSeguroManual = botao(TabSheetCTe, "btnAverbarSeguroManual", tr("Averbar Seguro"));
    bCTe->addWidget(btnAverbarSeguroManual);
    QHBoxLayout* bMDFe = barra(TabSheetMDFe);
    btnObservacaoMDFe = botao(TabSheetMDFe, "btnObservacaoMDFe", tr("Observações"));
    btnInserirCondutor = botao(TabSheetMDFe, "btnInserirCondutor", tr("Inserir Condutor"));
    bMDFe->addWidget(btnObservacaoMDFe);
    bMDFe->addWidget(btnInserirCondutor);
    // Builds the grid sheets. It must come after the button rows, since barra has already given
    // each sheet its vertical layout.
    montaAbasGrade();

    // Action panel.
    Panel1 = cria<QWidget>(corpo, "Panel1");
    vl->addWidget(Panel1);
    auto* gp = new QGridLayout(Panel1);
    auto* rotOperacoes = new QLabel(tr("Operações"), Panel1);
    LblDanfeDacte = cria<QLabel>(Panel1, "LblDanfeDacte");
    LblDanfeDacte->setText(tr("DANFE"));
    auto* rotExtras = new QLabel(tr("Extras"), Panel1);
    // Only the three section headings are bold; the buttons keep the default font.
    for (QLabel* l : {rotOperacoes, LblDanfeDacte, rotExtras}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    gp->addWidget(rotOperacoes, 0, 0);
    gp->addWidget(LblDanfeDacte, 0, 2);
    gp->addWidget(rotExtras, 0, 4);
    btnEnvia = botao(Panel1, "btnEnvia", tr("Envia"));
    btnResolve = botao(Panel1, "btnResolve", tr("Resolve"));
    btnCancela = botao(Panel1, "btnCancela", tr("Cancela"));
    btnImprime = botao(Panel1, "btnImprime", tr("Imprime"));
    btnPreview = botao(Panel1, "btnPreview", tr("Preview"));
    btnReenvia = botao(Panel1, "btnReenvia", tr("Reenvia Email"));
    btnExporta = botao(Panel1, "btnExporta", tr("Exporta XML"));
    btnInutiliza = botao(Panel1, "btnInutiliza", tr("Inutiliza"));
    btnDocumentos = botao(Panel1, "btnDocumentos", tr("Documentos"));
    BtnCertificados = botao(Panel1, "BtnCertificados", tr("Certificados"));
    btnComprovante = botao(Panel1, "btnComprovante", tr("Comprovantes"));
    btnEncerra = botao(Panel1, "btnEncerra", tr("Encerra"));
    // Stays hidden, but it still holds its cell in the action grid, so the buttons after it do not
    // shift.
    btnEncerra->setVisible(false);
    BtnMonitoramento = botao(Panel1, "BtnMonitoramento", tr("Monitoramento"));
    btnTermoCompromisso = botao(Panel1, "btnTermoCompromisso", tr("Termo Compromisso"));
    // The order of this list sets the grid position of each button, and HabilitaBotoesAcao lists a
    // different subset of buttons.
    const QList<QPushButton*> acoes = {btnEnvia,         btnResolve,         btnCancela,     btnImprime,
                                       btnPreview,       btnReenvia,         btnExporta,     btnInutiliza,
                                       btnDocumentos,    BtnCertificados,    btnComprovante, btnEncerra,
                                       BtnMonitoramento, btnTermoCompromisso};
    // Six buttons per row from row 1: button i sits at row 1+i/6, column i%6. For example,
    // btnInutiliza (i=7) is at row 2, column 1. The 14 buttons fill rows 1 to 3, which leaves row
    // 4 for pnlGerenciador.
    for (int i = 0; i < acoes.size(); ++i)
        gp->addWidget(acoes[i], 1 + i / 6, i % 6);

    auto* pnlGerenciador = cria<QWidget>(Panel1, "pnlGerenciador");
    gp->addWidget(pnlGerenciador, 4, 0, 1, 6);
    auto* hg = new QHBoxLayout(pnlGerenciador);
    pnlStatusComunicacaoManager = cria<QWidget>(pnlGerenciador, "pnlStatusComunicacaoManager");
    MemoMensagemFalhaComunicacao =
        cria<QPlainTextEdit>(pnlStatusComunicacaoManager, "MemoMensagemFalhaComunicacao");
    MemoMensagemFalhaComunicacao->setReadOnly(true);
    MemoMensagemFalhaComunicacao->setStyleSheet(QStringLiteral("background: #FF0000; color: white;"));
    (new QVBoxLayout(pnlStatusComunicacaoManager))->addWidget(MemoMensagemFalhaComunicacao);
    // The red failure panel starts hidden; ExibeFalhaComunicacao swaps it with the progress and
    // manager boxes.
    pnlStatusComunicacaoManager->setVisible(false);
    hg->addWidget(pnlStatusComunicacaoManager);
    auto* progresso = new QGroupBox(tr("Progresso"), pnlGerenciador);
    progresso->setObjectName(QStringLiteral("GroupBoxProgresso"));
    GroupBoxProgresso = progresso;
    RichProgresso = cria<QTextEdit>(progresso, "RichProgresso");
    RichProgresso->setReadOnly(true);
    (new QVBoxLayout(progresso))->addWidget(RichProgresso);
    hg->addWidget(progresso, 2);

    GroupBoxEdoc = cria<QGroupBox>(pnlGerenciador, "GroupBoxEdoc");
    GroupBoxEdoc->setTitle(tr("Gerenciador e-Doc"));
    hg->addWidget(GroupBoxEdoc, 1);
    auto* ge = new QGridLayout(GroupBoxEdoc);
    lblAmbiente = cria<QLabel>(GroupBoxEdoc, "lblAmbiente");
    LBLSituacao = cria<QLabel>(GroupBoxEdoc, "LBLSituacao");
    lblSefaz = cria<QLabel>(GroupBoxEdoc, "lblSefaz");
    lblScan = cria<QLabel>(GroupBoxEdoc, "lblScan");
    ge->addWidget(new QLabel(tr("Ambiente"), GroupBoxEdoc), 0, 0);
    ge->addWidget(lblAmbiente, 0, 1);
    ge->addWidget(new QLabel(tr("Modo"), GroupBoxEdoc), 1, 0);
    comboModo = cria<QComboBox>(GroupBoxEdoc, "comboModo");
    // Placeholder list only: CarregaModosNFe, CarregaModosCTe and CarregaModosMDFe clear and
    // refill it before any mode is used.
    comboModo->addItems({tr("Normal"), tr("FS-DA"), tr("SCAN"), tr("EPEC")});
    ge->addWidget(comboModo, 1, 1);
    ge->addWidget(LBLSituacao, 1, 2);
    ge->addWidget(new QLabel(tr("Situação SEFAZ"), GroupBoxEdoc), 2, 0);
    ge->addWidget(lblSefaz, 2, 1);
    ge->addWidget(new QLabel(tr("Situação SCAN"), GroupBoxEdoc), 3, 0);
    ge->addWidget(lblScan, 3, 1);
    btnAtualizaStatus = botao(GroupBoxEdoc, "btnAtualizaStatus", tr("Atualiza"));
    btnAtualizaStatus->setToolTip(tr("Consulta e Atualiza Status Serviço"));
    ge->addWidget(btnAtualizaStatus, 4, 1);
    GroupBoxMotivoContingencia = cria<QGroupBox>(GroupBoxEdoc, "GroupBoxMotivoContingencia");
    GroupBoxMotivoContingencia->setTitle(tr("Motivo Contingência"));
    ComboBoxMotivoContingencia = cria<QComboBox>(GroupBoxMotivoContingencia, "ComboBoxMotivoContingencia");
    (new QVBoxLayout(GroupBoxMotivoContingencia))->addWidget(ComboBoxMotivoContingencia);
    // Shown only when a mode other than the first is in force; AtualizaStatusNFe and
    // AlteraModoEmissao toggle it.
    GroupBoxMotivoContingencia->setVisible(false);
    ge->addWidget(GroupBoxMotivoContingencia, 5, 0, 1, 3);
    ge->addWidget(new QLabel(tr("Impressão"), GroupBoxEdoc), 6, 0);
    CheckUtilizaImpressaoEdoc = cria<QCheckBox>(GroupBoxEdoc, "CheckUtilizaImpressaoEdoc");
    CheckUtilizaImpressaoEdoc->setText(tr("Utilizar Gerenciador eDoc"));
    ge->addWidget(CheckUtilizaImpressaoEdoc, 6, 1);
    ComboBoxImpressoras = cria<QComboBox>(GroupBoxEdoc, "ComboBoxImpressoras");
    ComboBoxImpressoras->addItem(tr("Impressora Padrão eDoc"));
    ge->addWidget(ComboBoxImpressoras, 7, 0, 1, 3);

    // Selection buttons.
    Panel4 = cria<QWidget>(corpo, "Panel4");
    vl->addWidget(Panel4);
    auto* h4 = new QHBoxLayout(Panel4);
    b_InverterSelecao = botao(Panel4, "b_InverterSelecao", tr("Inverter Seleção"));
    b_DesmarcarTodos = botao(Panel4, "b_DesmarcarTodos", tr("Desmarcar Todos"));
    b_SelecionarTodos = botao(Panel4, "b_SelecionarTodos", tr("Selecionar Todos"));
    btnExportaRomaneioExcel = botao(Panel4, "btnExportaRomaneioExcel", tr("Exportar para Excel"));
    btnExportaRomaneioExcel->setVisible(false);
    for (QPushButton* b : {b_InverterSelecao, b_DesmarcarTodos, b_SelecionarTodos, btnExportaRomaneioExcel})
        h4->addWidget(b);

    // Pre-printed invoices (companies without NF-e).
    Pnl_Impressao = cria<QWidget>(corpo, "Pnl_Impressao");
    vl->addWidget(Pnl_Impressao);
    auto* hi = new QHBoxLayout(Pnl_Impressao);
    btnImprimeNota = botao(Pnl_Impressao, "btnImprimeNota", tr("Imprime"));
    BtnCancelaIntegral = botao(Pnl_Impressao, "BtnCancelaIntegral", tr("Integral"));
    BtnCancelaFormulario = botao(Pnl_Impressao, "BtnCancelaFormulario", tr("Formulário"));
    for (QPushButton* b : {btnImprimeNota, BtnCancelaIntegral, BtnCancelaFormulario})
        hi->addWidget(b);
    hi->addWidget(new QLabel(tr("Data Certificado"), Pnl_Impressao));
    lblInfoDataCertificado = cria<QLabel>(Pnl_Impressao, "lblInfoDataCertificado");
    hi->addWidget(lblInfoDataCertificado);
    // Shown instead of Panel1 only for companies that do not use NF-e (see preparaNFe).
    Pnl_Impressao->setVisible(false);

    pnlVerificaCertificado = cria<QWidget>(this, "pnlVerificaCertificado");
    lblInfoCertificado = cria<QLabel>(pnlVerificaCertificado, "lblInfoCertificado");
    lblInfoCertificado->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(pnlVerificaCertificado))->addWidget(lblInfoCertificado);
    // The certificate panel and the alert panel sit outside the Panel2 body, as direct children of
    // the form's Corpo().
    Corpo()->addWidget(pnlVerificaCertificado);

    pnlAlerta = cria<QWidget>(this, "pnlAlerta");
    auto* ha = new QHBoxLayout(pnlAlerta);
    btnContingencia = botao(pnlAlerta, "btnContingencia", QString());
    btnContingencia->setFlat(true);
    btnContingencia->setToolTip(tr("Visualizar e Transmitir Documentos EPEC não Autorizados"));
    pnlDocumentoContingencia = cria<QWidget>(pnlAlerta, "pnlDocumentoContingencia");
    pnlDocumentoContingencia->setStyleSheet(QStringLiteral("background: #FF0000;"));
    lblTextoDocumentosPendentes = cria<QLabel>(pnlDocumentoContingencia, "lblTextoDocumentosPendentes");
    // The %s placeholder is left as written; TrataIndicadoresContingencia replaces the whole text
    // with TextoDocumentosPendentes.
    lblTextoDocumentosPendentes->setText(tr("Documentos em Contingência não Autorizados: %s (Transmitir)"));
    lblTextoDocumentosPendentes->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    (new QHBoxLayout(pnlDocumentoContingencia))->addWidget(lblTextoDocumentosPendentes);
    ha->addWidget(btnContingencia);
    ha->addWidget(pnlDocumentoContingencia, 1);
    Corpo()->addWidget(pnlAlerta);

    TimerAtualizaStatus = new QTimer(this);
    TimerAtualizaStatus->setObjectName(QStringLiteral("TimerAtualizaStatus"));
    // 180000 ms is three minutes. That is the gate between status queries: AtualizaStatusNFe
    // disables Atualiza, and the timer's tick enables it again.
    TimerAtualizaStatus->setInterval(180000);
    // Runs from the form's creation: its first tick gives the Atualiza button back even when no
    // status query has started it (a start-up answer of an expired certificate).
    TimerAtualizaStatus->start();
    TimerStandBy = new QTimer(this);
    TimerStandBy->setObjectName(QStringLiteral("TimerStandBy"));
    // 60000 ms, one minute between EPEC pending counts. It is not started here.
    TimerStandBy->setInterval(60000);

    ppChaveAcesso = new QMenu(this);
    ppChaveAcesso->setObjectName(QStringLiteral("ppChaveAcesso"));
    auto* copiar = ppChaveAcesso->addAction(tr("Copiar Chave Acesso"));
    copiar->setObjectName(QStringLiteral("CopiarChaveAcesso1"));

    // Connects any signal to a no-argument member and runs it inside guard(). The lambda takes no
    // signal arguments; Qt drops the extra ones, such as clicked's bool or the tab index.
    const auto liga = [this](auto* emissor, auto sinal, void (TF_eDoc::*h)()) {
        connect(emissor, sinal, this, [this, h] { guard([this, h] { (this->*h)(); }); });
    };
    liga(btnEnvia, &QPushButton::clicked, &TF_eDoc::btnEnviaClick);
    liga(btnResolve, &QPushButton::clicked, &TF_eDoc::btnResolveClick);
    liga(btnAtualizaStatus, &QPushButton::clicked, &TF_eDoc::btnAtualizaStatusClick);
    liga(b_SelecionarTodos, &QPushButton::clicked, &TF_eDoc::b_SelecionarTodosClick);
    liga(b_DesmarcarTodos, &QPushButton::clicked, &TF_eDoc::b_DesmarcarTodosClick);
    liga(b_InverterSelecao, &QPushButton::clicked, &TF_eDoc::b_InverterSelecaoClick);
    liga(TimerAtualizaStatus, &QTimer::timeout, &TF_eDoc::TimerAtualizaStatusTimer);
    liga(TimerStandBy, &QTimer::timeout, &TF_eDoc::TimerStandByTimer);
    liga(copiar, &QAction::triggered, &TF_eDoc::CopiarChaveAcesso1Click);
    liga(DBText4, &QLabel::customContextMenuRequested, &TF_eDoc::DBText4Click);
    liga(comboModo, &QComboBox::activated, &TF_eDoc::comboModoCloseUp);
    // Connected on its own because comboModoChange needs the new index that the signal carries.
    connect(comboModo, &QComboBox::currentIndexChanged, this,
            [this](int i) { guard([this, i] { comboModoChange(i); }); });
    liga(PageControl1, &QTabWidget::currentChanged, &TF_eDoc::PageControl1Change);
    liga(btnCancela, &QPushButton::clicked, &TF_eDoc::cancelarFacade);
    liga(btnImprime, &QPushButton::clicked, &TF_eDoc::imprimeFacade);
    liga(btnPreview, &QPushButton::clicked, &TF_eDoc::previewFacade);
    liga(btnReenvia, &QPushButton::clicked, &TF_eDoc::reenviarEmailFacade);
    liga(btnExporta, &QPushButton::clicked, &TF_eDoc::exportarXmlFacade);
    liga(btnInutiliza, &QPushButton::clicked, &TF_eDoc::inutilizarFacade);
    liga(btnEncerra, &QPushButton::clicked, &TF_eDoc::encerrarFacade);
    // These 17 buttons only show the "not available yet" notice.
    for (QPushButton* b :
         {btnDocumentos,
          BtnCertificados, btnComprovante, BtnMonitoramento, btnTermoCompromisso,
          btnObservacoesRomaneio, btnObservacoesCompraGado, btnImprimeNota,
          BtnCancelaIntegral, BtnCancelaFormulario, btnDesfazer, btnDesfazerFaturamentoCTe, btnObservacoesViagem,
          btnAverbarSeguro, btnAverbarSeguroManual, btnObservacaoMDFe, btnInserirCondutor})
        liga(b, &QPushButton::clicked, &TF_eDoc::naoDisponivel);
    liga(btnContingencia, &QPushButton::clicked, &TF_eDoc::btnContingenciaClick);
    liga(btnExportaRomaneioExcel, &QPushButton::clicked, &TF_eDoc::btnExportaRomaneioExcelClick);
}

// Resets the per-run state after the base form's creation. FSemControle stays false until
// ConsultaModoInicial fails to reach the manager.
void TF_eDoc::FormCreate() {
    TF_Single_Form5::FormCreate();
    FSemControle = false;
    vParametroDataFaturamento = 0;
    vDataFaturamento.clear();
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
}

// Loads one note by id. The constant sel column gives the NF-e road the same tick column the grid
// queries have. The protocol columns join the number and the formatted date, and the last
// condition shows notes not flagged visualizar only when the configured country code is 5860.
QString TF_eDoc::SqlNFe() {
    return QStringLiteral(
        "SELECT 1 sel, n.id_nota_fiscal, n.codigo_empresa, n.numero_documento, n.serie, n.id_entidade_dest,\n"
        "       n.nome_dest, n.data_emissao, n.valor_total, n.chave_acesso, n.situacao, n.forma_emissao,\n"
        "       n.usuario_criacao, n.usuario_cancelamento, n.tipo_documento, n.origem, n.sequencial_nota,\n"
        "       nf.cnpj_emit,\n"
        "       CASE WHEN n.tipo_documento = 1 THEN 'Saída' ELSE 'Entrada' END tipo,\n"
        "       substr(brexa_nfe.descricao_situacao(n.situacao, 'NF'), 1, 100) situacao_nota,\n"
        "       substr(brexa_nfe.descricao_forma_emissao(n.forma_emissao), 1, 100) modo,\n"
        "       n.numero_protocolo || ' - ' || to_char(n.data_autorizacao, 'dd/mm/yyyy HH24:MI:SS') "
        "protocolo,\n"
        "       n.numero_protocolo_cancelamento || ' - ' || to_char(n.data_cancelamento, 'dd/mm/yyyy "
        "HH24:MI:SS')\n"
        "         protocolo_cancelamento,\n"
        "       pkg_nota_fiscal.linha_digitavel_nota(n.id_nota_fiscal) linha_digitavel\n"
        "  FROM brexa_nfe.nota_fiscal n\n"
        "  JOIN brexa_nfe.vw_nfe2 nf ON nf.id_nota = n.id_nota_fiscal\n"
        "  CROSS JOIN (SELECT max(codigo_pais_empresa) codigo_pais_empresa FROM brexa.config_brexa) c\n"
        " WHERE n.id_nota_fiscal = :id_nota_fiscal\n"
        "   AND (nf.visualizar = 1 OR coalesce(c.codigo_pais_empresa, 0) = 5860)");
}

// Monitoring counts as 1 only when both the flag is 1 and the layout is 'R'.
// permite_contigencia_fsda falls back to 1 when null, so FS-DA is allowed unless it is turned off
// explicitly.
QString TF_eDoc::SqlParametrosVendas() {
    return QStringLiteral(
        "SELECT CASE WHEN v.utiliza_monitoramento_viagem = 1 AND v.layout_integracao = 'R' THEN 1 ELSE 0 "
        "END\n"
        "         utiliza_monitoramento_viagem,\n"
        "       v.imprime_recibo_pgto_entrega, v.utiliza_nfe, v.integra_safe_trace, "
        "v.nao_enviar_transp_op_intermun,\n"
        "       v.id_documento_termo_compromisso, e.tipo_pessoa, coalesce(v.permite_contigencia_fsda, 1)\n"
        "         permite_contigencia_fsda\n"
        "  FROM brexa_ven.parametros v\n"
        "  JOIN brexa_fis.empresa e ON e.codigo_empresa = v.codigo_empresa\n"
        " WHERE v.codigo_empresa = :CODIGO_EMPRESA");
}

// Counts the company's notes with a non-null key whose characters 21 and 22 are '55', with
// situacao 'P' and forma_emissao 4. TrataIndicadoresContingencia shows this count on the alert
// panel.
QString TF_eDoc::SqlContaEPEC() {
    return QStringLiteral("SELECT count(*) quantidade\n"
                          "  FROM brexa_nfe.nota_fiscal n\n"
                          " WHERE n.codigo_empresa = :codigo_empresa\n"
                          "   AND substr(n.chave_acesso, 21, 2) = '55'\n"
                          "   AND n.chave_acesso IS NOT NULL\n"
                          "   AND n.situacao = 'P'\n"
                          "   AND n.forma_emissao = 4");
}

// Finds the cattle purchase order tied to an incoming note through its settlement. Rows without an
// order are left out.
QString TF_eDoc::SqlOrdemCompraDoAcerto() {
    return QStringLiteral("SELECT a.id_ordem_compra_gado\n"
                          "  FROM brexa_pec.acerto_nota_fiscal an\n"
                          "  JOIN brexa_pec.acerto a ON a.sequencial_acerto = an.sequencial_acerto\n"
                          " WHERE an.sequencial_nota_entrada = :sequencial_nota\n"
                          "   AND a.id_ordem_compra_gado IS NOT NULL");
}

// Returns at most one row per company parameter. guias counts the order's collection guides
// through a sub-select, so it is 0 rather than null when there are none.
QString TF_eDoc::SqlGuiaRecolhimento() {
    return QStringLiteral("SELECT coalesce(p.informar_guia_recolhimento, 0) informar,\n"
                          "       (SELECT count(g.numero_guia) FROM brexa_pec.ordem_compra_guia_rec_icms g\n"
                          "         WHERE g.id_ordem_compra_gado = :id_ordem_compra_gado) guias\n"
                          "  FROM brexa_pec.parametro_ordem_compra_gado p\n"
                          " WHERE p.codigo_empresa = :codigo_empresa");
}

// True only when a parameter row exists, informar is 1 and at least one guide exists. A company
// with no parameter row gives false.
bool TF_eDoc::ExisteGuiaRecolhimento(qint64 idOrdemCompra, const QVariant& codigoEmpresa) {
    db::Query q;
    q.setSQL(SqlGuiaRecolhimento());
    q.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsInteger(idOrdemCompra);
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(codigoEmpresa);
    q.open();
    return !q.eof() && q.fieldByName(QStringLiteral("informar")).asInteger() == 1 &&
           q.fieldByName(QStringLiteral("guias")).asInteger() > 0;
}

// Read from configuration on each call. A missing or non-numeric value gives 0.
int TF_eDoc::codigoPaisEmpresa() const {
    return core::LeConfiguracao(QStringLiteral("codigo_pais_empresa")).toInt();
}

// Prepares the form for one note and returns false only when the note is not found. Steps run in
// order: hide the other sheets, open the note, read the company parameters, fill the labels, work
// out the guide flag, then either switch to the pre-printed panel or set up the manager
// connection, the certificate check and the contingency reasons.
bool TF_eDoc::preparaNFe(qint64 idNotaFiscal) {
    mostraSomente(TabSheetNFe);
    btnExportaRomaneioExcel->setVisible(false);
    Panel4->setVisible(false);
    btnComprovante->setVisible(true);

    // A new query replaces any earlier one, so a second call never shows the previous note's
    // fields.
    Q_NFe = std::make_unique<db::Query>();
    Q_NFe->setObjectName(QStringLiteral("Q_NFe"));
    Q_NFe->setSQL(SqlNFe());
    Q_NFe->paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(idNotaFiscal);
    Q_NFe->open();
    if (Q_NFe->isEmpty()) {
        MessageDlg(tr("Nenhum documento eletrônico (Próprio) a ser gerenciado"), MsgDlgType::Warning,
                   MsgDlgBtn::OK);
        return false;
    }
    const QVariant empresa = Q_NFe->fieldByName(QStringLiteral("codigo_empresa")).value();
    abreParametrosVendas(empresa);
    mostraNFe();
    // A settlement's incoming invoice whose order has ICMS collection guides may not be cancelled.
    V_ExistGuiaRecolhimento = false;
    // Only notes with origem "FE" are checked. Only the first matching order is used, and the flag
    // stays false when no order is found.
    if (Q_NFe->fieldByName(QStringLiteral("origem")).asString() == QLatin1String("FE")) {
        db::Query ordem;
        ordem.setSQL(SqlOrdemCompraDoAcerto());
        ordem.paramByName(QStringLiteral("sequencial_nota"))
            .setValue(Q_NFe->fieldByName(QStringLiteral("sequencial_nota")).value());
        ordem.open();
        if (!ordem.eof())
            V_ExistGuiaRecolhimento = ExisteGuiaRecolhimento(ordem.field(0).asInteger(), empresa);
    }
    // Sits after the parameter read because m_utilizaNFe is tested here.
    if (!m_utilizaNFe) {
        // The company prints pre-printed invoices: no request goes to the manager at all.
        Panel1->setVisible(false);
        pnlVerificaCertificado->setVisible(false);
        Pnl_Impressao->setVisible(true);
        BtnCancelaFormulario->setEnabled(false);
        return true;
    }
    pnlVerificaCertificado->setVisible(true);
    configuraConexao();
    VerificaVencimentoCertificado(QStringLiteral("nfe"));
    CarregaMotivosContingencia(m_parametros.edoc_motivos_contingencia);
    Panel1->setVisible(true);
    Pnl_Impressao->setVisible(false);
    return true;
}

// Uses the open note's company and an empty second argument, so Q_NFe must already be open and
// positioned.
void TF_eDoc::configuraConexao() {
    configuraConexao(Q_NFe->fieldByName(QStringLiteral("codigo_empresa")).value(), QString());
}

// Walks every QLabel under the NF-e sheet, including the cancellation box's labels, since
// findChildren searches all levels. Caption labels have no object name and are skipped, as are
// names with no matching query field. The value is formatted in Brazilian Portuguese with two
// decimals, so 1234.5 shows as "1.234,50", and a null value shows as an empty label.
void TF_eDoc::mostraNFe() {
    for (QLabel* l : TabSheetNFe->findChildren<QLabel*>()) {
        const QString nome = l == DBText4 ? QStringLiteral("CHAVE_ACESSO") : l->objectName();
        if (nome.isEmpty()) continue;
        const db::Field* f = Q_NFe->findField(nome.toLower());
        if (!f) continue;
        if (nome == QLatin1String("VALOR_TOTAL"))
            l->setText(f->isNull()
                           ? QString()
                           : QLocale(QLocale::Portuguese, QLocale::Brazil).toString(f->asFloat(), 'f', 2));
        else
            l->setText(f->asString());
    }
    // The cancellation box is shown only for situacao "C".
    GroupCancelamento->setVisible(Q_NFe->fieldByName(QStringLiteral("situacao")).asString() ==
                                  QLatin1String("C"));
}

// Runs the form for one note and reads the result from Q_NFe after exec() returns, so changes made
// by commands while the form was open are included. A note that is not found returns a
// default-built TNFe. A non-numeric id becomes 0 through toLongLong.
TNFe TF_eDoc::gerenciarNFe(qint64 idNotaFiscal) {
    TNFe resultado;
    if (!preparaNFe(idNotaFiscal)) return resultado;
    exec();
    resultado.id_nota = Q_NFe->fieldByName(QStringLiteral("id_nota_fiscal")).asString().toLongLong();
    resultado.situacao = Q_NFe->fieldByName(QStringLiteral("situacao")).asString();
    resultado.descricao_situacao = Q_NFe->fieldByName(QStringLiteral("situacao_nota")).asString();
    V_ExistGuiaRecolhimento = false;
    return resultado;
}

// The five visibility flags go to AbaDaSelecao in a fixed order: order, romaneio, trip, CT-e,
// MDF-e. That order must match what AbaDaSelecao expects.
AbaSelecao TF_eDoc::abaSelecao() const {
    const auto visivel = [this](QWidget* aba) {
        return PageControl1->isTabVisible(PageControl1->indexOf(aba));
    };
    return AbaDaSelecao({visivel(TabSheetOrdemCompra), visivel(TabSheetRomaneio), visivel(TabSheetViagem),
                         visivel(TabSheetCTe), visivel(TabSheetMDFe)});
}

// Returns null for Nenhuma, and also when that sheet's query was never created.
db::Query* TF_eDoc::queryDaAba(AbaSelecao aba) const {
    switch (aba) {
    case AbaSelecao::OrdemCompra:
        return Q_OrdemCompra.get();
    case AbaSelecao::Romaneio:
        return Q_Romaneio.get();
    case AbaSelecao::Viagem:
        return Q_Viagem.get();
    case AbaSelecao::CTe:
        return Q_Cte.get();
    case AbaSelecao::MDFe:
        return Q_MDFe.get();
    case AbaSelecao::Nenhuma:
        break;
    }
    return nullptr;
}

void TF_eDoc::b_SelecionarTodosClick() {
    marcaGrade(abaSelecao(), 1);
}

void TF_eDoc::b_DesmarcarTodosClick() {
    marcaGrade(abaSelecao(), 0);
}

void TF_eDoc::b_InverterSelecaoClick() {
    marcaGrade(abaSelecao(), std::nullopt);
}

// flag 1 ticks, flag 0 unticks and nullopt inverts. The new ticks are worked out in a vector
// first, then written back one row at a time.
void TF_eDoc::marcaGrade(AbaSelecao aba, std::optional<int> flag) {
    // The NF-e road shows one note: the buttons have no grid to act on.
    if (aba == AbaSelecao::Nenhuma) return;
    db::Query* q = queryDaAba(aba);
    if (!q) {
        naoDisponivel();
        return;
    }
    // Ticking and unticking start from the stored rows; inverting works on the ticks shown.
    if (flag || !q->active()) {
        if (q->active()) q->cancelUpdates();
        q->close();
        q->open();
    }
    const QString coluna = QStringLiteral("sel");
    const db::Field& campoSel = q->fieldByName(coluna);
    QVector<int> sel;
    sel.reserve(q->recordCount());
    for (int i = 0; i < q->recordCount(); ++i)
        sel.append(q->valueAt(i, campoSel).toInt());
    int somentePrimeiras = 0;
    // PerguntaSomentePrimeiras decides whether the question applies. A Yes limits the ticking to
    // the first kMaximoNotasLote rows.
    if (flag && PerguntaSomentePrimeiras(aba, *flag, int(sel.size())) &&
        MessageBox(tr("Deseja selecionar apenas as 50 primeiras NFe´s ?"), tr("Atenção"),
                   MB_YESNO | MB_ICONQUESTION) == IDYES)
        somentePrimeiras = kMaximoNotasLote;
    // novos must have one entry per row, in the same order, because the write-back loop indexes it
    // by row position.
    const QVector<int> novos = flag ? MarcaTodos(sel, *flag, somentePrimeiras) : InverteSelecao(sel);
    q->disableControls();
    // Controls come back on even if a post throws partway through the loop.
    const auto religa = qScopeGuard([q] { q->enableControls(); });
    int i = 0;
    for (q->first(); !q->eof(); q->next(), ++i) {
        q->edit();
        q->fieldByName(coluna).setAsInteger(novos.at(i));
        q->post();
    }
    // Leaves the cursor on the first row.
    q->first();
}

// Throws Abort after the warning, so nothing after this check runs in another mode.
void TF_eDoc::btnContingenciaClick() {
    // The EPEC list sends through the resolve road, which works only in the normal mode: the
    // clerk is told so rather than left wondering why nothing opens.
    if (FormaEmissaoSelecionada().descricao.toUpper() != QLatin1String("NORMAL")) {
        MessageDlg(tr("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor "
                      "Verifique"),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        throw Abort();
    }
    // With no listaEPEC hook registered, the clerk gets the not-available notice instead.
    if (!telasGerenciador().listaEPEC) return naoDisponivel();
    telasGerenciador().listaEPEC(*this);
}

bool TF_eDoc::abaRomaneioVisivel() const {
    return PageControl1->isTabVisible(PageControl1->indexOf(TabSheetRomaneio));
}

int TF_eDoc::utiliza_nfe() const {
    return m_utilizaNFe ? 1 : 0;
}

QString TF_eDoc::logHtml() const {
    return RichProgresso->toHtml();
}

// Returns null when no note is loaded or positioned. The query is owned by the form and replaced
// on each call, so a pointer from an earlier call must not be used after the next one.
db::Query* TF_eDoc::Q_Observacoes() {
    if (!Q_NFe || !Q_NFe->active() || Q_NFe->eof()) return nullptr;
    m_observacoes = std::make_unique<db::Query>();
    m_observacoes->setSQL(SqlObservacoes());
    m_observacoes->paramByName(QStringLiteral("id_nota_fiscal"))
        .setValue(Q_NFe->fieldByName(QStringLiteral("id_nota_fiscal")).value());
    m_observacoes->open();
    return m_observacoes.get();
}

// Rows from incoming and outgoing notes are tagged 'ne' and 'ns'. Both branches bind the same
// :id_nota_fiscal parameter.
QString TF_eDoc::SqlObservacoes() {
    return QStringLiteral("SELECT /*30823*/ 'ne' tipo, e.observacoes_adicionais observacoes, e.id_nota_fiscal\n"
                          "  FROM brexa_mat.nota_entrada e WHERE e.id_nota_fiscal = :id_nota_fiscal\n"
                          "UNION ALL\n"
                          "SELECT 'ns', s.observacoes_corpo, s.id_nota_fiscal\n"
                          "  FROM brexa_mat.nota_saida s WHERE s.id_nota_fiscal = :id_nota_fiscal");
}

void TF_eDoc::naoDisponivel() {
    MessageDlg(tr("Esta operação do Gerenciador e-Doc ainda não está disponível."), MsgDlgType::Information,
               MsgDlgBtn::OK);
}

// Hides the EPEC alert first, so a company that does not use NF-e never sees it. The modes are
// loaded before ConsultaModoInicial because the status query it starts picks an index in that
// list.
void TF_eDoc::FormShow() {
    TF_Single_Form5::FormShow();
    CarregaPreferenciasImpressao();
    pnlAlerta->setVisible(false);
    pnlAlerta->setEnabled(false);
    if (!m_utilizaNFe) return;
    // FS-DA is allowed when there is no parameter row.
    vPermiteContigenciaFSDA =
        Q_ParametrosVendas && !Q_ParametrosVendas->isEmpty()
            ? Q_ParametrosVendas->fieldByName(QStringLiteral("permite_contigencia_fsda")).asInteger() == 1
            : true;
    CarregaModosNFe();
    ConsultaModoInicial();
    const bool abaNFe = abaVisivel(TabSheetNFe) && Q_NFe;
    // Shown only on the NF-e sheet for a note whose origem and situacao are both "A".
    BtnCertificados->setVisible(
        abaNFe && Q_NFe->fieldByName(QStringLiteral("origem")).asString() == QLatin1String("A") &&
        Q_NFe->fieldByName(QStringLiteral("situacao")).asString() == QLatin1String("A"));
    btnDocumentos->setVisible(abaNFe || abaVisivel(TabSheetRomaneio) || abaVisivel(TabSheetViagem) ||
                              abaVisivel(TabSheetCTe) || abaVisivel(TabSheetNFSe));
    btnTermoCompromisso->setVisible(abaVisivel(TabSheetRomaneio));
    BtnMonitoramento->setVisible(utilizaSistemaMonitoramento);
    HabilitarControleContingenciaEPEC(true);
    // A failing EPEC count is written to the log, so showing the form does not fail.
    try {
        TrataIndicadoresContingencia(FormaEmissaoSelecionada());
    } catch (const std::exception& e) {
        exibirLog(TextoErro(e), CorLog::Vermelho);
    }
}

// FormClose runs before the base close, while the widgets and timers still exist.
void TF_eDoc::closeEvent(QCloseEvent* evento) {
    FormClose();
    TF_Single_Form5::closeEvent(evento);
}

// Stopping both timers keeps their ticks from reaching a closed form; the log is cleared for the
// next run.
void TF_eDoc::FormClose() {
    GravaPreferenciasImpressao();
    TimerAtualizaStatus->stop();
    TimerStandBy->stop();
    RichProgresso->clear();
}

// m_abaAtual always takes the new page, even when the button adjustment is skipped.
void TF_eDoc::PageControl1Change() {
    // Only the clerk's change of sheet adjusts the buttons; a sheet hidden by the entry that
    // opened the form hands the page on without any road of its own.
    QWidget* anterior = m_abaAtual;
    m_abaAtual = PageControl1->currentWidget();
    if (anterior && !abaVisivel(anterior)) return;
    AjustaBotoesAba();
}

// Appends one paragraph; only the first line is written without a new block before it. Green and
// red lines are bold and black lines are normal weight.
void TF_eDoc::exibirLog(const QString& texto, CorLog cor) {
    QTextCharFormat formato;
    formato.setForeground(corDe(cor));
    formato.setFontWeight(cor == CorLog::Preto ? QFont::Normal : QFont::Bold);
    QTextCursor cursor(RichProgresso->document());
    cursor.movePosition(QTextCursor::End);
    if (!RichProgresso->document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(texto, formato);
    RichProgresso->setTextCursor(cursor);
    if (RichProgresso->isVisible() && RichProgresso->isEnabled()) RichProgresso->setFocus();
    // In the second country's mode the clerk is also told of each error at once; progress and
    // success lines are not errors.
    if (cor == CorLog::Vermelho && !texto.isEmpty() && codigoPaisEmpresa() == 5860)
        MessageDlg(
            tr("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.") +
                QLatin1Char('\r') + texto,
            MsgDlgType::Warning, MsgDlgBtn::OK);
    // Repaints the log during long commands without letting clicks or keys in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// With manterExtras 1, the observation, document, term and receipt buttons are enabled again after
// the loop. For example, (false, 1) locks the commands but keeps those five usable.
void TF_eDoc::HabilitaBotoesAcao(bool habilitar, int manterExtras) {
    for (QPushButton* b : {btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia, btnExporta,
                           btnInutiliza, btnEncerra, btnAtualizaStatus, btnObservacoesRomaneio,
                           btnObservacoesCompraGado, btnDocumentos, btnTermoCompromisso, btnComprovante})
        b->setEnabled(habilitar);
    if (manterExtras == 1)
        for (QPushButton* b : {btnObservacoesRomaneio, btnObservacoesCompraGado, btnDocumentos,
                               btnTermoCompromisso, btnComprovante})
            b->setEnabled(true);
}

// Grid sheets tick again the ids of the last selection; the NF-e sheet reloads the note and its
// labels. Failures are logged in black and not thrown.
void TF_eDoc::MarcaNotasSelecionadas() {
    try {
        if (!abaVisivel(TabSheetNFe)) {
            remarcaAba(m_ultimaSelecao);
            return;
        }
        Q_NFe->close();
        Q_NFe->open();
        mostraNFe();
    } catch (const std::exception& e) {
        exibirLog(TextoErro(e), CorLog::Preto);
    }
}

// Picks the source in priority order: the NF-e note, then the order grid, then the romaneio grid.
// Any other sheet gives an empty list. The ids are kept so MarcaNotasSelecionadas can tick the
// same rows again.
QList<NotaSelecionada> TF_eDoc::selecionarNFe() {
    QList<qint64> ids;
    if (abaVisivel(TabSheetNFe) && Q_NFe)
        ids << Q_NFe->fieldByName(QStringLiteral("id_nota_fiscal")).asString().toLongLong();
    else if (abaVisivel(TabSheetOrdemCompra))
        ids = SelecionaOrdensCompra();
    else if (abaVisivel(TabSheetRomaneio))
        ids = SelecionaRomaneios();
    m_ultimaSelecao = ids;
    RoteiroNFe r = roteiro();
    return r.selecionarNFe(ids);
}

// Built from the form's state at the moment of the call, so a mode change is seen only by a later
// roteiro(). Without a parameter row, the issuer counts as not a natural person and naoEnviaTransp
// is 0.
RoteiroNFe TF_eDoc::roteiro() {
    RoteiroNFe r(*m_cliente, [this](const LinhaLog& l) { exibirLog(l.texto, l.cor); });
    r.forma = FormaEmissaoSelecionada();
    r.contextoTX2.identificacaoAmbiente = m_parametros.identificacao_ambiente_nfe;
    r.contextoTX2.enviaHashRespTecnico = m_parametros.envia_hash_resp_tecnico;
    r.contextoTX2.emitentePessoaFisica =
        Q_ParametrosVendas && !Q_ParametrosVendas->isEmpty() &&
        Q_ParametrosVendas->fieldByName(QStringLiteral("tipo_pessoa")).asString() == QLatin1String("F");
    r.contextoTX2.naoEnviaTransp =
        Q_ParametrosVendas && !Q_ParametrosVendas->isEmpty()
            ? int(Q_ParametrosVendas->fieldByName(QStringLiteral("nao_enviar_transp_op_intermun"))
                      .asInteger())
            : 0;
    r.contextoTX2.ambiente = lblAmbiente->text();
    // Fetched only when the route calls it.
    r.contextoTX2.codigoCSRT = [] { return CodigoCSRTInstalacao(); };
    r.contextoTX2.log = [this](const QString& t) { exibirLog(t, CorLog::Preto); };
    r.contextoTX2.falhaGravacao = [this](const QString& m) {
        exibirLog(tr("O texto TX2 não foi gravado na nota fiscal: ") + m, CorLog::Vermelho);
    };
    return r;
}

// FSemControle is set when ConsultaModoInicial could not reach the manager.
void TF_eDoc::btnEnviaClick() {
    if (FSemControle) {
        MessageDlg(
            tr("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."),
            MsgDlgType::Warning, MsgDlgBtn::OK);
        throw Abort();
    }
    HabilitaBotoesAcao(false);
    // The buttons come back on every road, a failing command's included.
    const auto reabilita = qScopeGuard([this] { HabilitaBotoesAcao(true); });
    EnviaDocumentos();
}

void TF_eDoc::btnResolveClick() {
    if (FSemControle) {
        MessageDlg(tr("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        throw Abort();
    }
    HabilitaBotoesAcao(false);
    const auto reabilita = qScopeGuard([this] { HabilitaBotoesAcao(true); });
    ResolveDocumentos();
}

// Routes by sheet: NFS-e, then MDF-e, then CT-e; every other sheet sends NF-e.
void TF_eDoc::EnviaDocumentos() {
    if (AbaNFSeAtiva()) {
        comandoNFSe(true);
        return;
    }
    if (AbaMDFeAtiva()) {
        enviarMDFe();
        return;
    }
    // The CT-e road comes later; the other sheets send NF-e.
    if (AbaCTeAtiva()) {
        naoDisponivel();
        return;
    }
    // The route is built before selecionarNFe so that validation uses the mode shown now.
    RoteiroNFe r = roteiro();
    const QList<NotaSelecionada> notas = selecionarNFe();
    if (const auto aviso = r.ValidaSelecaoEnvioNFe(QStringLiteral("E"), notas)) {
        MessageDlg(*aviso, MsgDlgType::Warning, MsgDlgBtn::OK);
        return;
    }
    AtualizaStatusServico();
    RichProgresso->clear();
    // Read again after the status query, because AtualizaStatusNFe may have moved the combo to the
    // mode the service reports.
    r.forma = FormaEmissaoSelecionada();
    r.EnviaNFeFacade(notas);
    MarcaNotasSelecionadas();
}

// Ticks the notes again afterwards, so the grid or label shows their new situation.
void TF_eDoc::resolve(const QList<NotaSelecionada>& notas) {
    roteiro().resolverNFeFacade(notas);
    MarcaNotasSelecionadas();
}

void TF_eDoc::ResolveDocumentos() {
    if (AbaNFSeAtiva()) {
        comandoNFSe(false);
        return;
    }
    if (AbaMDFeAtiva()) {
        resolverMDFe();
        return;
    }
    if (AbaCTeAtiva()) {
        naoDisponivel();
        return;
    }
    // The log is cleared before the mode check, so a refused Resolve leaves no old lines behind.
    RichProgresso->clear();
    if (!ResolvePermitidoNoModo(FormaEmissaoSelecionada().codigo)) {
        MessageDlg(tr("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), MsgDlgType::Warning,
                   MsgDlgBtn::OK);
        return;
    }
    RoteiroNFe r = roteiro();
    const QList<NotaSelecionada> notas = selecionarNFe();
    if (const auto aviso = r.ValidaSelecaoEnvioNFe(QStringLiteral("R"), notas)) {
        MessageDlg(*aviso, MsgDlgType::Warning, MsgDlgBtn::OK);
        return;
    }
    AtualizaStatusServico();
    resolve(notas);
}

void TF_eDoc::btnAtualizaStatusClick() {
    if (AbaMDFeAtiva()) {
        consultarStatusMDFe();
        return;
    }
    if (AbaCTeAtiva() || AbaNFSeAtiva()) {
        naoDisponivel();
        return;
    }
    AtualizaStatusServico();
}

// Errors from the NF-e status query are logged in red and not thrown, so callers such as Envia and
// Resolve go on.
void TF_eDoc::AtualizaStatusServico() {
    // Each sheet asks its own service; the CT-e, MDF-e and NFS-e status queries are their roads'.
    if (codigoPaisEmpresa() == 5860 || AbaMDFeAtiva() || AbaCTeAtiva() || AbaNFSeAtiva()) return;
    try {
        AtualizaStatusNFe();
    } catch (const std::exception& e) {
        exibirLog(TextoErro(e), CorLog::Vermelho);
    }
}

// Shows the failure panel with the text when the certificate has expired, and hides it otherwise.
// Returns whether it expired.
bool TF_eDoc::VerificaCertificadoVencido(const QString& retorno) {
    const std::optional<QString> texto = CertificadoVencido(retorno);
    ExibeFalhaComunicacao(texto.has_value(), texto.value_or(QString()));
    return texto.has_value();
}

// On error only the info label has been cleared; the date label keeps its old text. An empty date
// text also keeps the old one, while the red style is always reset.
void TF_eDoc::VerificaVencimentoCertificado(const QString& tipo) {
    lblInfoCertificado->clear();
    const ResultadoCertificado r = saidas().VerificaVencimentoCertificado(tipo, core::DataHoraServidor().date());
    if (!r.erro.isEmpty()) {
        MessageDlg(r.erro, MsgDlgType::Error, MsgDlgBtn::OK);
        return;
    }
    lblInfoCertificado->setText(r.lblInfoCertificado);
    if (!r.lblInfoDataCertificado.isEmpty()) lblInfoDataCertificado->setText(r.lblInfoDataCertificado);
    lblInfoDataCertificado->setStyleSheet(r.vermelho ? QStringLiteral("color: #FF0000;") : QString());
}

// DeveConsultarStatus also looks at whether Atualiza is enabled. Since the button is disabled here
// and only the timer's tick enables it again, NF-e status is queried at most once per three-minute
// gate.
void TF_eDoc::AtualizaStatusNFe() {
    if (!DeveConsultarStatus(codigoPaisEmpresa(), btnAtualizaStatus->isEnabled(),
                             FormaEmissaoSelecionada().codigo))
        return;
    btnAtualizaStatus->setEnabled(false);
    exibirLog(tr("Consultando Status do Serviço..."), CorLog::Preto);
    const QString retorno = m_cliente->get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    // On an expired certificate it returns with Atualiza still disabled; a later tick enables it
    // again.
    if (VerificaCertificadoVencido(retorno)) return;
    // The NF-e list is reloaded before applying the service's mode, so the index points into the
    // NF-e entries.
    CarregaModosNFe();
    validaException(retorno, m_cliente->delimitador());
    const StatusServico s = ValidaStatus(retorno);
    lblAmbiente->setText(s.ambiente);
    lblScan->setText(s.scan);
    lblSefaz->setText(s.normal);
    if (s.indiceModo >= 0) {
        // Blocked so the service's mode does not run comboModoChange and is stored as remembered
        // directly.
        const QSignalBlocker bloqueio(comboModo);
        comboModo->setCurrentIndex(s.indiceModo);
        m_modoLembrado = s.indiceModo;
    }
    GroupBoxMotivoContingencia->setVisible(comboModo->currentIndex() != 0);
    // Mode index 3 stops the timer; any other mode restarts the three-minute gate.
    if (s.indiceModo != 3)
        TimerAtualizaStatus->start();
    else
        TimerAtualizaStatus->stop();
    RichProgresso->clear();
}

void TF_eDoc::TimerAtualizaStatusTimer() {
    btnAtualizaStatus->setEnabled(true);
    TimerAtualizaStatus->stop();
}

// Any exception from the mode request counts as no communication: commands are locked through
// FSemControle and the red panel is shown.
void TF_eDoc::ConsultaModoInicial() {
    try {
        m_cliente->get(QStringLiteral("/ManagerAPIWeb/nfe/modo"));
        ExibeFalhaComunicacao(false, QString());
        FSemControle = false;
        AtualizaStatusServico();
    } catch (const std::exception&) {
        FSemControle = true;
        ExibeFalhaComunicacao(
            true, tr("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo."));
    }
}

// EstiloFalhaComunicacao decides the text, size, weight and alignment from the message.
void TF_eDoc::ExibeFalhaComunicacao(bool exibir, const QString& mensagem) {
    const EstiloFalha estilo = EstiloFalhaComunicacao(mensagem);
    QFont f = MemoMensagemFalhaComunicacao->font();
    f.setPointSize(estilo.pontos);
    f.setBold(estilo.negrito);
    MemoMensagemFalhaComunicacao->setFont(f);
    MemoMensagemFalhaComunicacao->setPlainText(estilo.texto);
    QTextOption opcao = MemoMensagemFalhaComunicacao->document()->defaultTextOption();
    opcao.setAlignment(estilo.centralizado ? Qt::AlignHCenter : Qt::AlignLeft);
    MemoMensagemFalhaComunicacao->document()->setDefaultTextOption(opcao);
    // isVisibleTo ignores whether the form itself is shown, so the check works before the form
    // opens.
    const bool mudou = pnlStatusComunicacaoManager->isVisibleTo(this) != exibir;
    pnlStatusComunicacaoManager->setVisible(exibir);
    // The buttons follow the panel when it comes or goes; hiding a panel already hidden leaves
    // them as a running command or the status query's three-minute gate set them.
    if (mudou) HabilitaBotoesAcao(!exibir, exibir ? 1 : 0);
    GroupBoxProgresso->setVisible(!exibir);
    GroupBoxEdoc->setVisible(!exibir);
}

// On return from the CT-e or MDF-e list, the NF-e index saved when leaving it comes back. For
// example, index 2 saved by CarregaModosCTe is restored here, and m_modoLembrado becomes 2. A
// negative saved index becomes 0.
void TF_eDoc::CarregaModosNFe() {
    int atual = comboModo->currentIndex();
    if (m_listaModos != ListaModos::NFe) {
        atual = m_indiceModoNFe;
        m_modoLembrado = atual < 0 ? 0 : atual;
        m_listaModos = ListaModos::NFe;
    }
    const QSignalBlocker bloqueio(comboModo);
    comboModo->clear();
    // Without a configured SVC name, the list is built with "SVC-AN".
    comboModo->addItems(ModosNFe(m_parametros.svc.isEmpty() ? QStringLiteral("SVC-AN") : m_parametros.svc));
    // Entry 1 (FS-DA) is greyed out when it is not allowed. comboModoChange and comboModoCloseUp
    // also refuse it.
    if (!vPermiteContigenciaFSDA)
        if (auto* modelo = qobject_cast<QStandardItemModel*>(comboModo->model()))
            modelo->item(1)->setEnabled(false);
    MarcaItemModoDesabilitado(comboModo, 1, vPermiteContigenciaFSDA, true);
    comboModo->setCurrentIndex(atual < 0 ? 0 : atual);
}

void TF_eDoc::CarregaModosCTe() {
    // The NF-e index is saved only when leaving the NF-e list, so switching between CT-e and MDF-e
    // keeps the saved value.
    if (m_listaModos == ListaModos::NFe) m_indiceModoNFe = comboModo->currentIndex();
    m_listaModos = ListaModos::CTe;
    const QSignalBlocker bloqueio(comboModo);
    comboModo->clear();
    comboModo->addItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-RS"),
                         QStringLiteral("SVC-SP")});
    if (!vPermiteContigenciaFSDA)
        if (auto* modelo = qobject_cast<QStandardItemModel*>(comboModo->model()))
            modelo->item(1)->setEnabled(false);
    MarcaItemModoDesabilitado(comboModo, 1, vPermiteContigenciaFSDA, true);
    // No CT-e mode is chosen until the CT-e service tells which one is in force.
    comboModo->setCurrentIndex(-1);
    m_modoLembrado = -1;
}

void TF_eDoc::CarregaModosMDFe() {
    if (m_listaModos == ListaModos::NFe) m_indiceModoNFe = comboModo->currentIndex();
    m_listaModos = ListaModos::MDFe;
    const QSignalBlocker bloqueio(comboModo);
    comboModo->clear();
    comboModo->addItems({tr("Normal"), tr("Contingência")});
    // As with CT-e, no MDF-e mode is shown until its service reports one.
    comboModo->setCurrentIndex(-1);
    m_modoLembrado = -1;
}

void TF_eDoc::CarregaMotivosContingencia(const QString& texto) {
    ComboBoxMotivoContingencia->clear();
    ComboBoxMotivoContingencia->addItems(MotivosContingencia(texto));
    // No reason is preselected; MotivoContingenciaSelecionado gives an empty string until the
    // clerk picks one.
    ComboBoxMotivoContingencia->setCurrentIndex(-1);
}

// The form of issue comes from the combo's index and text, plus the chosen contingency reason.
TFormaEmissao TF_eDoc::FormaEmissaoSelecionada() const {
    TFormaEmissao f = FormaEmissaoDaLista(comboModo->currentIndex(), comboModo->currentText());
    f.MotivoContingencia = MotivoContingenciaSelecionado();
    return f;
}

QString TF_eDoc::MotivoContingenciaSelecionado() const {
    return ComboBoxMotivoContingencia->currentText();
}

// IndiceAposMudanca decides whether the new index stands. If it does not, the combo goes back to
// the returned index without raising this signal again, and m_modoLembrado keeps the old value.
void TF_eDoc::comboModoChange(int indice) {
    // The MDF-e list has no FS-DA entry: its second entry is the MDF-e contingency.
    const bool permitido = vPermiteContigenciaFSDA || m_listaModos == ListaModos::MDFe;
    const int novo = IndiceAposMudanca(indice, m_modoLembrado, permitido);
    if (novo != indice) {
        const QSignalBlocker bloqueio(comboModo);
        comboModo->setCurrentIndex(novo);
    } else {
        m_modoLembrado = indice;
    }
}

// Runs only on the clerk's own pick, through activated. A refused FS-DA goes back to Normal and
// aborts before the confirmation; a confirmed change is sent to the service.
void TF_eDoc::comboModoCloseUp() {
    if (!vPermiteContigenciaFSDA && m_listaModos != ListaModos::MDFe && comboModo->currentIndex() == 1) {
        const QSignalBlocker bloqueio(comboModo);
        comboModo->setCurrentIndex(0);
        MessageDlg(tr("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."), MsgDlgType::Warning,
                   MsgDlgBtn::OK);
        throw Abort();
    }
    if (MessageDlg(tr("Deseja realmente mudar o Modo de Transmissão?"), MsgDlgType::Confirmation,
                   MsgDlgBtn::Yes | MsgDlgBtn::No) == MsgDlgBtn::Yes)
        AlteraModoEmissao();
}

void TF_eDoc::AlteraModoEmissao() {
    // Only on the NF-e sheets does this ask the service for a mode change.
    if (AbaCTeAtiva() || AbaMDFeAtiva()) {
        // The CT-e and MDF-e mode changes belong to their roads: nothing is asked of the NF-e
        // service, and the list shows no mode the service was not told of.
        const QSignalBlocker bloqueio(comboModo);
        comboModo->setCurrentIndex(-1);
        m_modoLembrado = -1;
        naoDisponivel();
        return;
    }
    const TFormaEmissao forma = FormaEmissaoSelecionada();
    RichProgresso->clear();
    try {
        const QString texto = roteiro().AlteraModoNFe(forma.descricao);
        // Mode code 1 hides the contingency-reason box; any other code shows it.
        GroupBoxMotivoContingencia->setVisible(forma.codigo != 1);
        MessageDlg(texto, MsgDlgType::Information, MsgDlgBtn::OK);
    } catch (const std::exception& e) {
        exibirLog(TextoErro(e), CorLog::Vermelho);
        MessageDlg(tr("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!") +
                       QLatin1Char('\r') + TextoErro(e),
                   MsgDlgType::Error, MsgDlgBtn::OK);
        // After a failed change, Atualiza is enabled and status is queried so the combo goes back
        // to the mode the service actually reports.
        btnAtualizaStatus->setEnabled(true);
        AtualizaStatusServico();
    }
}

void TF_eDoc::TimerStandByTimer() {
    // A failing count is told once per tick in the log, never as an error box that would stack
    // up while the clerk is away.
    try {
        TrataIndicadoresContingencia(FormaEmissaoSelecionada());
    } catch (const std::exception& e) {
        exibirLog(TextoErro(e), CorLog::Vermelho);
    }
}

// Only counts when mode code 1 is in force and EPEC control is turned on; otherwise the alert
// keeps its last state.
void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& forma) {
    if (forma.codigo != 1 || m_parametros.ativa_controle_epec != 1) return;
    int quantidade = 0;
    try {
        db::Query q;
        q.setSQL(SqlContaEPEC());
        q.paramByName(QStringLiteral("codigo_empresa")).setValue(m_parametros.codigo_empresa);
        q.open();
        quantidade = int(q.field(0).asInteger());
    } catch (...) {
        lblTextoDocumentosPendentes->setText(TextoDocumentosPendentes(0));
        pnlAlerta->setVisible(false);
        pnlAlerta->setEnabled(false);
        throw;
    }
    lblTextoDocumentosPendentes->setText(TextoDocumentosPendentes(quantidade));
    // Shown and enabled only when at least one pending document is counted.
    pnlAlerta->setVisible(quantidade > 0);
    pnlAlerta->setEnabled(quantidade > 0);
}

void TF_eDoc::DBText4Click() {
    // Opens at the mouse position, not at the label.
    ppChaveAcesso->popup(QCursor::pos());
}

void TF_eDoc::CopiarChaveAcesso1Click() {
    // Copies the text the label shows, which mostraNFe set from chave_acesso.
    QApplication::clipboard()->setText(DBText4->text());
}

namespace {
// Linked into the module, the invoice browser's e-document command opens the manager on the
// invoice's NF-e.
const bool g_gerenciadorNoNavegadorDeNotas = [] {
    // Runs when static data is initialised and registers the hook with the invoice screens. Each
    // call makes a form on the stack, parented to the active window, and drops the returned TNFe.
    invoices::telasNotaEntrada().gerenciarNFe = [](qint64 idNotaFiscal) {
        TF_eDoc gerenciador(QApplication::activeWindow());
        gerenciador.gerenciarNFe(idNotaFiscal);
    };
    return true;
}();
} // namespace

} // namespace brexa::edocs
