// "Hinzufügen" on a unit page: the dialog refuses unusable ids, a usable one copies the unit
// on the page into the file, the grid and the change list, and saving writes exactly the new lines.
#include "CtlUnitGrid.h"
#include "EditorWindow.h"
#include "FrmMain.h"
#include "FrmNewUnit.h"
#include "MdlRulesINI.h"
#include "RulesFixture.h"
#include "TestFiles.h"
#include "TestWidgets.h"
#include "UnitValueType.h"
#include "_ClsChangesList.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace MdlRulesINI;
using TestWidgets::clickVisible;

namespace {

using TestFiles::contents;

struct Editor : EditorWindow {
    // Each test gets its own window with workFile already opened through OpenCommand.
    Editor() { window->OpenCommand(workFile); }

    // Returns the "InfantryGrid" grid of the "Infanterie" tab, or nullptr when selectTab reports
    // failure.
    CtlUnitGrid *showInfantry() const
    {
        if (!selectTab(QStringLiteral("Infanterie")))
            return nullptr;
        return window->findChild<CtlUnitGrid *>(QStringLiteral("InfantryGrid"));
    }
    // Clicks "Hinzufügen" and lets answer work the dialog while it is shown.
    bool addUnit(CtlUnitGrid *grid, const std::function<void(FrmNewUnit &)> &answer) const
    {
        bool answered = false;
        // The zero timer fires as soon as the event loop runs, which is inside the dialog's modal
        // loop started by the click, so answer works the dialog while it is the active modal
        // widget.
        QTimer::singleShot(0, [&] {
            if (auto *dialog = qobject_cast<FrmNewUnit *>(QApplication::activeModalWidget())) {
                answered = true;
                answer(*dialog);
            }
        });
        // The && evaluates the click first; answered is read after the modal loop has ended, and
        // true only if a FrmNewUnit actually came up.
        return clickVisible(grid->findChild<QPushButton *>(QStringLiteral("CmdNew"))) && answered;
    }
};

// Types id and name as the user does, over what the boxes hold, and clicks "&OK".
void enter(FrmNewUnit &dialog, const QString &id, const QString &name)
{
    // Each box is clicked, cleared with Ctrl+A and Delete, then typed into, replacing the name the
    // dialog fills in from the shown unit.
    for (const auto &[box, text] : {std::pair{dialog.TxtId, id}, std::pair{dialog.TxtName, name}}) {
        clickVisible(box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    clickVisible(dialog.CmdOK);
}

} // namespace

class TestUnitCopy : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Quorvath"));
        // Every test here reads the sample defaults.
        RulesFixture::useSampleDefaults();
    }

    // e2 is refused as a section although the file's header reads [E2], so the existing-section
    // check ignores letter case; the message quotes the id as typed.
    void unusableIdsAreRefusedWithTheirReason_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << ""
                               << "Bitte eine Kennung für die neue Einheit eingeben.";
        QTest::newRow("bracket") << "E1]"
                                 << "Die Kennung darf kein \"]\" enthalten.";
        QTest::newRow("space") << "E 1"
                               << "Die Kennung darf keine Leerzeichen enthalten.";
        QTest::newRow("a section") << "e2"
                                   << "Einen Abschnitt [e2] gibt es schon.";
    }

    void unusableIdsAreRefusedWithTheirReason()
    {
        QFETCH(QString, id);
        QFETCH(QString, reason);
        Editor editor;
        CtlUnitGrid *infantry = editor.showInfantry();
        const QByteArray before = contents(editor.workFile);
        const QString text = editor.window->Document().Compose();
        // Read inside the callback after OK and before Cancel, so it shows that OK left the dialog
        // open.
        bool stayedOpen = false;
        QVERIFY(editor.addUnit(infantry, [&](FrmNewUnit &dialog) {
            QCOMPARE(dialog.TxtName->text(), QStringLiteral("Leichter Infanterist"));
            enter(dialog, id, QStringLiteral("Irgendwer"));
            stayedOpen = dialog.isVisible();
            QCOMPARE(dialog.Reason->text(), reason);
            clickVisible(dialog.CmdCancel);
        }));
        QVERIFY(stayedOpen);
        // After Cancel the grid still holds its 14 units, and both the composed document and the
        // file bytes are unchanged.
        QCOMPARE(infantry->CountUnits(), qint16(14));
        QCOMPARE(editor.window->Document().Compose(), text);
        QCOMPARE(contents(editor.workFile), before);
    }

    void copyReachesGridOverviewAndSavedFile()
    {
        Editor editor;
        CtlUnitGrid *infantry = editor.showInfantry();
        QCOMPARE(infantry->CountUnits(), qint16(14));
        QVERIFY(editor.addUnit(infantry, [](FrmNewUnit &dialog) {
            enter(dialog, QStringLiteral("E1X"), QStringLiteral("Elite-Infanterist"));
        }));

        // In the list and on its page, marked as new.
        QCOMPARE(infantry->CountUnits(), qint16(15));
        // Index 14 is the fifteenth unit, so the copy is appended after the 14 units already
        // listed.
        const std::shared_ptr<UnitValueType> copy = infantry->GetUnit(14);
        QCOMPARE(copy->SektionName, QStringLiteral("E1X"));
        QCOMPARE(copy->UnitName, QStringLiteral("Elite-Infanterist"));
        QVERIFY(copy->NewUnit);
        QVERIFY(infantry->isVisible());
        QCOMPARE(infantry->findChild<QLabel *>(QStringLiteral("TxtUnitName"))->text(),
                 QStringLiteral("Elite-Infanterist"));

        // In the overview: one entry for the unit that the defaults lack, then each of its values.
        bool recorded = false;
        _ClsChangesList *changes = editor.window->GlobalChanges();
        // Every index below Count must give ComponentError::None, and any one entry with these
        // four fields counts.
        for (qint16 i = 0; i < changes->Count(); ++i) {
            RulesChangeType change;
            QCOMPARE(changes->GetChange(i, change), ComponentError::None);
            recorded |= change.Abschnitt == QStringLiteral("Infanterie") &&
                        change.Name == QStringLiteral("Elite-Infanterist (E1X)") &&
                        change.Wert == u"Cost"_qs && change.Value == u"100 (neu)"_qs;
        }
        QVERIFY(recorded);

        // Saved: the list line and the copied section, and not one other byte.
        const QByteArray original = contents(editor.workFile);
        // For example, with the E1 header at offset 100 the 33-byte head gives bodyStart 133;
        // bodyEnd takes the position of the blank line before [E2] plus 2, so the body keeps its
        // last CRLF and the copy goes in just before that blank line.
        const QByteArray e1Head = "[E1]\r\nName=Leichter Infanterist\r\n";
        const qsizetype bodyStart = original.indexOf(e1Head) + e1Head.size();
        const qsizetype bodyEnd = original.indexOf("\r\n\r\n[E2]") + 2;
        // Both hold only if both searches succeeded and [E1] is not at the file's very start; a
        // failed indexOf gives -1, putting bodyStart below the head size and bodyEnd at 1.
        QVERIFY(bodyStart > e1Head.size() && bodyEnd > bodyStart);
        QByteArray expected = original;
        expected.insert(bodyEnd,
                        "[E1X]\r\nName=Elite-Infanterist\r\n" + original.mid(bodyStart, bodyEnd - bodyStart));
        QVERIFY(expected.contains("\r\n14=MUTANT3\r\n"));
        // The new list entry follows 14=MUTANT3 as 15=E1X.
        expected.replace("\r\n14=MUTANT3\r\n", "\r\n14=MUTANT3\r\n15=E1X\r\n");

        const QString saved = editor.dir.filePath(QStringLiteral("saved.ini"));
        QCOMPARE(editor.window->SaveRules(saved), saved);
        QCOMPARE(contents(saved), expected);

        // Undo takes the whole copy back, redo makes it again.
        QVERIFY(editor.click(FrmMain::Undo));
        QCOMPARE(infantry->CountUnits(), qint16(14));
        QCOMPARE(editor.window->SaveRules(saved), saved);
        QCOMPARE(contents(saved), original);
        QVERIFY(editor.click(FrmMain::Redo));
        QCOMPARE(infantry->CountUnits(), qint16(15));
        QCOMPARE(editor.window->SaveRules(saved), saved);
        QCOMPARE(contents(saved), expected);
    }

    // Undo takes the copy off its page too, also when the search shows no other unit: the page
    // shows, and edits, a unit that the file holds.
    void undoneCopyLeavesItsPage()
    {
        Editor editor;
        CtlUnitGrid *infantry = editor.showInfantry();
        QVERIFY(editor.addUnit(infantry, [](FrmNewUnit &dialog) {
            enter(dialog, QStringLiteral("E1X"), QStringLiteral("Elite-Infanterist"));
        }));
        auto *name = infantry->findChild<QLabel *>(QStringLiteral("TxtUnitName"));
        QCOMPARE(name->text(), QStringLiteral("Elite-Infanterist"));
        // Typing "Elite" leaves the copy as the only match, so after undo no unit of the search is
        // left to show.
        auto *search = infantry->findChild<QLineEdit *>(QStringLiteral("USearch"));
        QVERIFY(clickVisible(search));
        QTest::keyClicks(search, QStringLiteral("Elite"));

        QVERIFY(editor.click(FrmMain::Undo));
        // The page must then show a unit from the file, with TxtUnitName agreeing with it.
        const std::shared_ptr<UnitValueType> shown = infantry->GetUnit(infantry->CurrentUnit());
        QVERIFY(shown);
        QVERIFY(shown->SektionName != QStringLiteral("E1X"));
        QCOMPARE(name->text(), shown->UnitName);

        // Value(0) is the Cost box; the typed value must land in the shown unit's section, and the
        // removed E1X must reappear neither in the document nor in the saved bytes.
        auto *cost = infantry->findChild<QLineEdit *>(QStringLiteral("Value(0)"));
        QVERIFY(clickVisible(cost));
        QTest::keyClick(cost, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cost, QStringLiteral("4711"));
        QCOMPARE(editor.window->Document().Value(shown->SektionName, u"Cost"), QStringLiteral("4711"));
        QVERIFY(!editor.window->Document().HasSection(u"E1X"));
        const QString saved = editor.dir.filePath(QStringLiteral("saved.ini"));
        QCOMPARE(editor.window->SaveRules(saved), saved);
        QVERIFY(!contents(saved).contains("E1X"));
    }
};

QTEST_MAIN(TestUnitCopy)
#include "tst_unitcopy.moc"
