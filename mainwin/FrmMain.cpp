/*
 * Builds the editor's main window and routes each toolbar command to the helper that does the
 * work: DocumentFiles opens and saves m_work, EditorTabs shows it, and DefaultsChoice swaps
 * m_defaults. The change list, the check window and the "Alle Werte" table are made on first use
 * and then kept. The document's signals drive the rest: Changed refills the pages or the table,
 * HistoryChanged sets undo, redo and the modified mark, and FileChanged sets the title. An open
 * shows the pages and then checks the file. Closing asks DocumentFiles first, then hides the
 * window and emits ProgramEnd from a timer after the close event has returned.
 */
#include "FrmMain.h"

#include "AltKeyGuard.h"
#include "ChangePlace.h"
#include "ChangeTransferCommands.h"
#include "DefaultsChoice.h"
#include "DocumentFiles.h"
#include "DocumentRecomparison.h"
#include "EditHistory.h"
#include "EditorTabs.h"
#include "FrmAllValues.h"
#include "FrmCheck.h"
#include "LanguageButton.h"
#include "MessageBox.h"
#include "PicturePaths.h"
#include "RulesCheck.h"
#include "SearchField.h"
#include "TamblorIds.h"
#include "Twips.h"
#include "WindowGeometry.h"
#include "_ClsChangesList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

namespace {

// Every toolbar button: 23 × 22 pixels.
constexpr int ToolbarButtonWidth = 345;
// Both sizes are in twips; Twips::size turns the pair into pixels where each button is sized.
constexpr int ToolbarButtonHeight = 330;

// One toolbar entry; a null text makes a separator, which still takes its place in the index
// count.
struct ToolbarButton {
    const char *text;    // nullptr for a separator
    const char *picture; // nullptr: the style's picture standardPicture
    bool enabledAtStart;
    // Used only when picture is null; entries that have a picture never draw it.
    QStyle::StandardPixmap standardPicture = QStyle::SP_CustomBase;
};

// The array's order is the toolbar's order: entry i sits at index i + 1, which must agree with
// FrmMain::Button, so removing a separator here means renumbering that enum.
const std::array<ToolbarButton, 14> ToolbarButtons{{
    {QT_TRANSLATE_NOOP("FrmMain", "Neu"), PicturePaths::ToolbarNew, true},
    {QT_TRANSLATE_NOOP("FrmMain", "Öffnen"), PicturePaths::ToolbarOpen, true},
    {QT_TRANSLATE_NOOP("FrmMain", "Speichern"), PicturePaths::ToolbarSave, false},
    {QT_TRANSLATE_NOOP("FrmMain", "Speichern unter..."), PicturePaths::ToolbarSaveAs, false},
    {nullptr, nullptr, true},
    {QT_TRANSLATE_NOOP("FrmMain", "Dateiübersicht"), PicturePaths::ToolbarOverview, false},
    {nullptr, nullptr, true},
    {QT_TRANSLATE_NOOP("FrmMain", "Schliessen"), PicturePaths::ToolbarClose, true},
    {nullptr, nullptr, true},
    {QT_TRANSLATE_NOOP("FrmMain", "Standardwerte..."), PicturePaths::ToolbarDefaults, true},
    {QT_TRANSLATE_NOOP("FrmMain", "Prüfen"), PicturePaths::ToolbarCheck, false},
    {nullptr, nullptr, true},
    {QT_TRANSLATE_NOOP("FrmMain", "Rückgängig"), nullptr, false, QStyle::SP_ArrowBack},
    {QT_TRANSLATE_NOOP("FrmMain", "Wiederholen"), nullptr, false, QStyle::SP_ArrowForward},
}};

QString programTitle()
{
    return FrmMain::tr("Command & Conquer 3 - Zindelkor");
}

} // namespace

// m_changes gets a lambda rather than the list itself, so the change list component is created
// only when ChangeRecorder first asks; m_registry is declared, and so built, before m_changes.
FrmMain::FrmMain(QString programDir, const QString &componentsDir, RulesDocument &defaults, QWidget *parent)
    : QWidget(parent), m_componentsDir(componentsDir), m_registry(componentsDir),
      m_changes([this] { return GlobalChanges(); }), m_defaults(defaults)
{
    setWindowTitle(programTitle());
    setWindowIcon(QIcon(QString::fromLatin1(PicturePaths::AppIcon)));
    // Without a remembered geometry under this name, the window takes a default size given in
    // twips and is centred on the primary screen, if there is one.
    if (!WindowGeometry::Remember(this, QStringLiteral("Hauptfenster"))) {
        resize(Twips::size(9300, 7080));
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }

    m_history = new EditHistory(m_work, this);
    // createToolbar must run before connectDefaults and EnableDocumentCommands, which reach
    // buttons through m_buttons.
    createToolbar();
    m_tabs = new EditorTabs(m_work, m_defaults, this);
    m_defaultsChoice = new DefaultsChoice(std::move(programDir), m_defaults, this);
    // The pages also get the change recorder, both documents and a callback that enables the
    // document commands; ShowWorkingFileAnew fills the same fields, so the two places must stay
    // alike.
    EditorPages pages = m_tabs->Pages();
    pages.Changes = &m_changes;
    pages.Work = &m_work;
    pages.Defaults = &m_defaults;
    pages.EnableDocumentCommands = [this] { EnableDocumentCommands(); };
    m_files = std::make_unique<DocumentFiles>(m_work, pages, m_componentsDir, this);
    // These need m_files, m_tabs and m_defaultsChoice, so they follow their creation.
    connectDocument();
    connectFiles();
    connectDefaults();
    // The platform's find shortcut calls EditorTabs::FocusSearch from anywhere in this window.
    auto *find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, m_tabs, &EditorTabs::FocusSearch);
    addAction(find);
    // Ctrl+Z and Ctrl+Y undo the document's edits, also while a text field has the focus.
    qApp->installEventFilter(this);
    // A second application-wide filter, owned by this window through its parent.
    qApp->installEventFilter(new AltKeyGuard(this));

    // 100 ms between hiding on close and emitting ProgramEnd; EndTimer_Timer stops the timer, so
    // it fires once.
    EndTimer.setInterval(100);
    connect(&EndTimer, &QTimer::timeout, this, &FrmMain::EndTimer_Timer);
}

FrmMain::~FrmMain()
{
    // The pages write into the document: they go before it does.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

void FrmMain::createToolbar()
{
    // Placed by hand at the top, 420 twips high; Form_Resize later stretches it to the window's
    // width.
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->setMovable(false);
    Toolbar1->setGeometry(0, 0, width(), Twips::toPixels(420));
    m_language = new LanguageButton(this);
    // Counting from 1 gives each action the index of its Button value; separators get an index
    // too, so m_buttons[index - 1] lines up with Toolbar1Button.
    for (int index = 1; index <= int(ToolbarButtons.size()); ++index) {
        const ToolbarButton &button = ToolbarButtons[index - 1];
        const QIcon icon = button.picture ? QIcon(QString::fromLatin1(button.picture))
                                          : style()->standardIcon(button.standardPicture);
        // addSeparator also returns an action, so separators go into m_buttons and get the click
        // connection, which they never trigger.
        QAction *action = button.text ? Toolbar1->addAction(icon, tr(button.text)) : Toolbar1->addSeparator();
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
    // The export and apply actions come after the fourteen entries and are not in m_buttons, so no
    // Button index reaches them.
    m_transfer = new ChangeTransferCommands(m_work, m_defaults, this);
    Toolbar1->addSeparator();
    for (QAction *action : {m_transfer->ExportAction(), m_transfer->ApplyAction()}) {
        Toolbar1->addAction(action);
        Toolbar1->widgetForAction(action)->setFixedSize(Twips::size(ToolbarButtonWidth, ToolbarButtonHeight));
    }
    // After each history change, the undo and redo buttons follow what the document can do, and
    // the modified flag drives the "[*]" in the title.
    connect(&m_work, &RulesDocument::HistoryChanged, this, [this] {
        Toolbar1Button(Undo)->setEnabled(m_work.CanUndo());
        Toolbar1Button(Redo)->setEnabled(m_work.CanRedo());
        setWindowModified(m_work.IsModified());
    });
    connect(&m_work, &RulesDocument::FileChanged, this, &FrmMain::UpdateTitle);
}

void FrmMain::connectDocument()
{
    // Every edit is in the document, whichever page or table made it: the change list follows it.
    m_changes.Follow(m_work, m_defaults);
    connect(&m_work, &RulesDocument::Changed, this, &FrmMain::DocumentChanged);
    connect(m_tabs, &EditorTabs::AllValuesRequested, this, &FrmMain::ShowAllValues);
}

void FrmMain::connectFiles()
{
    // The pages are shown first; the file is then checked when m_checksOnOpen allows it.
    connect(m_files.get(), &DocumentFiles::Opened, this, [this] {
        ShowOpenedDocument();
        CheckOpenedDocument();
    });
    // Saving takes what the user sees, a value still being typed into the table too.
    connect(m_files.get(), &DocumentFiles::AboutToSave, this, [this] {
        if (m_allValues)
            m_allValues->CommitOpenEdit();
    });
}

void FrmMain::connectDefaults()
{
    // The tooltip puts the description of the defaults in use below the button's text; it is set
    // once here and again on every InUseChanged.
    const auto describe = [this] {
        Toolbar1Button(Defaults)->setToolTip(tr("Standardwerte...") + u'\n' +
                                             m_defaultsChoice->Description());
    };
    describe();
    connect(m_defaultsChoice, &DefaultsChoice::InUseChanged, this, describe);
    // New defaults change what the pages compare against, so an open document is compared again;
    // without one there is nothing to refill.
    connect(m_defaultsChoice, &DefaultsChoice::Chosen, this, [this] {
        if (m_documentOpen)
            ShowWorkingFileAnew();
    });
}

void FrmMain::ShowAllValues(const QString &section, const QString &heading)
{
    // Made once and kept; later calls only switch its section and bring it forward.
    if (!m_allValues) {
        m_allValues = new FrmAllValues(m_work, m_defaults, this);
        m_allValues->setObjectName(QStringLiteral("FrmAllValues"));
        // Saving, undo and redo work from the table as from the editor.
        m_allValues->addActions({Toolbar1Button(Save), Toolbar1Button(Undo), Toolbar1Button(Redo)});
    }
    m_allValues->ShowSection(section, heading);
    m_allValues->show();
    m_allValues->raise();
    m_allValues->activateWindow();
}

void FrmMain::ReloadAllValues()
{
    // A hidden table is left as it is.
    if (m_allValues && m_allValues->isVisible())
        m_allValues->Reload();
}

_ClsChangesList *FrmMain::GlobalChanges()
{
    // On failure the pointer stays null and the error text is kept for the overview button's
    // message, so the next call tries again.
    if (!m_globalChanges) {
        m_globalChanges = m_registry.createInterface<_ClsChangesList>(TamblorIds::ClsChangesList, nullptr,
                                                                      &m_globalChangesError);
        // The component is reached through its interface. Only when it is also a QObject does it
        // get this window as parent and have its EntryChosen signal routed to ShowChangeEntry.
        // That connection is made by signal name because the signal is declared by the component.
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
    // Called back through pages.EnableDocumentCommands; these four buttons start disabled in
    // ToolbarButtons.
    m_tabs->Enable();
    for (int index : {Save, SaveAs, Overview, Check})
        Toolbar1Button(index)->setEnabled(true);
    m_transfer->SetEnabled(true);
}

// The open, save and defaults calls below hand straight on to DocumentFiles and DefaultsChoice,
// which do the asking, loading and writing.
QString FrmMain::OpenRules(const QString &FileName)
{
    return m_files->Open(FileName);
}

QString FrmMain::SaveRules(const QString &FileName)
{
    return m_files->Save(FileName);
}

void FrmMain::OpenCommand(const QString &FileName)
{
    m_files->OpenCommand(FileName);
}

void FrmMain::setShowsProgress(bool shows)
{
    m_files->setShowsProgress(shows);
}

void FrmMain::ChooseDefaults(const QString &FileName)
{
    m_defaultsChoice->Choose(FileName);
}

QString FrmMain::DefaultsInUse() const
{
    return m_defaultsChoice->InUse();
}

void FrmMain::SetDefaultsInUse(const QString &path)
{
    m_defaultsChoice->SetInUse(path);
}

void FrmMain::ShowWorkingFileAnew()
{
    // KeepingPlaces wraps the recomparison so the tabs keep showing what they showed; the pages
    // get the same fields as in the constructor.
    m_tabs->KeepingPlaces([this] {
        EditorPages pages = m_tabs->Pages();
        pages.Changes = &m_changes;
        pages.Work = &m_work;
        pages.Defaults = &m_defaults;
        DocumentRecomparison::Run(pages);
    });
    ReloadAllValues();
}

// An empty section stands for a change of the whole document. For example, an edit in "Tank" only
// reloads the table, while an empty section outside a running open or save refills the pages.
void FrmMain::DocumentChanged(const QString &section)
{
    // An open or save shows the pages itself; an edit's own page already shows it.
    if (section.isEmpty() && !m_files->Running())
        ShowWorkingFileAnew();
    else
        ReloadAllValues();
}

void FrmMain::UpdateTitle()
{
    // Before the first open the title stays the bare program title.
    if (!m_documentOpen)
        return;
    // "[*]" is where Qt shows the modified mark set by setWindowModified.
    setWindowTitle(programTitle() + QStringLiteral(" - ") + m_files->DocumentName() + QStringLiteral("[*]"));
}

void FrmMain::ShowOpenedDocument()
{
    // The table shows a section of the document set aside.
    if (m_allValues)
        m_allValues->hide();
    // Set before UpdateTitle, which does nothing while it is false.
    m_documentOpen = true;
    UpdateTitle();
    m_tabs->ShowOpened();
}

void FrmMain::CheckOpenedDocument()
{
    // Turned off through setChecksOnOpen.
    if (!m_checksOnOpen)
        return;
    // Only asked for, the window opens: an open tells the count and keeps a shown window current.
    const QList<RulesFinding> findings = checkWork();
    // An existing check window gets the new findings even while hidden, but is not shown.
    showFindingCount(findings);
    if (m_frmCheck)
        m_frmCheck->setFindings(findings);
}

void FrmMain::ShowCheck()
{
    showFindings(checkWork());
}

QList<RulesFinding> FrmMain::checkWork() const
{
    // The defaults view lives on the stack only for the Run call that gets its address.
    const DocumentView defaults{m_defaults.Lines(), m_defaults.Index()};
    return RulesCheck::Run(m_work.Lines(), m_work.Index(), &defaults);
}

void FrmMain::showFindings(const QList<RulesFinding> &findings)
{
    if (!m_frmCheck) {
        // Built without a parent, then given this window as parent with the Tool flag added to its
        // own flags, since setParent with flags replaces them.
        m_frmCheck = new FrmCheck();
        // A tool window of the editor stays above it while a double click shows a finding there.
        m_frmCheck->setParent(this, m_frmCheck->windowFlags() | Qt::Tool);
        m_frmCheck->setObjectName(QStringLiteral("FrmCheck"));
        connect(m_frmCheck, &FrmCheck::FindingChosen, this, &FrmMain::ShowFinding);
    }
    // The button's count and the window's list come from the same findings.
    showFindingCount(findings);
    m_frmCheck->setFindings(findings);
    m_frmCheck->show();
    m_frmCheck->raise();
}

void FrmMain::showFindingCount(const QList<RulesFinding> &findings)
{
    const qsizetype count = findings.size();
    // For example, three findings make the tooltip "Prüfen (3 Funde)", and none make it "Prüfen
    // (nichts gefunden)".
    const QString found = count == 0   ? tr("nichts gefunden")
                          : count == 1 ? tr("1 Fund")
                                       : tr("%1 Funde").arg(count);
    Toolbar1Button(Check)->setToolTip(tr("Prüfen (%1)").arg(found));
}

void FrmMain::ShowFinding(const RulesFinding &finding)
{
    // A list's finding (a unit without a section too) is shown in its list, on "Übrige".
    ShowPlace(finding.Tab, finding.Section, finding.Key);
}

void FrmMain::ShowChangeEntry(const QString &Abschnitt, const QString &Name, const QString &WerteName)
{
    // ChangePlace::Of turns the entry's section, name and value name into a tab, a section and a
    // key.
    const ChangePlace place = ChangePlace::Of(Abschnitt, Name, WerteName);
    ShowPlace(place.Tab, place.Section, place.Key);
}

void FrmMain::ShowPlace(EditorTab tab, const QString &section, const QString &key)
{
    m_tabs->ShowSection(tab, section);
    raise();
    activateWindow();
    // Without a key, or for a section the document lacks, only the page is shown. Otherwise the
    // table opens at that section (for example "Tank" under the heading "[Tank]") with key
    // selected.
    if (key.isEmpty() || !m_work.HasSection(section))
        return;
    ShowAllValues(section, QStringLiteral("[%1]").arg(section));
    // ShowAllValues has just made m_allValues if it was null.
    m_allValues->SelectKey(key);
}

void FrmMain::Toolbar1_ButtonClick(int index)
{
    switch (index) {
    case New:
        // New, Open and Close go ahead only when DocumentFiles lets the current document be set
        // aside.
        if (m_files->MaySetAside())
            m_files->NewFrom(m_defaultsChoice->InUse());
        break;
    case Open:
        if (m_files->MaySetAside())
            m_files->OpenCommand();
        break;
    case Save:
    case SaveAs:
        // One call for both; the flag is true only for "Speichern unter...".
        m_files->SaveDocument(index == SaveAs);
        break;
    case Overview:
        if (_ClsChangesList *list = GlobalChanges()) {
            // Read by the overview window when it opens.
            dynamic_cast<QObject *>(list)->setProperty("DefaultsNote", m_defaultsChoice->Description());
            list->ShowWindow();
        } else
            MessageBox::show(this, MessageBox::Critical, m_globalChangesError);
        break;
    case Close:
        if (m_files->MaySetAside())
            EndProgram();
        break;
    case Defaults:
        m_defaultsChoice->Choose();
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

void FrmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FrmMain::Form_Resize()
{
    Toolbar1->resize(width(), Toolbar1->height());
    // At the right end of the toolbar's row, clear of its buttons.
    m_language->adjustSize();
    // The language button sits 4 pixels from the right edge and is as high as the toolbar.
    m_language->setGeometry(width() - m_language->width() - 4, 0, m_language->width(), Toolbar1->height());
    // m_tabs is null until the constructor makes it.
    if (m_tabs)
        m_tabs->FitTo(size());
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    // Once EndProgram has run, the close goes through.
    if (m_ending) {
        event->accept();
        return;
    }
    // Otherwise the close is refused here. When DocumentFiles allows setting the document aside,
    // the window hides and EndTimer emits ProgramEnd after this handler has returned.
    event->ignore();
    if (!m_files->MaySetAside())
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
        // Ctrl+Y is matched by hand next to the standard keys, as it is one of Redo's shortcuts.
        const bool historyKey = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                                key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
        // Search fields keep their own undo, and only widgets in this window or the table are
        // redirected.
        if (historyKey && widget && !SearchField::is(widget) &&
            (widget->window() == this || widget->window() == m_allValues)) {
            // Swallowed and ignored, the override leaves the key to the shortcut system, so the
            // Undo or Redo action runs on the document instead of in the text field.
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
    // Set before the signal so that its handlers already see Ending() true and a later closeEvent
    // accepts.
    m_ending = true;
    emit ProgramEnd();
}
