/*
 * Run builds a KeyCheck whose DocumentSectionKinds gives each section its kinds, then checks each
 * such section line by line. The first line of each key is looked up in the reference under the
 * section's kinds. An unknown key becomes a hint unless the defaults use it in a section of that
 * kind. A known key has its value checked by type, or, for a key that names sections, checked for
 * whether those sections exist. When defaults are given, the constructor builds their own
 * DocumentSectionKinds for usedByDefaults.
 */
#include "KeyCheck.h"

#include "GameValue.h"
#include "RulesLine.h"
#include "UnitKind.h"

#include <QCoreApplication>
#include <QSet>

#include <array>

using namespace MdlRulesINI;

namespace {

// Names that RulesCheck follows itself (generic prerequisites, its own messages).
constexpr std::array<QStringView, 9> NamesCheckedElsewhere{
    u"Prerequisite", u"DeploysInto",    u"UndeploysInto", u"Primary", u"Secondary",
    u"ElitePrimary", u"EliteSecondary", u"Projectile",    u"Warhead"};

// Compares without regard to case, like the game's key lookup.
bool checkedElsewhere(QStringView key)
{
    for (QStringView own : NamesCheckedElsewhere) {
        if (key.compare(own, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The tab a finding opens, and whether the section is itself a unit whose name the finding
// carries.
struct Place {
    EditorTab Tab;
    bool IsUnit;
};

// Where a section of these kinds is edited: the first kind that has a page decides.
Place placeOf(SectionKindSet kinds)
{
    // The first matching entry wins, so a section that is both a unit and a weapon opens on its
    // unit tab. Projectile has no entry.
    static const std::array<std::pair<SectionKind, Place>, 9> places{{
        {SectionKind::General, {EditorTab::General, false}},
        {SectionKind::Building, {EditorTab::Buildings, true}},
        {SectionKind::Vehicle, {EditorTab::Vehicles, true}},
        {SectionKind::Infantry, {EditorTab::Infantry, true}},
        {SectionKind::Aircraft, {EditorTab::Aircraft, true}},
        {SectionKind::Tiberium, {EditorTab::Tiberium, false}},
        {SectionKind::Terrain, {EditorTab::Terrain, false}},
        {SectionKind::Weapon, {EditorTab::Weapons, false}},
        {SectionKind::Warhead, {EditorTab::Weapons, false}},
    }};
    for (const auto &[kind, place] : places) {
        if (SectionKinds::contains(kinds, kind))
            return place;
    }
    // A section whose only kind is Projectile, or that has none, goes to Other.
    return {EditorTab::Other, false};
}

// The list a unit of kind stands in, or empty for the kinds without one.
QStringView unitList(SectionKind kind)
{
    switch (kind) {
    case SectionKind::Building:
        return UnitKinds::of(UnitKind::Buildings).ListSection;
    case SectionKind::Vehicle:
        return UnitKinds::of(UnitKind::Vehicles).ListSection;
    case SectionKind::Infantry:
        return UnitKinds::of(UnitKind::Infantry).ListSection;
    case SectionKind::Aircraft:
        return UnitKinds::of(UnitKind::Aircraft).ListSection;
    default:
        return {};
    }
}

// The game reads the first letter: y, t, 1 for yes; n, f, 0 for no.
bool isYesNo(QStringView value)
{
    // Only the first letter counts: "Yep" passes and "maybe" fails. This is looser than
    // GameValue::IsYesNoWord.
    static const QString letters = QStringLiteral("ytnf10");
    return !value.isEmpty() && letters.contains(value.front().toLower());
}

QString numberFault(const KeyInfo &info, QStringView value)
{
    // The leading number is read, so "50%" reads 50 and "12abc" passes as 12.
    const std::optional<double> number = GameValue::LeadingNumber(value);
    if (!number)
        return QCoreApplication::translate("KeyCheck", "Keine Zahl und keine Prozentangabe.");
    // A value equal to a bound is within range.
    if (info.Minimum && *number < *info.Minimum)
        return QCoreApplication::translate("KeyCheck", "Kleiner als %1.").arg(*info.Minimum);
    if (info.Maximum && *number > *info.Maximum)
        return QCoreApplication::translate("KeyCheck", "Größer als %1.").arg(*info.Maximum);
    return {};
}

} // namespace

// m_kinds is built from document here, so every sorting of sections into kinds is done before Run
// checks anything.
KeyCheck::KeyCheck(DocumentView document, const DocumentView *defaults, const KeyReference &reference)
    : m_document(document), m_reference(reference), m_kinds(document, reference)
{
    if (defaults) {
        m_defaults.emplace(*defaults);
        m_defaultKinds.emplace(*defaults, reference);
    }
}

QList<RulesFinding> KeyCheck::Run(DocumentView document, const DocumentView *defaults,
                                  const KeyReference &reference)
{
    // Without lines there are no findings, and no check is built.
    if (!document.Lines)
        return {};
    KeyCheck check(document, defaults, reference);
    // Findings come out in the order DocumentSectionKinds found the sections.
    for (const QString &section : check.m_kinds.Sections())
        check.checkSection(section, check.m_kinds.Of(section));
    return check.m_findings;
}

void KeyCheck::checkSection(const QString &section, SectionKindSet kinds)
{
    const OptionalLines body = GetSektion(m_document.Lines, m_document.Index, section);
    QSet<QString> keysSeen; // of a key given twice the game reads the first line
    for (const QString &line : body.value_or(LineArray())) {
        const qsizetype equals = line.indexOf(u'=');
        // Lines without '=' or with an empty key are not keys.
        if (equals <= 0)
            continue;
        const QString key = line.first(equals);
        // Keys are upper-cased for this test, so "speed" after "Speed" is a repeat and the game
        // ignores it.
        if (keysSeen.contains(key.toUpper()))
            continue;
        keysSeen.insert(key.toUpper());
        const RulesLine::KeyLineParts parts = RulesLine::split(line, equals);
        const QString value = line.sliced(parts.valueStart, parts.valueLength);
        if (const KeyInfo *info = m_reference.Find(kinds, key))
            checkValue(section, *info, key, value);
        else
            checkUnknown(section, kinds, key, value);
    }
}

void KeyCheck::checkUnknown(const QString &section, SectionKindSet kinds, const QString &key,
                            const QString &value)
{
    // A key the defaults use in a section of one of these kinds is taken as read by the game, even
    // when the reference lacks it.
    if (usedByDefaults(kinds, key))
        return;
    // An empty nearest key gives the message that the game does not read the key here.
    const QString nearest = m_reference.Nearest(kinds, key);
    const QString reason =
        nearest.isEmpty()
            ? QCoreApplication::translate("KeyCheck",
                                          "Unbekannter Schlüssel %1: das Spiel liest ihn hier nicht.")
                  .arg(key)
            : QCoreApplication::translate("KeyCheck", "Unbekannter Schlüssel %1: meinten Sie %2?")
                  .arg(key, nearest);
    add(section, kinds, key, value, reason, RulesFinding::Severity::Hint);
}

bool KeyCheck::usedByDefaults(SectionKindSet kinds, QStringView key) const
{
    if (!m_defaultKinds)
        return false;
    // One matching kind of the section is enough.
    for (SectionKind kind : SectionKinds::All) {
        if (SectionKinds::contains(kinds, kind) && m_defaultKinds->Uses(kind, key))
            return true;
    }
    return false;
}

// Compares through GameValue::Same, so "1.0" here counts as held when the defaults give "1".
bool KeyCheck::heldByDefaults(const QString &section, const QString &key, const QString &value) const
{
    if (!m_defaults)
        return false;
    // A key that the defaults lack reads as empty, which no checked value is.
    return GameValue::Same(value, GetKeyValue(GetSektion(m_defaults->Lines, m_defaults->Index, section), key).Value);
}

void KeyCheck::checkValue(const QString &section, const KeyInfo &info, const QString &key,
                          const QString &value)
{
    const QStringView read = GameValue::Text(value);
    // An empty value is never checked.
    if (read.isEmpty())
        return;
    // Keys that name sections are checked only as names, never by type; those in
    // NamesCheckedElsewhere are not checked at all.
    if (info.ValueType == KeyInfo::Type::Section || info.ValueType == KeyInfo::Type::Sections) {
        if (!checkedElsewhere(key))
            checkNames(section, info, key, value);
        return;
    }
    const QString fault = typeFault(info, read);
    // A type fault is dropped when the defaults give the same value.
    if (!fault.isEmpty() && !heldByDefaults(section, key, value))
        add(section, m_kinds.Of(section), key, value, fault, RulesFinding::Severity::Warning);
}

QString KeyCheck::typeFault(const KeyInfo &info, QStringView value) const
{
    // Percent is checked like Number, since LeadingNumber stops at '%'. Percents reports the first
    // item that fails. Word needs a whole case-insensitive match. Text gives no fault.
    switch (info.ValueType) {
    case KeyInfo::Type::Number:
    case KeyInfo::Type::Percent:
        return numberFault(info, value);
    case KeyInfo::Type::YesNo:
        return isYesNo(value)
                   ? QString()
                   : QCoreApplication::translate("KeyCheck", "Weder ja noch nein (yes, no, true, false).");
    case KeyInfo::Type::Percents:
        for (QStringView part : value.split(u',')) {
            const QString fault = numberFault(info, GameValue::Text(part));
            if (!fault.isEmpty())
                return fault;
        }
        return {};
    case KeyInfo::Type::Word:
        for (const QString &word : info.Words) {
            if (value.compare(word, Qt::CaseInsensitive) == 0)
                return {};
        }
        return QCoreApplication::translate("KeyCheck", "Keines von: %1.").arg(info.Words.join(u", "));
    default:
        return {};
    }
}

void KeyCheck::checkNames(const QString &section, const KeyInfo &info, const QString &key,
                          const QString &value)
{
    // For a unit target the name must carry that unit kind, that is, stand in the unit's list; for
    // any other target a section of that name anywhere in the document is enough.
    const QStringView list = unitList(info.Target);
    const QStringView read = GameValue::Text(value);
    const QList<QStringView> names =
        info.ValueType == KeyInfo::Type::Sections ? read.split(u',') : QList<QStringView>{read};
    for (QStringView part : names) {
        const QStringView name = GameValue::Text(part);
        if (GameValue::NamesNothing(name))
            continue;
        const bool found = list.isEmpty() ? m_document.Index.indexOf(name) >= 0
                                          : SectionKinds::contains(m_kinds.Of(name), info.Target);
        if (found)
            continue;
        const QString reason =
            list.isEmpty()
                ? QCoreApplication::translate("KeyCheck", "Kein Abschnitt [%1] (%2).")
                      .arg(name, SectionKinds::displayName(info.Target, KeyInfo::InterfaceLanguage()))
                : QCoreApplication::translate("KeyCheck", "%1 steht nicht in [%2].").arg(name, list);
        // Each missing name is its own error, so one list can give several findings.
        add(section, m_kinds.Of(section), key, value, reason, RulesFinding::Severity::Error);
    }
}

void KeyCheck::add(const QString &section, SectionKindSet kinds, const QString &key, const QString &value,
                   const QString &reason, RulesFinding::Severity level)
{
    // For a unit section the section name goes in the finding's unit field; otherwise it stays
    // empty.
    const Place place = placeOf(kinds);
    m_findings.append({section, key, value, reason, place.Tab, place.IsUnit ? section : QString(), level});
}
