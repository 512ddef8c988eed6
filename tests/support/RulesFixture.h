#pragma once

#include "MdlRulesINI.h"

#include <QString>

// Puts rules documents in place of the default and working files, as loading would.
namespace RulesFixture {

void setDocument(OptionalLines &lines, SektionIndex &index, const LineArray &text);

// Inline documents, one line per "\n"; the working one is read as a file is, its whole
// text kept for saving.
void setDefaults(const QString &text);
void setWorking(const QString &text);

// The value of a key in the working document, empty when missing.
QString workValue(const char *section, const char *key);

// The sample default rules as start-up puts them in place; the test stops when they are missing.
void useSampleDefaults();

// The kept lines of a rules file that a test needs; the test stops when it is missing.
LineArray readRules(const QString &path);

} // namespace RulesFixture
