/*
 * Keeps one shared scale, and make() multiplies the requested size by it and sets it as the device
 * pixel ratio, so painters keep their coordinates.
 */
#include "Canvas.h"

namespace {
int s_scale = 1;
} // namespace

namespace Canvas {

void setScale(int scale)
{
    s_scale = scale;
}

int scale()
{
    return s_scale;
}

QImage make(QSize size, QImage::Format format)
{
    QImage image(size * s_scale, format);
    image.setDevicePixelRatio(s_scale);
    return image;
}

} // namespace Canvas
