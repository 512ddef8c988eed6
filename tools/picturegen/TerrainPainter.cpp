/*
 * Draws the 51 x 48 terrain tiles, one for each tag. Each tile gets its own generator, seeded from
 * the tag's position in tags(), so a tag's tile is the same on every run. paint looks up the tag,
 * builds an object with that seed, and calls the matching texture method through a table kept in
 * the same order as tags(). Most textures start from noisyGround and then add details with helpers
 * that all draw from the one generator m_random. Because they share it, the order of calls within
 * a texture decides the picture: adding or moving a call changes every later random value.
 */
#include "TerrainPainter.h"

#include "CrystalPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {
constexpr int Width = TerrainPainter::PictureSize.width();
constexpr int Height = TerrainPainter::PictureSize.height();

// Every texture is painted in RGB32 and handed out as RGB888 through this one step.
QImage finished(QImage image)
{
    return image.convertToFormat(QImage::Format_RGB888);
}
} // namespace

QStringList TerrainPainter::tags()
{
    return {"CLEAR",    "ROUGH", "ROAD",  "WATER", "ROCK",     "WALL",
            "TIBERIUM", "WEEDS", "BEACH", "ICE",   "RAILROAD", "TUNNEL"};
}

QImage TerrainPainter::paint(const QString &tag)
{
    // An unknown tag gives -1 here, and paint returns a null image.
    const qsizetype index = tags().indexOf(tag);
    if (index < 0) {
        return {};
    }
    // The seed is a fixed base plus the tag's index, so each tag has its own stream of random
    // values; WATER at index 3, for example, gets base + 3.
    TerrainPainter painter(static_cast<quint32>(0x7e44a1 + index));
    using Texture = QImage (TerrainPainter::*)();
    // Member-function pointers in exactly the order of tags(). A tag added to one list must be
    // added at the same position in the other, or an index would reach the wrong texture.
    static constexpr Texture Textures[] = {
        &TerrainPainter::clear, &TerrainPainter::rough, &TerrainPainter::road,     &TerrainPainter::water,
        &TerrainPainter::rock,  &TerrainPainter::wall,  &TerrainPainter::tiberium, &TerrainPainter::weeds,
        &TerrainPainter::beach, &TerrainPainter::ice,   &TerrainPainter::railroad, &TerrainPainter::tunnel,
    };
    return finished((painter.*Textures[index])());
}

TerrainPainter::TerrainPainter(quint32 seed) : m_random(seed) {}

QImage TerrainPainter::clear()
{
    // Green ground with noise of up to 14 either way, then 160 two-pixel grass blades alternating
    // light and dark.
    QImage image = noisyGround(QColor(0x4c, 0x84, 0x30), 14);
    QPainter painter(&image);
    scatterBlades(painter, 160, QColor(0x7c, 0xb8, 0x48), QColor(0x2c, 0x58, 0x1c));
    painter.end();
    return image;
}

QImage TerrainPainter::rough()
{
    QImage image = noisyGround(QColor(0x7a, 0x6a, 0x52), 18);
    QPainter painter(&image);
    scatterStones(painter, 26, QColor(0x9a, 0x94, 0x8a), 4.5);
    scatterBlades(painter, 25, QColor(0x6c, 0x8c, 0x3c), QColor(0x48, 0x5c, 0x28));
    painter.end();
    return image;
}

QImage TerrainPainter::road()
{
    QImage image = noisyGround(QColor(0x4c, 0x80, 0x30), 12);
    QPainter painter(&image);
    scatterBlades(painter, 60, QColor(0x7c, 0xb8, 0x48), QColor(0x2c, 0x58, 0x1c));
    // The asphalt covers rows 11 to 36 and is set pixel by pixel, each with its own noise of up to
    // 8. This overwrites any grass blades drawn in those rows.
    const QRect asphalt(0, 11, Width, 26);
    for (int y = asphalt.top(); y <= asphalt.bottom(); ++y) {
        for (int x = 0; x < Width; ++x) {
            image.setPixelColor(x, y, jitter(QColor(0x56, 0x58, 0x5a), 8));
        }
    }
    // White edge lines on the first and last asphalt rows, 11 and 36.
    painter.fillRect(QRect(0, 11, Width, 1), QColor(0xd8, 0xd8, 0xd0));
    painter.fillRect(QRect(0, 36, Width, 1), QColor(0xd8, 0xd8, 0xd0));
    // Yellow dashes 8 wide and 14 apart in rows 23 and 24, near the middle of the asphalt. They
    // start at x 2, 16, 30 and 44, and the last one is cut off at the 51-pixel edge.
    for (int x = 2; x < Width; x += 14) {
        painter.fillRect(QRect(x, 23, 8, 2), QColor(0xf0, 0xc8, 0x30));
    }
    painter.end();
    return image;
}

QImage TerrainPainter::water()
{
    QImage image(PictureSize, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        // Each row is lighter than the one above. lighter(100 + y) leaves row 0 at the base colour
        // and makes row 47 lighter by a factor of 1.47, so the water brightens downward.
        const QColor row = QColor(0x1c, 0x4c, 0x8c).lighter(100 + y);
        for (int x = 0; x < Width; ++x) {
            image.setPixelColor(x, y, jitter(row, 5));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(0x9c, 0xcc, 0xf0), 1.2));
    // Seven crests 6.5 rows apart, from y 4 to 43. Each crest is shifted right by 0 to 11 pixels
    // so that the crests don't line up.
    for (int crest = 0; crest < 7; ++crest) {
        const qreal y = 4 + crest * 6.5;
        const qreal shift = m_random.bounded(12);
        QPainterPath wave;
        wave.moveTo(-12 + shift, y);
        // Each 12-pixel step draws a 6-pixel arch peaking 3 rows up, then moves without drawing to
        // the next start, leaving 6-pixel gaps. Starting at -12 + shift keeps the left edge
        // covered.
        for (qreal x = -12 + shift; x < Width; x += 12) {
            wave.quadTo(x + 3, y - 3, x + 6, y);
            wave.moveTo(x + 12, y);
        }
        painter.drawPath(wave);
    }
    painter.end();
    return image;
}

QImage TerrainPainter::rock()
{
    QImage image = noisyGround(QColor(0x3c, 0x38, 0x34), 10);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // A 4 x 4 grid of boulders 14 columns and 13 rows apart, each nudged by up to 8
            // pixels, with radii from 7 to 11. The spacing is smaller than the radii, so
            // neighbouring boulders overlap.
            const QPointF centre(column * 14 + m_random.bounded(8.0), row * 13 + m_random.bounded(8.0));
            paintBoulder(painter, centre, 7 + m_random.bounded(4.0));
        }
    }
    // The cracks are drawn after the boulders so that they run across them.
    for (int crack = 0; crack < 3; ++crack) {
        paintCrack(painter, QPointF(m_random.bounded(Width), m_random.bounded(Height)), 5,
                   QColor(0x26, 0x24, 0x22));
    }
    painter.end();
    return image;
}

QImage TerrainPainter::wall()
{
    QImage image = noisyGround(QColor(0xb8, 0xb0, 0xa0), 8);
    QPainter painter(&image);
    constexpr int BrickWidth = 14;
    constexpr int BrickHeight = 7;
    // Courses are 8 rows apart: 7 rows of brick and one row where the noisy ground shows through
    // as mortar. Odd rows start at -7, half a brick to the left, which staggers the joints. Bricks
    // are placed every 15 pixels, leaving a one-pixel joint.
    for (int row = 0; row * (BrickHeight + 1) < Height; ++row) {
        const int y = row * (BrickHeight + 1);
        const int offset = row % 2 == 0 ? 0 : -BrickWidth / 2;
        for (int x = offset; x < Width; x += BrickWidth + 1) {
            const QColor brick = jitter(QColor(0x9c, 0x4a, 0x32), 14);
            painter.fillRect(QRect(x, y, BrickWidth, BrickHeight), brick);
            // A lighter top row and a darker bottom row give each brick relief.
            painter.fillRect(QRect(x, y, BrickWidth, 1), brick.lighter(120));
            painter.fillRect(QRect(x, y + BrickHeight - 1, BrickWidth, 1), brick.darker(125));
        }
    }
    painter.end();
    return image;
}

QImage TerrainPainter::tiberium()
{
    QImage image = noisyGround(QColor(0x5a, 0x6a, 0x34), 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Blades first, then the glow, then the three clusters, so the crystals lie over both grass
    // and glow.
    scatterBlades(painter, 50, QColor(0x88, 0xa0, 0x48), QColor(0x3a, 0x48, 0x20));
    CrystalPainter crystals(painter);
    crystals.paintGlow(QPointF(25, 30), 24);
    crystals.paintCluster(QPointF(12, 22), 14);
    crystals.paintCluster(QPointF(40, 26), 15);
    crystals.paintCluster(QPointF(25, 45), 20);
    painter.end();
    return image;
}

QImage TerrainPainter::weeds()
{
    QImage image = noisyGround(QColor(0x4a, 0x3c, 0x2e), 14);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Three veins enter from the left edge, the right edge and the bottom. A heading of 3.4
    // radians points roughly leftward, and -1.3 points roughly upward in the y-down image.
    paintVein(painter, QPointF(0, 10), 0.3, 9, 3.0);
    paintVein(painter, QPointF(Width, 30), 3.4, 9, 3.0);
    paintVein(painter, QPointF(20, Height), -1.3, 8, 2.5);
    painter.setPen(Qt::NoPen);
    for (int bulb = 0; bulb < 6; ++bulb) {
        // Bulb centres stay 6 pixels from each edge, with x from 6 to 44 and y from 6 to 41. This
        // keeps each radius-3 bulb whole.
        const QPointF centre(6 + m_random.bounded(Width - 12), 6 + m_random.bounded(Height - 12));
        painter.setBrush(QColor(0x8c, 0x5a, 0x9c));
        painter.drawEllipse(centre, 3, 3);
        painter.setBrush(QColor(0xa8, 0xe8, 0x60));
        painter.drawEllipse(centre, 1.3, 1.3);
    }
    painter.end();
    return image;
}

QImage TerrainPainter::beach()
{
    QImage image = noisyGround(QColor(0xd8, 0xc2, 0x88), 12);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The sea is a band along the top: a straight top edge, the right side down to row 6, and a
    // curve back to row 10 at the left. The light pen draws surf along the whole outline.
    QPainterPath sea;
    sea.moveTo(0, 0);
    sea.lineTo(Width, 0);
    sea.lineTo(Width, 6);
    sea.cubicTo(36, 13, 18, 4, 0, 10);
    sea.closeSubpath();
    painter.setPen(QPen(QColor(0xf4, 0xf8, 0xfc), 1.5));
    painter.setBrush(QColor(0x3c, 0x7c, 0xb4));
    painter.drawPath(sea);
    // Eight pale stones with radii from 1 to 1.5, placed anywhere on the tile, over sand or sea
    // alike.
    scatterStones(painter, 8, QColor(0xee, 0xe4, 0xd0), 1.5);
    painter.end();
    return image;
}

QImage TerrainPainter::ice()
{
    QImage image(PictureSize, QImage::Format_RGB32);
    // A diagonal gradient from upper left to lower right, darker in the middle, followed by five
    // pale blue cracks and two white glints.
    QLinearGradient sheen(0, 0, Width, Height);
    sheen.setColorAt(0, QColor(0xe8, 0xf4, 0xfc));
    sheen.setColorAt(0.5, QColor(0xb4, 0xd8, 0xf0));
    sheen.setColorAt(1, QColor(0xd4, 0xec, 0xfa));
    QPainter painter(&image);
    painter.fillRect(image.rect(), sheen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int crack = 0; crack < 5; ++crack) {
        paintCrack(painter, QPointF(m_random.bounded(Width), m_random.bounded(Height)), 5,
                   QColor(0x7c, 0xa8, 0xc8));
    }
    painter.setPen(QPen(QColor(255, 255, 255, 200), 2));
    painter.drawLine(QPointF(6, 14), QPointF(16, 6));
    painter.drawLine(QPointF(30, 40), QPointF(42, 31));
    painter.end();
    return image;
}

QImage TerrainPainter::railroad()
{
    QImage image = noisyGround(QColor(0x7c, 0x76, 0x6c), 22);
    QPainter painter(&image);
    // Sleepers 5 wide, one every 8 pixels, from row 8 to row 39. Each sleeper has its own shade
    // and a lighter left column.
    for (int x = 2; x < Width; x += 8) {
        const QColor sleeper = jitter(QColor(0x6a, 0x48, 0x2a), 10);
        painter.fillRect(QRect(x, 8, 5, 32), sleeper);
        painter.fillRect(QRect(x, 8, 1, 32), sleeper.lighter(125));
    }
    // Two rails, each 3 rows tall with a bright top row, plus a dark row below as a shadow.
    for (const int y : {15, 31}) {
        painter.fillRect(QRect(0, y, Width, 3), QColor(0x8c, 0x90, 0x96));
        painter.fillRect(QRect(0, y, Width, 1), QColor(0xd8, 0xdc, 0xe0));
        painter.fillRect(QRect(0, y + 3, Width, 1), QColor(0x34, 0x34, 0x36));
    }
    painter.end();
    return image;
}

QImage TerrainPainter::tunnel()
{
    // Starts from the rock texture. That uses this object's generator, so rock consumes its random
    // values first.
    QImage image = rock();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath arch;
    // The arch has straight sides at x 9 and 42 from the bottom up to row 24. arcTo starts at 180
    // degrees with a sweep of -180, running from the left point over the top of the 33 x 32
    // rectangle to the right, and reaches up to row 8.
    arch.moveTo(9, Height);
    arch.lineTo(9, 24);
    arch.arcTo(QRectF(9, 8, 33, 32), 180, -180);
    arch.lineTo(42, Height);
    arch.closeSubpath();
    painter.setPen(QPen(QColor(0x9a, 0x96, 0x90), 4));
    painter.setBrush(QColor(0x0c, 0x0c, 0x0e));
    painter.drawPath(arch);
    QLinearGradient depth(0, 14, 0, Height);
    depth.setColorAt(0, QColor(0x0c, 0x0c, 0x0e));
    depth.setColorAt(1, QColor(0x2c, 0x2a, 0x28));
    painter.setPen(Qt::NoPen);
    painter.setBrush(depth);
    // A trapezoid inside the opening, narrow at row 30 and wide at the bottom. Its fill runs from
    // near-black to dark brown, so the floor seems to recede.
    painter.drawPolygon(QPolygonF({{20, 30}, {31, 30}, {40, Height}, {11, Height}}));
    painter.end();
    return image;
}

// Each pixel gets its own jitter, so one tile uses 51 x 48 = 2448 random draws before any detail
// is drawn.
QImage TerrainPainter::noisyGround(const QColor &base, int amount)
{
    QImage image(PictureSize, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            image.setPixelColor(x, y, jitter(base, amount));
        }
    }
    return image;
}

QColor TerrainPainter::jitter(const QColor &color, int amount)
{
    // bounded(-amount, amount + 1) gives -amount to amount inclusive; for example, 14 gives
    // -14..14. One offset is added to all three channels, so the noise changes brightness rather
    // than hue, except where qBound clamps a channel to 0..255.
    const int offset = m_random.bounded(-amount, amount + 1);
    return QColor(qBound(0, color.red() + offset, 255), qBound(0, color.green() + offset, 255),
                  qBound(0, color.blue() + offset, 255));
}

void TerrainPainter::scatterBlades(QPainter &painter, int count, const QColor &light, const QColor &dark)
{
    painter.save();
    // Antialiasing is turned off between save and restore, so the blades stay crisp single-pixel
    // lines and the caller's setting comes back afterwards.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int blade = 0; blade < count; ++blade) {
        const int x = m_random.bounded(Width);
        const int y = m_random.bounded(Height);
        // lean is -1, 0 or 1; each blade runs from (x, y) two rows up, tilted sideways by lean.
        const int lean = m_random.bounded(-1, 2);
        painter.setPen(blade % 2 == 0 ? light : dark);
        painter.drawLine(x, y, x + lean, y - 2);
    }
    painter.restore();
}

void TerrainPainter::scatterStones(QPainter &painter, int count, const QColor &color, qreal maxRadius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int stone = 0; stone < count; ++stone) {
        const QPointF centre(m_random.bounded(Width), m_random.bounded(Height));
        // The radius runs from 1 up to just under maxRadius. Each ellipse is squashed to 0.8 of
        // that radius vertically.
        const qreal radius = 1 + m_random.bounded(maxRadius - 1);
        const QColor face = jitter(color, 14);
        painter.setPen(Qt::NoPen);
        // Three layers: a dark shadow offset 0.8 down and right, then the face, then a small light
        // spot toward the upper left.
        painter.setBrush(face.darker(170));
        painter.drawEllipse(centre + QPointF(0.8, 0.8), radius, radius * 0.8);
        painter.setBrush(face);
        painter.drawEllipse(centre, radius, radius * 0.8);
        painter.setBrush(face.lighter(125));
        painter.drawEllipse(centre - QPointF(radius * 0.3, radius * 0.3), radius * 0.4, radius * 0.3);
    }
    painter.restore();
}

// An irregular stone, lit from the upper left.
void TerrainPainter::paintBoulder(QPainter &painter, QPointF centre, qreal radius)
{
    constexpr int Corners = 7;
    QPolygonF outline;
    // Seven corners at even angles, each at 70 to 100 percent of the radius and squashed to 0.8
    // vertically, give an uneven, flattened outline.
    for (int corner = 0; corner < Corners; ++corner) {
        const qreal angle = corner * 2 * std::numbers::pi / Corners;
        const qreal reach = radius * (0.7 + m_random.bounded(0.3));
        outline << centre + QPointF(std::cos(angle) * reach, std::sin(angle) * reach * 0.8);
    }
    const QColor stone = jitter(QColor(0x8a, 0x84, 0x7c), 14);
    // The gradient runs light to dark across the bounding square, from upper left to lower right.
    QLinearGradient light(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    light.setColorAt(0, stone.lighter(135));
    light.setColorAt(1, stone.darker(160));
    painter.setPen(QPen(QColor(0x22, 0x20, 0x1e), 1));
    painter.setBrush(light);
    painter.drawPolygon(outline);
}

void TerrainPainter::paintCrack(QPainter &painter, QPointF start, int segments, const QColor &color)
{
    painter.save();
    painter.setPen(QPen(color, 1));
    QPointF point = start;
    for (int segment = 0; segment < segments; ++segment) {
        // Each segment steps -6..6 in x and y. A crack can therefore wander up to 30 pixels from
        // its start and leave the tile.
        const QPointF next = point + QPointF(m_random.bounded(-6, 7), m_random.bounded(-6, 7));
        painter.drawLine(point, next);
        point = next;
    }
    painter.restore();
}

// A tiberium vein: a winding purple root with a green glow along its middle.
void TerrainPainter::paintVein(QPainter &painter, QPointF start, qreal direction, int segments, qreal width)
{
    QPainterPath path(start);
    QPointF point = start;
    qreal heading = direction;
    for (int segment = 0; segment < segments; ++segment) {
        // bounded(100) - 50 lies in -50..49, and dividing by 90 turns the heading by about -0.56
        // to 0.54 radians for each 6-pixel step.
        heading += (m_random.bounded(100) - 50) / 90.0;
        point += QPointF(std::cos(heading) * 6, std::sin(heading) * 6);
        path.lineTo(point);
    }
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Three strokes of the same path, widest first: a dark rim at width + 2, the purple body, and
    // a thin green core a third of the width.
    painter.setPen(QPen(QColor(0x5c, 0x34, 0x6c), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(QColor(0x9c, 0x6c, 0xb0), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(QColor(0x9c, 0xe0, 0x58), width / 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.restore();
}
