// The editor with the keyboard alone: Tab in the order the fields are seen, Ctrl+Tab and
// Ctrl+PgDn through the pages, Alt with a letter onto tabs and buttons, and Alt never typing.
#include "EditorWindow.h"
#include "FrmAllValues.h"
#include "FrmMain.h"
#include "TestWidgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QtTest>

using TestWidgets::child;

namespace {

// Wraps EditorWindow so that each test gets a window opened on workFile and active before any key
// is sent. Every key press here goes to QApplication::focusWidget(), and that is only set while a
// window of the application is active.
struct Editor : EditorWindow {
    Editor()
    {
        open(workFile);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    QTabBar *tabs() const { return child<QTabBar>(*window, QStringLiteral("TabMain")); }
    // The tab text goes through TestWidgets::caption before it is returned, so tests compare it
    // with the captions written in their data rows.
    QString currentTab() const { return TestWidgets::caption(tabs()->tabText(tabs()->currentIndex())); }

    // Clicks into a field of the shown page, as a user starts typing.
    bool clickInto(const QString &name) const
    {
        // Short-circuit order: a null field is never clicked. False means one of three things: no
        // visible field of that name, a failed click, or a field that did not take the focus.
        QWidget *field = shown(name);
        return field && TestWidgets::clickVisible(field) && field->hasFocus();
    }

    // The visible control of that name: every unit page has its own.
    QWidget *shown(const QString &name) const
    {
        // findChildren searches all descendants, so each unit page's control of this name is
        // found. The first visible one in findChildren order wins. The result is nullptr when none
        // is visible, for example when its page is not the shown one.
        const QList<QWidget *> named = window->findChildren<QWidget *>(name);
        for (QWidget *widget : named) {
            if (widget->isVisible())
                return widget;
        }
        return nullptr;
    }
};

// The key goes to whichever widget holds the focus now, as a user's key would. Key and modifiers
// come in as int because the data tables store them that way.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// A field as a test names it: its object name, or for a row of a value grid the row's key,
// the caption that the row creates just before its field.
QString nameOf(const QWidget *widget)
{
    // An object name takes precedence over any caption.
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    // The parent's children list is in creation order, so walking back from the widget's own index
    // finds the nearest QLabel made before it. For children [QLabel "InitialVeteran", unnamed spin
    // box], the spin box is named "InitialVeteran". If no label comes before it, the name is "?".
    const QObjectList siblings = widget->parent()->children();
    for (qsizetype i = siblings.indexOf(widget) - 1; i >= 0; --i) {
        if (const auto *label = qobject_cast<const QLabel *>(siblings.at(i)))
            return label->text();
    }
    return QStringLiteral("?");
}

// The fields that Tab reaches one after the other, the focused one first.
QStringList tabbing(int presses)
{
    // The focused field is the first entry, so a list of n names costs n-1 Tab presses. The 39
    // names of the Einheiten row need 38.
    QStringList names{nameOf(QApplication::focusWidget())};
    for (int i = 1; i < presses; ++i) {
        press(Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        // If focus goes to nothing or to a hidden widget, the list ends with this marker, so the
        // failing QCOMPARE shows where the order broke.
        if (!focused || !focused->isVisible())
            return names << QStringLiteral("(nothing seen)");
        names.append(nameOf(focused));
    }
    return names;
}

// The letters that Alt reaches among texts ("&&" is a plain "&").
QString mnemonics(const QStringList &texts)
{
    QString letters;
    for (const QString &text : texts) {
        // "&&" is replaced by two characters of the same length, so indices still match the
        // original text. Only the first single '&' counts. Example: "A&&B &Cut" becomes "A__B
        // &Cut", so at is 5 and the letter is 'c'.
        const qsizetype at = QString(text).replace(QLatin1String("&&"), QLatin1String("__")).indexOf(u'&');
        // A trailing '&' has no letter after it, and a text without '&' adds nothing.
        if (at >= 0 && at + 1 < text.size())
            letters.append(text.at(at + 1).toLower());
    }
    return letters;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a page caption with the exact focus sequence expected from USearch onward.
    void unitPageTabsInVisualOrder_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("order");
        // The left strip top to bottom; the page's header; its general values in the left column,
        // then the right one; the kind's values likewise; then every check box top to bottom.
        QTest::newRow("Einheiten") << "Einheiten"
                                   << QStringList{"USearch",    "CmdNew",    "Check1",     "CmdAllValues",
                                                  "Value(0)",   "DValue(1)", "Value(2)",   "Value(13)",
                                                  "Value(16)",  "DValue(3)", "Value(4)",   "DValue(14)",
                                                  "DValue(15)", "Command1",  "LValue(22)", "Command2",
                                                  "UValue(0)",  "UValue(1)", "UValue(5)",  "UValue(6)",
                                                  "Command3",   "Command4",  "UValue(7)",  "Check(5)",
                                                  "Check(6)",   "Check(12)", "Check(7)",   "Check(8)",
                                                  "Check(9)",   "Check(10)", "Check(17)",  "Check(11)",
                                                  "Check(19)",  "Check(20)", "Check(21)",  "Check(18)",
                                                  "UCheck(2)",  "UCheck(3)", "UCheck(4)"};
        // The construction yard cannot be built: its tech level field is disabled and Tab passes it.
        QTest::newRow("Gebäude") << "Gebäude"
                                 << QStringList{
                                        "USearch",    "CmdNew",     "Check1",    "CmdAllValues", "Value(0)",
                                        "DValue(1)",  "Value(2)",   "Value(13)", "DValue(3)",    "Value(4)",
                                        "DValue(14)", "DValue(15)", "Command1",  "LValue(22)",   "Command2",
                                        "BValue(0)",  "BValue(1)",  "Check(5)",  "Check(6)",     "Check(12)",
                                        "Check(7)",   "Check(8)",   "Check(9)",  "Check(10)",    "Check(17)",
                                        "Check(11)",  "Check(19)",  "Check(20)", "Check(21)",    "Check(18)",
                                        "BCheck(2)",  "BCheck(3)",  "BCheck(4)", "BCheck(5)",    "BCheck(6)"};
    }

    void unitPageTabsInVisualOrder()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, order);
        Editor editor;
        QVERIFY(editor.selectTab(caption));
        // Clicking into USearch puts the focus at the top of the left strip, so Tab starts where
        // the expected order does.
        QVERIFY(editor.clickInto(QStringLiteral("USearch")));
        QCOMPARE(tabbing(int(order.size())), order);
    }

    void generalPageTabsThroughItsRows()
    {
        Editor editor;
        QVERIFY(editor.selectTab(QStringLiteral("Allgemein")));
        QVERIFY(editor.clickInto(QStringLiteral("AlgSearch")));
        // Row by row, also the rows below the view: Tab scrolls them into it.
        const QStringList order{"AlgSearch",    "VeteranRatio", "VeteranCombat",
                                "VeteranSpeed", "VeteranSight", "VeteranArmor",
                                "VeteranROF",   "VeteranCap",   "InitialVeteran"};
        QCOMPARE(tabbing(int(order.size())), order);
        // Shift+Tab back from InitialVeteran must land on VeteranCap. It must also leave it
        // visible, so backwards tabbing scrolls too.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("VeteranCap"));
        QVERIFY(QApplication::focusWidget()->isVisible());
    }

    void pageKeysSwitchPages_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("field"); // where the cursor is when the keys are pressed
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("reached");
        // Modifiers are stored as int in this table and turned back into Qt::KeyboardModifiers
        // when pressed.
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+Tab") << "Allgemein"
                                  << "AlgSearch" << int(Qt::Key_Tab) << ctrl << "Tiberium";
        QTest::newRow("Ctrl+PgDn") << "Tiberium"
                                   << "Text4" << int(Qt::Key_PageDown) << ctrl << "Gebäude";
        // The platform reports Shift+Tab as Backtab.
        QTest::newRow("Ctrl+Shift+Tab") << "Gebäude"
                                        << "Value(0)" << int(Qt::Key_Backtab)
                                        << int(Qt::ControlModifier | Qt::ShiftModifier) << "Tiberium";
        // Ctrl+PgUp from the first tab goes round to the last one.
        QTest::newRow("Ctrl+PgUp wraps") << "Allgemein"
                                         << "AlgSearch" << int(Qt::Key_PageUp) << ctrl << "Übrige";
        QTest::newRow("Ctrl+Tab after the terrain") << "Gelände"
                                                    << "Perzent(0)" << int(Qt::Key_Tab) << ctrl << "Übrige";
        QTest::newRow("Ctrl+Tab wraps") << "Übrige"
                                        << "SectionSearch" << int(Qt::Key_Tab) << ctrl << "Allgemein";
    }

    void pageKeysSwitchPages()
    {
        QFETCH(QString, start);
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, reached);
        Editor editor;
        QVERIFY(editor.selectTab(start));
        // shown() checks only visibility, so a disabled field is still found. It is then left
        // unclicked, and the key goes to whatever holds the focus after selectTab.
        QWidget *box = editor.shown(field);
        QVERIFY(box);
        // A disabled speed box takes no click: the terrain's first type lets nothing pass.
        if (box->isEnabled())
            QVERIFY(editor.clickInto(field));
        press(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(editor.currentTab(), reached);
    }

    void mnemonicReachesTab_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("reached");
        // Each pair is the letter that Alt should take to the tab with that caption. The caption
        // doubles as the row name.
        const std::array<std::pair<int, const char *>, 9> tabs{{{Qt::Key_A, "Allgemein"},
                                                                {Qt::Key_T, "Tiberium"},
                                                                {Qt::Key_G, "Gebäude"},
                                                                {Qt::Key_E, "Einheiten"},
                                                                {Qt::Key_I, "Infanterie"},
                                                                {Qt::Key_F, "Flugzeuge"},
                                                                {Qt::Key_W, "Waffen"},
                                                                {Qt::Key_N, "Gelände"},
                                                                {Qt::Key_B, "Übrige"}}};
        for (const auto &[key, caption] : tabs)
            QTest::newRow(caption) << key << QString::fromUtf8(caption);
    }

    void mnemonicReachesTab()
    {
        QFETCH(int, key);
        QFETCH(QString, reached);
        Editor editor;
        // From a unit page whose price field has the cursor, whose text Alt must leave alone.
        QVERIFY(editor.selectTab(reached == QLatin1String("Flugzeuge") ? QStringLiteral("Infanterie")
                                                                       : QStringLiteral("Flugzeuge")));
        QVERIFY(editor.clickInto(QStringLiteral("Value(0)")));
        // qobject_cast gives null if the focused widget is not a QLineEdit, and then the QVERIFY
        // below stops the test.
        auto *price = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(price);
        const QString before = price->text();
        press(key, Qt::AltModifier);
        QCOMPARE(editor.currentTab(), reached);
        // An unchanged price text shows that Alt with the letter was not also typed into the
        // field.
        QCOMPARE(price->text(), before);
    }

    void mnemonicReachesButton_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("heading"); // of the table that the button opens
        QTest::newRow("Alle Werte of a unit") << "Gebäude" << int(Qt::Key_R) << "[GACNST]";
        // The page shows the first weapon of the list and its warhead.
        QTest::newRow("Alle Werte of a weapon") << "Waffen" << int(Qt::Key_R) << "[VulcanTower]";
        QTest::newRow("Alle Werte of a warhead") << "Waffen" << int(Qt::Key_L) << "[SA]";
    }

    void mnemonicReachesButton()
    {
        QFETCH(QString, caption);
        QFETCH(int, key);
        QFETCH(QString, heading);
        Editor editor;
        QVERIFY(editor.selectTab(caption));
        press(key, Qt::AltModifier);
        FrmAllValues *table = nullptr;
        // QTRY_VERIFY polls until the table exists as a descendant of the window and is shown. The
        // assignment inside the condition leaves table set for the next line.
        QTRY_VERIFY((table = editor.window->findChild<FrmAllValues *>()) && table->isVisible());
        // Only the start of the heading is compared. On failure the whole heading is printed.
        QVERIFY2(table->Heading->text().startsWith(heading), qPrintable(table->Heading->text()));
    }

    void mnemonicHinzufuegenAsksForTheCopy()
    {
        Editor editor;
        QVERIFY(editor.selectTab(QStringLiteral("Einheiten")));
        QString asked;
        // The zero-delay timer runs once the event loop turns, inside a modal dialog's own loop or
        // inside QTRY_COMPARE's waiting. From there a parentless timer checks every 20 ms for a
        // modal widget. It records that widget's object name, closes it and schedules its own
        // deletion. asked is captured by reference, which holds because QTRY_COMPARE keeps this
        // function alive while it waits.
        QTimer::singleShot(0, [&asked] {
            QTimer *poll = new QTimer;
            QObject::connect(poll, &QTimer::timeout, [&asked, poll] {
                if (QWidget *dialog = QApplication::activeModalWidget()) {
                    asked = dialog->objectName();
                    dialog->close();
                    poll->deleteLater();
                }
            });
            poll->start(20);
        });
        press(Qt::Key_H, Qt::AltModifier);
        // Waits until the poller has seen the dialog, failing if none with that object name
        // appears in time.
        QTRY_COMPARE(asked, QStringLiteral("FrmNewUnit"));
    }

    void noMnemonicTwiceOnAPage_data()
    {
        QTest::addColumn<QString>("caption");
        for (const char *caption : {"Allgemein", "Tiberium", "Gebäude", "Einheiten", "Infanterie",
                                    "Flugzeuge", "Waffen", "Gelände", "Übrige"})
            QTest::newRow(caption) << QString::fromUtf8(caption);
    }

    void noMnemonicTwiceOnAPage()
    {
        QFETCH(QString, caption);
        Editor editor;
        QVERIFY(editor.selectTab(caption));
        QStringList texts;
        // Tab texts and the texts of visible buttons are pooled, because Alt picks among tabs and
        // the current page's buttons together.
        for (int i = 0; i < editor.tabs()->count(); ++i)
            texts.append(editor.tabs()->tabText(i));
        const QList<QAbstractButton *> buttons = editor.window->findChildren<QAbstractButton *>();
        for (const QAbstractButton *button : buttons) {
            if (button->isVisible())
                texts.append(button->text());
        }
        const QString letters = mnemonics(texts);
        // There must be at least as many mnemonic letters as tabs.
        QVERIFY(letters.size() >= editor.tabs()->count());
        // Every letter must occur once. On failure the message gives the letter and all texts
        // joined by '|'.
        for (const QChar letter : letters)
            QVERIFY2(letters.count(letter) == 1, qPrintable(QString(letter) + u' ' + texts.join(u'|')));
    }

    void altNeverTypesIntoAField_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Alt+5") << int(Qt::Key_5);
        QTest::newRow("Alt+Q") << int(Qt::Key_Q);
        QTest::newRow("Alt+K") << int(Qt::Key_K);
    }

    void altNeverTypesIntoAField()
    {
        QFETCH(int, key);
        Editor editor;
        QVERIFY(editor.selectTab(QStringLiteral("Einheiten")));
        QVERIFY(editor.clickInto(QStringLiteral("Value(0)")));
        auto *price = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        const QString before = price->text();
        // Alt with a digit or a letter must neither change the price nor mark the window modified.
        press(key, Qt::AltModifier);
        QCOMPARE(price->text(), before);
        QVERIFY(!editor.window->isWindowModified());
        // Without Alt the same key types.
        press(key);
        // Exactly one more character without Alt shows that the field accepts this key, so the
        // unchanged text after Alt is not just the field refusing it.
        QCOMPARE(price->text().size(), before.size() + 1);
    }
};

// QTEST_MAIN creates the application and runs the private slots in turn. Each data function feeds
// the test of the same name without the suffix.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
