#include "GeneratedFiles.h"

#include "FullSizeRules.h"
#include "MdlRulesINI.h"

#include <QFile>

namespace {

const char *suffix(GeneratedFiles::Variant variant)
{
    return variant == GeneratedFiles::Variant::Work ? "work" : "def";
}

} // namespace

GeneratedFiles &GeneratedFiles::instance()
{
    static GeneratedFiles files;
    return files;
}

QString GeneratedFiles::path(int keptLines, Variant variant)
{
    const QString name = m_dir.filePath(QStringLiteral("%1-%2.ini").arg(keptLines).arg(suffix(variant)));
    return QFile::exists(name) ? name : written(name, RulesFileGenerator(1).generate(keptLines, variant));
}

QString GeneratedFiles::fullSizePath(Variant variant)
{
    const QString name = m_dir.filePath(QStringLiteral("fullsize-%1.ini").arg(suffix(variant)));
    return QFile::exists(name) ? name : written(name, FullSizeRules::generate(variant));
}

QString GeneratedFiles::written(const QString &name, const QStringList &lines)
{
    if (!MdlRulesINI::WriteRulesFile(name, lines))
        qFatal("cannot write %s", qPrintable(name));
    return name;
}
