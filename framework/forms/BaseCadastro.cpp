/*
 * Implements the helpers that both families' browse grids and record editors share. Rights come
 * from one statement on the "Data_Base" connection. Saving and deleting wrap the query's post or
 * delete, apply and commit in a database unit, and clear the cached-update log only after that
 * unit commits. SalvaObjetos and RestauraObjetos work as a pair on one TSavedObjects table: the
 * first disables controls and records their prior state, the second gives it back and empties the
 * table. The rest builds tool-bar buttons and menu items and reads a grid's query, columns and
 * server field names for the listing hook.
 */
#include "forms/BaseCadastro.h"

#include "db/database.h"
#include "dialogs/Messages.h"
#include "widgets/dbgrid.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace brexa::framework {

// The override cursor is pushed here and popped in the destructor, so an exception unwinding the
// scope still restores it.
CursorEspera::CursorEspera() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CursorEspera::~CursorEspera() {
    QApplication::restoreOverrideCursor();
}

// --- Rights ----------------------------------------------------------------------------------

// The rights package is a schema of its name: its routines are named package.routine.
const char* const SqlDireitos = "SELECT NVL(pkg_brexa.get_NO_INSERT(),0) NO_INSERT, "
                                "NVL(pkg_brexa.get_NO_UPDATE(),0) NO_UPDATE, "
                                "NVL(pkg_brexa.get_NO_DELETE(),0) NO_DELETE from DUAL";

Direitos LeDireitos(QObject* dono) {
    std::unique_ptr<db::Query> q(new db::Query(QStringLiteral("Data_Base"), dono));
    q->setSQL(QString::fromLatin1(SqlDireitos));
    q->open();
    Direitos d;
    // NVL turns a null answer into 0, and the comparison makes each denial true only for exactly
    // 1, so a value of 2 counts as allowed.
    d.NO_Insert = q->fieldByName(QStringLiteral("NO_INSERT")).asInteger() == 1;
    d.NO_Update = q->fieldByName(QStringLiteral("NO_UPDATE")).asInteger() == 1;
    d.NO_Delete = q->fieldByName(QStringLiteral("NO_DELETE")).asInteger() == 1;
    return d;
}

// --- Saving --------------------------------------------------------------------------------------

namespace {
db::Database& bancoDe(db::Query& tabela) {
    db::Database* db = tabela.database();
    // Thrown before any unit is created, so there is nothing to roll back.
    if (!db)
        throw db::DatabaseError(
            QStringLiteral("Banco de dados '%1' não encontrado").arg(tabela.databaseName()));
    return *db;
}
} // namespace

void GravaRegistro(db::Query& tabela, const std::function<void(bool)>& onCommit,
                   const std::function<void()>& volta, const std::function<void()>& trava) {
    db::Database& banco = bancoDe(tabela);
    // Read before the unit is created; this is what tells whether this save owns the transaction.
    const bool propria = !banco.inTransaction();
    db::Database::Unit unidade(banco);
    try {
        try {
            tabela.post();
            // The lock hook runs after post, so its locks are taken before applyUpdates writes
            // anything.
            if (trava) trava();
            tabela.applyUpdates();
            if (onCommit) onCommit(false);
            unidade.finish(true);
        } catch (const db::DatabaseError& e) {
            if (!e.isRetryable()) throw;
            // The clerk's text replaces the message, while the server's sqlState and message
            // travel along with it.
            throw db::DatabaseError(
                TextosCadastro::tr("A gravação não foi feita: outro usuário gravava os mesmos dados neste "
                                   "momento. Nada do que foi digitado se perdeu; grave novamente."),
                e.sqlState(), e.message());
        }
    } catch (...) {
        // A rollback that fails itself is swallowed, so the original error, not the rollback's, is
        // the one that propagates.
        try {
            unidade.finish(false);
        } catch (...) {
        }
        if (volta) volta();
        if (propria) {
            try {
                // Rethrowing inside its own try lets the handler look at the in-flight exception
                // by type; anything that is not a DatabaseError passes straight out.
                throw;
            } catch (const db::DatabaseError& e) {
                if (!e.isConflict() && !e.isRetryable()) throw;
                MessageDlg(e.message(), MsgDlgType::Warning, MsgDlgBtn::OK);
                // A conflict or retryable failure becomes a warning followed by the silent Abort;
                // any other database error was rethrown above unchanged.
                throw Abort();
            }
        }
        throw;
    }
    // Reached only after the commit, so on any failure the cached changes stay and the clerk can
    // save again.
    tabela.commitUpdates();
}

void ExcluiRegistroGravado(db::Query& tabela, const std::function<void(bool)>& onCommit,
                           const std::function<void()>& trava) {
    db::Database::Unit unidade(bancoDe(tabela));
    // Taken before the delete, so the failure path can bring that record back.
    const db::Bookmark registro = tabela.bookmark();
    try {
        if (trava) trava();
        tabela.deleteRecord();
        tabela.applyUpdates();
        if (onCommit) onCommit(true);
        unidade.finish(true);
    } catch (...) {
        try {
            unidade.finish(false);
            tabela.revertRecord(registro);
        } catch (...) {
        }
        throw;
    }
    tabela.commitUpdates();
}

// --- View-only state ---------------------------------------------------------------------------------

int SalvaObjetos(QWidget* form, QObject* sair, QObject* sair1, TSavedObjects& salvos) {
    int n = 1;
    auto guarda = [&](QObject* o, const char* classe, bool enabled, bool readOnly) {
        // Entry 0 is never used because n starts at 1, so the 513 entries hold 512 controls; any
        // control found after that is left as it is.
        if (n >= int(salvos.size())) return false; // the table is full: the rest stays as it is
        salvos[n++] = TSavedObject{o, QString::fromLatin1(classe), enabled, readOnly};
        return true;
    };
    for (QObject* o : form->findChildren<QObject*>()) {
        if (o == sair || o == sair1) continue;
        // The comparison is against the exact metaObject, so subclasses of these classes are
        // neither saved nor changed.
        if (o->metaObject() == &QToolButton::staticMetaObject) {
            auto* b = static_cast<QToolButton*>(o);
            if (guarda(o, "TSpeedButton", b->isEnabled(), false)) b->setEnabled(false);
        } else if (o->metaObject() == &QAction::staticMetaObject) {
            auto* a = static_cast<QAction*>(o);
            // Separators, submenu entries and actions attached to nothing are skipped.
            if (a->isSeparator() || a->menu() || a->associatedObjects().isEmpty()) continue;
            // Only the form's menu items, not the actions a tool bar keeps for its widgets.
            bool emMenu = false;
            for (QObject* w : a->associatedObjects())
                emMenu = emMenu || qobject_cast<QMenu*>(w);
            if (!emMenu) continue;
            if (guarda(o, "TMenuItem", a->isEnabled(), false)) a->setEnabled(false);
        } else if (o->metaObject() == &widgets::DBGrid::staticMetaObject) {
            auto* g = static_cast<widgets::DBGrid*>(o);
            // A grid's Enabled is stored as false and never read back; only its previous readOnly
            // is kept.
            if (guarda(o, "TDBGrid", false, g->readOnly())) g->setReadOnly(true);
        }
    }
    // For example, two buttons and one grid fill entries 1 to 3, and the function returns 4.
    return n;
}

void RestauraObjetos(TSavedObjects& salvos, int& quantos) {
    // Walks entries 1 to quantos-1 and never goes past the table's end.
    for (int i = 1; i < quantos && i < int(salvos.size()); ++i) {
        TSavedObject& s = salvos[i];
        if (!s.SavedObject) continue;
        if (s.SavedClass == QLatin1String("TSpeedButton"))
            static_cast<QToolButton*>(s.SavedObject)->setEnabled(s.Enabled);
        else if (s.SavedClass == QLatin1String("TMenuItem"))
            static_cast<QAction*>(s.SavedObject)->setEnabled(s.Enabled);
        else if (s.SavedClass == QLatin1String("TDBGrid"))
            static_cast<widgets::DBGrid*>(s.SavedObject)->setReadOnly(s.ReadOnly);
        // Each entry is cleared and quantos is set to 0, so a second call restores nothing.
        s = TSavedObject{};
    }
    quantos = 0;
}

// --- Tool bar and menu -------------------------------------------------------------------------

QToolButton* BotaoBarra(QToolBar* barra, const char* nome, const QString& texto, const QString& dica,
                        bool abaixo) {
    auto* b = new QToolButton(barra);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolButtonStyle(abaixo ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    b->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"
                                    "QToolButton:disabled { color: gray; }"));
    barra->addWidget(b);
    return b;
}

QAction* ItemMenu(QWidget* form, QMenu* menu, const char* nome, const QString& texto,
                  const QKeySequence& atalho) {
    auto* a = new QAction(texto, form);
    a->setObjectName(QString::fromLatin1(nome));
    // Only an item with a shortcut is also added to the form, with window context, so its shortcut
    // fires while the form is active even when the menu is closed.
    if (!atalho.isEmpty()) {
        a->setShortcut(atalho);
        a->setShortcutContext(Qt::WindowShortcut);
        form->addAction(a);
    }
    menu->addAction(a);
    return a;
}

void EspelhaBotao(QAction* item, const QToolButton* botao) {
    if (item && botao) item->setEnabled(botao->isEnabled());
}

// --- Grids ------------------------------------------------------------------------------------------

db::Query* ConsultaDaGrade(const widgets::DBGrid* grade) {
    return grade ? qobject_cast<db::Query*>(grade->dataSet()) : nullptr;
}

QString ColunaServidor(const widgets::DBGrid* grade, int coluna) {
    if (!grade || !grade->dataModel()) return {};
    const db::Field* f = grade->dataModel()->fieldOf(coluna);
    return f ? f->serverName() : QString();
}

GradeListagem DescreveGrade(const widgets::DBGrid* grade, OrigemGrade origem) {
    GradeListagem g;
    g.origem = origem;
    if (!grade) return g;
    g.dataSet = grade->dataSet();
    const QList<widgets::DBGrid::Column> colunas = grade->columns();
    for (int c = 0; c < colunas.size(); ++c) {
        const widgets::DBGrid::Column& col = colunas[c];
        ColunaListagem l;
        l.campo = col.field;
        // When the grid has a model, the model's header text takes the place of the column's
        // stored title.
        l.titulo = grade->model() ? grade->model()->headerData(c, Qt::Horizontal).toString() : col.title;
        l.largura = col.width;
        l.alinhamentoTitulo = col.titleAlignment;
        l.alinhamento = col.alignment;
        // The alignment falls back from the column's own, to what the model reports for row 0 of
        // that column, to left. For example, a column with no alignment set whose first row
        // reports AlignRight is listed right-aligned.
        if (!l.alinhamento && grade->model())
            l.alinhamento = Qt::Alignment(
                grade->model()->data(grade->model()->index(0, c), Qt::TextAlignmentRole).toInt());
        if (!l.alinhamento) l.alinhamento = Qt::AlignLeft;
        l.visivel = col.visible;
        g.colunas.push_back(l);
    }
    return g;
}

void ImprimeListagem(const widgets::DBGrid* grade, OrigemGrade origem, const QString& titulo) {
    const ImprimeListagemFn& imprime = imprimeListagemHook();
    // Without an installed hook, the clerk gets an information message and nothing is printed.
    if (!imprime) {
        MessageDlg(TextosCadastro::tr("A listagem não está disponível nesta instalação."),
                   MsgDlgType::Information, MsgDlgBtn::OK);
        return;
    }
    imprime(DescreveGrade(grade, origem), titulo);
}

} // namespace brexa::framework
