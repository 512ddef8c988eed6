/*
 * Makes one pass over a section body to map each case-folded key to its first line and that line's
 * value, and also keeps GetSektionKeys of the body. Value, Line and Contains fold the key they are
 * asked for in the same way, so each lookup is a single hash access.
 */
#include "KeyedSection.h"

#include "RulesLine.h"
#include "UpperCase.h"

#include <QSet>

KeyedSection::KeyedSection(const OptionalLines &body) : m_keys(MdlRulesINI::GetSektionKeys(body))
{
    if (!body)
        return;
    // A key has no "=", so the first line that GetKeyValue accepts for it is the first line
    // whose text before its first "=" equals the key.
    for (const QString &line : *body) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = UpperCase::folded(QStringView(line).first(equals));
        // Later lines with the same folded key are ignored, which keeps the first-line answer of
        // GetKeyValue.
        if (m_first.contains(key))
            continue;
        const RulesLine::KeyLineParts parts = RulesLine::split(line, equals);
        m_first.insert(key, {line, line.sliced(parts.valueStart, parts.valueLength)});
    }
}

QString KeyedSection::Value(QStringView key) const
{
    return m_first.value(UpperCase::folded(key)).Value;
}

QString KeyedSection::Line(QStringView key) const
{
    return m_first.value(UpperCase::folded(key)).Line;
}

bool KeyedSection::Contains(QStringView key) const
{
    return m_first.contains(UpperCase::folded(key));
}

QStringList KeyedSection::FirstKeys() const
{
    QStringList keys;
    if (!m_keys)
        return keys;
    QSet<QString> seen;
    for (const QString &key : *m_keys) {
        const QString folded = UpperCase::folded(key);
        // GetSektionKeys leaves empty strings where a line has no '=', and a line starting with
        // '=' gives an empty key; all of these are skipped.
        if (key.isEmpty() || seen.contains(folded))
            continue;
        seen.insert(folded);
        keys.append(key);
    }
    return keys;
}
