#pragma once

#include "GrowingPlacement.h"
#include "UnitFieldDesign.h"
#include "UnitGridLists.h"

#include <QWidget>
#include <array>
#include <vector>

class ChoiceBox;
class FrmSelBuilding;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class UnitDefaultButton;
struct UnitValueType;

// The property page of a unit grid (PropSubShape): the general fields, the two field
// groups of each kind, the prerequisite list and the deploy building. It reports edits
// as signals; the grid stores them in the unit's record. A field whose value differs from
// its default is marked; a unit that the default rules lack is marked once, as new.
class UnitPropertyPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int PageWidth = 6615;
    static constexpr int PageHeight = 8895;
    // The page is PageWidth wide at least; the grid gives it more in a wider window, and its
    // value boxes and check boxes widen, the right column moving along.

    UnitPropertyPage(const UnitGridLists &lists, QWidget *parent = nullptr);

    // Shows the two field groups of a kind (1 to 4); any other value hides all eight.
    void SetKind(int typeSelection);
    // Puts a unit on the page without reporting anything; picture is what its row shows.
    void ShowUnit(const UnitValueType &unit, const QPixmap &picture);

signals:
    // An edit of the shown unit: the grid reports and stores it (SetUnitValue).
    void FieldEdited(const QString &key, const QString &value);
    // A default button put its field back: the grid reports the key with an empty value.
    void DefaultRestored(const QString &key);
    void ActBuildingProp(const QString &Unit, const QString &Item, const QString &Value);
    // "Alle Werte...": the table of every key line of the shown unit is asked for.
    void AllValuesRequested();
    // The button beside a weapon box: that weapon is to be shown on its page.
    void WeaponRequested(const QString &weapon);

private:
    struct Field {
        const UnitFieldDesign *Design = nullptr;
        QLineEdit *Text = nullptr;
        ChoiceBox *Choice = nullptr;
        QCheckBox *Check = nullptr;
        UnitDefaultButton *DefBttn = nullptr;
        QWidget *Explained = nullptr; // the caption or check box whose tooltip explains the key
    };

    void createHeader();
    void createKindGroups();
    Field createField(const UnitFieldDesign &design, QWidget *container, const QString &prefix);
    QLabel *createCaption(const UnitFieldDesign &design, QWidget *container, const QString &prefix);
    // The key's tooltip: key, the shown unit's default, type and description.
    void explainField(const Field &field);
    void createTextControl(Field &field, QWidget *container, const QString &prefix);
    void createChoiceControl(Field &field, QWidget *container, const QString &prefix);
    void createWeaponLink(const Field &field, QWidget *container, const QString &prefix);
    void createCheckControl(Field &field, QWidget *container, const QString &prefix);
    void createPrerequisiteControls(QWidget *container);
    void createDeployButtons(QWidget *container);
    void reportEdit(const QString &key, const QString &value);
    // Marks and reports an edit of a field; nothing while a unit is put on the page.
    void fieldEdited(const Field &field, const QString &value);

    QString fieldValue(const Field &field) const;
    QWidget *fieldControl(const Field &field) const;
    void markField(const Field &field);
    void markShownFields();
    void showNewUnitMark(const QString &unitName);

    void ResetUnitPage();
    void resetField(const Field &field);
    void setFieldValue(const Field &field, const QString &value);
    void applyRulesValue(const Field &field, const UnitValueType &unit, qsizetype j);
    void onDefaultClicked(const Field &field);

    void onTechLevelChecked(bool checked);
    void syncTechLevelCheck();

    void ReadPrerequisites();
    void WritePrerequisites();
    void addPrerequisite();
    void removePrerequisite();
    void showPrerequisitePlaceholder();

    int chooseBuilding();
    void chooseDeployBuilding();
    void clearDeployBuilding();
    void undeployOldBuilding();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Right of the page's middle a control moves by half the extra width; boxes widen by half of it.
    void growWithPage(QWidget *control, int designLeft, bool widens);

    const UnitGridLists &m_lists;
    GrowingPlacement m_growth;
    bool m_editEnabled = false;
    bool m_unitShown = false;
    QString m_unitId; // SektionName of the shown unit
    int m_kind = 0;

    std::vector<Field> m_general;
    std::array<std::vector<Field>, 5> m_kindFields; // by TypeSelection 1 to 4
    std::array<QWidget *, 5> m_valueGroups{};
    std::array<QWidget *, 5> m_checkGroups{};

    QLabel *m_image = nullptr;
    QLabel *m_unitName = nullptr;
    QLabel *m_newUnit = nullptr;
    bool m_unitIsNew = false;
    QCheckBox *m_techLevelCheck = nullptr;
    QLineEdit *m_techLevel = nullptr;
    QListWidget *m_prerequisites = nullptr;
    QString m_prerequisiteValue; // the encoded value of LValue(22)
    QLineEdit *m_deployBuilding = nullptr;
    FrmSelBuilding *m_selBuilding = nullptr;
};
