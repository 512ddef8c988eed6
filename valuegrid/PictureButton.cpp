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
    // On the page's own background; a missing picture leaves it empty, the button still works.
    if (!m_picture.isNull())
        QPainter(this).drawPixmap(0, 0, m_picture);
}
