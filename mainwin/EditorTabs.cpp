/*
 * Builds the editor's tab strip and its nine pages on the main window, placing each page at the
 * same design origin in twips and showing only the page of the current tab. The constructor runs
 * in a fixed order: tab strip, pages, page keys, then the signal connections, which need the pages
 * to exist. Signals from the pages are routed to other pages (a weapon, a unit, a building value)
 * or re-emitted as AllValuesRequested with a heading. FitTo stretches the strip and pages with the
 * window, and KeepingPlaces records the category, scroll rows and chosen units before a refill and
 * restores them after it.
 */
#include "EditorTabs.h"

#include "CtlUnitGrid.h"
#include "CtlValueGrid.h"
#include "DesignLists.h"
#include "FrmNewUnit.h"
#include "GeneralPage.h"
#include "LandPage.h"
#include "MessageBox.h"
#include "OtherSectionsPage.h"
#include "RulesDocument.h"
#include "TiberiumPage.h"
#include "Twips.h"
#include "WeaponsPage.h"

#include <QComboBox>
#include <QFrame>
#include <QShortcut>
#include <QTabBar>
#include <array>

namespace {

// The designed tops of the tab strip and of every page, in twips.
constexpr int TabMainTop = 480;
// Pages start 480 twips below the strip's top, which leaves room for the row of tabs above them.
constexpr int PageTop = 960;
constexpr int PageLeft = 120;

// The tabs' captions, in the order of EditorTab; "&" marks the letter that reaches a tab with
// Alt, none twice.
constexpr std::array<const char *, 9> TabLabels{
    QT_TRANSLATE_NOOP("EditorTabs", "&Allgemein"),  QT_TRANSLATE_NOOP("EditorTabs", "&Tiberium"),
    QT_TRANSLATE_NOOP("EditorTabs", "&Gebäude"),    QT_TRANSLATE_NOOP("EditorTabs", "&Einheiten"),
    QT_TRANSLATE_NOOP("EditorTabs", "&Infanterie"), QT_TRANSLATE_NOOP("EditorTabs", "&Flugzeuge"),
    QT_TRANSLATE_NOOP("EditorTabs", "&Waffen"),     QT_TRANSLATE_NOOP("EditorTabs", "Gelä&nde"),
    QT_TRANSLATE_NOOP("EditorTabs", "Ü&brige")};

// The unit grids by kind: their names and design sizes in twips.
struct UnitGridDesign {
    const char *name;
    int width;
    int height;
};
// Entry k is used for m_unitGrids[k], and UnitGrid reads that array through UnitKinds::number, so
// the order here must follow that numbering.
const std::array<UnitGridDesign, 4> UnitGridDesigns{{
    {"BuildingGrid", 8895, 4815},
    {"UnitGrid", 8415, 4455},
    {"InfantryGrid", 7335, 3735},
    {"AircraftGrid", 7935, 4095},
}};

// FitTo works in twips, so a widget's pixel position is converted back before it is subtracted
// from the window's height.
int topOf(const QWidget *widget)
{
    return Twips::fromPixels(widget->y());
}

void setHeight(QWidget *widget, int twips)
{
    widget->resize(widget->width(), Twips::toPixels(twips));
}

void setWidth(QWidget *widget, int twips)
{
    widget->resize(Twips::toPixels(twips), widget->height());
}

// Every page lies at the same origin and starts hidden; showCurrentPage later shows one of them.
// The pointer comes back with its own type, so the caller keeps the concrete page class.
template <typename Page> Page *placedPage(Page *page, const char *name, int width, int height)
{
    page->setObjectName(QLatin1String(name));
    page->setGeometry(Twips::rect(PageLeft, PageTop, width, height));
    page->hide();
    return page;
}

} // namespace

EditorTabs::EditorTabs(RulesDocument &work, RulesDocument &defaults, QWidget *window)
    : QObject(window), m_work(work)
{
    // connectPages reads the pages, so it must run after createPages; placeTabBody inside
    // createTabBar needs the strip to exist first.
    createTabBar(window);
    createPages(window, defaults);
    createPageKeys(window);
    connectPages();
}

void EditorTabs::createTabBar(QWidget *window)
{
    m_tabBody = new QFrame(window);
    m_tabBody->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    m_tabBar = new QTabBar(window);
    m_tabBar->setObjectName(QStringLiteral("TabMain"));
    m_tabBar->setDrawBase(false);
    // Tabs keep their natural width instead of spreading over the strip.
    m_tabBar->setExpanding(false);
    // All tabs stay in one row; a narrow window shortens their captions.
    m_tabBar->setUsesScrollButtons(false);
    QFont tabFont = m_tabBar->font();
    tabFont.setPointSize(8);
    m_tabBar->setFont(tabFont);
    m_tabBar->setElideMode(Qt::ElideRight);
    // At the design size the nine captions are shortened; each tab's tooltip names it whole.
    for (const char *source : TabLabels) {
        const QString label = tr(source);
        // addTab returns the new tab's index. The tooltip drops the mnemonic mark, so "Gelä&nde"
        // is shown in full as "Gelände".
        m_tabBar->setTabToolTip(m_tabBar->addTab(label), QString(label).remove(u'&'));
    }
    // The strip's height covers the tabs and the page area; placeTabBody gives the part below the
    // tabs to the frame.
    m_tabBar->setGeometry(Twips::rect(0, TabMainTop, 9255, 5775));
    // Until Enable, neither clicks nor the page keys (step checks isEnabled) can change the page
    // before a document is open.
    m_tabBar->setEnabled(false);
    placeTabBody();
    // Connected after the tabs are added: adding the first tab changes the current index, and
    // showCurrentPage must not run then, because no page exists yet.
    connect(m_tabBar, &QTabBar::currentChanged, this, &EditorTabs::showCurrentPage);
}

void EditorTabs::createPages(QWidget *window, RulesDocument &defaults)
{
    m_general = placedPage(new GeneralPage(m_work, window), "AlgGrid", 8775, 5055);
    m_tiberium = placedPage(new TiberiumPage(m_work, defaults, window), "TiberiumGrid", 8655, 5055);
    // Each unit page is a plain CtlUnitGrid; its kind is set only when its tab is shown, in
    // showCurrentPage.
    for (std::size_t kind = 0; kind < m_unitGrids.size(); ++kind) {
        const UnitGridDesign &design = UnitGridDesigns[kind];
        m_unitGrids[kind] = placedPage(new CtlUnitGrid(window), design.name, design.width, design.height);
        m_unitGrids[kind]->SetDocuments(&m_work, &defaults);
    }
    m_weapons = placedPage(new WeaponsPage(m_work, defaults, window), "WaffenGrid", 8895, 5055);
    m_terrain = placedPage(new LandPage(m_work, defaults, window), "LandGrid", 8895, 5055);
    m_other = placedPage(new OtherSectionsPage(m_work, window), "OtherGrid", 8895, 5055);
}

void EditorTabs::createPageKeys(QWidget *window)
{
    // Wraps around both ends. With nine tabs, index 0 and by = -1 gives (0 - 1 + 9) % 9 = 8, the
    // last tab; index 8 and by = 1 gives 0. Adding count keeps the left operand non-negative,
    // because % of a negative value would be negative.
    const auto step = [this](int by) {
        if (m_tabBar->isEnabled())
            m_tabBar->setCurrentIndex((m_tabBar->currentIndex() + by + m_tabBar->count()) %
                                      m_tabBar->count());
    };
    const std::array<std::pair<QKeySequence, int>, 4> keys{{
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    }};
    // The init-capture copies by into each lambda, which outlives this loop and its local array.
    for (const auto &[key, by] : keys)
        connect(new QShortcut(key, window), &QShortcut::activated, this, [step, by = by] { step(by); });
}

void EditorTabs::connectPages()
{
    // setBuildingValue writes into the building grid the property that the vehicle grid reports.
    connect(UnitGrid(UnitKind::Vehicles), &CtlUnitGrid::ActBuildingProp, this, &EditorTabs::setBuildingValue);
    connect(m_weapons, &WeaponsPage::UnitChosen, this, &EditorTabs::showUnitOfKind);
    connect(m_weapons, &WeaponsPage::SectionRequested, this,
            [this](const QString &section) { ShowSection(EditorTab::Other, section); });
    for (const UnitKindInfo &kind : UnitKinds::All) {
        CtlUnitGrid *grid = UnitGrid(kind.Kind);
        connect(grid, &CtlUnitGrid::WeaponRequested, this, &EditorTabs::showWeapon);
        // Each grid's lambda keeps a copy of its kind's list section, so a copy of a unit is added
        // to the list of that kind.
        connect(grid, &CtlUnitGrid::NewUnitRequested, this,
                [this, grid, list = kind.ListSection.toString()](const QString &Sektion,
                                                                 const QString &UnitName) {
                    addUnitCopy(grid, list, Sektion, UnitName);
                });
        connect(grid, &CtlUnitGrid::AllValuesRequested, this,
                [this](const QString &Sektion, const QString &UnitName) {
                    // With an empty UnitName the heading "[ABC] " is trimmed to "[ABC]".
                    emit AllValuesRequested(Sektion,
                                            QStringLiteral("[%1] %2").arg(Sektion, UnitName).trimmed());
                });
    }
    connect(m_weapons, &WeaponsPage::AllValuesRequested, this, [this](const QString &section) {
        emit AllValuesRequested(section, QStringLiteral("[%1]").arg(section));
    });
    connect(m_other, &OtherSectionsPage::SectionChosen, this, [this](const QString &section) {
        emit AllValuesRequested(section, QStringLiteral("[%1]").arg(section));
    });
}

CtlUnitGrid *EditorTabs::UnitGridOn(EditorTab tab) const
{
    // Returns the first kind whose tab matches. The general, Tiberium, weapons, terrain and
    // "Übrige" tabs get nullptr.
    for (const UnitKindInfo &kind : UnitKinds::All) {
        if (kind.Tab == tab)
            return UnitGrid(kind.Kind);
    }
    return nullptr;
}

EditorPages EditorTabs::Pages() const
{
    // Collects only widget pointers for loading; the two faction lists come from DesignLists, not
    // from this class.
    EditorPages pages;
    for (int i = 0; i < GeneralPage::CategoryCount; ++i)
        pages.VGrid[i] = m_general->VGrid(i);
    pages.BuildingGrid = UnitGrid(UnitKind::Buildings);
    pages.UnitGrid = UnitGrid(UnitKind::Vehicles);
    pages.InfantryGrid = UnitGrid(UnitKind::Infantry);
    pages.AircraftGrid = UnitGrid(UnitKind::Aircraft);
    pages.GDIUnits = DesignLists::LstGDIUnits();
    pages.NODUnits = DesignLists::LstNODUnits();
    return pages;
}

void EditorTabs::Enable()
{
    m_tabBar->setEnabled(true);
}

void EditorTabs::Show(EditorTab tab)
{
    // The index equals the EditorTab value because TabLabels follows that order. QTabBar emits
    // currentChanged only when the index differs, so choosing the tab already shown does not
    // refill its page.
    m_tabBar->setCurrentIndex(static_cast<int>(tab));
}

void EditorTabs::ShowOpened()
{
    // Called directly because the tab may already be current, in which case no change signal would
    // fill the page.
    showCurrentPage();
    m_general->SelectFirstCategory();
}

void EditorTabs::ShowSection(EditorTab tab, const QString &section)
{
    Show(tab);
    // Unit tabs are handled first. The general and weapons tabs are only brought forward, with no
    // section selected.
    if (CtlUnitGrid *grid = UnitGridOn(tab))
        grid->ShowUnitNamed(section);
    else if (tab == EditorTab::Tiberium)
        m_tiberium->ShowKindOf(section);
    else if (tab == EditorTab::Terrain)
        m_terrain->SelectLandType(section);
    else if (tab == EditorTab::Other)
        m_other->SelectSection(section);
}

void EditorTabs::FocusSearch()
{
    // Only the visible page receives the call; the Tiberium and terrain pages have no branch here.
    if (m_general->isVisible())
        m_general->FocusSearch();
    if (m_weapons->isVisible())
        m_weapons->FocusSearch();
    for (CtlUnitGrid *grid : m_unitGrids) {
        if (grid->isVisible())
            grid->FocusSearch();
    }
    if (m_other->isVisible())
        m_other->FocusSearch();
}

// Order: general, Tiberium, four unit grids, weapons, terrain, other. That is nine pages, one for
// each tab.
QList<QWidget *> EditorTabs::pages() const
{
    QList<QWidget *> all{m_general, m_tiberium};
    for (CtlUnitGrid *grid : m_unitGrids)
        all.append(grid);
    all << m_weapons << m_terrain << m_other;
    return all;
}

void EditorTabs::showCurrentPage()
{
    // Hiding every page first leaves exactly one visible, whichever page was shown before.
    for (QWidget *page : pages())
        page->hide();
    const auto tab = static_cast<EditorTab>(m_tabBar->currentIndex());
    if (CtlUnitGrid *grid = UnitGridOn(tab)) {
        for (const UnitKindInfo &kind : UnitKinds::All) {
            if (kind.Tab == tab)
                grid->setKind(kind.Kind);
        }
        grid->show();
        return;
    }
    // Each branch shows its page and then fills it from the document, so the page reflects any
    // change made since it was last shown.
    switch (tab) {
    case EditorTab::General:
        m_general->show();
        break;
    case EditorTab::Tiberium:
        m_tiberium->show();
        m_tiberium->FillTiberiumPage();
        break;
    case EditorTab::Weapons:
        m_weapons->show();
        m_weapons->FillWeaponsPage();
        break;
    case EditorTab::Terrain:
        m_terrain->show();
        m_terrain->SelectFirstLandType();
        break;
    case EditorTab::Other:
        m_other->show();
        m_other->FillSectionsPage();
        break;
    default:
        break;
    }
}

void EditorTabs::FitTo(const QSize &windowSize)
{
    // Windows below 2000 twips high or 3000 wide leave that dimension as designed. Example: at
    // 7000 twips high, the strip at top 480 becomes 6520 tall and a page at top 960 becomes 7000 -
    // 120 - 960 = 5920.
    const int H = Twips::fromPixels(windowSize.height());
    const int W = Twips::fromPixels(windowSize.width());
    if (H > 2000) {
        setHeight(m_tabBar, H - topOf(m_tabBar));
        for (QWidget *page : pages())
            setHeight(page, H - 120 - topOf(page));
        // Every category grid takes the general page's height minus the top of the first grid, so
        // all of them are sized as if they share its top.
        for (int i = 0; i < GeneralPage::CategoryCount; ++i)
            setHeight(m_general->VGrid(i),
                      Twips::fromPixels(m_general->height()) - topOf(m_general->VGrid(0)));
    }
    if (W > 3000) {
        setWidth(m_tabBar, W);
        for (QWidget *page : pages())
            setWidth(page, W - 255);
        for (int i = 0; i < GeneralPage::CategoryCount; ++i)
            setWidth(m_general->VGrid(i), Twips::fromPixels(m_general->width()));
    }
    // The frame follows the strip's new size.
    placeTabBody();
}

// The tab strip draws only its tabs; this frame is its body, which the pages lie on.
void EditorTabs::placeTabBody()
{
    // Tab 0's rectangle gives the height of the row of tabs.
    const int tabsHeight = m_tabBar->tabRect(0).height();
    m_tabBody->setGeometry(m_tabBar->x(), m_tabBar->y() + tabsHeight, m_tabBar->width(),
                           m_tabBar->height() - tabsHeight);
    // Lowered below its siblings so that the strip and the pages are drawn over the frame.
    m_tabBody->lower();
}

EditorTabs::ShownPlaces EditorTabs::shownPlaces() const
{
    ShownPlaces places;
    places.category = m_general->Combo1()->currentIndex();
    for (int i = 0; i < GeneralPage::CategoryCount; ++i)
        places.firstRows[i] = m_general->VGrid(i)->FirstRowInView();
    for (const UnitKindInfo &kind : UnitKinds::All) {
        const CtlUnitGrid *grid = UnitGrid(kind.Kind);
        // A kind whose grid has no current unit keeps an empty name in places.units.
        if (const auto unit = grid->GetUnit(grid->CurrentUnit()))
            places.units[UnitKinds::number(kind.Kind)] = unit->SektionName;
    }
    return places;
}

void EditorTabs::showPlacesAgain(const ShownPlaces &places)
{
    for (int i = 0; i < GeneralPage::CategoryCount; ++i)
        m_general->VGrid(i)->ScrollToRow(places.firstRows[i]);
    // A unit that the file no longer holds (an undone copy) leaves its page for the first one,
    // also when the search hides every other.
    for (const UnitKindInfo &kind : UnitKinds::All) {
        CtlUnitGrid *grid = UnitGrid(kind.Kind);
        // ShowUnitNamed reports false when no unit has that name. For example, after an added copy
        // is undone, the grid falls back to unit 0. The CountUnits check keeps GetUnit(0) from
        // running on an empty grid.
        if (!grid->ShowUnitNamed(places.units[UnitKinds::number(kind.Kind)]) && grid->CountUnits() > 0)
            grid->ShowUnitNamed(grid->GetUnit(0)->SektionName);
    }
    m_general->Combo1()->setCurrentIndex(places.category);
    // The Tiberium and terrain pages stay on their kind; showing the tab would go back to the first.
    if (m_tiberium->isVisible())
        m_tiberium->RefillShownKind();
    else if (m_terrain->isVisible())
        m_terrain->RefillShownLandType();
    else
        showCurrentPage();
}

void EditorTabs::addUnitCopy(CtlUnitGrid *grid, const QString &listSection, const QString &Sektion,
                             const QString &UnitName)
{
    // The parent is the window passed to the constructor.
    auto *window = qobject_cast<QWidget *>(parent());
    FrmNewUnit ask(m_work.Index(), Sektion, UnitName, window);
    ask.setObjectName(QStringLiteral("FrmNewUnit"));
    if (ask.exec() != QDialog::Accepted)
        return;
    // When AddUnitCopy fails, the user is told that the line limit MaxRulesLines would be
    // exceeded, and nothing is selected.
    if (!m_work.AddUnitCopy(listSection, Sektion, ask.NewId(), ask.NewName())) {
        MessageBox::show(window, MessageBox::Warning,
                         tr("Die Einheit kann nicht hinzugefügt werden: die Datei hätte mehr als "
                            "%1 Zeilen mit Werten.")
                             .arg(MaxRulesLines));
        return;
    }
    // The document's change filled the pages anew: the copy is listed in its grid and recorded as new.
    grid->ShowUnitNamed(ask.NewId());
}

void EditorTabs::setBuildingValue(const QString &Unit, const QString &Item, const QString &Value)
{
    CtlUnitGrid *buildings = UnitGrid(UnitKind::Buildings);
    // Searches linearly by section name and changes the first match only; when no building
    // matches, nothing changes.
    for (qint16 i = 0; i < buildings->CountUnits(); ++i) {
        const auto building = buildings->GetUnit(i);
        if (building && building->SektionName == Unit) {
            buildings->ChangeValue(i, Item, Value);
            return;
        }
    }
}

void EditorTabs::showWeapon(const QString &weapon)
{
    Show(EditorTab::Weapons);
    m_weapons->ShowWeapon(weapon);
}

void EditorTabs::showUnitOfKind(int kind, const QString &SektionName)
{
    // kind is an index into UnitKinds::All taken from the weapons page's signal; an index outside
    // that range is ignored.
    if (kind < 0 || kind >= int(UnitKinds::All.size()))
        return;
    const UnitKindInfo &info = UnitKinds::All[std::size_t(kind)];
    Show(info.Tab);
    UnitGrid(info.Kind)->ShowUnitNamed(SektionName);
}
