// Undo and redo of the user's edits, the window title with its unsaved mark, the question
// before unsaved edits are set aside and before saving over a file that another program changed.
#include "ChangeEntries.h"
#include "CtlValueGrid.h"
#include "EditorWindow.h"
#include "FileDialog.h"
#include "FrmMain.h"
#include "GeneralPage.h"
#include "GeneralPageKeys.h"
#include "ImmutableFile.h"
#include "MdlRulesINI.h"
#include "MessageBox.h"
#include "QuestionBoxes.h"
#include "RulesFixture.h"
#include "TestFiles.h"
#include "TestWidgets.h"
#include "_ClsChangesList.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace MdlRulesINI;

namespace {

using TestFiles::sample;
using TestWidgets::valueBoxOf;

// A general key that the sample holds in the first category, edited as text.
const QString Key = QStringLiteral("MinProductionSpeed");
// Index of the key's category in Combo1 and of its value grid; the category is selected before
// each lookup of the field.
constexpr int KeyCategory = 1;

using TestFiles::contents;


struct Editor : EditorWindow {
    // The work file's bytes are read in the member initializer, before the constructor body opens
    // the file. An undo back to the start must save exactly these bytes.
    QByteArray original = contents(workFile);

    Editor()
    {
        // Progress display is turned off and the window is activated, so focus changes and key
        // clicks reach its widgets.
        window->setShowsProgress(false);
        window->activateWindow();
        open(workFile);
    }

    GeneralPage *page() const { return window->findChild<GeneralPage *>(QStringLiteral("AlgGrid")); }
    QLineEdit *box(const QString &key = Key) const
    {
        // The category is selected first so the grid holding the key is shown before the field is
        // looked up.
        page()->Combo1()->setCurrentIndex(KeyCategory);
        return valueBoxOf(page()->VGrid(KeyCategory), key);
    }
    // Types text over the key's value, then leaves the field, as a user does.
    void type(const QString &text, const QString &key = Key) const
    {
        QLineEdit *field = box(key);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        // Moving the focus to Combo1 leaves the field, which ends the typing as one edit.
        page()->Combo1()->setFocus();
    }
    void keys(QKeyCombination combination) const
    {
        // Keys go to the focused widget, or to the window when nothing has focus, as a real key
        // press would.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window.get(), combination.key(), combination.keyboardModifiers());
    }
    QString entry() const
    {
        QString value;
        ChangeEntries::count(*window->GlobalChanges(), QStringLiteral("Allgemein"),
                             GeneralPageKeys::Captions().at(KeyCategory), Key, &value);
        return value;
    }
    // What the next save writes.
    QByteArray saved() const
    {
        const QString copy = dir.filePath(QStringLiteral("copy.ini"));
        QFile::remove(copy);
        // The document is composed and written to a scratch copy, so the work file is never
        // touched. The old copy is removed first. A write error gives an empty array, which never
        // equals a real save.
        return WriteRulesText(copy, window->Document().Compose()) == RulesFileError::None ? contents(copy)
                                                                                          : QByteArray();
    }
};

} // namespace

class TestEditHistory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Quorvath"));
        // The sample defaults are set up once, so every Editor compares its document against them.
        RulesFixture::useSampleDefaults();
    }

    // The recorded message box is reset before each test, so a check that no question came up
    // covers only that test.
    void init() { MessageBox::resetLastShown(); }

    void typingIsOneStepThatUndoAndRedoRestoreEverywhere_data()
    {
        QTest::addColumn<QKeyCombination>("undoKey");
        QTest::addColumn<QKeyCombination>("redoKey");
        // Undo is Ctrl+Z in both rows; the rows try the two redo keys.
        QTest::newRow("Ctrl+Z, Ctrl+Y")
            << QKeyCombination(Qt::CTRL, Qt::Key_Z) << QKeyCombination(Qt::CTRL, Qt::Key_Y);
        QTest::newRow("Ctrl+Z, Ctrl+Shift+Z")
            << QKeyCombination(Qt::CTRL, Qt::Key_Z) << QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
    }

    // One typed value must be a single step. Undo and redo must restore it in the field, in the
    // document, in what is saved, in the overview and in the unsaved mark.
    void typingIsOneStepThatUndoAndRedoRestoreEverywhere()
    {
        QFETCH(QKeyCombination, undoKey);
        QFETCH(QKeyCombination, redoKey);
        Editor editor;
        const QString before = editor.box()->text();
        const QString entryBefore = editor.entry();
        QVERIFY(!editor.window->Toolbar1Button(FrmMain::Undo)->isEnabled());

        // The four keystrokes of 0.77 become one step once type moves the focus away.
        editor.type(QStringLiteral("0.77"));
        const QByteArray edited = editor.saved();
        QVERIFY(edited != editor.original);
        QVERIFY(editor.window->isWindowModified());
        QVERIFY(editor.entry().startsWith(QLatin1String("0.77 (statt: ")));

        // Back into the field: Ctrl+Z takes all four keystrokes back at once, not the field's own undo.
        editor.box()->setFocus();
        editor.keys(undoKey);
        QCOMPARE(editor.box()->text(), before);
        // Value reads the document itself rather than the field, so both the display and the model
        // must be back.
        QCOMPARE(editor.window->Document().Value(u"General", u"MinProductionSpeed"), before);
        QCOMPARE(editor.saved(), editor.original);
        QCOMPARE(editor.entry(), entryBefore);
        // Undo back to the opened state clears the unsaved mark and disables Undo again.
        QVERIFY(!editor.window->isWindowModified());
        QVERIFY(!editor.window->Toolbar1Button(FrmMain::Undo)->isEnabled());

        editor.keys(redoKey);
        QCOMPARE(editor.box()->text(), QStringLiteral("0.77"));
        QCOMPARE(editor.saved(), edited);
        QVERIFY(editor.entry().startsWith(QLatin1String("0.77 (statt: ")));
        QVERIFY(editor.window->isWindowModified());
    }

    // A search field is no part of the document: Ctrl+Z there takes back the typed search.
    void ctrlZInASearchFieldTakesBackTheSearchOnly()
    {
        Editor editor;
        editor.type(QStringLiteral("0.77"));
        const QByteArray edited = editor.saved();
        auto *search = TestWidgets::child<QLineEdit>(*editor.page(), QStringLiteral("AlgSearch"));
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("Tib"));
        editor.keys(QKeyCombination(Qt::CTRL, Qt::Key_Z));
        // Fewer than three letters remain in the search field, while the document's edit and its
        // unsaved mark stay.
        QVERIFY(search->text().size() < 3);
        QCOMPARE(editor.saved(), edited);
        QVERIFY(editor.window->isWindowModified());
    }

    // Each kind of edit, made with the mouse or keys on its page, is one step: undo puts back the
    // control, what the next save writes and the overview; redo makes all three as they were.
    void everyKindOfEditIsUndoneAndRedone_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("control"); // the edited control, found in the shown page
        QTest::addColumn<QString>("find");    // a unit searched for before, to reach the edited field
        QTest::addColumn<QString>("first");   // a control clicked before, to reach the edited one
        QTest::addColumn<QString>("typed");   // empty: the control is clicked
        QTest::addColumn<int>("building");    // the entry chosen in the building dialog that opens, or -1
        // The lambda fills all six columns in one call. An empty typed string means the control is
        // clicked, and building -1 means no dialog is expected.
        const auto row = [](const char *name, const char *tab, const char *control, const char *find,
                            const char *first, const char *typed, int building) {
            QTest::newRow(name) << QString::fromUtf8(tab) << QString::fromUtf8(control)
                                << QString::fromUtf8(find) << QString::fromUtf8(first)
                                << QString::fromUtf8(typed) << building;
        };
        row("unit text", "Gebäude", "BValue(0)", "", "", "4321", -1);
        // The sample's GDI power plant costs more than the default.
        row("unit default button", "Gebäude", "DefBttn(0)", "GDI-Kraftwerk", "", "", -1);
        row("unit check box", "Einheiten", "Check1", "", "", "", -1);
        // The click opens a building dialog, in which entry 3 is chosen.
        row("prerequisite added", "Einheiten", "Command1", "", "", "", 3);
        // first names a control clicked before the edit; since LValue(22) is a list, it is clicked
        // on its first entry.
        row("prerequisite removed", "Gebäude", "Command2", "GDI-Kraftwerk", "LValue(22)", "", -1);
        // The old building loses its UndeploysInto, the new one gets it: one step with the unit's edit.
        row("deploy target", "Einheiten", "Command3", "MCV", "", "", 2);
        row("Tiberium check box", "Tiberium", "Check2", "", "", "", -1);
        row("value of another Tiberium kind", "Tiberium", "Text1", "", "Option2", "12", -1);
        row("terrain check box of another type", "Gelände", "Check3", "", "OptLandType(2)", "", -1);
        row("terrain percentage", "Gelände", "Perzent(1)", "", "", "55", -1);
        row("weapon value", "Waffen", "Damage", "", "", "77", -1);
        // Typing into a drop-down is one step, as in a text box.
        row("weapon drop-down typed", "Waffen", "Warhead", "", "", "HEAT", -1);
    }

    // Each row reaches its control the way a user would, then checks the page, the overview and
    // the save before the edit, after it, after Undo and after Redo.
    void everyKindOfEditIsUndoneAndRedone()
    {
        QFETCH(QString, tab);
        QFETCH(QString, control);
        QFETCH(QString, find);
        QFETCH(QString, first);
        QFETCH(QString, typed);
        QFETCH(int, building);
        Editor editor;
        QVERIFY(editor.selectTab(tab));
        // Several pages can hold controls with the same object name; the lambda returns the
        // visible one on the selected tab, or null.
        const auto shown = [&](const QString &name) {
            for (QWidget *widget : editor.window->findChildren<QWidget *>(name)) {
                if (widget->isVisible())
                    return widget;
            }
            return static_cast<QWidget *>(nullptr);
        };
        if (!find.isEmpty()) {
            // The unit search box is clicked, the name is typed and Return is pressed, so the page
            // shows that unit before the edit.
            QVERIFY(TestWidgets::clickVisible(shown(QStringLiteral("USearch"))));
            QTest::keyClicks(QApplication::focusWidget(), find);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        if (!first.isEmpty()) {
            // A list is clicked on its first entry.
            QWidget *before = shown(first);
            if (const auto *list = qobject_cast<QListWidget *>(before))
                QVERIFY(TestWidgets::clickVisible(list->viewport(),
                                                  list->visualItemRect(list->item(0)).center()));
            else
                QVERIFY(TestWidgets::clickVisible(before));
        }
        QWidget *edited = shown(control);
        QVERIFY(edited);
        // The page's state: the text of every shown field and list entry, the state of every shown switch.
        const auto pageState = [&] {
            QStringList state;
            for (const QLineEdit *field : editor.window->findChildren<QLineEdit *>()) {
                if (field->isVisible())
                    state.append(field->objectName() + u'=' + field->text());
            }
            for (const QListWidget *list : editor.window->findChildren<QListWidget *>()) {
                for (int i = 0; list->isVisible() && i < list->count(); ++i)
                    state.append(list->objectName() + u'=' + list->item(i)->text());
            }
            for (const QAbstractButton *button : editor.window->findChildren<QAbstractButton *>()) {
                if (button->isVisible() && button->isCheckable())
                    state.append(button->objectName() + u'=' + QString::number(button->isChecked()));
            }
            return state;
        };
        // What the overview shows: its entries with a value, in its own order by category.
        const auto overview = [&] {
            QStringList shownEntries;
            for (const RulesChangeType &change : ChangeEntries::all(*editor.window->GlobalChanges())) {
                if (!change.Value.isEmpty())
                    shownEntries.append(change.Abschnitt + u'/' + change.Name + u'/' + change.Wert + u'=' +
                                        change.Value);
            }
            // Entries without a value are left out and the rest are sorted, so the comparison does
            // not depend on the overview's order.
            shownEntries.sort();
            return shownEntries;
        };
        const QStringList pageBefore = pageState();
        const QStringList overviewBefore = overview();

        // The dialog opens modally inside the click below and blocks it. The choice is therefore
        // queued on a zero timer, which runs from the dialog's own event loop.
        if (building >= 0)
            QTimer::singleShot(0, [building] {
                QWidget *dialog = QApplication::activeModalWidget();
                QVERIFY(dialog);
                // The dialog's Combo1 picks the building by index, then the button with the text
                // &OK closes the dialog.
                dialog->findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(building);
                for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                    if (button->text() == QLatin1String("&OK"))
                        QVERIFY(TestWidgets::clickVisible(button));
                }
            });
        if (typed.isEmpty()) {
            // A clicked control gets its click 6 pixels from its left edge at half height, where a
            // check box's indicator lies.
            QVERIFY(TestWidgets::clickVisible(edited, QPoint(6, edited->height() / 2)));
        } else {
            QVERIFY(TestWidgets::clickVisible(edited));
            // A drop-down's text is selected through its line edit, so typing replaces the whole
            // value in either kind of control.
            const auto *combo = qobject_cast<QComboBox *>(edited);
            (combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(edited))->selectAll();
            // A moment between the keys, as a user leaves: the event loop runs in between.
            QTest::keyClicks(edited, typed, Qt::NoModifier, 1);
        }
        // Leaving the control ends the edit before the state is read.
        editor.page()->Combo1()->setFocus();
        const QStringList pageAfter = pageState();
        const QStringList overviewAfter = overview();
        const QByteArray savedAfter = editor.saved();
        // The edit must change all three views, or the undo checks below would pass without
        // testing anything.
        QVERIFY(pageAfter != pageBefore);
        QVERIFY(overviewAfter != overviewBefore);
        QVERIFY(savedAfter != editor.original);

        // One Undo must restore all three views and clear the unsaved mark, so the whole edit,
        // including any choice in the dialog, is a single step.
        QVERIFY(editor.click(FrmMain::Undo));
        QCOMPARE(pageState(), pageBefore);
        QCOMPARE(editor.saved(), editor.original);
        QCOMPARE(overview(), overviewBefore);
        QVERIFY(!editor.window->isWindowModified());

        QVERIFY(editor.click(FrmMain::Redo));
        QCOMPARE(pageState(), pageAfter);
        QCOMPARE(editor.saved(), savedAfter);
        QCOMPARE(overview(), overviewAfter);
    }

    // A field deep in its list stays where the user saw it after undo and redo.
    void undoAndRedoKeepTheValueGridsScrollPosition()
    {
        Editor editor;
        CtlValueGrid *grid = editor.page()->VGrid(KeyCategory);
        // The grid scrolls one notch at a time, up to 40 notches, until the field can be clicked;
        // by then the scroll bar is past its top.
        for (int notches = 0; notches < 40 && !TestWidgets::clickVisible(editor.box()); ++notches)
            QVERIFY(TestWidgets::wheelVisible(grid, -1));
        // The field's position in window coordinates shows whether the grid kept its scroll
        // position through undo and redo.
        const auto seenAt = [&editor] { return editor.box()->mapTo(editor.window.get(), QPoint()); };
        const QPoint before = seenAt();
        QVERIFY(grid->findChild<QScrollBar *>()->value() > 0);
        editor.type(QStringLiteral("0.29"));

        QVERIFY(editor.click(FrmMain::Undo));
        QCOMPARE(seenAt(), before);
        QVERIFY(editor.click(FrmMain::Redo));
        QCOMPARE(seenAt(), before);
        QCOMPARE(editor.box()->text(), QStringLiteral("0.29"));
    }

    void toolbarButtonsStepThroughSeparateEdits()
    {
        Editor editor;
        const QString before = editor.box()->text();
        editor.type(QStringLiteral("1"));
        // Two type calls are two steps: the first undo goes back to 1, the second to the opened
        // value.
        const QByteArray afterFirst = editor.saved();
        editor.type(QStringLiteral("2"));
        QCOMPARE(editor.box()->text(), QStringLiteral("2"));

        QVERIFY(editor.click(FrmMain::Undo));
        QCOMPARE(editor.box()->text(), QStringLiteral("1"));
        QCOMPARE(editor.saved(), afterFirst);
        QVERIFY(editor.window->Toolbar1Button(FrmMain::Redo)->isEnabled());
        QVERIFY(editor.click(FrmMain::Undo));
        QCOMPARE(editor.box()->text(), before);
        QCOMPARE(editor.saved(), editor.original);
        QVERIFY(editor.click(FrmMain::Redo));
        QCOMPARE(editor.box()->text(), QStringLiteral("1"));
        // A new edit after an undo drops what could have been redone.
        editor.type(QStringLiteral("3"));
        // A new edit after an undo drops what could have been redone.
        QVERIFY(!editor.window->Toolbar1Button(FrmMain::Redo)->isEnabled());
    }

    void titleNamesTheFileAndMarksUnsavedEdits()
    {
        Editor editor;
        // [*] is Qt's placeholder for the modified mark, and windowTitle returns it as stored.
        QCOMPARE(editor.window->windowTitle(),
                 QStringLiteral("Command & Conquer 3 - Zindelkor - work.ini[*]"));
        QVERIFY(!editor.window->isWindowModified());
        editor.type(QStringLiteral("0.5"));
        QVERIFY(editor.window->isWindowModified());
        QVERIFY(editor.click(FrmMain::Save));
        QVERIFY(!editor.window->isWindowModified());
        QVERIFY(contents(editor.workFile).contains("0.5"));
        // Undo after saving is an unsaved edit again; redo returns to the saved state.
        QVERIFY(editor.click(FrmMain::Undo));
        QVERIFY(editor.window->isWindowModified());
        QVERIFY(editor.click(FrmMain::Redo));
        QVERIFY(!editor.window->isWindowModified());

        QVERIFY(editor.click(FrmMain::New));
        QCOMPARE(editor.window->windowTitle(),
                 QStringLiteral("Command & Conquer 3 - Zindelkor - Unbenannt[*]"));
        // New also empties the history, so nothing of the old document can be undone.
        QVERIFY(!editor.window->Toolbar1Button(FrmMain::Undo)->isEnabled());
    }

    void keysSaveWhileTheFieldStillHasTheFocus_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<bool>("asksForAName");
        QTest::newRow("Ctrl+S") << QKeyCombination(Qt::CTRL, Qt::Key_S) << false;
        QTest::newRow("Ctrl+Shift+S") << QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_S) << true;
    }

    // The field still has the focus when the shortcut fires, so the save must first take in the
    // pending text. With Ctrl+Shift+S the save asks for a name and writes other.ini instead of the
    // work file.
    void keysSaveWhileTheFieldStillHasTheFocus()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(bool, asksForAName);
        Editor editor;
        const QString other = editor.dir.filePath(QStringLiteral("other.ini"));
        if (asksForAName)
            FileDialog::setNextFileName(other);
        QLineEdit *field = editor.box();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("0.57"));
        editor.keys(key);
        QVERIFY(contents(asksForAName ? other : editor.workFile).contains("MinProductionSpeed=0.57"));
        QVERIFY(!editor.window->isWindowModified());
    }

    void unsavedEditsAreAskedFor_data()
    {
        QTest::addColumn<int>("command"); // a toolbar button, or 0 for closing the window
        QTest::addColumn<QString>("answer");
        // Each of New, Open, Close and closing the window is combined with each of the three
        // answers, twelve rows in all.
        for (const auto &[command, name] :
             {std::pair(int(FrmMain::New), "Neu"), std::pair(int(FrmMain::Open), "Öffnen"),
              std::pair(int(FrmMain::Close), "Schliessen"), std::pair(0, "window")}) {
            for (const char *answer : {"Speichern", "Verwerfen", "Abbrechen"})
                QTest::addRow("%s, %s", name, answer) << command << QString::fromUtf8(answer);
        }
    }

    void unsavedEditsAreAskedFor()
    {
        QFETCH(int, command);
        QFETCH(QString, answer);
        Editor editor;
        const QString other = editor.dir.filePath(QStringLiteral("other.ini"));
        QFile::copy(sample("Newrules.ini"), other);
        editor.type(QStringLiteral("0.33"));
        const QByteArray edited = editor.saved();

        // The answer is set before the command, because the command shows the question while it
        // runs.
        QuestionBoxes::answerNext(answer);
        if (command == FrmMain::Open)
            FileDialog::setNextFileName(other);
        if (command == 0)
            editor.window->close();
        else
            QVERIFY(editor.click(command));
        QVERIFY(MessageBox::lastShown());
        // QTRY_VERIFY waits until the modal question has closed before any result is read.
        QTRY_VERIFY(!QApplication::activeModalWidget());

        const bool cancelled = answer == QLatin1String("Abbrechen");
        // Only Speichern writes the edit to the work file; Verwerfen and Abbrechen leave the
        // original bytes.
        QCOMPARE(contents(editor.workFile), answer == QLatin1String("Speichern") ? edited : editor.original);
        // Discarding before the program ends leaves the edits unsaved; every other answer ends them.
        const bool ends = command == FrmMain::Close || command == 0;
        // For example, closing the window with Verwerfen keeps the mark set, while New with
        // Verwerfen clears it.
        QCOMPARE(editor.window->isWindowModified(),
                 cancelled || (ends && answer == QLatin1String("Verwerfen")));
        if (cancelled) {
            QCOMPARE(editor.box()->text(), QStringLiteral("0.33"));
            QCOMPARE(editor.saved(), edited);
            QVERIFY(!editor.window->Ending());
            QVERIFY(editor.window->isVisible());
        } else if (command == FrmMain::New) {
            QCOMPARE(editor.window->CurrentFile(), QString());
        } else if (command == FrmMain::Open) {
            QCOMPARE(editor.window->CurrentFile(), other);
        } else if (command == FrmMain::Close) {
            // Schliessen marks the window as ending, while closing the window hides it.
            QVERIFY(editor.window->Ending());
        } else {
            QVERIFY(!editor.window->isVisible());
        }
    }

    // "Speichern" in the question that fails keeps the document and stops the command.
    void failedSaveInTheQuestionKeepsTheEdits_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("Neu") << int(FrmMain::New);
        QTest::newRow("Öffnen") << int(FrmMain::Open);
        QTest::newRow("Schliessen") << int(FrmMain::Close);
    }

    // The save asked for by the question fails on an unwritable file, and the command must then
    // stop with the document and its edit kept.
    void failedSaveInTheQuestionKeepsTheEdits()
    {
        QFETCH(int, command);
        Editor editor;
        editor.type(QStringLiteral("0.35"));
        const QByteArray edited = editor.saved();
        // ImmutableFile makes the work file unwritable for the rest of the test; where that is not
        // possible the test is skipped.
        ImmutableFile locked(editor.workFile);
        if (!locked.ok())
            QSKIP("chattr +i is not available here");
        // The number of file dialogs shown so far, used to prove that the failed save asked for no
        // new name.
        const int dialogs = FileDialog::shownCount();

        QuestionBoxes::answerNext(QStringLiteral("Speichern"));
        // Speichern answers the question, and the error box that follows is answered ahead as
        // well.
        MessageBox::setNextAnswer();
        QVERIFY(editor.click(command));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(MessageBox::lastShown());
        QVERIFY(MessageBox::lastShown()->text.startsWith(
            QStringLiteral("Datei konnte nicht geschrieben werden...")));
        // No file was asked for, nothing was replaced and the program goes on.
        QCOMPARE(FileDialog::shownCount(), dialogs);
        QCOMPARE(contents(editor.workFile), editor.original);
        QCOMPARE(editor.window->CurrentFile(), editor.workFile);
        QVERIFY(editor.window->isWindowModified());
        QCOMPARE(editor.box()->text(), QStringLiteral("0.35"));
        QCOMPARE(editor.saved(), edited);
        QVERIFY(!editor.window->Ending());
    }

    void noQuestionWithoutUnsavedEdits()
    {
        Editor editor;
        editor.type(QStringLiteral("0.44"));
        QVERIFY(editor.click(FrmMain::Undo));
        QVERIFY(editor.click(FrmMain::New));
        // Undoing back to the opened state leaves no unsaved edit, so New asks nothing.
        QVERIFY(!MessageBox::lastShown());
        QCOMPARE(editor.window->CurrentFile(), QString());
    }

    void fileChangedOnDiskIsNotOverwrittenUnasked_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("keep the other program's file") << "Nein";
        QTest::newRow("overwrite") << "Ja";
    }

    void fileChangedOnDiskIsNotOverwrittenUnasked()
    {
        QFETCH(QString, answer);
        Editor editor;
        editor.type(QStringLiteral("0.66"));
        const QByteArray edited = editor.saved();
        // Same size, other contents: only the hash tells.
        QByteArray changed = editor.original;
        // One byte after the first '=' becomes '#', so the size is unchanged but the contents
        // differ from what was opened.
        changed[changed.indexOf('=') + 1] = '#';
        TestFiles::write(editor.workFile, changed);

        QuestionBoxes::answerNext(answer);
        QVERIFY(editor.click(FrmMain::Save));
        QCOMPARE(MessageBox::lastShown()->text,
                 QStringLiteral(
                     "Die Datei work.ini wurde außerhalb von Zindelkor geändert. Trotzdem überschreiben?"));
        // Ja writes the edit over the other program's file and clears the mark; Nein keeps the
        // changed file and the unsaved edit.
        QCOMPARE(contents(editor.workFile), answer == QLatin1String("Ja") ? edited : changed);
        QCOMPARE(editor.window->isWindowModified(), answer != QLatin1String("Ja"));
    }

    void unchangedOrVanishedFileIsSavedUnasked()
    {
        Editor editor;
        editor.type(QStringLiteral("0.61"));
        QVERIFY(editor.click(FrmMain::Save));
        editor.type(QStringLiteral("0.62"));
        // The file that the last save wrote is the one compared with.
        QVERIFY(editor.click(FrmMain::Save));
        QVERIFY(!MessageBox::lastShown());
        QVERIFY(contents(editor.workFile).contains("0.62"));

        editor.type(QStringLiteral("0.63"));
        // A removed file is saved without a question, since nothing on disk could be overwritten.
        QVERIFY(QFile::remove(editor.workFile));
        QVERIFY(editor.click(FrmMain::Save));
        QVERIFY(!MessageBox::lastShown());
        QVERIFY(contents(editor.workFile).contains("0.63"));
    }
};

// QTEST_MAIN creates a QApplication, which the window tests need.
QTEST_MAIN(TestEditHistory)
#include "tst_edithistory.moc"
