/*
 * Draws each unit shape as a small flat figure in the faction's palette, in a shared coordinate
 * space whose ground line is y 37. paint saves the painter, turns on antialiasing and dispatches
 * on the shape. Each shape function builds its figure from a few helpers: body for outlined main
 * parts, shade for darker parts, detail for marks without an outline, plus wheel and groundShadow.
 * Later calls paint over earlier ones, so each function draws back to front. The helpers set pen
 * and brush each time, and the restore in paint undoes them along with the missile's transform.
 */
#include "SilhouettePainter.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// This is the ground line under the shadows; most shapes end their lowest part at 36.5 or 37, just
// on it.
constexpr qreal GroundY = 37.0;
}

SilhouettePainter::SilhouettePainter(QPainter &painter, const FactionPalette &palette)
    : m_painter(painter), m_palette(palette)
{
}

void SilhouettePainter::paint(UnitCatalog::Shape shape)
{
    // Saved here so that the missile's translate and rotate, and every pen and brush a helper
    // sets, end with this call.
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    // A shape with no case draws nothing, but the painter is still saved and restored.
    switch (shape) {
    case UnitCatalog::Shape::Block:
        paintBlock();
        break;
    case UnitCatalog::Shape::PowerPlant:
        paintPowerPlant();
        break;
    case UnitCatalog::Shape::Tower:
        paintTower();
        break;
    case UnitCatalog::Shape::Wall:
        paintWall();
        break;
    case UnitCatalog::Shape::Radar:
        paintRadar();
        break;
    case UnitCatalog::Shape::Helipad:
        paintHelipad();
        break;
    case UnitCatalog::Shape::Tracked:
        paintTracked();
        break;
    case UnitCatalog::Shape::Wheeled:
        paintWheeled();
        break;
    case UnitCatalog::Shape::Truck:
        paintTruck();
        break;
    case UnitCatalog::Shape::Bike:
        paintBike();
        break;
    case UnitCatalog::Shape::Walker:
        paintWalker();
        break;
    case UnitCatalog::Shape::Figure:
        paintFigure();
        break;
    case UnitCatalog::Shape::Animal:
        paintAnimal();
        break;
    case UnitCatalog::Shape::Plane:
        paintPlane();
        break;
    case UnitCatalog::Shape::Helicopter:
        paintHelicopter();
        break;
    case UnitCatalog::Shape::Missile:
        paintMissile();
        break;
    }
    m_painter.restore();
}

void SilhouettePainter::paintBlock()
{
    // The shadow comes first so that the building stands on it.
    groundShadow(10, 58);
    // Half-unit coordinates put the 1-wide antialiased outlines on pixel centres at scale 1, which
    // keeps them sharp.
    body(QRectF(14.5, 16.5, 40, 20));
    // The roof triangle overhangs the walls by 4 on each side, and because it is drawn after them
    // it covers their top edge.
    shade(QPolygonF({{10.5, 17.5}, {34.5, 5.5}, {58.5, 17.5}}));
    detail(QRectF(30.5, 26.5, 8, 10));
    detail(QRectF(18.5, 21.5, 6, 5));
    detail(QRectF(44.5, 21.5, 6, 5));
}

void SilhouettePainter::paintPowerPlant()
{
    groundShadow(8, 58);
    // The chimneys come first; the hall, drawn afterwards from y 19.5, covers their feet.
    body(QRectF(20.5, 6.5, 6, 14));
    body(QRectF(31.5, 9.5, 6, 11));
    body(QRectF(10.5, 19.5, 46, 17));
    // A zigzag in the shade colour on the front of the hall.
    shade(QPolygonF({{36, 21.5}, {28, 29}, {33, 29}, {29, 35.5}, {40, 27}, {35, 27}, {39, 21.5}}));
    m_painter.setPen(Qt::NoPen);
    // The puffs above the chimneys use a lighter body colour and no outline.
    m_painter.setBrush(m_palette.body.lighter(115));
    m_painter.drawEllipse(QPointF(23.5, 4), 3, 2.5);
    m_painter.drawEllipse(QPointF(29, 3), 2.5, 2);
}

void SilhouettePainter::paintTower()
{
    groundShadow(20, 48);
    // The trunk tapers from 23.5 to 43.5 at the ground to 28.5 to 38.5 at the top.
    body(QPolygonF({{23.5, 36.5}, {43.5, 36.5}, {38.5, 17.5}, {28.5, 17.5}}));
    shade(QRectF(33.5, 17.5, 1, 19));
    // The barrel starts at x 42.5 and the head drawn after it ends at 44.5, so the head covers the
    // barrel's base.
    shade(QRectF(42.5, 11.5, 17, 4));
    body(QRectF(22.5, 8.5, 22, 10));
    detail(QRectF(26.5, 11.5, 5, 3));
    shade(QRectF(32.5, 2.5, 2, 6));
}

void SilhouettePainter::paintWall()
{
    groundShadow(4, 63);
    // Six merlons 10 apart, from x 5.5 to 55.5; the wall drawn next starts at y 19.5 and covers
    // their lower row.
    for (int merlon = 0; merlon < 6; ++merlon) {
        body(QRectF(5.5 + merlon * 10, 14.5, 6, 6));
    }
    body(QRectF(5.5, 19.5, 56, 17));
    m_painter.setPen(QPen(m_palette.shade, 1));
    for (int course = 0; course < 3; ++course) {
        const qreal y = 24.5 + course * 5;
        m_painter.drawLine(QPointF(6, y), QPointF(61, y));
        // Odd courses shift the joints by 5 to stagger the bricks: joints fall at 11.5, 21.5 … on
        // courses 0 and 2 and at 16.5, 26.5 … on course 1.
        const int offset = course % 2 == 0 ? 0 : 5;
        // Each joint runs the 5 units from the line above it down to this course line; the first
        // course's joints start at the wall top, 19.5.
        for (qreal x = 11.5 + offset; x < 61; x += 10) {
            m_painter.drawLine(QPointF(x, y - 5), QPointF(x, y));
        }
    }
}

void SilhouettePainter::paintRadar()
{
    groundShadow(10, 56);
    body(QRectF(12.5, 23.5, 38, 13));
    detail(QRectF(17.5, 27.5, 6, 4));
    detail(QRectF(40.5, 27.5, 6, 4));
    shade(QRectF(30.5, 12.5, 3, 11));
    QPainterPath dish;
    // The dish is a quadratic curve from (18,4) to (46,14), closed by a straight chord, and it is
    // drawn over the mast.
    dish.moveTo(18, 4);
    dish.quadTo(26, 20, 46, 14);
    dish.closeSubpath();
    body(dish);
    shade(QRectF(30.5, 9.5, 2, 2));
}

void SilhouettePainter::paintHelipad()
{
    // The pad has no ground shadow of its own: a shade ellipse with a smaller body ellipse on it
    // leaves a rim that is thicker at the bottom.
    m_painter.setPen(QPen(m_palette.outline, 1));
    m_painter.setBrush(m_palette.shade);
    m_painter.drawEllipse(QRectF(6.5, 20.5, 54, 16));
    m_painter.setBrush(m_palette.body);
    m_painter.drawEllipse(QRectF(9.5, 21.5, 48, 12));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(m_palette.outline);
    // Two uprights and a crossbar form an H on the pad.
    m_painter.drawRect(QRectF(26, 24, 3, 7));
    m_painter.drawRect(QRectF(38, 24, 3, 7));
    m_painter.drawRect(QRectF(26, 26.5, 15, 2));
    // A mast at the right edge with a dark block on its top.
    body(QRectF(52.5, 6.5, 5, 18));
    detail(QRectF(51.5, 4.5, 7, 4));
}

void SilhouettePainter::paintTracked()
{
    groundShadow(6, 62);
    QPainterPath tracks;
    // The track is an outlined rounded shade path; six wheels 8.2 apart, from x 13 to 54, sit
    // inside it.
    tracks.addRoundedRect(QRectF(7.5, 26.5, 52, 10), 5, 5);
    m_painter.setPen(QPen(m_palette.outline, 1));
    m_painter.setBrush(m_palette.shade);
    m_painter.drawPath(tracks);
    for (int index = 0; index < 6; ++index) {
        wheel(QPointF(13 + index * 8.2, 31.5), 3);
    }
    // The hull covers the top edge of the tracks at y 26.5.
    body(QPolygonF({{9.5, 26.5}, {14.5, 19.5}, {52.5, 19.5}, {58.5, 26.5}}));
    // The barrel is drawn before the turret, which reaches x 43.5 and so covers the barrel's base
    // at 42.5.
    shade(QRectF(42.5, 13.5, 20, 3));
    QPainterPath turret;
    turret.addRoundedRect(QRectF(22.5, 11.5, 21, 9), 3, 3);
    body(turret);
}

void SilhouettePainter::paintWheeled()
{
    groundShadow(6, 62);
    body(QPolygonF({{7.5, 30.5},
                    {7.5, 21.5},
                    {20.5, 20.5},
                    {27.5, 12.5},
                    {45.5, 12.5},
                    {51.5, 20.5},
                    {59.5, 22.5},
                    {59.5, 30.5}}));
    // Two window panes in the cabin, split at x 36.5 to 38.5.
    shade(QPolygonF({{29.5, 14.5}, {36.5, 14.5}, {36.5, 20.5}, {24.5, 20.5}}));
    shade(QPolygonF({{38.5, 14.5}, {44.5, 14.5}, {48.5, 20.5}, {38.5, 20.5}}));
    // The wheels are drawn last and overlap the body's lower edge at 30.5.
    wheel(QPointF(18, 31), 5.5);
    wheel(QPointF(49, 31), 5.5);
}

void SilhouettePainter::paintTruck()
{
    groundShadow(5, 63);
    body(QRectF(5.5, 9.5, 39, 21));
    m_painter.setPen(QPen(m_palette.shade, 1));
    // Ribs every 8, at 13.5, 21.5, 29.5 and 37.5, stay inside the box that ends at 44.5.
    for (qreal x = 13.5; x < 44; x += 8) {
        m_painter.drawLine(QPointF(x, 11), QPointF(x, 29));
    }
    // The cab stands apart from the box, with a window drawn into it.
    body(QPolygonF({{46.5, 30.5}, {46.5, 14.5}, {56.5, 14.5}, {61.5, 22.5}, {61.5, 30.5}}));
    shade(QPolygonF({{49.5, 16.5}, {55.5, 16.5}, {58.5, 22.5}, {49.5, 22.5}}));
    wheel(QPointF(14, 31.5), 4.5);
    wheel(QPointF(26, 31.5), 4.5);
    wheel(QPointF(53, 31.5), 4.5);
}

void SilhouettePainter::paintBike()
{
    groundShadow(10, 58);
    wheel(QPointF(17, 30), 6);
    wheel(QPointF(50, 30), 6);
    // The front strut is drawn before the body so that the body covers its top.
    shade(QPolygonF({{43, 15}, {45, 15}, {51, 30}, {49, 30}}));
    body(QPolygonF({{17.5, 25.5}, {22.5, 20.5}, {44.5, 18.5}, {47.5, 22.5}, {40.5, 27.5}, {24.5, 27.5}}));
    shade(QPolygonF({{30.5, 19.5}, {38.5, 19.5}, {37.5, 26.5}, {34.5, 26.5}}));
    shade(QPolygonF({{26.5, 19.5}, {31.5, 8.5}, {36.5, 9.5}, {34.5, 19.5}}));
    shade(QPolygonF({{33.5, 10.5}, {44.5, 15.5}, {43.5, 17.5}, {32.5, 13.5}}));
    QPainterPath head;
    head.addEllipse(QPointF(35, 5), 3.5, 3.5);
    body(head);
}

void SilhouettePainter::paintWalker()
{
    groundShadow(14, 54);
    // The legs come first, in the shade colour; the body drawn next covers their tops at y 19.
    shade(QPolygonF({{24, 19}, {29, 19}, {20, 28}, {24, 36}, {17, 36}, {16, 28}}));
    shade(QPolygonF({{38, 19}, {43, 19}, {48, 28}, {50, 36}, {43, 36}, {42, 28}}));
    body(QPolygonF({{19.5, 19.5}, {21.5, 7.5}, {45.5, 7.5}, {48.5, 19.5}}));
    // A barrel pointing right, with a dark mark on the body beside it.
    shade(QRectF(46.5, 10.5, 15, 3));
    detail(QRectF(38.5, 10.5, 5, 3));
}

void SilhouettePainter::paintFigure()
{
    groundShadow(22, 46);
    // Legs, then torso, then head, so that each later part covers the joint below it.
    shade(QPolygonF({{28.5, 24.5}, {33.5, 24.5}, {30.5, 36.5}, {25.5, 36.5}}));
    shade(QPolygonF({{34.5, 24.5}, {39.5, 24.5}, {42.5, 36.5}, {37.5, 36.5}}));
    QPainterPath torso;
    torso.addRoundedRect(QRectF(27.5, 12.5, 13, 14), 3, 3);
    body(torso);
    QPainterPath head;
    head.addEllipse(QPointF(34, 7.5), 4.5, 4.5);
    body(head);
    // A long diagonal bar across the torso, then a small body-coloured block drawn over it.
    shade(QPolygonF({{26, 17}, {49, 15}, {49, 18}, {26, 20}}));
    body(QRectF(38.5, 16.5, 5, 4));
}

void SilhouettePainter::paintAnimal()
{
    groundShadow(14, 54);
    // Four legs drawn before the torso so that it covers their tops.
    for (const qreal x : {18.5, 23.5, 40.5, 45.5}) {
        shade(QRectF(x, 24.5, 3, 12));
    }
    shade(QPolygonF({{16, 21}, {9, 13}, {11, 12}, {18, 19}}));
    QPainterPath torso;
    torso.addRoundedRect(QRectF(15.5, 17.5, 34, 10), 5, 5);
    body(torso);
    body(QPolygonF(
        {{44.5, 19.5}, {47.5, 9.5}, {51.5, 7.5}, {54.5, 9.5}, {59.5, 12.5}, {58.5, 16.5}, {50.5, 18.5}}));
    shade(QPolygonF({{48.5, 9.5}, {49.5, 4.5}, {52.5, 8.5}}));
    // A single-unit dark mark on the head.
    detail(QRectF(52.5, 10.5, 1, 1));
}

void SilhouettePainter::paintPlane()
{
    // There is no ground shadow; the parts go back to front: tailplane, wings, then the fuselage
    // on top.
    shade(QPolygonF({{13, 20}, {5, 10}, {2, 10}, {7, 20}, {2, 30}, {5, 30}}));
    body(QPolygonF({{43, 20}, {25, 2.5}, {17, 2.5}, {25, 20}, {17, 37.5}, {25, 37.5}}));
    QPainterPath fuselage;
    fuselage.moveTo(5, 17.5);
    fuselage.lineTo(50, 16.5);
    // Both ends of the curve lie at x 50 with the control point at 62, so the nose tip reaches x
    // 56.
    fuselage.quadTo(62, 20, 50, 23.5);
    fuselage.lineTo(5, 22.5);
    fuselage.closeSubpath();
    body(fuselage);
    shade(QRectF(44.5, 18.5, 7, 3));
}

void SilhouettePainter::paintHelicopter()
{
    groundShadow(18, 52);
    m_painter.setPen(QPen(m_palette.outline, 1.5));
    // The skid runs along the ground at 36.5, held by two struts from the cabin.
    m_painter.drawLine(QPointF(24, 36.5), QPointF(52, 36.5));
    m_painter.drawLine(QPointF(30, 31), QPointF(29, 36.5));
    m_painter.drawLine(QPointF(45, 31), QPointF(46, 36.5));
    // The tail boom ends at x 28.5, under the cabin drawn next from 23.5.
    body(QPolygonF({{4.5, 13.5}, {8.5, 13.5}, {12.5, 20.5}, {28.5, 20.5}, {28.5, 24.5}, {6.5, 24.5}}));
    QPainterPath cabin;
    cabin.addEllipse(QRectF(23.5, 14.5, 34, 17));
    body(cabin);
    shade(QPolygonF({{46, 16.5}, {53, 19}, {56, 24}, {46, 24}}));
    shade(QRectF(36.5, 9.5, 3, 6));
    // The rotor is a wide thin bar on top of the mast.
    shade(QRectF(10.5, 7.5, 56, 2));
}

void SilhouettePainter::paintMissile()
{
    // The missile is drawn in a local frame centred at (33.5, 20) and tilted 25 degrees
    // anticlockwise, with its nose along +x.
    m_painter.translate(33.5, 20);
    m_painter.rotate(-25);
    QPainterPath flame;
    flame.moveTo(-24, -3);
    // The flame curve reaches x -29 behind the tail, at t = 0.5 between -24, -34 and -24.
    flame.quadTo(-34, 0, -24, 3);
    flame.closeSubpath();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(0xff, 0x9c, 0x20));
    m_painter.drawPath(flame);
    // The fins are drawn before the hull so that the hull covers their roots.
    shade(QPolygonF({{-23, -4}, {-28, -9}, {-17, -4}}));
    shade(QPolygonF({{-23, 4}, {-28, 9}, {-17, 4}}));
    QPainterPath hull;
    hull.moveTo(-23.5, -4.5);
    hull.lineTo(16, -4.5);
    // The nose curve peaks at x 22 in the local frame.
    hull.quadTo(28, 0, 16, 4.5);
    hull.lineTo(-23.5, 4.5);
    hull.closeSubpath();
    body(hull);
    shade(QRectF(8, -4, 2, 8));
}

// Outlined at width 1 in the outline colour and filled with the body colour; the other body
// overloads all end here.
void SilhouettePainter::body(const QPainterPath &path)
{
    m_painter.setPen(QPen(m_palette.outline, 1));
    m_painter.setBrush(m_palette.body);
    m_painter.drawPath(path);
}

void SilhouettePainter::body(const QPolygonF &polygon)
{
    // addPolygon leaves the path open, so closeSubpath joins the last point back to the first
    // before the outline is stroked.
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    body(path);
}

void SilhouettePainter::body(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    body(path);
}

void SilhouettePainter::shade(const QPolygonF &polygon)
{
    // drawPolygon closes the shape itself, so no path is needed here.
    m_painter.setPen(QPen(m_palette.outline, 1));
    m_painter.setBrush(m_palette.shade);
    m_painter.drawPolygon(polygon);
}

void SilhouettePainter::shade(const QRectF &rect)
{
    shade(QPolygonF(rect));
}

void SilhouettePainter::detail(const QRectF &rect)
{
    // No pen, so the mark is a flat fill in the outline colour, e.g. windows and doors.
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(m_palette.outline);
    m_painter.drawRect(rect);
}

void SilhouettePainter::wheel(QPointF centre, qreal radius)
{
    // A dark tyre rimmed in the shade colour with a body-coloured hub at 45 % of the radius; e.g.
    // radius 5.5 gives a hub of about 2.5.
    m_painter.setPen(QPen(m_palette.shade, 1));
    m_painter.setBrush(QColor(0x2a, 0x2a, 0x2e));
    m_painter.drawEllipse(centre, radius, radius);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(m_palette.body);
    m_painter.drawEllipse(centre, radius * 0.45, radius * 0.45);
}

void SilhouettePainter::groundShadow(qreal left, qreal right)
{
    // A translucent black ellipse 4 high, from y 35.5 to 39.5 around the ground line; e.g.
    // groundShadow(10, 58) is 48 wide.
    QColor shadow(0, 0, 0, 90);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(shadow);
    m_painter.drawEllipse(QRectF(left, GroundY - 1.5, right - left, 4));
}
