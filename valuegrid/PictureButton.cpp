#include "PictureButton.h"

#include <QPainter>

PictureButton::PictureButton(const QPixmap &picture, QWidget *parent)
    : QAbstractButton(parent), m_picture(picture)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // A missing picture leaves the white box; the button still works.
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
}
