#include "RulesCheck.h"

#include "RulesLine.h"
#include "UnitFieldDesign.h"
#include "WeaponKeys.h"

#include <array>

namespace {

using namespace MdlRulesINI;

constexpr QStringView BuildingList = UnitKinds::of(UnitKind::Buildings).ListSection;
constexpr QStringView VehicleList = UnitKinds::of(UnitKind::Vehicles).ListSection;

QString upper(QStringView id)
{
    return id.toString().toUpper();
}

// "none" and an empty value name nothing.
bool namesSomething(QStringView value)
{
    return !value.isEmpty() && value.compare(u"none", Qt::CaseInsensitive) != 0;
}

// The keys that the unit pages edit in a text box: every one of them is a number.
QStringList numberKeys(UnitKind kind)
{
    QStringList keys;
    for (const QList<UnitFieldDesign> *fields : {&UnitFieldTable::General(), &UnitFieldTable::OfKind(kind)}) {
        for (const UnitFieldDesign &field : *fields) {
            if (field.Kind == UnitFieldDesign::Text)
                keys.append(field.Key);
        }
    }
    return keys;
}

const std::array<QStringList, 4> &numberKeysOfKinds()
{
    static const std::array<QStringList, 4> keys{
        numberKeys(UnitKind::Buildings), numberKeys(UnitKind::Vehicles), numberKeys(UnitKind::Infantry),
        numberKeys(UnitKind::Aircraft)};
    return keys;
}

} // namespace

RulesCheck::RulesCheck(const LineArray &lines, const SektionIndex &index) : m_lines(lines), m_index(index) {}

QList<RulesFinding> RulesCheck::Run(const OptionalLines &lines, const SektionIndex &index)
{
    if (!lines)
        return {};
    RulesCheck check(*lines, index);
    for (const UnitKindInfo &kind : UnitKinds::All)
        check.checkList(kind);
    for (const ListedUnit &unit : std::as_const(check.m_units))
        check.checkUnit(unit);
    return check.m_findings;
}

bool RulesCheck::IsNumber(QStringView value)
{
    if (value.endsWith(u'%'))
        value.chop(1);
    if (value.startsWith(u'-') || value.startsWith(u'+'))
        value = value.sliced(1);
    bool digit = false;
    bool point = false;
    for (const QChar c : value) {
        if (c == u'.' && !point)
            point = true;
        else if (c >= u'0' && c <= u'9')
            digit = true;
        else
            return false;
    }
    return digit;
}

void RulesCheck::checkList(const UnitKindInfo &kind)
{
    const QString list = kind.ListSection.toString();
    const EditorTab tab = kind.Tab;
    const OptionalLines body = GetSektion(m_lines, m_index, list);
    if (!body)
        return;
    // Every line counts, also one that repeats a number: the game reads each entry.
    for (const QString &line : *body) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.first(equals);
        const RulesLine::KeyLineParts parts = RulesLine::split(line, equals);
        const QString id = line.sliced(parts.valueStart, parts.valueLength);
        if (id.isEmpty())
            continue;
        const QString upperId = upper(id);
        if (const auto first = m_listed.constFind(upperId); first != m_listed.cend()) {
            const QString reason =
                first->Section == list
                    ? QStringLiteral("Steht zweimal in [%1] (auch unter %2).").arg(list, first->Key)
                    : QStringLiteral("Steht auch in [%1] (unter %2).").arg(first->Section, first->Key);
            add(list, key, id, reason, tab, QString());
            continue;
        }
        m_listed.insert(upperId, {list, key, kind.Kind});
        if (hasSection(id))
            m_units.append({id, kind.Kind});
        else
            add(list, key, id,
                QStringLiteral("Kein Abschnitt [%1]: das Spiel überspringt diese Einheit.").arg(id), tab,
                QString());
    }
}

void RulesCheck::checkUnit(const ListedUnit &unit)
{
    const OptionalLines body = GetSektion(m_lines, m_index, unit.Id);
    checkBuildingNames(unit, body);
    checkWeapons(unit, body);
    checkNumbers(unit, body);
}

bool RulesCheck::isListed(QStringView id, UnitKind kind) const
{
    const auto listing = m_listed.constFind(upper(id));
    return listing != m_listed.cend() && listing->Kind == kind;
}

void RulesCheck::checkBuildingNames(const ListedUnit &unit, const OptionalLines &body)
{
    const EditorTab tab = UnitKinds::of(unit.Kind).Tab;
    const QString prerequisite = GetKeyValue(body, u"Prerequisite").Value;
    for (const QStringView part : QStringView(prerequisite).split(u',')) {
        const QStringView id = part.trimmed();
        if (namesSomething(id) && !isListed(id, UnitKind::Buildings))
            add(unit.Id, QStringLiteral("Prerequisite"), prerequisite,
                QStringLiteral("Benötigt %1, das in [%2] nicht steht.").arg(id, BuildingList), tab, unit.Id);
    }
    const QString deploysInto = GetKeyValue(body, u"DeploysInto").Value;
    if (namesSomething(deploysInto) && !isListed(deploysInto, UnitKind::Buildings))
        add(unit.Id, QStringLiteral("DeploysInto"), deploysInto,
            QStringLiteral("Kein Gebäude dieses Namens in [%1].").arg(BuildingList), tab, unit.Id);
    // A building packs up into a vehicle, the one whose DeploysInto names it.
    const QString undeploysInto = GetKeyValue(body, u"UndeploysInto").Value;
    if (namesSomething(undeploysInto) && !isListed(undeploysInto, UnitKind::Vehicles))
        add(unit.Id, QStringLiteral("UndeploysInto"), undeploysInto,
            QStringLiteral("Kein Fahrzeug dieses Namens in [%1].").arg(VehicleList), tab, unit.Id);
}

void RulesCheck::checkWeapons(const ListedUnit &unit, const OptionalLines &body)
{
    for (QStringView weaponKey : WeaponKeys::UnitWeaponKeys) {
        const QString key = weaponKey.toString();
        const QString weapon = GetKeyValue(body, key).Value;
        if (!namesSomething(weapon))
            continue;
        if (!hasSection(weapon))
            add(unit.Id, key, weapon, QStringLiteral("Kein Abschnitt [%1] für diese Waffe.").arg(weapon),
                UnitKinds::of(unit.Kind).Tab, unit.Id);
        else
            checkWeaponSection(weapon);
    }
}

void RulesCheck::checkWeaponSection(const QString &weapon)
{
    const QString upperWeapon = upper(weapon);
    if (m_weaponsSeen.contains(upperWeapon))
        return;
    m_weaponsSeen.insert(upperWeapon);
    const OptionalLines body = GetSektion(m_lines, m_index, weapon);
    const QString projectile = GetKeyValue(body, u"Projectile").Value;
    if (namesSomething(projectile) && !hasSection(projectile))
        add(weapon, QStringLiteral("Projectile"), projectile,
            QStringLiteral("Kein Abschnitt [%1] für dieses Projektil.").arg(projectile), EditorTab::Weapons,
            QString());
    const QString warhead = GetKeyValue(body, u"Warhead").Value;
    if (namesSomething(warhead) && !hasSection(warhead))
        add(weapon, QStringLiteral("Warhead"), warhead,
            QStringLiteral("Kein Abschnitt [%1] für diesen Gefechtskopf.").arg(warhead), EditorTab::Weapons,
            QString());
}

void RulesCheck::checkNumbers(const ListedUnit &unit, const OptionalLines &body)
{
    for (const QString &key : numberKeysOfKinds()[UnitKinds::number(unit.Kind)]) {
        const QString value = GetKeyValue(body, key).Value;
        if (!value.isEmpty() && !IsNumber(value))
            add(unit.Id, key, value, QStringLiteral("Keine Zahl und keine Prozentangabe."),
                UnitKinds::of(unit.Kind).Tab, unit.Id);
    }
}

void RulesCheck::add(const QString &section, const QString &key, const QString &value, const QString &reason,
                     EditorTab tab, const QString &unit)
{
    m_findings.append({section, key, value, reason, tab, unit});
}
