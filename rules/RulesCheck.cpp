/*
 * Checks a rules document for references the game cannot follow. Run first walks every unit kind's
 * list section, recording each listed id with the kinds it is listed under, and queues the ids
 * that have a section. Only then does it check those units, so a prerequisite or deploy target may
 * name a building listed further on. Findings collect in m_findings in that order, followed by
 * KeyCheck's. Ids are compared upper-cased throughout.
 */
#include "RulesCheck.h"

#include "GameValue.h"
#include "KeyCheck.h"
#include "RulesLine.h"
#include "WeaponKeys.h"

#include <QCoreApplication>

namespace {

using namespace MdlRulesINI;

constexpr QStringView BuildingList = UnitKinds::of(UnitKind::Buildings).ListSection;
constexpr QStringView VehicleList = UnitKinds::of(UnitKind::Vehicles).ListSection;

QString upper(QStringView id)
{
    return id.toString().toUpper();
}

bool namesSomething(QStringView value)
{
    return !GameValue::NamesNothing(value);
}

// A value as the game reads it.
QString read(const OptionalLines &body, QStringView key)
{
    return GameValue::Text(GetKeyValue(body, key).Value).toString();
}

constexpr QStringView GenericPrefix = u"Prerequisite";

// The generic prerequisites: the names that [General] gives a "Prerequisite<Name>=" key.
QSet<QString> genericPrerequisites(const LineArray &lines, const SektionIndex &index)
{
    QSet<QString> names;
    const OptionalLines general = GetSektion(lines, index, u"General");
    const OptionalLines keys = GetSektionKeys(general);
    if (!keys)
        return names;
    for (const QString &key : *keys) {
        // The size test skips a key that is just "Prerequisite"; "prerequisitePower" gives
        // "POWER", since the prefix match ignores case.
        if (key.size() > GenericPrefix.size() && key.startsWith(GenericPrefix, Qt::CaseInsensitive))
            names.insert(upper(key.sliced(GenericPrefix.size())));
    }
    return names;
}

} // namespace

RulesCheck::RulesCheck(const LineArray &lines, const SektionIndex &index)
    : m_lines(lines), m_index(index), m_generic(genericPrerequisites(lines, index))
{
}

QList<RulesFinding> RulesCheck::Run(const OptionalLines &lines, const SektionIndex &index,
                                    const DocumentView *defaults)
{
    // With no document, not even KeyCheck runs.
    if (!lines)
        return {};
    RulesCheck check(*lines, index);
    for (const UnitKindInfo &kind : UnitKinds::All)
        check.checkList(kind);
    for (const ListedUnit &unit : std::as_const(check.m_units))
        check.checkUnit(unit);
    // KeyCheck gets the same document and the defaults; its findings follow the list and unit
    // findings.
    check.m_findings.append(KeyCheck::Run({lines, index}, defaults));
    return check.m_findings;
}

void RulesCheck::checkList(const UnitKindInfo &kind)
{
    const QString list = kind.ListSection.toString();
    const OptionalLines body = GetSektion(m_lines, m_index, list);
    if (!body)
        return;
    // Of a number given twice the game reads the first line only.
    QHash<QString, QString> firstOfNumber;
    for (const QString &line : *body) {
        const qsizetype equals = line.indexOf(u'=');
        // Lines without "=" are no entries of the list.
        if (equals < 0)
            continue;
        const QString key = line.first(equals);
        const RulesLine::KeyLineParts parts = RulesLine::split(line, equals);
        const QString id =
            GameValue::Text(QStringView(line).sliced(parts.valueStart, parts.valueLength)).toString();
        if (const auto first = firstOfNumber.constFind(upper(key)); first != firstOfNumber.cend()) {
            add({list, key, id,
                 QCoreApplication::translate(
                     "RulesCheck",
                     "Die Nummer %1 steht zweimal in [%2]; das Spiel liest nur die erste Zeile (%3).")
                     .arg(key, list, *first),
                 EditorTab::Other, QString(), RulesFinding::Severity::Hint});
            continue;
        }
        firstOfNumber.insert(upper(key), id);
        // A value that names nothing is neither recorded nor checked.
        if (namesSomething(id))
            checkListed(kind, key, id);
    }
}

// A list's finding is shown in its list, on the page of the other sections.
void RulesCheck::checkListed(const UnitKindInfo &kind, const QString &key, const QString &id)
{
    const QString list = kind.ListSection.toString();
    const QString upperId = upper(id);
    // One bit per kind number, set before the duplicate test, so isListed finds an id under every
    // kind it is listed in, even as a repeat.
    m_kindsOf[upperId] |= 1u << UnitKinds::number(kind.Kind);
    // An id already listed, in this list or another, only gives a hint and is not queued again, so
    // each unit is checked once, under the kind it was first listed with.
    if (const auto first = m_listed.constFind(upperId); first != m_listed.cend()) {
        const QString reason =
            first->Section == list
                ? QCoreApplication::translate("RulesCheck", "Steht zweimal in [%1] (auch unter %2).")
                      .arg(list, first->Key)
                : QCoreApplication::translate("RulesCheck", "Steht auch in [%1] (unter %2).")
                      .arg(first->Section, first->Key);
        add({list, key, id, reason, EditorTab::Other, QString(), RulesFinding::Severity::Hint});
        return;
    }
    m_listed.insert(upperId, {list, key});
    // Only ids with a section are queued for checkUnit; the others are errors at once.
    if (hasSection(id))
        m_units.append({id, kind.Kind});
    else
        add({list, key, id,
             QCoreApplication::translate("RulesCheck",
                                         "Kein Abschnitt [%1]: das Spiel überspringt diese Einheit.")
                 .arg(id),
             EditorTab::Other, QString(), RulesFinding::Severity::Error});
}

void RulesCheck::checkUnit(const ListedUnit &unit)
{
    const OptionalLines body = GetSektion(m_lines, m_index, unit.Id);
    checkBuildingNames(unit, body);
    checkWeapons(unit, body);
}

bool RulesCheck::isListed(QStringView id, UnitKind kind) const
{
    return (m_kindsOf.value(upper(id)) & (1u << UnitKinds::number(kind))) != 0;
}

void RulesCheck::checkBuildingNames(const ListedUnit &unit, const OptionalLines &body)
{
    const EditorTab tab = UnitKinds::of(unit.Kind).Tab;
    const QString prerequisite = read(body, u"Prerequisite");
    // Prerequisite is a comma list. Each part that names something must be a listed building or a
    // generic prerequisite, and each part that is neither gives its own error.
    for (const QStringView part : QStringView(prerequisite).split(u',')) {
        const QStringView id = GameValue::Text(part);
        if (namesSomething(id) && !isListed(id, UnitKind::Buildings) && !m_generic.contains(upper(id)))
            add({unit.Id, QStringLiteral("Prerequisite"), prerequisite,
                 QCoreApplication::translate(
                     "RulesCheck",
                     "Benötigt %1, das weder in [%2] steht noch in [General] als %3%1= definiert ist.")
                     .arg(id, BuildingList, GenericPrefix),
                 tab, unit.Id, RulesFinding::Severity::Error});
    }
    const QString deploysInto = read(body, u"DeploysInto");
    // DeploysInto must name an id listed as a building; its finding goes to the unit's own tab.
    if (namesSomething(deploysInto) && !isListed(deploysInto, UnitKind::Buildings))
        add({unit.Id, QStringLiteral("DeploysInto"), deploysInto,
             QCoreApplication::translate("RulesCheck", "Kein Gebäude dieses Namens in [%1].")
                 .arg(BuildingList),
             tab, unit.Id, RulesFinding::Severity::Error});
    // A building packs up into a vehicle, the one whose DeploysInto names it.
    const QString undeploysInto = read(body, u"UndeploysInto");
    if (namesSomething(undeploysInto) && !isListed(undeploysInto, UnitKind::Vehicles))
        add({unit.Id, QStringLiteral("UndeploysInto"), undeploysInto,
             QCoreApplication::translate("RulesCheck", "Kein Fahrzeug dieses Namens in [%1].")
                 .arg(VehicleList),
             tab, unit.Id, RulesFinding::Severity::Error});
}

void RulesCheck::checkWeapons(const ListedUnit &unit, const OptionalLines &body)
{
    // Every unit weapon key is read. A weapon without a section is an error on the unit's tab; one
    // with a section has its own references checked.
    for (QStringView weaponKey : WeaponKeys::UnitWeaponKeys) {
        const QString key = weaponKey.toString();
        const QString weapon = read(body, key);
        if (!namesSomething(weapon))
            continue;
        if (!hasSection(weapon))
            add({unit.Id, key, weapon,
                 QCoreApplication::translate("RulesCheck", "Kein Abschnitt [%1] für diese Waffe.")
                     .arg(weapon),
                 UnitKinds::of(unit.Kind).Tab, unit.Id, RulesFinding::Severity::Error});
        else
            checkWeaponSection(weapon);
    }
}

void RulesCheck::checkWeaponSection(const QString &weapon)
{
    const QString upperWeapon = upper(weapon);
    // A weapon shared by several units is checked and reported once only.
    if (m_weaponsSeen.contains(upperWeapon))
        return;
    m_weaponsSeen.insert(upperWeapon);
    const OptionalLines body = GetSektion(m_lines, m_index, weapon);
    // Weapon findings go to the weapons tab without a unit id, since the weapon may belong to
    // several units.
    const QString projectile = read(body, u"Projectile");
    if (namesSomething(projectile) && !hasSection(projectile))
        add({weapon, QStringLiteral("Projectile"), projectile,
             QCoreApplication::translate("RulesCheck", "Kein Abschnitt [%1] für dieses Projektil.")
                 .arg(projectile),
             EditorTab::Weapons, QString(), RulesFinding::Severity::Error});
    const QString warhead = read(body, u"Warhead");
    if (namesSomething(warhead) && !hasSection(warhead))
        add({weapon, QStringLiteral("Warhead"), warhead,
             QCoreApplication::translate("RulesCheck", "Kein Abschnitt [%1] für diesen Gefechtskopf.")
                 .arg(warhead),
             EditorTab::Weapons, QString(), RulesFinding::Severity::Error});
}

void RulesCheck::add(RulesFinding finding)
{
    m_findings.append(std::move(finding));
}
