#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

// Draws tiberium crystals: faceted green prisms that grow in a fan from one foot point.
class CrystalPainter {
public:
    explicit CrystalPainter(QPainter &painter, QColor tint = QColor(0x3c, 0xd8, 0x3c));

    // A fan of five crystals; height is the length of the tallest one.
    void paintCluster(QPointF foot, qreal height);
    // A soft glow around a cluster, drawn before it.
    void paintGlow(QPointF centre, qreal radius);

private:
    void paintCrystal(QPointF foot, qreal length, qreal width, qreal angle);

    QPainter &m_painter;
    QColor m_tint;
};
