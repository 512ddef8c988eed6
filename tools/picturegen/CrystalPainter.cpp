/*
 * Draws tinted crystal clusters with a QPainter it holds by reference. paintCluster walks the
 * fixed five-entry fan in order and passes each placement to paintCrystal, which draws one faceted
 * prism in its own translated and rotated frame. paintGlow fills a radial fade in the same tint.
 * paintGlow and paintCrystal each save and restore the painter, so the caller's pen, brush and
 * transform come back unchanged.
 */
#include "CrystalPainter.h"

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <array>

namespace {

// One crystal of the fan: tilt in degrees (negative leans left), and length and foot offset as
// fractions of the cluster height.
struct CrystalPlacement {
    qreal angle;
    qreal lengthFactor;
    qreal offsetFactor;
};

// Back crystals first, so that the tall middle one stands in front.
constexpr std::array Fan{
    CrystalPlacement{-38, 0.55, -0.28}, CrystalPlacement{40, 0.5, 0.3}, CrystalPlacement{-16, 0.8, -0.12},
    CrystalPlacement{20, 0.72, 0.14},   CrystalPlacement{2, 1.0, 0.0},
};

} // namespace

CrystalPainter::CrystalPainter(QPainter &painter, QColor tint) : m_painter(painter), m_tint(tint) {}

void CrystalPainter::paintCluster(QPointF foot, qreal height)
{
    for (const CrystalPlacement &placement : Fan) {
        // Every foot stays on the same baseline; e.g. height 124 with offset -0.28 puts the foot
        // about 34.7 left of the cluster foot.
        const QPointF base = foot + QPointF(placement.offsetFactor * height, 0);
        // Width is 0.26 of the cluster height for every crystal, so the short back crystals are as
        // wide as the tall one.
        paintCrystal(base, height * placement.lengthFactor, height * 0.26, placement.angle);
    }
}

void CrystalPainter::paintGlow(QPointF centre, qreal radius)
{
    // Alpha falls from 110 at the centre to 0 at the radius, so the glow fades out before its
    // ellipse edge.
    QRadialGradient glow(centre, radius);
    QColor inner = m_tint;
    inner.setAlpha(110);
    QColor outer = m_tint;
    outer.setAlpha(0);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, outer);
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(glow);
    m_painter.drawEllipse(centre, radius, radius);
    m_painter.restore();
}

void CrystalPainter::paintCrystal(QPointF foot, qreal length, qreal width, qreal angle)
{
    const qreal half = width / 2;
    // Where the straight sides end and the point begins, 72 % of the way up; it is negative
    // because up is minus y.
    const qreal shoulder = -length * 0.72;
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.translate(foot);
    // Rotating after translating turns the crystal about its own foot, not about the image origin.
    m_painter.rotate(angle);
    // The outline grows with the crystal but never drops below 0.6; e.g. width 32.24 gives about
    // 2.3.
    m_painter.setPen(QPen(m_tint.darker(260), qMax<qreal>(0.6, width / 14)));
    m_painter.setBrush(m_tint.darker(150));
    m_painter.drawPolygon(
        QPolygonF({{-half, 0}, {-half, shoulder}, {0, -length}, {half, shoulder}, {half, 0}}));
    // The light facet covers the left part of the body, then a white translucent highlight strip
    // is laid inside it.
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(m_tint.lighter(130));
    m_painter.drawPolygon(
        QPolygonF({{-half * 0.7, 0}, {-half * 0.7, shoulder}, {0, -length * 0.97}, {0, 0}}));
    m_painter.setBrush(QColor(255, 255, 255, 150));
    m_painter.drawPolygon(QPolygonF({{-half * 0.45, shoulder * 0.2},
                                     {-half * 0.45, shoulder},
                                     {-half * 0.15, shoulder * 1.1},
                                     {-half * 0.15, shoulder * 0.2}}));
    m_painter.restore();
}
