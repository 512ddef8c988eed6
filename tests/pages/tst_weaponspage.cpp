/*
 * Tests WeaponsPage on a working file whose unit sections name weapons through Primary, Secondary
 * and ElitePrimary, with a defaults file for weapons and warheads. Before each test, init reloads
 * both files and hooks a ChangeRecorder to a fresh ClsChangesList. It then shows the page, waits
 * until it is exposed and fills it, so every test starts with a filled list and the first weapon
 * current. The selectWeapon and typeInto helpers drive the widgets with real clicks and keys.
 * Tests compare the whole composed file before and after an action, so they catch any change
 * outside the value that was edited.
 */
#include "ChangeEntries.h"
#include "ChangeRecorder.h"
#include "ClsChangesList.h"
#include "DifferenceMark.h"
#include "MdlRulesINI.h"
#include "PictureButton.h"
#include "RulesFixture.h"
#include "TestWidgets.h"
#include "WeaponsPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Defaults for two weapons and the two warheads they use; each Verses list holds five percentages,
// one per armour box.
const QString DefaultRules = QStringLiteral("[Vulcan]\n"
                                            "Damage=20\n"
                                            "Warhead=SA\n"
                                            "[CyCannon]\n"
                                            "Damage=90\n"
                                            "Warhead=AP\n"
                                            "[SA]\n"
                                            "Verses=100%,80%,50%,25%,25%\n"
                                            "[AP]\n"
                                            "Verses=30%,75%,75%,100%,50%");

// Vulcan is named by a building and a soldier, once as "vulcan"; the cyborg's cannon only as
// its elite weapon; Laser lacks its section. Line ends and notes as a modder leaves them.
const QString WorkingRules = QStringLiteral("[BuildingTypes]\n"
                                            "1=GACTWR\n"
                                            "[VehicleTypes]\n"
                                            "[InfantryTypes]\n"
                                            "1=E1\n"
                                            "2=CYBORG\n"
                                            "[AircraftTypes]\n"
                                            "[GACTWR]\n"
                                            "Name=Wachturm\n"
                                            "Primary=Vulcan\n"
                                            "Secondary=Laser\n"
                                            "[E1]\n"
                                            "Primary=vulcan\n"
                                            "[CYBORG]\n"
                                            "Primary=none\n"
                                            "ElitePrimary=CyCannon\n"
                                            "; Waffen\n"
                                            "[Vulcan]\n"
                                            "Damage=20   ; per shot\n"
                                            "Warhead=SA\n"
                                            "[CyCannon]\n"
                                            "Damage=95\n"
                                            "Warhead=SA\n"
                                            "[SA]\n"
                                            "Verses=100%, 80%,50%,25%,25%\n");

// Composes the working file back to text, so tests can compare whole files, notes and spacing
// included, before and after an action.
QString savedText()
{
    using namespace MdlRulesINI;
    return RulesFixture::working().Compose();
}

} // namespace

class TstWeaponsPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsEveryNamedWeaponOnce();
    void searchHidesOtherWeapons();
    void showsWeaponAndSharedWarhead();
    void weaponWithoutSectionSaysSo();
    void showingWritesAndRecordsNothing();
    void editChangesOnlyThatValue_data();
    void editChangesOnlyThatValue();
    void defaultButtonPutsTheDefaultBack();
    void choosingAUserAsksForItsUnit();

private:
    template <class T> T *child(const QString &name) const { return TestWidgets::child<T>(*m_page, name); }
    // Selects a weapon the way a user would, by clicking its row, and fails unless exactly one row
    // carries that text.
    void selectWeapon(const QString &id) const;
    // Clicks the box, waits for focus, selects everything with Ctrl+A and then types, so the typed
    // text replaces the old value instead of mixing with it; typing 45 over 20 leaves 45.
    void typeInto(QLineEdit *box, const QString &text) const;

    std::unique_ptr<ClsChangesList> m_list;
    std::unique_ptr<ChangeRecorder> m_recorder;
    std::unique_ptr<WeaponsPage> m_page;
};

void TstWeaponsPage::init()
{
    RulesFixture::setDefaults(DefaultRules);
    RulesFixture::setWorking(WorkingRules);
    m_list = std::make_unique<ClsChangesList>();
    m_recorder = std::make_unique<ChangeRecorder>([this] { return m_list.get(); });
    m_recorder->Follow(RulesFixture::working(), RulesFixture::defaults());
    m_page = std::make_unique<WeaponsPage>(RulesFixture::working(), RulesFixture::defaults());
    // The page is shown and exposed before filling so that clickVisible can reach real widgets on
    // screen.
    m_page->resize(640, 480);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_page->FillWeaponsPage();
}

void TstWeaponsPage::cleanup()
{
    // Reverse order of creation, so the list outlives the recorder that writes into it.
    m_page.reset();
    m_recorder.reset();
    m_list.reset();
}

void TstWeaponsPage::selectWeapon(const QString &id) const
{
    auto *list = child<QListWidget>(QStringLiteral("LstWeapons"));
    const QList<QListWidgetItem *> items = list->findItems(id, Qt::MatchExactly);
    QVERIFY(items.size() == 1);
    // Clicks the centre of the row's rectangle in the viewport, which is the widget that receives
    // a list's mouse events.
    QVERIFY(TestWidgets::clickVisible(list->viewport(), list->visualItemRect(items.first()).center()));
    QCOMPARE(list->currentItem(), items.first());
}

void TstWeaponsPage::typeInto(QLineEdit *box, const QString &text) const
{
    QVERIFY(TestWidgets::clickVisible(box));
    // Focus can arrive after the click has been handled, so this polls instead of checking once.
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

void TstWeaponsPage::listsEveryNamedWeaponOnce()
{
    auto *list = child<QListWidget>(QStringLiteral("LstWeapons"));
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown.append(list->item(row)->text());
    // Weapons appear in order of first naming, buildings before infantry. GACTWR gives Vulcan and
    // Laser, and E1's lowercase vulcan is the same weapon, not a new row. CYBORG's Primary=none
    // adds nothing, and its ElitePrimary adds CyCannon.
    QCOMPARE(shown, (QStringList{"Vulcan", "Laser", "CyCannon"}));
    QCOMPARE(list->currentRow(), 0);
}

void TstWeaponsPage::searchHidesOtherWeapons()
{
    auto *list = child<QListWidget>(QStringLiteral("LstWeapons"));
    // The lowercase text cyc still matches CyCannon, so only row 2 stays visible.
    typeInto(child<QLineEdit>(QStringLiteral("TxtSearch")), QStringLiteral("cyc"));
    QVERIFY(list->item(0)->isHidden());
    QVERIFY(list->item(1)->isHidden());
    QVERIFY(!list->item(2)->isHidden());
}

void TstWeaponsPage::showsWeaponAndSharedWarhead()
{
    selectWeapon(QStringLiteral("CyCannon"));
    auto *damage = child<QLineEdit>(QStringLiteral("Damage"));
    // The working file has 95 against 90 in the defaults, hence the difference mark and the 90 in
    // the tooltip.
    QCOMPARE(damage->text(), QStringLiteral("95"));
    QVERIFY(DifferenceMark::isSet(damage));
    QCOMPARE(child<PictureButton>(QStringLiteral("DefBttnDamage"))->toolTip(),
             QStringLiteral("Standard verwenden (90)"));
    // The warhead comes from the working file (SA) although the defaults give CyCannon AP, so the
    // armour boxes show SA's values.
    QCOMPARE(child<QComboBox>(QStringLiteral("Warhead"))->currentText(), QStringLiteral("SA"));
    QCOMPARE(child<QLineEdit>(QStringLiteral("Verses_wood"))->text(), QStringLiteral("80%"));
    // The working SA list has a space before 80%; the box shows the value trimmed, and since it
    // matches the default it stays unmarked.
    QVERIFY(!DifferenceMark::isSet(child<QLineEdit>(QStringLiteral("Verses_wood"))));
    // Vulcan also uses SA, so it is listed as sharing the warhead.
    QCOMPARE(child<QLabel>(QStringLiteral("TxtSharedBy"))->text(), QStringLiteral("auch von: Vulcan"));
    QVERIFY(child<QLabel>(QStringLiteral("TxtUsers"))->text().contains(QStringLiteral(">CYBORG</a>")));
}

void TstWeaponsPage::weaponWithoutSectionSaysSo()
{
    // GACTWR names Laser, but Laser has no section of its own.
    selectWeapon(QStringLiteral("Laser"));
    const QList<QLabel *> labels = m_page->findChildren<QLabel *>();
    const bool missingShown = std::any_of(labels.cbegin(), labels.cend(), [](const QLabel *label) {
        return label->text() == QStringLiteral("Abschnitt fehlt") && label->isVisible();
    });
    QVERIFY(missingShown);
    QVERIFY(!child<QLineEdit>(QStringLiteral("Damage"))->isVisible());
    QVERIFY(!child<QLineEdit>(QStringLiteral("Verses_none"))->isVisible());
}

void TstWeaponsPage::showingWritesAndRecordsNothing()
{
    const QString before = savedText();
    selectWeapon(QStringLiteral("CyCannon"));
    selectWeapon(QStringLiteral("Vulcan"));
    // Two selections followed by a refill must still leave both the file and the list untouched.
    m_page->FillWeaponsPage();
    QCOMPARE(savedText(), before);
    QCOMPARE(m_list->Count(), 0);
}

// Each row gives the weapon to select, the box to type into, the typed text, a piece of the file
// expected exactly once before the edit along with its replacement, and the one change entry
// expected.
void TstWeaponsPage::editChangesOnlyThatValue_data()
{
    QTest::addColumn<QString>("weapon");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<QString>("entry");
    // The inline note and the spaces after 20 survive; only the number changes.
    QTest::newRow("damage") << "Vulcan"
                            << "Damage"
                            << "45"
                            << "Damage=20   ; per shot"
                            << "Damage=45   ; per shot"
                            << "Vulcan"
                            << "Damage"
                            << "45 (statt: 20)";
    // Verses_light is the third armour. The entry goes under the warhead SA, not the weapon, and
    // its old side is the default SA list.
    QTest::newRow("one armour") << "Vulcan"
                                << "Verses_light"
                                << "60%"
                                << "Verses=100%, 80%,50%,25%,25%"
                                << "Verses=100%, 80%,60%,25%,25%"
                                << "SA"
                                << "Verses"
                                << "100%, 80%,60%,25%,25% (statt: 100%,80%,50%,25%,25%)";
    // CyCannon also uses SA. The second value sits after a space, which the edit keeps, and
    // oldText covers only the start of the line.
    QTest::newRow("armour after a space") << "CyCannon"
                                          << "Verses_wood"
                                          << "90%"
                                          << "Verses=100%, 80%,50%"
                                          << "Verses=100%, 90%,50%"
                                          << "SA"
                                          << "Verses"
                                          << "100%, 90%,50%,25%,25% (statt: 100%,80%,50%,25%,25%)";
    // CyCannon has no ROF key, so the edit adds one at the end of its section, just before [SA];
    // with no default ROF, nothing follows statt:.
    QTest::newRow("added key") << "CyCannon"
                               << "ROF"
                               << "30"
                               << "Warhead=SA\n[SA]"
                               << "Warhead=SA\nROF=30\n[SA]"
                               << "CyCannon"
                               << "ROF"
                               << "30 (statt: )";
}

void TstWeaponsPage::editChangesOnlyThatValue()
{
    QFETCH(QString, weapon);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(QString, entryName);
    QFETCH(QString, valueName);
    QFETCH(QString, entry);

    const QString before = savedText();
    // Guards the replace below: with exactly one occurrence, the expected text differs from the
    // old text only at the edited spot. Vulcan's Warhead=SA is followed by [CyCannon], so the
    // added-key text is unique.
    QVERIFY(before.count(oldText) == 1);
    selectWeapon(weapon);
    typeInto(child<QLineEdit>(box), typed);

    QString expected = before;
    expected.replace(oldText, newText);
    QCOMPARE(savedText(), expected);
    QString value;
    QCOMPARE(ChangeEntries::count(*m_list, QStringLiteral("Waffen"), entryName, valueName, &value), 1);
    QCOMPARE(value, entry);
    // A single entry in the whole list, however many keystrokes the edit took.
    QCOMPARE(m_list->Count(), 1);
    QVERIFY(DifferenceMark::isSet(child<QLineEdit>(box)));
}

void TstWeaponsPage::defaultButtonPutsTheDefaultBack()
{
    selectWeapon(QStringLiteral("CyCannon"));
    // Resets CyCannon's Damage from 95 to the default 90.
    QVERIFY(TestWidgets::clickVisible(child<PictureButton>(QStringLiteral("DefBttnDamage"))));
    QCOMPARE(child<QLineEdit>(QStringLiteral("Damage"))->text(), QStringLiteral("90"));
    QCOMPARE(RulesFixture::workValue("CyCannon", "Damage"), QStringLiteral("90"));
    QString value = QStringLiteral("unset");
    QCOMPARE(ChangeEntries::count(*m_list, QStringLiteral("Waffen"), QStringLiteral("CyCannon"),
                                  QStringLiteral("Damage"), &value),
             1);
    // An empty value marks the entry as back at its default, and the box loses its difference
    // mark.
    QCOMPARE(value, QString());
    QVERIFY(!DifferenceMark::isSet(child<QLineEdit>(QStringLiteral("Damage"))));
}

void TstWeaponsPage::choosingAUserAsksForItsUnit()
{
    QSignalSpy chosen(m_page.get(), &WeaponsPage::UnitChosen);
    // Vulcan, made current by init, is the weapon whose users TxtUsers lists.
    auto *users = child<QLabel>(QStringLiteral("TxtUsers"));
    // GACTWR's link shows its Name followed by its section in brackets.
    QVERIFY(users->text().contains(QStringLiteral(">Wachturm (GACTWR)</a>")));
    // The links are reached as a user reaches them without a mouse: focus, Tab, Enter.
    users->setFocus();
    QTest::keyClick(users, Qt::Key_Tab);
    QTest::keyClick(users, Qt::Key_Tab);
    QTest::keyClick(users, Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    // The second Tab reaches the second link, E1, and the signal carries 2 together with that
    // section name.
    QCOMPARE(chosen.first().at(0).toInt(), 2);
    QCOMPARE(chosen.first().at(1).toString(), QStringLiteral("E1"));
}

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_MAIN(TstWeaponsPage)
#include "tst_weaponspage.moc"
