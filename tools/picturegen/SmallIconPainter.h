#pragma once

#include <QImage>

class QPainter;

// The 16 x 16 pictures: the toolbar buttons (transparent background) and the default button.
class SmallIconPainter {
public:
    static QImage paintNew();
    static QImage paintOpen();
    static QImage paintSave();
    static QImage paintSaveAs();
    static QImage paintOverview();
    static QImage paintClose();
    static QImage paintDefaults();
    // A list page with a red warning mark: the check of the file.
    static QImage paintCheck();
    static QImage paintDefaultButton();

private:
    static QImage transparentCanvas();
    static void paintPage(QPainter &painter);
    static void paintDisk(QPainter &painter);
    static void paintListPage(QPainter &painter);
};
