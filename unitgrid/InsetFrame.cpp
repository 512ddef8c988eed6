#include "InsetFrame.h"

#include "Twips.h"

InsetFrame::InsetFrame(QWidget *parent) : QFrame(parent), m_viewport(new QWidget(this))
{
    // Two pixels on each side: 60 twips in all, as the layout expects.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    m_viewport->setGeometry(contentsRect());
}

int InsetFrame::InnerHeight() const
{
    return Twips::fromPixels(contentsRect().height());
}

void InsetFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    m_viewport->setGeometry(contentsRect());
}
