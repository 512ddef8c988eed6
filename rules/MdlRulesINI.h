#pragma once

#include "KeyValueType.h"
#include "SektionIndex.h"

#include <QString>
#include <QStringList>
#include <optional>

// A rules file in memory: one text per kept line, in file order.
using LineArray = QStringList;
// The answer of a read or a section lookup: a line array, or nothing.
using OptionalLines = std::optional<LineArray>;

// The longest line array a rules document may hold (line numbers are 16-bit).
inline constexpr qsizetype MaxRulesLines = 32767;

namespace MdlRulesINI {

// The default rules (set once at start-up) and the working file (set by every open).
inline OptionalLines DefLines;
inline SektionIndex DefIndex;
inline OptionalLines WorkLines;
inline SektionIndex WorkIndex;

// Reads a rules file (Windows-1252; a line ends at CR LF, CR or LF). Blank lines, lines
// of one or two characters and lines that begin with ";" or a space are not kept.
// Nothing when the file cannot be read or would keep more than MaxRulesLines lines.
OptionalLines ReadRulesFile(const QString &path);

// Writes every line followed by CR LF, through a temporary file that replaces the
// target only when everything was written. False on any failure, also for nothing and for
// a line holding a character that Windows-1252 lacks; the target is then left exactly as it was.
bool WriteRulesFile(const QString &path, const OptionalLines &lines);

// Replaces index with one entry per header line (a line beginning with "["). The name ends
// at the first "]"; without one it is the line less its first and last character.
void BuildSektionIndex(const LineArray &lines, SektionIndex &index);

// The body of the first section named name (ignoring case): the lines after its header
// up to the next header. Nothing when the section is missing or empty.
OptionalLines GetSektion(const LineArray &lines, const SektionIndex &index, QStringView name);
OptionalLines GetSektion(const OptionalLines &lines, const SektionIndex &index, QStringView name);

// The value and comment of the first line "key=..." of body (key ignoring case).
KeyValueType GetKeyValue(const OptionalLines &body, QStringView key);

// Entry i holds the text before the first "=" of body line i (empty without "="); the
// list ends at the last line that holds an "=". Nothing when body is nothing.
OptionalLines GetSektionKeys(const OptionalLines &body);

// GetKeyValue of GetSektion.
KeyValueType ReadValue(const OptionalLines &lines, const SektionIndex &index, QStringView section,
                       QStringView key);

// Replaces the first line of the first section named section that holds key by
// "key=value". Does nothing when the section or the key is missing.
void WriteValue(OptionalLines &lines, const SektionIndex &index, QStringView section, QStringView key,
                const QString &value);

} // namespace MdlRulesINI
