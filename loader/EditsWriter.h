#pragma once

#include "EditorPages.h"
#include "MdlRulesINI.h"

// Builds the line array that saving writes: [General] from the value grids, unit
// sections from the unit records, everything else from WorkLines (progress 2 to 85).
class EditsWriter {
public:
    EditsWriter(const EditorPages &pages, ProgressReporter progress);

    LineArray Write() const;

private:
    const EditorPages &m_pages;
    ProgressReporter m_progress;
};
