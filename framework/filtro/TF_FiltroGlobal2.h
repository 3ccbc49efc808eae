#pragma once
// The filter dialog of the "5" family's browse screens: rows of criteria (connector, field,
// operator, one or two values) turned, on OK, into a WHERE clause at the browse query's marker.
// The values are bound as parameters; the new statement is tested against the server with a
// condition that returns no rows before the browse query is rewritten and reopened.
#include "forms/TF_Global_Form.h"

#include "db/query.h"

class QToolButton;

namespace brexa::widgets {
class DBComboBox;
class DBEdit;
class DBGrid;
} // namespace brexa::widgets

namespace brexa::framework {

class TF_FiltroGlobal2 : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);
    ~TF_FiltroGlobal2() override;

    // The criteria rows (kept only in the cache).
    db::Query* Q_Criterio = nullptr;
    db::UpdateSQL Upd_Criterio;
    db::Query* QryTeste = nullptr;

    widgets::DBGrid* DBCtrlGrid1 = nullptr;
    widgets::DBComboBox* DBComboBox3 = nullptr; // connector
    widgets::DBComboBox* DBComboBox1 = nullptr; // field
    widgets::DBComboBox* DBComboBox2 = nullptr; // operator
    widgets::DBEdit* DBEdit1 = nullptr;         // value
    widgets::DBEdit* DBEdit2 = nullptr;         // second value (between)
    QWidget* DBNavigator1 = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;

    QVariantList ParametersValues;
    QString CampoDefault;
    bool OK = false;

    // Shows the dialog and, on OK with valid criteria, rewrites and reopens MTable.
    void Filtro(db::Query& MTable);

    virtual void B_OK1Click();
    virtual void B_Cancela1Click();
    virtual void Q_CriterioAfterInsert();
    virtual void DBEdit1Click();
    virtual void DBEdit2Click();
    virtual void DBComboBox2Change();

    // The statement the criteria rows are read from (it returns no row).
    static const char* const SqlCriterio;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void acertaValores();
};

} // namespace brexa::framework
