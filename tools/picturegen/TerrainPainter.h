#pragma once

#include <QColor>
#include <QImage>
#include <QRandomGenerator>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

// Draws the terrain textures of the terrain page. Every texture has its own fixed seed, so the
// pictures come out the same on every run.
class TerrainPainter {
public:
    static constexpr QSize PictureSize{51, 48};

    static QStringList tags();
    // The texture of one of tags(); a null image for any other tag.
    static QImage paint(const QString &tag);

private:
    explicit TerrainPainter(quint32 seed);

    QImage clear();
    QImage rough();
    QImage road();
    QImage water();
    QImage rock();
    QImage wall();
    QImage tiberium();
    QImage weeds();
    QImage beach();
    QImage ice();
    QImage railroad();
    QImage tunnel();

    QImage noisyGround(const QColor &base, int amount);
    QColor jitter(const QColor &color, int amount);
    void scatterBlades(QPainter &painter, int count, const QColor &light, const QColor &dark);
    void scatterStones(QPainter &painter, int count, const QColor &color, qreal maxRadius);
    void paintBoulder(QPainter &painter, QPointF centre, qreal radius);
    void paintCrack(QPainter &painter, QPointF start, int segments, const QColor &color);
    void paintVein(QPainter &painter, QPointF start, qreal direction, int segments, qreal width);

    QRandomGenerator m_random;
};
