/*
 * Browses incoming invoices and holds the shared tables through which the other invoice screens
 * are reached. A filter panel with company, period and three situation boxes feeds the main
 * query's parameters each time it opens. The grid colours each row with the colour a stored
 * procedure gave the matching situation box. Toolbar and menu commands call function slots in
 * TelasNotaEntrada, which each screen fills at static initialisation. A slot that is still empty
 * shows a message and aborts. CorPorNome turns colour names or numbers into QColor for the grid
 * and the boxes.
 */
#include "TF_NotasEntrada.h"

#include "GravacaoNota.h"

#include "NotasEntradaSql.h"
#include "TelasNotaEntrada.h"

#include "U_BREXA.h"
#include "Workspace.h"

#include "db/database.h"
#include "db/storedproc.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <array>
#include <utility>

namespace brexa::invoices {

// A function-local static is built on first call, so screens registering from other files during
// static initialisation always find the table constructed.
TelasNotaEntrada& telasNotaEntrada() {
    static TelasNotaEntrada t;
    return t;
}

// Print routines registered by name. b_imprime_notaClick picks one by the configured name and
// never looks beyond this map.
std::map<QString, ImpressaoNota>& rotinasImpressaoNota() {
    static std::map<QString, ImpressaoNota> r;
    return r;
}

// Accepts one of the listed names (case-insensitive, after trimming), a hex number after "$", or a
// decimal number. Anything else, or a value outside 0 to 0xFFFFFF, returns an invalid QColor.
QColor CorPorNome(const QString& nome) {
    static const std::array<std::pair<const char*, QRgb>, 19> nomes{{
        {"clBlack", 0x000000},      {"clMaroon", 0x800000},  {"clGreen", 0x008000}, {"clOlive", 0x808000},
        {"clNavy", 0x000080},       {"clPurple", 0x800080},  {"clTeal", 0x008080},  {"clGray", 0x808080},
        {"clSilver", 0xC0C0C0},     {"clRed", 0xFF0000},     {"clLime", 0x00FF00},  {"clYellow", 0xFFFF00},
        {"clBlue", 0x0000FF},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF},  {"clWhite", 0xFFFFFF},
        {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xA6CAF0}, {"clCream", 0xFFFBF0},
    }};
    const QString texto = nome.trimmed();
    for (const auto& [n, rgb] : nomes)
        if (texto.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return QColor::fromRgb(rgb);
    bool ok = false;
    const qlonglong valor =
        texto.startsWith(u'$') ? texto.mid(1).toLongLong(&ok, 16) : texto.toLongLong(&ok, 10);
    if (!ok || valor < 0 || valor > 0xFFFFFF) return {};
    // Stored blue-green-red.
    return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF));
}

namespace {

// Marked noreturn because it always ends in Abort after the message, so callers need no code after
// a missing slot.
[[noreturn]] void telaAusente(const QString& tela) {
    MessageDlg(TextosNotasEntrada::tr("A tela \"%1\" ainda não está disponível neste módulo.").arg(tela),
               MsgDlgType::Information, MsgDlgBtn::OK);
    throw Abort();
}

QCheckBox* caixa(QWidget* pai, const char* nome, const QString& texto) {
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    // Every box starts checked, so the first query includes all three situations.
    c->setChecked(true);
    return c;
}

} // namespace

TF_NotasEntrada::TF_NotasEntrada(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_NotasEntrada"));
    setWindowTitle(tr("Notas Entrada"));

    Q_Nota_Entrada = new db::Query(QStringLiteral("Data_Base"), this);
    Q_Nota_Entrada->setObjectName(QStringLiteral("Q_Nota_Entrada"));
    Q_Nota_Entrada->setSQL(QString::fromUtf8(sql::Q_Nota_Entrada));
    Q_Nota_Entrada->setCachedUpdates(true);
    // The header clerks keep open side by side: its save writes only what this clerk changed.
    Upd_Nota_Entrada = UpdNotaEntrada();
    // The update object is a member, so the pointer handed to the query stays valid as long as the
    // form.
    Q_Nota_Entrada->setUpdateObject(&Upd_Nota_Entrada);
    Q_Nota_Entrada->beforeOpen = [this](db::DataSet&) { Q_Nota_EntradaBeforeOpen(); };
    Q_Nota_Entrada->afterOpen = [this](db::DataSet&) { Q_Nota_EntradaAfterOpen(); };
    Q_Nota_Entrada->afterScroll = [this](db::DataSet&) { Q_Nota_EntradaAfterScroll(); };
    const auto consulta = [this](const char* nome, const char* texto) {
        auto* q = new db::Query(QStringLiteral("Data_Base"), this);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSQL(QString::fromUtf8(texto));
        return q;
    };
    Q_Empresa = consulta("Q_Empresa", sql::Q_Empresa);
    Q_Categoria = consulta("Q_Categoria", sql::Q_Categoria);
    Q_ConfigBrexa = consulta("Q_ConfigBrexa", sql::Q_ConfigBrexa);
    Q_NotaEntradaParametro = consulta("Q_NotaEntradaParametro", sql::Q_NotaEntradaParametro);
    // The base grid form works on MainTable and Grid, so both point at this browser's query and
    // grid.
    MainTable = Q_Nota_Entrada;

    // Filter panel.
    auto* Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* filtro = new QHBoxLayout(Panel1);
    Combo_Empresa = new QComboBox(Panel1);
    Combo_Empresa->setObjectName(QStringLiteral("Combo_Empresa"));
    Combo_Empresa->setMinimumWidth(280);
    auto* lbEmpresa = new QLabel(tr("E&mpresa"), Panel1);
    lbEmpresa->setBuddy(Combo_Empresa);
    const auto data = [Panel1](const char* nome) {
        auto* d = new QDateEdit(QDate::currentDate(), Panel1);
        d->setObjectName(QString::fromLatin1(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    AdrockDateTimeEdit1 = data("AdrockDateTimeEdit1");
    AdrockDateTimeEdit2 = data("AdrockDateTimeEdit2");
    CkbCanceladas = caixa(Panel1, "CkbCanceladas", tr("* Canceladas"));
    CkbDenegadas = caixa(Panel1, "CkbDenegadas", tr("* Denegadas"));
    CkbFechadas = caixa(Panel1, "CkbFechadas", tr("* Fechadas"));
    b_executa = new QToolButton(Panel1);
    b_executa->setObjectName(QStringLiteral("b_executa"));
    b_executa->setText(tr("Executa"));
    b_executa->setToolTip(tr("Executa Consulta"));
    b_executa->setAutoRaise(true);
    filtro->addWidget(lbEmpresa);
    filtro->addWidget(Combo_Empresa);
    filtro->addSpacing(12);
    filtro->addWidget(new QLabel(tr("Período"), Panel1));
    filtro->addWidget(AdrockDateTimeEdit1);
    filtro->addWidget(new QLabel(tr("a"), Panel1));
    filtro->addWidget(AdrockDateTimeEdit2);
    filtro->addSpacing(12);
    filtro->addWidget(new QLabel(tr("Situação"), Panel1));
    filtro->addWidget(CkbCanceladas);
    filtro->addWidget(CkbDenegadas);
    filtro->addWidget(CkbFechadas);
    filtro->addWidget(b_executa);
    filtro->addStretch();
    Corpo()->addWidget(Panel1);

    // Grid.
    DBGrid1 = new widgets::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSet(Q_Nota_Entrada);
    const auto col = [](const char* campo, const QString& titulo, int largura) {
        widgets::DBGrid::Column c{QString::fromLatin1(campo), titulo};
        c.titleAlignment = Qt::AlignCenter;
        c.width = largura;
        return c;
    };
    widgets::DBGrid::Column cce = col("CCE", tr("CCe"), 40);
    // The string is parsed as a decimal number, so its bytes are read blue-green-red like any
    // other number CorPorNome receives.
    cce.color = CorPorNome(QStringLiteral("13434363"));
    DBGrid1->setColumns({col("CODIGO_MODELO_DOCUMENTO", tr("Mod."), 40), col("ESPECIE", tr("Esp."), 40),
                         col("SERIE", tr("Série"), 40), col("NOTA_ENTRADA", tr("Documento"), 80),
                         col("DESC_SITUACAO", tr("Situação"), 110), col("DESC_FORMA_EMISSAO", tr("Modo"), 80),
                         col("SEQUENCIAL_CATEGORIA_ENTRADA", tr("Categoria"), 65),
                         col("CODIGO_CLIENTE_FORNECEDOR", tr("Remetente"), 70),
                         col("NOME_CLIENTE_FORNECEDOR", tr("Razão Social"), 230),
                         col("DATA_EMISSAO", tr("Emissão"), 80), col("DATA_ENTRADA", tr("Entrada"), 80),
                         col("VALOR_TOTAL", tr("Valor Total"), 100), cce,
                         col("CRIACAO", tr("Criação"), 150)});
    DBGrid1->setReadOnly(true);
    // An invalid colour from CorDaLinha becomes nullopt, leaving the row in the grid's default
    // colour.
    DBGrid1->setRowTextColor([this](int registro) -> std::optional<QColor> {
        const QColor c = CorDaLinha(registro);
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    });
    Corpo()->addWidget(DBGrid1, 1);
    Grid = DBGrid1;

    // Tool bar and menu.
    B_Novo->setVisible(false);
    B_Exclui->setVisible(false);
    B_Print->setText(tr("&Imprimir"));
    B_Print->setEnabled(true);
    ToolBar1->addSeparator();
    BtneDoc = framework::BotaoBarra(ToolBar1, "BtneDoc", tr("e&Doc"), tr("Abrir gerenciador eDoc"));
    btnCartaCorrecao = framework::BotaoBarra(ToolBar1, "btnCartaCorrecao", tr("&Carta Correção"),
                                             tr("Impressão da Carta de Correção"));
    btnHistorico = framework::BotaoBarra(ToolBar1, "btnHistorico", tr("&Histórico"),
                                         tr("Exibir Histórico de Alteração"));
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
    Exclui1->setVisible(false);
    Exclui1->setEnabled(false);
    Altera1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    Imprime1->setText(tr("&Imprimir"));
    Permisses1->setVisible(false);
    eDoc1 = framework::ItemMenu(this, PopupMenu1, "eDoc1", tr("eDoc"), QKeySequence(Qt::CTRL | Qt::Key_E));
    CartaCorreo1 = framework::ItemMenu(this, PopupMenu1, "CartaCorreo1", tr("Carta Correção"),
                                       QKeySequence(Qt::CTRL | Qt::Key_R));
    Histrico1 = framework::ItemMenu(this, PopupMenu1, "Histrico1", tr("Histórico"),
                                    QKeySequence(Qt::CTRL | Qt::Key_H));
    ExecutaConsulta1 = framework::ItemMenu(this, PopupMenu1, "ExecutaConsulta1", tr("Executa Consulta"),
                                           QKeySequence(Qt::Key_F9));

    // Every toolbar and menu handler runs inside guard.
    const auto liga = [this](auto* emissor, auto sinal, void (TF_NotasEntrada::*h)()) {
        connect(emissor, sinal, this, [this, h] { guard([this, h] { (this->*h)(); }); });
    };
    liga(b_executa, &QToolButton::clicked, &TF_NotasEntrada::b_executaClick);
    liga(BtneDoc, &QToolButton::clicked, &TF_NotasEntrada::BtneDocClick);
    liga(btnCartaCorrecao, &QToolButton::clicked, &TF_NotasEntrada::btnCartaCorrecaoClick);
    liga(btnHistorico, &QToolButton::clicked, &TF_NotasEntrada::btnHistoricoClick);
    liga(ExecutaConsulta1, &QAction::triggered, &TF_NotasEntrada::ExecutaConsulta1Click);
    // The menu items click the toolbar buttons. QAbstractButton::click does nothing on a disabled
    // button, so the History item also does nothing while btnHistorico is disabled.
    connect(eDoc1, &QAction::triggered, BtneDoc, &QToolButton::click);
    connect(CartaCorreo1, &QAction::triggered, btnCartaCorrecao, &QToolButton::click);
    connect(Histrico1, &QAction::triggered, btnHistorico, &QToolButton::click);
    // A double-click on a row acts as the Edit button.
    connect(DBGrid1, &widgets::DBGrid::recordDoubleClicked, B_Altera, &QToolButton::click);
    connect(DBGrid1, &widgets::DBGrid::titleClicked, this,
            [this](int c) { guard([this, c] { framework::OrdenaPelaColuna(DBGrid1, c); }); });
    resize(1100, 600);
}

TF_NotasEntrada::~TF_NotasEntrada() {
    Q_Nota_Entrada->close();
}

// Reopens the configuration and company queries on each show. It fills the company combo with
// names and codes and selects the current company when it is listed.
void TF_NotasEntrada::FormShow() {
    Q_ConfigBrexa->close();
    Q_ConfigBrexa->open();
    Q_Empresa->close();
    Q_Empresa->open();
    Combo_Empresa->clear();
    for (Q_Empresa->first(); !Q_Empresa->eof(); Q_Empresa->next())
        Combo_Empresa->addItem(Q_Empresa->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(),
                               Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger());
    const int atual = Combo_Empresa->findData(core::EmpresaAtual().toLongLong());
    if (atual >= 0) Combo_Empresa->setCurrentIndex(atual);
    AdrockDateTimeEdit1->setDate(QDate::currentDate());
    AdrockDateTimeEdit2->setDate(QDate::currentDate());
    // Each show leaves approval mode and resets the CHAVE parameter before the base FormShow runs.
    v_AprovacaoTituloPagar = 0;
    Q_Nota_Entrada->paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    TF_EntryGrid2::FormShow();

    // For each situation letter the procedure returns the box's caption in the same SITUACAO
    // parameter, and its colour in COR_LABEL. An unreadable colour falls back to the form's text
    // colour.
    const std::array<std::pair<const char*, QCheckBox*>, 3> situacoes{
        {{"C", CkbCanceladas}, {"R", CkbDenegadas}, {"F", CkbFechadas}}};
    db::StoredProc sp(*db::Database::find(QStringLiteral("Data_Base")),
                      QString::fromUtf8(sql::SP_DESCRICAO_SITUACAO_TELAS));
    for (const auto& [letra, ck] : situacoes) {
        sp.paramByName(QStringLiteral("SITUACAO")).setAsString(QString::fromLatin1(letra));
        sp.execProc();
        ck->setText(sp.paramByName(QStringLiteral("SITUACAO")).asString());
        QPalette p = ck->palette();
        const QColor cor = CorPorNome(sp.paramByName(QStringLiteral("COR_LABEL")).asString());
        p.setColor(QPalette::WindowText, cor.isValid() ? cor : palette().color(QPalette::WindowText));
        ck->setPalette(p);
    }
    // The box colours are what CorDaLinha reads, so rows already painted are drawn again with
    // them.
    DBGrid1->viewport()->update();
}

void TF_NotasEntrada::Q_Nota_EntradaBeforeOpen() {
    db::Query& q = *Q_Nota_Entrada;
    // Each open reads the filter widgets as they are now. A checked box sends "S" and an unchecked
    // one "N".
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Combo_Empresa->currentData().toDouble());
    q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(AdrockDateTimeEdit1->date());
    q.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(AdrockDateTimeEdit2->date());
    const auto sn = [](const QCheckBox* c) {
        return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    };
    q.paramByName(QStringLiteral("FECHADA")).setAsString(sn(CkbFechadas));
    q.paramByName(QStringLiteral("CANCELADA")).setAsString(sn(CkbCanceladas));
    q.paramByName(QStringLiteral("DENEGADA")).setAsString(sn(CkbDenegadas));
    // The new rows carry their own HISTORICO flag, so what was remembered about the previous rows
    // is dropped.
    m_comHistorico.clear();
}

void TF_NotasEntrada::Q_Nota_EntradaAfterOpen() {
    qint64 empresa = Combo_Empresa->currentData().toLongLong();
    // When the combo has no positive company code, the current company's parameters are used.
    if (empresa <= 0) empresa = core::EmpresaAtual().toLongLong();
    Q_NotaEntradaParametro->close();
    Q_NotaEntradaParametro->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(double(empresa));
    Q_NotaEntradaParametro->open();
    db::Query& q = *Q_Nota_Entrada;
    // The document-number mask applies only when the company's country code is 5860. When no
    // parameter row exists, the mask is empty.
    if (Q_ConfigBrexa->active() && !Q_ConfigBrexa->eof() &&
        Q_ConfigBrexa->fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asInteger() == 5860) {
        const QString mascara =
            Q_NotaEntradaParametro->eof()
                ? QString()
                : Q_NotaEntradaParametro->fieldByName(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).asString();
        db::Field& nota = q.fieldByName(QStringLiteral("NOTA_ENTRADA"));
        nota.setDisplayFormat(mascara);
        nota.setEditMask(mascara);
    }
    for (const char* campo : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL",
                              "VALOR_IPI", "VALOR_SERVICO", "PESO_BRUTO", "PESO_LIQUIDO"})
        q.fieldByName(QString::fromLatin1(campo)).setDisplayFormat(QStringLiteral("###,###,##0.00"));
    q.fieldByName(QStringLiteral("SUBSTITUICAO_ICMS")).setDisplayFormat(QStringLiteral(",0.00"));
    q.fieldByName(QStringLiteral("CHAVE_ACESSO_NFE"))
        .setEditMask(QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_"));
}

void TF_NotasEntrada::Q_Nota_EntradaAfterScroll() {
    db::Query& q = *Q_Nota_Entrada;
    // Runs on every move, so both History commands follow the current row. An empty result
    // disables them.
    bool historico = false;
    if (!q.isEmpty()) {
        const double seq = q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
        historico = q.fieldByName(QStringLiteral("HISTORICO")).asInteger() == 1 ||
                    m_comHistorico.contains(qint64(seq));
        // History written after the query opened: remembered by the screen, never posted into the
        // header row, so scrolling leaves nothing to be written.
        if (!historico && TemHistoricoAlteracao(seq)) {
            m_comHistorico.insert(qint64(seq));
            historico = true;
        }
    }
    btnHistorico->setEnabled(historico);
    Histrico1->setEnabled(historico);
}

// Runs a separate count query each time. It is reached only for rows without the HISTORICO flag
// and not yet remembered.
bool TF_NotasEntrada::TemHistoricoAlteracao(double sequencial) const {
    db::Query q(QStringLiteral("Data_Base"));
    q.setSQL(QString::fromUtf8(sql::Q_TemHistoricoAlteracao));
    q.paramByName(QStringLiteral("SEQUENCIAL")).setAsFloat(sequencial);
    q.open();
    return q.fieldByName(QStringLiteral("QTDE")).asInteger() != 0;
}

// Reads the row by index so the grid can colour any row without moving the cursor. A divergence
// settlement date counts as closed whatever the situation: an "C" row with that date takes the
// closed colour. Other rows get an invalid colour.
QColor TF_NotasEntrada::CorDaLinha(int registro) const {
    const db::Query& q = *Q_Nota_Entrada;
    const QString situacao = q.valueAt(registro, q.fieldByName(QStringLiteral("SITUACAO"))).toString();
    const QCheckBox* ck = nullptr;
    if (situacao == u"F" || !q.isNullAt(registro, q.fieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA"))))
        ck = CkbFechadas;
    else if (situacao == u"C")
        ck = CkbCanceladas;
    else if (situacao == u"R")
        ck = CkbDenegadas;
    return ck ? ck->palette().color(QPalette::WindowText) : QColor();
}

qint64 TF_NotasEntrada::idNotaFiscal() const {
    const db::Field& f = Q_Nota_Entrada->fieldByName(QStringLiteral("ID_NOTA_FISCAL"));
    // A null id becomes 0, which BtneDocClick treats as having no electronic invoice.
    return f.isNull() ? 0 : f.asInteger();
}

// The key of the current row is taken before the query closes. After reopening, locate moves back
// to that invoice; on an empty result nothing is located.
void TF_NotasEntrada::reabreNaMesmaNota() {
    db::Query& q = *Q_Nota_Entrada;
    const QVariant seq =
        q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    q.close();
    q.open();
    if (seq.isValid()) q.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), seq);
}

void TF_NotasEntrada::B_AlteraClick() {
    TF_EntryGrid2::B_AlteraClick();
    db::Query& q = *Q_Nota_Entrada;
    if (q.isEmpty()) return;
    Q_Categoria->close();
    Q_Categoria->paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))
        .setAsFloat(q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).asFloat());
    Q_Categoria->open();
    // The detail screen gets the block flag when the invoice's category does not update stock
    // ("N") or the browser is in approval mode.
    const bool bloqueia =
        (!Q_Categoria->eof() &&
         Q_Categoria->fieldByName(QStringLiteral("ATUALIZA_ESTOQUE_ENTRADA")).asString() == u"N") ||
        v_AprovacaoTituloPagar != 0;
    const auto& abre = telasNotaEntrada().notaEntradaDetalhe;
    if (!abre) telaAusente(tr("Nota Fiscal de Entrada"));
    const db::Bookmark marca = q.bookmark();
    // Without the update right the form only shows the invoice, as in approval mode.
    abre(q, v_AprovacaoTituloPagar != 0 || NO_Update, bloqueia);
    // Whatever edit the detail screen left on the header row is cancelled. The history buttons are
    // then recomputed, and the cursor returns to the bookmarked row if it still exists.
    if (q.state() == db::DataSet::State::Edit) q.cancel();
    Q_Nota_EntradaAfterScroll();
    if (q.bookmarkValid(marca)) q.gotoBookmark(marca);
}

void TF_NotasEntrada::B_PrintClick() {
    // Grid is set again right before the base print, so printing always uses this grid.
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick();
}

void TF_NotasEntrada::b_executaClick() {
    Q_Nota_Entrada->close();
    Q_Nota_Entrada->open();
}

void TF_NotasEntrada::ExecutaConsulta1Click() {
    // F9 runs the query only while the Execute button is enabled.
    if (b_executa->isEnabled()) b_executa->click();
}

void TF_NotasEntrada::BtneDocClick() {
    const qint64 id = Q_Nota_Entrada->isEmpty() ? 0 : idNotaFiscal();
    // With no rows, or a row without an electronic invoice id, the manager is not opened.
    if (id == 0) {
        MessageDlg(tr("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"),
                   MsgDlgType::Information, MsgDlgBtn::OK);
        throw Abort();
    }
    const auto& gerencia = telasNotaEntrada().gerenciarNFe;
    if (!gerencia) telaAusente(tr("Gerenciador eDoc"));
    gerencia(id);
    // After the manager the rows are read again, keeping the cursor on the same invoice.
    reabreNaMesmaNota();
}

void TF_NotasEntrada::btnCartaCorrecaoClick() {
    if (Q_Nota_Entrada->isEmpty()) return;
    const auto& gerencia = telasNotaEntrada().gerenciarCCE;
    if (!gerencia) telaAusente(tr("Carta de Correção Eletrônica"));
    const int quantidade = gerencia(idNotaFiscal());
    // A negative count from the manager means there is nothing to refresh.
    if (quantidade < 0) return;
    // The count is shown by reading the row again, never by posting it into the header: the
    // clerk may have no right to change the invoice. Header changes not yet written keep the
    // rows as they are; the count shows at the next query.
    if (quantidade != Q_Nota_Entrada->fieldByName(QStringLiteral("CCE")).asInteger() &&
        !Q_Nota_Entrada->updatesPending()) {
        try {
            reabreNaMesmaNota();
        } catch (const db::DatabaseError& e) {
            MessageBox(tr("Problemas ao atualizar a quantidade de CCe´s!") + u'\r' + e.message(),
                       tr("Atenção"), MB_OK | MB_ICONWARNING);
        }
    }
}

void TF_NotasEntrada::btnHistoricoClick() {
    if (Q_Nota_Entrada->isEmpty()) return;
    const auto& mostra = telasNotaEntrada().historicoAlteracao;
    if (!mostra) telaAusente(tr("Histórico de Alteração"));
    mostra(Q_Nota_Entrada->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
}

void TF_NotasEntrada::b_imprime_notaClick() {
    if (Q_Nota_Entrada->isEmpty()) return;
    const double seq = Q_Nota_Entrada->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
    const auto& parametros = telasNotaEntrada().parametrosImpressao;
    if (!parametros) telaAusente(tr("Impressão da Nota de Entrada"));
    // Printing stops when the clerk does not confirm the parameters dialog.
    if (!parametros(seq)) return;
    // Only the module's own routines are called, by name; nothing named by configuration is
    // looked up among the library's symbols.
    const QString nome =
        core::LeConfiguracao(QString::fromUtf8(sql::configuracao::ImprimeNotaEntrada)).toString().trimmed();
    const auto rotina = rotinasImpressaoNota().find(nome);
    // An empty name, an unknown name or an empty registered function shows one error and prints
    // nothing.
    if (nome.isEmpty() || rotina == rotinasImpressaoNota().end() || !rotina->second) {
        MessageDlg(tr("Não foi possível executar a impressão da nota!"), MsgDlgType::Error, MsgDlgBtn::OK);
        return;
    }
    rotina->second(seq);
}

namespace {
// Linked into the module, the host's call opens this browser.
const bool g_registrado = (core::setBrowserFactory([] { return new TF_NotasEntrada; }), true);
} // namespace

} // namespace brexa::invoices
