/*
 * Fills the pages again from the working document with a progress callback that does nothing. It
 * then rebuilds the change list by comparing the working document with the defaults.
 */
#include "DocumentRecomparison.h"

#include "DefaultsComparison.h"
#include "EditorFiller.h"

void DocumentRecomparison::Run(EditorPages &pages)
{
    const ProgressReporter quiet = [](quint8, const QString &) {};
    EditorFiller(pages, quiet).Fill();
    DefaultsComparison(*pages.Changes, *pages.Work, *pages.Defaults).Compare();
}
