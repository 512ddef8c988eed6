#pragma once

#include "RulesFileGenerator.h"

#include <QStringList>

// A rules file with more units per line than the generator gives: generated until it holds
// the shape's units, then cut back to about the shape's kept lines by leaving out sections
// that are no unit, from the end. Both variants leave out the same sections, so they keep
// the same sections and keys.
class FullSizeRules {
public:
    struct Shape {
        int keptLines;
        int units;
    };
    // The game's own rules.
    static constexpr Shape FullSize{12000, 300};
    // The largest mods.
    static constexpr Shape LargeMod{30000, 600};

    static QStringList generate(RulesFileGenerator::Variant variant, Shape shape);

private:
    // The file's lines cut at blank lines: the opening comment, then one block per section.
    static QList<QStringList> blocks(const QStringList &lines);
    static QString sectionName(const QStringList &block);
    static int keptLines(const QStringList &block);
    static QStringList unitIds(const QList<QStringList> &blocks);
};
