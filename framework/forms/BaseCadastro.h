#pragma once
// What the browse grids and record editors of both families share: the clerk's rights, the save
// and delete of a record, the view-only state of an editor, the tool-bar buttons and menu items,
// the listing of a grid, the ordering by a grid's title and the hourglass.
#include "reports/ColunaListagem.h"

#include "db/query.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QDialog;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

namespace brexa::widgets {
class DBGrid;
}

namespace brexa::framework {

// The hourglass for the life of the object, put back also when the work fails.
class CursorEspera {
public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

// --- Rights ----------------------------------------------------------------------------------

// The clerk's denials as the database answers them: each is true only when its column is 1.
struct Direitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
// The rights statement, run on "Data_Base" by a query owned by `dono` and freed also on failure.
Direitos LeDireitos(QObject* dono);
extern const char* const SqlDireitos;

// --- Saving --------------------------------------------------------------------------------------

// The save of a record editor: a transaction of the editor's own when none is open (inside the
// caller's, a savepoint, and the caller ends its transaction), post, the lock hook `trava` (the
// locks every road that writes the same record takes first, in one order), apply the cached
// updates, the commit hook (false), commit. On any failure the editor's part is undone, `volta`
// puts the record back in edit and the error goes on with the cached changes kept. After the
// commit the cache's log is cleared.
//
// Two failures come of clerks working at once and are the clerk's to act on, not errors of the
// module: a record another clerk changed since it was read (DatabaseError::isConflict) and work
// the server gave up because of other sessions (isRetryable: deadlock, serialization, lock). The
// save that owns the transaction says so in a message, after the rollback, and ends in the silent
// abort; inside a caller's transaction the error goes on, the retryable one in the clerk's words.
void GravaRegistro(db::Query& tabela, const std::function<void(bool)>& onCommit,
                   const std::function<void()>& volta, const std::function<void()>& trava = {});
// The delete of a record the same way (commit hook with true). On failure the deleted record comes
// back; the dataset's other pending changes stay as they were.
void ExcluiRegistroGravado(db::Query& tabela, const std::function<void(bool)>& onCommit,
                           const std::function<void()>& trava = {});

// --- View-only state of an editor ------------------------------------------------------------------

// A control state a view-only activation saved.
struct TSavedObject {
    QObject* SavedObject = nullptr;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
};
using TSavedObjects = std::array<TSavedObject, 513>;

// Disables every tool-bar button of the form but `sair`, every menu item but `sair1`, and makes
// every data grid read-only, each saved (from entry 1 on, at most 512) so RestauraObjetos can give
// it back; only these exact classes are matched. Returns the entries used, counting entry 0.
int SalvaObjetos(QWidget* form, QObject* sair, QObject* sair1, TSavedObjects& salvos);
void RestauraObjetos(TSavedObjects& salvos, int& quantos);

// The fields both families' record editors have.
struct CamposEditor {
    db::Query* MainTable = nullptr;
    QWidget* FirstTabField = nullptr;
    // Runs inside the save's transaction after the cached updates are applied and before the
    // commit; true when deleting.
    std::function<void(bool)> OnCommit;
    std::function<void()> OnCancel;
    // Runs inside the save's transaction after the post, before anything is written: takes the
    // locks the save needs (an invoice's lock for anything that belongs to it).
    std::function<void()> OnLock;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // True asks the next activation to make the editor view-only.
    bool SaveObjectsNow = false;
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    QString LogBrexa;
    int ButtonResult = 0;

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* Sair1 = nullptr;
    // For descendants' detail lists.
    QMenu* PopupMenu2 = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;
};

// --- Tool bar and menu -------------------------------------------------------------------------

// A flat, bold navy speed button on the tool bar (caption under the glyph when `abaixo`).
QToolButton* BotaoBarra(QToolBar* barra, const char* nome, const QString& texto, const QString& dica,
                        bool abaixo = false);
// A menu item with its shortcut, working while the form is active.
QAction* ItemMenu(QWidget* form, QMenu* menu, const char* nome, const QString& texto,
                  const QKeySequence& atalho = {});
// The button's enabled state onto its menu item.
void EspelhaBotao(QAction* item, const QToolButton* botao);

// --- Grids ------------------------------------------------------------------------------------------

// The query behind a grid (nullptr when it is another kind of dataset).
db::Query* ConsultaDaGrade(const widgets::DBGrid* grade);
// The column's field as the server names it; empty when the column shows none.
QString ColunaServidor(const widgets::DBGrid* grade, int coluna);
// The grid's columns as the listing reads them.
GradeListagem DescreveGrade(const widgets::DBGrid* grade, OrigemGrade origem);
// Prints the listing of the grid through the report library; without one, says it is not there.
void ImprimeListagem(const widgets::DBGrid* grade, OrigemGrade origem, const QString& titulo);

class TextosCadastro {
    Q_DECLARE_TR_FUNCTIONS(TextosCadastro)
};

} // namespace brexa::framework
