/*
 * Places the filter, rows, optional note, count and buttons in twips: on each resize the window's
 * pixel size is converted to twips. Each child is then placed from the left, top, bottom and right
 * edges. Subclasses supply applyFilter, which every filter change runs, and ShownText, which
 * "Kopieren" puts on the clipboard.
 */
#include "FilteredListWindow.h"

#include "Twips.h"
#include "WindowGeometry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>
#include <algorithm>

namespace {

// The design, in twips: a margin around everything, the filter above the rows, the count and
// the two buttons in one row below them, a note line between the two where there is one.
constexpr int DesignWidth = 4860;
constexpr int Margin = 120;
constexpr int FilterHeight = 315;
// 120 + 315 + 60 = 495 twips from the top edge to the rows.
constexpr int RowsTop = Margin + FilterHeight + 60;
constexpr int NoteGap = 60;
constexpr int NoteHeight = 240;
constexpr int ButtonWidth = 1335;
constexpr int ButtonHeight = 375;
constexpr int ButtonGap = 105;
// 105 above the buttons, 375 for the buttons and 210 below them: 690 twips.
constexpr int ButtonRow = 105 + ButtonHeight + 210;

} // namespace

// A parentless widget with Qt::Window is a top-level window.
FilteredListWindow::FilteredListWindow(const QString &copyToolTip, Note note)
    : QWidget(nullptr, Qt::Window), Filter(new QLineEdit(this)), ShownCount(new QLabel(this)),
      CopyButton(new QPushButton(tr("&Kopieren"), this)), Command1(new QPushButton(tr("&Schliessen"), this)),
      m_rows(new QTreeWidget(this)), m_note(note == WithNote ? new QLabel(this) : nullptr)
{
    const int noteSpace = m_note ? NoteGap + NoteHeight : 0;
    // Twice RowsTop gives the space above the rows and as much again for the rows. With a note the
    // minimum height is 990 + 300 + 690 = 1980 twips; without one it is 1680.
    setMinimumSize(Twips::size(DesignWidth, 2 * RowsTop + noteSpace + ButtonRow));

    Filter->setObjectName(tr("Filter"));
    Filter->setPlaceholderText(tr("Filter"));
    Filter->setClearButtonEnabled(true);
    m_rows->setUniformRowHeights(true);
    ShownCount->setObjectName(QStringLiteral("ShownCount"));
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setToolTip(copyToolTip);
    Command1->setObjectName(QStringLiteral("Command1"));
    setTabOrder(Filter, m_rows);
    setTabOrder(m_rows, CopyButton);
    setTabOrder(CopyButton, Command1);

    // Every change of the filter text rebuilds the rows at once.
    connect(Filter, &QLineEdit::textChanged, this, [this] { applyFilter(); });
    connect(CopyButton, &QPushButton::clicked, this, &FilteredListWindow::copyShown);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

// Equal counts use the singular form only for exactly 1, so 0 of 0 takes the plural form with 0. A
// shown count of 2 of 7 takes the third form.
void FilteredListWindow::showCount(qsizetype shown, qsizetype total, const CountWords &words)
{
    if (shown == total)
        ShownCount->setText(total == 1 ? words.one : words.many.arg(total));
    else
        ShownCount->setText(words.ofMany.arg(shown).arg(total));
}

// Works in twips. With a note, 4860 twips wide and 5000 high: the rows are 3515 high, the buttons
// top out at 4415, Kopieren starts at 1965 and Schliessen at 3405. The count gets 1725 twips of
// width.
void FilteredListWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int width = Twips::fromPixels(this->width());
    const int height = Twips::fromPixels(this->height());
    const int noteSpace = m_note ? NoteGap + NoteHeight : 0;
    const int below = noteSpace + ButtonRow;
    const int buttonTop = height - below + noteSpace + 105;
    const int closeLeft = width - Margin - ButtonWidth;
    const int copyLeft = closeLeft - ButtonGap - ButtonWidth;
    Filter->setGeometry(Twips::rect(Margin, Margin, width - 2 * Margin, FilterHeight));
    m_rows->setGeometry(Twips::rect(Margin, RowsTop, width - 2 * Margin, height - RowsTop - below));
    if (m_note)
        m_note->setGeometry(Twips::rect(Margin, height - below + NoteGap, width - 2 * Margin, NoteHeight));
    ShownCount->setGeometry(Twips::rect(Margin, buttonTop, copyLeft - 2 * Margin, ButtonHeight));
    CopyButton->setGeometry(Twips::rect(copyLeft, buttonTop, ButtonWidth, ButtonHeight));
    Command1->setGeometry(Twips::rect(closeLeft, buttonTop, ButtonWidth, ButtonHeight));
}

void FilteredListWindow::copyShown() const
{
    QGuiApplication::clipboard()->setText(ShownText());
}

// If WindowGeometry::Remember reports a restored geometry, nothing else happens; otherwise the
// window grows to the design width and 60 % of the screen's height, and place positions it.
void FilteredListWindow::rememberGeometry(const QString &name, int designWidth,
                                          const std::function<void()> &place)
{
    if (WindowGeometry::Remember(this, name))
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->availableGeometry().height() : 0;
    // A screen 1000 pixels high gives at least 600; without a screen the height stays as it is.
    resize(std::max(width(), Twips::toPixels(designWidth)), std::max(height(), screenHeight * 6 / 10));
    place();
}
