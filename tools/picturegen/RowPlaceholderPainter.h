#pragma once

#include <QImage>

class QPainter;

// The unit column's pictures that stand for no unit: the row of a unit without a picture of its
// own (its name is written over it, so it stays light) and the page before any unit is shown.
class RowPlaceholderPainter {
public:
    static QImage paintDefaultRow();
    static QImage paintInitialPage();

private:
    static QImage lightPanel();
    static void paintDashedFrame(QPainter &painter, const QColor &color);
};
