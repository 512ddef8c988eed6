#pragma once

#include "MdlRulesINI.h"

// A rules document as read by a comparison: its kept lines and their section index.
struct DocumentView {
    const OptionalLines &Lines;
    const SektionIndex &Index;
};
