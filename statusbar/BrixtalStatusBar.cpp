/*
 * Builds a progress bar from nested widgets: a sunken frame, an inner area that clips, a coloured
 * bar over a dark label, and a white label inside the bar. Both labels sit at the origin with the
 * same text, so the white one shows only across the bar's width and the dark one shows elsewhere.
 * RefreshBar sizes the bar as a share of the frame and repaints at once.
 */
#include "BrixtalStatusBar.h"

#include "Twips.h"

#include <QFrame>
#include <QLabel>

namespace {
constexpr int DesignWidth = 3480;
constexpr int DesignHeight = 660;
const QColor BarColour(0x00, 0x00, 0xC0);

void fillWith(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel *newLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->move(0, 0);
    return label;
}
} // namespace

BrixtalStatusBar::BrixtalStatusBar(QWidget *parent)
    : QWidget(parent), Holder(new QFrame(this)), m_holderArea(new QWidget(Holder)),
      Label1(newLabel(m_holderArea)), PerzBar(new QWidget(m_holderArea)), Label2(newLabel(PerzBar))
{
    Holder->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Holder->setLineWidth(2);
    Holder->setBackgroundRole(QPalette::Button);
    Holder->setAutoFillBackground(true);
    Holder->setGeometry(Twips::rect(0, 0, 2655, 495));
    m_holderArea->setGeometry(Holder->contentsRect());

    // Created after Label1, so the bar lies over it.
    PerzBar->setGeometry(Twips::rect(0, 0, 1575, 375));
    // Set explicitly: a child would otherwise take Holder's button-face role.
    PerzBar->setBackgroundRole(QPalette::Window);
    fillWith(PerzBar, QPalette::Window, BarColour);
    PerzBar->setAutoFillBackground(true);
    fillWith(Label2, QPalette::WindowText, Qt::white);

    // Both labels start empty and the bar at zero width until the first RefreshBar.
    setCaptions(QString());
    PerzBar->resize(0, PerzBar->height());
    resize(sizeHint());
}

QSize BrixtalStatusBar::sizeHint() const
{
    return Twips::size(DesignWidth, DesignHeight);
}

void BrixtalStatusBar::RefreshBar(quint8 Prozent, const QString &Text)
{
    // Computed in twips: a frame 2655 twips wide at Prozent 40 gives 2655 / 100 * 40 = 1062. Above
    // 100 the bar outgrows the frame and is clipped by the inner area.
    const float width = static_cast<float>(Twips::fromPixels(Holder->width())) / 100.0f * Prozent;
    PerzBar->resize(Twips::toPixels(qRound(width)), PerzBar->height());
    // Only the bar changed, so only it is repainted.
    if (Text.isEmpty()) {
        PerzBar->repaint();
        return;
    }
    setCaptions(Text);
    Holder->repaint();
}

void BrixtalStatusBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Holder->resize(size());
    m_holderArea->setGeometry(Holder->contentsRect());
    // The bar keeps its width until the next RefreshBar.
    PerzBar->resize(PerzBar->width(), m_holderArea->height());
}

void BrixtalStatusBar::setCaptions(const QString &text)
{
    Label1->setText(text);
    Label1->adjustSize();
    Label2->setText(text);
    Label2->adjustSize();
}
