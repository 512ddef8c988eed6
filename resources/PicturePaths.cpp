/*
 * Builds resource paths by upper-casing the id or tag, e.g. "e1" gives ":/units/E1.png".
 */
#include "PicturePaths.h"

QString PicturePaths::unitPicture(QStringView id)
{
    return QStringLiteral(":/units/") + id.toString().toUpper() + QStringLiteral(".png");
}

QString PicturePaths::terrainPicture(QStringView tag)
{
    return QStringLiteral(":/terrain/") + tag.toString().toUpper() + QStringLiteral(".png");
}
