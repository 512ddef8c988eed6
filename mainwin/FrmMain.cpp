#include "FrmMain.h"

#include "AltKeyGuard.h"
#include "ChangeCategory.h"
#include "ChangePlace.h"
#include "CtlUnitGrid.h"
#include "CtlValueGrid.h"
#include "DefaultsFile.h"
#include "DefaultsLookup.h"
#include "DesignLists.h"
#include "DocumentComparison.h"
#include "DocumentRecomparison.h"
#include "EditHistory.h"
#include "FileDialog.h"
#include "FrmAllValues.h"
#include "FrmCheck.h"
#include "FrmLoad.h"
#include "FrmNewUnit.h"
#include "GeneralPage.h"
#include "GeneralPageKeys.h"
#include "LandPage.h"
#include "MessageBox.h"
#include "OtherSectionsPage.h"
#include "PicturePaths.h"
#include "RecoveryKeeper.h"
#include "RulesCheck.h"
#include "SearchField.h"
#include "TamblorIds.h"
#include "TiberiumPage.h"
#include "Twips.h"
#include "UpperCase.h"
#include "WeaponsPage.h"
#include "WindowGeometry.h"
#include "_ClsChangesList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>

namespace {

// The designed tops of the tab strip and of every page, in twips.
constexpr int TabMainTop = 480;
constexpr int PageTop = 960;
constexpr int PageLeft = 120;
// Every toolbar button: 23 × 22 pixels.
constexpr int ToolbarButtonWidth = 345;
constexpr int ToolbarButtonHeight = 330;

struct ToolbarButton {
    const char *text;    // nullptr for a separator
    const char *picture; // nullptr: the style's picture standardPicture
    bool enabledAtStart;
    QStyle::StandardPixmap standardPicture = QStyle::SP_CustomBase;
};

const std::array<ToolbarButton, 14> ToolbarButtons{{
    {"Neu", PicturePaths::ToolbarNew, true},
    {"Öffnen", PicturePaths::ToolbarOpen, true},
    {"Speichern", PicturePaths::ToolbarSave, false},
    {"Speichern unter...", PicturePaths::ToolbarSaveAs, false},
    {nullptr, nullptr, true},
    {"Dateiübersicht", PicturePaths::ToolbarOverview, false},
    {nullptr, nullptr, true},
    {"Schliessen", PicturePaths::ToolbarClose, true},
    {nullptr, nullptr, true},
    {"Standardwerte...", PicturePaths::ToolbarDefaults, true},
    {"Prüfen", PicturePaths::ToolbarCheck, false},
    {nullptr, nullptr, true},
    {"Rückgängig", nullptr, false, QStyle::SP_ArrowBack},
    {"Wiederholen", nullptr, false, QStyle::SP_ArrowForward},
}};

const QString ProgramTitle = QStringLiteral("Command & Conquer 3 - Zindelkor");

// The tabs' captions, in the order of EditorTab; "&" marks the letter that reaches a tab with
// Alt, none twice.
const QStringList TabLabels{"&Allgemein", "&Tiberium", "&Gebäude", "&Einheiten", "&Infanterie",
                            "&Flugzeuge", "&Waffen",   "Gelä&nde", "Ü&brige"};

void showTab(QTabBar *tabs, EditorTab tab)
{
    tabs->setCurrentIndex(static_cast<int>(tab));
}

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

template <typename Page> Page *placedPage(Page *page, const char *name, int width, int height)
{
    page->setObjectName(QLatin1String(name));
    page->setGeometry(Twips::rect(PageLeft, PageTop, width, height));
    page->hide();
    return page;
}

} // namespace

FrmMain::FrmMain(QString programDir, const QString &componentsDir, RulesDocument &defaults, QWidget *parent)
    : QWidget(parent), m_programDir(std::move(programDir)), m_componentsDir(componentsDir),
      m_registry(componentsDir), m_changes([this] { return GlobalChanges(); }), m_defaults(defaults)
{
    setWindowTitle(ProgramTitle);
    setWindowIcon(QIcon(QString::fromLatin1(PicturePaths::AppIcon)));
    if (!WindowGeometry::Remember(this, QStringLiteral("Hauptfenster"))) {
        resize(Twips::size(9300, 7080));
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }

    m_history = new EditHistory(m_work, this);
    m_recovery = std::make_unique<RecoveryKeeper>(m_work, this, RecoveryKeeper::DefaultFolder());
    createToolbar();
    createPages();
    connectRecording();
    connectDocument();
    auto *find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, &FrmMain::FocusSearch);
    addAction(find);
    // Ctrl+Z and Ctrl+Y undo the document's edits, also while a text field has the focus.
    qApp->installEventFilter(this);
    qApp->installEventFilter(new AltKeyGuard(this));
    createPageKeys();
    connectUnitCopies();
    connectAllValues();

    CommDlg = new QFileDialog(this);
    CommDlg->setObjectName(QStringLiteral("CommDlg"));
    CommDlg->setOption(QFileDialog::DontUseNativeDialog);
    CommDlg->setWindowTitle(QStringLiteral("Rules.ini - Datei"));
    CommDlg->setNameFilters({QStringLiteral("INI-Dateien (*.ini)"), QStringLiteral("Alle Dateien (*.*)")});
    CommDlg->setDefaultSuffix(QStringLiteral("ini"));

    m_defaultsDialog = new QFileDialog(this);
    m_defaultsDialog->setObjectName(QStringLiteral("DefaultsDialog"));
    m_defaultsDialog->setOption(QFileDialog::DontUseNativeDialog);
    m_defaultsDialog->setWindowTitle(QStringLiteral("Datei mit den Standard-Werten"));
    m_defaultsDialog->setNameFilters(CommDlg->nameFilters());
    m_defaultsDialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_defaultsDialog->setFileMode(QFileDialog::ExistingFile);

    EndTimer.setInterval(100);
    connect(&EndTimer, &QTimer::timeout, this, &FrmMain::EndTimer_Timer);
    // The program's own defaults, until start-up names the file that it read.
    SetDefaultsInUse(DefaultsLookup(m_programDir).ProgramDefaults());
}

FrmMain::~FrmMain()
{
    // The pages write into the document: they go before it does.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

void FrmMain::createToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->setMovable(false);
    Toolbar1->setGeometry(0, 0, width(), Twips::toPixels(420));
    for (int index = 1; index <= int(ToolbarButtons.size()); ++index) {
        const ToolbarButton &button = ToolbarButtons[index - 1];
        const QIcon icon = button.picture ? QIcon(QString::fromLatin1(button.picture))
                                          : style()->standardIcon(button.standardPicture);
        QAction *action = button.text ? Toolbar1->addAction(icon, QString::fromUtf8(button.text))
                                      : Toolbar1->addSeparator();
        action->setEnabled(button.enabledAtStart);
        if (button.text) {
            // Set explicitly: the tooltip made from the text drops its trailing dots.
            action->setToolTip(action->text());
            Toolbar1->widgetForAction(action)->setFixedSize(
                Twips::size(ToolbarButtonWidth, ToolbarButtonHeight));
        }
        connect(action, &QAction::triggered, this, [this, index] { Toolbar1_ButtonClick(index); });
        m_buttons.append(action);
    }
    Toolbar1Button(New)->setShortcuts(QKeySequence::New);
    Toolbar1Button(Open)->setShortcuts(QKeySequence::Open);
    Toolbar1Button(Save)->setShortcuts(QKeySequence::Save);
    // Spelled out: not every platform's key scheme has one for "save as".
    Toolbar1Button(SaveAs)->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Toolbar1Button(Undo)->setShortcuts(QKeySequence::Undo);
    Toolbar1Button(Redo)->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(&m_work, &RulesDocument::HistoryChanged, this, [this] {
        Toolbar1Button(Undo)->setEnabled(m_work.CanUndo());
        Toolbar1Button(Redo)->setEnabled(m_work.CanRedo());
        setWindowModified(m_work.IsModified());
    });
    connect(&m_work, &RulesDocument::FileChanged, this, &FrmMain::UpdateTitle);
}

void FrmMain::createPages()
{
    m_tabBody = new QFrame(this);
    m_tabBody->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    TabMain = new QTabBar(this);
    TabMain->setObjectName(QStringLiteral("TabMain"));
    TabMain->setDrawBase(false);
    TabMain->setExpanding(false);
    // All tabs stay in one row; a narrow window shortens their captions.
    TabMain->setUsesScrollButtons(false);
    QFont tabFont = TabMain->font();
    tabFont.setPointSize(8);
    TabMain->setFont(tabFont);
    TabMain->setElideMode(Qt::ElideRight);
    // At the design size the nine captions are shortened; each tab's tooltip names it whole.
    for (const QString &label : TabLabels)
        TabMain->setTabToolTip(TabMain->addTab(label), QString(label).remove(u'&'));
    TabMain->setGeometry(Twips::rect(0, TabMainTop, 9255, 5775));
    TabMain->setEnabled(false);
    placeTabBody();
    connect(TabMain, &QTabBar::currentChanged, this, &FrmMain::TabMain_Click);

    AlgGrid = placedPage(new GeneralPage(m_work, this), "AlgGrid", 8775, 5055);
    TiberiumGrid =
        placedPage(new TiberiumPage(m_work, m_defaults, m_changes, this), "TiberiumGrid", 8655, 5055);
    BuildingGrid = placedPage(new CtlUnitGrid(this), "BuildingGrid", 8895, 4815);
    UnitGrid = placedPage(new CtlUnitGrid(this), "UnitGrid", 8415, 4455);
    InfantryGrid = placedPage(new CtlUnitGrid(this), "InfantryGrid", 7335, 3735);
    AircraftGrid = placedPage(new CtlUnitGrid(this), "AircraftGrid", 7935, 4095);
    WaffenGrid = placedPage(new WeaponsPage(m_work, m_defaults, m_changes, this), "WaffenGrid", 8895, 5055);
    LandGrid = placedPage(new LandPage(m_work, m_defaults, m_changes, this), "LandGrid", 8895, 5055);
    OtherGrid = placedPage(new OtherSectionsPage(m_work, this), "OtherGrid", 8895, 5055);
    for (CtlUnitGrid *grid : {BuildingGrid, UnitGrid, InfantryGrid, AircraftGrid})
        grid->SetDocuments(&m_work, &m_defaults);
}

void FrmMain::createPageKeys()
{
    const auto step = [this](int by) {
        if (TabMain->isEnabled())
            TabMain->setCurrentIndex((TabMain->currentIndex() + by + TabMain->count()) % TabMain->count());
    };
    const std::array<std::pair<QKeySequence, int>, 4> keys{{
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    }};
    for (const auto &[key, by] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, this, [step, by = by] { step(by); });
}

void FrmMain::connectRecording()
{
    // A grid reports an empty value for its default button too; the value that the edit left is recorded.
    connect(AlgGrid, &GeneralPage::ItemChange, this,
            [this](int Index, const QString &Item, const QString &, const QString &DefaultValue) {
                RecordGridEdit(ChangeCategory::Name(ChangeCategory::General),
                               GeneralPageKeys::Captions().at(Index), Item,
                               AlgGrid->VGrid(Index)->GetValue(Item), DefaultValue);
            });
    connect(UnitGrid, &CtlUnitGrid::ActBuildingProp, this, &FrmMain::UnitGrid_ActBuildingProp);
    connect(WaffenGrid, &WeaponsPage::UnitChosen, this, &FrmMain::ShowUnitOfKind);
}

void FrmMain::connectUnitCopies()
{
    for (const UnitKindInfo &kind : UnitKinds::All) {
        CtlUnitGrid *grid = unitGrid(kind.Kind);
        connect(grid, &CtlUnitGrid::NewUnitRequested, this,
                [this, grid, list = kind.ListSection.toString()](const QString &Sektion,
                                                                 const QString &UnitName) {
                    AddUnitCopy(grid, list, Sektion, UnitName);
                });
    }
}

void FrmMain::connectDocument()
{
    // A unit's edit is in the document: its entries in the change list follow it.
    for (const CtlUnitGrid *grid : {BuildingGrid, UnitGrid, InfantryGrid, AircraftGrid})
        connect(grid, &CtlUnitGrid::ValueStored, this,
                [this](const QString &Sektion, const QString &Item) { RecordDocumentEdit(Sektion, Item); });
    connect(&m_work, &RulesDocument::Changed, this, &FrmMain::DocumentChanged);
}

void FrmMain::connectAllValues()
{
    for (const UnitKindInfo &kind : UnitKinds::All)
        connect(unitGrid(kind.Kind), &CtlUnitGrid::AllValuesRequested, this,
                [this, tab = kind.Tab](const QString &Sektion, const QString &UnitName) {
                    ShowAllValues(Sektion, QStringLiteral("[%1] %2").arg(Sektion, UnitName).trimmed(),
                                  valueSetter(tab, Sektion));
                });
    connect(WaffenGrid, &WeaponsPage::AllValuesRequested, this, [this](const QString &section) {
        ShowAllValues(section, QStringLiteral("[%1]").arg(section), valueSetter(EditorTab::Weapons, section));
    });
    connect(OtherGrid, &OtherSectionsPage::SectionChosen, this, [this](const QString &section) {
        ShowAllValues(section, QStringLiteral("[%1]").arg(section), valueSetter(EditorTab::Other, section));
    });
}

void FrmMain::ShowAllValues(const QString &section, const QString &heading,
                            const std::function<void(const QString &, const QString &)> &setter)
{
    if (!m_allValues) {
        m_allValues = new FrmAllValues(m_work, m_defaults, this);
        m_allValues->setObjectName(QStringLiteral("FrmAllValues"));
        // Saving, undo and redo work from the table as from the editor.
        m_allValues->addActions({Toolbar1Button(Save), Toolbar1Button(Undo), Toolbar1Button(Redo)});
    }
    m_allValues->ShowSection(section, heading, setter);
    m_allValues->show();
    m_allValues->raise();
    m_allValues->activateWindow();
}

void FrmMain::ReloadAllValues()
{
    if (m_allValues && m_allValues->isVisible())
        m_allValues->Reload();
}

EditorPages FrmMain::editorPages()
{
    EditorPages pages;
    for (int i = 0; i < GeneralPage::CategoryCount; ++i)
        pages.VGrid[i] = AlgGrid->VGrid(i);
    pages.BuildingGrid = BuildingGrid;
    pages.UnitGrid = UnitGrid;
    pages.InfantryGrid = InfantryGrid;
    pages.AircraftGrid = AircraftGrid;
    pages.GDIUnits = DesignLists::LstGDIUnits();
    pages.NODUnits = DesignLists::LstNODUnits();
    pages.Changes = &m_changes;
    pages.Work = &m_work;
    pages.Defaults = &m_defaults;
    pages.EnableDocumentCommands = [this] { EnableDocumentCommands(); };
    return pages;
}

void FrmMain::runLoadDialog(FrmLoad &load)
{
    if (m_showsProgress)
        load.exec();
    else
        load.DoWork();
}

FrmLoad &FrmMain::loadDialog()
{
    if (!m_frmLoad) {
        m_frmLoad = new FrmLoad(editorPages(), m_componentsDir, this);
        m_frmLoad->setObjectName(QStringLiteral("FrmLoad"));
    }
    return *m_frmLoad;
}

_ClsChangesList *FrmMain::GlobalChanges()
{
    if (!m_globalChanges) {
        m_globalChanges = m_registry.createInterface<_ClsChangesList>(TamblorIds::ClsChangesList, nullptr,
                                                                      &m_globalChangesError);
        if (auto *object = dynamic_cast<QObject *>(m_globalChanges)) {
            object->setParent(this);
            connect(object, SIGNAL(EntryChosen(QString, QString, QString)), this,
                    SLOT(ShowChangeEntry(QString, QString, QString)));
        }
    }
    return m_globalChanges;
}

void FrmMain::EnableDocumentCommands()
{
    TabMain->setEnabled(true);
    for (int index : {Save, SaveAs, Overview, Check})
        Toolbar1Button(index)->setEnabled(true);
}

QString FrmMain::askFileName(QFileDialog::AcceptMode mode)
{
    CommDlg->setAcceptMode(mode);
    CommDlg->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // selectFile() ignores an empty name, so the last name would stay in the name box.
    if (auto *name = CommDlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->clear();
    // Saving under another name starts from the open file: its folder, its name.
    if (const QString current = m_work.FileName(); mode == QFileDialog::AcceptSave && !current.isEmpty()) {
        CommDlg->setDirectory(QFileInfo(current).absolutePath());
        CommDlg->selectFile(QFileInfo(current).fileName());
    }
    return FileDialog::exec(*CommDlg);
}

QString FrmMain::OpenRules(const QString &FileName)
{
    return runFileOperation(FileName, QFileDialog::AcceptOpen);
}

QString FrmMain::SaveRules(const QString &FileName)
{
    return runFileOperation(FileName, QFileDialog::AcceptSave);
}

QString FrmMain::runFileOperation(const QString &FileName, QFileDialog::AcceptMode mode)
{
    const bool open = mode == QFileDialog::AcceptOpen;
    const QString path = FileName.isEmpty() ? askFileName(mode) : FileName;
    if (path.isEmpty())
        return {};
    FrmLoad &load = loadDialog();
    load.FileName = path;
    load.DoOpen = open;
    m_trackChanges = false;
    runLoadDialog(load);
    const bool done = load.OperationFile.has_value();
    if (done && open) {
        ShowOpenedDocument();
        CheckOpenedDocument();
    }
    m_trackChanges = true;
    return done ? path : QString();
}

void FrmMain::ShowWorkingFileAnew()
{
    const ShownPlaces places = shownPlaces();
    m_trackChanges = false;
    EditorPages pages = editorPages();
    DocumentRecomparison::Run(pages);
    showPlacesAgain(places);
    // The Tiberium and terrain pages stay on their kind; showing the tab would go back to the first.
    if (TiberiumGrid->isVisible())
        TiberiumGrid->RefillShownKind();
    else if (LandGrid->isVisible())
        LandGrid->RefillShownLandType();
    else
        TabMain_Click();
    m_trackChanges = true;
    ReloadAllValues();
}

FrmMain::ShownPlaces FrmMain::shownPlaces() const
{
    ShownPlaces places;
    places.category = AlgGrid->Combo1()->currentIndex();
    for (int i = 0; i < GeneralPage::CategoryCount; ++i)
        places.firstRows[i] = AlgGrid->VGrid(i)->FirstRowInView();
    for (const UnitKindInfo &kind : UnitKinds::All) {
        const CtlUnitGrid *grid = unitGrid(kind.Kind);
        if (const auto unit = grid->GetUnit(grid->CurrentUnit()))
            places.units[UnitKinds::number(kind.Kind)] = unit->SektionName;
    }
    return places;
}

void FrmMain::showPlacesAgain(const ShownPlaces &places)
{
    for (int i = 0; i < GeneralPage::CategoryCount; ++i)
        AlgGrid->VGrid(i)->ScrollToRow(places.firstRows[i]);
    // A unit that the file no longer holds (an undone copy) leaves its page for the first one,
    // also when the search hides every other.
    for (const UnitKindInfo &kind : UnitKinds::All) {
        CtlUnitGrid *grid = unitGrid(kind.Kind);
        if (!grid->ShowUnitNamed(places.units[UnitKinds::number(kind.Kind)]) && grid->CountUnits() > 0)
            grid->ShowUnitNamed(grid->GetUnit(0)->SektionName);
    }
    AlgGrid->Combo1()->setCurrentIndex(places.category);
}

void FrmMain::FocusSearch()
{
    if (AlgGrid->isVisible())
        AlgGrid->FocusSearch();
    if (WaffenGrid->isVisible())
        WaffenGrid->FocusSearch();
    for (CtlUnitGrid *grid : {BuildingGrid, UnitGrid, InfantryGrid, AircraftGrid}) {
        if (grid->isVisible())
            grid->FocusSearch();
    }
    if (OtherGrid->isVisible())
        OtherGrid->FocusSearch();
}

void FrmMain::DocumentChanged(const QString &section)
{
    // An open or save shows the pages itself; an edit's own page already shows it.
    if (m_trackChanges && section.isEmpty())
        ShowWorkingFileAnew();
    else
        ReloadAllValues();
}

void FrmMain::UpdateTitle()
{
    if (!m_documentOpen)
        return;
    setWindowTitle(ProgramTitle + QStringLiteral(" - ") + documentName() + QStringLiteral("[*]"));
}

QString FrmMain::documentName() const
{
    return m_work.FileName().isEmpty() ? QStringLiteral("Unbenannt")
                                       : QFileInfo(m_work.FileName()).fileName();
}

bool FrmMain::MaySetDocumentAside()
{
    if (!isWindowModified())
        return true;
    switch (MessageBox::ask(
        this, QStringLiteral("Die Änderungen an %1 speichern?").arg(documentName()),
        {QStringLiteral("Speichern"), QStringLiteral("Verwerfen"), QStringLiteral("Abbrechen")})) {
    case 0:
        return !SaveDocument(false).isEmpty();
    case 1:
        m_recovery->Discard();
        return true;
    default:
        return false;
    }
}

QString FrmMain::SaveDocument(bool askName)
{
    // Saving takes what the user sees, a value still being typed into the table too.
    if (m_allValues)
        m_allValues->CommitOpenEdit();
    // Restored edits of a file changed since are not to overwrite that change unasked.
    const QString path = askName || m_work.FileName().isEmpty() || m_recovery->NeedsNewName()
                             ? askFileName(QFileDialog::AcceptSave)
                             : m_work.FileName();
    if (path.isEmpty() || !MayOverwrite(path))
        return {};
    return SaveRules(path);
}

bool FrmMain::MayOverwrite(const QString &path)
{
    if (m_work.FileName().isEmpty() || QFileInfo(path) != QFileInfo(m_work.FileName()) ||
        !m_work.Stamp().changedOnDisk(path))
        return true;
    return MessageBox::ask(
               this,
               QStringLiteral("Die Datei %1 wurde außerhalb von Zindelkor geändert. Trotzdem überschreiben?")
                   .arg(documentName()),
               {QStringLiteral("Ja"), QStringLiteral("Nein")}) == 0;
}

void FrmMain::ShowOpenedDocument()
{
    // The table shows a section of the document set aside.
    if (m_allValues)
        m_allValues->hide();
    m_documentOpen = true;
    UpdateTitle();
    TabMain_Click();
    AlgGrid->SelectFirstCategory();
}

void FrmMain::CheckOpenedDocument()
{
    if (!m_checksOnOpen)
        return;
    // Only asked for, the window opens: an open tells the count and keeps a shown window current.
    const QList<RulesFinding> findings = RulesCheck::Run(m_work.Lines(), m_work.Index());
    showFindingCount(findings);
    if (m_frmCheck)
        m_frmCheck->setFindings(findings);
}

void FrmMain::ShowCheck()
{
    showFindings(RulesCheck::Run(m_work.Lines(), m_work.Index()));
}

void FrmMain::showFindings(const QList<RulesFinding> &findings)
{
    if (!m_frmCheck) {
        m_frmCheck = new FrmCheck();
        // A tool window of the editor stays above it while a double click shows a finding there.
        m_frmCheck->setParent(this, m_frmCheck->windowFlags() | Qt::Tool);
        m_frmCheck->setObjectName(QStringLiteral("FrmCheck"));
        connect(m_frmCheck, &FrmCheck::FindingChosen, this, &FrmMain::ShowFinding);
    }
    showFindingCount(findings);
    m_frmCheck->setFindings(findings);
    m_frmCheck->show();
    m_frmCheck->raise();
}

void FrmMain::showFindingCount(const QList<RulesFinding> &findings)
{
    const qsizetype count = findings.size();
    const QString found = count == 0   ? QStringLiteral("nichts gefunden")
                          : count == 1 ? QStringLiteral("1 Fund")
                                       : QStringLiteral("%1 Funde").arg(count);
    Toolbar1Button(Check)->setToolTip(QStringLiteral("Prüfen (%1)").arg(found));
}

void FrmMain::ShowFinding(const RulesFinding &finding)
{
    // A list's finding (a unit without a section too) is shown in its list, on "Übrige".
    ShowPlace(finding.Tab, finding.Section, finding.Key);
}

void FrmMain::ShowChangeEntry(const QString &Abschnitt, const QString &Name, const QString &WerteName)
{
    const ChangePlace place = ChangePlace::Of(Abschnitt, Name, WerteName);
    ShowPlace(place.Tab, place.Section, place.Key);
}

void FrmMain::ShowPlace(EditorTab tab, const QString &section, const QString &key)
{
    showTab(TabMain, tab);
    if (CtlUnitGrid *grid = unitGridOn(tab))
        grid->ShowUnitNamed(section);
    else if (tab == EditorTab::Other)
        OtherGrid->SelectSection(section);
    raise();
    activateWindow();
    if (key.isEmpty() || !m_work.HasSection(section))
        return;
    ShowAllValues(section, QStringLiteral("[%1]").arg(section), valueSetter(tab, section));
    m_allValues->SelectKey(key);
}

std::function<void(const QString &, const QString &)> FrmMain::valueSetter(EditorTab tab,
                                                                           const QString &section)
{
    if (CtlUnitGrid *grid = unitGridOn(tab))
        return [grid, section](const QString &key, const QString &value) {
            grid->SetValueOf(section, key, value);
        };
    if (tab == EditorTab::Weapons)
        return [this, section](const QString &key, const QString &value) {
            WaffenGrid->SetSectionValue(section, key, value);
        };
    return [this, section](const QString &key, const QString &value) {
        m_work.SetValue(section, key, value);
        RecordDocumentEdit(section, key);
    };
}

CtlUnitGrid *FrmMain::unitGrid(UnitKind kind) const
{
    const std::array<CtlUnitGrid *, 4> grids{BuildingGrid, UnitGrid, InfantryGrid, AircraftGrid};
    return grids[UnitKinds::number(kind)];
}

CtlUnitGrid *FrmMain::unitGridOn(EditorTab tab) const
{
    for (const UnitKindInfo &kind : UnitKinds::All) {
        if (kind.Tab == tab)
            return unitGrid(kind.Kind);
    }
    return nullptr;
}

void FrmMain::AddUnitCopy(CtlUnitGrid *grid, const QString &listSection, const QString &Sektion,
                          const QString &UnitName)
{
    FrmNewUnit ask(m_work.Index(), Sektion, UnitName, this);
    ask.setObjectName(QStringLiteral("FrmNewUnit"));
    if (ask.exec() != QDialog::Accepted)
        return;
    if (!m_work.AddUnitCopy(listSection, Sektion, ask.NewId(), ask.NewName())) {
        MessageBox::show(this, MessageBox::Warning,
                         QStringLiteral("Die Einheit kann nicht hinzugefügt werden: die Datei hätte mehr als "
                                        "%1 Zeilen mit Werten.")
                             .arg(MaxRulesLines));
        return;
    }
    // The document's change filled the pages anew: the copy is listed in its grid and recorded as new.
    grid->ShowUnitNamed(ask.NewId());
}

void FrmMain::ChooseDefaults(const QString &FileName)
{
    const QString path = FileName.isEmpty() ? FileDialog::exec(*m_defaultsDialog) : FileName;
    if (path.isEmpty())
        return;
    if (const QString reason = DefaultsFile::Load(path, m_defaults); !reason.isEmpty()) {
        MessageBox::show(
            this, MessageBox::Warning,
            QStringLiteral("Diese Datei kann nicht als Standardwerte dienen:\n%1\n%2\n\nEs gelten "
                           "weiter die Standard-Werte aus %3.")
                .arg(DefaultsFile::ShownPath(path), reason, DefaultsFile::ShownPath(m_defaultsInUse)));
        return;
    }
    DefaultsLookup::Remember(path);
    SetDefaultsInUse(QFileInfo(path).absoluteFilePath());
    if (m_documentOpen)
        ShowWorkingFileAnew();
}

void FrmMain::SetDefaultsInUse(const QString &path)
{
    m_defaultsInUse = path;
    Toolbar1Button(Defaults)->setToolTip(QStringLiteral("Standardwerte...\n") + defaultsDescription());
}

QString FrmMain::defaultsDescription() const
{
    if (m_defaultsInUse.isEmpty())
        return {};
    return DefaultsLookup(m_programDir).Description(m_defaultsInUse);
}

void FrmMain::OpenCommand(const QString &FileName)
{
    if (!OpenRules(FileName).isEmpty())
        m_recovery->OfferRecovery();
}

void FrmMain::Toolbar1_ButtonClick(int index)
{
    switch (index) {
    case New:
        if (!MaySetDocumentAside())
            break;
        // The default rules in use, untitled: a new mod starts without a difference from them.
        if (!OpenRules(m_defaultsInUse).isEmpty())
            m_work.SetFileName(QString());
        break;
    case Open:
        if (MaySetDocumentAside())
            OpenCommand();
        break;
    case Save:
    case SaveAs:
        SaveDocument(index == SaveAs);
        break;
    case Overview:
        if (_ClsChangesList *list = GlobalChanges()) {
            // Read by the overview window when it opens.
            dynamic_cast<QObject *>(list)->setProperty("DefaultsNote", defaultsDescription());
            list->ShowWindow();
        } else
            MessageBox::show(this, MessageBox::Critical, m_globalChangesError);
        break;
    case Close:
        if (MaySetDocumentAside())
            EndProgram();
        break;
    case Defaults:
        ChooseDefaults();
        break;
    case Undo:
        m_work.Undo();
        break;
    case Redo:
        m_work.Redo();
        break;
    case Check:
        ShowCheck();
        break;
    default:
        break;
    }
}

void FrmMain::TabMain_Click()
{
    for (QWidget *page :
         std::initializer_list<QWidget *>{AlgGrid, TiberiumGrid, UnitGrid, BuildingGrid, InfantryGrid,
                                          AircraftGrid, WaffenGrid, LandGrid, OtherGrid})
        page->hide();
    const auto tab = static_cast<EditorTab>(TabMain->currentIndex());
    for (const UnitKindInfo &kind : UnitKinds::All) {
        if (kind.Tab == tab) {
            unitGrid(kind.Kind)->setKind(kind.Kind);
            unitGrid(kind.Kind)->show();
            return;
        }
    }
    switch (tab) {
    case EditorTab::General:
        AlgGrid->show();
        break;
    case EditorTab::Tiberium:
        TiberiumGrid->show();
        TiberiumGrid->FillTiberiumPage();
        break;
    case EditorTab::Weapons:
        WaffenGrid->show();
        WaffenGrid->FillWeaponsPage();
        break;
    case EditorTab::Terrain:
        LandGrid->show();
        LandGrid->SelectFirstLandType();
        break;
    case EditorTab::Other:
        OtherGrid->show();
        OtherGrid->FillSectionsPage();
        break;
    default:
        break;
    }
}

void FrmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FrmMain::Form_Resize()
{
    Toolbar1->resize(width(), Toolbar1->height());
    const int H = Twips::fromPixels(height());
    const int W = Twips::fromPixels(width());
    if (H > 2000)
        resizeHeights(H);
    if (W > 3000)
        resizeWidths(W);
    placeTabBody();
}

void FrmMain::resizeHeights(int H)
{
    setHeight(TabMain, H - topOf(TabMain));
    setHeight(AlgGrid, H - 120 - topOf(AlgGrid));
    for (int i = 0; i < GeneralPage::CategoryCount; ++i)
        setHeight(AlgGrid->VGrid(i), Twips::fromPixels(AlgGrid->height()) - topOf(AlgGrid->VGrid(0)));
    setHeight(TiberiumGrid, H - 120 - topOf(TiberiumGrid));
    setHeight(BuildingGrid, H - 120 - topOf(BuildingGrid));
    for (QWidget *grid : std::initializer_list<QWidget *>{UnitGrid, AircraftGrid, InfantryGrid})
        setHeight(grid, H - 120 - topOf(BuildingGrid));
    setHeight(LandGrid, H - 120 - topOf(LandGrid));
    setHeight(WaffenGrid, H - 120 - topOf(WaffenGrid));
    setHeight(OtherGrid, H - 120 - topOf(OtherGrid));
}

void FrmMain::resizeWidths(int W)
{
    setWidth(TabMain, W);
    setWidth(AlgGrid, W - 255);
    for (int i = 0; i < GeneralPage::CategoryCount; ++i)
        setWidth(AlgGrid->VGrid(i), Twips::fromPixels(AlgGrid->width()));
    for (QWidget *page : std::initializer_list<QWidget *>{TiberiumGrid, BuildingGrid, UnitGrid, AircraftGrid,
                                                          InfantryGrid, LandGrid, WaffenGrid, OtherGrid})
        setWidth(page, W - 255);
}

// The tab strip draws only its tabs; this frame is its body, which the pages lie on.
void FrmMain::placeTabBody()
{
    const int tabsHeight = TabMain->tabRect(0).height();
    m_tabBody->setGeometry(TabMain->x(), TabMain->y() + tabsHeight, TabMain->width(),
                           TabMain->height() - tabsHeight);
    m_tabBody->lower();
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    if (m_ending) {
        event->accept();
        return;
    }
    event->ignore();
    if (!MaySetDocumentAside())
        return;
    hide();
    EndTimer.start();
}

bool FrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // A text field takes Ctrl+Z for its own undo; the document's history is to have it.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const auto *widget = qobject_cast<QWidget *>(watched);
        const bool historyKey = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                                key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
        if (historyKey && widget && !SearchField::is(widget) &&
            (widget->window() == this || widget->window() == m_allValues)) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmMain::EndTimer_Timer()
{
    EndTimer.stop();
    EndProgram();
}

void FrmMain::EndProgram()
{
    m_ending = true;
    emit ProgramEnd();
}

void FrmMain::RecordGridEdit(const QString &Abschnitt, const QString &Name, const QString &Item,
                             const QString &Value, const QString &DefaultValue)
{
    if (m_trackChanges)
        m_changes.RecordEdit(Abschnitt, Name, Item, Value, DefaultValue);
}

void FrmMain::RecordDocumentEdit(const QString &section, const QString &key)
{
    if (!m_trackChanges)
        return;
    const DocumentComparison comparison({m_work.Lines(), m_work.Index()},
                                        {m_defaults.Lines(), m_defaults.Index()});
    if (UpperCase::equal(key, u"Name")) {
        m_changes.Clear();
        m_changes.AddDifferences(comparison.Differences());
        return;
    }
    for (const RulesChangeType &entry : comparison.EntriesFor(section, key))
        m_changes.AddChange(entry.Abschnitt, entry.Name, entry.Wert, entry.Value, true);
}

void FrmMain::UnitGrid_ActBuildingProp(const QString &Unit, const QString &Item, const QString &Value)
{
    for (qint16 i = 0; i < BuildingGrid->CountUnits(); ++i) {
        const auto building = BuildingGrid->GetUnit(i);
        if (building && building->SektionName == Unit) {
            BuildingGrid->ChangeValue(i, Item, Value);
            return;
        }
    }
}

void FrmMain::ShowUnitOfKind(int kind, const QString &SektionName)
{
    if (kind < 0 || kind >= int(UnitKinds::All.size()))
        return;
    const UnitKindInfo &info = UnitKinds::All[std::size_t(kind)];
    showTab(TabMain, info.Tab);
    unitGrid(info.Kind)->ShowUnitNamed(SektionName);
}
