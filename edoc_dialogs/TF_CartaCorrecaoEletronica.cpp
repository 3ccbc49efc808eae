/*
 * Builds the three forms around one note's correction letters and connects them to
 * edocs::CartaCorrecaoEletronica, which does the sending, e-mailing, preview and printing.
 * AbreCartasCorrecao creates the browser on the stack and calls gerenciarCCE. That reads the note
 * and opens Q_NFe, MainTable and Q_buscaEvento, then builds the letter object with callbacks into
 * the detail form's log and controls, and shows the browser modally. FormShow and every action
 * call carta(), which throws until gerenciarCCE has set m_carta. The detail form sends through the
 * browser and reads back getcStat and getcStatusEmail. The print form reads the browser's
 * Q_Parametros and Q_UsuarioPreferencias, which the browser's FormShow reopens.
 */
#include "TF_CartaCorrecaoEletronica.h"
#include "CartasCorrecao.h"

#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace brexa::edoc_dialogs {

using namespace brexa::framework;

namespace {

// Each query is made on the "Data_Base" connection with dono passed as its parent and the given
// name and SQL set, so the caller only binds parameters and opens it.
db::Query* consulta(QObject* dono, const char* nome, const QString& sql) {
    auto* q = new db::Query(QStringLiteral("Data_Base"), dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSQL(sql);
    return q;
}

// The selected row of the letters' grid: white on navy.
const QColor kCorSelecao(10, 36, 106);

} // namespace

// :OLD_ID_NOTA_FISCAL_CCE binds the key as it was read before any edit. MainTableAfterPost applies
// this statement right after each post.
QString SqlAtualizaCartasCCe() {
    return QStringLiteral("update BREXA_NFE.NOTA_FISCAL_CCE\n"
                          "   set data_ultimo_email = :DATA_ULTIMO_EMAIL,\n"
                          "       usuario_ultimo_email = :USUARIO_ULTIMO_EMAIL\n"
                          " where id_nota_fiscal_cce = :OLD_ID_NOTA_FISCAL_CCE");
}

// --- Detail --------------------------------------------------------------------------------------

TF_CartaCorrecaoEletronicaDetalhe::TF_CartaCorrecaoEletronicaDetalhe(TF_CartaCorrecaoEletronica* browser)
    : TF_DetailGrid5(browser), m_browser(browser) {
    setObjectName(QStringLiteral("F_CartaCorrecaoEletronicaDetalhe"));
    setWindowTitle(tr("Carta de Correcao Eletrônica Detalhe"));
    B_Grava->setText(tr("&OK"));
    // The New button's toolbar action and the Novo1 menu item are hidden: this form only handles
    // the letter being typed, and OK (B_Grava) sends it.
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == B_Novo) a->setVisible(false);
    Novo1->setVisible(false);

    auto* rotuloTexto = new QLabel(tr("Texto da Correção"), this);
    cxMemoTextoCorrecao = new QPlainTextEdit(this);
    cxMemoTextoCorrecao->setObjectName(QStringLiteral("cxMemoTextoCorrecao"));
    cxMemoTextoCorrecao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rotuloTexto->setBuddy(cxMemoTextoCorrecao);
    auto* rotuloLog = new QLabel(tr("Progresso da Operação"), this);
    logProgresso = new QTextEdit(this);
    logProgresso->setObjectName(QStringLiteral("logProgresso"));
    // The log is written only through exibirLog, so the user cannot type into it.
    logProgresso->setReadOnly(true);
    logProgresso->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rotuloLog->setBuddy(logProgresso);
    Corpo()->addWidget(rotuloTexto);
    // The text and the log both get stretch 1, so they share any extra height equally.
    Corpo()->addWidget(cxMemoTextoCorrecao, 1);
    Corpo()->addWidget(rotuloLog);
    Corpo()->addWidget(logProgresso, 1);
    FirstTabField = cxMemoTextoCorrecao;
    resize(640, 480);
}

// Passed to the letter object as Tela::habilitarControles in gerenciarCCE and switched on by
// B_NovoClick. OK, Exit, their menu items and the text are locked and unlocked together.
void TF_CartaCorrecaoEletronicaDetalhe::habilitarControles(bool habilitar) {
    B_Grava->setEnabled(habilitar);
    B_Sair->setEnabled(habilitar);
    Grava1->setEnabled(habilitar);
    Sair1->setEnabled(habilitar);
    cxMemoTextoCorrecao->setEnabled(habilitar);
}

// Clears both the typed text and the previous send's log, so each new letter starts empty.
void TF_CartaCorrecaoEletronicaDetalhe::limparFormulario() {
    cxMemoTextoCorrecao->clear();
    logProgresso->clear();
}

// Appends one line in the given colour, and any colour other than black is bold. A new block is
// inserted only when the log already has text, so the first line does not follow an empty one.
// Scrolling to the maximum keeps the last line in view. processEvents repaints while the caller is
// still busy, so lines show as they are written.
void TF_CartaCorrecaoEletronicaDetalhe::exibirLog(const QString& texto, const QColor& cor) {
    QTextCharFormat formato;
    formato.setForeground(cor);
    // Red lines stand out in bold: they are what the clerk must read.
    formato.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    QTextCursor cursor(logProgresso->document());
    cursor.movePosition(QTextCursor::End);
    if (!logProgresso->document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(texto, formato);
    logProgresso->verticalScrollBar()->setValue(logProgresso->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
}

// Sends through the browser, which takes the typed text from this form. Any status other than
// "135" returns and leaves the form open with its log. On "135" the message depends on whether the
// XML's e-mail to the recipient succeeded, and the form closes either way.
void TF_CartaCorrecaoEletronicaDetalhe::B_GravaClick() {
    m_browser->enviarCCE();
    if (m_browser->getcStat() != QLatin1String("135")) return;
    if (m_browser->getcStatusEmail())
        MessageDlg(tr("Carta de Correção enviada com sucesso! "), MsgDlgType::Information, MsgDlgBtn::OK);
    else
        MessageDlg(tr("Carta de Correção enviada com sucesso! ") + QLatin1Char('\r') +
                       tr("ATENÇÃO: Ocorreu um erro de envio de e-mail do xml ao destinatário. Por favor "
                          "execute o reenvio de e-mail manualmente na tela anterior."),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
    close();
}

// --- Print ---------------------------------------------------------------------------------------

TF_CartaCorrecaoEletronicaImpressao::TF_CartaCorrecaoEletronicaImpressao(TF_CartaCorrecaoEletronica* browser)
    : TF_Single_Form5(browser), m_browser(browser) {
    setObjectName(QStringLiteral("F_CartaCorrecaoEletronicaImpressao"));
    setWindowTitle(tr("Carta de Correção Eletrônica - Impressão"));
    B_Print = BotaoBarra(ToolBar1, "B_Print", tr("&Imprime"), tr("Imprime"), true);
    // B_Print is inserted before the toolbar's first action, so it is the leftmost button.
    ToolBar1->insertWidget(ToolBar1->actions().constFirst(), B_Print);
    GroupBoxEdoc = new QGroupBox(tr("Gerenciador e-Doc"), this);
    GroupBoxEdoc->setObjectName(QStringLiteral("GroupBoxEdoc"));
    auto* grade = new QGridLayout(GroupBoxEdoc);
    CheckUtilizaImpressaoEdoc = new QCheckBox(tr("Utilizar Gerenciador eDoc"), GroupBoxEdoc);
    CheckUtilizaImpressaoEdoc->setObjectName(QStringLiteral("CheckUtilizaImpressaoEdoc"));
    ComboBoxImpressoras = new QComboBox(GroupBoxEdoc);
    ComboBoxImpressoras->setObjectName(QStringLiteral("ComboBoxImpressoras"));
    ComboBoxImpressoras->setEditable(false);
    grade->addWidget(CheckUtilizaImpressaoEdoc, 0, 0, 1, 2);
    grade->addWidget(new QLabel(tr("Impressão"), GroupBoxEdoc), 1, 0);
    grade->addWidget(ComboBoxImpressoras, 1, 1);
    Corpo()->addWidget(GroupBoxEdoc);
    Corpo()->addStretch();
    // Ticking the box reloads the printer list; unticking empties and hides it.
    connect(CheckUtilizaImpressaoEdoc, &QCheckBox::toggled, this,
            [this] { guard([this] { CheckUtilizaImpressaoEdocClick(); }); });
    connect(B_Print, &QToolButton::clicked, this, [this] { guard([this] { B_PrintClick(); }); });
}

// The box starts from the user's preference: it is ticked only when the preferences query is open,
// has a row and utiliza_impressao_edoc is non-zero. Signals are blocked while it is set, and the
// handler is then called once directly. This covers the case where the state did not change and
// toggled would not fire.
void TF_CartaCorrecaoEletronicaImpressao::FormShow() {
    TF_Single_Form5::FormShow();
    db::Query& pref = *m_browser->Q_UsuarioPreferencias;
    const bool usa = pref.active() && !pref.isEmpty() &&
                     pref.fieldByName(QStringLiteral("utiliza_impressao_edoc")).asInteger() != 0;
    const QSignalBlocker bloqueio(CheckUtilizaImpressaoEdoc);
    CheckUtilizaImpressaoEdoc->setChecked(usa);
    CheckUtilizaImpressaoEdocClick();
}

// With the box ticked, the list comes from the company's impressoras_edoc parameter and the
// preselection from the user's impressora preference. Either one is empty when its query is closed
// or has no row.
void TF_CartaCorrecaoEletronicaImpressao::CheckUtilizaImpressaoEdocClick() {
    if (!CheckUtilizaImpressaoEdoc->isChecked()) {
        ComboBoxImpressoras->clear();
        ComboBoxImpressoras->setVisible(false);
        return;
    }
    ComboBoxImpressoras->setVisible(true);
    db::Query& parametros = *m_browser->Q_Parametros;
    db::Query& pref = *m_browser->Q_UsuarioPreferencias;
    const QString lista = parametros.active() && !parametros.isEmpty()
                              ? parametros.fieldByName(QStringLiteral("impressoras_edoc")).asString()
                              : QString();
    const QString preferida = pref.active() && !pref.isEmpty()
                                  ? pref.fieldByName(QStringLiteral("impressora")).asString()
                                  : QString();
    CarregaImpressoras(lista, preferida);
}

void TF_CartaCorrecaoEletronicaImpressao::CarregaImpressoras(const QString& lista, const QString& preferida) {
    const edocs::ListaImpressorasCCe l = edocs::CarregaImpressoras(lista, preferida);
    ComboBoxImpressoras->clear();
    ComboBoxImpressoras->addItems(l.nomes);
    ComboBoxImpressoras->setCurrentIndex(l.indice);
}

// Rebuilds the combo's names and current index into the structure CarregaImpressoras produced, so
// edocs::ImpressoraSelecionada decides from the box's state and that list. With the box off, the
// combo has already been emptied.
QString TF_CartaCorrecaoEletronicaImpressao::ImpressoraSelecionada() const {
    edocs::ListaImpressorasCCe l;
    for (int i = 0; i < ComboBoxImpressoras->count(); ++i)
        l.nomes << ComboBoxImpressoras->itemText(i);
    l.indice = ComboBoxImpressoras->currentIndex();
    return edocs::ImpressoraSelecionada(CheckUtilizaImpressaoEdoc->isChecked(), l);
}

// Printing goes through the browser's letter object, so carta() throws if no note is open.
void TF_CartaCorrecaoEletronicaImpressao::B_PrintClick() {
    m_browser->carta().imprimeCCe(CheckUtilizaImpressaoEdoc->isChecked(), ImpressoraSelecionada());
}

// --- Browser -------------------------------------------------------------------------------------

TF_CartaCorrecaoEletronica::TF_CartaCorrecaoEletronica(QWidget* parent) : TF_EntryGrid5(parent) {
    setObjectName(QStringLiteral("F_CartaCorrecaoEletronica"));
    setWindowTitle(tr("Carta de Correção Eletrônica "));

    Q_NFe = consulta(this, "Q_NFe", edocs::SqlNFeCCe());
    // After Q_NFe opens, its fields are copied into the header labels.
    Q_NFe->afterOpen = [this](db::DataSet&) { Q_NFeAfterOpen(); };
    Q_buscaEvento = consulta(this, "Q_buscaEvento", edocs::SqlBuscaEventoCCe());
    Q_DadosEmail = consulta(this, "Q_DadosEmail", edocs::SqlDadosEmailCCe());
    Q_Parametros = consulta(this, "Q_Parametros", edocs::SqlParametrosImpressaoCCe());
    Q_UsuarioPreferencias = consulta(this, "Q_UsuarioPreferencias", edocs::SqlUsuarioPreferenciasCCe());
    // MainTable lists the note's letters; its update statement writes back only the e-mail
    // columns.
    MainTable->setSQL(edocs::SqlCartasCCe());
    UPD_MainTable.setModifySQL(SqlAtualizaCartasCCe());

    // The note's header.
    auto* painel = new QGridLayout;
    // Each Q_NFe field paired with its label text. QT_TR_NOOP only marks the text, and tr()
    // translates it when the label is made.
    const struct {
        const char* campo;
        const char* rotulo;
    } campos[] = {
        {"ID_NOTA_FISCAL", QT_TR_NOOP("Código")},
        {"ESPECIE", QT_TR_NOOP("Espécie")},
        {"SERIE", QT_TR_NOOP("Série")},
        {"NUMERO_DOCUMENTO", QT_TR_NOOP("Número")},
        {"CHAVE_ACESSO", QT_TR_NOOP("Chave de Acesso")},
        {"DATA_EMISSAO", QT_TR_NOOP("Data Emissão")},
        {"DATA_SAIDA_ENTRADA", QT_TR_NOOP("Data Entrada")},
        {"CODIGO_ENTIDADE", QT_TR_NOOP("Código Fornecedor")},
        {"CNPJ_CPF_DEST", QT_TR_NOOP("CNPJ/CPF")},
        {"NOME_DEST", QT_TR_NOOP("Razão Social")},
        {"VALOR_TOTAL", QT_TR_NOOP("Valor Total")},
    };
    int linha = 0;
    for (const auto& c : campos) {
        auto* rotulo = new QLabel(tr(c.rotulo), this);
        auto* valor = new QLabel(this);
        const QString campo = QString::fromLatin1(c.campo);
        valor->setObjectName(QStringLiteral("DBText_") + campo);
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The two labels whose text depends on the note's direction are kept for
        // setaLabelsNotaEntradaSaida.
        if (campo == QLatin1String("DATA_SAIDA_ENTRADA")) {
            rotulo->setObjectName(QStringLiteral("lblDataEntradaSaida"));
            lblDataEntradaSaida = rotulo;
        } else if (campo == QLatin1String("CODIGO_ENTIDADE")) {
            rotulo->setObjectName(QStringLiteral("lblCodigoClienteFornecedor"));
            lblCodigoClienteFornecedor = rotulo;
        }
        // Entry n goes to row n/2, with its label in column (n%2)*2 and the value in the next
        // column. For example n=4 ("Chave de Acesso") lands in row 2, columns 0 and 1, and n=3
        // ("Número") in row 1, columns 2 and 3.
        painel->addWidget(rotulo, linha / 2, (linha % 2) * 2);
        painel->addWidget(valor, linha / 2, (linha % 2) * 2 + 1);
        // Each value label is kept with its field name so that Q_NFeAfterOpen can fill it.
        m_rotulos.append({campo, valor});
        ++linha;
    }
    Corpo()->addLayout(painel);

    cxGrid1DBTableView1 = new widgets::DBGrid(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setDataSet(MainTable);
    widgets::DBGrid::Column texto{QStringLiteral("TEXTO_CORRECAO"), tr("Texto Correção")};
    texto.width = 320;
    widgets::DBGrid::Column criacao{QStringLiteral("CRIACAO"), tr("Criado em")};
    criacao.width = 180;
    widgets::DBGrid::Column email{QStringLiteral("EMAIL"), tr("Último Email")};
    email.width = 180;
    widgets::DBGrid::Column registro{QStringLiteral("DATA_REGISTRO_EVENTO"), tr("Registrado em")};
    registro.width = 130;
    widgets::DBGrid::Column protocolo{QStringLiteral("NUMERO_PROTOCOLO"), tr("Protocolo")};
    protocolo.width = 130;
    // Columns appear in this order; the event sequence column gets no width here.
    cxGrid1DBTableView1->setColumns(
        {{QStringLiteral("SEQUENCIAL_EVENTO"), tr("Id Evento")}, protocolo, registro, criacao, texto, email});
    cxGrid1DBTableView1->setReadOnly(true);
    // A letter whose XML never reached the recipient is red until it is e-mailed.
    cxGrid1DBTableView1->drawCell = [this](QPainter* pintor, QStyleOptionViewItem& opcao, int registro, int) {
        // The row's EMAIL is read from MainTable by record index. A missing field, or a value that
        // is blank after trimming, counts as not sent. When the row is selected the cell is filled
        // navy and the text turns white, whatever the e-mail state.
        const db::Field* f = MainTable->findField(QStringLiteral("EMAIL"));
        const bool enviado = f && !MainTable->valueAt(registro, *f).toString().trimmed().isEmpty();
        QColor texto = enviado ? QColor(Qt::black) : QColor(Qt::red);
        if (opcao.state & QStyle::State_Selected) {
            pintor->fillRect(opcao.rect, kCorSelecao);
            opcao.palette.setColor(QPalette::Highlight, kCorSelecao);
            texto = Qt::white;
            opcao.palette.setColor(QPalette::HighlightedText, texto);
        }
        opcao.palette.setColor(QPalette::Text, texto);
        return false;
    };
    Corpo()->addWidget(cxGrid1DBTableView1, 1);
    cxGridTV = cxGrid1DBTableView1;

    // The base form's buttons are reused: Pesquisa_Principal becomes the e-mail resend, Filtro the
    // preview, and edit, delete and locate are hidden.
    setBotaoVisivel(B_Altera, false);
    setBotaoVisivel(B_Exclui, false);
    setBotaoVisivel(B_Localiza, false);
    setBotaoVisivel(B_Pesquisa_Principal, true);
    B_Pesquisa_Principal->setText(tr("&Reenviar Email"));
    B_Pesquisa_Principal->setToolTip(tr("Reenviar Email"));
    B_Filtro->setText(tr("Pre&view"));
    B_Filtro->setToolTip(tr("Preview CCe"));
    B_Print->setText(tr("Im&prime"));
    B_Print->setToolTip(tr("Imprimir CCe"));
    Altera1->setVisible(false);
    Exclui1->setVisible(false);
    // Exclui1 has its shortcut cleared as well as being hidden; Exclui1Click forwards to the
    // preview.
    Exclui1->setShortcut({});
    // Filtro1 becomes the resend menu item with Ctrl+R, and Filtro1Click forwards to
    // B_Pesquisa_PrincipalClick.
    Filtro1->setText(tr("Reenviar Email"));
    Filtro1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // Preview1 is placed just before Imprime1 in the popup menu.
    Preview1 = ItemMenu(this, PopupMenu1, "Preview1", tr("Pre&view"), QKeySequence(Qt::CTRL | Qt::Key_V));
    PopupMenu1->insertAction(Imprime1, Preview1);
    connect(Preview1, &QAction::triggered, this, [this] { guard([this] { B_FiltroClick(); }); });
    connect(B_Pesquisa_Principal, &QToolButton::clicked, this,
            [this] { guard([this] { B_Pesquisa_PrincipalClick(); }); });

    // One detail form is created per browser and reused for every new letter; Qt::Dialog makes it
    // a separate window.
    F_CartaCorrecaoEletronicaDetalhe = new TF_CartaCorrecaoEletronicaDetalhe(this);
    F_CartaCorrecaoEletronicaDetalhe->setWindowFlags(Qt::Dialog);
    resize(900, 520);
}

TF_CartaCorrecaoEletronica::~TF_CartaCorrecaoEletronica() = default;

// Every letter operation goes through here, and the exception means gerenciarCCE has not yet set
// m_carta.
edocs::CartaCorrecaoEletronica& TF_CartaCorrecaoEletronica::carta() {
    if (!m_carta) throw std::logic_error("correction letters: no note open");
    return *m_carta;
}

// qtdeCCe is zeroed first, so a throw from AbreNotaCCe leaves 0 in it.
void TF_CartaCorrecaoEletronica::gerenciarCCE(const QVariant& idNotaFiscal, int& qtdeCCe) {
    qtdeCCe = 0;
    // The note's situation is checked (and the warning shown) before anything opens.
    edocs::NotaCCe nota = edocs::AbreNotaCCe(idNotaFiscal);
    Q_NFe->close();
    Q_NFe->paramByName(QStringLiteral("id_nota_fiscal")).setValue(idNotaFiscal);
    Q_NFe->open();
    // Type 1 gets the client and exit-date texts; any other value gets the supplier and entry-date
    // texts.
    setaLabelsNotaEntradaSaida(int(nota.tipo_documento));

    // The callbacks tie the letter object to this browser: log lines go to the detail form,
    // controls are locked there, the log is cleared, and the list is refreshed on a given letter.
    edocs::CartaCorrecaoEletronica::Tela tela;
    tela.exibirLog = [this](const QString& t, const QColor& c) { exibirLog(t, c); };
    tela.habilitarControles = [this](bool h) { F_CartaCorrecaoEletronicaDetalhe->habilitarControles(h); };
    tela.limparLog = [this] { F_CartaCorrecaoEletronicaDetalhe->logProgresso->clear(); };
    tela.atualizaCartas = [this](const QVariant& id) { atualizaCartas(id); };
    m_carta = std::make_unique<edocs::CartaCorrecaoEletronica>(std::move(nota), tela);

    MainTable->close();
    MainTable->paramByName(QStringLiteral("id_nota_fiscal")).setValue(idNotaFiscal);
    MainTable->open();
    qtdeCCe = edocs::QuantidadeCCe(idNotaFiscal);
    Q_buscaEvento->close();
    Q_buscaEvento->paramByName(QStringLiteral("id_nota_fiscal")).setValue(idNotaFiscal);
    Q_buscaEvento->open();
    exec();
    // The count is read again after the browser closes, so it includes letters sent while it was
    // open.
    qtdeCCe = edocs::QuantidadeCCe(idNotaFiscal);
}

// Each showing resets the letter object and reopens the user's preferences and the print
// parameters of the note's company. The print form reads both from here.
void TF_CartaCorrecaoEletronica::FormShow() {
    TF_EntryGrid5::FormShow();
    carta().reinicia();
    Q_UsuarioPreferencias->close();
    Q_UsuarioPreferencias->open();
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("codigo_empresa")).setValue(carta().nota().codigo_empresa);
    Q_Parametros->open();
    Atualiza_Tela();
}

void TF_CartaCorrecaoEletronica::setaLabelsNotaEntradaSaida(int tipoDocumento) {
    if (tipoDocumento == 1) {
        lblCodigoClienteFornecedor->setText(tr("Código Cliente"));
        lblDataEntradaSaida->setText(tr("Data Saída"));
    } else {
        lblCodigoClienteFornecedor->setText(tr("Código Fornecedor"));
        lblDataEntradaSaida->setText(tr("Data Entrada"));
    }
}

// VALOR_TOTAL gets a thousands separator and two decimals before the labels read its display text.
// A label is emptied when its field is missing or the query has no row, so the previous note's
// values never linger.
void TF_CartaCorrecaoEletronica::Q_NFeAfterOpen() {
    if (db::Field* v = Q_NFe->findField(QStringLiteral("VALOR_TOTAL")))
        v->setDisplayFormat(QStringLiteral(",0.00"));
    for (const auto& [campo, rotulo] : m_rotulos) {
        const db::Field* f = Q_NFe->findField(campo);
        rotulo->setText(f && !Q_NFe->isEmpty() ? f->displayText() : QString());
    }
}

// The buttons and menu items that act on the current letter are enabled only when MainTable is
// open, has a row and that row's id is not null.
void TF_CartaCorrecaoEletronica::Atualiza_Tela() {
    const db::Field* id =
        MainTable->active() ? MainTable->findField(QStringLiteral("ID_NOTA_FISCAL_CCE")) : nullptr;
    const bool carta = id && !MainTable->isEmpty() && !id->isNull();
    for (QToolButton* b : {B_Print, B_Pesquisa_Principal, B_Filtro})
        b->setEnabled(carta);
    for (QAction* a : {Filtro1, Preview1, Imprime1})
        a->setEnabled(carta);
}

void TF_CartaCorrecaoEletronica::MainTableAfterOpen() {
    TF_EntryGrid5::MainTableAfterOpen();
    // Preview1 is created late in the constructor; until it exists, Atualiza_Tela, which enables
    // it, is skipped.
    if (Preview1) Atualiza_Tela();
}

void TF_CartaCorrecaoEletronica::MainTableAfterPost() {
    TF_EntryGrid5::MainTableAfterPost();
    // Each post is sent to the database at once through the statement from SqlAtualizaCartasCCe.
    MainTable->applyUpdates();
}

// Reopens the letters with the same parameter and moves to the given letter, so that row becomes
// current.
void TF_CartaCorrecaoEletronica::atualizaCartas(const QVariant& idNotaFiscalCCe) {
    MainTable->close();
    MainTable->open();
    MainTable->locate(QStringLiteral("ID_NOTA_FISCAL_CCE"), idNotaFiscalCCe);
    Atualiza_Tela();
}

void TF_CartaCorrecaoEletronica::exibirLog(const QString& texto, const QColor& cor) {
    F_CartaCorrecaoEletronicaDetalhe->exibirLog(texto, cor);
}

void TF_CartaCorrecaoEletronica::enviarCCE() {
    carta().enviarCCE(F_CartaCorrecaoEletronicaDetalhe->cxMemoTextoCorrecao->toPlainText());
}

// Acts on the letter in the grid's current row.
void TF_CartaCorrecaoEletronica::EnviarXMLCCeDestinatario(bool reenviandoEmail) {
    carta().EnviarXMLCCeDestinatario(reenviandoEmail,
                                     MainTable->fieldByName(QStringLiteral("ID_NOTA_FISCAL_CCE")).value());
}

// Without a letter object the status is empty and the e-mail flag is false, so B_GravaClick
// neither reports success nor closes.
QString TF_CartaCorrecaoEletronica::getcStat() const {
    return m_carta ? m_carta->getcStat() : QString();
}

bool TF_CartaCorrecaoEletronica::getcStatusEmail() const {
    return m_carta && m_carta->getcStatusEmail();
}

// The detail form is cleared and unlocked before it opens. The buttons are checked again after it
// closes, because a sent letter may now be in the list.
void TF_CartaCorrecaoEletronica::B_NovoClick() {
    F_CartaCorrecaoEletronicaDetalhe->limparFormulario();
    F_CartaCorrecaoEletronicaDetalhe->habilitarControles(true);
    F_CartaCorrecaoEletronicaDetalhe->exec();
    Atualiza_Tela();
}

// Asks first. Only Abort passes through; any other exception is shown with its text and swallowed,
// so the browser stays open.
void TF_CartaCorrecaoEletronica::B_Pesquisa_PrincipalClick() {
    if (MessageBox(tr("Deseja reenviar XML da Carta de Correção Eletrônica ?"), tr("Atenção"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    try {
        EnviarXMLCCeDestinatario(true);
    } catch (const Abort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(tr("Problemas ao reenviar e-mail!") + QLatin1Char('\r') + QString::fromUtf8(e.what()),
                   MsgDlgType::Error, MsgDlgBtn::OK);
    }
}

void TF_CartaCorrecaoEletronica::Filtro1Click() {
    B_Pesquisa_PrincipalClick();
}

void TF_CartaCorrecaoEletronica::Exclui1Click() {
    B_FiltroClick();
}

void TF_CartaCorrecaoEletronica::B_FiltroClick() {
    carta().visualizaCCe();
}

void TF_CartaCorrecaoEletronica::B_PrintClick() {
    // The print form lives only for this call and reads the browser's queries and letter object.
    TF_CartaCorrecaoEletronicaImpressao impressao(this);
    impressao.exec();
}

// --- Hook ----------------------------------------------------------------------------------------

int AbreCartasCorrecao(const QVariant& idNotaFiscal, QWidget* parent) {
    // The result stays -1 unless gerenciarCCE returns normally. Otherwise it is the number of
    // letters after the browser closes, and 0 when there are none.
    int quantidade = -1;
    guard([&] {
        TF_CartaCorrecaoEletronica browser(parent);
        int qtde = 0;
        browser.gerenciarCCE(idNotaFiscal, qtde);
        quantidade = qtde;
    });
    return quantidade;
}

} // namespace brexa::edoc_dialogs
