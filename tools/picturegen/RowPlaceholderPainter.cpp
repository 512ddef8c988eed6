/*
 * Builds the two placeholder pictures on a shared light gradient panel the size of a unit picture,
 * then adds a mark and a dashed frame. Both public functions convert the result to 24-bit RGB
 * before returning it.
 */
#include "RowPlaceholderPainter.h"

#include "Canvas.h"
#include "PixelFont.h"
#include "UnitBadgePainter.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
// Each font pixel of the question mark becomes a 4 x 4 block.
constexpr int QuestionMarkScale = 4;
}

QImage RowPlaceholderPainter::paintDefaultRow()
{
    QImage image = lightPanel();
    QPainter painter(&image);
    const QString mark = QStringLiteral("?");
    const QSize size = UnitBadgePainter::PictureSize;
    // This centres the mark: at scale 4 the '?' is 5 * 4 = 20 wide and 7 * 4 = 28 high, and
    // integer division moves any odd pixel to the bottom-right.
    const QPoint origin((size.width() - PixelFont::textWidth(mark, QuestionMarkScale)) / 2,
                        (size.height() - PixelFont::GlyphHeight * QuestionMarkScale) / 2);
    PixelFont::drawText(painter, origin, mark, QColor(0xd2, 0xd5, 0xd9), QuestionMarkScale);
    // The frame is drawn after the mark so that the dashes stay on top.
    paintDashedFrame(painter, QColor(0x9a, 0x9e, 0xa4));
    painter.end();
    // The 32-bit panel is converted to 24-bit RGB, dropping its unused fourth byte.
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage RowPlaceholderPainter::paintInitialPage()
{
    QImage image = lightPanel();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(0xc8, 0xcc, 0xd0), 1.5));
    painter.setBrush(Qt::NoBrush);
    // The crosshair arms reach 17 from the centre, past the circle's radius of 11.
    const QPointF centre(33.5, 25.5);
    painter.drawEllipse(centre, 11, 11);
    painter.drawLine(centre - QPointF(17, 0), centre + QPointF(17, 0));
    painter.drawLine(centre - QPointF(0, 17), centre + QPointF(0, 17));
    // Antialiasing is turned off for the frame so that the 1-wide dashes stay crisp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintDashedFrame(painter, QColor(0xb4, 0xb8, 0xbc));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage RowPlaceholderPainter::lightPanel()
{
    const QSize size = UnitBadgePainter::PictureSize;
    // RGB32 has no alpha; the gradient fills every pixel, so nothing is left undefined.
    QImage image = Canvas::make(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(0xf6, 0xf7, 0xf8));
    gradient.setColorAt(1, QColor(0xe6, 0xe8, 0xea));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    return image;
}

void RowPlaceholderPainter::paintDashedFrame(QPainter &painter, const QColor &color)
{
    QPen pen(color, 1, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The offset and the size reduction inset the frame from all four edges of the picture.
    painter.drawRect(QRect(QPoint(2, 2), UnitBadgePainter::PictureSize - QSize(5, 5)));
}
