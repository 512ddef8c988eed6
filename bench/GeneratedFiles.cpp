/*
 * Hands out paths to generated rules files in the instance's temporary directory. Each name is
 * built from a size or shape name plus the variant. A file is generated and written only when its
 * name does not exist yet, so later calls in the process reuse it. A failed write ends the process
 * through qFatal.
 */
#include "GeneratedFiles.h"

#include "FullSizeRules.h"
#include "MdlRulesINI.h"

#include <QFile>

namespace {

const char *suffix(GeneratedFiles::Variant variant)
{
    // Work gives "work"; every other variant gives "def".
    return variant == GeneratedFiles::Variant::Work ? "work" : "def";
}

} // namespace

GeneratedFiles &GeneratedFiles::instance()
{
    // Created on the first call; its QTemporaryDir, and with it every written file, lasts until
    // the program exits.
    static GeneratedFiles files;
    return files;
}

QString GeneratedFiles::path(int keptLines, Variant variant)
{
    // For example, 12000 kept lines of the Work variant give "12000-work.ini".
    const QString name = m_dir.filePath(QStringLiteral("%1-%2.ini").arg(keptLines).arg(suffix(variant)));
    return QFile::exists(name) ? name : written(name, RulesFileGenerator(1).generate(keptLines, variant));
}

QString GeneratedFiles::fullSizePath(Variant variant)
{
    return shapedPath("fullsize", FullSizeRules::FullSize, variant);
}

QString GeneratedFiles::largeModPath(Variant variant)
{
    return shapedPath("largemod", FullSizeRules::LargeMod, variant);
}

QString GeneratedFiles::shapedPath(const char *name, FullSizeRules::Shape shape, Variant variant)
{
    const QString path =
        m_dir.filePath(QStringLiteral("%1-%2.ini").arg(QLatin1String(name), suffix(variant)));
    // Checked by name only, so a shape's file is built once per variant.
    return QFile::exists(path) ? path : written(path, FullSizeRules::generate(variant, shape));
}

QString GeneratedFiles::written(const QString &name, const QStringList &lines)
{
    if (!MdlRulesINI::WriteRulesFile(name, lines))
        qFatal("cannot write %s", qPrintable(name));
    return name;
}
