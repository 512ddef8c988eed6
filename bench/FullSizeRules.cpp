/*
 * Produces a benchmark rules file with the shape's unit count where the generator reaches it,
 * trimmed toward the shape's count of kept lines (lines that are neither blank nor comments).
 * generate regenerates at growing sizes until the unit-list sections name enough ids. It then
 * splits the lines into blocks that each end at a blank line and deletes blocks that are not
 * units, working from the end. blocks, sectionName, keptLines and unitIds only read those blocks.
 */
#include "FullSizeRules.h"

#include "MdlRulesINI.h"

#include <QSet>

namespace {

const QStringList UnitLists{"BuildingTypes", "VehicleTypes", "InfantryTypes", "AircraftTypes"};
// How much the generated file grows while looking for enough units.
constexpr int LineStep = 1000;

bool isComment(const QString &line)
{
    // Blank lines and ';' lines count as neither kept lines nor unit-list entries.
    return line.isEmpty() || line.startsWith(QLatin1Char(';'));
}

} // namespace

QStringList FullSizeRules::generate(RulesFileGenerator::Variant variant, Shape shape)
{
    QList<QStringList> parts;
    QStringList units;
    // The generated file may hold more lines than a document keeps: cutting brings it back.
    for (int lines = shape.keptLines; units.size() < shape.units && lines <= 2 * MaxRulesLines;
         lines += LineStep) {
        // Sizes tried are keptLines, then 1,000 more each pass, e.g. 12000, 13000 and so on. If
        // keptLines already exceeds twice MaxRulesLines, no pass runs and the result is empty.
        parts = blocks(RulesFileGenerator(1).generate(lines, variant));
        units = unitIds(parts);
    }
    const QSet<QString> unitSet(units.cbegin(), units.cend());
    int kept = 0;
    for (const QStringList &block : std::as_const(parts))
        kept += keptLines(block);
    // The generator puts every unit after the fixed sections; only what follows may go.
    qsizetype firstUnit = 0;
    // If no block is a unit, firstUnit ends at parts.size() and nothing is trimmed.
    while (firstUnit < parts.size() && !unitSet.contains(sectionName(parts.at(firstUnit))))
        ++firstUnit;
    // Unit blocks are skipped, never removed. Removal stops once the count is at or below the
    // target, e.g. 12,400 kept minus a 600-line block leaves 11,800.
    for (qsizetype b = parts.size() - 1; b > firstUnit && kept > shape.keptLines; --b) {
        if (unitSet.contains(sectionName(parts.at(b))))
            continue;
        kept -= keptLines(parts.at(b));
        parts.removeAt(b);
    }
    QStringList result;
    for (const QStringList &block : std::as_const(parts))
        result += block;
    return result;
}

QList<QStringList> FullSizeRules::blocks(const QStringList &lines)
{
    // Starts with one empty block so the first line has one to join; a trailing blank line leaves
    // an empty last block.
    QList<QStringList> result{{}};
    for (const QString &line : lines) {
        result.last().append(line);
        if (line.isEmpty())
            result.append(QStringList());
    }
    return result;
}

QString FullSizeRules::sectionName(const QStringList &block)
{
    for (const QString &line : block) {
        if (line.startsWith(QLatin1Char('[')))
            return line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
    }
    return {};
}

int FullSizeRules::keptLines(const QStringList &block)
{
    int kept = 0;
    for (const QString &line : block)
        kept += isComment(line) ? 0 : 1;
    return kept;
}

QStringList FullSizeRules::unitIds(const QList<QStringList> &blocks)
{
    QStringList ids;
    for (const QStringList &block : blocks) {
        if (!UnitLists.contains(sectionName(block)))
            continue;
        for (const QString &line : block) {
            if (!isComment(line) && !line.startsWith(QLatin1Char('[')))
                ids.append(line.section(QLatin1Char('='), 1));
        }
    }
    return ids;
}
