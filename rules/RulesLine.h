#pragma once

#include <QByteArrayView>
#include <QStringView>

// How one line of a rules file splits: kept or not, header or key line, and where a key
// line's value and note lie. Reading, lookups, WriteValue and saving all ask here.
namespace RulesLine {

// Blank lines, lines of one or two characters and lines that begin with ";" or a space
// are the modder's notes: the document keeps them for saving only. Asked of a file's bytes.
inline bool isKept(QByteArrayView line)
{
    return line.size() > 2 && line.front() != ';' && line.front() != ' ';
}

inline bool isHeader(QStringView line)
{
    return !line.isEmpty() && line.front() == u'[';
}

// True when line is "key=..." with key at its very start, ignoring case.
bool isKeyLine(QStringView line, QStringView key);

// Where the value of a key line lies: it starts right after the "=" of a key of keyLength
// characters and ends at a tab, at a space before a space or ";", or at the end of the line.
// The note begins two characters after the first ";" (after the value's start), or is empty.
struct KeyLineParts {
    qsizetype valueStart = 0;
    qsizetype valueLength = 0;
    qsizetype noteStart = -1; // -1: no note
};
KeyLineParts split(QStringView line, qsizetype keyLength);

} // namespace RulesLine
