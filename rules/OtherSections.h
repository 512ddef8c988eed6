#pragma once

#include "DocumentView.h"

#include <QSet>
#include <QStringList>

class WeaponCatalog;

// The sections of a document that no page edits: every section but [General], the listed units,
// the weapons they name and their warheads, and the sections that the Tiberium and terrain pages
// write.
namespace OtherSections {

// Their names as the document spells them, in file order, each once.
QStringList Of(DocumentView document, const WeaponCatalog &catalog);

// A list section: every key of the body is a number (as in [BuildingTypes]).
bool IsList(const OptionalLines &body);

// The other sections of document that are lists, upper-cased (see UpperCase::folded): the
// comparison compares them as the set of ids they name.
QSet<QString> Lists(DocumentView document);

} // namespace OtherSections
