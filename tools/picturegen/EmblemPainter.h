#pragma once

#include <QImage>

class QPainter;

// The program's icon (a rules document with a tiberium crystal) and the tiberium page's crystal.
class EmblemPainter {
public:
    static QImage paintAppIcon();
    static QImage paintTiberiumCrystal();

private:
    static void paintDocument(QPainter &painter);
    static void paintRulesLines(QPainter &painter);
};
