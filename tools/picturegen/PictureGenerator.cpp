/*
 * Paints every picture through the painter classes and saves each one as a PNG under the output
 * folder. generate runs all writers once at scale 1, then a subset again at scale 2. write derives
 * the file name from the current Canvas scale, so that shared scale must be set before each pass.
 * A failed picture is recorded by name and the run goes on.
 */
#include "PictureGenerator.h"

#include "Canvas.h"
#include "EmblemPainter.h"
#include "RowPlaceholderPainter.h"
#include "SmallIconPainter.h"
#include "SplashPainter.h"
#include "TerrainPainter.h"
#include "UnitBadgePainter.h"
#include "UnitCatalog.h"

#include <QFileInfo>

PictureGenerator::PictureGenerator(const QDir &outputDir) : m_outputDir(outputDir) {}

bool PictureGenerator::generate()
{
    // Cleared so that a repeated generate reports only this run's failures.
    m_failures.clear();
    // Set explicitly because Canvas keeps its scale between calls.
    Canvas::setScale(1);
    writeUnits();
    writeUnitGrid();
    writeTerrain();
    writeToolbar();
    writeSmallPictures();
    writeLargePictures();
    // Screens at 200 % show the small drawings at double size ("name@2x.png"); the grainy terrain
    // textures, the splash and the large icon scale well enough.
    Canvas::setScale(2);
    writeUnits();
    writeUnitGrid();
    writeToolbar();
    writeSmallPictures();
    // Reset so that later Canvas users get scale-1 images again.
    Canvas::setScale(1);
    // True only when neither pass recorded a failure.
    return m_failures.isEmpty();
}

void PictureGenerator::writeUnits()
{
    for (const UnitCatalog::Entry &entry : UnitCatalog::entries()) {
        write(QStringLiteral("units/%1.png").arg(entry.id), UnitBadgePainter::paint(entry));
    }
}

void PictureGenerator::writeUnitGrid()
{
    write(QStringLiteral("unitgrid/default.png"), RowPlaceholderPainter::paintDefaultRow());
    write(QStringLiteral("unitgrid/initial.png"), RowPlaceholderPainter::paintInitialPage());
}

void PictureGenerator::writeTerrain()
{
    for (const QString &tag : TerrainPainter::tags()) {
        write(QStringLiteral("terrain/%1.png").arg(tag), TerrainPainter::paint(tag));
    }
}

void PictureGenerator::writeToolbar()
{
    write(QStringLiteral("toolbar/new.png"), SmallIconPainter::paintNew());
    write(QStringLiteral("toolbar/open.png"), SmallIconPainter::paintOpen());
    write(QStringLiteral("toolbar/save.png"), SmallIconPainter::paintSave());
    write(QStringLiteral("toolbar/saveas.png"), SmallIconPainter::paintSaveAs());
    write(QStringLiteral("toolbar/overview.png"), SmallIconPainter::paintOverview());
    write(QStringLiteral("toolbar/close.png"), SmallIconPainter::paintClose());
    write(QStringLiteral("toolbar/defaults.png"), SmallIconPainter::paintDefaults());
    write(QStringLiteral("toolbar/check.png"), SmallIconPainter::paintCheck());
}

void PictureGenerator::writeSmallPictures()
{
    write(QStringLiteral("buttons/default.png"), SmallIconPainter::paintDefaultButton());
    write(QStringLiteral("tiberium/crystal.png"), EmblemPainter::paintTiberiumCrystal());
}

void PictureGenerator::writeLargePictures()
{
    write(QStringLiteral("icons/quorvath.png"), EmblemPainter::paintAppIcon());
    write(QStringLiteral("splash/background.png"), SplashPainter::paint());
}

void PictureGenerator::write(const QString &relativePath, const QImage &image)
{
    // Works on a copy so that the relative path given by the caller keeps its plain name.
    QString name = relativePath;
    if (Canvas::scale() != 1)
        name.insert(name.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(Canvas::scale()));
    const QString path = m_outputDir.filePath(name);
    // These checks short-circuit: a null image is never saved and no folder is made for it, and
    // mkpath creates missing parent folders such as units/.
    const bool written =
        !image.isNull() && QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path, "PNG");
    if (!written) {
        // The recorded name carries any @2x suffix, so a failure in either pass can be told apart.
        m_failures.append(name);
    }
}
