#pragma once

#include "EditorPages.h"
#include "EditorTab.h"
#include "UnitKind.h"

#include <QObject>
#include <array>

class CtlUnitGrid;
class GeneralPage;
class LandPage;
class OtherSectionsPage;
class QFrame;
class QSize;
class QTabBar;
class QWidget;
class RulesDocument;
class TiberiumPage;
class WeaponsPage;

// The tab strip and its nine pages, laid on the editor's window at their design places: which page
// shows, the keys that switch pages, the pages' growth with the window, and what they show kept
// across a refill.
class EditorTabs : public QObject {
    Q_OBJECT

public:
    EditorTabs(RulesDocument &work, RulesDocument &defaults, QWidget *window);

    GeneralPage *General() const { return m_general; }
    WeaponsPage *Weapons() const { return m_weapons; }
    CtlUnitGrid *UnitGrid(UnitKind kind) const { return m_unitGrids[UnitKinds::number(kind)]; }
    // The grid edited on tab, or nullptr for a tab that is no unit page.
    CtlUnitGrid *UnitGridOn(EditorTab tab) const;
    const std::array<CtlUnitGrid *, 4> &UnitGrids() const { return m_unitGrids; }

    // What loading fills: the general page's grids, the unit grids and the faction lists.
    EditorPages Pages() const;

    // The tabs take clicks and keys once a document is open.
    void Enable();
    // Brings tab forward and shows its page.
    void Show(EditorTab tab);
    // Shows the page of a newly opened document: the tab chosen, the general page at its first category.
    void ShowOpened();
    // Brings tab forward with section on its page: a unit, a Tiberium kind, a terrain type, a
    // section on "Übrige".
    void ShowSection(EditorTab tab, const QString &section);
    // Ctrl+F: the cursor into the search field of the page shown.
    void FocusSearch();
    // Fits the strip and the pages to the window's new size.
    void FitTo(const QSize &windowSize);
    // Runs refill, which fills the pages anew, keeping the category, the rows in view, each unit
    // page's unit and the Tiberium and terrain pages' kinds.
    template <typename Refill> void KeepingPlaces(Refill refill)
    {
        const ShownPlaces places = shownPlaces();
        refill();
        showPlacesAgain(places);
    }

signals:
    // "Alle Werte...": the table of section, named by heading, is asked for.
    void AllValuesRequested(const QString &section, const QString &heading);

private:
    struct ShownPlaces {
        int category = 0;
        std::array<int, GeneralPageKeys::CategoryCount> firstRows{};
        std::array<QString, 4> units;
    };

    void createTabBar(QWidget *window);
    void createPages(QWidget *window, RulesDocument &defaults);
    // Ctrl+Tab and Ctrl+PgDn bring the next page forward, Ctrl+Shift+Tab and Ctrl+PgUp the one before.
    void createPageKeys(QWidget *window);
    void connectPages();
    // "Hinzufügen": asks for the id and name of a copy of unit Sektion and adds it to the file.
    void addUnitCopy(CtlUnitGrid *grid, const QString &listSection, const QString &Sektion,
                     const QString &UnitName);
    // Hides every page but the current tab's and fills that one.
    void showCurrentPage();
    void showUnitOfKind(int kind, const QString &SektionName);
    // The weapons page with weapon selected.
    void showWeapon(const QString &weapon);
    void setBuildingValue(const QString &Unit, const QString &Item, const QString &Value);
    QList<QWidget *> pages() const;
    void placeTabBody();
    ShownPlaces shownPlaces() const;
    void showPlacesAgain(const ShownPlaces &places);

    RulesDocument &m_work;
    QTabBar *m_tabBar = nullptr;
    QFrame *m_tabBody = nullptr; // the tab strip's body, below its tabs
    GeneralPage *m_general = nullptr;
    TiberiumPage *m_tiberium = nullptr;
    std::array<CtlUnitGrid *, 4> m_unitGrids{};
    WeaponsPage *m_weapons = nullptr;
    LandPage *m_terrain = nullptr;
    OtherSectionsPage *m_other = nullptr;
};
