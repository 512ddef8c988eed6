/*
 * Tests whether a line holds a given key and finds where a key line's value and note lie.
 */
#include "RulesLine.h"

#include "UpperCase.h"

namespace RulesLine {

bool isKeyLine(QStringView line, QStringView key)
{
    // The size test makes sure the character after the key exists, so the "=" can be checked
    // before the case-insensitive prefix.
    return line.size() > key.size() && line[key.size()] == u'=' && UpperCase::startsWith(line, key);
}

KeyLineParts split(QStringView line, qsizetype keyLength)
{
    KeyLineParts parts;
    parts.valueStart = keyLength + 1;
    qsizetype valueEnd = -1;
    // The last two characters never start a test.
    for (qsizetype j = parts.valueStart; j + 2 < line.size(); ++j) {
        const QChar c = line[j];
        if (valueEnd < 0) {
            const QChar next = line[j + 1];
            if (c == u'\t' || (c == u' ' && (next == u' ' || next == u';')))
                valueEnd = j;
        }
        // Example: for "Cost=100 ; x" with keyLength 4, the value starts at 5. The space at 8 is
        // followed by ";", so the value ends there with length 3, and the ";" at 9 gives noteStart
        // 11.
        if (c == u';') {
            parts.noteStart = j + 2;
            break;
        }
    }
    parts.valueLength = (valueEnd < 0 ? line.size() : valueEnd) - parts.valueStart;
    return parts;
}

} // namespace RulesLine
