#pragma once

#include "EditorPages.h"

// Compares the open document anew after the defaults changed: the pages are filled again
// from the lines that saving would write, so every value the user edited stays and the
// change list holds what opening that file now would record. The working lines
// themselves are left as they were.
class DocumentRecomparison {
public:
    static void Run(EditorPages &pages);
};
