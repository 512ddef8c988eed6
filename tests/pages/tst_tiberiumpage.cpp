/*
 * Tests TiberiumPage against a working rules file and a defaults file that RulesFixture loads
 * afresh before each test. A ChangeRecorder follows the comparison of the two files and writes
 * entries into a ClsChangesList, so a test sees changes in two places: the working file, through
 * workValue, and the list, through entryCount. The page itself is given only the two files. The
 * tests check several things: filling shows values without writing or recording, Option1 and
 * Option2 switch between the green and blue sections, a typed edit ends as one entry per value,
 * and default buttons write and record only when a value actually changes.
 */
#include "ChangeEntries.h"
#include "ChangeRecorder.h"
#include "ClsChangesList.h"
#include "MdlRulesINI.h"
#include "RulesFixture.h"
#include "TestWidgets.h"
#include "TiberiumPage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// Riparius holds the green defaults, while Vinifera and Aboreus hold identical blue ones, so
// either blue section yields the same default, for example Value 40 and Growth 10000.
const QString DefaultRules = QStringLiteral("[General]\n"
                                            "TiberiumGrows=yes\n"
                                            "TiberiumSpreads=yes\n"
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
                                            "[Aboreus]\n"
                                            "Value=40\n"
                                            "Growth=10000\n"
                                            "Spread=10000");

// Differs from the defaults in TiberiumGrows, VeinDamage, Riparius Growth and every
// Vinifera value; Aboreus still holds the defaults.
const QString WorkingRules = QStringLiteral("[General]\n"
                                            "TiberiumGrows=no\n"
                                            "TiberiumSpreads=yes\n"
                                            "GrowthRate=5\n"
                                            "VeinholeGrowthRate=300\n"
                                            "MaxVeinholeGrowth=2000\n"
                                            "VeinDamage=7\n"
                                            "[Riparius]\n"
                                            "Value=25\n"
                                            "Growth=1800\n"
                                            "Spread=2200\n"
                                            "[Vinifera]\n"
                                            "Value=45\n"
                                            "Growth=9000\n"
                                            "Spread=8000\n"
                                            "[Aboreus]\n"
                                            "Value=40\n"
                                            "Growth=10000\n"
                                            "Spread=10000");

using RulesFixture::workValue;

} // namespace

// Each slot runs on a page built in init over files reset to the two texts above, so no test sees
// another test's edits.
class TstTiberiumPage : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every test slot and cleanup after it.
    void init();
    void cleanup();

    void fillingRecordsNothing();
    void refillingRecordsNothing();
    void fillingWritesNothing();
    void selectingBlueOnlyShowsIt();
    void typingRecordsEveryKeystrokeInOneEntry();
    void textDefaultButtonRecordsOnlyWhenTheTextChanges();
    void switchDefaultButtonRecordsOnlyAChange();
    void defaultButtonsFollowTheSelectedKind();

private:
    // Looks up one of the page's children by object name, such as Text1 or DefBttn8, through
    // TestWidgets.
    template <class T> T *child(const char *name) const;
    // Entries with this name and value name; the value of the last one, if any.
    int entryCount(const QString &name, const QString &valueName, QString *value = nullptr) const;

    // Owned here; the recorder reaches it only through the lambda given in init, and the page
    // never receives it.
    std::unique_ptr<ClsChangesList> m_list;
    std::unique_ptr<ChangeRecorder> m_recorder;
    std::unique_ptr<TiberiumPage> m_page;
};

void TstTiberiumPage::init()
{
    RulesFixture::setDefaults(DefaultRules);
    RulesFixture::setWorking(WorkingRules);
    m_list = std::make_unique<ClsChangesList>();
    // The lambda reads m_list each time it runs, so the recorder writes into whichever list the
    // fixture holds at that moment.
    m_recorder = std::make_unique<ChangeRecorder>([this] { return m_list.get(); });
    // From here on the recorder compares the working file with the defaults, which is why edits
    // made on the page show up in m_list even though the page never gets the list.
    m_recorder->Follow(RulesFixture::working(), RulesFixture::defaults());
    m_page = std::make_unique<TiberiumPage>(RulesFixture::working(), RulesFixture::defaults());
}

void TstTiberiumPage::cleanup()
{
    // Torn down in reverse order of creation: first the page, then the recorder, and only then the
    // list that the recorder's lambda points to.
    m_page.reset();
    m_recorder.reset();
    m_list.reset();
}

template <class T> T *TstTiberiumPage::child(const char *name) const
{
    return TestWidgets::child<T>(*m_page, QString::fromUtf8(name));
}

int TstTiberiumPage::entryCount(const QString &name, const QString &valueName, QString *value) const
{
    return ChangeEntries::count(*m_list, QStringLiteral("Tiberium"), name, valueName, value);
}

void TstTiberiumPage::fillingRecordsNothing()
{
    // Before the first fill, the boxes still hold texts set at construction rather than values
    // from the file.
    QCOMPARE(child<QLineEdit>("Text1")->text(), QStringLiteral("Text1"));
    QCOMPARE(child<QLineEdit>("Text7")->text(), QStringLiteral("Text4"));

    m_page->FillTiberiumPage();

    // The boxes show the file; the change list is the comparison's, not the page's.
    QCOMPARE(m_list->Count(), 0);
    // Traced from WorkingRules: TiberiumGrows=no leaves Check1 clear and TiberiumSpreads=yes
    // checks Check2. Green is selected, and VeinDamage 7, Riparius Growth 1800 and
    // MaxVeinholeGrowth 2000 land in Text7, Text2 and Text6.
    QVERIFY(!child<QCheckBox>("Check1")->isChecked());
    QVERIFY(child<QCheckBox>("Check2")->isChecked());
    QVERIFY(child<QRadioButton>("Option1")->isChecked());
    QCOMPARE(child<QLineEdit>("Text7")->text(), QStringLiteral("7"));
    QCOMPARE(child<QLineEdit>("Text2")->text(), QStringLiteral("1800"));
    QCOMPARE(child<QLineEdit>("Text6")->text(), QStringLiteral("2000"));
}

void TstTiberiumPage::refillingRecordsNothing()
{
    m_page->FillTiberiumPage();
    // Cleared between the two fills, so the count below belongs to the second fill alone.
    m_list->Clear();
    m_page->FillTiberiumPage();
    QCOMPARE(m_list->Count(), 0);

    // Blue shown when the tab is chosen again: the page returns to green, showing only.
    child<QRadioButton>("Option2")->setChecked(true);
    m_page->FillTiberiumPage();
    QVERIFY(child<QRadioButton>("Option1")->isChecked());
    // 25 is the Riparius Value from the working file; under blue the same box showed 45.
    QCOMPARE(child<QLineEdit>("Text1")->text(), QStringLiteral("25"));
    QCOMPARE(m_list->Count(), 0);
}

void TstTiberiumPage::fillingWritesNothing()
{
    // Set before the snapshot, so the comparison proves that filling leaves the capitalised
    // spelling as it is instead of rewriting it to yes.
    RulesFixture::working().SetValue(u"General", u"TiberiumGrows", QStringLiteral("Yes"));
    const OptionalLines before = RulesFixture::working().Lines();
    m_page->FillTiberiumPage();

    // The game reads a switch by its first letter; the file keeps its own spelling all the same.
    QVERIFY(child<QCheckBox>("Check1")->isChecked());
    QCOMPARE(RulesFixture::working().Lines(), before);
}

void TstTiberiumPage::selectingBlueOnlyShowsIt()
{
    m_page->FillTiberiumPage();
    const OptionalLines before = RulesFixture::working().Lines();
    // Blue is read from Vinifera: its Value is 45 in the working file while Aboreus holds 40, and
    // Text1 shows 45.
    child<QRadioButton>("Option2")->setChecked(true);

    QCOMPARE(child<QLineEdit>("Text1")->text(), QStringLiteral("45"));
    QCOMPARE(RulesFixture::working().Lines(), before);
    QCOMPARE(m_list->Count(), 0);

    // An edit while blue is selected goes into both blue sections, never into green.
    QLineEdit *text2 = child<QLineEdit>("Text2");
    text2->setText(QStringLiteral("9500"));
    QCOMPARE(workValue("Vinifera", "Growth"), QStringLiteral("9500"));
    QCOMPARE(workValue("Aboreus", "Growth"), QStringLiteral("9500"));
    QCOMPARE(workValue("Riparius", "Growth"), QStringLiteral("1800"));
    QString value;
    // Only one entry appears although two sections changed, and its old side is the default 10000,
    // not the 9000 that Vinifera held before the edit.
    QCOMPARE(entryCount(QStringLiteral("Blaues Tib."), QStringLiteral("Wachsrate"), &value), 1);
    QCOMPARE(value, QStringLiteral("9500 (statt: 10000)"));
}

void TstTiberiumPage::typingRecordsEveryKeystrokeInOneEntry()
{
    m_page->FillTiberiumPage();
    QLineEdit *text4 = child<QLineEdit>("Text4");
    // Emptied before the spy is attached, so the spy counts only the three keystrokes.
    text4->clear();
    QSignalSpy spy(text4, &QLineEdit::textChanged);

    QTest::keyClicks(text4, QStringLiteral("120"));

    // Three textChanged signals fire, one per digit, yet the list ends with a single entry whose
    // old side is the default GrowthRate 5.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(workValue("General", "GrowthRate"), QStringLiteral("120"));
    QString value;
    QCOMPARE(entryCount(QStringLiteral("Allgemein"), QStringLiteral("Wachsgeschwindigkeit"), &value), 1);
    QCOMPARE(value, QStringLiteral("120 (statt: 5)"));
}

void TstTiberiumPage::textDefaultButtonRecordsOnlyWhenTheTextChanges()
{
    m_page->FillTiberiumPage();
    m_list->Clear();
    auto *defBttn5 = child<QAbstractButton>("DefBttn5");
    // The tooltip names the default VeinholeGrowthRate of 300, which the working file already
    // holds, so the click below has nothing to change.
    QCOMPARE(defBttn5->toolTip(), QStringLiteral("Standard verwenden (300)"));

    QTest::mouseClick(defBttn5, Qt::LeftButton);
    QCOMPARE(m_list->Count(), 0);

    // A differing value is put back and recorded as back at its default.
    QTest::mouseClick(child<QAbstractButton>("DefBttn7"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("Text7")->text(), QStringLiteral("5"));
    QCOMPARE(workValue("General", "VeinDamage"), QStringLiteral("5"));
    // Preset, so the empty-value check below passes only if entryCount wrote the value of the last
    // entry.
    QString value = QStringLiteral("unset");
    QCOMPARE(entryCount(QStringLiteral("Allgemein"), QStringLiteral("Tiberiumabfall Zerstörkraft"), &value),
             1);
    QCOMPARE(value, QString());
}

void TstTiberiumPage::switchDefaultButtonRecordsOnlyAChange()
{
    m_page->FillTiberiumPage();
    // TiberiumSpreads is yes in both files, so Check2 already matches its default.
    QVERIFY(child<QCheckBox>("Check2")->isChecked());
    m_list->Clear();

    // The box shows its default already: the file does not change, nor does the list.
    QTest::mouseClick(child<QAbstractButton>("DefBttn2"), Qt::LeftButton);
    QCOMPARE(m_list->Count(), 0);

    // TiberiumGrows is no in the working file and yes in the defaults, so this click checks Check1
    // and writes yes back.
    QTest::mouseClick(child<QAbstractButton>("DefBttn1"), Qt::LeftButton);
    QVERIFY(child<QCheckBox>("Check1")->isChecked());
    QCOMPARE(workValue("General", "TiberiumGrows"), QStringLiteral("yes"));
    QString value = QStringLiteral("unset");
    QCOMPARE(entryCount(QStringLiteral("Allgemein"), QStringLiteral("Tiberium wächst"), &value), 1);
    QCOMPARE(value, QString());
}

void TstTiberiumPage::defaultButtonsFollowTheSelectedKind()
{
    auto *defBttn8 = child<QAbstractButton>("DefBttn8");
    QCOMPARE(defBttn8->toolTip(), QStringLiteral("Standard verwenden (5)"));

    m_page->FillTiberiumPage();
    // After the fill the tooltip follows the selected kind: 25 from the Riparius Value while green
    // is selected, then 40, the shared blue Value, once Option2 is checked.
    QCOMPARE(defBttn8->toolTip(), QStringLiteral("Standard verwenden (25)"));
    child<QRadioButton>("Option2")->setChecked(true);
    QCOMPARE(defBttn8->toolTip(), QStringLiteral("Standard verwenden (40)"));
    QCOMPARE(child<QAbstractButton>("DefBttn10")->toolTip(), QStringLiteral("Standard verwenden (10000)"));

    // DefBttn9 restores blue Growth: Vinifera goes from 9000 back to 10000 and Aboreus stays at
    // 10000, so the entry shows the value back at its default.
    QTest::mouseClick(child<QAbstractButton>("DefBttn9"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("Text2")->text(), QStringLiteral("10000"));
    QCOMPARE(workValue("Aboreus", "Growth"), QStringLiteral("10000"));
    QString value = QStringLiteral("unset");
    QCOMPARE(entryCount(QStringLiteral("Blaues Tib."), QStringLiteral("Wachsrate"), &value), 1);
    QCOMPARE(value, QString());
}

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_MAIN(TstTiberiumPage)
#include "tst_tiberiumpage.moc"
