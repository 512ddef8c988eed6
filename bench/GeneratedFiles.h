#pragma once

#include "FullSizeRules.h"
#include "RulesFileGenerator.h"

#include <QString>
#include <QTemporaryDir>

// Generated rules files for the benchmarks, written once per process into a temporary folder.
class GeneratedFiles {
public:
    using Variant = RulesFileGenerator::Variant;

    static GeneratedFiles &instance();

    // A generated file of keptLines kept lines.
    QString path(int keptLines, Variant variant);
    // A file of the size of the game's own: about 12,000 kept lines and 300 units.
    QString fullSizePath(Variant variant);
    // A file of the size of the largest mods: 600 units in about 30,000 kept lines.
    QString largeModPath(Variant variant);

private:
    GeneratedFiles() = default;

    QString written(const QString &name, const QStringList &lines);
    QString shapedPath(const char *name, FullSizeRules::Shape shape, Variant variant);

    QTemporaryDir m_dir;
};
