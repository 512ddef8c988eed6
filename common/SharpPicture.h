#pragma once

#include <QPixmap>
#include <QString>

// A picture of the program's resources as sharp as the screen shows it: on a screen at 200 % its
// double-size drawing ("name@2x.png") where there is one, at the picture's own size.
namespace SharpPicture {

QPixmap load(const QString &path);

} // namespace SharpPicture
