/*
 * Builds the general settings page: a category combo box, a search field with a completer, and one
 * CtlValueGrid per category, of which the combo box's choice decides the one visible grid. An edit
 * in a grid is written to the document's General section and copied into every other grid, while
 * General edits made elsewhere come back through followDocument; m_storing keeps these two
 * directions from feeding each other. The search learns its hits in gatherHits, which reads the
 * grids' keys and descriptions, so SelectFirstCategory should run once the grids are filled;
 * rankHits reorders the hits as the text changes, and showHit jumps to the chosen one.
 */
#include "GeneralPage.h"

#include "CtlValueGrid.h"
#include "DesignFont.h"
#include "PageRoom.h"
#include "RulesDocument.h"
#include "SearchField.h"
#include "Twips.h"
#include "UpperCase.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStringListModel>
#include <algorithm>

namespace {
constexpr int SearchWidth = 3615;
// Every grid edit is stored under this section, and followDocument compares incoming sections with
// it ignoring case.
constexpr QStringView GeneralSection = u"General";
struct TwipsSize {
    int width;
    int height;
};
// The designed sizes of VGrid(0) ... VGrid(4); the main window resizes them to the page.
constexpr std::array<TwipsSize, GeneralPage::CategoryCount> InitialGridSizes{
    {{8535, 4215}, {7935, 3855}, {7335, 3495}, {6735, 3135}, {6015, 2775}}};
} // namespace

GeneralPage::GeneralPage(RulesDocument &work, QWidget *parent)
    : QWidget(parent), m_work(work), m_combo(new QComboBox(this)), m_search(new QLineEdit(this)),
      m_hits(new QStringListModel(this))
{
    m_combo->setEditable(false);
    // The box is as wide as its longest caption in the pages' font.
    m_combo->setFont(DesignFont::font(DesignFont::arialMetricFamilies(), m_combo->font()));
    m_combo->addItems(GeneralPageKeys::Captions());
    // No category is chosen yet, so every grid stays hidden until SelectFirstCategory; the signal
    // is connected only afterwards, so this reset calls no handler.
    m_combo->setCurrentIndex(-1);
    // Positions are given in twips and converted to pixels by Twips::rect.
    m_combo->setGeometry(Twips::rect(0, 0, 3015, 315));
    connect(m_combo, &QComboBox::currentIndexChanged, this, &GeneralPage::Combo1_Click);

    m_search->setObjectName(QStringLiteral("AlgSearch"));
    SearchField::setUp(m_search);
    m_search->setGeometry(Twips::rect(3135, 0, SearchWidth, 315));
    auto *completer = new QCompleter(m_hits, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Matching anywhere lets the typed text find a word of the description or the category
    // caption, not only the start of the key.
    completer->setFilterMode(Qt::MatchContains);
    completer->setMaxVisibleItems(12);
    // Ranked before the completer filters them, which it does on the edit that follows the change.
    connect(m_search, &QLineEdit::textChanged, this, &GeneralPage::rankHits);
    m_search->setCompleter(completer);
    // The chosen completion is the full hit text, which showHit looks up in m_hitRows.
    connect(completer, qOverload<const QString &>(&QCompleter::activated), this, &GeneralPage::showHit);
    connect(m_search, &QLineEdit::returnPressed, this, &GeneralPage::takeFirstHit);

    for (int i = 0; i < CategoryCount; ++i) {
        auto *grid = new CtlValueGrid(this);
        grid->setGeometry(Twips::rect(0, GridTop, InitialGridSizes[i].width, InitialGridSizes[i].height));
        grid->hide();
        // The lambda captures the grid's index, so onGridItemChange knows which grid sent the
        // edit.
        connect(grid, &CtlValueGrid::ItemChange, this,
                [this, i](const QString &Item) { onGridItemChange(i, Item); });
        m_grids[i] = grid;
    }
    connect(&m_work, &RulesDocument::Changed, this, &GeneralPage::followDocument);
}

void GeneralPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The search field takes the width beyond the design room: its hits name key and description.
    m_search->resize(Twips::toPixels(SearchWidth) + PageRoom::extra(size()).width(), m_search->height());
}

void GeneralPage::SelectFirstCategory()
{
    m_combo->setCurrentIndex(0);
    // currentIndexChanged fires only on a real change, so the grid is shown directly here as well
    // in case index 0 was already selected.
    Combo1_Click();
    gatherHits();
}

void GeneralPage::FocusSearch()
{
    m_search->setFocus(Qt::ShortcutFocusReason);
    m_search->selectAll();
}

void GeneralPage::gatherHits()
{
    QStringList hits;
    m_hitRows.clear();
    for (int i = 0; i < CategoryCount; ++i) {
        for (const QString &key : m_grids[i]->Items()) {
            const QString description = m_grids[i]->Description(key);
            // For example, key K with description D in category C becomes "K – D (C)", or "K (C)"
            // without a description; the caption keeps the same key in two categories apart as two
            // hits.
            const QString hit =
                description.isEmpty()
                    ? QStringLiteral("%1 (%2)").arg(key, GeneralPageKeys::Captions().at(i))
                    : QStringLiteral("%1 – %2 (%3)").arg(key, description, GeneralPageKeys::Captions().at(i));
            hits.append(hit);
            m_hitRows.insert(hit, {i, key});
        }
    }
    // The unranked list is kept so that every ranking starts again from the categories' order.
    m_listedHits = hits;
    // Ranks against the current text, so a list rebuilt while text is typed is already ordered for
    // it.
    rankHits(m_search->text());
}

void GeneralPage::rankHits(const QString &text)
{
    QStringList hits = m_listedHits;
    // Only the key decides the rank, and lower matchOf values come first; stable_sort keeps the
    // categories' order among equally good matches.
    std::stable_sort(hits.begin(), hits.end(), [&](const QString &a, const QString &b) {
        return SearchField::matchOf(m_hitRows.value(a).second, text) <
               SearchField::matchOf(m_hitRows.value(b).second, text);
    });
    m_hits->setStringList(hits);
}

void GeneralPage::takeFirstHit()
{
    const QString text = m_search->text();
    // The list is walked in ranked order with the completer's own rule (contains, ignoring case),
    // so Enter takes the top suggestion; when nothing matches, nothing happens.
    for (const QString &hit : m_hits->stringList()) {
        if (hit.contains(text, Qt::CaseInsensitive)) {
            m_search->setText(hit);
            showHit(hit);
            return;
        }
    }
}

void GeneralPage::showHit(const QString &hit)
{
    const auto row = m_hitRows.constFind(hit);
    // Text that is not one of the gathered hits, such as a partial word, is ignored.
    if (row == m_hitRows.constEnd())
        return;
    // A changed index fires currentIndexChanged, and Combo1_Click then shows the hit's grid.
    m_combo->setCurrentIndex(row->first);
    m_grids[row->first]->ShowItem(row->second);
}

void GeneralPage::Combo1_Click()
{
    // An index of -1 hides every grid.
    const int selected = m_combo->currentIndex();
    for (int i = 0; i < CategoryCount; ++i)
        m_grids[i]->setVisible(i == selected);
}

void GeneralPage::onGridItemChange(int index, const QString &Item)
{
    if (m_storing)
        return;
    // While true, the document's Changed signal for this write and any ItemChange raised by the
    // SetValue calls below return early; the rollback clears the flag on every return path.
    const QScopedValueRollback storing(m_storing, true);
    const QString value = m_grids[index]->GetValue(Item);
    m_work.SetValue(GeneralSection, Item, value);
    // A key that two categories list is one value: the other category shows the edit too.
    for (CtlValueGrid *grid : m_grids) {
        if (grid != m_grids[index])
            grid->SetValue(Item, value);
    }
}

void GeneralPage::followDocument(const QString &section, const QString &key)
{
    // The page's own writes are skipped here because onGridItemChange has already updated every
    // grid.
    if (m_storing || !UpperCase::equal(section, GeneralSection))
        return;
    const QScopedValueRollback storing(m_storing, true);
    const QString value = m_work.Value(GeneralSection, key);
    for (CtlValueGrid *grid : m_grids) {
        for (const QString &item : grid->Items()) {
            // Keys are matched ignoring case, and a grid is only set when its value differs, which
            // avoids needless ItemChange signals.
            if (UpperCase::equal(item, key) && grid->GetValue(item) != value)
                grid->SetValue(item, value);
        }
    }
}
