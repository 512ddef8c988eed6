/*
 * Shows a snapshot of the change list as a tree built by ChangeTreeBuilder and narrowed by the
 * filter text. CreateGUI copies each entry with a non-empty value into m_entries, then applyFilter
 * rebuilds the tree from the matching entries. applyFilter also records pointers to them in
 * m_shown, which ShownText turns into lines. Those pointers are valid only while m_entries is
 * unchanged, so any refill of m_entries must be followed by applyFilter, as CreateGUI does.
 * Double-clicking a node that carries an entry's three strings emits EntryChosen.
 */
#include "FrmPreview.h"

#include "ChangeTreeBuilder.h"
#include "FullTextToolTipDelegate.h"
#include "Twips.h"
#include "_ClsChangesList.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTreeWidget>

#include <array>

namespace {
// The pages' categories in tab order, in the words the editor names them with.
constexpr std::array<const char *, 8> FixedCategories{
    QT_TRANSLATE_NOOP("FrmPreview", "Allgemein"),  QT_TRANSLATE_NOOP("FrmPreview", "Tiberium"),
    QT_TRANSLATE_NOOP("FrmPreview", "Gebäude"),    QT_TRANSLATE_NOOP("FrmPreview", "Einheiten"),
    QT_TRANSLATE_NOOP("FrmPreview", "Infanterie"), QT_TRANSLATE_NOOP("FrmPreview", "Flugzeuge"),
    QT_TRANSLATE_NOOP("FrmPreview", "Waffen"),     QT_TRANSLATE_NOOP("FrmPreview", "Gelände")};

// The design, in twips: the tree with the line naming the defaults below it.
constexpr int DesignWidth = 4860;
// 4320 twips for the tree plus 300 for the note line below it.
constexpr int DesignHeight = 4320 + 300;

// A magnifying glass: a glass disc in a dark rim with a handle to the lower right.
QIcon magnifierIcon()
{
    // A transparent 32×32 pixmap, so only the drawn shapes show in the icon.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 60, 30), 5, Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn first, so the 3-pixel rim painted afterwards covers its start cap near
    // the disc.
    painter.drawLine(QPointF(19.5, 19.5), QPointF(28, 28));
    painter.setPen(QPen(QColor(60, 60, 70), 3));
    painter.setBrush(QColor(190, 225, 250));
    painter.drawEllipse(QPointF(12.5, 12.5), 9, 9);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree: this is a 70° highlight from 100° to 170°,
    // the upper left of the glass.
    painter.drawArc(QRectF(7, 7, 11, 11), 100 * 16, 70 * 16);
    return QIcon(pixmap);
}

// True if the filter occurs in any of the four fields, ignoring case; "tib" matches an entry whose
// Abschnitt is "Tiberium".
bool matches(const RulesChangeType &entry, const QString &filter)
{
    for (const QString *field : {&entry.Abschnitt, &entry.Name, &entry.Wert, &entry.Value}) {
        if (field->contains(filter, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
} // namespace

// WithNote makes the base create the note label that noteLine() hands back; rows() is ready
// because the base is built first.
FrmPreview::FrmPreview()
    : FilteredListWindow(tr("Die angezeigten Änderungen in die Zwischenablage kopieren"), WithNote),
      DefaultsNote(noteLine()), Tree(rows())
{
    // Closing frees the window, so anyone holding its pointer must stop using it once it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Übersicht der Veränderungen"));
    setWindowIcon(magnifierIcon());
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setHeaderHidden(true);
    Tree->setItemDelegate(new FullTextToolTipDelegate(Tree));
    // A node whose EntryRole data is not a list of exactly three strings emits nothing.
    connect(Tree, &QTreeWidget::itemDoubleClicked, this, [this](const QTreeWidgetItem *item) {
        const QStringList entry = item->data(0, ChangeTreeBuilder::EntryRole).toStringList();
        if (entry.size() == 3)
            emit EntryChosen(entry.at(0), entry.at(1), entry.at(2));
    });
    DefaultsNote->setObjectName(QStringLiteral("DefaultsNote"));

    // Starts at the design size; rememberGeometry then restores the saved geometry, or enlarges
    // the window and centres it the first time.
    resize(Twips::size(DesignWidth, DesignHeight));
    rememberGeometry(QStringLiteral("Uebersicht"), DesignWidth, [this] { centreOnScreen(); });
    // Focus starts in the filter, so typing narrows the tree at once.
    Filter->setFocus();
}

// Without a primary screen the window stays where it is. On an available area of 1920×1040 at the
// origin, a 400×600 window lands with its top-left near (760, 220).
void FrmPreview::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = rect();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

// The tooltip repeats the text, so a note cut off at the window's edge can still be read.
void FrmPreview::setDefaultsNote(const QString &note)
{
    DefaultsNote->setText(note);
    DefaultsNote->setToolTip(note);
}

void FrmPreview::CreateGUI()
{
    m_entries.clear();
    // With no change list set the snapshot is empty and the tree keeps only its fixed categories.
    const qint16 count = m_changeList ? m_changeList->Count() : qint16(0);
    m_entries.reserve(count);
    for (qint16 i = 0; i < count; ++i) {
        RulesChangeType entry;
        // An empty value stands for a change that was taken back.
        if (m_changeList->GetChange(i, entry) == ComponentError::None && !entry.Value.isEmpty())
            m_entries.append(std::move(entry));
    }
    // Must run after m_entries is refilled: m_shown still points into the old entries until
    // applyFilter clears it.
    applyFilter();
}

void FrmPreview::applyFilter()
{
    const QString filter = Filter->text();
    m_shown.clear();
    QStringList categories;
    for (const char *category : FixedCategories)
        categories.append(tr(category));
    // The builder receives the translated categories in tab order.
    ChangeTreeBuilder builder(categories);
    // std::as_const keeps the loop off the non-const begin(), which could detach the list.
    for (const RulesChangeType &entry : std::as_const(m_entries)) {
        if (filter.isEmpty() || matches(entry, filter)) {
            builder.add(entry);
            m_shown.append(&entry);
        }
    }
    // Repainting is paused while thousands of nodes may be removed and added.
    Tree->setUpdatesEnabled(false);
    Tree->clear();
    // Unfiltered, the fixed categories are there even without entries.
    Tree->addTopLevelItems(builder.takeRoots(filter.isEmpty()));
    // With a filter every category is opened, so the matching entries are visible without
    // clicking.
    if (!filter.isEmpty()) {
        for (int i = 0; i < Tree->topLevelItemCount(); ++i)
            Tree->topLevelItem(i)->setExpanded(true);
    }
    Tree->setUpdatesEnabled(true);
    // With 3 of 10 entries shown, the count reads the third form with 3 and 10.
    showCount(m_shown.size(), m_entries.size(),
              {tr("1 Änderung"), tr("%1 Änderungen"), tr("%1 von %2 Änderungen")});
}

// One line per shown entry in tree-building order, each ending in a newline; empty when nothing is
// shown.
QString FrmPreview::ShownText() const
{
    QString text;
    for (const RulesChangeType *entry : m_shown)
        text += entry->tabSeparated() + QLatin1Char('\n');
    return text;
}
