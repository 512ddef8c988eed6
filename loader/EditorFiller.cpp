#include "EditorFiller.h"

#include "BuildingType.h"
#include "ChangeRecorder.h"
#include "CtlUnitGrid.h"
#include "CtlValueGrid.h"
#include "UnitValueType.h"

#include <QSet>

#include <array>
#include <memory>
#include <utility>

namespace {

using namespace MdlRulesINI;

struct UnitKind {
    CtlUnitGrid *EditorPages::*grid;
    const char *listSection;
    const char *abschnitt;
    int typeSelection;
    quint8 progress;
    const char *progressText;
};

const std::array<UnitKind, 4> UnitKinds{{
    {&EditorPages::BuildingGrid, "BUILDINGTYPES", "Gebäude", 2, 25, "Gebäude werden aufgelistet..."},
    {&EditorPages::UnitGrid, "VEHICLETYPES", "Einheiten", 1, 60, "Einheiten werden aufgelistet..."},
    {&EditorPages::InfantryGrid, "INFANTRYTYPES", "Infanterie", 3, 80, "Infanteristen werden aufgelistet..."},
    {&EditorPages::AircraftGrid, "AIRCRAFTTYPES", "Flugzeuge", 4, 90, "Flugzeuge werden aufgelistet..."},
}};

// The sections a working document must have, each with a key line, as the user knows them
// from the file. Saving writes the general section up to its last key line only.
const std::array<const char *, 5> RequiredSections{
    {"General", "BuildingTypes", "VehicleTypes", "InfantryTypes", "AircraftTypes"}};

bool hasKeyLine(const OptionalLines &body)
{
    const OptionalLines keys = GetSektionKeys(body);
    return keys && !keys->isEmpty();
}

} // namespace

EditorFiller::EditorFiller(EditorPages &pages, ProgressReporter progress)
    : m_pages(pages), m_progress(std::move(progress))
{
}

QString EditorFiller::RefusalReason(const OptionalLines &lines, const SektionIndex &index)
{
    for (const char *name : RequiredSections) {
        const QString section = QString::fromLatin1(name);
        if (index.indexOf(section) < 0)
            return QStringLiteral("Abschnitt [%1] fehlt.").arg(section);
        if (!hasKeyLine(GetSektion(lines, index, section)))
            return QStringLiteral("Abschnitt [%1] hat keine Zeile mit Schlüssel.").arg(section);
    }
    return {};
}

void EditorFiller::Fill()
{
    resetPages();
    m_pages.Changes->Clear();
    fillGeneralPage();
    for (const UnitKind &kind : UnitKinds) {
        CtlUnitGrid *grid = m_pages.*kind.grid;
        grid->setTypeSelection(kind.typeSelection);
        grid->ResetMemory();
    }
    for (const UnitKind &kind : UnitKinds) {
        listUnits(kind.grid, QString::fromLatin1(kind.listSection), QString::fromUtf8(kind.abschnitt),
                  kind.progress, QString::fromUtf8(kind.progressText));
        (m_pages.*kind.grid)->RefreshUnits();
    }
}

void EditorFiller::resetPages()
{
    for (CtlValueGrid *grid : m_pages.VGrid)
        grid->Clear();
    for (const UnitKind &kind : UnitKinds)
        (m_pages.*kind.grid)->ResetMemory();
    if (m_pages.EnableDocumentCommands)
        m_pages.EnableDocumentCommands();
}

void EditorFiller::fillGeneralPage()
{
    m_progress(15, QStringLiteral("Allgemein-Teil wird ausgewertet..."));
    const OptionalLines work = GetSektion(WorkLines, WorkIndex, u"GENERAL");
    const OptionalLines defaults = GetSektion(DefLines, DefIndex, u"GENERAL");
    for (std::size_t i = 0; i < m_pages.VGrid.size(); ++i) {
        CtlValueGrid *grid = m_pages.VGrid[i];
        for (const QString &key : m_pages.LstUse[i]) {
            const KeyValueType workValue = GetKeyValue(work, key);
            const KeyValueType defValue = GetKeyValue(defaults, key);
            grid->AddItem(key, workValue.Value, defValue.Comment, defValue.Value);
            if (workValue.Value != defValue.Value)
                m_pages.Changes->AddChange(QStringLiteral("Allgemein"),
                                           m_pages.CategoryCaptions.value(qsizetype(i)), key,
                                           ChangeRecorder::joined(workValue.Value, defValue.Value), false);
        }
        grid->RefreshList();
    }
}

void EditorFiller::listUnits(CtlUnitGrid *EditorPages::*gridMember, const QString &listSection,
                             const QString &abschnitt, quint8 progress, const QString &progressText)
{
    CtlUnitGrid *grid = m_pages.*gridMember;
    m_progress(progress, progressText);
    grid->SetLists(m_pages.NODUnits, m_pages.GDIUnits);

    const OptionalLines list = GetSektion(WorkLines, WorkIndex, listSection);
    const OptionalLines entries = GetSektionKeys(list);
    if (!entries)
        return;
    auto record = std::make_shared<UnitValueType>();
    for (const QString &entry : *entries) {
        record->SektionName = GetKeyValue(list, entry).Value;
        if (!readUnit(*record, abschnitt))
            continue;
        if (gridMember == &EditorPages::BuildingGrid)
            shareBuilding(*record);
        grid->AddUnit(record);
    }
}

bool EditorFiller::readUnit(UnitValueType &record, const QString &abschnitt)
{
    const OptionalLines work = GetSektion(WorkLines, WorkIndex, record.SektionName);
    const OptionalLines defaults = GetSektion(DefLines, DefIndex, record.SektionName);
    const OptionalLines keys = GetSektionKeys(work);
    if (!keys)
        return false;
    record.NewUnit = !defaults;
    // A key given twice is one value, the first line's: one entry, which an edit replaces.
    QSet<QString> recorded;
    for (const QString &key : *keys) {
        const QString workValue = GetKeyValue(work, key).Value;
        const QString defValue = GetKeyValue(defaults, key).Value;
        if (key.compare(QLatin1String("NAME"), Qt::CaseInsensitive) == 0)
            record.UnitName = workValue;
        else
            record.AddUnitItem(key, workValue, defValue);
        const bool first = !recorded.contains(key.toUpper());
        recorded.insert(key.toUpper());
        if (first && workValue != defValue)
            m_pages.Changes->AddChange(abschnitt, record.UnitName, key,
                                       ChangeRecorder::joined(workValue, defValue), false);
    }
    return true;
}

void EditorFiller::shareBuilding(const UnitValueType &record)
{
    const auto building =
        std::make_shared<const BuildingType>(BuildingType{record.SektionName, record.UnitName});
    for (CtlUnitGrid *grid :
         {m_pages.BuildingGrid, m_pages.InfantryGrid, m_pages.AircraftGrid, m_pages.UnitGrid})
        grid->AddBuildingTOList(building);
}
