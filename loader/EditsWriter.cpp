#include "EditsWriter.h"

#include "CtlUnitGrid.h"
#include "CtlValueGrid.h"
#include "UnitValueType.h"

#include <QHash>
#include <QStringBuilder>
#include <cmath>
#include <memory>
#include <utility>

namespace {

using namespace MdlRulesINI;

bool containsIgnoringCase(const QStringList &keys, const QString &key)
{
    for (const QString &candidate : keys) {
        if (candidate.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// "[name]"; a section without a name keeps its header line from the file, since "[]" is too
// short to be read back and its lines would join the section before it.
QString headerOf(const QString &name, const LineArray &lines, const SektionIndexType &entry)
{
    if (name.isEmpty())
        return lines.at(entry.LineNR.toLongLong());
    return QLatin1Char('[') + name + QLatin1Char(']');
}

void appendUnitSection(LineArray &out, const UnitValueType &unit, const QString &header)
{
    out.append(header);
    out.append(QStringLiteral("Name=") + unit.UnitName);
    for (qint16 k = 0; k < unit.ItemList.Count(); ++k)
        out.append(unit.ItemList.Item(k) % QLatin1Char('=') % unit.Value.Item(k));
}

// The lines of section entry s itself (not of the first section of its name).
void appendOwnSection(LineArray &out, const LineArray &lines, const SektionIndex &index, qsizetype s)
{
    out.append(headerOf(index.at(s).Name, lines, index.at(s)));
    for (qsizetype i = index.at(s).LineNR.toLongLong() + 1; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1Char('[')))
            break;
        out.append(lines.at(i));
    }
}

} // namespace

EditsWriter::EditsWriter(const EditorPages &pages, ProgressReporter progress)
    : m_pages(pages), m_progress(std::move(progress))
{
}

LineArray EditsWriter::Write() const
{
    LineArray out;
    writeGeneral(out);
    writeOtherSections(out);
    return out;
}

QString EditsWriter::gridValue(const QString &key) const
{
    for (const CtlValueGrid *grid : m_pages.VGrid) {
        const QString value = grid->GetValue(key);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

void EditsWriter::writeGeneral(LineArray &out) const
{
    m_progress(2, QStringLiteral("Allgemein-Daten werden ausgewertet..."));
    out.append(QStringLiteral("[General]"));
    const OptionalLines body = GetSektion(WorkLines, WorkIndex, u"General");
    const QStringList keys = GetSektionKeys(body).value_or(QStringList());
    for (qsizetype p = 0; p < keys.size(); ++p) {
        const QString value = gridValue(keys.at(p));
        out.append(value.isEmpty() ? body->at(p) : keys.at(p) + QLatin1Char('=') + value);
    }
    // A value entered for a key that the file's [General] lacks still reaches the file.
    QStringList added;
    for (const QStringList &categoryKeys : m_pages.LstUse) {
        for (const QString &key : categoryKeys) {
            if (containsIgnoringCase(keys, key) || added.contains(key))
                continue;
            const QString value = gridValue(key);
            if (value.isEmpty())
                continue;
            out.append(key + QLatin1Char('=') + value);
            added.append(key);
        }
    }
}

void EditsWriter::writeOtherSections(LineArray &out) const
{
    const LineArray &lines = *WorkLines;
    const QHash<qsizetype, std::shared_ptr<UnitValueType>> units = unitsBySection();
    const qsizetype firstGeneral = WorkIndex.indexOf(u"General");
    const qsizetype n = WorkIndex.size() - 1;
    for (qsizetype s = 0; s <= n; ++s) {
        const double percent = n > 0 ? 2.0 + 83.0 * double(s) / double(n) : 85.0;
        m_progress(quint8(std::nearbyint(percent)), QStringLiteral("Eingaben werden ausgewertet..."));
        if (s == firstGeneral)
            continue;
        if (const auto unit = units.value(s))
            appendUnitSection(out, *unit, headerOf(unit->SektionName, lines, WorkIndex.at(s)));
        else
            appendOwnSection(out, lines, WorkIndex, s);
    }
}

QHash<qsizetype, std::shared_ptr<UnitValueType>> EditsWriter::unitsBySection() const
{
    // Each record goes back to the section it was read from: the first of its name.
    QHash<qsizetype, std::shared_ptr<UnitValueType>> units;
    for (const CtlUnitGrid *grid :
         {m_pages.BuildingGrid, m_pages.UnitGrid, m_pages.InfantryGrid, m_pages.AircraftGrid}) {
        for (qint16 i = 0; i < grid->CountUnits(); ++i) {
            std::shared_ptr<UnitValueType> unit = grid->GetUnit(i);
            const qsizetype section = WorkIndex.indexOf(unit->SektionName);
            if (section >= 0 && !units.contains(section))
                units.insert(section, std::move(unit));
        }
    }
    return units;
}
