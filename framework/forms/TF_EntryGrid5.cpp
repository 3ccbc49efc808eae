#include "forms/TF_EntryGrid5.h"

#include "filtro/TF_FiltroGlobal2.h"
#include "forms/Teclado.h"
#include "sql/ClausulasSQL.h"

#include "U_BREXA.h"

#include "dialogs/Guard.h"
#include "widgets/dbgrid.h"
#include "widgets/fieldlink.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace brexa::framework {

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent)
    : TF_Global_Form5(parent), Upd_Criterio(QStringLiteral("/* inserido para permitir alterar */"),
                                            QStringLiteral("/* inserido para permitir inserir */"),
                                            QStringLiteral("/* inserido para permitir excluir */")) {
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    Template_Separator1 = ToolBar1->addSeparator();
    Template_Separator1->setObjectName(QStringLiteral("Template_Separator1"));
    B_Novo = BotaoBarra(ToolBar1, "B_Novo", tr("&Novo"), tr("Cria um novo registro"), true);
    B_Altera = BotaoBarra(ToolBar1, "B_Altera", tr("&Altera"), tr("Altera o registro corrente"), true);
    B_Exclui = BotaoBarra(ToolBar1, "B_Exclui", tr("&Exclui"), tr("Exclui o registro corrente"), true);
    Template_Separator2 = ToolBar1->addSeparator();
    Template_Separator2->setObjectName(QStringLiteral("Template_Separator2"));
    B_Localiza = BotaoBarra(ToolBar1, "B_Localiza", tr("&Localiza"), tr("Localiza um registro"), true);
    B_Pesquisa_Principal =
        BotaoBarra(ToolBar1, "B_Pesquisa_Principal", tr("&Pesquisa"), tr("Localiza um registro"), true);
    setBotaoVisivel(B_Pesquisa_Principal, false);
    B_Filtro = BotaoBarra(ToolBar1, "B_Filtro", tr("&Filtro"), tr("Filtra os dados"), true);
    B_Print = BotaoBarra(ToolBar1, "B_Print", tr("&Imprime"), tr("Imprime relatório de conferência"), true);
    Template_Separator3 = ToolBar1->addSeparator();
    Template_Separator3->setObjectName(QStringLiteral("Template_Separator3"));
    B_Sair = BotaoBarra(ToolBar1, "B_Sair", tr("&Sair"), tr("Fechar a janela"), true);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = ItemMenu(this, PopupMenu1, "Novo1", tr("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = ItemMenu(this, PopupMenu1, "Altera1", tr("&Altera"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = ItemMenu(this, PopupMenu1, "Exclui1", tr("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    N1 = PopupMenu1->addSeparator();
    Filtro1 = ItemMenu(this, PopupMenu1, "Filtro1", tr("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = ItemMenu(this, PopupMenu1, "Imprime1", tr("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    N2 = PopupMenu1->addSeparator();
    Sair1 = ItemMenu(this, PopupMenu1, "Sair1", tr("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    MainTable = new db::Query(QStringLiteral("Data_Base"), this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    MainTable->setCachedUpdates(true);
    MainTable->setUpdateObject(&UPD_MainTable);
    MainTable->afterOpen = [this](db::DataSet&) { MainTableAfterOpen(); };
    MainTable->afterPost = [this](db::DataSet&) { MainTableAfterPost(); };
    MainTable->afterDelete = [this](db::DataSet&) { MainTableAfterDelete(); };
    Q_Criterio_Filtro2 = new db::Query(QStringLiteral("Data_base"), this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    Q_Criterio_Filtro2->setSQL(QString::fromUtf8(TF_FiltroGlobal2::SqlCriterio));
    Q_Criterio_Filtro2->setCachedUpdates(true);
    Q_Criterio_Filtro2->setUpdateObject(&Upd_Criterio);

    const auto liga = [this](QToolButton* b, void (TF_EntryGrid5::*h)()) {
        connect(b, &QToolButton::clicked, this, [this, h] { guard([this, h] { (this->*h)(); }); });
    };
    liga(B_Novo, &TF_EntryGrid5::B_NovoClick);
    liga(B_Altera, &TF_EntryGrid5::B_AlteraClick);
    liga(B_Exclui, &TF_EntryGrid5::B_ExcluiClick);
    liga(B_Localiza, &TF_EntryGrid5::B_LocalizaClick);
    liga(B_Filtro, &TF_EntryGrid5::B_FiltroClick);
    liga(B_Print, &TF_EntryGrid5::B_PrintClick);
    liga(B_Sair, &TF_EntryGrid5::B_SairClick);
    const auto ligaItem = [this](QAction* a, void (TF_EntryGrid5::*h)()) {
        connect(a, &QAction::triggered, this, [this, h] { guard([this, h] { (this->*h)(); }); });
    };
    ligaItem(Novo1, &TF_EntryGrid5::Novo1Click);
    ligaItem(Altera1, &TF_EntryGrid5::Altera1Click);
    ligaItem(Exclui1, &TF_EntryGrid5::Exclui1Click);
    ligaItem(Filtro1, &TF_EntryGrid5::Filtro1Click);
    ligaItem(Imprime1, &TF_EntryGrid5::Imprime1Click);
    ligaItem(Sair1, &TF_EntryGrid5::Sair1Click);
    TF_EntryGrid5::FormCreate();
}

TF_EntryGrid5::~TF_EntryGrid5() {
    TF_EntryGrid5::FormDestroy();
}

void TF_EntryGrid5::setBotaoVisivel(QToolButton* botao, bool visivel) {
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == botao) a->setVisible(visivel);
}

bool TF_EntryGrid5::botaoVisivel(const QToolButton* botao) const {
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == botao) return a->isVisible();
    return botao->isVisible();
}

void TF_EntryGrid5::FormCreate() {
    core::AuditoriaAtiva = true; // the audit log is on for the whole module from here
}

void TF_EntryGrid5::FormShow() {
    core::NomeFormAtual = objectName();
    Q_Criterio_Filtro2->open();
    QCoreApplication::processEvents();
    const Direitos d = LeDireitos(this);
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    MainTable->open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->setEnabled(!NO_Insert);
    const bool linhas = MainTable->active() && !MainTable->isEmpty();
    if (botaoVisivel(B_Altera)) B_Altera->setEnabled(linhas);
    if (botaoVisivel(B_Exclui)) B_Exclui->setEnabled(linhas && !NO_Delete);
    if (botaoVisivel(B_Print)) B_Print->setEnabled(linhas);
    EspelhaBotao(Novo1, B_Novo);
    EspelhaBotao(Altera1, B_Altera);
    EspelhaBotao(Exclui1, B_Exclui);
    EspelhaBotao(Imprime1, B_Print);
}

void TF_EntryGrid5::MainTableAfterOpen() {
    Ativa_Desativa_Botoes();
}
void TF_EntryGrid5::MainTableAfterPost() {
    Ativa_Desativa_Botoes();
}
void TF_EntryGrid5::MainTableAfterDelete() {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::CopiaCriterios(db::DataSet& destino, db::DataSet& origem) {
    destino.close();
    destino.open();
    if (!origem.active()) return;
    for (origem.first(); !origem.eof(); origem.next()) {
        destino.append();
        for (int i = 0; i < destino.fieldCount() && i < origem.fieldCount(); ++i)
            destino.field(i).setValue(origem.field(i).value());
        destino.post();
    }
}

void TF_EntryGrid5::B_FiltroClick() {
    std::unique_ptr<TF_FiltroGlobal2> dialogo(new TF_FiltroGlobal2(this));
    F_FiltroGlobal2 = dialogo.get();
    struct Libera {
        TF_FiltroGlobal2*& d;
        ~Libera() { d = nullptr; }
    } libera{F_FiltroGlobal2};
    CopiaCriterios(*dialogo->Q_Criterio, *Q_Criterio_Filtro2);
    dialogo->Filtro(*MainTable);
    if (dialogo->OK) CopiaCriterios(*Q_Criterio_Filtro2, *dialogo->Q_Criterio);
}

void TF_EntryGrid5::B_LocalizaClick() {
    widgets::FieldLink::exitFocused(this);
}

void TF_EntryGrid5::B_PrintClick() {
    const QString titulo = tr("Listagem ") + windowTitle();
    if (Grid)
        ImprimeListagem(Grid, OrigemGrade::DataGrid5, titulo);
    else if (cxGridTV)
        ImprimeListagem(cxGridTV, OrigemGrade::TableView5, titulo);
    else if (cxGridBandTV)
        ImprimeListagem(cxGridBandTV, OrigemGrade::BandedTableView5, titulo);
}

void TF_EntryGrid5::B_NovoClick() {}
void TF_EntryGrid5::B_AlteraClick() {}
void TF_EntryGrid5::B_ExcluiClick() {}

void TF_EntryGrid5::B_SairClick() {
    close();
}

void TF_EntryGrid5::Novo1Click() {
    B_Novo->click();
}
void TF_EntryGrid5::Altera1Click() {
    B_Altera->click();
}
void TF_EntryGrid5::Exclui1Click() {
    B_Exclui->click();
}
void TF_EntryGrid5::Filtro1Click() {
    B_Filtro->click();
}
void TF_EntryGrid5::Imprime1Click() {
    B_Print->click();
}
void TF_EntryGrid5::Sair1Click() {
    B_Sair->click();
}

void TF_EntryGrid5::FormClose() {
    Q_Criterio_Filtro2->close(); // the remembered criteria go with the form's closing
}

void TF_EntryGrid5::FormDestroy() {
    MainTable->close();
}

bool TF_EntryGrid5::FormKeyPress(QWidget* foco, QKeyEvent* tecla) {
    if (!foco) return false;
    return TrataEnter(this, foco, tecla, RegraEnter::Antiga);
}

void TF_EntryGrid5::ordena(widgets::DBGrid* grade, int coluna, const QString& direcao) {
    CursorEspera espera;
    db::Query* consulta = ConsultaDaGrade(grade);
    const QString campo = ColunaServidor(grade, coluna);
    if (!consulta || campo.isEmpty()) return;
    QString ordem = sql::Identificador(campo);
    if (!direcao.isEmpty()) ordem += u' ' + direcao;
    consulta->sql().setLines(sql::OrdenaLinhas(consulta->sql().lines(), ordem, false));
    consulta->open();
}

void TF_EntryGrid5::CliqueTitulo(widgets::DBGrid* grade, int coluna) {
    ordena(grade, coluna, QString());
}

void TF_EntryGrid5::CliqueTituloCxGrid(widgets::DBGrid* pGrid, int coluna) {
    QHeaderView* h = pGrid->horizontalHeader();
    const bool ascendente = h->isSortIndicatorShown() && h->sortIndicatorSection() == coluna &&
                            h->sortIndicatorOrder() == Qt::AscendingOrder;
    ordena(pGrid, coluna, ascendente ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    h->setSortIndicatorShown(true);
    h->setSortIndicator(coluna, ascendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TF_EntryGrid5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    if (!guard([this] { FormShow(); })) QTimer::singleShot(0, this, [this] { reject(); });
}

void TF_EntryGrid5::done(int r) {
    guard([this] { FormClose(); });
    TF_Global_Form5::done(r);
}

void TF_EntryGrid5::keyPressEvent(QKeyEvent* event) {
    // Without key preview the form hears only the keys its controls leave to it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        bool engolida = false;
        guard([&] { engolida = FormKeyPress(focusWidget(), event); });
        if (engolida) return;
    }
    if (event->key() == Qt::Key_Escape) return; // a browse screen closes through its exit
    TF_Global_Form5::keyPressEvent(event);
}

} // namespace brexa::framework
