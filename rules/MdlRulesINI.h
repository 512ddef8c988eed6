#pragma once

#include "KeyValueType.h"
#include "RulesFileError.h"
#include "RulesText.h"
#include "SektionIndex.h"
#include "WorkLineEdit.h"

#include <QString>
#include <QStringList>
#include <optional>

// A rules file in memory: one text per kept line, in file order.
using LineArray = QStringList;
// The answer of a read or a section lookup: a line array, or nothing.
using OptionalLines = std::optional<LineArray>;

// The longest line array a rules document may hold (line numbers are 16-bit).
inline constexpr qsizetype MaxRulesLines = 32767;

// A rules file as read: its kept lines and its whole text, or nothing and why.
struct RulesDocumentRead {
    OptionalLines Lines;
    RulesText Text;
    RulesFileError Error = RulesFileError::None;
};

namespace MdlRulesINI {

// Reads a rules file (Windows-1252; a line ends at CR LF, CR or LF). Blank lines, lines
// of one or two characters and lines that begin with ";" or a space are not kept.
// Nothing when the file cannot be read or would keep more than MaxRulesLines lines.
OptionalLines ReadRulesFile(const QString &path);

// The bytes of the file at path, or the reason why they cannot be read.
RulesFileError ReadFileBytes(const QString &path, QByteArray &bytes);

// ReadRulesFile, keeping the whole text as well, and the reason of a failure.
RulesDocumentRead ReadRulesDocument(const QString &path);

// Writes every line followed by CR LF, through a temporary file that replaces the
// target only when everything was written. False on any failure, also for nothing and for
// a line holding a character that Windows-1252 lacks; the target is then left exactly as it was.
bool WriteRulesFile(const QString &path, const OptionalLines &lines);

// Writes text as Windows-1252 the same safe way; the reason of a failure, or None.
RulesFileError WriteRulesText(const QString &path, const QString &text);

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

// Replaces the value of the first line of the first section named section that holds key
// by value; the key, the spaces around the value and the note after it stay. Does nothing
// when the section or the key is missing.
void WriteValue(OptionalLines &lines, const SektionIndex &index, QStringView section, QStringView key,
                const QString &value);

// WriteValue, and where the section lacks the key, "key=value" added right after the
// section's last kept line; where the file lacks the section, "[section]" and "key=value"
// added after the file's last kept line, so that no edit is lost. Index and text follow.
// False, with nothing changed, for no document or an empty one. edit, when given, is told
// which line was replaced or added and how (the texts around an added line are whole copies).
bool SetValue(OptionalLines &lines, SektionIndex &index, RulesText &text, QStringView section,
              QStringView key, const QString &value, WorkLineEdit *edit = nullptr);

// Adds added (whole lines, in order) to section: right after the section's last kept line, or,
// where the file lacks the section, "[section]" and added after the file's last kept line. Each
// new line takes the line end of the line it follows; index and text follow. False, with nothing
// changed, for no document or an empty one. edit, when given, keeps the whole file before and after.
bool AddLines(OptionalLines &lines, SektionIndex &index, RulesText &text, QStringView section,
              const QStringList &added, WorkLineEdit *edit = nullptr);

// One more than the highest numbered key of a list section's body, or 1.
int NextListNumber(const OptionalLines &body);

// A new unit made from a copy of section source: "<n>=newId" added after the last key line of
// listSection (n: one more than its highest numbered key, or 1), and right after source's last
// line "[newId]" with every kept line of source, its Name set to name (added when source has
// none). New lines take the line end of the line they follow; nothing else moves; index and
// text follow. False, with nothing changed, when listSection or source is missing, newId
// names a section already or the document would hold more than MaxRulesLines lines.
bool AddUnitCopy(OptionalLines &lines, SektionIndex &index, RulesText &text, QStringView listSection,
                 QStringView source, const QString &newId, const QString &name);

} // namespace MdlRulesINI
