#pragma once

#include "BuildingType.h"
#include "UnitGridLists.h"
#include "UnitKind.h"
#include "UnitValueType.h"

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <memory>

class InsetFrame;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class UnitPictureColumn;
class UnitPropertyPage;

// The units of one kind: a faction filter over a column of pictures on the left, the
// property page of the selected unit on the right. The grid owns its unit records.
class RulesDocument;

class CtlUnitGrid : public QWidget {
    Q_OBJECT

public:
    explicit CtlUnitGrid(QWidget *parent = nullptr);

    // False, and nothing changes, when the 401 entries are in use or Building is null.
    bool AddBuildingTOList(std::shared_ptr<const BuildingType> Building);
    void SetLists(const QStringList &NODUnitList, const QStringList &GDIUnitList);
    // The open document, which every edit goes into, and the default rules, for a key that a
    // unit's lists lack.
    void SetDocuments(RulesDocument *work, const RulesDocument *defaults);
    // 1 vehicles, 2 buildings, 3 infantry, 4 aircraft; writing shows that kind's field groups.
    int TypeSelection() const { return m_typeSelection; }
    void setTypeSelection(int kind);
    // setTypeSelection of that kind.
    void setKind(UnitKind kind);
    // Keeps the record and puts a new, empty one into the caller's variable.
    void AddUnit(std::shared_ptr<UnitValueType> &Unit);
    qint16 CountUnits() const { return static_cast<qint16>(m_units.size()); }
    // The grid's own record, or nullptr for an index outside 0 to CountUnits - 1.
    std::shared_ptr<UnitValueType> GetUnit(qint16 Index) const;
    QStringList GetUnitList() const;
    void RefreshUnits();
    // Reports and stores an edit of any unit without touching the page.
    void ChangeValue(qint16 UnitIndex, const QString &ItemName, const QString &NewValue);
    // The unit on the page (an index into the grid's records).
    qint16 CurrentUnit() const { return m_curUnit; }
    // Puts unit UnitIndex on the page and scrolls the column to it, when the filter shows it.
    void SelectUnit(qint16 UnitIndex);
    // Puts the cursor into the search field above the list.
    void FocusSearch();
    // Puts the unit whose SektionName is Sektion (ignoring case) on the page and its row in
    // sight, emptying the search and choosing "alle" when they hide it. False when the grid has no such unit.
    bool ShowUnitNamed(const QString &Sektion);
    // Forgets the units and the buildings; the screen keeps the old ones until the next fill.
    void ResetMemory();

    static constexpr int MaxBuildings = 401;

signals:
    // An edit of a unit, with the value of the key in the default rules (empty when they lack it).
    void ValueChange(const QString &Unit, const QString &Item, const QString &Value,
                     const QString &DefaultValue);
    void ActBuildingProp(const QString &Unit, const QString &Item, const QString &Value);
    // "Hinzufügen": a copy of the unit on the page is asked for.
    void NewUnitRequested(const QString &Sektion, const QString &UnitName);
    // "Alle Werte...": the table of every key line of the unit on the page is asked for.
    void AllValuesRequested(const QString &Sektion, const QString &UnitName);
    // The shown unit's weapon is to be shown on the weapons page.
    void WeaponRequested(const QString &weapon);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The wheel scrolls the picture column over it, the property page anywhere else.
    void wheelEvent(QWheelEvent *event) override;

private:
    RulesDocument *m_work = nullptr;
    const RulesDocument *m_defaults = nullptr;
    bool m_storing = false; // the document's change is the grid's own edit
    void createControls();
    void filterUnits();
    bool passesFilter(const UnitValueType &unit) const;
    bool passesFaction(const QString &id) const;
    void onSearchChanged();
    void onSearchEntered();
    void RefreshPictureScroll();
    void RefreshPageScroll();
    void drawColumn();
    void drawRow(int row, qsizetype position);
    void ShowUnit(qint16 UnitIndex, int ImageIndex);
    void onRowClicked(int row);
    void onFilterChosen();
    void onPageScrolled(int step);
    void SetUnitValue(const QString &ItemName, const QString &NewValue);
    // Writes the edit into the document, keeps it in the unit's record and reports it.
    void storeValue(UnitValueType &unit, const QString &ItemName, const QString &NewValue);
    // Keeps a value in the unit's record; the default that it compares with.
    QString rememberValue(UnitValueType &unit, const QString &ItemName, const QString &NewValue);
    // An edit of the document made elsewhere (a table, an undo step of one value): a unit of the
    // grid keeps it and shows it when it is on the page.
    void followDocument(const QString &section, const QString &key);
    void reportDefaultRestored(const QString &ItemName);
    // The position of a key in the unit's lists (compared with case), or -1.
    static qsizetype itemIndex(const UnitValueType &unit, const QString &ItemName);
    // The grid's position of unit Sektion (ignoring case), or -1.
    qint16 unitIndexOf(const QString &Sektion) const;
    QPixmap pictureOf(const UnitValueType &unit) const;
    bool isUnitIndex(qsizetype index) const { return index >= 0 && index < m_units.size(); }
    static QPixmap LoadUnitPicture(const QString &SektionName);

    UnitGridLists m_lists;
    QList<std::shared_ptr<UnitValueType>> m_units;
    QList<qint16> m_shownUnits; // ShownUnits; ShownCount is its size
    qint16 m_curUnit = 0;
    int m_typeSelection = 0;
    QPixmap m_defaultPicture;

    QComboBox *m_filter = nullptr;
    QLineEdit *m_search = nullptr;
    UnitPictureColumn *m_column = nullptr;
    QScrollBar *m_pictureScroll = nullptr;
    QPushButton *m_cmdNew = nullptr;
    InsetFrame *m_pageFrame = nullptr;
    UnitPropertyPage *m_page = nullptr;
    QScrollBar *m_pageScroll = nullptr;
};
