/*
 * Builds the editor in German or English the way start-up does. Then checks that tab captions,
 * tooltips, the window title, messages, Qt's own dialog buttons, the change overview and key
 * descriptions all appear in that language. WindowInLanguage installs the language, loads the
 * components through Startup and installs their texts, and only then creates the EditorWindow.
 * Modal dialogs are inspected with whenShown, which polls from the event loop while the call that
 * opened the dialog is still waiting. The last two tests cover the language menu: the stored
 * choice, the notice after a choice, and the menu's checked entry.
 */
#include "CtlUnitGrid.h"
#include "CtlValueGrid.h"
#include "EditorWindow.h"
#include "FileDialog.h"
#include "FrmMain.h"
#include "GeneralPage.h"
#include "LanguageChoice.h"
#include "MessageBox.h"
#include "Startup.h"
#include "TestWidgets.h"
#include "UserSettings.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

using Language = LanguageChoice::Language;

namespace {

// Runs answer on the next modal window of type Modal once it is shown; other modal windows
// (the loading progress) come and go before it.
template <typename Modal> void whenShown(const std::function<void(Modal *)> &answer)
{
    // A modal dialog usually runs its own event loop, so the call that shows it may return only
    // after it closes; a timer lets the test act while it is open. Any other modal window, such as
    // a progress dialog, just schedules another try 10 ms later. answer is captured by value, so
    // the copy outlives the caller's reference.
    QTimer::singleShot(10, [answer] {
        if (auto *modal = qobject_cast<Modal *>(QApplication::activeModalWidget()))
            answer(modal);
        else
            whenShown<Modal>(answer);
    });
}

// Keeps the order the buttons come in, since the tests compare whole lists.
QStringList buttonTexts(const QList<QAbstractButton *> &buttons)
{
    QStringList texts;
    for (const QAbstractButton *button : buttons)
        texts.append(button->text());
    return texts;
}

// The window in the language installed for the test's row.
struct WindowInLanguage {
    // The order matters: the language is installed first, then CheckComponents loads the
    // components, then their texts are installed, and the editor is created last with every text
    // in place.
    explicit WindowInLanguage(Language language)
    {
        choice.install(language);
        // As at start-up: the components are checked, which loads them, and then their texts go in.
        Startup startup(QCoreApplication::applicationDirPath(), QStringLiteral(QUORVATH_COMPONENTS_DIR));
        QVERIFY(startup.CheckComponents());
        choice.installComponentTexts();
        editor = std::make_unique<EditorWindow>();
    }
    // Declared before editor, so the editor is destroyed first and choice only after it.
    LanguageChoice choice;
    std::unique_ptr<EditorWindow> editor;
};

} // namespace

// The main window, its messages and dialogs, Qt's own ones included, speak the installed language.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // Clears stored settings before every test, so a language remembered by the last two tests
    // does not carry into the next one.
    void init() { userSettings().clear(); }

    // Expected tab texts keep their & markers, since tabText returns them unchanged; in English
    // they sit on other letters, as in "Air&craft" and "Te&rrain".
    void windowSpeaksTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QString>("openToolTip");
        QTest::addColumn<QString>("untitled");
        QTest::addColumn<QString>("languageButton");
        QTest::newRow("German") << Language::German << QStringList{"&Allgemein", "&Tiberium",   "&Gebäude",
                                                                   "&Einheiten", "&Infanterie", "&Flugzeuge",
                                                                   "&Waffen",    "Gelä&nde",    "Ü&brige"}
                                << "Öffnen"
                                << "Unbenannt"
                                << "Sprache";
        QTest::newRow("English") << Language::English << QStringList{"&General",  "&Tiberium", "&Buildings",
                                                                     "&Vehicles", "&Infantry", "Air&craft",
                                                                     "&Weapons",  "Te&rrain",  "&Other"}
                                 << "Open"
                                 << "Untitled"
                                 << "Language";
    }

    void windowSpeaksTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, tabs);
        QFETCH(QString, openToolTip);
        QFETCH(QString, untitled);
        QFETCH(QString, languageButton);
        WindowInLanguage shown(language);
        FrmMain &window = *shown.editor->window;
        auto *tabBar = TestWidgets::child<QTabBar>(window, QStringLiteral("TabMain"));
        QStringList captions;
        for (int i = 0; i < tabBar->count(); ++i)
            captions.append(tabBar->tabText(i));
        QCOMPARE(captions, tabs);
        QCOMPARE(window.Toolbar1Button(FrmMain::Open)->toolTip(), openToolTip);
        QCOMPARE(TestWidgets::child<QToolButton>(window, QStringLiteral("LanguageButton"))->text(),
                 languageButton);

        // Clicked as a user does, "New" names the new file; nothing is unsaved, so it asks nothing.
        QVERIFY(shown.editor->click(FrmMain::New));
        // The title may change after the click returns, so it is polled; contains lets the title
        // hold more than the untitled name.
        QTRY_VERIFY(window.windowTitle().contains(untitled));
    }

    // A message, with Qt's own button, in the language.
    void messageSpeaksTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("German")
            << Language::German
            << "Datei konnte nicht gelesen werden...\n%1: Datei oder Ordner nicht gefunden.";
        QTest::newRow("English") << Language::English
                                 << "The file could not be read...\n%1: File or folder not found.";
    }

    // Opening a file that does not exist raises a message box. %1 in the expected text becomes the
    // path with native separators. The box is accepted from whenShown so that open can return, and
    // its only button must read "OK" in both languages.
    void messageSpeaksTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, text);
        WindowInLanguage shown(language);
        const QString missing = shown.editor->dir.filePath(QStringLiteral("fehlt.ini"));
        QString shownText;
        QStringList buttons;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            shownText = box->text();
            buttons = buttonTexts(box->buttons());
            box->accept();
        });
        shown.editor->open(missing);
        QTRY_COMPARE(shownText, text.arg(QDir::toNativeSeparators(missing)));
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    }

    // "Öffnen"'s file dialog: the program's title and filters, Qt's buttons.
    void fileDialogSpeaksTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstFilter");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("German") << Language::German << "Rules.ini - Datei"
                                << "INI-Dateien (*.ini)" << QStringList{"Öffnen", "Abbrechen"};
        QTest::newRow("English") << Language::English << "Rules.ini file"
                                 << "INI files (*.ini)" << QStringList{"Open", "Cancel"};
    }

    // The title and filters come from the program, while the buttons carry Qt's translated texts.
    // Only the first filter is compared; value(0) yields an empty string if there are no filters.
    // Rejecting the dialog closes it without opening a file.
    void fileDialogSpeaksTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, title);
        QFETCH(QString, firstFilter);
        QFETCH(QStringList, buttons);
        WindowInLanguage shown(language);
        QString shownTitle;
        QStringList filters;
        QStringList shownButtons;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            shownTitle = dialog->windowTitle();
            filters = dialog->nameFilters();
            // Qt marks an Alt letter on its open button only while a folder is chosen.
            for (const QString &text : buttonTexts(dialog->findChild<QDialogButtonBox *>()->buttons()))
                shownButtons.append(TestWidgets::caption(text));
            dialog->reject();
        });
        QVERIFY(shown.editor->click(FrmMain::Open));
        QTRY_COMPARE(shownTitle, title);
        QCOMPARE(filters.value(0), firstFilter);
        QCOMPARE(shownButtons, buttons);
    }

    // The overview, a window of the change list component, names the categories as the editor does:
    // one node for each, with the entries the editor gives in the language.
    void overviewSpeaksTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QString>("entry");
        QTest::newRow("German") << Language::German << "Übersicht der Veränderungen"
                                << QStringList{"Allgemein", "Tiberium", "Gebäude", "Einheiten", "Infanterie",
                                               "Flugzeuge", "Waffen",   "Gelände", "Übrige"}
                                << "VeteranRatio = 2.5 (statt: ";
        QTest::newRow("English") << Language::English << "Overview of the changes"
                                 << QStringList{"General",  "Tiberium", "Buildings", "Vehicles", "Infantry",
                                                "Aircraft", "Weapons",  "Terrain",   "Other"}
                                 << "VeteranRatio = 2.5 (instead of: ";
    }

    // Opens the editor's workFile and waits until the Overview button is enabled, then looks for
    // the change list's window among the top-level widgets. The categories must match the tab
    // captions without & markers, in the same order. Only the start of the first General entry is
    // compared, so whatever follows "statt:" or "instead of:" is left open.
    void overviewSpeaksTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, title);
        QFETCH(QStringList, categories);
        QFETCH(QString, entry);
        WindowInLanguage shown(language);
        shown.editor->open(shown.editor->workFile);
        QTRY_VERIFY(shown.editor->window->Toolbar1Button(FrmMain::Overview)->isEnabled());
        QVERIFY(shown.editor->click(FrmMain::Overview));
        QTreeWidget *tree = nullptr;
        // The assignment inside QTRY_VERIFY keeps the tree from the poll that succeeds.
        QTRY_VERIFY((tree = visibleTree()) != nullptr);
        QCOMPARE(tree->window()->windowTitle(), title);
        QStringList shownCategories;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            shownCategories.append(tree->topLevelItem(i)->text(0));
        QCOMPARE(shownCategories, categories);
        // The fixture's defaults lack the key: its entry names no default value.
        const QTreeWidgetItem *general = tree->topLevelItem(0);
        // Checked first, so the lookups below never index into an empty category or group:
        // category, then its first child, then that child's first child.
        QVERIFY(general->childCount() > 0 && general->child(0)->childCount() > 0);
        QVERIFY2(general->child(0)->child(0)->text(0).startsWith(entry),
                 qPrintable(general->child(0)->child(0)->text(0)));
        // Closing the window hides it; visibleTree skips hidden windows, so a later row cannot
        // pick up this tree.
        tree->window()->close();
    }

    // The general page describes its keys, and a unit's field explains its key, in the language.
    void keysAreExplainedInTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("costType");
        QTest::newRow("German") << Language::German
                                << "Zerstörter Wert (Vielfaches des eigenen Preises) bis zur Beförderung"
                                << "Typ: Zahl";
        QTest::newRow("English") << Language::English
                                 << "Value destroyed (multiple of own cost) needed for a promotion"
                                 << "Type: number";
    }

    // VeteranRatio may sit in any of GeneralPage's category grids, so the loop stops at the first
    // grid that lists it and takes that grid's description.
    void keysAreExplainedInTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, description);
        QFETCH(QString, costType);
        WindowInLanguage shown(language);
        shown.editor->open(shown.editor->workFile);
        auto *general = shown.editor->window->findChild<GeneralPage *>();
        QVERIFY(general);
        QString described;
        for (int i = 0; i < GeneralPage::CategoryCount && described.isEmpty(); ++i) {
            if (general->VGrid(i)->Items().contains(QStringLiteral("VeteranRatio")))
                described = general->VGrid(i)->Description(QStringLiteral("VeteranRatio"));
        }
        QCOMPARE(described, description);

        auto *grid = shown.editor->window->findChild<CtlUnitGrid *>(QStringLiteral("BuildingGrid"));
        // ShowUnitNamed reports whether GAPOWR was found. The price field is then found by its
        // tooltip, which starts with "Cost" and a line break, rather than by its object name.
        QVERIFY(grid->ShowUnitNamed(QStringLiteral("GAPOWR")));
        // The price's field explains its key, Cost, with its type.
        QString explained;
        for (const QWidget *field : grid->findChildren<QWidget *>()) {
            if (field->toolTip().startsWith(QStringLiteral("Cost\n")))
                explained = field->toolTip();
        }
        // Only the type line is checked, and the whole tooltip is printed on failure.
        QVERIFY2(explained.contains(costType), qPrintable(explained));
    }

    // "Sprache" remembers the choice for the next start and says so in the window's language.
    void languageChoiceIsRemembered()
    {
        WindowInLanguage shown(Language::German);
        auto *button =
            TestWidgets::child<QToolButton>(*shown.editor->window, QStringLiteral("LanguageButton"));

        chooseFromMenu(button, QStringLiteral("English"));
        QCOMPARE(LanguageChoice::remembered(), std::optional(Language::English));
        QCOMPARE(MessageBox::lastShown()->text,
                 QStringLiteral("Die gewählte Sprache gilt ab dem nächsten Start von Zindelkor."));
        QCOMPARE(LanguageChoice::choose(QString()), Language::English);

        chooseFromMenu(button, QStringLiteral("Deutsch"));
        QCOMPARE(LanguageChoice::remembered(), std::optional(Language::German));
        QCOMPARE(MessageBox::lastShown()->text,
                 QStringLiteral("Diese Sprache gilt auch bei den nächsten Starts."));
    }

    // The menu marks the remembered language, in a window built in the other one too.
    void menuMarksTheRememberedLanguage()
    {
        // Stored before the window exists, so the menu's check must come from the stored choice
        // and not from the installed German.
        LanguageChoice::remember(Language::English);
        WindowInLanguage shown(Language::German);
        auto *button =
            TestWidgets::child<QToolButton>(*shown.editor->window, QStringLiteral("LanguageButton"));
        QStringList checked;
        for (const QAction *action : button->menu()->actions()) {
            if (action->isChecked())
                checked.append(action->text());
        }
        QCOMPARE(checked, QStringList{QStringLiteral("English")});
    }

private:
    // The change list's tree in a shown window.
    static QTreeWidget *visibleTree()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("Tree"));
                tree && window->isVisible())
                return tree;
        }
        return nullptr;
    }

    // Clicks the button where it is seen and the entry of its menu where that is seen.
    void chooseFromMenu(QToolButton *button, const QString &entry)
    {
        MessageBox::resetLastShown();
        MessageBox::setNextAnswer();
        bool chosen = false;
        QTimer::singleShot(50, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *action : menu->actions()) {
                if (action->text() == entry) {
                    // Clicks at the centre of the action's geometry in menu coordinates, where a
                    // user's click would land.
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    chosen = true;
                }
            }
        });
        QVERIFY(TestWidgets::clickVisible(button));
        QTRY_VERIFY(chosen);
        // The notice may come only after the click has been handled, so it is polled.
        QTRY_VERIFY(MessageBox::lastShown().has_value());
    }
};

// Creates the application the windows need and runs every private slot, once for each _data row.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
