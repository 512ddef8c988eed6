/*
 * Fills the editor pages from the open document and records how it differs from the defaults. Fill
 * resets the grids, clears the change list, fills the general page grid by grid, then lists the
 * unit kinds in the order of UnitKindFills while reporting progress. Last, it adds the
 * comparison's general and unit differences. Grids are reached through pointers to EditorPages
 * members, so one table drives both the reset and the listing.
 */
#include "EditorFiller.h"

#include "BuildingType.h"
#include "ChangeRecorder.h"
#include "CtlUnitGrid.h"
#include "CtlValueGrid.h"
#include "DocumentComparison.h"
#include "KeyReference.h"
#include "KeyToolTip.h"
#include "KeyedSection.h"
#include "RulesDocument.h"
#include "UnitKind.h"
#include "UnitValueType.h"

#include <QCoreApplication>
#include <QSet>

#include <array>
#include <memory>
#include <utility>

namespace {

using namespace MdlRulesINI;

// The grid that shows each kind, and the progress of listing it.
struct UnitKindFill {
    UnitKind kind;
    CtlUnitGrid *EditorPages::*grid;
    quint8 progress;
    const char *progressText;
};

// Buildings come first: listing them also adds each building to the other three grids, whose
// listings follow.
const std::array<UnitKindFill, 4> UnitKindFills{{
    {UnitKind::Buildings, &EditorPages::BuildingGrid, 25,
     QT_TRANSLATE_NOOP("EditorFiller", "Gebäude werden aufgelistet...")},
    {UnitKind::Vehicles, &EditorPages::UnitGrid, 60,
     QT_TRANSLATE_NOOP("EditorFiller", "Einheiten werden aufgelistet...")},
    {UnitKind::Infantry, &EditorPages::InfantryGrid, 80,
     QT_TRANSLATE_NOOP("EditorFiller", "Infanteristen werden aufgelistet...")},
    {UnitKind::Aircraft, &EditorPages::AircraftGrid, 90,
     QT_TRANSLATE_NOOP("EditorFiller", "Flugzeuge werden aufgelistet...")},
}};

} // namespace

EditorFiller::EditorFiller(EditorPages &pages, ProgressReporter progress)
    : m_pages(pages), m_progress(std::move(progress))
{
}

void EditorFiller::Fill()
{
    resetPages();
    m_pages.Changes->Clear();
    fillGeneralPage();
    // Every grid gets its kind and is reset before any listing starts, because listing the
    // buildings already writes into all four grids.
    for (const UnitKindFill &fill : UnitKindFills) {
        CtlUnitGrid *grid = m_pages.*fill.grid;
        grid->setKind(fill.kind);
        grid->ResetMemory();
    }
    for (const UnitKindFill &fill : UnitKindFills) {
        m_progress(fill.progress, QCoreApplication::translate("EditorFiller", fill.progressText));
        listUnits(fill.grid, UnitKinds::of(fill.kind).ListSection);
        (m_pages.*fill.grid)->RefreshUnits();
    }
    // The differences go in after all grids are listed, on the change list emptied at the start of
    // Fill.
    m_pages.Changes->AddDifferences(DocumentComparison({m_pages.Work->Lines(), m_pages.Work->Index()},
                                                       {m_pages.Defaults->Lines(), m_pages.Defaults->Index()})
                                        .GeneralAndUnitDifferences());
}

void EditorFiller::resetPages()
{
    for (CtlValueGrid *grid : m_pages.VGrid)
        grid->Clear();
    for (const UnitKindFill &fill : UnitKindFills)
        (m_pages.*fill.grid)->ResetMemory();
    // The callback is optional; an empty std::function is skipped.
    if (m_pages.EnableDocumentCommands)
        m_pages.EnableDocumentCommands();
}

void EditorFiller::fillGeneralPage()
{
    m_progress(15, QCoreApplication::translate("EditorFiller", "Allgemein-Teil wird ausgewertet..."));
    const KeyedSection work(m_pages.Work->Section(u"GENERAL"));
    const OptionalLines defaults = m_pages.Defaults->Section(u"GENERAL");
    for (std::size_t i = 0; i < m_pages.VGrid.size(); ++i) {
        CtlValueGrid *grid = m_pages.VGrid[i];
        // Category i of the general page keys belongs to grid i. Each key shows its working value,
        // a description and the default value.
        for (const QString &key : GeneralPageKeys::Keys()[i]) {
            const KeyValueType defValue = GetKeyValue(defaults, key);
            const KeyInfo *info = KeyReference::Shared().Find(SectionKind::General, key);
            // Without a reference entry, the default's comment alone serves as the description.
            const QString description = info ? info->DescriptionBeside(defValue.Comment) : defValue.Comment;
            grid->AddItem(key, work.Value(key), description, defValue.Value);
            grid->ExplainItem(key, KeyToolTip::Text(key, defValue.Value, info, description));
        }
        // Refreshed once per grid, after all its keys are added.
        grid->RefreshList();
    }
}

void EditorFiller::listUnits(CtlUnitGrid *EditorPages::*gridMember, QStringView listSection)
{
    CtlUnitGrid *grid = m_pages.*gridMember;
    grid->SetLists(m_pages.NODUnits, m_pages.GDIUnits);

    const KeyedSection list(m_pages.Work->Section(listSection));
    if (!list.Keys())
        return;
    auto record = std::make_shared<UnitValueType>();
    // Each entry's value names a unit section. Entries whose section has no keys in the working
    // document are left out.
    for (const QString &entry : *list.Keys()) {
        record->SektionName = list.Value(entry);
        if (!readUnit(*record))
            continue;
        if (gridMember == &EditorPages::BuildingGrid)
            shareBuilding(*record);
        grid->AddUnit(record);
    }
}

bool EditorFiller::readUnit(UnitValueType &record)
{
    const KeyedSection work(m_pages.Work->Section(record.SektionName));
    const OptionalLines defaultBody = m_pages.Defaults->Section(record.SektionName);
    if (!work.Keys())
        return false;
    // A unit counts as new when the defaults have no section of its name.
    record.NewUnit = !defaultBody;
    const KeyedSection defaults(defaultBody);
    for (const QString &key : *work.Keys()) {
        const QString workValue = work.Value(key);
        // The NAME key, in any case, becomes the unit's name rather than an item.
        if (key.compare(QLatin1String("NAME"), Qt::CaseInsensitive) == 0)
            record.UnitName = workValue;
        else
            record.AddUnitItem(key, workValue, defaults.Value(key));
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
