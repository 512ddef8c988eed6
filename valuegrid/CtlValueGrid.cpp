/*
 * Builds a scrolling list of value rows, each made of a frame, a bold name label, a description
 * label, a default button and either a line edit or a check box. Index 0 of every widget vector
 * holds a hidden template whose geometry each new row copies. AddItem creates a row's widgets
 * once. RefreshScroll sizes the scroll bar from the whole rows that fit, and RefreshRows then
 * places the rows in view relative to the scroll value and hides the rest. Resizing runs
 * applyResizeSteps, which moves the scroll bar, sizes the frame and widens the rows, before
 * RefreshRows. Edits, toggles and default clicks re-mark the field and emit ItemChange.
 */
#include "CtlValueGrid.h"

#include "DesignFont.h"
#include "DifferenceMark.h"
#include "GameValue.h"
#include "PageRoom.h"
#include "PictureButton.h"
#include "PicturePaths.h"
#include "SharpPicture.h"
#include "SheetColours.h"
#include "Twips.h"
#include "WidgetTag.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

namespace {
// Design of the control, in twips.
constexpr int DesignWidth = 6315;
constexpr int DesignHeight = 5100;
// Narrower than this, the rows keep their widths.
constexpr int MinWidthBeyondValue = 800;
// Free space right of the value box and the description.
constexpr int RightMargin = 255;
// A shorter control leaves the scroll bar and the frame as they are.
constexpr int MinHeight = 100;
// A single step also touches the row that leaves the view and the rows below it.
constexpr int SingleStepReachBeyondShown = 3;

// Tags stored on a row's name label; isCheckRow compares the tag with KindCheck to tell check box
// rows from text rows.
const QString KindText = QStringLiteral("V");
const QString KindCheck = QStringLiteral("C");
// The check box property that keeps the spelling of the value its line holds.
constexpr const char *LineSpelling = "lineSpelling";

int twipsOf(int pixels)
{
    return Twips::fromPixels(pixels);
}

void copyGeometry(const QWidget *from, QWidget *to)
{
    to->setGeometry(from->geometry());
}

void fillWithSheet(QWidget *widget)
{
    // Set explicitly: a child would otherwise take MainShape's role.
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}
} // namespace

CtlValueGrid::CtlValueGrid(QWidget *parent)
    : QWidget(parent), VScroll1(new QScrollBar(Qt::Vertical, this)), MainShape(new QFrame(this)),
      m_rowArea(new QWidget(MainShape))
{
    VScroll1->setGeometry(Twips::rect(5880, 0, 255, 3135));
    // Rows are numbered from 1, and the scroll value is the row shown at the top, so an empty grid
    // sits at range 1..1.
    VScroll1->setRange(1, 1);
    VScroll1->setValue(1);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);

    MainShape->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MainShape->setLineWidth(2);
    MainShape->setBackgroundRole(QPalette::Base);
    MainShape->setAutoFillBackground(true);
    // The names and descriptions lie on the rows' sheet, in its text colour.
    SheetColours::apply(MainShape);
    setMainShapeSize(Twips::toPixels(5775), Twips::toPixels(3735));

    // The templates must exist before any resize event reaches applyResizeSteps, which reads their
    // geometry.
    createTemplates();
    connect(VScroll1, &QScrollBar::valueChanged, this, &CtlValueGrid::RefreshRows);
    resize(sizeHint());
}

QSize CtlValueGrid::sizeHint() const
{
    return Twips::size(DesignWidth, DesignHeight);
}

void CtlValueGrid::createTemplates()
{
    // Each vector starts with exactly one entry, so Count() is 0 until AddItem runs; ChangedFlags
    // gets an unused entry at 0 to keep indices aligned with the widgets.
    PItem = {newPItem()};
    PItem[0]->setGeometry(Twips::rect(0, 0, 4935, 855));
    ItemText = {newItemText()};
    ItemText[0]->setGeometry(Twips::rect(120, 120, 2655, 255));
    ItemText[0]->setText(QStringLiteral("Label1"));
    ItemToolTip = {newItemToolTip()};
    ItemToolTip[0]->setGeometry(Twips::rect(120, 480, 4575, 255));
    ItemToolTip[0]->setText(QStringLiteral("Label2"));
    DefBttn = {newDefBttn()};
    DefBttn[0]->setGeometry(Twips::rect(2640, 120, 255, 255));
    Value = {newValue()};
    Value[0]->setGeometry(Twips::rect(2880, 120, 1815, 285));
    Value[0]->setText(QStringLiteral("Text1"));
    Check = {newCheck()};
    Check[0]->setGeometry(Twips::rect(2880, 120, 255, 255));
    ChangedFlags = {false};
}

QFrame *CtlValueGrid::newPItem()
{
    auto *box = new QFrame(m_rowArea);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    box->setPalette(palette);
    fillWithSheet(box);
    box->hide();
    return box;
}

QLabel *CtlValueGrid::newItemText()
{
    // Built on newItemToolTip so the name label is also plain text, hidden and parented to the row
    // area; only the font differs.
    QLabel *label = newItemToolTip();
    // The name is bold "MS Sans Serif" 8.25; the description keeps the default font.
    QFont font = DesignFont::font(DesignFont::arialMetricFamilies(), label->font());
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel *CtlValueGrid::newItemToolTip()
{
    auto *label = new QLabel(m_rowArea);
    // Names and descriptions come from the rules file and are shown as they are.
    label->setTextFormat(Qt::PlainText);
    label->hide();
    return label;
}

PictureButton *CtlValueGrid::newDefBttn()
{
    auto *button =
        new PictureButton(SharpPicture::load(QString::fromLatin1(PicturePaths::DefaultButton)), m_rowArea);
    button->setToolTip(tr("Standardwert verwenden"));
    button->hide();
    return button;
}

QLineEdit *CtlValueGrid::newValue()
{
    auto *edit = new QLineEdit(m_rowArea);
    // Values of any length come from the file and must go back whole.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->hide();
    return edit;
}

QCheckBox *CtlValueGrid::newCheck()
{
    auto *box = new QCheckBox(m_rowArea);
    fillWithSheet(box);
    box->hide();
    return box;
}

void CtlValueGrid::AddItem(const QString &Item, const QString &ItemValue, const QString &ToolTip,
                           const QString &DefaultValue, bool RefreshGUI)
{
    // The size before appending is the new row's index: with only the templates present, the first
    // row gets n = 1. Every vector must grow by exactly one entry in this call, which is why each
    // branch appends nullptr to the other editor vector.
    const int n = ItemText.size();
    ChangedFlags.append(false);

    ItemText.append(newItemText());
    copyGeometry(ItemText[0], ItemText[n]);
    // The value is filled before the handlers are connected: filling is no edit.
    if (!GameValue::IsYesNoWord(ItemValue)) {
        auto *edit = newValue();
        copyGeometry(Value[0], edit);
        edit->setText(ItemValue);
        // Starts the view at the beginning of a long value rather than its end.
        edit->setCursorPosition(0);
        connect(edit, &QLineEdit::textChanged, this,
                [this, n](const QString &text) { onValueTextChanged(n, text); });
        Value.append(edit);
        Check.append(nullptr);
        WidgetTag::set(ItemText[n], KindText);
    } else {
        auto *box = newCheck();
        copyGeometry(Check[0], box);
        // valueOf reads this spelling back, so a toggled row writes its value in the same form it
        // was read in.
        box->setProperty(LineSpelling, ItemValue);
        box->setChecked(GameValue::IsYes(ItemValue));
        connect(box, &QCheckBox::toggled, this, [this, n] { onCheckToggled(n); });
        Check.append(box);
        Value.append(nullptr);
        WidgetTag::set(ItemText[n], KindCheck);
    }

    ItemToolTip.append(newItemToolTip());
    copyGeometry(ItemToolTip[0], ItemToolTip[n]);
    DefBttn.append(newDefBttn());
    copyGeometry(DefBttn[0], DefBttn[n]);
    connect(DefBttn[n], &PictureButton::clicked, this, [this, n] { useDefault(n); });
    PItem.append(newPItem());
    copyGeometry(PItem[0], PItem[n]);
    // The background box lies under the row's other elements.
    PItem[n]->lower();

    ItemText[n]->setText(Item);
    ItemToolTip[n]->setText(ToolTip);
    // The default is kept as the button's tag; defaultOf reads it, and an empty default hides the
    // button in placeRow.
    WidgetTag::set(DefBttn[n], DefaultValue);
    // Runs after the default is tagged, because markRow compares the value with defaultOf.
    markRow(n);

    // Passing false leaves the row hidden and the scroll range unchanged until RefreshList runs,
    // which reaches RefreshScroll through applyResizeSteps.
    if (RefreshGUI) {
        RefreshScroll();
        RefreshRows();
        applyResizeSteps();
    }
}

void CtlValueGrid::Clear()
{
    for (int i = 1; i <= Count(); ++i) {
        delete ItemToolTip[i];
        delete DefBttn[i];
        delete PItem[i];
        // The editor goes before ItemText: editorOf reads the name label's tag to choose between
        // Check and Value.
        delete editorOf(i);
        delete ItemText[i];
    }
    // Resizing to 1 keeps the templates, which were not deleted.
    PItem.resize(1);
    ItemText.resize(1);
    ItemToolTip.resize(1);
    DefBttn.resize(1);
    Value.resize(1);
    Check.resize(1);
    ChangedFlags.resize(1);
    RefreshScroll();
    RefreshRows();
}

qint16 CtlValueGrid::Count() const
{
    return static_cast<qint16>(ItemText.size() - 1);
}

bool CtlValueGrid::IsValueChanged(const QString &Item) const
{
    const int i = rowOf(Item);
    // rowOf gives 0 for an unknown name, so unknown names report false.
    return i > 0 && ChangedFlags[i];
}

QString CtlValueGrid::GetValue(const QString &Item) const
{
    const int i = rowOf(Item);
    return i == 0 ? QString() : valueOf(i);
}

QStringList CtlValueGrid::Items() const
{
    QStringList items;
    for (int i = 1; i <= Count(); ++i)
        items.append(ItemText[i]->text());
    return items;
}

QString CtlValueGrid::Description(const QString &Item) const
{
    const int i = rowOf(Item);
    return i == 0 ? QString() : ItemToolTip[i]->text();
}

void CtlValueGrid::ExplainItem(const QString &Item, const QString &Explanation)
{
    const int i = rowOf(Item);
    if (i <= 0)
        return;
    // The default button is left out and keeps its own tooltip.
    for (QWidget *part :
         {static_cast<QWidget *>(ItemText[i]), static_cast<QWidget *>(ItemToolTip[i]), editorOf(i)})
        part->setToolTip(Explanation);
}

void CtlValueGrid::ShowItem(const QString &Item)
{
    showRow(rowOf(Item));
}

void CtlValueGrid::showRow(int i)
{
    const int fit = wholeRowsInView();
    // A row already fully in view stays where it is. For example, at value 5 with 4 whole rows
    // fitting, rows 5 to 8 are left alone and row 9 is scrolled to the top. QScrollBar clamps the
    // value, so near the end the row lands lower down.
    if (i == 0 || (i >= VScroll1->value() && i < VScroll1->value() + fit))
        return;
    VScroll1->setValue(i);
}

int CtlValueGrid::FirstRowInView() const
{
    return VScroll1->value();
}

void CtlValueGrid::ScrollToRow(int row)
{
    VScroll1->setValue(row);
}

void CtlValueGrid::SetValue(const QString &Item, const QString &NewValue)
{
    const int i = rowOf(Item);
    if (i == 0)
        return;
    if (isCheckRow(i))
        Check[i]->setChecked(GameValue::IsYes(NewValue));
    else
        Value[i]->setText(NewValue);
}

void CtlValueGrid::RefreshList()
{
    RefreshRows();
    applyResizeSteps();
}

void CtlValueGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The scroll range and the frame height must be updated before rows are placed against them.
    applyResizeSteps();
    // A taller control shows more rows at the same scroll position.
    RefreshRows();
}

int CtlValueGrid::wholeRowsInView() const
{
    // Rounds down. A 3600-twip row area with 855-twip rows gives 4 whole rows.
    return twipsOf(m_rowArea->height()) / twipsOf(PItem[0]->height());
}

int CtlValueGrid::rowsInView() const
{
    const int rowHeight = twipsOf(PItem[0]->height());
    // Rounds up to count a row cut off at the bottom: the same 3600 twips give 5. The result is at
    // least 1, even for a zero-height area.
    return std::max(1, (twipsOf(m_rowArea->height()) + rowHeight - 1) / rowHeight);
}

void CtlValueGrid::RefreshScroll()
{
    // Whole rows inside the frame: at the last position the last row is seen in full.
    const int fit = wholeRowsInView();
    // With 10 rows and 4 fitting, the maximum becomes 7, so the last position shows rows 7 to 10.
    if (Count() <= fit) {
        VScroll1->setValue(1);
        VScroll1->setEnabled(false);
    } else {
        VScroll1->setEnabled(true);
        VScroll1->setMaximum(Count() - fit + 1);
    }
    // A click into the trough moves by the rows that fit, an arrow by one.
    VScroll1->setPageStep(fit);
}

void CtlValueGrid::wheelEvent(QWheelEvent *event)
{
    if (VScroll1->isEnabled())
        QCoreApplication::sendEvent(VScroll1, event);
    // Accepted even when the bar is disabled, so the wheel never passes on to the parent.
    event->accept();
}

bool CtlValueGrid::focusNextPrevChild(bool next)
{
    int row = 0;
    for (int i = 1; i <= Count() && row == 0; ++i) {
        if (editorOf(i)->hasFocus())
            row = i;
    }
    const int target = row + (next ? 1 : -1);
    // With no row editor focused, or at the first or last row, focus follows Qt's normal chain out
    // of the grid.
    if (row == 0 || target < 1 || target > Count())
        return QWidget::focusNextPrevChild(next);
    showRow(target);
    editorOf(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void CtlValueGrid::RefreshRows()
{
    const int s = VScroll1->value();
    // Every row that the view reaches is shown, the lowest one cut off by the frame.
    const int lastShown = s + rowsInView() - 1;
    int first = 1;
    int last = Count();
    // A move of exactly one row touches only a window from s - 1 to three rows below the view. For
    // example, going from 4 to 5 with 5 rows in view hides row 4, places rows 5 to 9 and hides
    // rows 10 to 12. At s = 1 the window starts at 0 and only re-hides the templates. Any other
    // move visits every row.
    if (LastScroll == s + 1 || s == LastScroll + 1) {
        first = s - 1;
        last = std::min<int>(Count(), lastShown + SingleStepReachBeyondShown);
    }
    for (int i = first; i <= last; ++i) {
        if (i < s || i > lastShown)
            hideRow(i);
        else
            placeRow(i, s);
    }
    LastScroll = static_cast<qint16>(VScroll1->value());
}

void CtlValueGrid::hideRow(int i)
{
    ItemText[i]->hide();
    editorOf(i)->hide();
    ItemToolTip[i]->hide();
    PItem[i]->hide();
    DefBttn[i]->hide();
}

void CtlValueGrid::placeRow(int i, int s)
{
    // Only the y coordinate is set, in twips from the top of the view. For example, s = 5, i = 7
    // and 855-twip rows give 1710, and the name label sits at 1710 + 120. x stays as
    // applyResizeSteps left it.
    const int rowTop = (i - s) * twipsOf(PItem[0]->height());
    const auto place = [rowTop](QWidget *element, const QWidget *elementTemplate) {
        element->move(element->x(), Twips::toPixels(rowTop + twipsOf(elementTemplate->y())));
        element->show();
    };
    place(PItem[i], PItem[0]);
    place(ItemText[i], ItemText[0]);
    // A check box row takes its height offset from the check box template, a text row from the
    // text box template.
    place(editorOf(i), isCheckRow(i) ? static_cast<QWidget *>(Check[0]) : Value[0]);
    place(ItemToolTip[i], ItemToolTip[0]);
    const QString defaultValue = defaultOf(i);
    if (defaultValue.isEmpty()) {
        DefBttn[i]->hide();
        return;
    }
    place(DefBttn[i], DefBttn[0]);
    DefBttn[i]->setToolTip(tr("Standardwert verwenden (") + defaultValue + QLatin1Char(')'));
}

void CtlValueGrid::applyResizeSteps()
{
    const int width = twipsOf(this->width());
    const int height = twipsOf(this->height());
    const int frameWidth = width - twipsOf(VScroll1->width());
    VScroll1->move(Twips::toPixels(frameWidth), VScroll1->y());
    int frameHeight = twipsOf(MainShape->height());
    // Heights up to MinHeight leave the scroll bar and the frame height unchanged; only the width
    // follows.
    if (height > MinHeight) {
        VScroll1->resize(VScroll1->width(), Twips::toPixels(height));
        frameHeight = height;
    }
    setMainShapeSize(Twips::toPixels(frameWidth), Twips::toPixels(frameHeight));
    // The range follows the new height; taken before the resize it would leave rows
    // out of reach after the control shrinks.
    RefreshScroll();

    // With Value[0] at 2880 twips, rows are only resized once the control is wider than 3680
    // twips.
    if (width <= twipsOf(Value[0]->x()) + MinWidthBeyondValue)
        return;
    const int insideWidth = twipsOf(m_rowArea->width());
    const int nameExtra = nameColumnExtra();
    for (int i = 1; i <= Count(); ++i) {
        PItem[i]->resize(Twips::toPixels(insideWidth), PItem[i]->height());
        // Positions and widths are derived from the templates plus nameExtra, so repeated resizes
        // do not add up.
        ItemText[i]->resize(ItemText[0]->width() + nameExtra, ItemText[i]->height());
        DefBttn[i]->move(DefBttn[0]->x() + nameExtra, DefBttn[i]->y());
        QWidget *editor = editorOf(i);
        editor->move((isCheckRow(i) ? Check[0]->x() : Value[0]->x()) + nameExtra, editor->y());
        if (!isCheckRow(i)) {
            // Reads Value[i]'s x after the move above, so the box ends RightMargin short of the
            // row's inner edge.
            const int valueWidth = insideWidth - twipsOf(Value[i]->x()) - RightMargin;
            Value[i]->resize(Twips::toPixels(valueWidth), Value[i]->height());
        }
        const int toolTipWidth = insideWidth - twipsOf(ItemToolTip[i]->x()) - RightMargin;
        ItemToolTip[i]->resize(Twips::toPixels(toolTipWidth), ItemToolTip[i]->height());
    }
}

int CtlValueGrid::nameColumnExtra() const
{
    const QFontMetrics metrics(ItemText[0]->font());
    int widest = 0;
    for (int i = 1; i <= Count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(ItemText[i]->text()));
    // Pixels: a widest name of 200, an average character of 6 and a 177-wide template ask for 29
    // more. The result is clamped to between 0 and half the width PageRoom::extra reports for the
    // control's size.
    const int wanted = widest + metrics.averageCharWidth() - ItemText[0]->width();
    return std::clamp(wanted, 0, PageRoom::extra(size()).width() / 2);
}

void CtlValueGrid::setMainShapeSize(int width, int height)
{
    MainShape->resize(width, height);
    // The row area takes the frame's contents rectangle, so rows are clipped inside the border.
    m_rowArea->setGeometry(MainShape->contentsRect());
}

bool CtlValueGrid::isCheckRow(int i) const
{
    return WidgetTag::of(ItemText[i]) == KindCheck;
}

QWidget *CtlValueGrid::editorOf(int i) const
{
    if (isCheckRow(i))
        return Check[i];
    return Value[i];
}

int CtlValueGrid::rowOf(const QString &Item) const
{
    // The first row with a matching name wins. 0 means not found, since real rows start at 1.
    for (int i = 1; i <= Count(); ++i) {
        if (ItemText[i]->text() == Item)
            return i;
    }
    return 0;
}

QString CtlValueGrid::valueOf(int i) const
{
    if (isCheckRow(i))
        // A toggle writes the spelling that the line uses: true/false stay so.
        return GameValue::SwitchWord(Check[i]->property(LineSpelling).toString(), Check[i]->isChecked());
    return Value[i]->text();
}

QString CtlValueGrid::defaultOf(int i) const
{
    return WidgetTag::of(DefBttn[i]);
}

void CtlValueGrid::markRow(int i)
{
    DifferenceMark::set(editorOf(i), !GameValue::Same(valueOf(i), defaultOf(i)));
}

void CtlValueGrid::onValueTextChanged(int i, const QString &text)
{
    markRow(i);
    // The signal goes out before the flag is set, so IsValueChanged called from a handler still
    // sees the old flag.
    emit ItemChange(ItemText[i]->text(), text, defaultOf(i));
    ChangedFlags[i] = true;
}

void CtlValueGrid::onCheckToggled(int i)
{
    markRow(i);
    // A toggle never sets ChangedFlags, so IsValueChanged stays false for check box rows unless a
    // text edit set it.
    emit ItemChange(ItemText[i]->text(), valueOf(i), defaultOf(i));
}

void CtlValueGrid::useDefault(int i)
{
    const QString defaultValue = defaultOf(i);
    if (isCheckRow(i))
        Check[i]->setChecked(GameValue::IsYes(defaultValue));
    else
        Value[i]->setText(defaultValue);
    emit ItemChange(ItemText[i]->text(), QString(), defaultValue);
    ChangedFlags[i] = false;
}
