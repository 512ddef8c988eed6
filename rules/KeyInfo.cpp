/*
 * Turns a KeyInfo into interface text (its description, type name and range) in German or English,
 * and tells through Matches whether a key written in a document is this entry. English is chosen
 * only for the code "en".
 */
#include "KeyInfo.h"

#include <QCoreApplication>

namespace {

QString pick(QStringView language, const char *german, const char *english)
{
    // Any language other than "en" gets German.
    return QString::fromUtf8(language == u"en" ? english : german);
}

QString number(double value)
{
    // Up to ten significant digits without trailing zeros, so 0.5 shows as "0.5" and 100 as "100".
    return QString::number(value, 'g', 10);
}

} // namespace

QString KeyInfo::Description(QStringView language) const
{
    // Without English text, German is given even for "en".
    return language == u"en" && !English.isEmpty() ? English : German;
}

QString KeyInfo::DescriptionBeside(const QString &note) const
{
    // Uses the note unless it is empty, or unless the interface is English and the reference has
    // English text.
    if (note.isEmpty() || (InterfaceLanguage() == u"en" && !English.isEmpty()))
        return Description();
    return note;
}

// With no translation installed, the source text "de" comes back; an English translation turns it
// into "en".
QString KeyInfo::InterfaceLanguage()
{
    //: The code of the language that this translation is in: "de" or "en".
    return QCoreApplication::translate("KeyInfo", "de");
}

QString KeyInfo::TypeName(QStringView language) const
{
    switch (ValueType) {
    case Type::Number:
        return pick(language, "Zahl", "number");
    case Type::Percent:
        return pick(language, "Prozentangabe", "percentage");
    case Type::YesNo:
        return pick(language, "Ja/Nein", "yes/no");
    case Type::Percents:
        return pick(language, "Liste von Prozentangaben", "list of percentages");
    case Type::Section:
        return pick(language, "Abschnitt (%1)", "section (%1)")
            .arg(SectionKinds::displayName(Target, language));
    case Type::Sections:
        return pick(language, "Liste von Abschnitten (%1)", "list of sections (%1)")
            .arg(SectionKinds::displayName(Target, language));
    case Type::Word:
        return pick(language, "eines von: %1", "one of: %1").arg(Words.join(u", "));
    case Type::Text:
        // Text, and any other value, fall through to "Text".
        break;
    }
    return pick(language, "Text", "text");
}

QString KeyInfo::RangeText(QStringView language) const
{
    // Minimum 0 and Maximum 100 give "Bereich 0..100" in German.
    if (Minimum && Maximum)
        return pick(language, "Bereich %1..%2", "range %1..%2").arg(number(*Minimum), number(*Maximum));
    if (Minimum)
        return pick(language, "ab %1", "from %1").arg(number(*Minimum));
    if (Maximum)
        return pick(language, "bis %1", "up to %1").arg(number(*Maximum));
    return {};
}

bool KeyInfo::Matches(QStringView key) const
{
    // A prefix key "Prerequisite" matches "PrerequisiteOverride" as well, in any case.
    if (Prefix)
        return key.startsWith(Key, Qt::CaseInsensitive);
    return key.compare(Key, Qt::CaseInsensitive) == 0;
}
