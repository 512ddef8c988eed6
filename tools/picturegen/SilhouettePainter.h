#pragma once

#include "FactionPalette.h"
#include "UnitCatalog.h"

#include <QPolygonF>

class QPainter;
class QPainterPath;

// Draws a unit's outline (building, vehicle, figure, aircraft) into the upper 67 x 40 pixels
// of a unit picture, in the colours of its faction.
class SilhouettePainter {
public:
    SilhouettePainter(QPainter &painter, const FactionPalette &palette);

    void paint(UnitCatalog::Shape shape);

private:
    void paintBlock();
    void paintPowerPlant();
    void paintTower();
    void paintWall();
    void paintRadar();
    void paintHelipad();
    void paintTracked();
    void paintWheeled();
    void paintTruck();
    void paintBike();
    void paintWalker();
    void paintFigure();
    void paintAnimal();
    void paintPlane();
    void paintHelicopter();
    void paintMissile();

    void body(const QPainterPath &path);
    void body(const QPolygonF &polygon);
    void body(const QRectF &rect);
    void shade(const QPolygonF &polygon);
    void shade(const QRectF &rect);
    void detail(const QRectF &rect);
    void wheel(QPointF centre, qreal radius);
    void groundShadow(qreal left, qreal right);

    QPainter &m_painter;
    FactionPalette m_palette;
};
