#pragma once
// What the record editors of both families do alike: their tool bar and menus, the rights, the
// view-only activation, the close question and the cancel of a pending edit. Only the editors'
// own sources include this.
#include "forms/BaseCadastro.h"
#include "forms/Teclado.h"

#include "U_BREXA.h"

#include "db/database.h"
#include "db/errors.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <exception>

namespace brexa::framework::editor {

// The captions and hints of a family, in the clerk's language.
struct Textos {
    QString novo, dicaNovo, grava, dicaGrava, sair, dicaSair, adiciona, modifica, exclui;
    QKeySequence atalhoModifica;
    bool legendaAbaixo = false;
};

template <class E> void monta(E* e, const Textos& t) {
    e->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    e->setModal(true);
    if constexpr (requires { e->Template_Separator1; }) {
        e->Template_Separator1 = e->ToolBar1->addSeparator();
        e->Template_Separator1->setObjectName(QStringLiteral("Template_Separator1"));
    }
    e->B_Novo = BotaoBarra(e->ToolBar1, "B_Novo", t.novo, t.dicaNovo, t.legendaAbaixo);
    e->B_Grava = BotaoBarra(e->ToolBar1, "B_Grava", t.grava, t.dicaGrava, t.legendaAbaixo);
    if constexpr (requires { e->Template_Separator2; }) {
        e->Template_Separator2 = e->ToolBar1->addSeparator();
        e->Template_Separator2->setObjectName(QStringLiteral("Template_Separator2"));
    }
    e->B_Sair = BotaoBarra(e->ToolBar1, "B_Sair", t.sair, t.dicaSair, t.legendaAbaixo);

    e->PopupMenu1 = new QMenu(e);
    e->PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    e->Novo1 = ItemMenu(e, e->PopupMenu1, "Novo1", t.novo, QKeySequence(Qt::Key_Insert));
    e->Grava1 = ItemMenu(e, e->PopupMenu1, "Grava1", t.grava, QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* separador = e->PopupMenu1->addSeparator();
    if constexpr (requires { e->N1; }) e->N1 = separador;
    e->Sair1 = ItemMenu(e, e->PopupMenu1, "Sair1", t.sair, QKeySequence(Qt::Key_Escape));
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(e, &QWidget::customContextMenuRequested, e,
                     [e](const QPoint& p) { e->PopupMenu1->popup(e->mapToGlobal(p)); });

    // The detail lists' menu: its shortcuts work where a descendant puts it.
    e->PopupMenu2 = new QMenu(e);
    e->PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    e->Adiciona1 = ItemMenu(e, e->PopupMenu2, "Adiciona1", t.adiciona);
    e->Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
    e->Modifica1 = ItemMenu(e, e->PopupMenu2, "Modifica1", t.modifica);
    e->Modifica1->setShortcut(t.atalhoModifica);
    e->Exclui1 = ItemMenu(e, e->PopupMenu2, "Exclui1", t.exclui);
    e->Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));

    const auto liga = [e](auto* origem, auto sinal, void (E::*h)()) {
        QObject::connect(origem, sinal, e, [e, h] { guard([e, h] { (e->*h)(); }); });
    };
    liga(e->B_Novo, &QToolButton::clicked, &E::B_NovoClick);
    liga(e->B_Grava, &QToolButton::clicked, &E::B_GravaClick);
    liga(e->B_Sair, &QToolButton::clicked, &E::B_SairClick);
    liga(e->Novo1, &QAction::triggered, &E::Novo1Click);
    liga(e->Grava1, &QAction::triggered, &E::Grava1Click);
    liga(e->Sair1, &QAction::triggered, &E::Sair1Click);
    InstalaPreviaEnter(e, [e](QWidget* foco, QKeyEvent* tecla) { return e->FormKeyPress(foco, tecla); });
}

template <class E> void leDireitos(E* e) {
    const Direitos d = LeDireitos(e);
    e->NO_Insert = d.NO_Insert;
    e->NO_Update = d.NO_Update;
    e->NO_Delete = d.NO_Delete;
}

template <class E> void cancelaPendente(E* e) {
    if (e->MainTable && (e->MainTable->state() == db::DataSet::State::Edit ||
                         e->MainTable->state() == db::DataSet::State::Insert))
        e->MainTable->cancel();
}

// The view-only activation: every button but the exit, every menu item but its own, every grid
// read-only, each saved for the next new record; the show handler comes off meanwhile.
template <class E> void ativaSomenteLeitura(E* e, bool& showHandlerSalvo) {
    if (!e->SaveObjectsNow) return;
    showHandlerSalvo = true;
    e->SavedObjectsCount = SalvaObjetos(e, e->B_Sair, e->Sair1, e->SavedObjects);
    e->SaveObjectsNow = false;
}

// The close question over changes still to save (the editor's own texts): Yes saves, No drops
// them, Cancel keeps the editor open. Text still in a bound edit counts (a refused one stops).
template <class E> void pergunta(E* e, const QString& texto, bool& fechar) {
    e->MainTable->updateRecord();
    if (!e->MainTable->cachedUpdates()) return;
    if (!e->MainTable->updatesPending() && !core::RegistroAlterado(e->MainTable)) return;
    switch (MessageDlg(texto, MsgDlgType::Confirmation, MsgDlgBtn::Yes | MsgDlgBtn::No | MsgDlgBtn::Cancel)) {
    case MsgDlgBtn::Yes:
        e->Grava();
        break;
    case MsgDlgBtn::No:
        e->Cancela();
        break;
    default:
        fechar = false;
        break;
    }
}

// The show step, then the view-only activation at once: the rights hold from the first moment.
template <class E> void mostrado(E* e) {
    if (e->showHandlerAttached()) guard([e] { e->FormShow(); });
    guard([e] { e->FormActivate(); });
}

// Whether the editor's session is gone: nothing on the close road can read or write any more.
template <class E> bool semSessao(E* e) {
    const db::Database* banco = e->MainTable ? e->MainTable->database() : nullptr;
    return banco && !banco->connected();
}

// The close road of an editor whose session is gone. Its own close steps (checks, look-ups, lot
// clean-up) need the server and would keep the clerk in the editor for good; only the question
// stays, where the editor would ask it: Yes tries the save (which tells it failed, and the editor
// stays), No drops what was typed and closes, Cancel stays.
template <class E> void fechaSemSessao(E* e, const QString& texto, bool& fechar) {
    if (!e->MainTable || e->NO_Update || !e->MainTable->active()) return;
    pergunta(e, texto, fechar);
}

// Whether the editor may close: its close step ran and did not keep it open. A session found gone
// on the way is told (as any failure), then the editor closes as one without a session does;
// `texto` is the editor's close question.
template <class E> bool podeFechar(E* e, const QString& texto) {
    bool fechar = true;
    if (semSessao(e)) return guard([&] { fechaSemSessao(e, texto, fechar); }) && fechar;
    std::exception_ptr perdida;
    const bool ok = guard([&] {
        try {
            e->FormClose(fechar);
        } catch (const db::DatabaseError& x) {
            if (!x.isConnectionLost()) throw;
            perdida = std::current_exception();
        }
    });
    if (!perdida) return ok && fechar;
    guard([&] { std::rethrow_exception(perdida); });
    fechar = true;
    return guard([&] { fechaSemSessao(e, texto, fechar); }) && fechar;
}

// Esc is the exit item's: the close goes through its question.
template <class E> bool esc(E* e, QKeyEvent* tecla) {
    if (tecla->key() != Qt::Key_Escape) return false;
    e->Sair1->trigger();
    return true;
}

} // namespace brexa::framework::editor
