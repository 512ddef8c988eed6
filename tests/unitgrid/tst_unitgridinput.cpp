// The unit grid as a user meets it: mouse clicks sent to its window at the point where a
// control is seen, so a control covered by another gets none, and keys typed into the
// focused field.
#include "CtlUnitGrid.h"
#include "InsetFrame.h"
#include "NumberFieldMark.h"
#include "TestWidgets.h"
#include "Twips.h"
#include "UnitGridTestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace UnitGridTestSupport;
using TestWidgets::child;

namespace {

// Three buildings whose ids are the ones the unit's Prerequisite value "GAPILE,GAWEAP,PROC" names.
// prerequisitesTakeTheirClicks expects the list to show their display names in this same order.
const QList<std::shared_ptr<const BuildingType>> Buildings{makeBuilding("GAPILE", "Kaserne"),
                                                           makeBuilding("GAWEAP", "Waffenfabrik"),
                                                           makeBuilding("PROC", "Raffinerie")};

// A grid of the kind with one unit that needs three buildings, shown in an active window.
struct ShownGrid {
    // Declared before unit, so the grid already exists when the constructor body fills it.
    CtlUnitGrid grid;
    std::shared_ptr<UnitValueType> unit;

    // The unit's items always start with its Prerequisite entry, followed by the caller's items. A
    // second unit, UNIT2, with no items goes into the grid as well, so the grid never holds a
    // single unit. The same three buildings are passed for every kind.
    explicit ShownGrid(int kind, const QList<Item> &items = {})
    {
        QList<Item> all{{"Prerequisite", "GAPILE,GAWEAP,PROC", ""}};
        all.append(items);
        unit = makeUnit("UNIT1", "Erste Einheit", all);
        fillGrid(grid, kind, {unit, makeUnit("UNIT2", "Zweite Einheit")}, Buildings);
        showGrid(grid, 8895, 6000);
        // The window must be active for keys to reach QApplication::focusWidget() and for clicks
        // to move focus. typedChoiceIsStoredAsTyped compares against that focus widget.
        QApplication::setActiveWindow(&grid);
        QVERIFY(QTest::qWaitForWindowActive(&grid));
    }

    // Looks a control up by its object name, such as "LValue(22)", anywhere under the grid.
    template <typename T> T *control(const QString &name) const { return child<T>(grid, name); }

    // Mouse events go to the grid's window, so a point inside a widget is first turned into grid
    // coordinates.
    QPoint pointOf(const QWidget *widget, QPoint inside) { return widget->mapTo(&grid, inside); }
    void clickAt(const QWidget *widget, QPoint inside)
    {
        // The click goes to the window handle, not to the widget. Qt then delivers it to whichever
        // widget lies on top at that point, so a control covered by another gets nothing, as a
        // user would see.
        QTest::mouseClick(grid.windowHandle(), Qt::LeftButton, {}, pointOf(widget, inside));
    }
    void clickCentre(const QWidget *widget) { clickAt(widget, widget->rect().center()); }
};

// Rows are read top to bottom, so the comparisons also check the order of the entries.
QStringList entryTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// The kinds of widget the sweep in everyVisibleControlTakesItsClicks checks. Labels and plain
// frames are passed over, since covering them loses no input.
bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractItemView *>(widget);
}

// Where a key goes: to the list of matches while it is open, else to the focused field.
QWidget *keyTarget(const QComboBox *choice)
{
    // The choice must have a completer, as an editable combo box does. The popup only counts while
    // it is visible.
    QWidget *matches = choice->completer()->popup();
    return matches->isVisible() ? matches : QApplication::focusWidget();
}

void typeInto(const QComboBox *choice, const QString &text)
{
    // Ctrl+A first selects the whole present text, so the typed characters replace it instead of
    // being added to it. This is what lets the second round in typedChoiceIsStoredAsTyped type
    // over the stored value.
    QTest::keyClick(keyTarget(choice), Qt::Key_A, Qt::ControlModifier);
    // The target is looked up again before each character, because a character can open or close
    // the list of matches. Each character is sent as its Latin-1 key.
    for (const QChar c : text)
        QTest::keyClick(keyTarget(choice), c.toLatin1());
}

} // namespace

class TestUnitGridInput : public QObject {
    Q_OBJECT

private slots:
    // One data table serves two tests: their own _data slots call it.
    void kinds_data();
    void prerequisitesTakeTheirClicks_data() { kinds_data(); }
    void prerequisitesTakeTheirClicks();
    void everyVisibleControlTakesItsClicks_data() { kinds_data(); }
    void everyVisibleControlTakesItsClicks();
    void typedChoiceIsStoredAsTyped_data();
    void typedChoiceIsStoredAsTyped();
    void popupOpensOnShownValue_data();
    void popupOpensOnShownValue();
    void longValueShowsItsStart();
    void choosingSelectedFilterEntryShowsListFromTop();
    void numberFieldShowsWhatTheGameCannotRead_data();
    void numberFieldShowsWhatTheGameCannotRead();
};

// The kind numbers as fillGrid takes them; each row name tells which kind of unit the grid then
// shows.
void TestUnitGridInput::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("vehicles") << 1;
    QTest::newRow("buildings") << 2;
    QTest::newRow("infantry") << 3;
    QTest::newRow("aircraft") << 4;
}

// Clicks on the prerequisite list, then one removal through Command2. Both the list and the unit's
// stored value must drop the chosen building, and the grid must report exactly one change.
void TestUnitGridInput::prerequisitesTakeTheirClicks()
{
    QFETCH(int, kind);
    ShownGrid shown(kind);
    auto *list = shown.control<QListWidget>("LValue(22)");
    QCOMPARE(entryTexts(list), (QStringList{"Kaserne", "Waffenfabrik", "Raffinerie"}));

    // The second and third entries lie on the lower half of the list.
    shown.clickAt(list->viewport(), list->visualItemRect(list->item(2)).center());
    // The third entry is clicked before the second, so each click must change the current row. A
    // list that ignored clicks would fail at once.
    QCOMPARE(list->currentRow(), 2);
    shown.clickAt(list->viewport(), list->visualItemRect(list->item(1)).center());
    QCOMPARE(list->currentRow(), 1);

    // The spy starts after the selection clicks, so only the removal is counted.
    QSignalSpy spy(&shown.grid, &CtlUnitGrid::ValueChange);
    // With row 1 (Waffenfabrik) current, the click must take out exactly that entry. GAWEAP then
    // disappears from the middle of the stored text.
    shown.clickCentre(shown.control<QWidget>("Command2"));
    QCOMPARE(entryTexts(list), (QStringList{"Kaserne", "Raffinerie"}));
    QCOMPARE(valueOf(*shown.unit, "Prerequisite"), QStringLiteral("GAPILE,PROC"));
    QCOMPARE(spy.count(), 1);
}

void TestUnitGridInput::everyVisibleControlTakesItsClicks()
{
    QFETCH(int, kind);
    ShownGrid shown(kind);
    // A taller window puts more of the property page on screen. Controls whose centre still lies
    // outside the viewport are skipped.
    shown.grid.resize(Twips::size(8895, 12000));
    const QWidget *viewport = shown.control<InsetFrame>("PropShape")->Viewport();
    // The visible part of the scrolled page, in grid coordinates. Only a centre inside it can be
    // clicked at all.
    const QRect seen(viewport->mapTo(&shown.grid, QPoint(0, 0)), viewport->size());

    int checked = 0;
    for (QWidget *widget : shown.control<QWidget>("PropSubShape")->findChildren<QWidget *>()) {
        const QPoint centre = shown.pointOf(widget, widget->rect().center());
        // Hidden controls and those scrolled out of view are not checked. Only what a user could
        // try to click counts.
        if (!isControl(widget) || !widget->isVisibleTo(&shown.grid) || !seen.contains(centre))
            continue;
        // childAt gives the topmost widget at the point, the one a real click would reach. That
        // may be a part of the control, such as a combo box's line edit or a list's viewport, so
        // any descendant counts as a hit.
        const QWidget *hit = shown.grid.childAt(centre);
        QVERIFY2(hit && (hit == widget || widget->isAncestorOf(hit)),
                 qPrintable(widget->objectName() + " is covered by " +
                            (hit ? hit->objectName() + " " + hit->metaObject()->className() : QString())));
        ++checked;
    }
    // Makes sure the sweep really met many controls. A wrong container name or an empty page would
    // otherwise pass with nothing checked.
    QVERIFY(checked > 40);
}

void TestUnitGridInput::typedChoiceIsStoredAsTyped_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");

    // "120mmx" stands before "120mm" in the weapon list.
    QTest::newRow("weapon that begins another") << 1 << "DValue(14)"
                                                << "Primary"
                                                << "120mm";
    // "Yel" and "YELLOW" differ in case from what the colour list holds, yet must be stored
    // exactly as typed, not completed or re-cased.
    QTest::newRow("start of a colour, other case") << 3 << "IDValue(0)"
                                                   << "Pip"
                                                   << "Yel";
    QTest::newRow("colour in other case") << 3 << "IDValue(0)"
                                          << "Pip"
                                          << "YELLOW";
    QTest::newRow("start of an armour") << 2 << "DValue(1)"
                                        << "Armor"
                                        << "woo";
    // A value the list does not hold at all must still be taken.
    QTest::newRow("value not in the list") << 4 << "DValue(15)"
                                           << "Secondary"
                                           << "Laser";
}

void TestUnitGridInput::typedChoiceIsStoredAsTyped()
{
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    ShownGrid shown(kind);
    auto *choice = shown.control<QComboBox>(field);
    QSignalSpy spy(&shown.grid, &CtlUnitGrid::ValueChange);

    // The click lands 5 px from the left of the text, far from the arrow at the right end, so it
    // places the cursor without opening the list. Focus is expected on the combo box itself.
    shown.clickAt(choice->lineEdit(), QPoint(5, choice->lineEdit()->height() / 2));
    QCOMPARE(QApplication::focusWidget(), choice);
    typeInto(choice, typed);
    // Tab commits the text and moves focus on. If the list of matches is open, the key goes to it
    // instead.
    QTest::keyClick(keyTarget(choice), Qt::Key_Tab);
    QVERIFY(!choice->hasFocus());
    QCOMPARE(choice->currentText(), typed);
    QCOMPARE(valueOf(*shown.unit, key), typed);
    // The third argument of the last ValueChange must carry the text exactly as it was typed.
    QCOMPARE(spy.last().at(2).toString(), typed);

    // Return takes what was typed, too.
    shown.clickAt(choice->lineEdit(), QPoint(5, choice->lineEdit()->height() / 2));
    // Types over the value stored by the first round, since typeInto selects all first.
    typeInto(choice, typed);
    QTest::keyClick(keyTarget(choice), Qt::Key_Return);
    QCOMPARE(choice->currentText(), typed);
    QCOMPARE(valueOf(*shown.unit, key), typed);
}

void TestUnitGridInput::popupOpensOnShownValue_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("typed");

    QTest::newRow("weapon from the rules") << 1 << "DValue(14)"
                                           << "Primary"
                                           << "Vulcan" << false;
    QTest::newRow("colour from the rules") << 3 << "IDValue(0)"
                                           << "Pip"
                                           << "red" << false;
    QTest::newRow("typed armour") << 2 << "DValue(1)"
                                  << "Armor"
                                  << "heavy" << true;
}

void TestUnitGridInput::popupOpensOnShownValue()
{
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, typed);
    // Rows with typed false load the value with the unit. The typed row starts without the key and
    // enters the value through the field, so both ways of getting a value are checked.
    ShownGrid shown(kind, typed ? QList<Item>{} : QList<Item>{{key, value, ""}});
    auto *choice = shown.control<QComboBox>(field);
    if (typed) {
        shown.clickAt(choice->lineEdit(), QPoint(5, choice->lineEdit()->height() / 2));
        typeInto(choice, value);
        QTest::keyClick(keyTarget(choice), Qt::Key_Tab);
    }
    QCOMPARE(choice->currentText(), value);

    // The arrow at the right end opens the list.
    shown.clickAt(choice, QPoint(choice->width() - 4, choice->height() / 2));
    // The popup appears asynchronously, hence the retrying check.
    QTRY_VERIFY(choice->view()->isVisible());
    // The popup's current entry must be the value shown in the field, whether it came from the
    // rules or was typed.
    QCOMPARE(choice->view()->currentIndex().data().toString(), value);
    // Escape closes the list without taking an entry, so the field keeps its value.
    QTest::keyClick(choice->view(), Qt::Key_Escape);
    QTRY_VERIFY(!choice->view()->isVisible());
    QCOMPARE(choice->currentText(), value);
}

void TestUnitGridInput::longValueShowsItsStart()
{
    // A value far longer than the field. Its start, not its end, must be in view: the cursor sits
    // at 0 with nothing selected.
    ShownGrid shown(2, {{"Owner", "GDI,Nod,Scion,Mutanten,Zivilisten", ""}});
    auto *owner = shown.control<QComboBox>("DValue(3)");
    QCOMPARE(owner->currentText(), QStringLiteral("GDI,Nod,Scion,Mutanten,Zivilisten"));
    QCOMPARE(owner->lineEdit()->cursorPosition(), 0);
    QVERIFY(!owner->lineEdit()->hasSelectedText());
}

void TestUnitGridInput::choosingSelectedFilterEntryShowsListFromTop()
{
    // Twelve units at a height of 4815 give enough rows for the scroll bar to move at least three
    // steps.
    CtlUnitGrid grid;
    QList<std::shared_ptr<UnitValueType>> units;
    for (int i = 0; i < 12; ++i)
        units.append(makeUnit(QStringLiteral("U%1").arg(i), QStringLiteral("Einheit %1").arg(i)));
    fillGrid(grid, 1, units);
    showGrid(grid, 8895, 4815);
    auto *bar = child<QScrollBar>(grid, "VScroll");
    QVERIFY(bar->maximum() >= 3);

    // Scroll down with the bar's lower arrow, then put the first row's unit on the page.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(grid.windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(&grid, QPoint(bar->width() / 2, bar->height() - 3)));
    // Positions count from 0, so after three steps the first row holds the fourth unit, "Einheit
    // 3".
    QCOMPARE(bar->value(), 3);
    // A click on the first row's image makes its unit the selected one, whose name TxtUnitName
    // shows.
    QTest::mouseClick(grid.windowHandle(), Qt::LeftButton, {},
                      child<QWidget>(grid, "UImage(1)")->mapTo(&grid, QPoint(20, 20)));
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), QStringLiteral("Einheit 3"));

    // Choosing filter entry 0 again must reset the bar to 0. The first row then shows U0, and the
    // selection follows it to "Einheit 0".
    chooseFilterEntry(grid, 0);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(child<QWidget>(grid, "UImage(1)")->toolTip(), QStringLiteral("U0: Einheit 0"));
    QCOMPARE(child<QLabel>(grid, "TxtUnitName")->text(), QStringLiteral("Einheit 0"));
}

// The game reads the number at a value's start: only a text without one is marked, and it is
// stored all the same.
void TestUnitGridInput::numberFieldShowsWhatTheGameCannotRead_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("marked");
    // "6;1" and "12a" start with a number the game reads, so they stay unmarked. "-" and "abc" do
    // not.
    QTest::newRow("a number") << "1200" << false;
    QTest::newRow("a number with a note after it") << "6;1" << false;
    QTest::newRow("a number and letters") << "12a" << false;
    QTest::newRow("letters") << "abc" << true;
    QTest::newRow("a sign alone") << "-" << true;
    // An empty field is not marked.
    QTest::newRow("nothing") << "" << false;
}

void TestUnitGridInput::numberFieldShowsWhatTheGameCannotRead()
{
    QFETCH(QString, typed);
    QFETCH(bool, marked);
    ShownGrid shown(2);
    auto *price = shown.control<QLineEdit>("Value(0)");
    // Kept so the test can check that the mark's text is put before the design tool tip and never
    // replaces it.
    const QString designToolTip = price->toolTip();
    shown.clickCentre(price);
    // Select all and Delete clear the field first. The "nothing" row then leaves it empty.
    QTest::keyClick(price, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(price, Qt::Key_Delete);
    QTest::keyClicks(price, typed);

    QCOMPARE(NumberFieldMark::isShown(price), marked);
    QCOMPARE(price->toolTip().startsWith(QLatin1String("Das Spiel liest hier keine Zahl")), marked);
    QVERIFY(price->toolTip().endsWith(designToolTip));
    // The typed text is stored even when it is marked.
    QCOMPARE(valueOf(*shown.unit, "Cost"), typed);
}

QTEST_MAIN(TestUnitGridInput)
#include "tst_unitgridinput.moc"
