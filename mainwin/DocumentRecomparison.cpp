#include "DocumentRecomparison.h"

#include "DefaultsComparison.h"
#include "EditorFiller.h"
#include "EditsWriter.h"
#include "MdlRulesINI.h"

#include <utility>

void DocumentRecomparison::Run(EditorPages &pages)
{
    using namespace MdlRulesINI;
    const ProgressReporter quiet = [](quint8, const QString &) {};
    OptionalLines document = std::exchange(WorkLines, EditsWriter(pages, quiet).Write());
    SektionIndex documentIndex = std::move(WorkIndex);
    BuildSektionIndex(*WorkLines, WorkIndex);
    EditorFiller(pages, quiet).Fill();
    DefaultsComparison(*pages.Changes).Compare(pages.LandTypeTags, pages.MovementTags);
    WorkLines = std::move(document);
    WorkIndex = std::move(documentIndex);
}
