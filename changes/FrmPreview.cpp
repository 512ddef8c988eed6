#include "FrmPreview.h"

#include "ChangeTreeBuilder.h"
#include "FullTextToolTipDelegate.h"
#include "Twips.h"
#include "_ClsChangesList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>

namespace {
const QStringList fixedCategories{QStringLiteral("Allgemein"),  QStringLiteral("Tiberium"),
                                  QStringLiteral("Gebäude"),    QStringLiteral("Einheiten"),
                                  QStringLiteral("Infanterie"), QStringLiteral("Flugzeuge"),
                                  QStringLiteral("Waffen"),     QStringLiteral("Gelände")};

// The design, in twips: a margin around everything, the filter above the tree, the count
// and the two buttons in one row below it; the line naming the defaults between them.
constexpr int NoteGapAndHeight = 300;
constexpr int DesignWidth = 4860;
constexpr int DesignHeight = 4320 + NoteGapAndHeight;
constexpr int Margin = 120;
constexpr int FilterHeight = 315;
constexpr int TreeTop = Margin + FilterHeight + 60;
constexpr int ButtonWidth = 1335;
constexpr int ButtonHeight = 375;
constexpr int ButtonGap = 105;
// Below the tree: a gap, the line naming the defaults, a gap, the buttons and the bottom margin.
constexpr int NoteGap = 60;
constexpr int NoteHeight = NoteGapAndHeight - NoteGap;
constexpr int BelowTree = NoteGap + NoteHeight + 105 + ButtonHeight + 210;

// A magnifying glass: a glass disc in a dark rim with a handle to the lower right.
QIcon magnifierIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 60, 30), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(19.5, 19.5), QPointF(28, 28));
    painter.setPen(QPen(QColor(60, 60, 70), 3));
    painter.setBrush(QColor(190, 225, 250));
    painter.drawEllipse(QPointF(12.5, 12.5), 9, 9);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(7, 7, 11, 11), 100 * 16, 70 * 16);
    return QIcon(pixmap);
}

bool matches(const RulesChangeType &entry, const QString &filter)
{
    for (const QString *field : {&entry.Abschnitt, &entry.Name, &entry.Wert, &entry.Value}) {
        if (field->contains(filter, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
} // namespace

FrmPreview::FrmPreview()
    : QWidget(nullptr, Qt::Window), Filter(new QLineEdit(this)), Tree(new QTreeWidget(this)),
      ShownCount(new QLabel(this)), CopyButton(new QPushButton(QStringLiteral("Kopieren"), this)),
      Command1(new QPushButton(QStringLiteral("&Schliessen"), this)), DefaultsNote(new QLabel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Übersicht der Veränderungen"));
    setWindowIcon(magnifierIcon());
    setMinimumSize(Twips::size(DesignWidth, 2 * TreeTop + BelowTree));

    Filter->setObjectName(QStringLiteral("Filter"));
    Filter->setPlaceholderText(QStringLiteral("Filter"));
    Filter->setClearButtonEnabled(true);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setHeaderHidden(true);
    Tree->setUniformRowHeights(true);
    Tree->setItemDelegate(new FullTextToolTipDelegate(Tree));
    ShownCount->setObjectName(QStringLiteral("ShownCount"));
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setToolTip(QStringLiteral("Die angezeigten Änderungen in die Zwischenablage kopieren"));
    Command1->setObjectName(QStringLiteral("Command1"));
    setTabOrder(Filter, Tree);
    setTabOrder(Tree, CopyButton);
    setTabOrder(CopyButton, Command1);
    DefaultsNote->setObjectName(QStringLiteral("DefaultsNote"));

    connect(Filter, &QLineEdit::textChanged, this, &FrmPreview::applyFilter);
    connect(CopyButton, &QPushButton::clicked, this, &FrmPreview::copyShown);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    resize(Twips::size(DesignWidth, DesignHeight));
    centreOnScreen();
    Filter->setFocus();
}

void FrmPreview::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = rect();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void FrmPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int width = Twips::fromPixels(this->width());
    const int height = Twips::fromPixels(this->height());
    const int buttonTop = height - BelowTree + NoteGapAndHeight + 105;
    const int closeLeft = width - Margin - ButtonWidth;
    const int copyLeft = closeLeft - ButtonGap - ButtonWidth;
    Filter->setGeometry(Twips::rect(Margin, Margin, width - 2 * Margin, FilterHeight));
    Tree->setGeometry(Twips::rect(Margin, TreeTop, width - 2 * Margin, height - TreeTop - BelowTree));
    DefaultsNote->setGeometry(
        Twips::rect(Margin, height - BelowTree + NoteGap, width - 2 * Margin, NoteHeight));
    ShownCount->setGeometry(Twips::rect(Margin, buttonTop, copyLeft - 2 * Margin, ButtonHeight));
    CopyButton->setGeometry(Twips::rect(copyLeft, buttonTop, ButtonWidth, ButtonHeight));
    Command1->setGeometry(Twips::rect(closeLeft, buttonTop, ButtonWidth, ButtonHeight));
}

void FrmPreview::setDefaultsNote(const QString &note)
{
    DefaultsNote->setText(note);
    DefaultsNote->setToolTip(note);
}

void FrmPreview::CreateGUI()
{
    m_entries.clear();
    const qint16 count = m_changeList ? m_changeList->Count() : qint16(0);
    m_entries.reserve(count);
    for (qint16 i = 0; i < count; ++i) {
        RulesChangeType entry;
        // An empty value stands for a change that was taken back.
        if (m_changeList->GetChange(i, entry) == ComponentError::None && !entry.Value.isEmpty())
            m_entries.append(std::move(entry));
    }
    applyFilter();
}

void FrmPreview::applyFilter()
{
    const QString filter = Filter->text();
    m_shown.clear();
    ChangeTreeBuilder builder(fixedCategories);
    for (const RulesChangeType &entry : std::as_const(m_entries)) {
        if (filter.isEmpty() || matches(entry, filter)) {
            builder.add(entry);
            m_shown.append(&entry);
        }
    }
    Tree->setUpdatesEnabled(false);
    Tree->clear();
    // Unfiltered, the fixed categories are there even without entries.
    Tree->addTopLevelItems(builder.takeRoots(filter.isEmpty()));
    if (!filter.isEmpty()) {
        for (int i = 0; i < Tree->topLevelItemCount(); ++i)
            Tree->topLevelItem(i)->setExpanded(true);
    }
    Tree->setUpdatesEnabled(true);
    showCount();
}

void FrmPreview::showCount()
{
    const qsizetype total = m_entries.size();
    if (m_shown.size() == total)
        ShownCount->setText(total == 1 ? QStringLiteral("1 Änderung")
                                       : QStringLiteral("%1 Änderungen").arg(total));
    else
        ShownCount->setText(QStringLiteral("%1 von %2 Änderungen").arg(m_shown.size()).arg(total));
}

QString FrmPreview::ShownText() const
{
    QString text;
    for (const RulesChangeType *entry : m_shown)
        text += entry->tabSeparated() + QLatin1Char('\n');
    return text;
}

void FrmPreview::copyShown() const
{
    QGuiApplication::clipboard()->setText(ShownText());
}
