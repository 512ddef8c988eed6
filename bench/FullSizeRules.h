#pragma once

#include "RulesFileGenerator.h"

#include <QStringList>

// A rules file shaped like the game's own, with more units per line than the generator
// gives: generated until it holds FullSizeUnits units, then cut back to about
// FullSizeLines kept lines by leaving out sections that are no unit, from the end.
// Both variants leave out the same sections, so they keep the same sections and keys.
class FullSizeRules {
public:
    static constexpr int FullSizeLines = 12000;
    static constexpr int FullSizeUnits = 300;

    static QStringList generate(RulesFileGenerator::Variant variant);

private:
    // The file's lines cut at blank lines: the opening comment, then one block per section.
    static QList<QStringList> blocks(const QStringList &lines);
    static QString sectionName(const QStringList &block);
    static int keptLines(const QStringList &block);
    static QStringList unitIds(const QList<QStringList> &blocks);
};
