#include "SharpPicture.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>

namespace SharpPicture {

QPixmap load(const QString &path)
{
    // An icon made from a file takes its "@2x" drawing too and picks by the pixel ratio.
    const QSize size = QImageReader(path).size();
    if (!size.isValid())
        return QPixmap(path);
    return QIcon(path).pixmap(size, qApp->devicePixelRatio());
}

} // namespace SharpPicture
