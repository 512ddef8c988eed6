/*
 * Works out which kinds each section of one rules document is read as, and which keys each kind's
 * sections hold. It starts from [General], the units named in the four unit lists, [Warheads] and
 * [Tiberiums], the fixed Tiberium names and the land types. It then follows keys that name
 * weapons, warheads or projectiles. add stores kinds under the upper-cased name and appends a
 * section to m_sections when it gains its first kind. The constructor walks m_sections by index
 * while addNamedBy appends to it, so a newly found weapon is scanned for its own warhead and
 * projectile too.
 */
#include "DocumentSectionKinds.h"

#include "GameValue.h"
#include "RulesLine.h"
#include "TerrainValues.h"

#include <array>

using namespace MdlRulesINI;

namespace {

// Tiberium kinds the game knows without a list.
constexpr std::array<QStringView, 4> TiberiumSections{u"Riparius", u"Cruentus", u"Vinifera", u"Aboreus"};

// Joins the kind's number and the upper-cased key, so a kind numbered 3 and key Speed give
// "3:SPEED"; Uses can then test a kind/key pair in one set without regard to case.
QString usedKey(SectionKind kind, QStringView key)
{
    return QString::number(static_cast<int>(kind)) + u':' + key.toString().toUpper();
}

// Cuts the value part that RulesLine::split finds after the '=' at equals; GameValue::Text then
// drops a ';' note and the blanks around it.
QStringView valueOf(QStringView line, qsizetype equals)
{
    const RulesLine::KeyLineParts parts = RulesLine::split(line, equals);
    return GameValue::Text(line.sliced(parts.valueStart, parts.valueLength));
}

} // namespace

DocumentSectionKinds::DocumentSectionKinds(DocumentView document, const KeyReference &reference)
    : m_document(document), m_reference(reference)
{
    // Without lines every kind set stays empty and Sections() is empty.
    if (!m_document.Lines)
        return;
    add(QStringLiteral("General"), SectionKind::General);
    addListed(u"BuildingTypes", SectionKind::Building);
    addListed(u"VehicleTypes", SectionKind::Vehicle);
    addListed(u"InfantryTypes", SectionKind::Infantry);
    addListed(u"AircraftTypes", SectionKind::Aircraft);
    addListed(u"Warheads", SectionKind::Warhead);
    // A Tiberium both listed here and among the fixed names below is added once, because add
    // ignores a kind a section already has.
    addListed(u"Tiberiums", SectionKind::Tiberium);
    for (QStringView name : TiberiumSections)
        add(name.toString(), SectionKind::Tiberium);
    for (QStringView name : TerrainValues::LandTypes)
        add(name.toString(), SectionKind::Terrain);
    // A unit names weapons, a weapon warheads and projectiles, a projectile weapons again.
    for (qsizetype i = 0; i < m_sections.size(); ++i)
        addNamedBy(m_sections.at(i), m_kinds.value(m_sections.at(i).toUpper()));
}

SectionKindSet DocumentSectionKinds::Of(QStringView name) const
{
    return m_kinds.value(name.toString().toUpper());
}

bool DocumentSectionKinds::Uses(SectionKind kind, QStringView key) const
{
    return m_usedKeys.contains(usedKey(kind, key));
}

// Gives the section name one more kind, each kind once, and records its keys under that kind; a
// section may hold several kinds, such as Weapon and Projectile.
void DocumentSectionKinds::add(const QString &name, SectionKind kind)
{
    // A name listed or named by a key but with no section in the document gets no kind and is
    // never scanned.
    if (m_document.Index.indexOf(name) < 0)
        return;
    const QString upper = name.toUpper();
    // operator[] inserts an empty set for a name seen for the first time.
    SectionKindSet &kinds = m_kinds[upper];
    if (SectionKinds::contains(kinds, kind))
        return;
    // Only the first kind appends the name, so m_sections holds each section once, in the order
    // found.
    if (kinds == 0)
        m_sections.append(name);
    kinds |= SectionKinds::bit(kind);
    // A missing body yields no keys, so nothing is recorded for Uses.
    const OptionalLines keys = GetSektionKeys(GetSektion(m_document.Lines, m_document.Index, name));
    for (const QString &key : keys.value_or(LineArray()))
        m_usedKeys.insert(usedKey(kind, key));
}

// Each line with '=' adds its value as a section of kind; lines without '=' and values that are
// empty or "none" add nothing.
void DocumentSectionKinds::addListed(QStringView list, SectionKind kind)
{
    const OptionalLines body = GetSektion(m_document.Lines, m_document.Index, list);
    for (const QString &line : body.value_or(LineArray())) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QStringView id = valueOf(line, equals);
        if (!GameValue::NamesNothing(id))
            add(id.toString(), kind);
    }
}

// Looks each key up in the reference under all the section's kinds and follows only values that
// name Weapon, Warhead or Projectile sections, splitting a Sections value at commas.
void DocumentSectionKinds::addNamedBy(const QString &section, SectionKindSet kinds)
{
    const OptionalLines body = GetSektion(m_document.Lines, m_document.Index, section);
    QSet<QString> keysSeen; // of a key given twice the game reads the first line
    for (const QString &line : body.value_or(LineArray())) {
        const qsizetype equals = line.indexOf(u'=');
        // equals of 0 means an empty key, which is skipped; a key repeated later is ignored.
        if (equals <= 0 || keysSeen.contains(line.first(equals).toUpper()))
            continue;
        keysSeen.insert(line.first(equals).toUpper());
        const KeyInfo *info = m_reference.Find(kinds, QStringView(line).first(equals));
        if (!info ||
            (info->ValueType != KeyInfo::Type::Section && info->ValueType != KeyInfo::Type::Sections))
            continue;
        const SectionKind target = info->Target;
        // Units and other targets are not followed here; units come only from their lists.
        if (target != SectionKind::Weapon && target != SectionKind::Warhead &&
            target != SectionKind::Projectile)
            continue;
        for (QStringView part : valueOf(line, equals).split(u',')) {
            const QStringView name = GameValue::Text(part);
            if (!GameValue::NamesNothing(name))
                add(name.toString(), target);
        }
    }
}
