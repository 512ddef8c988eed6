/*
 * Checks a rules document's unit lists and collects findings, each with a section, key, value,
 * reason, page tab and unit. Run first walks the four type lists in order, which fills the map of
 * listed ids and the list of units whose section exists. Only after that are those units checked
 * for prerequisites, deploy targets, weapons and numeric keys, so a reference to a unit from a
 * later list is still found. Ids are compared without regard to case, through upper-case map keys,
 * and each weapon section is checked only once.
 */
#include "RulesCheck.h"

#include "RulesLine.h"
#include "UnitFieldDesign.h"

#include <array>

namespace {

using namespace MdlRulesINI;

// One list section, the tab that its findings name, and the selection number passed to
// UnitFieldTable::OfKind to get its field designs.
struct UnitKind {
    const char *listSection;
    const char *tab;
    int typeSelection;
};

const std::array<UnitKind, 4> UnitKinds{{
    {"BuildingTypes", "Gebäude", 2},
    {"VehicleTypes", "Einheiten", 1},
    {"InfantryTypes", "Infanterie", 3},
    {"AircraftTypes", "Flugzeuge", 4},
}};
// Indexes into UnitKinds, passed to isListed to require that a name is a building or a vehicle.
constexpr int BuildingKind = 0;
constexpr int VehicleKind = 1;

// The unit keys whose values name a weapon section.
const std::array<const char *, 4> WeaponKeys{{"Primary", "Secondary", "ElitePrimary", "EliteSecondary"}};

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
QStringList numberKeys(int typeSelection)
{
    QStringList keys;
    for (const QList<UnitFieldDesign> *fields :
         {&UnitFieldTable::General(), &UnitFieldTable::OfKind(typeSelection)}) {
        for (const UnitFieldDesign &field : *fields) {
            if (field.Kind == UnitFieldDesign::Text)
                keys.append(field.Key);
        }
    }
    return keys;
}

// Built on the first call and kept from then on; the order follows UnitKinds, so
// numberKeysOfKinds()[kind] matches a ListedUnit's Kind.
const std::array<QStringList, 4> &numberKeysOfKinds()
{
    static const std::array<QStringList, 4> keys{
        numberKeys(UnitKinds[0].typeSelection), numberKeys(UnitKinds[1].typeSelection),
        numberKeys(UnitKinds[2].typeSelection), numberKeys(UnitKinds[3].typeSelection)};
    return keys;
}

} // namespace

RulesCheck::RulesCheck(const LineArray &lines, const SektionIndex &index) : m_lines(lines), m_index(index) {}

QList<RulesFinding> RulesCheck::Run(const OptionalLines &lines, const SektionIndex &index)
{
    // Without a document there is nothing to check and no findings.
    if (!lines)
        return {};
    RulesCheck check(*lines, index);
    // Every list is read before any unit is checked, because isListed in checkUnit needs m_listed
    // to be complete.
    for (int kind = 0; kind < int(UnitKinds.size()); ++kind)
        check.checkList(kind);
    for (const ListedUnit &unit : std::as_const(check.m_units))
        check.checkUnit(unit);
    return check.m_findings;
}

// Strips one trailing percent sign, then one leading sign, then accepts only digits and at most
// one point, with at least one digit. For example "-12.5%" and "+.5" pass, while ".", "", "1.2.3"
// (second point), "5%%" and "+-3" fail.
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

void RulesCheck::checkList(int kind)
{
    const QString list = QString::fromLatin1(UnitKinds[kind].listSection);
    const QString tab = QString::fromUtf8(UnitKinds[kind].tab);
    const OptionalLines body = GetSektion(m_lines, m_index, list);
    if (!body)
        return;
    // Every line counts, also one that repeats a number: the game reads each entry.
    for (const QString &line : *body) {
        // A line without '=' is not an entry and is skipped.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.first(equals);
        const RulesLine::KeyLineParts parts = RulesLine::split(line, equals);
        // The id is the value part that RulesLine::split finds; an entry with an empty value lists
        // nothing.
        const QString id = line.sliced(parts.valueStart, parts.valueLength);
        if (id.isEmpty())
            continue;
        const QString upperId = upper(id);
        // An id already listed, in any case, is reported on the later line and not checked again.
        // The reason says whether the first listing was in the same list or in another one, and
        // under which key.
        if (const auto first = m_listed.constFind(upperId); first != m_listed.cend()) {
            const QString reason =
                first->Section == list
                    ? QStringLiteral("Steht zweimal in [%1] (auch unter %2).").arg(list, first->Key)
                    : QStringLiteral("Steht auch in [%1] (unter %2).").arg(first->Section, first->Key);
            add(list, key, id, reason, tab, QString());
            continue;
        }
        m_listed.insert(upperId, {list, key, kind});
        // Only ids that have their own section become units to check; each of the others gets
        // exactly one finding.
        if (hasSection(id))
            m_units.append({id, kind});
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

bool RulesCheck::isListed(QStringView id, int kind) const
{
    // True only when id was listed in the list of that kind; a name listed in VehicleTypes does
    // not satisfy a Prerequisite.
    const auto listing = m_listed.constFind(upper(id));
    return listing != m_listed.cend() && listing->Kind == kind;
}

void RulesCheck::checkBuildingNames(const ListedUnit &unit, const OptionalLines &body)
{
    const QString tab = QString::fromUtf8(UnitKinds[unit.Kind].tab);
    const QString prerequisite = GetKeyValue(body, u"Prerequisite").Value;
    // Prerequisite can name several buildings separated by commas. Each trimmed part is checked on
    // its own, while the finding keeps the whole value. For example "GAPOWR, none" checks only
    // GAPOWR.
    for (const QStringView part : QStringView(prerequisite).split(u',')) {
        const QStringView id = part.trimmed();
        if (namesSomething(id) && !isListed(id, BuildingKind))
            add(unit.Id, QStringLiteral("Prerequisite"), prerequisite,
                QStringLiteral("Benötigt %1, das in [BuildingTypes] nicht steht.").arg(id), tab, unit.Id);
    }
    const QString deploysInto = GetKeyValue(body, u"DeploysInto").Value;
    if (namesSomething(deploysInto) && !isListed(deploysInto, BuildingKind))
        add(unit.Id, QStringLiteral("DeploysInto"), deploysInto,
            QStringLiteral("Kein Gebäude dieses Namens in [BuildingTypes]."), tab, unit.Id);
    // A building packs up into a vehicle, the one whose DeploysInto names it.
    const QString undeploysInto = GetKeyValue(body, u"UndeploysInto").Value;
    if (namesSomething(undeploysInto) && !isListed(undeploysInto, VehicleKind))
        add(unit.Id, QStringLiteral("UndeploysInto"), undeploysInto,
            QStringLiteral("Kein Fahrzeug dieses Namens in [VehicleTypes]."), tab, unit.Id);
}

void RulesCheck::checkWeapons(const ListedUnit &unit, const OptionalLines &body)
{
    for (const char *weaponKey : WeaponKeys) {
        const QString key = QString::fromLatin1(weaponKey);
        const QString weapon = GetKeyValue(body, key).Value;
        // An empty weapon key, or one set to "none", is ignored.
        if (!namesSomething(weapon))
            continue;
        // A missing section is reported on the unit's own tab; an existing one goes on to have its
        // projectile and warhead checked.
        if (!hasSection(weapon))
            add(unit.Id, key, weapon, QStringLiteral("Kein Abschnitt [%1] für diese Waffe.").arg(weapon),
                QString::fromUtf8(UnitKinds[unit.Kind].tab), unit.Id);
        else
            checkWeaponSection(weapon);
    }
}

void RulesCheck::checkWeaponSection(const QString &weapon)
{
    const QString upperWeapon = upper(weapon);
    // m_weaponsSeen makes each weapon section checked once, however many units name it. Its
    // findings therefore appear once, under "Waffen" and with no unit.
    if (m_weaponsSeen.contains(upperWeapon))
        return;
    m_weaponsSeen.insert(upperWeapon);
    const OptionalLines body = GetSektion(m_lines, m_index, weapon);
    const QString projectile = GetKeyValue(body, u"Projectile").Value;
    if (namesSomething(projectile) && !hasSection(projectile))
        add(weapon, QStringLiteral("Projectile"), projectile,
            QStringLiteral("Kein Abschnitt [%1] für dieses Projektil.").arg(projectile),
            QStringLiteral("Waffen"), QString());
    const QString warhead = GetKeyValue(body, u"Warhead").Value;
    if (namesSomething(warhead) && !hasSection(warhead))
        add(weapon, QStringLiteral("Warhead"), warhead,
            QStringLiteral("Kein Abschnitt [%1] für diesen Gefechtskopf.").arg(warhead),
            QStringLiteral("Waffen"), QString());
}

void RulesCheck::checkNumbers(const ListedUnit &unit, const OptionalLines &body)
{
    // Only the keys that this kind's pages edit in a text box are checked, and an absent or empty
    // value is not reported.
    for (const QString &key : numberKeysOfKinds()[unit.Kind]) {
        const QString value = GetKeyValue(body, key).Value;
        if (!value.isEmpty() && !IsNumber(value))
            add(unit.Id, key, value, QStringLiteral("Keine Zahl und keine Prozentangabe."),
                QString::fromUtf8(UnitKinds[unit.Kind].tab), unit.Id);
    }
}

void RulesCheck::add(const QString &section, const QString &key, const QString &value, const QString &reason,
                     const QString &tab, const QString &unit)
{
    // Findings keep the order in which they were found: all list findings first, then each unit's
    // findings in list order.
    m_findings.append({section, key, value, reason, tab, unit});
}
