#pragma once

#include "MdlRulesINI.h"

#include <QHash>

// A section body whose keys are looked up through a map built once: Value answers what
// GetKeyValue answers (the first line of the key, ignoring case) without a scan per key.
class KeyedSection {
public:
    explicit KeyedSection(const OptionalLines &body);

    // GetSektionKeys of the body: nothing for no body.
    const OptionalLines &Keys() const { return m_keys; }
    // The keys as the game reads them: each once, in the spelling and place of its first line,
    // without the empty key of a line that has none.
    QStringList FirstKeys() const;
    QString Value(QStringView key) const;
    // The whole first line of key, note included; empty when the section lacks the key.
    QString Line(QStringView key) const;
    bool Contains(QStringView key) const;

private:
    struct FirstLine {
        QString Line;
        QString Value;
    };
    OptionalLines m_keys;
    QHash<QString, FirstLine> m_first; // folded key -> its first line
};
