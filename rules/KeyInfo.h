#pragma once

#include "SectionKind.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the key reference says of one key: the type of its value, a range where one is known,
// and its description in German and in English.
struct KeyInfo {
    enum class Type { Number, Percent, YesNo, Text, Percents, Section, Sections, Word };

    QString Key;         // without the "*" of a key that stands for every key beginning so
    bool Prefix = false; // true for "Prerequisite*"
    Type ValueType = Type::Text;
    SectionKind Target = SectionKind::General; // the kind a Section or Sections value names
    QStringList Words;                         // the fixed words of a Word value
    std::optional<double> Minimum;
    std::optional<double> Maximum;
    QString German;
    QString English;

    // The description in language ("de" or "en"; German for any other).
    QString Description(QStringView language = u"de") const;
    // "Zahl", "Ja/Nein", "Abschnitt (Waffe)", "eines von: none, wood", ... in language.
    QString TypeName(QStringView language = u"de") const;
    // "Bereich 0..100", "ab 1", "bis 8" (in language), or empty without a known range.
    QString RangeText(QStringView language = u"de") const;
    // True when key (ignoring case) is this key, or begins with it for a prefix key.
    bool Matches(QStringView key) const;
};
