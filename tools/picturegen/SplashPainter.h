#pragma once

#include <QImage>
#include <QSize>

class QPainter;

// The background of the start-up window: title, subtitle and a tiberium field on the right.
// The program writes a red label over the lower left, so that area stays plain.
class SplashPainter {
public:
    static constexpr QSize PictureSize{400, 300};

    static QImage paint();

private:
    static void paintSky(QPainter &painter);
    static void paintSparks(QPainter &painter);
    static void paintCrystalField(QPainter &painter);
    static void paintTitle(QPainter &painter);
};
