#pragma once

#include "RulesDocument.h"

#include <QString>

// Rules documents for tests: the default rules and a working document, filled as loading would.
namespace RulesFixture {

// The documents of the test program, made on first use.
RulesDocument &defaults();
RulesDocument &working();

// Reads text (one line per "\n") into document as a file is read, its whole text kept for saving.
void setText(RulesDocument &document, const QString &text);
// setText on defaults() and working().
void setDefaults(const QString &text);
void setWorking(const QString &text);

// The value of a key in the working document, empty when missing.
QString workValue(const char *section, const char *key);

// The sample default rules in defaults(), as start-up puts them in place; the test stops when
// they are missing.
void useSampleDefaults();

// Reads a rules file that a test needs into document; the test stops when it is missing.
void readInto(RulesDocument &document, const QString &path);

// The kept lines of a rules file that a test needs; the test stops when it is missing.
LineArray readRules(const QString &path);

} // namespace RulesFixture
