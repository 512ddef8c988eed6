/*
 * Tests for CtlValueGrid, a scrolled list of rows, each with a bold name caption, a line edit or
 * check box, a description label and, when the row has a default, a default button. The tests add
 * rows with AddItem, most then call RefreshList, and they check the ItemChange signals, the
 * changed flag and the difference marks that edits and default buttons bring about. Other tests
 * check how the scroll bar's range, starting at 1, and the row positions follow the grid's size.
 * The helpers find a row's widgets by searching children: the bold caption first, then an element
 * in the same parent at the caption's height. Rows are RowHeight apart, with the caption
 * CaptionTop below the row's top.
 */
#include "CtlValueGrid.h"
#include "DifferenceMark.h"
#include "PictureButton.h"
#include "TestWidgets.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {
using Change = QPair<QString, QString>;

// Keeps the first two arguments of each emission, key and value, in signal order. The third
// argument is left out here; marksFollowValues checks it directly.
QList<Change> changes(const QSignalSpy &spy)
{
    QList<Change> result;
    for (const QList<QVariant> &arguments : spy)
        result.append({arguments.at(0).toString(), arguments.at(1).toString()});
    return result;
}

// Bold text on a tint that the unmarked field does not have.
bool looksMarked(const QWidget *field)
{
    // Both must hold: a bold font, and a Base colour that differs from the application's palette
    // for that widget. A tint alone or bold alone does not count as marked.
    return field->font().bold() &&
           field->palette().color(QPalette::Base) != QApplication::palette(field).color(QPalette::Base);
}

// Bold is what tells a name caption apart from a description label with the same text. Returns
// nullptr when no row has that name.
QLabel *caption(const CtlValueGrid &grid, const QString &item)
{
    const QList<QLabel *> labels = grid.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text() == item && label->font().bold())
            return label;
    }
    return nullptr;
}

// The element of a row stands on the caption's line (same top offset in the design).
template <typename Element> Element *besideCaption(const CtlValueGrid &grid, const QString &item)
{
    const QLabel *label = caption(grid, item);
    if (!label)
        return nullptr;
    const QList<Element *> elements = label->parentWidget()->template findChildren<Element *>();
    for (Element *element : elements) {
        if (element->y() == label->y() && !element->isHidden())
            return element;
    }
    return nullptr;
}

// The first line edit holding that text, whether it is on screen or not.
QLineEdit *valueBox(const CtlValueGrid &grid, const QString &text)
{
    const QList<QLineEdit *> edits = grid.findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        if (edit->text() == text)
            return edit;
    }
    return nullptr;
}

// Counts only widgets whose exact class is QFrame, so a QLabel, itself a QFrame, is never counted.
// Only visible frames with a box shape are counted, which here are one per shown row.
int visiblePlainFrames(const CtlValueGrid &grid)
{
    int count = 0;
    const QList<QFrame *> frames = grid.findChildren<QFrame *>();
    for (const QFrame *frame : frames) {
        if (frame->metaObject() == &QFrame::staticMetaObject && frame->isVisible() &&
            frame->frameShape() == QFrame::Box)
            ++count;
    }
    return count;
}

// Row i gets key "Key<i>", value "v<i>", description "Beschreibung <i>" and default "d<i>".
// RefreshList runs once, after all the rows are added.
void addRows(CtlValueGrid &grid, int count)
{
    for (int i = 1; i <= count; ++i)
        grid.AddItem(QStringLiteral("Key%1").arg(i), QStringLiteral("v%1").arg(i),
                     QStringLiteral("Beschreibung %1").arg(i), QStringLiteral("d%1").arg(i));
    grid.RefreshList();
}

// A grid on screen at its design size, so the frame holds five whole rows.
class ShownGrid {
public:
    // Waits until the window is exposed, so the checks on visibility and geometry refer to a real
    // layout.
    ShownGrid()
    {
        grid.resize(Twips::size(6315, 5100));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
    }
    CtlValueGrid grid;
};

constexpr int RowHeight = 57; // 855 twips
// The caption of the n-th shown row sits at (n-1)*57+8. For example, the third shown row's caption
// is at 122.
constexpr int CaptionTop = 8; // 120 twips
} // namespace

class TstCtlValueGrid : public QObject {
    Q_OBJECT

private slots:
    void rowKindFollowsYesNoWords_data();
    void rowKindFollowsYesNoWords();
    void rowWithoutDefaultNeverShowsItsButton();
    void nameIsBoldDesignFace();
    void typingReportsWholeTextAndSetsFlag();
    void defaultButtonRestoresTextRow();
    void checkBoxReportsYesNoAndLeavesFlag();
    void checkBoxKeepsTheLinesSpelling();
    void defaultButtonRestoresCheckRow();
    void marksFollowValues();
    void unknownAndDuplicateNames();
    void scrollRange_data();
    void scrollRange();
    void scrollRangeFollowsShrinking();
    void singleStepMovesOneRowOutAndOneIn();
    void jumpRearrangesAllRows();
    void everyRowReachableAtAnyHeight_data();
    void everyRowReachableAtAnyHeight();
    void rowWidthsFollowControlWidth_data();
    void rowWidthsFollowControlWidth();
    void clearRemovesAllRows();
    void troughPagesArrowStepsWheelScrolls();
};

void TstCtlValueGrid::rowKindFollowsYesNoWords_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("checkRow");
    QTest::addColumn<bool>("checked");
    // A switch word makes the row a check box whatever its case. "1" and the empty text stay line
    // edits showing their text.
    QTest::newRow("yes") << "yes" << true << true;
    QTest::newRow("no") << "no" << true << false;
    // A switch word in any case is a check box, shown as the game reads it; a digit stays a number.
    QTest::newRow("Yes") << "Yes" << true << true;
    QTest::newRow("NO") << "NO" << true << false;
    QTest::newRow("true") << "true" << true << true;
    QTest::newRow("false") << "false" << true << false;
    QTest::newRow("1") << "1" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TstCtlValueGrid::rowKindFollowsYesNoWords()
{
    QFETCH(QString, value);
    QFETCH(bool, checkRow);
    QFETCH(bool, checked);

    CtlValueGrid grid;
    QSignalSpy spy(&grid, &CtlValueGrid::ItemChange);
    // The default "no" only supplies a default; the row's kind follows the value alone.
    grid.AddItem(QStringLiteral("FogOfWar"), value, QStringLiteral("Nebel"), QStringLiteral("no"));
    grid.RefreshList();

    // One row, read back as exactly the text given, with no change of case.
    QCOMPARE(grid.Count(), 1);
    QCOMPARE(grid.GetValue(QStringLiteral("FogOfWar")), value);
    auto *box = besideCaption<QCheckBox>(grid, QStringLiteral("FogOfWar"));
    auto *edit = besideCaption<QLineEdit>(grid, QStringLiteral("FogOfWar"));
    QCOMPARE(box != nullptr, checkRow);
    QCOMPARE(edit != nullptr, !checkRow);
    if (box)
        QCOMPARE(box->isChecked(), checked);
    else
        QCOMPARE(edit->text(), value);
    // Filling a row is no edit.
    QCOMPARE(spy.count(), 0);
    // Loading a value leaves the changed flag clear.
    QVERIFY(!grid.IsValueChanged(QStringLiteral("FogOfWar")));
}

void TstCtlValueGrid::rowWithoutDefaultNeverShowsItsButton()
{
    ShownGrid shown;
    CtlValueGrid &grid = shown.grid;
    // A row added without a default never gets a default button. This holds for a check row too,
    // given an explicit empty default.
    grid.AddItem(QStringLiteral("NoDefault"), QStringLiteral("3"), QStringLiteral("ohne"));
    grid.AddItem(QStringLiteral("WithDefault"), QStringLiteral("3"), QStringLiteral("mit"),
                 QStringLiteral("7"));
    grid.AddItem(QStringLiteral("CheckNoDefault"), QStringLiteral("yes"), QStringLiteral("ohne"), QString(),
                 true);
    grid.RefreshList();

    QVERIFY(!besideCaption<PictureButton>(grid, QStringLiteral("NoDefault")));
    QVERIFY(!besideCaption<PictureButton>(grid, QStringLiteral("CheckNoDefault")));
    auto *button = besideCaption<PictureButton>(grid, QStringLiteral("WithDefault"));
    QVERIFY(button);
    QVERIFY(button->isVisible());
    // The button's tool tip shows the default in parentheses.
    QCOMPARE(button->toolTip(), QStringLiteral("Standardwert verwenden (7)"));
}

// The caption exists right after AddItem, without RefreshList or show. It uses the design face, MS
// Sans Serif at 8.25 pt.
void TstCtlValueGrid::nameIsBoldDesignFace()
{
    CtlValueGrid grid;
    grid.AddItem(QStringLiteral("BuildSpeed"), QStringLiteral("1"), QStringLiteral("Bautempo"));
    const QLabel *label = caption(grid, QStringLiteral("BuildSpeed"));
    QVERIFY(label);
    QCOMPARE(label->font().families().value(0), QStringLiteral("MS Sans Serif"));
    QCOMPARE(label->font().pointSizeF(), 8.25);
}

void TstCtlValueGrid::typingReportsWholeTextAndSetsFlag()
{
    ShownGrid shown;
    CtlValueGrid &grid = shown.grid;
    grid.AddItem(QStringLiteral("BuildSpeed"), QStringLiteral("1"), QStringLiteral("Bautempo"),
                 QStringLiteral("5"), true);
    QLineEdit *edit = besideCaption<QLineEdit>(grid, QStringLiteral("BuildSpeed"));
    QVERIFY(edit);
    QSignalSpy spy(&grid, &CtlValueGrid::ItemChange);

    // End puts the cursor after "1", so "2" and "3" are added to it. Each keystroke reports the
    // whole text, not the key: "12", then "123", then "12" after Backspace.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("23"));
    QTest::keyClick(edit, Qt::Key_Backspace);

    QCOMPARE(changes(spy),
             (QList<Change>{{"BuildSpeed", "12"}, {"BuildSpeed", "123"}, {"BuildSpeed", "12"}}));
    QVERIFY(grid.IsValueChanged(QStringLiteral("BuildSpeed")));
    QCOMPARE(grid.GetValue(QStringLiteral("BuildSpeed")), QStringLiteral("12"));

    // A change made by the program counts as well, but only a real change.
    spy.clear();
    // Setting the same text again emits nothing; a different text is reported once.
    edit->setText(QStringLiteral("12"));
    QCOMPARE(spy.count(), 0);
    edit->setText(QStringLiteral("9"));
    QCOMPARE(changes(spy), (QList<Change>{{"BuildSpeed", "9"}}));
}

void TstCtlValueGrid::defaultButtonRestoresTextRow()
{
    ShownGrid shown;
    CtlValueGrid &grid = shown.grid;
    grid.AddItem(QStringLiteral("BuildSpeed"), QStringLiteral("1"), QStringLiteral("Bautempo"),
                 QStringLiteral("5"), true);
    QLineEdit *edit = besideCaption<QLineEdit>(grid, QStringLiteral("BuildSpeed"));
    PictureButton *button = besideCaption<PictureButton>(grid, QStringLiteral("BuildSpeed"));
    QVERIFY(edit && button);
    QTest::keyClicks(edit, QStringLiteral("0"));
    QVERIFY(grid.IsValueChanged(QStringLiteral("BuildSpeed")));
    QSignalSpy spy(&grid, &CtlValueGrid::ItemChange);

    // One click reports the default "5" and then an empty value. Afterwards the field shows 5 and
    // the row no longer counts as changed.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(changes(spy), (QList<Change>{{"BuildSpeed", "5"}, {"BuildSpeed", ""}}));
    QCOMPARE(edit->text(), QStringLiteral("5"));
    QCOMPARE(grid.GetValue(QStringLiteral("BuildSpeed")), QStringLiteral("5"));
    QVERIFY(!grid.IsValueChanged(QStringLiteral("BuildSpeed")));

    // Already at the default: only the empty value is reported.
    spy.clear();
    // The text already equals the default, so only the empty value comes.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(changes(spy), (QList<Change>{{"BuildSpeed", ""}}));
    QVERIFY(!grid.IsValueChanged(QStringLiteral("BuildSpeed")));
}

void TstCtlValueGrid::checkBoxReportsYesNoAndLeavesFlag()
{
    ShownGrid shown;
    CtlValueGrid &grid = shown.grid;
    grid.AddItem(QStringLiteral("FogOfWar"), QStringLiteral("yes"), QStringLiteral("Nebel"),
                 QStringLiteral("no"), true);
    QCheckBox *box = besideCaption<QCheckBox>(grid, QStringLiteral("FogOfWar"));
    QVERIFY(box);
    QSignalSpy spy(&grid, &CtlValueGrid::ItemChange);

    // Two clicks turn the box off and back on: "no", then "yes". Back at its loaded value, the row
    // is not flagged as changed.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);

    QCOMPARE(changes(spy), (QList<Change>{{"FogOfWar", "no"}, {"FogOfWar", "yes"}}));
    QCOMPARE(grid.GetValue(QStringLiteral("FogOfWar")), QStringLiteral("yes"));
    QVERIFY(!grid.IsValueChanged(QStringLiteral("FogOfWar")));
}

void TstCtlValueGrid::checkBoxKeepsTheLinesSpelling()
{
    ShownGrid shown;
    CtlValueGrid &grid = shown.grid;
    // "True" and the default "yes" both mean on, so the box is checked and carries no difference
    // mark.
    grid.AddItem(QStringLiteral("FogOfWar"), QStringLiteral("True"), QStringLiteral("Nebel"),
                 QStringLiteral("yes"), true);
    QCheckBox *box = besideCaption<QCheckBox>(grid, QStringLiteral("FogOfWar"));
    QVERIFY(box && box->isChecked());
    QVERIFY(!DifferenceMark::isSet(box));
    QSignalSpy spy(&grid, &CtlValueGrid::ItemChange);

    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);

    // Toggling keeps the capitalised form of the loaded value, "False" and "True", instead of
    // switching to "no" and "yes".
    QCOMPARE(changes(spy), (QList<Change>{{"FogOfWar", "False"}, {"FogOfWar", "True"}}));
    QVERIFY(!DifferenceMark::isSet(box));
}

void TstCtlValueGrid::defaultButtonRestoresCheckRow()
{
    ShownGrid shown;
    CtlValueGrid &grid = shown.grid;
    grid.AddItem(QStringLiteral("IonStorms"), QStringLiteral("no"), QStringLiteral("Stürme"),
                 QStringLiteral("yes"), true);
    PictureButton *button = besideCaption<PictureButton>(grid, QStringLiteral("IonStorms"));
    QVERIFY(button);
    QSignalSpy spy(&grid, &CtlValueGrid::ItemChange);

    // The value "no" differs from the default "yes". The first click reports "yes" and then an
    // empty value. The second, with the row already at its default, reports only the empty value.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(changes(spy), (QList<Change>{{"IonStorms", "yes"}, {"IonStorms", ""}, {"IonStorms", ""}}));
    QCOMPARE(grid.GetValue(QStringLiteral("IonStorms")), QStringLiteral("yes"));
}

void TstCtlValueGrid::marksFollowValues()
{
    ShownGrid shown;
    CtlValueGrid &grid = shown.grid;
    grid.AddItem(QStringLiteral("BuildSpeed"), QStringLiteral("1"), QStringLiteral("Bautempo"),
                 QStringLiteral("5"), true);
    grid.AddItem(QStringLiteral("FogOfWar"), QStringLiteral("no"), QStringLiteral("Nebel"),
                 QStringLiteral("no"), true);
    // ModKey has no default, so it counts as differing from the defaults.
    grid.AddItem(QStringLiteral("ModKey"), QStringLiteral("7"), QStringLiteral("nur im Mod"), QString(),
                 true);
    QLineEdit *speed = besideCaption<QLineEdit>(grid, QStringLiteral("BuildSpeed"));
    PictureButton *speedDefault = besideCaption<PictureButton>(grid, QStringLiteral("BuildSpeed"));
    QCheckBox *fog = besideCaption<QCheckBox>(grid, QStringLiteral("FogOfWar"));
    PictureButton *fogDefault = besideCaption<PictureButton>(grid, QStringLiteral("FogOfWar"));
    QLineEdit *modKey = besideCaption<QLineEdit>(grid, QStringLiteral("ModKey"));
    QVERIFY(speed && speedDefault && fog && fogDefault && modKey);
    // Saved before any clicks, so the row background can be compared once the mark is gone.
    const QPalette unmarkedFog = fog->palette();

    // As loaded: a value that differs, one at its default, one that the defaults lack.
    QVERIFY(looksMarked(speed));
    QVERIFY(!looksMarked(fog));
    QVERIFY(looksMarked(modKey));

    QSignalSpy spy(&grid, &CtlValueGrid::ItemChange);
    QVERIFY(TestWidgets::clickVisible(speed));
    // selectAll makes the typed "5" replace "1", which brings the value to its default and takes
    // the mark away.
    speed->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QVERIFY(!looksMarked(speed));
    // The signal's third argument is "5" whenever the key is BuildSpeed, both here and after the
    // default button.
    QCOMPARE(spy.last(), (QVariantList{"BuildSpeed", "5", "5"}));
    // Adding "0" makes the value 50, which differs again, so the mark returns.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
    QVERIFY(looksMarked(speed));
    QVERIFY(TestWidgets::clickVisible(speedDefault));
    QCOMPARE(speed->text(), QStringLiteral("5"));
    QVERIFY(!looksMarked(speed));
    // The default button reports an empty second argument, as in defaultButtonRestoresTextRow.
    QCOMPARE(spy.last(), (QVariantList{"BuildSpeed", "", "5"}));

    // Checking the box moves it away from its default "no", so it becomes marked. The default
    // button then unchecks it and takes the mark away.
    QVERIFY(TestWidgets::clickVisible(fog));
    QVERIFY(fog->isChecked());
    QVERIFY(looksMarked(fog));
    QVERIFY(TestWidgets::clickVisible(fogDefault));
    QVERIFY(!fog->isChecked());
    QVERIFY(!looksMarked(fog));
    // Unmarked, the check box has its white row background again.
    QCOMPARE(fog->palette().color(QPalette::Window), unmarkedFog.color(QPalette::Window));
}

void TstCtlValueGrid::unknownAndDuplicateNames()
{
    CtlValueGrid grid;
    // A second row with the same name does not replace the first: GetValue keeps "0.3".
    grid.AddItem(QStringLiteral("MinProductionSpeed"), QStringLiteral("0.3"), QStringLiteral("erste"));
    grid.AddItem(QStringLiteral("MinProductionSpeed"), QStringLiteral("0.7"), QStringLiteral("zweite"));
    grid.RefreshList();

    QCOMPARE(grid.GetValue(QStringLiteral("MinProductionSpeed")), QStringLiteral("0.3"));
    // Names are matched with case, and an unknown name gives an empty value and no changed flag.
    QCOMPARE(grid.GetValue(QStringLiteral("minproductionspeed")), QString());
    QCOMPARE(grid.GetValue(QStringLiteral("Unknown")), QString());
    QVERIFY(!grid.IsValueChanged(QStringLiteral("Unknown")));
}

void TstCtlValueGrid::scrollRange_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("maximum");
    // The design height of 5100 twips holds 5 rows of 855.
    QTest::newRow("fewer than fit") << 3 << false << 1;
    QTest::newRow("exactly fit") << 5 << false << 1;
    QTest::newRow("one more") << 6 << true << 2;
    QTest::newRow("many") << 20 << true << 16;
}

void TstCtlValueGrid::scrollRange()
{
    QFETCH(int, rows);
    QFETCH(bool, enabled);
    QFETCH(int, maximum);

    ShownGrid shown;
    addRows(shown.grid, rows);
    auto *bar = shown.grid.findChild<QScrollBar *>();
    QCOMPARE(bar->isEnabled(), enabled);
    QCOMPARE(bar->value(), 1);
    QCOMPARE(bar->minimum(), 1);
    if (enabled)
        QCOMPARE(bar->maximum(), maximum);
}

void TstCtlValueGrid::scrollRangeFollowsShrinking()
{
    ShownGrid shown;
    CtlValueGrid &grid = shown.grid;
    addRows(grid, 5);
    auto *bar = grid.findChild<QScrollBar *>();
    QVERIFY(!bar->isEnabled());

    // Room for 3 whole rows inside the border: the last two must be reachable at once.
    grid.resize(Twips::size(6315, 2625));
    QVERIFY(bar->isEnabled());
    QCOMPARE(bar->maximum(), 3);

    bar->setValue(3);
    // Back at the design height, all five rows fit. The bar is disabled again and reset to 1, and
    // Key1 returns to the top.
    grid.resize(Twips::size(6315, 5100));
    QVERIFY(!bar->isEnabled());
    QCOMPARE(bar->value(), 1);
    QCOMPARE(caption(grid, QStringLiteral("Key1"))->y(), CaptionTop);
}

void TstCtlValueGrid::singleStepMovesOneRowOutAndOneIn()
{
    ShownGrid shown;
    CtlValueGrid &grid = shown.grid;
    addRows(grid, 20);
    // Five whole rows and the top of the sixth fit.
    QVERIFY(caption(grid, QStringLiteral("Key6"))->isVisible());
    QVERIFY(!caption(grid, QStringLiteral("Key7"))->isVisible());
    // Six frames: five whole rows and the top of the sixth.
    QCOMPARE(visiblePlainFrames(grid), 6);

    auto *bar = grid.findChild<QScrollBar *>();
    // One step to 2 shows Key2 to Key7. Key7's caption, for example, sits at 5*57+8=293, and each
    // row's value box moves with its caption.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(bar->value(), 2);

    QVERIFY(!caption(grid, QStringLiteral("Key1"))->isVisible());
    QVERIFY(!valueBox(grid, QStringLiteral("v1"))->isVisible());
    for (int i = 2; i <= 7; ++i) {
        const QLabel *label = caption(grid, QStringLiteral("Key%1").arg(i));
        QVERIFY(label->isVisible());
        QCOMPARE(label->y(), (i - 2) * RowHeight + CaptionTop);
        QCOMPARE(besideCaption<QLineEdit>(grid, label->text())->text(), QStringLiteral("v%1").arg(i));
    }
    QVERIFY(!caption(grid, QStringLiteral("Key8"))->isVisible());
    QCOMPARE(visiblePlainFrames(grid), 6);

    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QVERIFY(caption(grid, QStringLiteral("Key1"))->isVisible());
    QCOMPARE(caption(grid, QStringLiteral("Key1"))->y(), CaptionTop);
    QVERIFY(!caption(grid, QStringLiteral("Key7"))->isVisible());
}

void TstCtlValueGrid::jumpRearrangesAllRows()
{
    ShownGrid shown;
    CtlValueGrid &grid = shown.grid;
    addRows(grid, 20);
    auto *bar = grid.findChild<QScrollBar *>();

    // At position 9, exactly Key9 to Key14 are shown. Key9 is at the top, at 8, and Key14 at
    // 5*57+8=293.
    bar->setValue(9);
    for (int i = 1; i <= 20; ++i) {
        const QLabel *label = caption(grid, QStringLiteral("Key%1").arg(i));
        QCOMPARE(label->isVisible(), i >= 9 && i <= 14);
        if (label->isVisible())
            QCOMPARE(label->y(), (i - 9) * RowHeight + CaptionTop);
    }
    QCOMPARE(visiblePlainFrames(grid), 6);
}

void TstCtlValueGrid::everyRowReachableAtAnyHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("design height") << 5100;
    // 25000 twips leaves room for all 27 rows, so the bar is expected to be disabled there.
    QTest::newRow("eleven rows") << 9480;
    QTest::newRow("large window") << 13000;
    QTest::newRow("all rows fit") << 25000;
}

// Scrolled with the bar's lower arrow, every row is seen in full at some position, no part of
// the frame stays blank while rows are left below it, and the last position shows the last row.
void TstCtlValueGrid::everyRowReachableAtAnyHeight()
{
    QFETCH(int, height);
    constexpr int Rows = 27;
    CtlValueGrid grid;
    grid.resize(Twips::size(6315, height));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    addRows(grid, Rows);
    auto *bar = grid.findChild<QScrollBar *>();
    const QWidget *rowArea = caption(grid, QStringLiteral("Key1"))->parentWidget();
    const QRect view(rowArea->mapTo(&grid, QPoint(0, 0)), rowArea->size());
    // Rounded up, so a partly shown last row counts. For example, a 340 px view gives
    // (340+56)/57=6.
    const int rowsInView = (view.height() + RowHeight - 1) / RowHeight;

    QSet<int> seenWhole;
    int lastWhole = 0;
    for (int clicks = 0; clicks <= Rows; ++clicks) {
        const int s = bar->value();
        int shown = 0;
        for (int i = 1; i <= Rows; ++i) {
            const QLabel *label = caption(grid, QStringLiteral("Key%1").arg(i));
            if (!label->isVisible())
                continue;
            ++shown;
            const QLineEdit *value = besideCaption<QLineEdit>(grid, label->text());
            // The row's rectangle starts CaptionTop above its caption and spans the full view
            // width and one row height. The row counts as seen whole only if that rectangle lies
            // inside the view and nothing covers the centre of its value box.
            const QRect row(view.left(), label->mapTo(&grid, QPoint(0, -CaptionTop)).y(), view.width(),
                            RowHeight);
            if (view.contains(row) && grid.childAt(value->mapTo(&grid, value->rect().center())) == value) {
                seenWhole.insert(i);
                lastWhole = i;
            }
        }
        // At position s, the number of shown rows is what is left from row s on, or the view's row
        // count if that is smaller. For example, s=23 with 6 rows in view shows 27-23+1=5.
        QCOMPARE(shown, std::min(Rows - s + 1, rowsInView));
        // Stops when all rows fit and the bar is disabled, or when the bar is at its end. The loop
        // never runs more than Rows+1 times.
        if (!bar->isEnabled() || s == bar->maximum())
            break;
        QTest::mouseClick(grid.windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(&grid, QPoint(bar->width() / 2, bar->height() - 3)));
        // Each arrow click must move exactly one row.
        QCOMPARE(bar->value(), s + 1);
    }
    // Every row was seen whole at some position, and the last row seen whole is row 27.
    QCOMPARE(seenWhole.size(), Rows);
    QCOMPARE(lastWhole, Rows);
}

void TstCtlValueGrid::rowWidthsFollowControlWidth_data()
{
    QTest::addColumn<int>("widthTwips");
    QTest::addColumn<int>("valueWidth");
    QTest::addColumn<int>("toolTipWidth");
    // Frame = width - 17 px scroll bar, inside = frame - 4 px border; the value box
    // starts at 192 px, the description at 8 px, both end 17 px before the inside's edge.
    QTest::newRow("wide") << 9000 << 600 - 17 - 4 - 192 - 17 << 600 - 17 - 4 - 8 - 17;
    QTest::newRow("design") << 6315 << 421 - 17 - 4 - 192 - 17 << 421 - 17 - 4 - 8 - 17;
    // Not above 2880 + 800 twips: the template widths stay.
    QTest::newRow("narrow") << 3675 << 121 << 305;
}

void TstCtlValueGrid::rowWidthsFollowControlWidth()
{
    QFETCH(int, widthTwips);
    QFETCH(int, valueWidth);
    QFETCH(int, toolTipWidth);

    ShownGrid shown;
    CtlValueGrid &grid = shown.grid;
    grid.AddItem(QStringLiteral("Key"), QStringLiteral("1"), QStringLiteral("Beschreibung"));
    grid.AddItem(QStringLiteral("Flag"), QStringLiteral("yes"), QStringLiteral("Schalter"));
    grid.resize(Twips::size(widthTwips, 5100));
    // RefreshList runs after the resize, so the rows are laid out for the new width.
    grid.RefreshList();

    QCOMPARE(besideCaption<QLineEdit>(grid, QStringLiteral("Key"))->width(), valueWidth);
    const QList<QLabel *> labels = grid.findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->text() == QLatin1String("Beschreibung") || label->text() == QLatin1String("Schalter"))
            QCOMPARE(label->width(), toolTipWidth);
    }
    // The check box keeps its width of 17 at every control width.
    QCOMPARE(besideCaption<QCheckBox>(grid, QStringLiteral("Flag"))->width(), 17);
}

void TstCtlValueGrid::clearRemovesAllRows()
{
    ShownGrid shown;
    CtlValueGrid &grid = shown.grid;
    addRows(grid, 20);
    auto *bar = grid.findChild<QScrollBar *>();
    // Scrolled away from the top before clearing, so the clear must also reset the bar.
    bar->setValue(7);
    const int templateEdits = 1;

    grid.Clear();
    QCOMPARE(grid.Count(), 0);
    QCOMPARE(grid.GetValue(QStringLiteral("Key1")), QString());
    // Only the single template line edit remains after Clear, so no row's widgets are left behind.
    QCOMPARE(grid.findChildren<QLineEdit *>().size(), templateEdits);
    QVERIFY(!bar->isEnabled());
    QCOMPARE(bar->value(), 1);
    QCOMPARE(visiblePlainFrames(grid), 0);

    // The grid is usable again after a clear.
    grid.AddItem(QStringLiteral("Again"), QStringLiteral("no"), QStringLiteral("neu"), QStringLiteral("yes"),
                 true);
    QCOMPARE(grid.Count(), 1);
    QCOMPARE(caption(grid, QStringLiteral("Again"))->y(), CaptionTop);
    QVERIFY(caption(grid, QStringLiteral("Again"))->isVisible());
    QCOMPARE(grid.GetValue(QStringLiteral("Again")), QStringLiteral("no"));
}

void TstCtlValueGrid::troughPagesArrowStepsWheelScrolls()
{
    ShownGrid shown;
    CtlValueGrid &grid = shown.grid;
    // Forty rows leave room to page and step well away from both ends of the bar.
    addRows(grid, 40);
    auto *bar = grid.findChild<QScrollBar *>();
    // Five whole rows fit: a click below the handle moves by five, the lower arrow by one.
    QVERIFY(TestWidgets::clickVisible(bar, QPoint(bar->width() / 2, bar->height() * 3 / 4)));
    QCOMPARE(bar->value(), 6);
    QVERIFY(TestWidgets::clickVisible(bar, QPoint(bar->width() / 2, bar->height() - 3)));
    QCOMPARE(bar->value(), 7);

    // The wheel over a row's field scrolls the rows; turned back, it reaches the top.
    QVERIFY(TestWidgets::wheelVisible(caption(grid, QStringLiteral("Key8")), -1));
    QVERIFY(bar->value() > 7);
    QVERIFY(caption(grid, QStringLiteral("Key%1").arg(bar->value()))->isVisible());
    // Ten notches upward over the grid's first frame are enough to reach position 1 from wherever
    // the wheel left the bar.
    for (int notch = 0; notch < 10; ++notch)
        QVERIFY(TestWidgets::wheelVisible(grid.findChild<QFrame *>(), 1));
    QCOMPARE(bar->value(), 1);
    QVERIFY(caption(grid, QStringLiteral("Key1"))->isVisible());
}

QTEST_MAIN(TstCtlValueGrid)
#include "tst_ctlvaluegrid.moc"
