/*
 * Tests the weapon catalog built from the working rules, and the comma-separated parts of an
 * armour verses text. init loads the same Rules before every test, and each test builds its own
 * catalog from the fixture's lines and index. The catalog lists the weapons that units name, with
 * the units that name each one, its warhead, and whether it is the first weapon to name that
 * warhead. ArmourVerses::part reads one part of a verses text and withPart replaces one.
 */
#include "ArmourVerses.h"
#include "MdlRulesINI.h"
#include "RulesFixture.h"
#include "WeaponCatalog.h"

#include <QtTest>

namespace {

// GACTWR and E1 share Vulcan; CYBORG names its cannon only as elite weapon; "vulcan" in
// another case is the same weapon; LASER has no section; GHOST is listed without a section.
const QString Rules = QStringLiteral("[BuildingTypes]\n"
                                     "1=GACTWR\n"
                                     "[VehicleTypes]\n"
                                     "1=HMEC\n"
                                     "[InfantryTypes]\n"
                                     "1=E1\n"
                                     "2=CYBORG\n"
                                     "3=GHOST\n"
                                     "[AircraftTypes]\n"
                                     "1=ORCA\n"
                                     "[GACTWR]\n"
                                     "Secondary=Vulcan ; twin barrels\n"
                                     "Primary=LASER\n"
                                     "[HMEC]\n"
                                     "Primary=none\n"
                                     "Secondary=\n"
                                     "EliteSecondary=NONE\n"
                                     "[E1]\n"
                                     "Primary=vulcan\n"
                                     "[CYBORG]\n"
                                     "Primary=Vulcan\n"
                                     "ElitePrimary=CyCannon\n"
                                     "[GHOST]\n"
                                     "[ORCA]\n"
                                     "Primary=Hellfire\n"
                                     "[Vulcan]\n"
                                     "Damage=20\n"
                                     "Warhead=SA\n"
                                     "[CyCannon]\n"
                                     "Warhead=AP\n"
                                     "[Hellfire]\n"
                                     "Warhead=sa\n"
                                     "[Other]\n"
                                     "Warhead=HE");

// The result holds the weapon Ids in catalog order.
QStringList ids(const WeaponCatalog &catalog)
{
    QStringList list;
    for (const WeaponEntry &weapon : catalog.Weapons())
        list.append(weapon.Id);
    return list;
}

} // namespace

class TstWeaponRules : public QObject {
    Q_OBJECT

private slots:
    void init();

    void listsEachNamedWeaponOnceInUnitOrder();
    void remembersTheUnitsThatNameAWeapon();
    void namesEachWarheadFirstAtItsFirstWeapon();
    void findsWeaponsIgnoringCase();
    void namedValuesAreDistinctIgnoringCase();

    void versesPart_data();
    void versesPart();
    void versesWithPart_data();
    void versesWithPart();
};

// QtTest runs init before every test function, so each test starts from the same working rules.
void TstWeaponRules::init()
{
    RulesFixture::setWorking(Rules);
}

void TstWeaponRules::listsEachNamedWeaponOnceInUnitOrder()
{
    using namespace MdlRulesINI;
    const WeaponCatalog catalog =
        WeaponCatalog::Build(RulesFixture::working().Lines(), RulesFixture::working().Index());
    // HMEC's "none", empty and "NONE" entries add no weapon. E1's "vulcan" does not add a second
    // Vulcan. LASER is listed even though it has no section. CyCannon enters only through
    // ElitePrimary.
    QCOMPARE(ids(catalog), (QStringList{"Vulcan", "LASER", "CyCannon", "Hellfire"}));
}

void TstWeaponRules::remembersTheUnitsThatNameAWeapon()
{
    using namespace MdlRulesINI;
    const WeaponCatalog catalog =
        WeaponCatalog::Build(RulesFixture::working().Lines(), RulesFixture::working().Index());
    // Vulcan's users are GACTWR, E1 and CYBORG. In these checks Kind follows the type lists' order
    // in Rules: buildings 0, infantry 2 and aircraft 3, which is why ORCA, Hellfire's user, has
    // Kind 3.
    const QList<WeaponUser> &users = catalog.Weapons().at(0).Users;
    QCOMPARE(users.size(), 3);
    QCOMPARE(users.at(0).Kind, 0);
    QCOMPARE(users.at(0).SektionName, QStringLiteral("GACTWR"));
    QCOMPARE(users.at(1).Kind, 2);
    QCOMPARE(users.at(1).SektionName, QStringLiteral("E1"));
    QCOMPARE(users.at(2).SektionName, QStringLiteral("CYBORG"));
    QCOMPARE(catalog.Weapons().at(2).Users.size(), 1);
    QCOMPARE(catalog.Weapons().at(3).Users.at(0).Kind, 3);
}

void TstWeaponRules::namesEachWarheadFirstAtItsFirstWeapon()
{
    using namespace MdlRulesINI;
    const WeaponCatalog catalog =
        WeaponCatalog::Build(RulesFixture::working().Lines(), RulesFixture::working().Index());
    const QList<WeaponEntry> &weapons = catalog.Weapons();
    QCOMPARE(weapons.at(0).Warhead, QStringLiteral("SA"));
    QVERIFY(weapons.at(0).NamesWarheadFirst);
    // LASER has no section, so it has no warhead and cannot be the first to name one.
    QCOMPARE(weapons.at(1).Warhead, QString());
    QVERIFY(!weapons.at(1).NamesWarheadFirst);
    QVERIFY(weapons.at(2).NamesWarheadFirst);
    // "sa" is the warhead that Vulcan named first, under Vulcan's spelling.
    QCOMPARE(weapons.at(3).Warhead, QStringLiteral("SA"));
    // Hellfire's "sa" is reported under Vulcan's spelling "SA", and Hellfire is not its first
    // weapon.
    QVERIFY(!weapons.at(3).NamesWarheadFirst);
    // Case is ignored for both arguments, and the weapon named second, Vulcan, is left out of the
    // result.
    QCOMPARE(catalog.SharingWarhead(u"sa", u"vulcan"), QStringList{"Hellfire"});
}

void TstWeaponRules::findsWeaponsIgnoringCase()
{
    using namespace MdlRulesINI;
    const WeaponCatalog catalog =
        WeaponCatalog::Build(RulesFixture::working().Lines(), RulesFixture::working().Index());
    QCOMPARE(catalog.IndexOf(u"HELLFIRE"), 3);
    // Other has a section but no unit names it, so it is not in the catalog.
    QCOMPARE(catalog.IndexOf(u"Other"), -1);
}

void TstWeaponRules::namedValuesAreDistinctIgnoringCase()
{
    // Warhead values are collected over all the lines, not only the catalog's weapons, so Other's
    // HE is counted. "sa" folds into the earlier "SA".
    QCOMPARE(WeaponCatalog::NamedValues(RulesFixture::working().Lines(), u"Warhead"),
             (QStringList{"SA", "AP", "HE"}));
}

// Spaces around a part are trimmed (" 80% " reads as "80%"). A part beyond the last one, or any
// part of an empty text, reads as empty.
void TstWeaponRules::versesPart_data()
{
    QTest::addColumn<QString>("verses");
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first") << "100%,80%,50%,25%,25%" << 0 << "100%";
    QTest::newRow("last") << "100%,80%,50%,25%,10%" << 4 << "10%";
    QTest::newRow("spaces") << "100%, 80% ,50%" << 1 << "80%";
    QTest::newRow("missing") << "100%,80%" << 3 << "";
    QTest::newRow("empty") << "" << 0 << "";
}

void TstWeaponRules::versesPart()
{
    QFETCH(QString, verses);
    QFETCH(int, part);
    QFETCH(QString, expected);
    QCOMPARE(ArmourVerses::part(verses, part), expected);
}

// Only the chosen part's text is replaced, and spaces around it and all other parts stay. Missing
// parts are added as empty ones, so "100%,80%" with part 3 set becomes "100%,80%,,10%".
void TstWeaponRules::versesWithPart_data()
{
    QTest::addColumn<QString>("verses");
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("middle") << "100%,80%,50%,25%,25%" << 2 << "60%"
                            << "100%,80%,60%,25%,25%";
    QTest::newRow("spaces stay") << "100%, 80% ,50%" << 1 << "5%"
                                 << "100%, 5% ,50%";
    QTest::newRow("emptied") << "100%,80%,50%" << 1 << ""
                             << "100%,,50%";
    QTest::newRow("more parts stay") << "1,2,3,4,5,6" << 4 << "9"
                                     << "1,2,3,4,9,6";
    QTest::newRow("missing parts added") << "100%,80%" << 3 << "10%"
                                         << "100%,80%,,10%";
    QTest::newRow("from nothing") << "" << 0 << "50%"
                                  << "50%";
}

void TstWeaponRules::versesWithPart()
{
    QFETCH(QString, verses);
    QFETCH(int, part);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ArmourVerses::withPart(verses, part, text), expected);
}

QTEST_APPLESS_MAIN(TstWeaponRules)
#include "tst_weaponrules.moc"
