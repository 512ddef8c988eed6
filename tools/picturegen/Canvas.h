#pragma once

#include <QImage>
#include <QSize>

// The images that the painters draw on, at the scale being drawn: 1, or 2 for the double-size
// pictures of screens at 200 %. The painters draw in the same coordinates either way.
namespace Canvas {

void setScale(int scale);
int scale();
QImage make(QSize size, QImage::Format format);

} // namespace Canvas
