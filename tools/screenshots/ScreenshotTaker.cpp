#include "ScreenshotTaker.h"

#include "FrmMain.h"
#include "MdlRulesINI.h"
#include "MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <array>
#include <cstdio>

namespace {

// Long enough for layouts, deferred timers and repaints to finish under Xvfb.
constexpr int SettleMs = 400;

const std::array<const char *, 8> TabFileNames{"allgemein",  "tiberium",  "gebaeude", "einheiten",
                                               "infanterie", "flugzeuge", "waffen",   "gelaende"};

const QString OverviewTitle = QStringLiteral("Übersicht der Veränderungen");

QWidget *visibleTopLevel(const QString &title)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (widget->isVisible() && widget->windowTitle() == title)
            return widget;
    }
    return nullptr;
}

// A message that an action answered in advance is still worth seeing in the log.
void reportAnsweredMessage()
{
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
    if (!QDir().mkpath(m_outDir))
        return fail(QStringLiteral("cannot create %1").arg(m_outDir));
    if (!loadDefaults())
        return false;
    FrmMain window(m_programDir, m_componentsDir);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return fail(QStringLiteral("the main window was never shown"));
    return openSample(window) && shootTabs(window) && shootOverview(window);
}

// The same reading and indexing of the defaults as start-up does.
bool ScreenshotTaker::loadDefaults()
{
    using namespace MdlRulesINI;
    const QString path = m_programDir + QStringLiteral("/Defrules.ini");
    DefLines = ReadRulesFile(path);
    if (!DefLines || DefLines->isEmpty())
        return fail(QStringLiteral("cannot read %1").arg(path));
    BuildSektionIndex(*DefLines, DefIndex);
    return true;
}

bool ScreenshotTaker::openSample(FrmMain &window)
{
    const QString path = m_programDir + QStringLiteral("/Newrules.ini");
    MessageBox::resetLastShown();
    MessageBox::setNextAnswer();
    const QString opened = window.OpenRules(path);
    reportAnsweredMessage();
    if (opened.isEmpty())
        return fail(QStringLiteral("cannot open %1").arg(path));
    QTest::qWait(SettleMs);
    return true;
}

bool ScreenshotTaker::shootTabs(FrmMain &window)
{
    auto *tabs = window.findChild<QTabBar *>(QStringLiteral("TabMain"));
    if (!tabs || tabs->count() != int(TabFileNames.size()))
        return fail(QStringLiteral("the tab strip TabMain with eight tabs is missing"));
    // Start from the last tab, so that clicking the first one is a real change too.
    tabs->setCurrentIndex(tabs->count() - 1);
    for (int i = 0; i < tabs->count(); ++i) {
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

bool ScreenshotTaker::shootOverview(FrmMain &window)
{
    MessageBox::resetLastShown();
    MessageBox::setNextAnswer();
    window.Toolbar1Button(FrmMain::Overview)->trigger();
    reportAnsweredMessage();
    QTest::qWait(SettleMs);
    QWidget *overview = visibleTopLevel(OverviewTitle);
    if (!overview)
        return fail(QStringLiteral("the window \"%1\" did not open").arg(OverviewTitle));
    auto *tree = overview->findChild<QTreeWidget *>();
    if (!tree)
        return fail(QStringLiteral("the overview window holds no tree"));
    tree->expandAll();
    QTest::qWait(SettleMs);
    return save(*overview, QStringLiteral("overview.png"));
}

bool ScreenshotTaker::save(QWidget &widget, const QString &fileName)
{
    const QString path = QDir(m_outDir).filePath(fileName);
    if (!widget.grab().save(path, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(path));
    std::fprintf(stdout, "%s\n", qPrintable(path));
    return true;
}

bool ScreenshotTaker::fail(const QString &message)
{
    m_error = message;
    return false;
}
