/*
 * Drives the editor's main window through a fixed sequence of views and saves a PNG of each into
 * m_outDir. run() reads the defaults and opens the sample rules, then chains the shoot steps with
 * &&. The first failing step therefore ends the run and leaves its message in m_error through
 * fail(). Each step works on whatever the previous one left visible, and every interaction is a
 * QTest click or key press followed by a SettleMs wait. Every saved path is printed on stdout.
 */
#include "ScreenshotTaker.h"

#include "CtlValueGrid.h"
#include "FrmMain.h"
#include "GeneralPage.h"
#include "MdlRulesINI.h"
#include "MessageBox.h"
#include "RulesFileGenerator.h"
#include "UnitPictureRow.h"
#include "UserSettings.h"
#include "WindowGeometry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Long enough for layouts, deferred timers and repaints to finish under Xvfb.
constexpr int SettleMs = 400;

// In tab order; shootTabs needs exactly this many tabs and names its files tab-1-allgemein.png and
// so on.
const std::array<const char *, 9> TabFileNames{"allgemein", "tiberium", "gebaeude", "einheiten", "infanterie",
                                               "flugzeuge", "waffen",   "gelaende", "uebrige"};

// The overview is found as a visible top-level window by this exact title.
const QString OverviewTitle = QStringLiteral("Übersicht der Veränderungen");

// Kept lines of the generated file under the large mod.
constexpr int ManyDifferencesLines = 24000;

// What a mod does to one value: numbers doubled (0 becomes 1), percentages halved, switches
// turned over; any other value stays.
QString moddedValue(const QString &value)
{
    // Examples: 7 gives 14, 0 gives 1, -1 gives -2, 35% gives 17% by integer division, and 2.07
    // stays.
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (isNumber)
        return QString::number(number == 0 ? 1 : number * 2);
    if (value.endsWith(u'%')) {
        const int percent = value.chopped(1).toInt(&isNumber);
        if (isNumber)
            return QString::number(percent / 2) + u'%';
    }
    if (value == QLatin1String("yes"))
        return QStringLiteral("no");
    if (value == QLatin1String("no"))
        return QStringLiteral("yes");
    return value;
}

// The lines of a mod of base: every value outside the four unit lists modded, names kept.
QStringList moddedRules(const QStringList &base)
{
    QStringList lines;
    // Set by each header and held until the next, so every line of [BuildingTypes] or any other
    // section ending in Types] keeps its ids.
    bool inList = false;
    for (const QString &line : base) {
        if (line.startsWith(u'[')) {
            inList = line.contains(QLatin1String("Types]"), Qt::CaseInsensitive);
            lines.append(line);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Kept unchanged: list lines, lines without '=' or starting with it, comments and Name
        // lines.
        if (inList || equals <= 0 || line.startsWith(u';') || line.startsWith(QLatin1String("Name="))) {
            lines.append(line);
            continue;
        }
        // A ';' after the '=' starts a note, which stays untouched. Example: "Cost=100 ; Kosten"
        // takes raw "100 " and becomes "Cost=200 ; Kosten".
        const qsizetype note = line.indexOf(u';', equals);
        const qsizetype end = note < 0 ? line.size() : note;
        // The blanks around the value stay: a note needs the blank before its ';'.
        QString raw = line.mid(equals + 1, end - equals - 1);
        const QString value = raw.trimmed();
        if (!value.isEmpty())
            raw.replace(raw.indexOf(value), value.size(), moddedValue(value));
        lines.append(line.left(equals + 1) + raw + line.mid(end));
    }
    return lines;
}

QWidget *visibleTopLevel(const QString &title)
{
    // Returns the first match in the top-level list, or nullptr.
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (widget->isVisible() && widget->windowTitle() == title)
            return widget;
    }
    return nullptr;
}

// A dark desktop theme: light text on dark windows and fields.
QPalette darkTheme()
{
    // The window colour seeds the whole palette; only the roles below are set over it.
    QPalette palette(QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x6c, 0xb4, 0xee));
    return palette;
}

// A message that an action answered in advance is still worth seeing in the log.
void reportAnsweredMessage()
{
    // Logs the text of the last message box, if any, then clears the record so the next action
    // starts unreported.
    if (const std::optional<MessageBox::Shown> shown = MessageBox::lastShown())
        std::fprintf(stderr, "message answered: %s\n", qPrintable(shown->text));
    MessageBox::resetLastShown();
}

} // namespace

ScreenshotTaker::ScreenshotTaker(QString outDir, QString programDir, QString componentsDir)
    : m_outDir(std::move(outDir)), m_programDir(std::move(programDir)),
      m_componentsDir(std::move(componentsDir))
{
}

bool ScreenshotTaker::run()
{
    // mkpath also succeeds when the directory already exists.
    if (!QDir().mkpath(m_outDir))
        return fail(QStringLiteral("cannot create %1").arg(m_outDir));
    if (!loadDefaults())
        return false;
    // m_defaults must be read before the window is built, since the window receives it.
    FrmMain window(m_programDir, m_componentsDir, m_defaults);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return fail(QStringLiteral("the main window was never shown"));
    // Order matters: shootAllValues uses the unit or weapon just selected, and
    // shootManyDifferences comes last because it rereads m_defaults from a generated file that
    // later windows would otherwise receive.
    return openSample(window) && shootTabs(window) && shootOverview(window) &&
           shootCategory(window, QStringLiteral("Spezial-Waffen & Ereignisse"), QStringLiteral("IonStorms"),
                         QStringLiteral("marks-allgemein.png")) &&
           shootUnit(window, QStringLiteral("Gebäude"), QStringLiteral("GDI-Kraftwerk"),
                     QStringLiteral("marks-gebaeude.png")) &&
           shootAllValues(window, QStringLiteral("alle-werte-einheit.png")) &&
           shootUnit(window, QStringLiteral("Einheiten"), QStringLiteral("Schwebepanzer"),
                     QStringLiteral("marks-neue-einheit.png")) &&
           shootNewUnitOverview(window) &&
           shootWeapon(window, QStringLiteral("120mm"), QStringLiteral("waffen-sprengkopf.png")) &&
           shootAllValues(window, QStringLiteral("alle-werte-waffe.png")) && shootLayouts() &&
           shootManyDifferences(window);
}

// A window of its own each time: a desktop theme is in place before the program starts, and the
// window opens at its first size.
bool ScreenshotTaker::shootLayouts()
{
    const QPalette light = QApplication::palette();
    // Available geometry leaves out desktop panels, so the maximised layout fills only the usable
    // screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    bool saved = true;
    for (const auto &[theme, palette] : {std::pair{"light", light}, std::pair{"dark", darkTheme()}}) {
        QApplication::setPalette(palette);
        // Two themes by two sizes give four windows, with files such as
        // layout-design-dark-einheiten.png.
        for (const auto &[size, fillsScreen] : {std::pair{"design", false}, std::pair{"maximised", true}}) {
            // Removing the stored geometry makes each window open at its first size rather than
            // where the previous one was left.
            userSettings().remove(WindowGeometry::Group());
            FrmMain window(m_programDir, m_componentsDir, m_defaults);
            if (fillsScreen)
                window.setGeometry(screen);
            window.show();
            const QString name = QStringLiteral("layout-%1-%2-").arg(QLatin1String(size), QLatin1String(theme));
            // Once saved is false, the remaining windows are still built and shown but not shot.
            saved = saved && QTest::qWaitForWindowExposed(&window) && openSample(window) &&
                    shootUnit(window, QStringLiteral("Einheiten"), QStringLiteral("Schwebepanzer"),
                              name + QStringLiteral("einheiten.png")) &&
                    shootWeapon(window, QStringLiteral("120mm"), name + QStringLiteral("waffen.png"));
        }
    }
    // Restores the palette captured before the loop.
    QApplication::setPalette(light);
    return saved;
}

// The same reading and indexing of the defaults as start-up does.
bool ScreenshotTaker::loadDefaults()
{
    const QString path = m_programDir + QStringLiteral("/Defrules.ini");
    // An empty file counts as unreadable too.
    if (m_defaults.Read(path) != RulesFileError::None || m_defaults.Lines()->isEmpty())
        return fail(QStringLiteral("cannot read %1").arg(path));
    return true;
}

bool ScreenshotTaker::openSample(FrmMain &window)
{
    return open(window, m_programDir + QStringLiteral("/Newrules.ini"));
}

bool ScreenshotTaker::open(FrmMain &window, const QString &path)
{
    // The old record is cleared and the next message answered in advance, so OpenRules cannot wait
    // for a click; reportAnsweredMessage then logs what was shown.
    MessageBox::resetLastShown();
    MessageBox::setNextAnswer();
    const QString opened = window.OpenRules(path);
    reportAnsweredMessage();
    // OpenRules returns an empty string when it did not open the file.
    if (opened.isEmpty())
        return fail(QStringLiteral("cannot open %1").arg(path));
    QTest::qWait(SettleMs);
    return true;
}

bool ScreenshotTaker::shootTabs(FrmMain &window)
{
    auto *tabs = window.findChild<QTabBar *>(QStringLiteral("TabMain"));
    if (!tabs || tabs->count() != int(TabFileNames.size()))
        return fail(QStringLiteral("the tab strip TabMain with nine tabs is missing"));
    // Start from the last tab, so that clicking the first one is a real change too.
    tabs->setCurrentIndex(tabs->count() - 1);
    for (int i = 0; i < tabs->count(); ++i) {
        // A real click on the tab's centre, so the window reacts as it does to a user.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        QTest::qWait(SettleMs);
        if (tabs->currentIndex() != i)
            return fail(QStringLiteral("clicking tab %1 did not select it").arg(tabs->tabText(i)));
        const QString name = QStringLiteral("tab-%1-%2.png").arg(i + 1).arg(QLatin1String(TabFileNames[i]));
        if (!save(window, name))
            return false;
    }
    return true;
}

bool ScreenshotTaker::selectTab(FrmMain &window, const QString &caption)
{
    auto *tabs = window.findChild<QTabBar *>(QStringLiteral("TabMain"));
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        // Mnemonic ampersands are removed, so &Waffen matches Waffen.
        if (QString(tabs->tabText(i)).remove(u'&') == caption) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            QTest::qWait(SettleMs);
            return true;
        }
    }
    return fail(QStringLiteral("no tab %1").arg(caption));
}

QWidget *ScreenshotTaker::showOverview(FrmMain &window)
{
    MessageBox::resetLastShown();
    MessageBox::setNextAnswer();
    // The same advance answer as in open, since the overview action may show a message too.
    window.Toolbar1Button(FrmMain::Overview)->trigger();
    reportAnsweredMessage();
    QTest::qWait(SettleMs);
    // nullptr when no visible window bears the title; callers stop on that.
    QWidget *overview = visibleTopLevel(OverviewTitle);
    if (!overview || !overview->findChild<QTreeWidget *>())
        fail(QStringLiteral("the window \"%1\" with its tree did not open").arg(OverviewTitle));
    return overview;
}

bool ScreenshotTaker::shootOverview(FrmMain &window)
{
    QWidget *overview = showOverview(window);
    if (!overview)
        return false;
    // Every branch is expanded so the picture shows each change.
    overview->findChild<QTreeWidget *>()->expandAll();
    QTest::qWait(SettleMs);
    const bool saved = save(*overview, QStringLiteral("overview.png"));
    overview->close();
    return saved;
}

bool ScreenshotTaker::shootNewUnitOverview(FrmMain &window)
{
    QWidget *overview = showOverview(window);
    if (!overview)
        return false;
    auto *filter = overview->findChild<QLineEdit *>(QStringLiteral("Filter"));
    if (!filter)
        return fail(QStringLiteral("the overview has no filter field"));
    filter->setFocus();
    // Typed key by key into the focused field, as a user would.
    QTest::keyClicks(filter, QStringLiteral("HOVERTNK"));
    overview->findChild<QTreeWidget *>()->expandAll();
    QTest::qWait(SettleMs);
    const bool saved = save(*overview, QStringLiteral("overview-new-unit.png"));
    overview->close();
    return saved;
}

bool ScreenshotTaker::shootCategory(FrmMain &window, const QString &category, const QString &key,
                                    const QString &fileName)
{
    if (!selectTab(window, QStringLiteral("Allgemein")))
        return false;
    auto *page = window.findChild<GeneralPage *>(QStringLiteral("AlgGrid"));
    // The category's position in Combo1 is also the index of its grid in VGrid.
    const int index = page->Combo1()->findText(category);
    if (index < 0)
        return fail(QStringLiteral("no category %1").arg(category));
    page->Combo1()->setCurrentIndex(index);
    QTest::qWait(SettleMs);
    // Scroll the category's grid down until the key's row is in sight.
    CtlValueGrid *grid = page->VGrid(index);
    auto *scroll = grid->findChild<QScrollBar *>();
    // Steps one row at a time from the top and stops at the first position where the key's label
    // lies fully inside its frame.
    for (int first = scroll->minimum(); first <= scroll->maximum(); ++first) {
        scroll->setValue(first);
        for (const QLabel *label : grid->findChildren<QLabel *>()) {
            // Shown rows below the frame's edge are clipped: the row must lie inside it.
            if (label->text() == key && label->isVisible() &&
                label->parentWidget()->rect().contains(label->geometry())) {
                QTest::qWait(SettleMs);
                return save(window, fileName);
            }
        }
    }
    return fail(QStringLiteral("no value %1 in the category %2").arg(key, category));
}

bool ScreenshotTaker::shootUnit(FrmMain &window, const QString &tab, const QString &unitName,
                                const QString &fileName)
{
    if (!selectTab(window, tab))
        return false;
    // The visible grid of the tab: the one whose picture column is shown.
    for (QScrollBar *scroll : window.findChildren<QScrollBar *>(QStringLiteral("VScroll"))) {
        if (!scroll->isVisible())
            continue;
        // As in shootCategory, scrolls row by row until a row of the unit is shown.
        for (int first = scroll->minimum(); first <= scroll->maximum(); ++first) {
            scroll->setValue(first);
            for (UnitPictureRow *row : scroll->parentWidget()->findChildren<UnitPictureRow *>()) {
                // The tooltip reads "ID: Name".
                if (row->isVisible() && row->toolTip().endsWith(QStringLiteral(": ") + unitName)) {
                    QTest::mouseClick(row, Qt::LeftButton);
                    QTest::qWait(SettleMs);
                    return save(window, fileName);
                }
            }
        }
    }
    return fail(QStringLiteral("no unit %1 on the tab %2").arg(unitName, tab));
}

bool ScreenshotTaker::shootWeapon(FrmMain &window, const QString &weaponId, const QString &fileName)
{
    if (!selectTab(window, QStringLiteral("Waffen")))
        return false;
    auto *list = window.findChild<QListWidget *>(QStringLiteral("LstWeapons"));
    const QList<QListWidgetItem *> items =
        list ? list->findItems(weaponId, Qt::MatchExactly) : QList<QListWidgetItem *>();
    auto *sheet = window.findChild<QScrollArea *>(QStringLiteral("WeaponSheetScroll"));
    if (items.isEmpty() || !sheet)
        return fail(QStringLiteral("no weapon %1 on the weapons page").arg(weaponId));
    // Scrolling first puts the item inside the viewport, so visualItemRect gives a point the click
    // can hit.
    list->scrollToItem(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    // The sheet is shown scrolled to its bottom.
    sheet->verticalScrollBar()->setValue(sheet->verticalScrollBar()->maximum());
    QTest::qWait(SettleMs);
    return save(window, fileName);
}

bool ScreenshotTaker::shootAllValues(FrmMain &window, const QString &fileName)
{
    // Takes the first visible button with that text, ampersands removed; it belongs to whichever
    // page was shown last.
    const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
    const auto shown = std::find_if(buttons.cbegin(), buttons.cend(), [](const QPushButton *button) {
        return button->isVisible() && QString(button->text()).remove(u'&') == QStringLiteral("Alle Werte...");
    });
    if (shown == buttons.cend())
        return fail(QStringLiteral("no button \"Alle Werte...\" in sight"));
    QTest::mouseClick(*shown, Qt::LeftButton);
    QTest::qWait(SettleMs);
    auto *table = window.findChild<QDialog *>(QStringLiteral("FrmAllValues"));
    if (!table || !table->isVisible())
        return fail(QStringLiteral("the table \"Alle Werte\" did not open"));
    const bool saved = save(*table, fileName);
    // Closed so later steps see the main window alone.
    table->close();
    return saved;
}

bool ScreenshotTaker::shootManyDifferences(FrmMain &window)
{
    using namespace MdlRulesINI;
    // The directory and both files are removed when dir goes out of scope at the end of this step.
    QTemporaryDir dir;
    // Seed 1 with 24000 kept lines; moddedRules changes nearly every value outside the lists, so
    // the overview has many entries.
    const QStringList base =
        RulesFileGenerator(1).generate(ManyDifferencesLines, RulesFileGenerator::Variant::Work);
    const QString basePath = dir.filePath(QStringLiteral("basis.ini"));
    const QString modPath = dir.filePath(QStringLiteral("mod.ini"));
    if (!WriteRulesFile(basePath, base) || !WriteRulesFile(modPath, moddedRules(base)))
        return fail(QStringLiteral("cannot write the generated files into %1").arg(dir.path()));
    // m_defaults is read again, now from the base file instead of Defrules.ini.
    if (m_defaults.Read(basePath) != RulesFileError::None)
        return fail(QStringLiteral("cannot read %1").arg(basePath));
    if (!open(window, modPath))
        return false;

    QWidget *overview = showOverview(window);
    if (!overview)
        return false;
    // A fixed size, so the picture does not depend on where the window opened.
    overview->resize(760, 560);
    QTest::qWait(SettleMs);
    if (!save(*overview, QStringLiteral("overview-many.png")))
        return false;
    auto *filter = overview->findChild<QLineEdit *>(QStringLiteral("Filter"));
    if (!filter)
        return fail(QStringLiteral("the overview has no filter field"));
    QTest::keyClicks(filter, QStringLiteral("speed"));
    // Open the first objects below the expanded categories, as a user looking closer would.
    auto *tree = overview->findChild<QTreeWidget *>();
    // At most two categories and two objects under each are expanded.
    for (int i = 0; i < tree->topLevelItemCount() && i < 2; ++i) {
        QTreeWidgetItem *category = tree->topLevelItem(i);
        for (int j = 0; j < category->childCount() && j < 2; ++j)
            category->child(j)->setExpanded(true);
    }
    QTest::qWait(SettleMs);
    const bool saved = save(*overview, QStringLiteral("overview-many-filtered.png"));
    overview->close();
    return saved;
}

bool ScreenshotTaker::save(QWidget &widget, const QString &fileName)
{
    const QString path = QDir(m_outDir).filePath(fileName);
    // grab paints the widget at its current size; the save fails if the file cannot be written.
    if (!widget.grab().save(path, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(path));
    // Each saved path is printed on its own line of stdout.
    std::fprintf(stdout, "%s\n", qPrintable(path));
    return true;
}

bool ScreenshotTaker::fail(const QString &message)
{
    // Only the latest message is kept; returning false lets callers write return fail(...).
    m_error = message;
    return false;
}
