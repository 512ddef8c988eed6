#pragma once

#include "MdlRulesINI.h"

#include <QString>

// The sections that the editor's pages need, each with a key line, as the user knows them
// from the file.
namespace RequiredSections {

// Why a document cannot be edited: the first required section that it lacks, or that has no
// key line ("Abschnitt [General] fehlt."); empty when it can be.
QString RefusalReason(const OptionalLines &lines, const SektionIndex &index);

} // namespace RequiredSections
