// The main window driven through its toolbar, tab strip and pages, with the real
// change list and status bar components.
#include "ChangeEntries.h"
#include "CtlUnitGrid.h"
#include "CtlValueGrid.h"
#include "DesignLists.h"
#include "EditorWindow.h"
#include "FileDialog.h"
#include "FrmMain.h"
#include "GeneralPage.h"
#include "GeneralPageKeys.h"
#include "ImmutableFile.h"
#include "MdlRulesINI.h"
#include "MessageBox.h"
#include "RulesFixture.h"
#include "TestFiles.h"
#include "TestWidgets.h"
#include "Twips.h"
#include "UnitPictureRow.h"
#include "UnitValueType.h"
#include "WeaponsPage.h"
#include "_ClsChangesList.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

using namespace MdlRulesINI;

namespace {

using TestWidgets::valueBoxOf;

using TestFiles::contents;

// Reads all entries of a change list through ChangeEntries, taking the pointer that GlobalChanges
// hands out.
QList<RulesChangeType> entries(const _ClsChangesList *list)
{
    return ChangeEntries::all(*list);
}

// A program folder holding the template, a window over it and a working file to open.
struct Editor : EditorWindow {
    // Finds a child of the main window by object name; the result is null if no child of type T
    // carries that name.
    template <typename T> T *control(const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }
    QTabBar *tabs() const { return control<QTabBar>("TabMain"); }
    GeneralPage *generalPage() const { return control<GeneralPage>("AlgGrid"); }
};

} // namespace

class TestFrmMain : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Quorvath"));
        RulesFixture::useSampleDefaults();
    }

    // Runs before each test, so MessageBox::lastShown reports only message boxes shown by that
    // test.
    void init() { MessageBox::resetLastShown(); }

    void startsWithDocumentCommandsDisabled()
    {
        Editor editor;
        FrmMain &window = *editor.window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Command & Conquer 3 - Zindelkor"));
        // Toolbar1Button counts from 1. Entries 5 and 7 are separators and have empty text.
        const QStringList texts{"Neu", "Öffnen",         "Speichern", "Speichern unter...",
                                "",    "Dateiübersicht", "",          "Schliessen"};
        // Before a document is open, only Speichern, Speichern unter... and Dateiübersicht are
        // disabled; the separators report enabled.
        const QList<bool> enabled{true, true, false, false, true, false, true, true};
        for (int index = 1; index <= 8; ++index) {
            QAction *action = window.Toolbar1Button(index);
            QCOMPARE(action->isSeparator(), index == 5 || index == 7);
            QCOMPARE(action->text(), texts[index - 1]);
            QCOMPARE(action->isEnabled(), enabled[index - 1]);
            // Each of the six buttons is expected to be 23 by 22 pixels.
            if (!action->isSeparator())
                QCOMPARE(editor.control<QToolBar>("Toolbar1")->widgetForAction(action)->size(),
                         QSize(23, 22));
        }
        QVERIFY(!editor.tabs()->isEnabled());
        QCOMPARE(editor.tabs()->currentIndex(), 0);
        for (const char *page : {"AlgGrid", "TiberiumGrid", "BuildingGrid", "UnitGrid", "InfantryGrid",
                                 "AircraftGrid", "WaffenGrid", "LandGrid"})
            QVERIFY2(editor.control<QWidget>(page)->isHidden(), page);
        // No category is chosen before the first load.
        QCOMPARE(editor.generalPage()->Combo1()->currentIndex(), -1);

        // A failed first open leaves everything disabled.
        MessageBox::setNextAnswer();
        editor.open(editor.dir.filePath(QStringLiteral("missing.ini")));
        QVERIFY(!editor.tabs()->isEnabled());
        // A failed first open enables neither the tabs nor saving.
        QVERIFY(!window.Toolbar1Button(FrmMain::Save)->isEnabled());
    }

    void hiddenListsHoldTheirKeysAndIds()
    {
        QList<qsizetype> sizes;
        for (const QStringList &keys : GeneralPageKeys::Keys())
            sizes.append(keys.size());
        // The five general categories hold 8, 15, 27, 12 and 12 keys, 74 in all.
        QCOMPARE(sizes, QList<qsizetype>({8, 15, 27, 12, 12}));
        // MinProductionSpeed appears in categories 1 and 2; the recording test below depends on
        // that.
        QVERIFY(GeneralPageKeys::Keys()[1].contains(QStringLiteral("MinProductionSpeed")));
        QVERIFY(GeneralPageKeys::Keys()[2].contains(QStringLiteral("MinProductionSpeed")));
        QCOMPARE(DesignLists::LstGDIUnits().size(), 48);
        QCOMPARE(DesignLists::LstNODUnits().size(), 44);
        QStringList both;
        // The shared ids are collected in the GDI list's order, which is the order of the expected
        // list.
        for (const QString &id : DesignLists::LstGDIUnits()) {
            if (DesignLists::LstNODUnits().contains(id))
                both.append(id);
        }
        QCOMPARE(both, QStringList({"E1", "HARV", "MCV", "GACNST", "PROC", "NAPULS", "GASILO", "GAPAVE"}));
    }

    void firstLoadEnablesDocumentCommandsAndShowsFirstCategory()
    {
        Editor editor;
        editor.open(editor.workFile);
        // A good file opens without any message box.
        QVERIFY(!MessageBox::lastShown());
        QCOMPARE(editor.window->CurrentFile(), editor.workFile);
        QVERIFY(editor.tabs()->isEnabled());
        for (int index : {FrmMain::Save, FrmMain::SaveAs, FrmMain::Overview})
            QVERIFY(editor.window->Toolbar1Button(index)->isEnabled());
        GeneralPage *page = editor.generalPage();
        QVERIFY(page->isVisible());
        QCOMPARE(page->Combo1()->currentText(), QStringLiteral("Veteranen"));
        // Only the first category's grid is shown. Grids 0 and 2 have as many rows as their key
        // lists, 8 and 27.
        for (int i = 0; i < GeneralPage::CategoryCount; ++i)
            QCOMPARE(page->VGrid(i)->isVisible(), i == 0);
        QCOMPARE(page->VGrid(0)->Count(), 8);
        QCOMPARE(page->VGrid(2)->Count(), 27);
    }

    void failedOpenKeepsDocumentAndTarget()
    {
        Editor editor;
        editor.open(editor.workFile);
        // Snapshots of the document's lines and of the change count, compared after the failed
        // open.
        const OptionalLines before = editor.window->Document().Lines();
        const qint16 changes = editor.window->GlobalChanges()->Count();

        MessageBox::setNextAnswer();
        const QString missing = editor.dir.filePath(QStringLiteral("missing.ini"));
        editor.open(missing);
        QVERIFY(MessageBox::lastShown());
        QCOMPARE(MessageBox::lastShown()->icon, MessageBox::Warning);
        QCOMPARE(
            MessageBox::lastShown()->text,
            u"Datei konnte nicht gelesen werden...\n%1: Datei oder Ordner nicht gefunden."_qs.arg(missing));
        // The failed open leaves the current file, the lines, the change list and the visible page
        // as they were.
        QCOMPARE(editor.window->CurrentFile(), editor.workFile);
        QCOMPARE(editor.window->Document().Lines(), before);
        QCOMPARE(editor.window->GlobalChanges()->Count(), changes);
        QVERIFY(editor.generalPage()->isVisible());

        // A cancelled dialog changes nothing either.
        MessageBox::resetLastShown();
        // An empty name opens nothing and shows no message.
        editor.open(QString());
        QVERIFY(!MessageBox::lastShown());
        QCOMPARE(editor.window->CurrentFile(), editor.workFile);
    }

    // A file that cannot be opened is refused with the reason.
    void openRefusalGivesTheReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "fehlt.ini"
                                 << "Datei oder Ordner nicht gefunden.";
        QTest::newRow("a folder") << "ordner.ini"
                                  << "Das ist ein Ordner.";
    }

    void openRefusalGivesTheReason()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        Editor editor;
        // The folder is created for both rows. Only the "a folder" row opens it; the other row
        // names a file that does not exist.
        QVERIFY(QDir(editor.dir.path()).mkdir(QStringLiteral("ordner.ini")));
        const QString path = editor.dir.filePath(name);
        MessageBox::setNextAnswer();
        editor.open(path);
        QVERIFY(MessageBox::lastShown());
        QCOMPARE(MessageBox::lastShown()->text,
                 QStringLiteral("Datei konnte nicht gelesen werden...\n%1: %2").arg(path, reason));
        // No file was ever loaded, so saving stays disabled.
        QVERIFY(!editor.window->Toolbar1Button(FrmMain::Save)->isEnabled());
    }

    // Without the defaults' file "Neu" fails with a message; the open file stays what is shown and saved.
    void failedNewKeepsTheOpenFile()
    {
        Editor editor;
        editor.open(editor.workFile);
        // The defaults' file is removed only after the open, so a document is loaded when "Neu"
        // finds its file missing.
        QVERIFY(QFile::remove(editor.dir.filePath(QStringLiteral("Defrules.ini"))));
        MessageBox::setNextAnswer();
        QVERIFY(editor.click(FrmMain::New));
        QVERIFY(MessageBox::lastShown());
        QCOMPARE(editor.window->CurrentFile(), editor.workFile);
        QVERIFY(editor.window->windowTitle().contains(QStringLiteral("work.ini")));

        // An unchanged dialog count shows that Speichern wrote to the open file without asking for
        // a name.
        const int dialogs = FileDialog::shownCount();
        QVERIFY(editor.click(FrmMain::Save));
        QCOMPARE(FileDialog::shownCount(), dialogs);
    }

    void saveAfterNewAsksForAName()
    {
        Editor editor;
        const QString templateFile = editor.dir.filePath(QStringLiteral("Defrules.ini"));
        const QByteArray templateText = contents(templateFile);
        editor.open(editor.workFile);
        QVERIFY(editor.click(FrmMain::New));
        QVERIFY(!MessageBox::lastShown());
        // After "Neu" there is no target file, so the first Speichern has to ask for one.
        QCOMPARE(editor.window->CurrentFile(), QString());
        QVERIFY(editor.tabs()->isEnabled());

        const QString target = editor.dir.filePath(QStringLiteral("saved.ini"));
        const int dialogs = FileDialog::shownCount();
        FileDialog::setNextFileName(target);
        QVERIFY(editor.click(FrmMain::Save));
        QCOMPARE(FileDialog::shownCount(), dialogs + 1);
        QCOMPARE(editor.window->CurrentFile(), target);
        // The saved file reads back, and the defaults' file it was made from is unchanged.
        QVERIFY(ReadRulesFile(target));
        QCOMPARE(contents(templateFile), templateText);

        // Now "Speichern" writes to the chosen file without asking.
        QFile::remove(target);
        // Because the file was removed first, its existence afterwards shows that this save wrote
        // it again.
        QVERIFY(editor.click(FrmMain::Save));
        QCOMPARE(FileDialog::shownCount(), dialogs + 1);
        QVERIFY(QFile::exists(target));

        // "Speichern unter..." always asks; cancelling keeps the target.
        FileDialog::setNextFileName(QString());
        QVERIFY(editor.click(FrmMain::SaveAs));
        // The dialog count still rises by one, since the dialog is shown even when its answer is
        // empty.
        QCOMPARE(FileDialog::shownCount(), dialogs + 2);
        QCOMPARE(editor.window->CurrentFile(), target);
    }

    void fileDialogAsksWithAnEmptyName()
    {
        Editor editor;
        // What one file dialog showed when it was answered.
        struct Seen {
            QString title, name, suffix, folder;
            QStringList filters;
            QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        };
        QList<Seen> seen;
        // Answers the next file dialog: notes what it shows, then types answer or cancels.
        const auto answer = [&seen](const QString &answer) {
            // Queued with a zero timer before the click. The click runs the dialog's own modal
            // loop, the timer fires inside it, and at that point activeModalWidget is the dialog.
            QTimer::singleShot(0, [&seen, answer] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                // fileNameEdit is the name box of the widget-based QFileDialog; if there is none,
                // a warning is printed and nothing is recorded.
                auto *name =
                    dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
                if (!name) {
                    qWarning() << "no file dialog with a name box" << QApplication::activeModalWidget();
                    return;
                }
                seen.append({dialog->windowTitle(), name->text(), dialog->defaultSuffix(),
                             dialog->directory().path(), dialog->nameFilters(), dialog->acceptMode()});
                name->setText(answer);
                // Return accepts a non-empty name. With an empty answer the dialog stays open and
                // is rejected below, which is how a cancel is done here.
                if (!answer.isEmpty())
                    QTest::keyClick(name, Qt::Key_Return);
                // Never leave a dialog open: the test would hang.
                if (dialog->isVisible())
                    dialog->reject();
            });
        };
        // Open loads the working file through the dialog; the cancelled Speichern unter...
        // afterwards keeps it as the current file.
        answer(editor.workFile);
        QVERIFY(editor.click(FrmMain::Open));
        QCOMPARE(editor.window->CurrentFile(), editor.workFile);
        answer(QString());
        QVERIFY(editor.click(FrmMain::SaveAs));
        QCOMPARE(editor.window->CurrentFile(), editor.workFile);

        QCOMPARE(seen.size(), 2);
        for (const Seen &dialog : seen) {
            QCOMPARE(dialog.title, QStringLiteral("Rules.ini - Datei"));
            QCOMPARE(dialog.suffix, QStringLiteral("ini"));
            QCOMPARE(dialog.filters, QStringList({"INI-Dateien (*.ini)", "Alle Dateien (*.*)"}));
        }
        QCOMPARE(seen[0].mode, QFileDialog::AcceptOpen);
        QCOMPARE(seen[0].name, QString());
        // "Speichern unter..." starts from the open file: its folder, its name.
        QCOMPARE(seen[1].mode, QFileDialog::AcceptSave);
        QCOMPARE(seen[1].name, QStringLiteral("work.ini"));
        // Compared as QFileInfo so that two spellings of the same folder still match.
        QCOMPARE(QFileInfo(seen[1].folder), QFileInfo(editor.dir.path()));

        // Opening asks with an empty name again.
        answer(QString());
        QVERIFY(editor.click(FrmMain::Open));
        QCOMPARE(seen.size(), 3);
        // Open does not reuse the name offered by the last save dialog.
        QCOMPARE(seen[2].name, QString());
    }

    void failedSaveKeepsTargetAndFile()
    {
        Editor editor;
        editor.open(editor.workFile);
        // The file's bytes before any save attempt, compared at the end.
        const QByteArray before = contents(editor.workFile);
        editor.generalPage()->Combo1()->setCurrentIndex(0);
        QLineEdit *ratio = valueBoxOf(editor.generalPage()->VGrid(0), QStringLiteral("VeteranRatio"));
        QVERIFY(ratio);
        // One typed digit makes the document differ from the file, so there is something to save.
        QTest::keyClicks(ratio, QStringLiteral("9"));

        // A folder where the file should be.
        const QString folder = editor.dir.filePath(QStringLiteral("folder.ini"));
        // A folder with the chosen name makes the write fail.
        QVERIFY(QDir().mkdir(folder));
        MessageBox::setNextAnswer();
        FileDialog::setNextFileName(folder);
        QVERIFY(editor.click(FrmMain::SaveAs));
        QVERIFY(MessageBox::lastShown());
        QCOMPARE(MessageBox::lastShown()->icon, MessageBox::Warning);
        QCOMPARE(
            MessageBox::lastShown()->text,
            u"Datei konnte nicht geschrieben werden...\n%1: Die Datei lässt sich nicht schreiben."_qs.arg(
                folder));
        QCOMPARE(editor.window->CurrentFile(), editor.workFile);
        // The failed save keeps the old target and leaves the folder as a folder.
        QVERIFY(QFileInfo(folder).isDir());

        // The current file itself cannot be replaced.
        ImmutableFile locked(editor.workFile);
        // Without chattr +i the rest of the test is skipped; the folder case above has already
        // run.
        if (!locked.ok())
            QSKIP("chattr +i is not available here");
        MessageBox::resetLastShown();
        MessageBox::setNextAnswer();
        QVERIFY(editor.click(FrmMain::Save));
        QVERIFY(MessageBox::lastShown());
        // Only the start of the message, up to the working file's path, is compared.
        QVERIFY(MessageBox::lastShown()->text.startsWith(
            u"Datei konnte nicht geschrieben werden...\n%1: "_qs.arg(editor.workFile)));
        QCOMPARE(editor.window->CurrentFile(), editor.workFile);
        // The locked file keeps its bytes, and the target stays the same.
        QCOMPARE(contents(editor.workFile), before);
    }

    // An edit that adds a line to a file of the most kept lines that a document holds: saving
    // refuses, as opening the saved file would, and leaves the file alone.
    void saveOfTooManyLinesIsRefused()
    {
        Editor editor;
        // The VeteranRatio line is changed to start with ';', so the value typed below has to be
        // written as an added line.
        QByteArray rules =
            TestFiles::replaced(contents(editor.workFile), "\r\nVeteranRatio=", "\r\n;eteranRatio=");
        QFile file(editor.workFile);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(rules);
        file.close();
        rules += "[Fuellung]\r\n";
        // Pads the file up to the limit. If the rewritten file counts N lines, the section header
        // is line N + 1 and the loop adds lines N + 1 up to MaxRulesLines - 1. That brings the
        // total to exactly MaxRulesLines, which the next check confirms.
        for (qsizetype line = ReadRulesFile(editor.workFile)->size() + 1; line < MaxRulesLines; ++line)
            rules += "Wert" + QByteArray::number(line) + "=1\r\n";
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(rules);
        file.close();
        QCOMPARE(ReadRulesFile(editor.workFile)->size(), MaxRulesLines);
        // A file at the limit still opens.
        editor.open(editor.workFile);
        QCOMPARE(editor.window->CurrentFile(), editor.workFile);

        editor.generalPage()->Combo1()->setCurrentIndex(0);
        QLineEdit *ratio = valueBoxOf(editor.generalPage()->VGrid(0), QStringLiteral("VeteranRatio"));
        QVERIFY(TestWidgets::clickVisible(ratio));
        QTest::keyClicks(ratio, QStringLiteral("3"));
        MessageBox::setNextAnswer();
        QVERIFY(editor.click(FrmMain::Save));
        QVERIFY(MessageBox::lastShown());
        // The refusal gives its limit of 32767 lines with values.
        QCOMPARE(MessageBox::lastShown()->text,
                 u"Datei konnte nicht geschrieben werden...\n%1: Zu viele Zeilen (höchstens 32767 Zeilen mit "
                 u"Werten)."_qs.arg(editor.workFile));
        // The file keeps the padded bytes it had before the save, and the window still shows
        // unsaved changes.
        QCOMPARE(contents(editor.workFile), rules);
        QVERIFY(editor.window->isWindowModified());
    }

    void resizeFollowsOnlyBeyondThresholds_data()
    {
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<int>("heightTwips");
        QTest::addColumn<bool>("heightsFollow");
        QTest::addColumn<bool>("widthsFollow");
        // Widths follow only beyond 3000 twips (2985 and 3000 leave them, 3015 moves them).
        // Heights follow at 2010 twips but not at 1995.
        QTest::newRow("large") << 12000 << 9000 << true << true;
        QTest::newRow("low") << 12000 << 1995 << false << true;
        QTest::newRow("at the width threshold, below the height one") << 3000 << 1995 << false << false;
        QTest::newRow("narrow") << 2985 << 9000 << true << false;
        QTest::newRow("just beyond both") << 3015 << 2010 << true << true;
    }

    void resizeFollowsOnlyBeyondThresholds()
    {
        QFETCH(int, widthTwips);
        QFETCH(int, heightTwips);
        QFETCH(bool, heightsFollow);
        QFETCH(bool, widthsFollow);
        Editor editor;
        // Converts pixel sizes to twips so the expected sizes can be written in twips.
        const auto twips = [](int pixels) { return Twips::fromPixels(pixels); };
        QWidget *tabs = editor.tabs();
        GeneralPage *general = editor.generalPage();
        const QList<QWidget *> pages{
            editor.control<QWidget>("TiberiumGrid"), editor.control<QWidget>("BuildingGrid"),
            editor.control<QWidget>("UnitGrid"),     editor.control<QWidget>("InfantryGrid"),
            editor.control<QWidget>("AircraftGrid"), editor.control<QWidget>("WaffenGrid"),
            editor.control<QWidget>("LandGrid"),     general};
        // A known starting size. QTRY waits until the window has actually taken it, since resizing
        // may not happen at once.
        editor.window->resize(Twips::size(9300, 7080));
        QTRY_COMPARE(twips(editor.window->height()), 7080);
        const QSize tabsBefore = tabs->size();
        const QSize pageBefore = pages.first()->size();
        // Sizes before the resize, kept to show what stays put below a threshold.
        const QSize gridBefore = general->VGrid(3)->size();

        editor.window->resize(Twips::size(widthTwips, heightTwips));
        QTRY_COMPARE(twips(editor.window->height()), heightTwips);
        QCOMPARE(twips(editor.window->width()), widthTwips);

        if (heightsFollow) {
            // For the "large" row, 9000 twips high: the tabs are 8520, the pages 9000 - 1080 =
            // 7920 and the fourth general grid 7560.
            QCOMPARE(twips(tabs->height()), heightTwips - 480);
            for (QWidget *page : pages)
                QCOMPARE(twips(page->height()), heightTwips - 120 - 960);
            QCOMPARE(twips(general->VGrid(3)->height()), heightTwips - 120 - 960 - 360);
        } else {
            // Below the height threshold, the heights stay as they were at 7080 twips.
            QCOMPARE(tabs->height(), tabsBefore.height());
            QCOMPARE(pages.first()->height(), pageBefore.height());
            QCOMPARE(general->VGrid(3)->height(), gridBefore.height());
        }
        if (widthsFollow) {
            QCOMPARE(twips(tabs->width()), widthTwips);
            // At 12000 twips wide, the tabs take the full width and the pages and grid take 12000
            // - 255 = 11745.
            for (QWidget *page : pages)
                QCOMPARE(twips(page->width()), widthTwips - 255);
            QCOMPARE(twips(general->VGrid(3)->width()), widthTwips - 255);
        } else {
            QCOMPARE(tabs->width(), tabsBefore.width());
            QCOMPARE(pages.first()->width(), pageBefore.width());
            QCOMPARE(general->VGrid(3)->width(), gridBefore.width());
        }
        // Every page stays 960 twips from the top, whatever the size.
        for (QWidget *page : pages)
            QCOMPARE(twips(page->y()), 960);
    }

    void closingHidesAtOnceAndEndsAtTheNextTick()
    {
        Editor editor;
        QSignalSpy ended(editor.window.get(), &FrmMain::ProgramEnd);
        QElapsedTimer clock;
        clock.start();
        // close() reports a refusal, yet the window hides at once and the program's end comes
        // later.
        QVERIFY(!editor.window->close());
        QVERIFY(editor.window->isHidden());
        QCOMPARE(ended.count(), 0);
        QVERIFY(!editor.window->Ending());
        // The end arrives within two seconds but not before 90 ms, so it waits on a delay.
        QVERIFY(ended.wait(2000));
        QVERIFY(clock.elapsed() >= 90);
        QVERIFY(editor.window->Ending());
        // Once the end has begun, a close request is accepted.
        QVERIFY(editor.window->close()); // once ending, a close request is honoured
    }

    void closeButtonEndsAtOnce()
    {
        Editor editor;
        QSignalSpy ended(editor.window.get(), &FrmMain::ProgramEnd);
        QVERIFY(editor.click(FrmMain::Close));
        // The toolbar's Schliessen emits the end during the click itself, with no delay.
        QCOMPARE(ended.count(), 1);
        QVERIFY(editor.window->Ending());
    }

    void tabShowsExactlyItsPage_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("typeSelection");
        // A typeSelection of 0 means there is nothing to check; the unit pages expect 1 to 4.
        QTest::newRow("Allgemein") << "Allgemein"
                                   << "AlgGrid" << 0;
        QTest::newRow("Tiberium") << "Tiberium"
                                  << "TiberiumGrid" << 0;
        QTest::newRow("Gebäude") << "Gebäude"
                                 << "BuildingGrid" << 2;
        QTest::newRow("Einheiten") << "Einheiten"
                                   << "UnitGrid" << 1;
        QTest::newRow("Infanterie") << "Infanterie"
                                    << "InfantryGrid" << 3;
        QTest::newRow("Flugzeuge") << "Flugzeuge"
                                   << "AircraftGrid" << 4;
        QTest::newRow("Waffen") << "Waffen"
                                << "WaffenGrid" << 0;
        QTest::newRow("Gelände") << "Gelände"
                                 << "LandGrid" << 0;
    }

    void tabShowsExactlyItsPage()
    {
        QFETCH(QString, caption);
        QFETCH(QString, page);
        QFETCH(int, typeSelection);
        Editor editor;
        editor.open(editor.workFile);
        // Starting on Flugzeuge means most rows switch away from a unit page rather than from the
        // page shown after opening.
        QVERIFY(editor.selectTab(QStringLiteral("Flugzeuge")));
        QVERIFY(editor.selectTab(caption));
        QCOMPARE(TestWidgets::caption(editor.tabs()->tabText(editor.tabs()->currentIndex())), caption);
        for (const char *name : {"AlgGrid", "TiberiumGrid", "BuildingGrid", "UnitGrid", "InfantryGrid",
                                 "AircraftGrid", "WaffenGrid", "LandGrid"})
            QCOMPARE(editor.control<QWidget>(name)->isVisible(), page == QLatin1String(name));
        // Only unit grids have a TypeSelection; rows with 0 skip this check.
        if (typeSelection)
            QCOMPARE(editor.window->findChild<CtlUnitGrid *>(page)->TypeSelection(), typeSelection);

        // A new load keeps the selected tab and shows its page again.
        editor.open(editor.workFile);
        // Reopening keeps the selected tab and shows its page again.
        QVERIFY(editor.control<QWidget>(page.toLatin1().constData())->isVisible());
    }

    void categoryChoiceSurvivesTabSwitch()
    {
        Editor editor;
        editor.open(editor.workFile);
        GeneralPage *page = editor.generalPage();
        page->Combo1()->setFocus();
        // End picks the last category, Sonstiges, at index 4.
        QTest::keyClick(page->Combo1(), Qt::Key_End);
        QCOMPARE(page->Combo1()->currentText(), QStringLiteral("Sonstiges"));
        for (int i = 0; i < GeneralPage::CategoryCount; ++i)
            QCOMPARE(page->VGrid(i)->isVisible(), i == 4);
        QVERIFY(editor.selectTab(QStringLiteral("Tiberium")));
        QVERIFY(editor.selectTab(QStringLiteral("Allgemein")));
        QCOMPARE(page->Combo1()->currentText(), QStringLiteral("Sonstiges"));
        // The choice survives the switch to another tab and back.
        QVERIFY(page->VGrid(4)->isVisible());
        QVERIFY(!page->VGrid(0)->isVisible());
    }

    // MinProductionSpeed stands in two categories: one value, shown, recorded and saved in both.
    void generalEditIsRecordedUnderTheReportingCategory()
    {
        Editor editor;
        editor.open(editor.workFile);
        _ClsChangesList *list = editor.window->GlobalChanges();
        // Filling the grids recorded only the loader's differences.
        for (const RulesChangeType &change : entries(list)) {
            if (change.Abschnitt == QLatin1String("Allgemein"))
                QVERIFY2(change.Value.contains(QLatin1String(" (statt: ")), qPrintable(change.Value));
        }

        GeneralPage *page = editor.generalPage();
        page->Combo1()->setCurrentIndex(1); // the other category holding the key
        // Grid 2 holds MinProductionSpeed, and editing it there must also reach the other category
        // that holds the key.
        QLineEdit *box = valueBoxOf(page->VGrid(2), QStringLiteral("MinProductionSpeed"));
        QVERIFY(box);
        box->clear();
        QTest::keyClicks(box, QStringLiteral("0.7"));
        QList<RulesChangeType> recorded;
        for (const RulesChangeType &change : entries(list)) {
            if (change.Wert == QLatin1String("MinProductionSpeed"))
                recorded.append(change);
        }
        // There is one entry per category that holds the key, and both entries read the same.
        QCOMPARE(recorded.size(), 2);
        const QString defaultValue = RulesFixture::defaults().Value(u"General", u"MinProductionSpeed");
        QVERIFY(defaultValue != QLatin1String("0.7"));
        QStringList categories;
        for (const RulesChangeType &change : recorded) {
            QCOMPARE(change.Abschnitt, QStringLiteral("Allgemein"));
            QCOMPARE(change.Value, QStringLiteral("0.7 (statt: ") + defaultValue + u')');
            categories.append(change.Name);
        }
        QVERIFY(categories.contains(QStringLiteral("Geschwindigkeit & Reichweite")));
        QVERIFY(categories.contains(QStringLiteral("Kaufen, Verkaufen & Reparieren")));
        // Grid 1 shows the new value as well, and the document stores it under General.
        QCOMPARE(page->VGrid(1)->GetValue(QStringLiteral("MinProductionSpeed")), QStringLiteral("0.7"));
        QCOMPARE(editor.window->Document().Value(u"General", u"MinProductionSpeed"), QStringLiteral("0.7"));
    }

    void editBackAtItsDefaultLeavesTheOverview()
    {
        Editor editor;
        editor.open(editor.workFile);
        _ClsChangesList *list = editor.window->GlobalChanges();
        // A text value (no yes/no switch) of the general page that the sample changes.
        GeneralPage *page = editor.generalPage();
        QString category;
        QString key;
        QLineEdit *box = nullptr;
        // Takes the first general entry whose category caption is known and whose value is not a
        // yes/no switch. The loop goes on while valueBoxOf finds no box for it.
        for (const RulesChangeType &change : entries(list)) {
            const int index = int(GeneralPageKeys::Captions().indexOf(change.Name));
            const bool isSwitch =
                change.Value.startsWith(QLatin1String("yes")) || change.Value.startsWith(QLatin1String("no"));
            if (change.Abschnitt == QLatin1String("Allgemein") && index >= 0 && !isSwitch) {
                box = valueBoxOf(page->VGrid(index), change.Wert);
                page->Combo1()->setCurrentIndex(index);
                std::tie(category, key) = std::pair(change.Name, change.Wert);
            }
            if (box)
                break;
        }
        QVERIFY(box);
        const QString defaultValue = RulesFixture::defaults().Value(u"General", key);
        // Returns the value that ChangeEntries::count reports for this key under its category.
        const auto entryValue = [&] {
            QString value;
            ChangeEntries::count(*list, QStringLiteral("Allgemein"), category, key, &value);
            return value;
        };
        // Clicks Dateiübersicht and searches each visible top-level window's tree named "Tree", at
        // any depth, for an item starting with "key = ".
        const auto overviewShows = [&] {
            if (!editor.click(FrmMain::Overview))
                qFatal("the overview button is not to be seen");
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("Tree"));
                    tree && window->isVisible() &&
                    !tree->findItems(key + QStringLiteral(" = "), Qt::MatchStartsWith | Qt::MatchRecursive)
                         .isEmpty())
                    return true;
            }
            return false;
        };
        QVERIFY(overviewShows());

        box->setFocus();
        box->selectAll();
        // selectAll makes the typed default replace the old value.
        QTest::keyClicks(box, defaultValue);
        QCOMPARE(entryValue(), QString());
        // Back at its default, the value leaves the change entry empty and drops out of the
        // overview.
        QVERIFY(!overviewShows());

        QTest::keyClicks(box, QStringLiteral("5"));
        // The "5" is appended to the default: a default of 1 would give "15 (statt: 1)".
        QCOMPARE(entryValue(), defaultValue + QStringLiteral("5 (statt: ") + defaultValue + u')');
        QVERIFY(overviewShows());
    }

    // After an edit the overview lists what opening the saved file lists: an emptied value is a
    // difference, and a key given twice in a section is one value.
    void overviewAfterAnEditListsWhatTheSavedFileGives_data()
    {
        QTest::addColumn<QByteArray>("from"); // a text of the sample, replaced by to before opening
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("field"); // a general key, or a field's name on a unit page
        QTest::addColumn<QString>("typed");
        // An empty from leaves the sample file as it is.
        QTest::newRow("general value emptied") << QByteArray() << QByteArray() << "Allgemein"
                                               << "VeteranRatio"
                                               << "";
        QTest::newRow("unit value emptied") << QByteArray() << QByteArray() << "Gebäude"
                                            << "Value(0)"
                                            << "";
        // Adds Cost twice after Name=Bauhof; after the edit, the overview must match what the
        // saved file yields.
        QTest::newRow("key given twice")
            << QByteArray("Name=Bauhof\r\n") << QByteArray("Name=Bauhof\r\nCost=2700\r\nCost=9999\r\n")
            << "Gebäude"
            << "Value(0)"
            << "2800";
    }

    void overviewAfterAnEditListsWhatTheSavedFileGives()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, tab);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        Editor editor;
        // Only rows that give a text to replace rewrite the file before it is opened.
        if (!from.isEmpty()) {
            QFile file(editor.workFile);
            const QByteArray rules = TestFiles::replaced(contents(editor.workFile), from, to);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(rules), rules.size());
        }
        editor.open(editor.workFile);
        QVERIFY(editor.selectTab(tab));
        QLineEdit *box = nullptr;
        if (tab == QLatin1String("Allgemein")) {
            editor.generalPage()->Combo1()->setCurrentIndex(0);
            box = valueBoxOf(editor.generalPage()->VGrid(0), field);
        } else {
            box = editor.control<CtlUnitGrid>("BuildingGrid")->findChild<QLineEdit *>(field);
        }
        QVERIFY(box);
        QVERIFY(TestWidgets::clickVisible(box));
        // Ctrl+A and Delete empty the box first, so typed replaces the whole value and "" leaves
        // the box empty.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, typed);
        // What the overview shows: its entries with a value.
        const auto overview = [&editor] {
            QStringList shown = ChangeEntries::described(entries(editor.window->GlobalChanges()));
            // Entries ending in '|' carry no value and are dropped; sorting makes the order
            // irrelevant.
            shown.removeIf([](const QString &entry) { return entry.endsWith(u'|'); });
            shown.sort();
            return shown;
        };
        const QStringList afterEdit = overview();

        const QString saved = editor.dir.filePath(QStringLiteral("saved.ini"));
        FileDialog::setNextFileName(saved);
        // Saved under a new name and reopened, the file itself must yield the same overview.
        QVERIFY(editor.click(FrmMain::SaveAs));
        editor.open(saved);
        QCOMPARE(editor.window->CurrentFile(), saved);
        QCOMPARE(afterEdit, overview());
    }

    void unitEditIsRecordedUnderItsGridsCategory_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("category");
        QTest::newRow("buildings") << "BuildingGrid"
                                   << "Gebäude";
        QTest::newRow("vehicles") << "UnitGrid"
                                  << "Einheiten";
        QTest::newRow("infantry") << "InfantryGrid"
                                  << "Infanterie";
        QTest::newRow("aircraft") << "AircraftGrid"
                                  << "Flugzeuge";
    }

    void unitEditIsRecordedUnderItsGridsCategory()
    {
        QFETCH(QString, grid);
        QFETCH(QString, category);
        Editor editor;
        editor.open(editor.workFile);
        auto *unitGrid = editor.window->findChild<CtlUnitGrid *>(grid);
        // The test edits unit 0, so the grid must hold at least one unit.
        QVERIFY(unitGrid->CountUnits() > 0);
        // The overview names a unit "Name (ID)".
        const QString unitName =
            unitGrid->GetUnit(0)->UnitName + QStringLiteral(" (") + unitGrid->GetUnit(0)->SektionName + u')';
        _ClsChangesList *list = editor.window->GlobalChanges();

        const QString defaultCost =
            RulesFixture::defaults().Value(unitGrid->GetUnit(0)->SektionName, u"Cost");
        // A default cost must exist for the edited values to be compared against.
        QVERIFY(!defaultCost.isEmpty());
        const auto recorded = [&] {
            QList<RulesChangeType> found;
            for (const RulesChangeType &change : entries(list)) {
                if (change.Abschnitt == category && change.Name == unitName &&
                    change.Wert == QLatin1String("Cost"))
                    found.append(change);
            }
            return found;
        };

        unitGrid->ChangeValue(0, QStringLiteral("Cost"), QStringLiteral("4321"));
        unitGrid->ChangeValue(0, QStringLiteral("Cost"), QStringLiteral("1234"));
        // Two edits in a row leave one entry, which holds the last value set against the default.
        QCOMPARE(recorded().size(), 1);
        QCOMPARE(recorded().at(0).Value, QStringLiteral("1234 (statt: ") + defaultCost + u')');
        // Back at the default, the entry is empty.
        unitGrid->ChangeValue(0, QStringLiteral("Cost"), defaultCost);
        QCOMPARE(recorded().size(), 1);
        // The entry stays in the list, but with an empty value.
        QCOMPARE(recorded().at(0).Value, QString());
    }

    void deployTargetGoesToTheFirstExactIdBuilding()
    {
        Editor editor;
        editor.open(editor.workFile);
        auto *buildings = editor.window->findChild<CtlUnitGrid *>(QStringLiteral("BuildingGrid"));
        auto *vehicles = editor.window->findChild<CtlUnitGrid *>(QStringLiteral("UnitGrid"));
        // Empties the building grid and refills it with three records whose ids differ only in
        // case or repeat.
        buildings->ResetMemory();
        for (const char *id : {"gapile", "GAPILE", "GAPILE"}) {
            auto record = std::make_shared<UnitValueType>();
            record->SektionName = QLatin1String(id);
            record->UnitName = QStringLiteral("Kaserne ") + QLatin1String(id);
            QVERIFY(record->AddUnitItem(QStringLiteral("UndeploysInto"), QString(), QString()));
            buildings->AddUnit(record);
        }
        buildings->RefreshUnits();
        // UndeploysInto is each record's only item.
        const auto undeploysInto = [&](qint16 i) { return buildings->GetUnit(i)->Value.Item(0); };

        // Sent as the vehicle grid would send it. Only record 1, the first whose id is exactly
        // GAPILE, takes the value; the lower-case id and the later duplicate stay empty.
        emit vehicles->ActBuildingProp(QStringLiteral("GAPILE"), QStringLiteral("UndeploysInto"),
                                       QStringLiteral("MCV"));
        QCOMPARE(undeploysInto(0), QString());
        QCOMPARE(undeploysInto(1), QStringLiteral("MCV"));
        QCOMPARE(undeploysInto(2), QString());
        bool recorded = false;
        // The change is recorded under the buildings, with an empty old value.
        for (const RulesChangeType &change : entries(editor.window->GlobalChanges()))
            recorded |= change.Abschnitt == QStringLiteral("Gebäude") &&
                        change.Name == QLatin1String("GDI-Kaserne (GAPILE)") &&
                        change.Value == QLatin1String("MCV (statt: )");
        QVERIFY(recorded);

        // No building with that id: nothing changes.
        emit vehicles->ActBuildingProp(QStringLiteral("NAHAND"), QStringLiteral("UndeploysInto"),
                                       QStringLiteral("MCV"));
        // An id that matches no record changes none of them.
        QCOMPARE(undeploysInto(0), QString());
        QCOMPARE(undeploysInto(2), QString());
    }

    void weaponUserLinkOpensItsUnit()
    {
        Editor editor;
        editor.open(editor.workFile);
        QVERIFY(editor.selectTab(QStringLiteral("Waffen")));
        auto *weapons = editor.window->findChild<WeaponsPage *>(QStringLiteral("WaffenGrid"));
        QVERIFY(weapons && weapons->isVisible());

        // The last vehicle, below the list's first rows; the page tests drive the link itself.
        emit weapons->UnitChosen(1, QStringLiteral("HOVERTNK"));
        // The link switches to Einheiten and shows Schwebepanzer.
        QCOMPARE(TestWidgets::caption(editor.tabs()->tabText(editor.tabs()->currentIndex())),
                 QStringLiteral("Einheiten"));
        auto *vehicles = editor.window->findChild<CtlUnitGrid *>(QStringLiteral("UnitGrid"));
        QVERIFY(vehicles->isVisible());
        QCOMPARE(vehicles->findChild<QLabel *>(QStringLiteral("TxtUnitName"))->text(),
                 QStringLiteral("Schwebepanzer"));
        bool rowShown = false;
        // The chosen unit's picture row must be visible, so the list has moved to it.
        for (const UnitPictureRow *row : vehicles->findChildren<UnitPictureRow *>())
            rowShown |= row->isVisible() && row->toolTip() == QStringLiteral("HOVERTNK: Schwebepanzer");
        QVERIFY(rowShown);
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test.
QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
