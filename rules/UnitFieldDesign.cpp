/*
 * Builds the unit property page's field designs: one list of general fields and one list per unit
 * kind. Each field is made by field() and then given choices, a tool tip and a position by helpers
 * that take a design by value and return it. The placement helpers fix each column's or group's
 * twip layout, so a field's row is set by one top value. Lists are built once, on their first
 * request, and handed out as const references; KindLetter and the Shown methods read a single
 * design.
 */
#include "UnitFieldDesign.h"

#include <QCoreApplication>
#include <array>

namespace {

using Control = UnitFieldDesign::Control;

// Texts a Choice field offers, in the order the list shows them; both weapon fields share
// WeaponChoices.
const QStringList ArmorChoices = {"none", "wood", "light", "heavy", "concrete"};
const QStringList OwnerChoices = {"GDI", "Nod", "GDI,Nod", "none"};
const QStringList PipChoices = {"green", "yellow", "white", "red", "blue"};
const QStringList WeaponChoices = {
    "none",          "Minigun",      "BAZOOKA",       "JumpCannon",   "AssaultCannon", "CyCannon",
    "HarpyClaw",     "RaiderCannon", "VulcanTower",   "RPGTower",     "BikeMissile",   "RedEye2",
    "HoverMissile",  "LtRail",       "MechRailgun",   "Vulcan",       "Vulcan3",       "FireballLauncher",
    "Sniper",        "M1Carbine",    "Dragon",        "Hellfire",     "Proton",        "Grenade",
    "75mm",          "90mm",         "120mmx",        "120mm",        "Bomb",          "SuicideBomb",
    "MammothTusk",   "155mm",        "SonicZap",      "RepairBullet", "Heal",          "Vulcan2",
    "LaserFire",     "LaserFire2",   "EMPulseWeapon", "SlimeAttack",  "ChemLauncher",  "FiendShard",
    "MultiLauncher", "Pistola",      "MultiCluster"};

// Caption is kept as the untranslated pointer, so it must outlive the design, as string literals
// do. Key and default are read as Latin-1. Choices, tool tip and position stay empty until the
// helpers below set them.
UnitFieldDesign field(int number, const char *caption, const char *key, Control kind,
                      const char *builtInDefault)
{
    UnitFieldDesign design;
    design.Number = number;
    design.Caption = caption;
    design.Key = QString::fromLatin1(key);
    design.Kind = kind;
    design.BuiltInDefault = QString::fromLatin1(builtInDefault);
    return design;
}

// Takes and returns the design by value so that the helpers nest around a field() call.
UnitFieldDesign withChoices(UnitFieldDesign design, const QStringList &choices)
{
    design.Choices = choices;
    return design;
}

UnitFieldDesign withToolTip(UnitFieldDesign design, const char *toolTip)
{
    // As with Caption, only the pointer is stored; ShownToolTip translates it later.
    design.ToolTip = toolTip;
    return design;
}

// The value box shares the caption's top; deployBuilding alone moves it afterwards.
UnitFieldDesign placed(UnitFieldDesign design, int buttonLeft, int top, int captionLeft, int captionWidth,
                       int valueLeft, int valueWidth)
{
    design.ButtonLeft = buttonLeft;
    design.Top = top;
    design.CaptionLeft = captionLeft;
    design.CaptionWidth = captionWidth;
    design.ValueLeft = valueLeft;
    design.ValueTop = top;
    design.ValueWidth = valueWidth;
    return design;
}

// General value fields: two columns on rows 360 apart.
UnitFieldDesign leftColumn(UnitFieldDesign design, int top)
{
    // Caption from 480 to 1935, value box from 2040 to 3255, button at 240, left of the caption.
    return placed(design, 240, top, 480, 1455, 2040, 1215);
}

UnitFieldDesign rightColumn(UnitFieldDesign design, int top, int valueLeft, int valueWidth)
{
    // The caption runs from 3840 up to the value box: with valueLeft 5280 it is 1440 wide, with
    // 4800 it is 960. Owner and BuildLimit end at 6615, the weapon boxes at 6300.
    return placed(design, 3600, top, 3840, valueLeft - 3840, valueLeft, valueWidth);
}

// Check boxes reach to the page's right margin: the design's 4575 cut the longest captions.
constexpr int CheckWidth = 6015;

UnitFieldDesign generalCheck(UnitFieldDesign design, int top)
{
    // Caption and value get the same left and width, so both span the row from 480.
    return placed(design, 240, top, 480, CheckWidth, 480, CheckWidth);
}

// Kind groups: value fields on rows 360 apart, check fields 2 to 6 on rows 240 apart.
UnitFieldDesign kindValue(UnitFieldDesign design, int top)
{
    // Caption from 360 to 1920, value box from 1920 to 3135, button at 120.
    return placed(design, 120, top, 360, 1560, 1920, 1215);
}

UnitFieldDesign kindCheck(int number, const char *caption, const char *key, const char *holder)
{
    // The row follows from the number: field 2 at 0, field 4 at 480, field 6 at 960.
    return placed(field(number, caption, key, Control::Check, holder), 120, (number - 2) * 240, 360,
                  CheckWidth, 360, CheckWidth);
}

UnitFieldDesign deployBuilding()
{
    // The caption at 3720 on row 600 ends at 6495, past the value box's left of 4680, so the box
    // is moved down to 840, below the caption.
    UnitFieldDesign design =
        placed(field(7, QT_TRANSLATE_NOOP("UnitFieldDesign", "Kann zu Gebäude aufgebaut werden:"),
                     "DeploysInto", Control::DeployBuilding, "none"),
               3480, 600, 3720, 2775, 4680, 1815);
    design.ValueTop = 840;
    return design;
}

QList<UnitFieldDesign> buildGeneral()
{
    // Kept in number order 0 to 22, not screen order: left column rows 1200 to 2640 hold fields 0,
    // 1, 2, 13, 16, the right column 3, 4, 14, 15, 22, and the checks fill each row from 4440 to
    // 7320, 240 apart, exactly once: 5, 6, 12, 7, 8, 9, 10, 17, 11, 19, 20, 21, 18.
    return {
        leftColumn(field(0, QT_TRANSLATE_NOOP("UnitFieldDesign", "Preis:"), "Cost", Control::Text, "0"),
                   1200),
        leftColumn(withChoices(field(1, QT_TRANSLATE_NOOP("UnitFieldDesign", "Panzerung:"), "Armor",
                                     Control::Choice, "none"),
                               ArmorChoices),
                   1560),
        leftColumn(field(2, QT_TRANSLATE_NOOP("UnitFieldDesign", "Schild:"), "Strength", Control::Text, "0"),
                   1920),
        rightColumn(withChoices(field(3, QT_TRANSLATE_NOOP("UnitFieldDesign", "Besitzer:"), "Owner",
                                      Control::Choice, "none"),
                                OwnerChoices),
                    1200, 5280, 1335),
        rightColumn(withToolTip(field(4, QT_TRANSLATE_NOOP("UnitFieldDesign", "Max. Anzahl:"), "BuildLimit",
                                      Control::Text, "-1"),
                                QT_TRANSLATE_NOOP("UnitFieldDesign", "-1  =  Unendlich")),
                    1560, 5280, 1335),
        generalCheck(field(5, QT_TRANSLATE_NOOP("UnitFieldDesign", "Gültiges Ziel für Angriffe"),
                           "LegalTarget", Control::Check, "yes"),
                     4440),
        generalCheck(
            field(6, QT_TRANSLATE_NOOP("UnitFieldDesign", "Unzerstörbar"), "Immune", Control::Check, "no"),
            4680),
        generalCheck(field(7,
                           QT_TRANSLATE_NOOP("UnitFieldDesign",
                                             "Gibt es im Multiplayermodus als Gratiseinheit beim Start"),
                           "AllowedToStartInMultiplayer", Control::Check, "yes"),
                     5160),
        generalCheck(
            field(8, QT_TRANSLATE_NOOP("UnitFieldDesign", "Kann im Multiplayermodus von allen gebaut werden"),
                  "DoubleOwned", Control::Check, "no"),
            5400),
        generalCheck(field(9, QT_TRANSLATE_NOOP("UnitFieldDesign", "Tarnmodus aktivieren"), "Cloakable",
                           Control::Check, "no"),
                     5640),
        generalCheck(field(10, QT_TRANSLATE_NOOP("UnitFieldDesign", "Absolut Unsichtbar"), "Invisible",
                           Control::Check, "no"),
                     5880),
        generalCheck(
            field(11, QT_TRANSLATE_NOOP("UnitFieldDesign", "Krasse Explosion wenn das Objekt zerstört wurde"),
                  "Explodes", Control::Check, "no"),
            6360),
        generalCheck(
            field(12, QT_TRANSLATE_NOOP("UnitFieldDesign", "Selbstheilend (bis 50% Energie aufgeladen sind)"),
                  "SelfHealing", Control::Check, "no"),
            4920),
        leftColumn(
            field(13, QT_TRANSLATE_NOOP("UnitFieldDesign", "Sichtweite:"), "Sight", Control::Text, "0"),
            2280),
        // The weapon boxes leave room for the button that shows the weapon.
        rightColumn(withChoices(field(14, QT_TRANSLATE_NOOP("UnitFieldDesign", "1. Waffe:"), "Primary",
                                      Control::Choice, "none"),
                                WeaponChoices),
                    1920, 4800, 1500),
        rightColumn(withChoices(field(15, QT_TRANSLATE_NOOP("UnitFieldDesign", "2. Waffe:"), "Secondary",
                                      Control::Choice, "none"),
                                WeaponChoices),
                    2280, 4800, 1500),
        leftColumn(withToolTip(field(16, QT_TRANSLATE_NOOP("UnitFieldDesign", "Technik-Level:"), "TechLevel",
                                     Control::Text, "-1"),
                               QT_TRANSLATE_NOOP("UnitFieldDesign", "-1  =  Nicht Baubar")),
                   2640),
        generalCheck(field(17, QT_TRANSLATE_NOOP("UnitFieldDesign", "Unsichtbar auf dem Radar"),
                           "RadarInvisible", Control::Check, "no"),
                     6120),
        generalCheck(field(18,
                           QT_TRANSLATE_NOOP("UnitFieldDesign",
                                             "Immun gegen Beschädigung gleicher Einheiten (nur Eigene)"),
                           "TypeImmune", Control::Check, "no"),
                     7320),
        generalCheck(field(19, QT_TRANSLATE_NOOP("UnitFieldDesign", "Kann angeklickt werden"), "Selectable",
                           Control::Check, "yes"),
                     6600),
        generalCheck(field(20, QT_TRANSLATE_NOOP("UnitFieldDesign", "Immun gegen Visceroiden"),
                           "ImmuneToVeins", Control::Check, "no"),
                     6840),
        // A key of its own: sharing ImmuneToVeins with field 20 would tie the two boxes together.
        generalCheck(field(21, QT_TRANSLATE_NOOP("UnitFieldDesign", "Ist mit einem Zielsuchsystem bestückt"),
                           "Seeker", Control::Check, "no"),
                     7080),
        // The caption ends where the "+" and "-" buttons begin.
        placed(field(22, QT_TRANSLATE_NOOP("UnitFieldDesign", "Benötigt:"), "Prerequisite",
                     Control::Prerequisites, "none"),
               3600, 2640, 3840, 720, 4800, 1815),
    };
}

QList<UnitFieldDesign> buildVehicles()
{
    // Values 0, 1, 5 and 6 on rows 0 to 1080, deployBuilding's field 7 beside them, then checks 2
    // to 4 on rows 0, 240, 480; the value numbers skip those of the checks.
    return {
        kindValue(field(0, QT_TRANSLATE_NOOP("UnitFieldDesign", "Gewicht:"), "Weight", Control::Text, "0"),
                  0),
        kindValue(field(1, QT_TRANSLATE_NOOP("UnitFieldDesign", "Speed:"), "Speed", Control::Text, "0"), 360),
        kindValue(
            field(5, QT_TRANSLATE_NOOP("UnitFieldDesign", "Passagiere:"), "Passengers", Control::Text, "0"),
            720),
        kindValue(field(6, QT_TRANSLATE_NOOP("UnitFieldDesign", "Dreh-Speed:"), "ROT", Control::Text, "0"),
                  1080),
        deployBuilding(),
        kindCheck(2,
                  QT_TRANSLATE_NOOP("UnitFieldDesign", "Tarnmodus aktivieren wenn die Einheit nicht fährt"),
                  "CloakStop", "no"),
        kindCheck(3,
                  QT_TRANSLATE_NOOP("UnitFieldDesign", "Einheit kann nur Feuern, wenn sie sich nicht bewegt"),
                  "NoMovingFire", "no"),
        kindCheck(4, QT_TRANSLATE_NOOP("UnitFieldDesign", "Einheit muss sich aufbauen bevor sie Feuern kann"),
                  "DeployToFire", "no"),
    };
}

QList<UnitFieldDesign> buildBuildings()
{
    // Values 0 and 1, then checks 2 to 6 on rows 0 to 960; only Repairable and BaseNormal default
    // to yes.
    return {
        kindValue(field(0, QT_TRANSLATE_NOOP("UnitFieldDesign", "Strom:"), "Power", Control::Text, "0"), 0),
        kindValue(
            field(1, QT_TRANSLATE_NOOP("UnitFieldDesign", "Max. Upgrades:"), "Upgrades", Control::Text, "0"),
            360),
        kindCheck(2, QT_TRANSLATE_NOOP("UnitFieldDesign", "Ist Invasierbar"), "Capturable", "no"),
        kindCheck(3, QT_TRANSLATE_NOOP("UnitFieldDesign", "Braucht Strom, damit es funktioniert"), "Powered",
                  "no"),
        kindCheck(4, QT_TRANSLATE_NOOP("UnitFieldDesign", "Reparierbar"), "Repairable", "yes"),
        kindCheck(5, QT_TRANSLATE_NOOP("UnitFieldDesign", "Kann nicht verkauft werden"), "Unsellable", "no"),
        kindCheck(6, QT_TRANSLATE_NOOP("UnitFieldDesign", "Andere Gebäude können angebaut werden"),
                  "BaseNormal", "yes"),
    };
}

QList<UnitFieldDesign> buildInfantry()
{
    // Pip is the only Choice among the kind fields, defaulting to green; checks 2 to 5 take rows 0
    // to 720.
    return {
        kindValue(withChoices(field(0, QT_TRANSLATE_NOOP("UnitFieldDesign", "Farbe (Aufgeladen):"), "Pip",
                                    Control::Choice, "green"),
                              PipChoices),
                  0),
        kindValue(field(1, QT_TRANSLATE_NOOP("UnitFieldDesign", "Speed:"), "Speed", Control::Text, "0"), 360),
        kindCheck(2, QT_TRANSLATE_NOOP("UnitFieldDesign", "Ist mit C4 Sprengsätzen bewaffnet"), "C4", "no"),
        kindCheck(3, QT_TRANSLATE_NOOP("UnitFieldDesign", "Immun gegen Tiberium"), "TiberiumProof", "no"),
        kindCheck(4, QT_TRANSLATE_NOOP("UnitFieldDesign", "Ist ein Cyborg"), "Cyborg", "no"),
        kindCheck(5, QT_TRANSLATE_NOOP("UnitFieldDesign", "Bekommt keine Angst wenn er beschossen wird"),
                  "Fearless", "no"),
    };
}

QList<UnitFieldDesign> buildAircraft()
{
    // Value field 4 skips the numbers of checks 2 and 3, as the vehicles' 5 and 6 skip 2 to 4.
    return {
        kindValue(
            field(0, QT_TRANSLATE_NOOP("UnitFieldDesign", "Pitch Speed:"), "PitchSpeed", Control::Text, "0"),
            0),
        kindValue(field(1, QT_TRANSLATE_NOOP("UnitFieldDesign", "Speed:"), "Speed", Control::Text, "0"), 360),
        kindValue(
            field(4, QT_TRANSLATE_NOOP("UnitFieldDesign", "Passagiere:"), "Passengers", Control::Text, "0"),
            720),
        kindCheck(2, QT_TRANSLATE_NOOP("UnitFieldDesign", "Alles-Transporter"), "Carryall", "no"),
        kindCheck(3, QT_TRANSLATE_NOOP("UnitFieldDesign", "Kann auf dem Boden Landen"), "Landable", "no"),
    };
}

} // namespace

QChar UnitFieldDesign::KindLetter() const
{
    // Text and DeployBuilding both give V; they leave the switch by break, as would any value
    // outside the enum.
    switch (Kind) {
    case Check:
        return u'C';
    case Choice:
        return u'D';
    case Prerequisites:
        return u'L';
    case Text:
    case DeployBuilding:
        break;
    }
    return u'V';
}

QString UnitFieldDesign::ShownCaption() const
{
    // Translates at every call, so the caption follows the interface language of that moment; with
    // no translation loaded, the German source comes back.
    return QCoreApplication::translate("UnitFieldDesign", Caption);
}

QString UnitFieldDesign::ShownToolTip() const
{
    // An empty ToolTip, the default, gives a null QString without a translation lookup.
    return *ToolTip ? QCoreApplication::translate("UnitFieldDesign", ToolTip) : QString();
}

const QList<UnitFieldDesign> &UnitFieldTable::General()
{
    // Built on the first call and kept for the program's life; C++ runs that first build once even
    // with concurrent callers.
    static const QList<UnitFieldDesign> fields = buildGeneral();
    return fields;
}

const QList<UnitFieldDesign> &UnitFieldTable::OfKind(UnitKind kind)
{
    // Indexed by UnitKinds::number, so the array must follow UnitKind's order: Buildings,
    // Vehicles, Infantry, Aircraft; all four lists are built on the first call for any kind.
    static const std::array<QList<UnitFieldDesign>, 4> fields{buildBuildings(), buildVehicles(),
                                                              buildInfantry(), buildAircraft()};
    return fields[UnitKinds::number(kind)];
}

QString UnitFieldTable::Prefix(UnitKind kind)
{
    // Same order as OfKind: Buildings gets B, Aircraft A.
    static const std::array<QString, 4> prefixes{"B", "U", "I", "A"};
    return prefixes[UnitKinds::number(kind)];
}
