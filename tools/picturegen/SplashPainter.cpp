/*
 * Paints the 400 x 300 start-up picture in layers, each over the last: a dark vertical gradient,
 * scattered green sparks, crystal clusters on the right, and the title with its rule and subtitle.
 * Drawing happens on an RGB32 image, and the result is converted to RGB888 at the end. The sparks
 * come from a generator with a fixed seed, so the picture is the same on every run.
 */
#include "SplashPainter.h"

#include "CrystalPainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace {
constexpr quint32 SparkSeed = 0x5a1d;
// Sparks stay right of this line, away from the plain lower left.
constexpr int SparkLeft = 250;
} // namespace

QImage SplashPainter::paint()
{
    QImage image(PictureSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintSky(painter);
    paintSparks(painter);
    paintCrystalField(painter);
    paintTitle(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

void SplashPainter::paintSky(QPainter &painter)
{
    QLinearGradient sky(0, 0, 0, PictureSize.height());
    sky.setColorAt(0, QColor(0x0a, 0x12, 0x0e));
    sky.setColorAt(1, QColor(0x02, 0x04, 0x03));
    painter.fillRect(QRect(QPoint(0, 0), PictureSize), sky);
}

void SplashPainter::paintSparks(QPainter &painter)
{
    QRandomGenerator random(SparkSeed);
    painter.setPen(Qt::NoPen);
    for (int spark = 0; spark < 40; ++spark) {
        // x ranges from 250 to 399 and y from 130 to 249, so sparks stay right of the plain left
        // area and below the subtitle at y 122.
        const QPointF centre(SparkLeft + random.bounded(PictureSize.width() - SparkLeft),
                             130 + random.bounded(120));
        // Alpha from 60 to 199 and radius from 0.6 up to 1.8 vary each spark's strength and size.
        painter.setBrush(QColor(0x80, 0xff, 0x80, 60 + random.bounded(140)));
        const qreal radius = 0.6 + random.bounded(1.2);
        painter.drawEllipse(centre, radius, radius);
    }
}

void SplashPainter::paintCrystalField(QPainter &painter)
{
    // The glow goes first so the clusters lie over it. The largest cluster, at (332, 304), is
    // drawn last and so lies in front of the two beside it. All centres sit just past the
    // 300-pixel bottom edge.
    CrystalPainter crystals(painter);
    crystals.paintGlow(QPointF(335, 240), 95);
    crystals.paintCluster(QPointF(282, 302), 55);
    crystals.paintCluster(QPointF(390, 302), 75);
    crystals.paintCluster(QPointF(332, 304), 140);
}

void SplashPainter::paintTitle(QPainter &painter)
{
    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPixelSize(54);
    titleFont.setBold(true);
    // The title becomes a path so that it can be both filled with a gradient and outlined with a
    // dark pen. The fill runs from y 40 to 90, covering glyphs whose baseline is at 86.
    QPainterPath title;
    title.addText(QPointF(26, 86), titleFont, QStringLiteral("Zindelkor"));
    QLinearGradient fill(0, 40, 0, 90);
    fill.setColorAt(0, QColor(0xd8, 0xff, 0xc8));
    fill.setColorAt(1, QColor(0x3c, 0xc8, 0x3c));
    painter.setPen(QPen(QColor(0x06, 0x30, 0x0a), 2));
    painter.setBrush(fill);
    painter.drawPath(title);

    painter.setPen(QPen(QColor(0x3c, 0xc8, 0x3c), 1));
    // A one-pixel rule under the title, above the subtitle's baseline at 122.
    painter.drawLine(QPointF(28, 100), QPointF(300, 100));

    QFont subtitleFont(QStringLiteral("DejaVu Sans"));
    subtitleFont.setPixelSize(15);
    painter.setFont(subtitleFont);
    painter.setPen(QColor(0xc8, 0xd4, 0xcc));
    painter.drawText(QPointF(28, 122), QStringLiteral("Editor für Regeldateien"));
}
