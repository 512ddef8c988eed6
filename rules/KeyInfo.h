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

    // The description in language ("de" or "en"; German for any other); without one, in the
    // language the interface speaks.
    QString Description(QStringView language) const;
    QString Description() const { return Description(InterfaceLanguage()); }
    // The description that explains the key beside note, the defaults' own note after its value:
    // the note first, since it belongs to the defaults in use, unless the interface speaks English
    // and the reference has English words for it.
    QString DescriptionBeside(const QString &note) const;
    // "Zahl", "Ja/Nein", "Abschnitt (Waffe)", "eines von: none, wood", ... in language.
    QString TypeName(QStringView language) const;
    QString TypeName() const { return TypeName(InterfaceLanguage()); }
    // "Bereich 0..100", "ab 1", "bis 8" (in language), or empty without a known range.
    QString RangeText(QStringView language) const;
    QString RangeText() const { return RangeText(InterfaceLanguage()); }
    // "de" or "en": the language of the interface, as its installed translation says.
    static QString InterfaceLanguage();
    // True when key (ignoring case) is this key, or begins with it for a prefix key.
    bool Matches(QStringView key) const;
};
