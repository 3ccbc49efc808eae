#include "forms/TF_EntryGrid2.h"

#include "filtro/TF_FiltroGlobal.h"
#include "forms/Teclado.h"
#include "sql/ClausulasSQL.h"
#include "sql/SomenteLeitura.h"

#include "U_BREXA.h"

#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/dbgrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace brexa::framework {

namespace {

// The title-click step shared by the form's handler and the free routine: the grid's query
// reordered and reopened (read-only: a filtered statement carries the clerk's condition), and the
// browse form that owns it remembers the column for its next filter.
void ordena(widgets::DBGrid* grade, int coluna, bool alterna) {
    CursorEspera espera;
    db::Query* consulta = ConsultaDaGrade(grade);
    const QString campo = ColunaServidor(grade, coluna);
    if (!consulta || campo.isEmpty()) return;
    consulta->setSQL(sql::OrdenaTexto(consulta->sql().text(), campo, alterna));
    AbreSomenteLeitura(*consulta);
    if (auto* dono = qobject_cast<TF_EntryGrid2*>(consulta->parent());
        dono && dono->MainTableFiltro == consulta)
        dono->ULTIMO_ORDER_BY_Filtro = sql::Identificador(campo);
}

} // namespace

void OrdenaPelaColuna(widgets::DBGrid* grade, int coluna) {
    ordena(grade, coluna, false);
}

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName(QStringLiteral("F_EntryGrid2"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    B_Novo = BotaoBarra(ToolBar1, "B_Novo", tr("&Novo"), tr("Cria um novo registro"));
    B_Altera = BotaoBarra(ToolBar1, "B_Altera", tr("&Altera"), tr("Altera o registro corrente"));
    B_Exclui = BotaoBarra(ToolBar1, "B_Exclui", tr("&Exclui"), tr("Exclui o registro corrente"));
    ToolBar1->addSeparator();
    B_Filtro = BotaoBarra(ToolBar1, "B_Filtro", tr("&Filtro"), tr("Filtra os dados"));
    B_Print = BotaoBarra(ToolBar1, "B_Print", tr("&Imprime"), tr("Imprime relatório de conferência"));
    B_Print->setEnabled(false); // a descendant that lists enables it
    ToolBar1->addSeparator();
    B_Sair = BotaoBarra(ToolBar1, "B_Sair", tr("&Sair"), tr("Fechar a tela"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = ItemMenu(this, PopupMenu1, "Novo1", tr("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = ItemMenu(this, PopupMenu1, "Altera1", tr("&Altera"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = ItemMenu(this, PopupMenu1, "Exclui1", tr("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenu1->addSeparator();
    Filtro1 = ItemMenu(this, PopupMenu1, "Filtro1", tr("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = ItemMenu(this, PopupMenu1, "Imprime1", tr("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator();
    Sair1 = ItemMenu(this, PopupMenu1, "Sair1", tr("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4));
    PopupMenu1->addSeparator();
    Permisses1 = ItemMenu(this, PopupMenu1, "Permisses1", tr("Permissões"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    const auto liga = [this](QToolButton* b, void (TF_EntryGrid2::*h)()) {
        connect(b, &QToolButton::clicked, this, [this, h] { guard([this, h] { (this->*h)(); }); });
    };
    liga(B_Novo, &TF_EntryGrid2::B_NovoClick);
    liga(B_Altera, &TF_EntryGrid2::B_AlteraClick);
    liga(B_Exclui, &TF_EntryGrid2::B_ExcluiClick);
    liga(B_Filtro, &TF_EntryGrid2::B_FiltroClick);
    liga(B_Print, &TF_EntryGrid2::B_PrintClick);
    liga(B_Sair, &TF_EntryGrid2::B_SairClick);
    const auto ligaItem = [this](QAction* a, void (TF_EntryGrid2::*h)()) {
        connect(a, &QAction::triggered, this, [this, h] { guard([this, h] { (this->*h)(); }); });
    };
    ligaItem(Novo1, &TF_EntryGrid2::Novo1Click);
    ligaItem(Altera1, &TF_EntryGrid2::Altera1Click);
    ligaItem(Exclui1, &TF_EntryGrid2::Exclui1Click);
    ligaItem(Filtro1, &TF_EntryGrid2::Filtro1Click);
    ligaItem(Imprime1, &TF_EntryGrid2::Imprime1Click);
    ligaItem(Sair1, &TF_EntryGrid2::Sair1Click);
    InstalaPreviaEnter(this, [this](QWidget* foco, QKeyEvent* tecla) { return FormKeyPress(foco, tecla); });
    TF_EntryGrid2::FormCreate();
}

TF_EntryGrid2::~TF_EntryGrid2() {
    TF_EntryGrid2::FormDestroy();
}

void TF_EntryGrid2::FormCreate() {
    core::AuditoriaAtiva = true; // the audit log is on for the whole module from here
    core::FormCriado = true;
}

void TF_EntryGrid2::FormShow() {
    if (!MainTable) throw db::DatabaseError(QStringLiteral("A tela não definiu a sua consulta principal"));
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    SQL_INICIAL_Filtro = MainTableFiltro->sql().text();
    core::NomeFormAtual = objectName();
    QCoreApplication::processEvents();
    const Direitos d = LeDireitos(this);
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    // Without the update right the editor opens view-only: the button stays, named for it.
    B_Altera->setText(NO_Update ? tr("&Visualiza") : tr("&Altera"));
    B_Exclui->setEnabled(!NO_Delete);
    EspelhaBotao(Novo1, B_Novo);
    EspelhaBotao(Altera1, B_Altera);
    EspelhaBotao(Exclui1, B_Exclui);
    m_aberta = MainTable;
    MainTable->open();
}

void TF_EntryGrid2::FormDestroy() {
    // The descendant's query may already be gone when the base's part of the form goes.
    if (m_aberta) m_aberta->close();
    core::NomeFormAtual.clear();
}

bool TF_EntryGrid2::FormKeyPress(QWidget* foco, QKeyEvent* tecla) {
    return TrataEnter(this, foco, tecla, RegraEnter::Simples);
}

void TF_EntryGrid2::B_NovoClick() {}
void TF_EntryGrid2::B_AlteraClick() {}
void TF_EntryGrid2::B_ExcluiClick() {}

void TF_EntryGrid2::B_FiltroClick() {
    filtra(false, QString());
}

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) {
    filtra(true, Condicao);
}

void TF_EntryGrid2::filtra(bool oculto, const QString& condicao) {
    db::Query& consulta = *MainTableFiltro;
    const QString anterior = consulta.sql().text();
    auto dialogo = std::make_unique<TF_FiltroGlobal>(this);
    dialogo->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    dialogo->MemoWhere->setPlainText(ULTIMO_CRITERIO_Filtro);
    dialogo->CONDICAO_EXTRA = oculto ? condicao : ULTIMA_CONDICAO_EXTRA;
    dialogo->setOrdemEscolhida(ULTIMO_ORDER_BY_Filtro);
    const QString resultado = dialogo->Filtro(consulta, oculto);
    const QList<TF_FiltroGlobal::ValorParametro> parametros = dialogo->ParametersValues;
    const QString criterio = dialogo->MemoWhere->toPlainText();
    const QString ordem = dialogo->ordemEscolhida();
    const QString extra = dialogo->CONDICAO_EXTRA;
    dialogo.reset();
    // A cancelled dialog gives the statement back as it was. Any other difference, a letter's
    // case in a quoted value included, is a new filter.
    if (resultado == anterior) return;
    auto poe = [&](const QString& texto) {
        consulta.setSQL(texto);
        for (const TF_FiltroGlobal::ValorParametro& p : parametros)
            if (db::Param* x = consulta.findParam(p.nome)) {
                x->setDataType(p.tipo);
                x->setValue(p.valor);
            }
        AbreSomenteLeitura(consulta);
    };
    {
        CursorEspera espera;
        try {
            poe(resultado);
        } catch (const db::DatabaseError& e) {
            // The check cannot run every condition (a call the server skips under a false test):
            // one that fails only on the rows leaves the screen as it was, and is said.
            poe(anterior);
            MessageDlg(TF_FiltroGlobal::tr("Erro no filtro!") + u'\n' +
                           TF_FiltroGlobal::tr("Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.") +
                           u'\n' + e.message(),
                       MsgDlgType::Error, MsgDlgBtn::OK);
            throw Abort();
        }
    }
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    if (oculto) ULTIMA_CONDICAO_EXTRA = extra;
}

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica) {
    if (MainTable) MainTable->refreshRecord(pChaveUnica);
}

void TF_EntryGrid2::OnCliqueTitulo(widgets::DBGrid* grade, int coluna) {
    ordena(grade, coluna, true);
}

void TF_EntryGrid2::B_PrintClick() {
    const QString titulo = tr("Listagem ") + windowTitle();
    if (Grid)
        ImprimeListagem(Grid, OrigemGrade::DataGrid, titulo);
    else if (cxGridTV)
        ImprimeListagem(cxGridTV, OrigemGrade::TableView5, titulo);
    else if (cxGridBandTV)
        ImprimeListagem(cxGridBandTV, OrigemGrade::BandedTableView5, titulo);
}

void TF_EntryGrid2::B_SairClick() {
    close();
}

void TF_EntryGrid2::Novo1Click() {
    B_Novo->click();
}
void TF_EntryGrid2::Altera1Click() {
    B_Altera->click();
}
void TF_EntryGrid2::Exclui1Click() {
    B_Exclui->click();
}
void TF_EntryGrid2::Filtro1Click() {
    B_Filtro->click();
}
void TF_EntryGrid2::Imprime1Click() {
    B_Print->click();
}
void TF_EntryGrid2::Sair1Click() {
    B_Sair->click();
}

void TF_EntryGrid2::showEvent(QShowEvent* event) {
    TF_Global_Form::showEvent(event);
    // Without its rights or its rows the screen is not shown further.
    if (!guard([this] { FormShow(); })) QTimer::singleShot(0, this, [this] { reject(); });
}

void TF_EntryGrid2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return; // a browse screen closes through its exit
    TF_Global_Form::keyPressEvent(event);
}

} // namespace brexa::framework
