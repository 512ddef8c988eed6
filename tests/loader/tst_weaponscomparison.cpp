/*
 * Checks which overview entries are recorded when a working rules text is compared with default
 * rules for weapons and their warheads. Each test loads both texts into RulesFixture, builds a
 * fresh ClsChangesList and a ChangeRecorder that writes into it, runs a comparison and reads the
 * entries back through ChangeEntries. The tests check the order and spelling of the weapon
 * entries, check that weapon entries come first in a full DefaultsComparison, and check that equal
 * values record nothing.
 */
#include "ChangeEntries.h"
#include "ChangeRecorder.h"
#include "ClsChangesList.h"
#include "DefaultsComparison.h"
#include "RulesFixture.h"
#include "WeaponsComparison.h"

#include <QtTest>

#include <memory>

namespace {

// The defaults: SA has no InfDeath line and Cannon has no Report line, so working values for these
// keys are compared against an empty default.
const QString DefaultRules = QStringLiteral("[General]\n"
                                            "GrowthRate=5\n"
                                            "[Vulcan]\n"
                                            "Damage=20\n"
                                            "ROF=10\n"
                                            "Warhead=SA\n"
                                            "[Cannon]\n"
                                            "Damage=75\n"
                                            "Warhead=AP\n"
                                            "[SA]\n"
                                            "Verses=100%,80%,50%,25%,25%\n"
                                            "Spread=2\n"
                                            "[AP]\n"
                                            "Verses=30%,75%,75%,100%,50%\n"
                                            "InfDeath=3");

// The tank names "cannon" first and so gives the weapon its spelling; the tower's "vulcan"
// and the cannon share the warhead "sa"; Laser has no section and names no warhead.
const QString WorkingRules = QStringLiteral("[General]\n"
                                            "GrowthRate=7\n"
                                            "[BuildingTypes]\n"
                                            "1=GACTWR\n"
                                            "[VehicleTypes]\n"
                                            "1=MTNK\n"
                                            "[InfantryTypes]\n"
                                            "[AircraftTypes]\n"
                                            "[GACTWR]\n"
                                            "Primary=Laser\n"
                                            "Secondary=vulcan\n"
                                            "[MTNK]\n"
                                            "Primary=cannon\n"
                                            "[Vulcan]\n"
                                            "ROF=12\n"
                                            "Damage=25\n"
                                            "Warhead=SA\n"
                                            "[Cannon]\n"
                                            "Damage=75\n"
                                            "Warhead=sa\n"
                                            "Report=BANG\n"
                                            "[SA]\n"
                                            "Verses=100%,80%,60%,25%,25%\n"
                                            "Spread=2\n"
                                            "InfDeath=2\n"
                                            "[AP]\n"
                                            "Verses=1%,1%,1%,1%,1%");

} // namespace

class TstWeaponsComparison : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordsWeaponByWeaponEachWarheadOnce();
    void comesBeforeTheTiberiumEntries();
    void sameValuesRecordNothing();

private:
    std::unique_ptr<ClsChangesList> m_list;
    std::unique_ptr<ChangeRecorder> m_recorder;
};

void TstWeaponsComparison::init()
{
    RulesFixture::setDefaults(DefaultRules);
    RulesFixture::setWorking(WorkingRules);
    m_list = std::make_unique<ClsChangesList>();
    // The recorder reaches the list through a callback that reads m_list each time it is called,
    // so the list must exist for as long as the recorder does.
    m_recorder = std::make_unique<ChangeRecorder>([this] { return m_list.get(); });
}

void TstWeaponsComparison::cleanup()
{
    // The recorder is released first because its callback returns the list that is reset next.
    m_recorder.reset();
    m_list.reset();
}

void TstWeaponsComparison::recordsWeaponByWeaponEachWarheadOnce()
{
    // Traced: the tower's vulcan gives Damage 25 against 20 and ROF 12 against 10. Its warhead SA
    // then gives Verses and InfDeath, while Spread=2 matches and is left out. The tank's cannon
    // gives only Warhead and Report, because its Damage 75 matches and SA is already recorded.
    // GrowthRate differs but is no weapon key, and Laser, with no section, adds nothing.
    WeaponsComparison(*m_recorder, RulesFixture::working(), RulesFixture::defaults()).Compare();
    // Keys in the page's order, whatever the file's; AP is named by no listed weapon.
    QCOMPARE(ChangeEntries::described(ChangeEntries::all(*m_list)),
             (QStringList{"Waffen|vulcan|Damage|25 (statt: 20)", "Waffen|vulcan|ROF|12 (statt: 10)",
                          "Waffen|SA|Verses|100%,80%,60%,25%,25% (statt: 100%,80%,50%,25%,25%)",
                          "Waffen|SA|InfDeath|2 (statt: )", "Waffen|cannon|Warhead|sa (statt: AP)",
                          "Waffen|cannon|Report|BANG (statt: )"}));
}

void TstWeaponsComparison::comesBeforeTheTiberiumEntries()
{
    DefaultsComparison(*m_recorder, RulesFixture::working(), RulesFixture::defaults()).Compare();
    // Then the sections that no page edits.
    QStringList categories;
    // Runs of equal categories collapse to one item, so the list shows the order in which the
    // groups follow one another; a group split into two runs would appear twice and fail the
    // comparison.
    for (const RulesChangeType &entry : ChangeEntries::all(*m_list)) {
        if (categories.isEmpty() || categories.last() != entry.Abschnitt)
            categories.append(entry.Abschnitt);
    }
    QCOMPARE(categories, (QStringList{"Waffen", "Tiberium", "Übrige"}));
}

void TstWeaponsComparison::sameValuesRecordNothing()
{
    // The working text is the defaults unchanged plus a vehicle list whose tank names Cannon. That
    // weapon and its warhead AP are compared, and every one of their keys matches.
    RulesFixture::setWorking(DefaultRules +
                             QStringLiteral("\n[VehicleTypes]\n1=MTNK\n[MTNK]\nPrimary=Cannon"));
    WeaponsComparison(*m_recorder, RulesFixture::working(), RulesFixture::defaults()).Compare();
    QCOMPARE(m_list->Count(), 0);
}

// QTEST_APPLESS_MAIN creates no QApplication: these comparisons run without any widget.
QTEST_APPLESS_MAIN(TstWeaponsComparison)
#include "tst_weaponscomparison.moc"
