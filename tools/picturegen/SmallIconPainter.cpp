/*
 * Paints the 16 x 16 toolbar pictures. Each public method takes a fresh transparent canvas, opens
 * a QPainter with antialiasing, and draws a shared base shape if it uses one: the folded page, the
 * list page or the disk. It then draws its own marks on top and ends the painter before returning
 * the image. Coordinates on half pixels (x.5) centre one-pixel pens on a pixel row or column, so
 * outlines stay sharp with antialiasing on. The shared helpers leave pen and brush changed, so
 * each caller sets its own before drawing more.
 */
#include "SmallIconPainter.h"

#include "Canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {
// Width and height of every picture made here; transparentCanvas uses it for both sides.
constexpr int IconSize = 16;
// Outline colour shared by the two page shapes, paintPage and paintListPage.
const QColor OutlineGrey(0x48, 0x50, 0x58);

// Every icon method calls this right after opening its painter; without it, diagonal and round
// edges would be drawn in hard steps.
void prepare(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
}
} // namespace

// A blank page with a yellow four-pointed star over its upper left corner, centred at (4, 4). The
// star is drawn after the page so it covers the page's edge there.
QImage SmallIconPainter::paintNew()
{
    QImage image = transparentCanvas();
    QPainter painter(&image);
    prepare(painter);
    paintPage(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf4, 0xc0, 0x10));
    painter.drawPolygon(QPolygonF({{4, 0}, {5, 3}, {8, 4}, {5, 5}, {4, 8}, {3, 5}, {0, 4}, {3, 3}}));
    painter.end();
    return image;
}

// An open folder. The back with its tab is drawn first, then a lighter front flap. The flap's top
// edge at y 7.5 runs to x 15.5, past the back's right edge at 13.5, which slants it forward.
QImage SmallIconPainter::paintOpen()
{
    QImage image = transparentCanvas();
    QPainter painter(&image);
    prepare(painter);
    const QColor edge(0x7a, 0x58, 0x10);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(QColor(0xd8, 0xa4, 0x30));
    painter.drawPolygon(
        QPolygonF({{0.5, 2.5}, {5.5, 2.5}, {7, 4.5}, {13.5, 4.5}, {13.5, 13.5}, {0.5, 13.5}}));
    painter.setBrush(QColor(0xf8, 0xd0, 0x60));
    painter.drawPolygon(QPolygonF({{0.5, 13.5}, {3.5, 7.5}, {15.5, 7.5}, {12.5, 13.5}}));
    painter.end();
    return image;
}

// The save picture is the plain disk and nothing more.
QImage SmallIconPainter::paintSave()
{
    QImage image = transparentCanvas();
    QPainter painter(&image);
    prepare(painter);
    paintDisk(painter);
    painter.end();
    return image;
}

QImage SmallIconPainter::paintSaveAs()
{
    QImage image = transparentCanvas();
    QPainter painter(&image);
    prepare(painter);
    // Scaling by 0.8 shrinks the disk's outline from 1.5..14.5 to 1.2..11.6, which frees the lower
    // right for the pencil.
    painter.scale(0.8, 0.8);
    paintDisk(painter);
    // Drops the scale so the pencil is drawn at full size.
    painter.resetTransform();
    // The pencil is drawn in its own frame: the origin moves to (12.5, 10.5) and the frame turns
    // 45 degrees clockwise. Local negative y (the eraser end) then points to the upper right, and
    // the tip at positive y points down left toward the disk.
    painter.translate(12.5, 10.5);
    painter.rotate(45);
    painter.setPen(QPen(QColor(0x3a, 0x2a, 0x10), 0.8));
    painter.setBrush(QColor(0xf0, 0xb8, 0x20));
    // Body from y -6 to 2, tip triangle from 2 to 5.5, eraser from -7.5 to -6; all share the width
    // from -1.8 to 1.8.
    painter.drawRect(QRectF(-1.8, -6, 3.6, 8));
    painter.setBrush(QColor(0xf0, 0xd8, 0xb0));
    painter.drawPolygon(QPolygonF({{-1.8, 2}, {1.8, 2}, {0, 5.5}}));
    painter.setBrush(QColor(0xe0, 0x70, 0x80));
    painter.drawRect(QRectF(-1.8, -7.5, 3.6, 1.5));
    painter.end();
    return image;
}

// A list page under a magnifying glass. The handle is drawn first, so the translucent lens (alpha
// 170) lies over the handle's inner end. That end at (11.8, 11.8) is about 3.25 from the lens
// centre, inside the 3.6 radius.
QImage SmallIconPainter::paintOverview()
{
    QImage image = transparentCanvas();
    QPainter painter(&image);
    prepare(painter);
    paintListPage(painter);
    painter.setPen(QPen(QColor(0x50, 0x34, 0x18), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(11.8, 11.8), QPointF(14.8, 14.8));
    painter.setPen(QPen(QColor(0x30, 0x38, 0x40), 1.4));
    painter.setBrush(QColor(0xb8, 0xe0, 0xff, 170));
    painter.drawEllipse(QPointF(9.5, 9.5), 3.6, 3.6);
    painter.end();
    return image;
}

// The game's own rules: a list page with a gold seal and its ribbons.
QImage SmallIconPainter::paintDefaults()
{
    QImage image = transparentCanvas();
    QPainter painter(&image);
    prepare(painter);
    paintListPage(painter);
    // The two ribbons are drawn first and meet at (10.5, 12), below the seal's centre. The seal,
    // drawn last with radius 3.5, reaches down to y 13 and hides their upper ends.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc0, 0x28, 0x20));
    painter.drawPolygon(QPolygonF({{8.5, 11}, {7.5, 15.5}, {9.5, 14.5}, {10.5, 12}}));
    painter.drawPolygon(QPolygonF({{12.5, 11}, {13.5, 15.5}, {11.5, 14.5}, {10.5, 12}}));
    painter.setPen(QPen(QColor(0x8a, 0x60, 0x08), 1));
    painter.setBrush(QColor(0xf4, 0xc4, 0x30));
    painter.drawEllipse(QPointF(10.5, 9.5), 3.5, 3.5);
    painter.end();
    return image;
}

QImage SmallIconPainter::paintCheck()
{
    QImage image = transparentCanvas();
    QPainter painter(&image);
    prepare(painter);
    paintListPage(painter);
    painter.setPen(QPen(QColor(0x80, 0x10, 0x10), 1));
    painter.setBrush(QColor(0xd8, 0x30, 0x28));
    // The red disc at (11, 11) with radius 4.5 reaches 15.5 on both axes, covering the list page's
    // lower right up to the canvas edge.
    painter.drawEllipse(QPointF(11, 11), 4.5, 4.5);
    // The white mark is a vertical stroke from y 8.5 to 11.5 with a dot below it at 13.7. The 1.6
    // round-capped pen draws the point as a small round dot.
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(11, 8.5), QPointF(11, 11.5));
    painter.drawPoint(QPointF(11, 13.7));
    painter.end();
    return image;
}

QImage SmallIconPainter::paintClose()
{
    QImage image = transparentCanvas();
    QPainter painter(&image);
    prepare(painter);
    // A door with an arrow leaving through it. The parts are drawn in order: the dark doorway, the
    // open door leaf as a quadrilateral that grows taller toward x 6.5, a small knob, and a green
    // arrow pointing right to x 15.5.
    painter.setPen(QPen(QColor(0x40, 0x28, 0x10), 1));
    painter.setBrush(QColor(0x30, 0x30, 0x34));
    painter.drawRect(QRectF(1.5, 1.5, 8, 13));
    painter.setBrush(QColor(0xa0, 0x68, 0x30));
    painter.drawPolygon(QPolygonF({{1.5, 1.5}, {6.5, 3.5}, {6.5, 15.5}, {1.5, 14.5}}));
    // The pen is off for the knob, so its 0.8 radius is all fill.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf0, 0xd0, 0x60));
    painter.drawEllipse(QPointF(5.2, 9), 0.8, 0.8);
    painter.setBrush(QColor(0x1c, 0x9c, 0x2c));
    painter.setPen(QPen(QColor(0x0c, 0x50, 0x14), 0.8));
    painter.drawPolygon(
        QPolygonF({{7.5, 6.5}, {11.5, 6.5}, {11.5, 3.5}, {15.5, 8}, {11.5, 12.5}, {11.5, 9.5}, {7.5, 9.5}}));
    painter.end();
    return image;
}

// The cross alone: the page's own background, light or dark, shows around it.
QImage SmallIconPainter::paintDefaultButton()
{
    QImage image = transparentCanvas();
    QPainter painter(&image);
    prepare(painter);
    // FlatCap ends each stroke at its end point instead of half a pen width past it, which keeps
    // the cross inside the canvas.
    painter.setPen(QPen(QColor(0xe0, 0x10, 0x10), 2.4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(3, 3), QPointF(13, 13));
    painter.drawLine(QPointF(13, 3), QPointF(3, 13));
    painter.end();
    return image;
}

QImage SmallIconPainter::transparentCanvas()
{
    // An ARGB32 image, so it has an alpha channel. It is filled with transparent pixels, so any
    // pixel the icon leaves unpainted stays see-through.
    QImage image = Canvas::make(QSize(IconSize, IconSize), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A page with its upper right corner folded. The white outline is cut diagonally from (9.5, 1.5)
// to (13.5, 5.5), and a grey triangle fills that cut as the fold.
void SmallIconPainter::paintPage(QPainter &painter)
{
    painter.setPen(QPen(OutlineGrey, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({{3.5, 1.5}, {9.5, 1.5}, {13.5, 5.5}, {13.5, 14.5}, {3.5, 14.5}}));
    painter.setBrush(QColor(0xd0, 0xd8, 0xe0));
    painter.drawPolygon(QPolygonF({{9.5, 1.5}, {9.5, 5.5}, {13.5, 5.5}}));
}

// A disk drawn back to front: a blue body with a cut upper right corner, a grey shutter with a
// blue slot, and a white label with one grey line.
void SmallIconPainter::paintDisk(QPainter &painter)
{
    painter.setPen(QPen(QColor(0x18, 0x30, 0x68), 1));
    painter.setBrush(QColor(0x30, 0x64, 0xc0));
    painter.drawPolygon(QPolygonF({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd0, 0xd4, 0xd8));
    painter.drawRect(QRectF(4, 2, 8, 5));
    painter.setBrush(QColor(0x30, 0x64, 0xc0));
    painter.drawRect(QRectF(9, 3, 2, 3));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(3.5, 9, 9, 5));
    painter.setPen(QPen(QColor(0x90, 0x98, 0xa8), 1));
    painter.drawLine(QPointF(5, 11), QPointF(11, 11));
}

void SmallIconPainter::paintListPage(QPainter &painter)
{
    painter.setPen(QPen(OutlineGrey, 1));
    painter.setBrush(Qt::white);
    // A 10 x 13 sheet at the left of the canvas, which leaves room on the right for the overlay
    // each caller draws.
    painter.drawRect(QRectF(1.5, 0.5, 10, 13));
    painter.setPen(QPen(QColor(0x40, 0x70, 0xb0), 1));
    // Five rows at y 2.5, 4.5, 6.5, 8.5 and 10.5. Even rows end at x 9.5 and odd rows at 7.5, so
    // the lines alternate long and short.
    for (int row = 0; row < 5; ++row) {
        const qreal y = 2.5 + row * 2;
        painter.drawLine(QPointF(3.5, y), QPointF(row % 2 == 0 ? 9.5 : 7.5, y));
    }
}
