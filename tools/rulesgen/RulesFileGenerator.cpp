/*
 * Builds a rules file as a model in memory, then prints it. buildModel reseeds the std::mt19937
 * engine from m_seed and fills m_sections with [General], the Tiberium and land-type sections, and
 * a random body of unit and other sections sized to the requested line count. While doing so it
 * records the ids of generated units per kind in m_unitIds, so that listSections can then emit the
 * four list sections. Every entry carries both a work value and a default value, so one model
 * serves both variants and render only chooses which column to print. All randomness goes through
 * bounded, so the order of calls fixes the output.
 */
#include "RulesFileGenerator.h"

#include "RulesVocabulary.h"

#include <QSet>
#include <algorithm>

using namespace RulesVocabulary;

namespace {

// Percent of values that differ between the two variants.
constexpr int GeneralDifferPercent = 5;
// The Tiberium and land-type sections use this rate, units the lower one below.
constexpr int PageDifferPercent = 10;
constexpr int UnitDifferPercent = 2;
constexpr int OtherDifferPercent = 3;

// Once each list has a unit, a body section becomes a unit with this percent chance, otherwise a
// weapon, warhead or misc section.
constexpr int UnitSectionPercent = 20;
// Key counts per section, drawn inclusively; a section is cut shorter only when fewer lines remain
// in the budget.
constexpr int MinUnitKeys = 20;
constexpr int MaxUnitKeys = 40;
constexpr int MinOtherKeys = 3;
constexpr int MaxOtherKeys = 15;
// The editor's building lists hold at most 401 buildings.
constexpr int MaxBuildings = 400;

// Keys whose values are drawn as yes or no; differentValue flips these instead of redrawing.
const QSet<QString> YesNoKeys{"LegalTarget",
                              "Immune",
                              "AllowedToStartInMultiplayer",
                              "DoubleOwned",
                              "Cloakable",
                              "Invisible",
                              "Explodes",
                              "SelfHealing",
                              "RadarInvisible",
                              "TypeImmune",
                              "Selectable",
                              "ImmuneToVeins",
                              "Capturable",
                              "Powered",
                              "Repairable",
                              "Unsellable",
                              "BaseNormal",
                              "CloakStop",
                              "NoMovingFire",
                              "DeployToFire",
                              "C4",
                              "TiberiumProof",
                              "Cyborg",
                              "Fearless",
                              "Carryall",
                              "Landable",
                              "Crushable",
                              "Crewed",
                              "IsBase",
                              "Nominal",
                              "Trainable",
                              "IsSelectableCombatant",
                              "Turret",
                              "Enabled",
                              "Wall",
                              "Wood",
                              "Sparky",
                              "Fire",
                              "Conventional",
                              "TiberiumGrows",
                              "TiberiumSpreads",
                              "FogOfWar",
                              "IonStorms",
                              "Visceroids",
                              "Meteorites",
                              "SeparateAircraft",
                              "CurleyShuffle",
                              "NodAIBuildsWalls",
                              "AIBuildsWalls",
                              "UseMinDefenseRule",
                              "CrewEscape",
                              "FineDiffControl",
                              "BlendedFog",
                              "Buildable",
                              "Adjacent"};

// Stems for each unit's Name, followed by a number from 1 to 99, e.g. "Panzer 42".
const QStringList NameWords{"Bauhof",   "Kraftwerk", "Kaserne",   "Raffinerie", "Fabrik",   "Späher",
                            "Geschütz", "Panzer",    "Läufer",    "Kampfjet",   "Gleiter",  "Sammler",
                            "Wächter",  "Soldat",    "Ingenieur", "Stützpunkt", "Flugfeld", "Turm"};
// Trailing notes: every [General] key gets one, other unit keys one time in ten.
const QStringList CommentWords{"Standardwert", "für alle Einheiten", "in Zellen", "in Sekunden",
                               "pro Minute",   "größer = schneller", "0 = aus",   "Kosten in €",
                               "nur für KI",   "Prozent der Stärke"};

} // namespace

// Inclusive on both ends: bounded(1, 100) takes the draw modulo 100 and adds 1. high must not be
// below low.
int RulesFileGenerator::bounded(int low, int high)
{
    return low + int(m_random() % quint32(high - low + 1));
}

bool RulesFileGenerator::chance(int percent)
{
    // chance(0) is never true and chance(100) always, yet both still consume one draw.
    return bounded(1, 100) <= percent;
}

const QString &RulesFileGenerator::pick(const QStringList &list)
{
    // The list must not be empty.
    return list.at(bounded(0, int(list.size()) - 1));
}

QStringList RulesFileGenerator::generate(int keptLines, Variant variant)
{
    // The model depends only on the seed and keptLines, never on variant, so Work and Defaults of
    // one seed share every section, key and comment.
    buildModel(keptLines);
    return render(keptLines, variant);
}

void RulesFileGenerator::buildModel(int keptLines)
{
    // Reseeding here makes repeated generate calls on one object give the same file for the same
    // arguments.
    m_random.seed(m_seed);
    m_sections.clear();
    // One empty id list per list section, indexed by kind; unit sections fill them before
    // listSections reads them.
    m_unitIds = QList<QStringList>(ListSections.size());
    addGeneral();
    addTiberium();
    addLandTypes();

    // Lines already used: one header per list section, plus header and entries of General,
    // Tiberium and land types. The list entries are charged by bodySections, one per unit.
    int fixedLines = int(ListSections.size());
    for (const Section &section : std::as_const(m_sections))
        fixedLines += 1 + int(section.entries.size());
    const QList<Section> body = bodySections(keptLines - fixedLines);
    // The unit lists stand right after [General], as in the game's file.
    const QList<Section> lists = listSections();
    // Final order: [General], the four lists, Tiberium and land types, then the body. The lists
    // are built after the body because only then are all unit ids known.
    m_sections = m_sections.mid(0, 1) + lists + m_sections.mid(1) + body;
}

void RulesFileGenerator::addGeneral()
{
    Section general{"General", "Allgemeine Einstellungen", {}};
    QSet<QString> seen;
    // A key present in both lists is written once, at its first place.
    for (const QString &key : GeneralKeys() + TiberiumGeneralKeys) {
        if (seen.contains(key))
            continue;
        seen.insert(key);
        general.entries << entry(key, valueFor(key), GeneralDifferPercent, key + ": " + pick(CommentWords));
    }
    m_sections << general;
}

void RulesFileGenerator::addTiberium()
{
    for (const QString &name : TiberiumSections) {
        Section section{name, "Tiberium-Art", {}};
        for (const QString &key : TiberiumKeys)
            section.entries << entry(key, QString::number(bounded(2, 100) * 50), PageDifferPercent);
        m_sections << section;
    }
}

void RulesFileGenerator::addLandTypes()
{
    for (const QString &name : LandTypes) {
        Section section{name, QString(), {}};
        section.entries << entry("Buildable", valueFor("Buildable"), PageDifferPercent);
        for (const QString &kind : MovementKinds)
            section.entries << entry(kind, QString::number(bounded(0, 12) * 10) + '%', PageDifferPercent);
        m_sections << section;
    }
}

// Units and other sections, in random order, whose lines and list lines fill lineBudget.
QList<RulesFileGenerator::Section> RulesFileGenerator::bodySections(int lineBudget)
{
    QList<Section> body;
    int remaining = lineBudget;
    int units = 0;
    while (remaining > 0) {
        // A single leftover line cannot hold a section of its own, so it becomes an extra key in
        // the last section. With an empty body the else branch adds a one-key section of two lines
        // instead; render never keeps more than keptLines lines.
        if (remaining == 1 && !body.isEmpty()) {
            body.last().entries << entry(pick(OtherSectionKeys), valueFor("Count"), OtherDifferPercent);
            break;
        }
        // A unit costs its header, its Name line, its keys and one line in its list.
        const bool unit =
            remaining >= MinUnitKeys + 3 && (units < int(ListSections.size()) || chance(UnitSectionPercent));
        if (unit) {
            const int kind =
                units < int(ListSections.size()) ? units : bounded(0, int(ListSections.size()) - 1);
            // Example: 30 remaining lines and a draw of 35 keys give 27 keys, using all 30 lines.
            const int keys = std::min(bounded(MinUnitKeys, MaxUnitKeys), remaining - 3);
            body << unitSection(kind, keys);
            remaining -= keys + 3;
            ++units;
        } else {
            // The max keeps the count at 1 or more, so a section never has zero keys.
            const int keys = std::min(bounded(MinOtherKeys, MaxOtherKeys), std::max(remaining - 1, 1));
            body << otherSection(keys);
            remaining -= keys + 1;
        }
    }
    return body;
}

RulesFileGenerator::Section RulesFileGenerator::unitSection(int kind, int keyCount)
{
    // Once 400 building ids exist, further buildings are made vehicles instead, so their list line
    // lands in VehicleTypes.
    if (kind == 0 && m_unitIds.at(0).size() >= MaxBuildings)
        kind = 1;
    const QString id = unitId(kind);
    // The id is recorded before any value is drawn, so a building's Prerequisite may name itself.
    m_unitIds[kind] << id;

    QStringList keys;
    for (const QString &key : UnitPageKeys + KindPageKeys.at(kind)) {
        // Each page key is kept with 85 percent chance, then the shuffled extra keys follow; the
        // list is cut to keyCount and, if still short, padded with keys numbered by position, e.g.
        // Extra38.
        if (!chance(15))
            keys << key;
    }
    QStringList others = OtherUnitKeys;
    std::shuffle(others.begin(), others.end(), m_random);
    keys += others;
    keys.resize(std::min<qsizetype>(keyCount, keys.size()));
    while (keys.size() < keyCount)
        keys << QStringLiteral("Extra%1").arg(keys.size());

    // Header, Name line and list line are the three lines charged beyond keyCount in bodySections.
    Section section{id, chance(30) ? "Einheit " + id : QString(), {}};
    for (const QString &key : std::as_const(keys)) {
        const QString comment = chance(10) ? pick(CommentWords) : QString();
        section.entries << entry(key, valueFor(key), UnitDifferPercent, comment);
    }
    // Most units name themselves first; some further down.
    const qsizetype namePosition = chance(85) ? 0 : bounded(1, int(keys.size()));
    // A differ percent of 0 keeps Name the same in both variants.
    section.entries.insert(namePosition, entry("Name", displayName(), 0));
    return section;
}

RulesFileGenerator::Section RulesFileGenerator::otherSection(int keyCount)
{
    // 0 makes a weapon section named after a weapon plus a number, e.g. Vulcan417, 1 a warhead
    // section, 2 a misc section.
    const int shape = bounded(0, 2);
    const QStringList &keys = shape == 0 ? WeaponKeys : shape == 1 ? WarheadKeys : OtherSectionKeys;
    const QString name = shape == 0   ? pick(Weapons) + QString::number(bounded(1, 999))
                         : shape == 1 ? QStringLiteral("Warhead%1").arg(bounded(1, 9999))
                                      : QStringLiteral("Misc%1").arg(bounded(1, 99999));
    Section section{name, chance(20) ? QStringLiteral("Abschnitt ") + name : QString(), {}};
    for (int i = 0; i < keyCount; ++i) {
        // Keys come from the chosen list in order; past its end they are named Key10, Key11 and so
        // on.
        const QString key = i < keys.size() ? keys.at(i) : QStringLiteral("Key%1").arg(i);
        section.entries << entry(key, valueFor(key), OtherDifferPercent);
    }
    return section;
}

QList<RulesFileGenerator::Section> RulesFileGenerator::listSections() const
{
    QList<Section> lists;
    for (qsizetype kind = 0; kind < ListSections.size(); ++kind) {
        Section list{ListSections.at(kind), QString(), {}};
        for (qsizetype i = 0; i < m_unitIds.at(kind).size(); ++i) {
            const QString &id = m_unitIds.at(kind).at(i);
            // List lines number from 1, e.g. 1=GACNST, and hold the same value in both variants.
            list.entries << Entry{QString::number(i + 1), id, id, {}};
        }
        lists << list;
    }
    return lists;
}

RulesFileGenerator::Entry RulesFileGenerator::entry(const QString &key, const QString &value,
                                                    int differPercent, const QString &comment)
{
    // Both draws happen in every variant, so the variants stay in step.
    const bool differs = chance(differPercent);
    const QString other = differentValue(key, value);
    // defaultValue keeps the first draw; workValue replaces it in about differPercent percent of
    // entries.
    return Entry{key, differs ? other : value, value, comment};
}

QString RulesFileGenerator::unitId(int kind)
{
    const qsizetype used = m_unitIds.at(kind).size();
    // Known ids are handed out first. After them, the number counts every id of the kind,
    // zero-padded to three digits, so the 28th building is GAB027.
    if (used < KnownUnits.at(kind).size())
        return KnownUnits.at(kind).at(used);
    return UnitIdPrefixes.at(kind) + QStringLiteral("%1").arg(used, 3, 10, QLatin1Char('0'));
}

QString RulesFileGenerator::valueFor(const QString &key)
{
    if (YesNoKeys.contains(key))
        return chance(50) ? "yes" : "no";
    if (key == "Armor")
        return pick({"none", "wood", "light", "heavy", "concrete"});
    if (key == "Owner")
        return pick({"GDI", "Nod", "GDI,Nod"});
    if (key == "Pip")
        return pick({"green", "yellow", "white", "red", "blue"});
    if (key == "Primary" || key == "Secondary")
        return pick(Weapons);
    if (key == "Warhead" || key == "Projectile")
        return QStringLiteral("Warhead%1").arg(bounded(1, 9999));
    // Picks among buildings generated so far; before the first building it yields none.
    if (key == "Prerequisite" || key == "DeploysInto")
        return m_unitIds.at(0).isEmpty() ? QStringLiteral("none") : pick(m_unitIds.at(0));
    // Five percentages, each 0% to 100% in steps of 10.
    if (key == "Verses")
        return QStringLiteral("%1%,%2%,%3%,%4%,%5%")
            .arg(bounded(0, 10) * 10)
            .arg(bounded(0, 10) * 10)
            .arg(bounded(0, 10) * 10)
            .arg(bounded(0, 10) * 10)
            .arg(bounded(0, 10) * 10);
    if (key.endsWith("Coefficient") || key.endsWith("Ratio") || key.startsWith("Veteran"))
        return QStringLiteral("%1.%2").arg(bounded(0, 3)).arg(bounded(0, 99), 2, 10, QLatin1Char('0'));
    if (key == "Cost")
        return QString::number(bounded(2, 60) * 50);
    if (key == "TechLevel" || key == "BuildLimit")
        return QString::number(bounded(-1, 10));
    // Every other key, including Count and Name, gets a whole number from 0 to 2000.
    return QString::number(bounded(0, 2000));
}

QString RulesFileGenerator::differentValue(const QString &key, const QString &value)
{
    if (value == "yes" || value == "no")
        return value == "yes" ? "no" : "yes";
    const QString drawn = valueFor(key);
    // If the redraw matches, a 0 is appended, e.g. 150 becomes 1500, so the result always differs.
    return drawn != value ? drawn : value + '0';
}

QString RulesFileGenerator::displayName()
{
    return pick(NameWords) + ' ' + QString::number(bounded(1, 99));
}

QStringList RulesFileGenerator::render(int keptLines, Variant variant) const
{
    // The top comment and blank line do not count toward keptLines, nor do leading comments or the
    // blank line after each section.
    QStringList lines{"; Regeln, erzeugt für Tests und Messungen", QString()};
    int kept = 0;
    // Headers and key lines count; once keptLines of them are written, later ones are dropped
    // while comment and blank lines still follow.
    auto keep = [&](const QString &line) {
        if (kept < keptLines) {
            lines << line;
            ++kept;
        }
    };
    for (const Section &section : m_sections) {
        if (!section.leadingComment.isEmpty())
            lines << "; " + section.leadingComment;
        keep('[' + section.name + ']');
        for (const Entry &entry : section.entries) {
            QString line =
                entry.key + '=' + (variant == Variant::Work ? entry.workValue : entry.defaultValue);
            if (!entry.comment.isEmpty())
                line += " ; " + entry.comment;
            keep(line);
        }
        lines << QString();
    }
    return lines;
}
