/*
 * Tests DefaultsComparison on two small rules texts loaded into RulesFixture, one as the working
 * document and one as the defaults. Each test first gets both documents and an empty
 * ClsChangesList from init. compare then runs the comparison, which writes its entries through a
 * ChangeRecorder into that list. entries turns the list into one string per entry, in list order,
 * so each test can check the whole result with one QCOMPARE. Sections and keys are matched by
 * name, so order and the case of key names do not matter, and a key missing from the working side
 * is recorded with an empty value.
 */
#include "ChangeEntries.h"
#include "ChangeRecorder.h"
#include "ClsChangesList.h"
#include "DefaultsComparison.h"
#include "MdlRulesINI.h"
#include "RulesFixture.h"

#include <QtTest>

namespace {

// The defaults document. Every WorkingRules line that is not listed in entriesInOrder's expected
// list matches a line here, so exactly ten differences exist between the two texts.
const QString DefaultRules = QStringLiteral("[General]\n"
                                            "TiberiumGrows=yes\n"
                                            "TiberiumSpreads=no\n"
                                            "GrowthRate=5\n"
                                            "VeinholeGrowthRate=300\n"
                                            "MaxVeinholeGrowth=2000\n"
                                            "VeinDamage=5\n"
                                            "[Riparius]\n"
                                            "Value=25\n"
                                            "Growth=2200\n"
                                            "Spread=2200\n"
                                            "[Vinifera]\n"
                                            "Value=40\n"
                                            "Growth=10000\n"
                                            "Spread=10000\n"
                                            "[Clear]\n"
                                            "Buildable=yes\n"
                                            "Foot=100%\n"
                                            "Wheel=100%\n"
                                            "Track=100%\n"
                                            "Float=0%\n"
                                            "Hover=100%\n"
                                            "Amphibious=100%\n"
                                            "[Water]\n"
                                            "Buildable=no\n"
                                            "Foot=0%\n"
                                            "Wheel=0%\n"
                                            "Track=0%\n"
                                            "Float=100%\n"
                                            "Hover=100%\n"
                                            "Amphibious=100%\n"
                                            "[Ice]\n"
                                            "Buildable=no\n"
                                            "Foot=80%\n"
                                            "Wheel=60%\n"
                                            "Track=70%\n"
                                            "Float=0%\n"
                                            "Hover=100%\n"
                                            "Amphibious=70%");

// Sections in another order than the defaults and keys in another case: the comparison
// goes by name.
const QString WorkingRules = QStringLiteral("[Vinifera]\n"
                                            "Value=45\n"
                                            "Growth=10000\n"
                                            "Spread=10000\n"
                                            "[General]\n"
                                            "TiberiumGrows=no\n"
                                            "TiberiumSpreads=yes\n"
                                            "GrowthRate=6\n"
                                            "VeinholeGrowthRate=300\n"
                                            "MaxVeinholeGrowth=2000\n"
                                            "VeinDamage=5\n"
                                            "[Riparius]\n"
                                            "Value=25\n"
                                            "Growth=2200\n"
                                            "Spread=2000\n"
                                            "[Clear]\n"
                                            "Buildable=no\n"
                                            "Foot=100\n"
                                            "Wheel=100%\n"
                                            "Track=100%\n"
                                            "Float=0%\n"
                                            "HOVER=50%\n"
                                            "Amphibious=100%\n"
                                            "[Water]\n"
                                            "Buildable=no\n"
                                            "Foot=10%\n"
                                            "Wheel=0%\n"
                                            "Track=0%\n"
                                            "Float=100%\n"
                                            "Hover=100%\n"
                                            "Amphibious=100%\n"
                                            "[Ice]\n"
                                            "Buildable=no\n"
                                            "Foot=80%\n"
                                            "Track=70%\n"
                                            "Float=0%\n"
                                            "Hover=100%\n"
                                            "Amphibious=70%");

} // namespace

// Each test function runs against freshly reset documents, because QtTest calls init before every
// test function and before every data row.
class TstDefaultsComparison : public QObject {
    Q_OBJECT

private slots:
    // Puts both documents back to the texts above and empties m_list, so entries from one test
    // never show up in the next.
    void init();

    void entriesInOrder();
    void equalDocumentsRecordNothing();
    void switchesRecordWorkingValue_data();
    void switchesRecordWorkingValue();

private:
    // Every entry as "Abschnitt|Name|WerteName|Wert", in list order.
    QStringList entries() const;
    // Records the differences of the working document from the defaults into m_list.
    void compare();

    // Filled only by compare and emptied only by init.
    ClsChangesList m_list;
};

void TstDefaultsComparison::init()
{
    // switchesRecordWorkingValue changes both documents after this runs, so both have to be set
    // again before the next test.
    RulesFixture::setDefaults(DefaultRules);
    RulesFixture::setWorking(WorkingRules);
    m_list.Clear();
}

QStringList TstDefaultsComparison::entries() const
{
    // Gives each entry as section, name, value name and the working value, with the default after
    // "statt", joined by "|".
    return ChangeEntries::described(ChangeEntries::all(m_list));
}

void TstDefaultsComparison::compare()
{
    // The recorder is handed a function that yields m_list, not the list itself.
    ChangeRecorder recorder([this] { return &m_list; });
    // Working document first, then defaults. The entries show the working value first and the
    // default after "statt", so swapping the two would swap those values.
    DefaultsComparison(recorder, RulesFixture::working(), RulesFixture::defaults()).Compare();
}

void TstDefaultsComparison::entriesInOrder()
{
    compare();

    // The order follows the program's categories, not the working file. Vinifera comes first in
    // WorkingRules, yet its "Blaues Tib." entry comes after Riparius's "Grünes Tib." entry.
    // HOVER=50% in Clear is matched to Hover despite its case.
    const QStringList expected{
        QStringLiteral("Tiberium|Allgemein|Tiberium wächst|no (statt: yes)"),
        QStringLiteral("Tiberium|Allgemein|Tiberium breitet sich aus|yes (statt: no)"),
        QStringLiteral("Tiberium|Allgemein|Wachsgeschwindigkeit|6 (statt: 5)"),
        QStringLiteral("Tiberium|Grünes Tib.|Ausbreitrate|2000 (statt: 2200)"),
        QStringLiteral("Tiberium|Blaues Tib.|Wert|45 (statt: 40)"),
        QStringLiteral("Gelände|Clear|Bebaubar|no (statt: yes)"),
        // Speeds are texts: 100 and 100% differ.
        QStringLiteral("Gelände|Clear|Foot-Speed|100 (statt: 100%)"),
        QStringLiteral("Gelände|Clear|Hover-Speed|50% (statt: 100%)"),
        // Only Foot differs in Water: exactly one entry.
        QStringLiteral("Gelände|Water|Foot-Speed|10% (statt: 0%)"),
        // Wheel is missing from the working Ice section.
        QStringLiteral("Gelände|Ice|Wheel-Speed| (statt: 60%)"),
    };
    // Comparing the whole list checks the count and the order as well as each text.
    QCOMPARE(entries(), expected);
}

void TstDefaultsComparison::equalDocumentsRecordNothing()
{
    // With the working document equal to the defaults, no entry may be recorded.
    RulesFixture::setWorking(DefaultRules);
    compare();
    QCOMPARE(entries(), QStringList());
}

void TstDefaultsComparison::switchesRecordWorkingValue_data()
{
    // The working value of General/TiberiumGrows, the default value, and the entries expected from
    // them.
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("def");
    QTest::addColumn<QStringList>("expected");

    // Each expected entry is this prefix followed by "<working> (statt: <default>)".
    const QString entry = QStringLiteral("Tiberium|Allgemein|Tiberium wächst|");
    QTest::newRow("no against yes") << "no"
                                    << "yes" << QStringList{entry + "no (statt: yes)"};
    QTest::newRow("yes against no") << "yes"
                                    << "no" << QStringList{entry + "yes (statt: no)"};
    // The game reads a switch by its first letter: these mean the same.
    QTest::newRow("case differs") << "Yes"
                                  << "yes" << QStringList();
    // The first letters t and y differ, yet both mean yes, so nothing is recorded. The case below
    // shows the recorded text is the working text as written: "true", not "yes".
    QTest::newRow("true against yes") << "true"
                                      << "yes" << QStringList();
    QTest::newRow("true against no") << "true"
                                     << "no" << QStringList{entry + "true (statt: no)"};
    // An empty working value does not count as no. It is recorded, and the entry's value part is
    // empty.
    QTest::newRow("empty") << ""
                           << "no" << QStringList{entry + " (statt: no)"};
    QTest::newRow("equal") << "yes"
                           << "yes" << QStringList();
}

void TstDefaultsComparison::switchesRecordWorkingValue()
{
    QFETCH(QString, work);
    QFETCH(QString, def);
    QFETCH(QStringList, expected);
    // Working starts as a copy of the defaults, so TiberiumGrows is the only key that can differ
    // and each row expects at most one entry.
    RulesFixture::setWorking(DefaultRules);
    RulesFixture::working().SetValue(u"General", u"TiberiumGrows", work);
    RulesFixture::defaults().SetValue(u"General", u"TiberiumGrows", def);

    compare();

    QCOMPARE(entries(), expected);
}

// No application object is created; the comparison needs none.
QTEST_APPLESS_MAIN(TstDefaultsComparison)
#include "tst_defaultscomparison.moc"
