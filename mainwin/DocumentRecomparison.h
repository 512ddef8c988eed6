#pragma once

#include "EditorPages.h"

// Compares the open document anew after the defaults changed: the working file holds every
// edit, so the pages filled again from it keep them, and the change list holds what opening
// that file now would record.
class DocumentRecomparison {
public:
    static void Run(EditorPages &pages);
};
