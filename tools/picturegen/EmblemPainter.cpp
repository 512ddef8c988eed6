/*
 * Paints the two emblem images onto transparent square canvases from Canvas, in fixed 256- and
 * 32-unit coordinates. The icon is built in layers, back to front: the document page, the rules
 * bars on it, then a glowing crystal cluster over its lower right. The crystal picture is the glow
 * and the cluster alone. Each function opens its own QPainter and ends it before returning the
 * image.
 */
#include "EmblemPainter.h"

#include "Canvas.h"
#include "CrystalPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
// These are drawing units; at Canvas scale 2 the pixel size doubles but these numbers stay the
// same.
constexpr int AppIconSize = 256;
constexpr int CrystalSize = 32;

QImage transparentCanvas(int size)
{
    QImage image = Canvas::make(QSize(size, size), QImage::Format_ARGB32);
    // Filled explicitly, because only what is painted should be opaque.
    image.fill(Qt::transparent);
    return image;
}
} // namespace

QImage EmblemPainter::paintAppIcon()
{
    QImage image = transparentCanvas(AppIconSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintDocument(painter);
    paintRulesLines(painter);
    CrystalPainter crystals(painter);
    // The glow goes first so the crystals sit on top of it; a cluster foot at y 248 puts the base
    // near the bottom edge of the 256 canvas.
    crystals.paintGlow(QPointF(168, 196), 70);
    crystals.paintCluster(QPointF(166, 248), 124);
    painter.end();
    return image;
}

QImage EmblemPainter::paintTiberiumCrystal()
{
    QImage image = transparentCanvas(CrystalSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    CrystalPainter crystals(painter);
    crystals.paintGlow(QPointF(16, 20), 14);
    crystals.paintCluster(QPointF(16, 30), 26);
    painter.end();
    return image;
}

void EmblemPainter::paintDocument(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    // This translucent rounded rect, shifted right and down from the page, acts as its drop
    // shadow, so it must be drawn before the page.
    painter.drawRoundedRect(QRectF(30, 22, 156, 206), 10, 10);
    // The page has its top-right corner cut from (140,14) to (180,54); the last polygon fills that
    // cut as the folded flap.
    const QPolygonF page({{24, 14}, {140, 14}, {180, 54}, {180, 220}, {24, 220}});
    QLinearGradient paper(0, 14, 0, 220);
    paper.setColorAt(0, QColor(0xff, 0xff, 0xff));
    paper.setColorAt(1, QColor(0xdc, 0xe4, 0xec));
    painter.setPen(QPen(QColor(0x34, 0x3e, 0x48), 5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(paper);
    painter.drawPolygon(page);
    painter.setBrush(QColor(0xb8, 0xc4, 0xd0));
    painter.drawPolygon(QPolygonF({{140, 14}, {140, 54}, {180, 54}}));
}

// A section header and key lines, as bars: the look of a rules file at a glance.
void EmblemPainter::paintRulesLines(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xb0, 0x28, 0x20));
    painter.drawRoundedRect(QRectF(44, 40, 76, 14), 4, 4);
    constexpr qreal KeyWidths[] = {40, 56, 32, 48, 36, 52, 28};
    // Seven lines, 20 apart from y 72: the last one starts at 192, above the page bottom at 220.
    for (int line = 0; line < 7; ++line) {
        const qreal y = 72 + line * 20;
        const qreal keyWidth = KeyWidths[line];
        painter.setBrush(QColor(0x3c, 0x50, 0x68));
        painter.drawRoundedRect(QRectF(44, y, keyWidth, 10), 3, 3);
        painter.setBrush(QColor(0x80, 0x8c, 0x98));
        // Two short bars, 6 after each key, form an equals sign.
        painter.drawRect(QRectF(50 + keyWidth, y + 1.5, 8, 2.5));
        painter.drawRect(QRectF(50 + keyWidth, y + 6, 8, 2.5));
        painter.setBrush(QColor(0x2c, 0x8c, 0x3c));
        // The value bar starts 20 after the key and narrows as the key widens, so every line ends
        // at x 160; e.g. key 40 gives a value bar from 104 to 160.
        painter.drawRoundedRect(QRectF(64 + keyWidth, y, 96 - keyWidth, 10), 3, 3);
    }
}
