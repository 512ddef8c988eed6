/*
 * Shows the units as a scrolling column of pictures beside a scrolling property page for the
 * current unit. m_units holds the units by index. filterUnits fills m_shownUnits with the indices
 * that pass the faction choice and the search text, and the picture bar's value is the position in
 * m_shownUnits drawn in row 1. Edits on the page go through storeValue into the working
 * RulesDocument and the unit's own lists, and then ValueChange reports the new value with its
 * default. Changes made to the document elsewhere come back through followDocument. Layout is
 * designed in twips and converted on each resize.
 */
#include "CtlUnitGrid.h"

#include "DesignFont.h"
#include "InsetFrame.h"
#include "PageRoom.h"
#include "PicturePaths.h"
#include "RulesDocument.h"
#include "SearchField.h"
#include "SharpPicture.h"
#include "SheetColours.h"
#include "Twips.h"
#include "TypeSelection.h"
#include "UnitGridScroll.h"
#include "UnitPictureColumn.h"
#include "UnitPictureRow.h"
#include "UnitPropertyPage.h"
#include "UpperCase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>

namespace {

// Design sizes of the left strip and the bars, in twips.
constexpr int ColumnBorder = 60;
constexpr int FilterHeight = 315;
constexpr int SearchTop = 360;
// 360 + 315 + 45 = 720 twips: the column starts 45 twips below the search field.
constexpr int ColumnTop = SearchTop + FilterHeight + 45;
constexpr int ButtonHeight = 375;
constexpr int ScrollWidth = 255;
// Room for names beside the pictures, taken once the grid is at least this much wider than designed.
constexpr int NamesWidth = 2400;

// These are the combo's item positions in the order createControls adds them; any other index,
// including -1, hides every unit.
enum Filter { All = 0, GdiOnly = 1, NodOnly = 2, Others = 3 };

// The bars count steps, not pixels: a row of pictures or a page step. The range stays 0 until the
// contents are measured.
QScrollBar *stepScrollBar(QWidget *parent, const char *name)
{
    auto *bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, 0);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    return bar;
}

} // namespace

CtlUnitGrid::CtlUnitGrid(QWidget *parent)
    : QWidget(parent), m_defaultPicture(SharpPicture::load(QString::fromLatin1(PicturePaths::UnitDefaultRow)))
{
    setFont(DesignFont::font({QStringLiteral("Arial")}, font()));
    createControls();
}

void CtlUnitGrid::createControls()
{
    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("UCombo"));
    m_filter->addItems({tr("alle"), tr("nur GDI"), tr("nur Nod"), tr("sonstige")});
    // With no entry chosen, passesFaction hides every unit until the user picks one or ResetMemory
    // sets All.
    m_filter->setCurrentIndex(-1);
    // Every choice counts, also of the entry that is already selected: it brings the list
    // back to its top.
    connect(m_filter, &QComboBox::activated, this, &CtlUnitGrid::onFilterChosen);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("USearch"));
    SearchField::setUp(m_search);
    connect(m_search, &QLineEdit::textChanged, this, &CtlUnitGrid::onSearchChanged);
    connect(m_search, &QLineEdit::returnPressed, this, &CtlUnitGrid::onSearchEntered);

    m_column = new UnitPictureColumn(this);
    m_column->setObjectName(QStringLiteral("ImgShape"));
    connect(m_column, &UnitPictureColumn::rowClicked, this, &CtlUnitGrid::onRowClicked);

    // The value is the position in m_shownUnits of the unit drawn in row 1.
    m_pictureScroll = stepScrollBar(this, "VScroll");
    connect(m_pictureScroll, &QScrollBar::valueChanged, this, &CtlUnitGrid::drawColumn);

    m_cmdNew = new QPushButton(tr("&Hinzufügen"), this);
    m_cmdNew->setObjectName(QStringLiteral("CmdNew"));
    connect(m_cmdNew, &QPushButton::clicked, this, [this] {
        // After ResetMemory the page may still show a unit that the grid no longer has.
        if (isUnitIndex(m_curUnit))
            emit NewUnitRequested(m_units.at(m_curUnit)->SektionName, m_units.at(m_curUnit)->UnitName);
    });

    m_pageFrame = new InsetFrame(this);
    m_pageFrame->setObjectName(QStringLiteral("PropShape"));
    m_pageFrame->setAutoFillBackground(true);
    SheetColours::apply(m_pageFrame);
    // The page sits inside the frame's viewport, and scrolling moves the page itself (see
    // onPageScrolled).
    m_page = new UnitPropertyPage(m_lists, m_pageFrame->Viewport());
    connect(m_page, &UnitPropertyPage::FieldEdited, this, &CtlUnitGrid::SetUnitValue);
    connect(m_page, &UnitPropertyPage::DefaultRestored, this, &CtlUnitGrid::reportDefaultRestored);
    connect(m_page, &UnitPropertyPage::ActBuildingProp, this, &CtlUnitGrid::ActBuildingProp);
    connect(m_page, &UnitPropertyPage::WeaponRequested, this, &CtlUnitGrid::WeaponRequested);
    connect(m_page, &UnitPropertyPage::AllValuesRequested, this, [this] {
        if (isUnitIndex(m_curUnit))
            emit AllValuesRequested(m_units.at(m_curUnit)->SektionName, m_units.at(m_curUnit)->UnitName);
    });

    m_pageScroll = stepScrollBar(this, "VScroll2");
    connect(m_pageScroll, &QScrollBar::valueChanged, this, &CtlUnitGrid::onPageScrolled);
}

bool CtlUnitGrid::AddBuildingTOList(std::shared_ptr<const BuildingType> Building)
{
    // A null building, or one beyond MaxBuildings, is refused with false.
    if (!Building || m_lists.BuildingList.size() >= MaxBuildings)
        return false;
    m_lists.BuildingList.append(std::move(Building));
    return true;
}

void CtlUnitGrid::SetLists(const QStringList &NODUnitList, const QStringList &GDIUnitList)
{
    m_lists.NodList = NODUnitList;
    m_lists.GdiList = GDIUnitList;
}

void CtlUnitGrid::setTypeSelection(int kind)
{
    m_typeSelection = kind;
    m_page->SetKind(kind);
}

void CtlUnitGrid::setKind(UnitKind kind)
{
    setTypeSelection(TypeSelection::of(kind));
}

// Hands the caller a fresh empty unit through the same reference. A null Unit is not added but is
// still replaced. Only the first unit refreshes the column and shows itself; later ones are not
// drawn until RefreshUnits runs.
void CtlUnitGrid::AddUnit(std::shared_ptr<UnitValueType> &Unit)
{
    if (Unit)
        m_units.append(Unit);
    Unit = std::make_shared<UnitValueType>();
    if (m_units.size() != 1)
        return;
    RefreshUnits();
    RefreshPictureScroll();
    if (!m_shownUnits.isEmpty())
        ShowUnit(m_shownUnits.first(), 1);
}

std::shared_ptr<UnitValueType> CtlUnitGrid::GetUnit(qint16 Index) const
{
    // An index outside m_units gives nullptr.
    return isUnitIndex(Index) ? m_units.at(Index) : nullptr;
}

QStringList CtlUnitGrid::GetUnitList() const
{
    QStringList ids;
    for (const auto &unit : m_units)
        ids.append(unit->SektionName);
    return ids;
}

void CtlUnitGrid::RefreshUnits()
{
    filterUnits();
    // Adds one row beyond the whole rows for the partly visible one at the bottom, but never more
    // than there are shown units. Example: 5 whole rows and 12 shown units give 6 rows; 3 shown
    // units give 3.
    const int rows = UnitGridScroll::WholeRows(m_column->InnerHeight()) + 1;
    m_column->EnsureRows(static_cast<int>(std::min<qsizetype>(rows, m_shownUnits.size())));
    RefreshPictureScroll();
}

void CtlUnitGrid::filterUnits()
{
    m_shownUnits.clear();
    for (qsizetype i = 0; i < m_units.size(); ++i) {
        if (passesFilter(*m_units.at(i)))
            m_shownUnits.append(static_cast<qint16>(i));
    }
}

bool CtlUnitGrid::passesFilter(const UnitValueType &unit) const
{
    // Matches the id or the name, ignoring case and surrounding spaces; an empty search passes
    // every unit of the faction.
    const QString text = m_search->text().trimmed();
    return passesFaction(unit.SektionName) &&
           (text.isEmpty() || unit.SektionName.contains(text, Qt::CaseInsensitive) ||
            unit.UnitName.contains(text, Qt::CaseInsensitive));
}

bool CtlUnitGrid::passesFaction(const QString &id) const
{
    // Ids are compared exactly against the lists. A unit in both lists passes both faction filters
    // but not Others.
    switch (m_filter->currentIndex()) {
    case All:
        return true;
    case GdiOnly:
        return m_lists.GdiList.contains(id);
    case NodOnly:
        return m_lists.NodList.contains(id);
    case Others:
        return !m_lists.GdiList.contains(id) && !m_lists.NodList.contains(id);
    default:
        return false;
    }
}

// Applies a value from outside the page to any unit and stores it like an edit, so ValueChange is
// emitted as well.
void CtlUnitGrid::ChangeValue(qint16 UnitIndex, const QString &ItemName, const QString &NewValue)
{
    if (!isUnitIndex(UnitIndex))
        return;
    storeValue(*m_units.at(UnitIndex), ItemName, NewValue);
}

void CtlUnitGrid::SetDocuments(RulesDocument *work, const RulesDocument *defaults)
{
    // Only one document is followed at a time; disconnecting the old one keeps its changes from
    // reaching the grid.
    if (m_work)
        disconnect(m_work, &RulesDocument::Changed, this, &CtlUnitGrid::followDocument);
    m_work = work;
    m_defaults = defaults;
    if (m_work)
        connect(m_work, &RulesDocument::Changed, this, &CtlUnitGrid::followDocument);
}

void CtlUnitGrid::followDocument(const QString &section, const QString &key)
{
    // A change of everything fills the grid anew.
    if (m_storing || section.isEmpty())
        return;
    // Sections are matched to unit ids ignoring case; a section that is no unit is ignored.
    const qint16 unitIndex = unitIndexOf(section);
    if (unitIndex < 0)
        return;
    UnitValueType &unit = *m_units.at(unitIndex);
    rememberValue(unit, key, m_work->Value(section, key));
    // The page is redrawn only when it shows this unit. The column is redrawn in any case, since
    // the name may have changed.
    if (unitIndex == m_curUnit)
        m_page->ShowUnit(unit, pictureOf(unit));
    drawColumn();
}

// Keeps m_curUnit and the page as they are, which is why other methods check isUnitIndex. Setting
// the index from code does not emit activated, so the filter choice here does not refilter.
void CtlUnitGrid::ResetMemory()
{
    m_units.clear();
    m_filter->setCurrentIndex(All);
    m_lists.BuildingList.clear();
}

void CtlUnitGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = Twips::fromPixels(width());
    const int h = Twips::fromPixels(height());
    const int extraWidth = PageRoom::extra(size()).width();
    // The names column appears only when the grid has at least NamesWidth more than designed. Its
    // width is then taken back from the page, so the page grows only by the rest.
    const int namesWidth = extraWidth >= Twips::toPixels(NamesWidth) ? NamesWidth : 0;
    const int columnWidth = UnitGridScroll::PictureWidth + namesWidth + ColumnBorder;
    const int stripWidth = columnWidth + ScrollWidth;
    // The column fills the space between the search field and the button, clamped at 0 in a very
    // low window.
    const int columnHeight = std::max(h - (ColumnTop + ButtonHeight), 0);

    m_column->setGeometry(Twips::rect(0, ColumnTop, columnWidth, columnHeight));
    m_pageFrame->setGeometry(Twips::rect(stripWidth, 0, std::max(w - (stripWidth + ScrollWidth), 0), h));
    m_pictureScroll->setGeometry(Twips::rect(columnWidth, ColumnTop, ScrollWidth, columnHeight));
    m_filter->setGeometry(Twips::rect(0, 0, stripWidth, FilterHeight));
    m_search->setGeometry(Twips::rect(0, SearchTop, stripWidth, FilterHeight));
    m_cmdNew->setGeometry(Twips::rect(0, h - ButtonHeight, stripWidth, ButtonHeight));
    m_pageScroll->setGeometry(Twips::rect(w - ScrollWidth, 0, ScrollWidth, h));
    m_column->SetRowWidth(Twips::toPixels(UnitGridScroll::PictureWidth + namesWidth));
    m_page->resize(Twips::toPixels(UnitPropertyPage::PageWidth) + extraWidth - Twips::toPixels(namesWidth),
                   m_page->height());
    // The row count and both scroll ranges depend on the new heights, so they are refreshed after
    // the geometry is set.
    RefreshUnits();
    RefreshPageScroll();
}

void CtlUnitGrid::RefreshPictureScroll()
{
    const int maximum =
        UnitGridScroll::PictureScrollMaximum(static_cast<int>(m_shownUnits.size()), m_column->InnerHeight());
    {
        // Blocked so that a range change, which may clamp the value, does not redraw; drawColumn
        // then runs once.
        const QSignalBlocker blocker(m_pictureScroll);
        m_pictureScroll->setRange(0, maximum);
        // A click into the trough moves by the rows that fit, an arrow by one.
        m_pictureScroll->setPageStep(std::max(UnitGridScroll::WholeRows(m_column->InnerHeight()), 1));
        m_pictureScroll->setEnabled(maximum > 0);
    }
    drawColumn();
}

void CtlUnitGrid::RefreshPageScroll()
{
    const int steps =
        UnitGridScroll::PageScrollSteps(UnitPropertyPage::PageHeight, m_pageFrame->InnerHeight());
    {
        const QSignalBlocker blocker(m_pageScroll);
        m_pageScroll->setRange(0, steps);
        // One trough click moves by the steps that fit in the frame, and never by less than 1.
        m_pageScroll->setPageStep(std::max(m_pageFrame->InnerHeight() / UnitGridScroll::PageStep, 1));
        m_pageScroll->setEnabled(steps > 0);
    }
    // Called directly because the bar's signals were blocked; a clamped value still has to move
    // the page.
    onPageScrolled(m_pageScroll->value());
}

void CtlUnitGrid::onPageScrolled(int step)
{
    // Each step moves the page up by PageStep twips; step 0 shows its top.
    m_page->move(0, Twips::toPixels(-step * UnitGridScroll::PageStep));
}

void CtlUnitGrid::drawColumn()
{
    const int first = m_pictureScroll->value();
    const int drawnRows = UnitGridScroll::WholeRows(m_column->InnerHeight()) + 1;
    for (int row = 1; row <= m_column->RowCount(); ++row) {
        // Rows are 1-based: with first = 3, row 1 shows position 3 and row 2 shows position 4.
        // Rows past the drawn count or the list are cleared.
        const qsizetype position = first + row - 1;
        if (row <= drawnRows && position < m_shownUnits.size())
            drawRow(row, position);
        else
            m_column->Row(row)->ClearRow();
    }
}

QPixmap CtlUnitGrid::pictureOf(const UnitValueType &unit) const
{
    const QPixmap picture = LoadUnitPicture(unit.SektionName);
    return picture.isNull() ? m_defaultPicture : picture;
}

void CtlUnitGrid::drawRow(int row, qsizetype position)
{
    const qint16 unitIndex = m_shownUnits.at(position);
    const UnitValueType &unit = *m_units.at(unitIndex);
    UnitPictureRow *shown = m_column->Row(row);
    // The last argument marks the current unit's row as chosen.
    shown->ShowUnit(LoadUnitPicture(unit.SektionName), m_defaultPicture, unit.UnitName, unit.SektionName,
                    unitIndex == m_curUnit);
    // Names repeat; the id tells the units apart.
    shown->setToolTip(unit.UnitName.isEmpty() ? unit.SektionName
                                              : unit.SektionName + QStringLiteral(": ") + unit.UnitName);
}

QPixmap CtlUnitGrid::LoadUnitPicture(const QString &SektionName)
{
    // A null pixmap, for an id without a stored picture or any other failure, means "no picture".
    return SharpPicture::load(PicturePaths::unitPicture(SektionName));
}

// ImageIndex is the 1-based row whose picture the page reuses; when Row gives none, the page gets
// the default picture.
void CtlUnitGrid::ShowUnit(qint16 UnitIndex, int ImageIndex)
{
    if (!isUnitIndex(UnitIndex))
        return;
    // Set before drawColumn so the chosen mark moves to this unit's row.
    m_curUnit = UnitIndex;
    drawColumn();
    const UnitPictureRow *row = m_column->Row(ImageIndex);
    m_page->ShowUnit(*m_units.at(UnitIndex), row ? row->ShownPicture() : m_defaultPicture);
}

void CtlUnitGrid::SelectUnit(qint16 UnitIndex)
{
    // A unit hidden by the filter or the search is not selected; ShowUnitNamed clears both first.
    const qsizetype position = m_shownUnits.indexOf(UnitIndex);
    if (position < 0)
        return;
    const int visibleRows = std::max(UnitGridScroll::WholeRows(m_column->InnerHeight()), 1);
    const int first = m_pictureScroll->value();
    // Scrolls only when the unit lies outside the whole visible rows, putting it in row 1. The row
    // is then worked out from the bar's actual value, since setValue may clamp: with 5 rows and
    // first 10, position 16 sets value 16 and row 1.
    if (position < first || position >= first + visibleRows)
        m_pictureScroll->setValue(static_cast<int>(position));
    ShowUnit(UnitIndex, static_cast<int>(position) - m_pictureScroll->value() + 1);
}

void CtlUnitGrid::FocusSearch()
{
    m_search->setFocus(Qt::ShortcutFocusReason);
    m_search->selectAll();
}

void CtlUnitGrid::onSearchChanged()
{
    // Back to the top before refiltering, since the old position may lie past the shorter list.
    m_pictureScroll->setValue(0);
    RefreshUnits();
}

void CtlUnitGrid::onSearchEntered()
{
    // The first of the best matching ids: "E1" finds E1 before E10, wherever it is listed.
    const QString text = m_search->text().trimmed();
    // A lower matchOf counts as better; among equal ones min_element keeps the earliest shown
    // unit. With no shown unit nothing is selected.
    const auto best = std::min_element(m_shownUnits.cbegin(), m_shownUnits.cend(), [&](qint16 a, qint16 b) {
        return SearchField::matchOf(m_units.at(a)->SektionName, text) <
               SearchField::matchOf(m_units.at(b)->SektionName, text);
    });
    if (best != m_shownUnits.cend())
        SelectUnit(*best);
}

void CtlUnitGrid::wheelEvent(QWheelEvent *event)
{
    // The wheel scrolls the pictures left of the picture bar's right edge, and the page elsewhere.
    // The event is accepted even when that bar is disabled.
    const bool overColumn = event->position().x() < m_pictureScroll->geometry().right();
    QScrollBar *bar = overColumn ? m_pictureScroll : m_pageScroll;
    if (bar->isEnabled())
        QCoreApplication::sendEvent(bar, event);
    event->accept();
}

void CtlUnitGrid::onRowClicked(int row)
{
    // A click on an empty row past the end of the list does nothing.
    const qsizetype position = m_pictureScroll->value() + row - 1;
    if (position < m_shownUnits.size())
        ShowUnit(m_shownUnits.at(position), row);
}

void CtlUnitGrid::onFilterChosen()
{
    // With no units only the combo changes; the list is not refiltered.
    if (m_units.isEmpty())
        return;
    m_pictureScroll->setValue(0);
    RefreshUnits();
    // A filter that matches no unit leaves the page on the unit that it shows.
    if (!m_shownUnits.isEmpty())
        ShowUnit(m_shownUnits.first(), 1);
}

qint16 CtlUnitGrid::unitIndexOf(const QString &Sektion) const
{
    // Ids are compared ignoring case, and the first match wins; -1 when none matches.
    for (qint16 i = 0; i < CountUnits(); ++i) {
        if (UpperCase::equal(m_units.at(i)->SektionName, Sektion))
            return i;
    }
    return -1;
}

bool CtlUnitGrid::ShowUnitNamed(const QString &Sektion)
{
    const qint16 unitIndex = unitIndexOf(Sektion);
    if (unitIndex < 0)
        return false;
    // Clearing a non-empty search refreshes through onSearchChanged. The filter is then set to All
    // and onFilterChosen shows the first unit, before SelectUnit moves to the wanted one.
    if (!m_shownUnits.contains(unitIndex)) {
        m_search->clear();
        m_filter->setCurrentIndex(0);
        onFilterChosen();
    }
    SelectUnit(unitIndex);
    return true;
}

void CtlUnitGrid::SetUnitValue(const QString &ItemName, const QString &NewValue)
{
    // After ResetMemory the page may still show a unit that the grid no longer has.
    if (!isUnitIndex(m_curUnit))
        return;
    storeValue(*m_units.at(m_curUnit), ItemName, NewValue);
}

void CtlUnitGrid::storeValue(UnitValueType &unit, const QString &ItemName, const QString &NewValue)
{
    if (m_work) {
        // While m_storing is set, followDocument ignores any Changed that SetValue emits; the
        // unit's own copy is updated below instead.
        const QScopedValueRollback storing(m_storing, true);
        m_work->SetValue(unit.SektionName, ItemName, NewValue);
    }
    // Without a document, only the unit's lists change.
    const QString defaultValue = rememberValue(unit, ItemName, NewValue);
    emit ValueChange(unit.UnitName, ItemName, NewValue, defaultValue);
}

QString CtlUnitGrid::rememberValue(UnitValueType &unit, const QString &ItemName, const QString &NewValue)
{
    // Keys are found with exact case here, while "Name" is matched ignoring case.
    const qsizetype j = itemIndex(unit, ItemName);
    // A key that the unit's lists lack compares with the default rules, as opening the file would.
    const QString defaultValue =
        j < 0 ? (m_defaults ? m_defaults->Value(unit.SektionName, ItemName) : QString())
              : unit.DefValue.Item(j);
    // The name is kept beside the lists, as opening keeps it.
    if (UpperCase::equal(ItemName, u"Name"))
        unit.UnitName = NewValue;
    else if (j < 0)
        unit.AddUnitItem(ItemName, NewValue, defaultValue);
    else
        unit.Value.setItem(j, NewValue);
    return defaultValue;
}

void CtlUnitGrid::reportDefaultRestored(const QString &ItemName)
{
    if (!isUnitIndex(m_curUnit))
        return;
    const UnitValueType &unit = *m_units.at(m_curUnit);
    const qsizetype j = itemIndex(unit, ItemName);
    // An empty new value tells listeners that the default is back. Unlike rememberValue, a key the
    // lists lack gets an empty default here, and the defaults document is not consulted.
    emit ValueChange(unit.UnitName, ItemName, QString(), j < 0 ? QString() : unit.DefValue.Item(j));
}

qsizetype CtlUnitGrid::itemIndex(const UnitValueType &unit, const QString &ItemName)
{
    // The comparison is exact and case-sensitive; the first match wins.
    for (qsizetype j = 0; j < unit.ItemList.Count(); ++j) {
        if (unit.ItemList.Item(j) == ItemName)
            return j;
    }
    return -1;
}
