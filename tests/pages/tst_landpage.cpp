/*
 * Tests a terrain page that shows and edits, for each land type, a Buildable flag and six movement
 * percentages, comparing them with default values. init sets the defaults and working rules for
 * each test, builds a fresh change list, a ChangeRecorder that follows the working rules against
 * the defaults and reaches the list through a function, and the page over the same two rule sets.
 * Tests choose a land type by clicking its radio button, act on child widgets found by name with
 * an index in brackets, then check the shown text, the working value through workValue, and the
 * entries under "Gelände" through entryCount. cleanup destroys page, recorder and list, in that
 * order.
 */
#include "ChangeEntries.h"
#include "ChangeRecorder.h"
#include "ClsChangesList.h"
#include "LandPage.h"
#include "MdlRulesINI.h"
#include "PicturePaths.h"
#include "RulesFixture.h"
#include "TestWidgets.h"
#include "WidgetTag.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// Three terrains, each with Buildable and six movement values, all given with a percent sign.
const QString DefaultRules = QStringLiteral("[Clear]\n"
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

// Clear differs in Foot (no percent sign), Wheel, Float (missing) and Amphibious (empty);
// Water and Ice hold the defaults except Water's Hover.
const QString WorkingRules = QStringLiteral("[Clear]\n"
                                            "Buildable=yes\n"
                                            "Foot=50\n"
                                            "Wheel=90%\n"
                                            "Track=100%\n"
                                            "Hover=100%\n"
                                            "Amphibious=\n"
                                            "[Water]\n"
                                            "Buildable=no\n"
                                            "Foot=0%\n"
                                            "Wheel=0%\n"
                                            "Track=0%\n"
                                            "Float=100%\n"
                                            "Hover=80%\n"
                                            "Amphibious=100%\n"
                                            "[Ice]\n"
                                            "Buildable=no\n"
                                            "Foot=80%\n"
                                            "Wheel=60%\n"
                                            "Track=70%\n"
                                            "Float=0%\n"
                                            "Hover=100%\n"
                                            "Amphibious=70%");

// Movement rows follow the tag order checked in tagsInIndexOrder: Foot, Wheel, Track, Float,
// Hover, Amphibious.
constexpr int Foot = 0;
constexpr int Wheel = 1;
constexpr int Float = 3;
constexpr int Hover = 4;
constexpr int Amphibious = 5;
// Land-type indices into OptLandType, a separate numbering from the movement rows, so Water and
// Float both being 3 is no clash.
constexpr int Water = 3;
constexpr int Ice = 9;

using RulesFixture::workValue;

} // namespace

class TstLandPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tagsInIndexOrder();
    void fillingShowsTheWorkingValues();
    void switchingTypesRecordsNothing();
    void uncheckingPassableWritesZeroPercent();
    void typingZeroAndLeavingDisablesTheRow();
    void emptyBoxWritesPercentSignAndStaysPassable();
    void defaultButtonWritesDefaultAndRecordsEmpty();
    void buildableDefaultButtonRecordsTheChange();
    void pictureFollowsTheType();

private:
    // Finds a named child of the page through TestWidgets::child.
    template <class T> T *child(const QString &name) const;
    // Builds the name "name(i)"; for example row<QLineEdit>("Perzent", 1) looks up "Perzent(1)",
    // the Wheel box.
    template <class T> T *row(const char *name, int i) const;
    void clickLandType(int k) const;
    // Entries of the terrain category for this section and value name; the last value.
    int entryCount(const QString &section, const QString &valueName, QString *value = nullptr) const;

    std::unique_ptr<ClsChangesList> m_list;
    std::unique_ptr<ChangeRecorder> m_recorder;
    std::unique_ptr<LandPage> m_page;
};

void TstLandPage::init()
{
    RulesFixture::setDefaults(DefaultRules);
    RulesFixture::setWorking(WorkingRules);
    m_list = std::make_unique<ClsChangesList>();
    // The recorder captures this and gets the list through the function on each call, not a
    // pointer taken once.
    m_recorder = std::make_unique<ChangeRecorder>([this] { return m_list.get(); });
    // The recorder starts following before the page exists, so every change the page makes is
    // seen.
    m_recorder->Follow(RulesFixture::working(), RulesFixture::defaults());
    m_page = std::make_unique<LandPage>(RulesFixture::working(), RulesFixture::defaults());
}

void TstLandPage::cleanup()
{
    // Page first, list last, so neither the page nor the recorder outlives what it may still
    // reach.
    m_page.reset();
    m_recorder.reset();
    m_list.reset();
}

template <class T> T *TstLandPage::child(const QString &name) const
{
    return TestWidgets::child<T>(*m_page, name);
}

template <class T> T *TstLandPage::row(const char *name, int i) const
{
    return child<T>(QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(i));
}

// Only the indicator and the caption take a click, not the empty rest of the button.
void TstLandPage::clickLandType(int k) const
{
    QRadioButton *option = row<QRadioButton>("OptLandType", k);
    // The point is a square at the left edge: a 20-pixel-high button is clicked at (10, 10).
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->height() / 2, option->height() / 2));
}

int TstLandPage::entryCount(const QString &section, const QString &valueName, QString *value) const
{
    // The value names are the list's own, such as "Wheel-Speed" or "Bebaubar", not the keys in the
    // rules.
    return ChangeEntries::count(*m_list, QStringLiteral("Gelände"), section, valueName, value);
}

void TstLandPage::tagsInIndexOrder()
{
    QStringList landTypeTags;
    for (int k = 0; k < LandPage::LandTypeCount; ++k)
        landTypeTags.append(WidgetTag::of(row<QRadioButton>("OptLandType", k)));
    QCOMPARE(landTypeTags, QStringList({"Clear", "Rough", "Road", "Water", "Rock", "Wall", "Tiberium",
                                        "Weeds", "Beach", "Ice", "Railroad", "Tunnel"}));
    QStringList movementTags;
    for (int i = 0; i < LandPage::MovementCount; ++i)
        movementTags.append(WidgetTag::of(row<QLabel>("LandLabel", i)));
    QCOMPARE(movementTags, QStringList({"Foot", "Wheel", "Track", "Float", "Hover", "Amphibious"}));
    // "Eis" stands between "Wasser" and "Felsen".
    const int iceTop = row<QRadioButton>("OptLandType", Ice)->y();
    QVERIFY(iceTop > row<QRadioButton>("OptLandType", Water)->y());
    QVERIFY(iceTop < row<QRadioButton>("OptLandType", 4)->y());
}

void TstLandPage::fillingShowsTheWorkingValues()
{
    // Before a land type is chosen nothing is filled: the boxes are disabled and the default
    // tooltips show 0%.
    QVERIFY(!m_page->LandFilled());
    QVERIFY(!row<QLineEdit>("Perzent", Foot)->isEnabled());
    QCOMPARE(row<QAbstractButton>("DefLand", Foot)->toolTip(), QStringLiteral("Standard verwenden (0%)"));

    m_page->SelectFirstLandType();

    QVERIFY(m_page->LandFilled());
    QCOMPARE(WidgetTag::of(child<QGroupBox>(QStringLiteral("Frame3"))), QStringLiteral("Clear"));
    QVERIFY(child<QCheckBox>(QStringLiteral("Check3"))->isChecked());
    // "50" loses its last digit; missing and empty values show as impassable.
    QCOMPARE(row<QLineEdit>("Perzent", Foot)->text(), QStringLiteral("5"));
    QVERIFY(row<QCheckBox>("Passable", Foot)->isChecked());
    QVERIFY(row<QLineEdit>("Perzent", Foot)->isEnabled());
    // From "90%" only the percent sign goes.
    QCOMPARE(row<QLineEdit>("Perzent", Wheel)->text(), QStringLiteral("90"));
    for (int i : {Float, Amphibious}) {
        QVERIFY(!row<QCheckBox>("Passable", i)->isChecked());
        QVERIFY(!row<QLineEdit>("Perzent", i)->isEnabled());
        QCOMPARE(row<QLineEdit>("Perzent", i)->text(), QStringLiteral("0"));
    }
    // The default button's tag holds the default without its percent sign; the tooltip adds it
    // back.
    QCOMPARE(WidgetTag::of(row<QAbstractButton>("DefLand", Foot)), QStringLiteral("100"));
    QCOMPARE(row<QAbstractButton>("DefLand", Foot)->toolTip(), QStringLiteral("Standard verwenden (100%)"));
    QCOMPARE(child<QAbstractButton>(QStringLiteral("DefBau"))->toolTip(),
             QStringLiteral("Standard verwenden (yes)"));

    // Shown values are neither written nor recorded.
    QCOMPARE(m_list->Count(), 0);
    // The working rules keep "50" and the empty Amphibious as they were.
    QCOMPARE(workValue("Clear", "Foot"), QStringLiteral("50"));
    QCOMPARE(workValue("Clear", "Amphibious"), QString());
}

void TstLandPage::switchingTypesRecordsNothing()
{
    m_page->SelectFirstLandType();
    m_list->Clear();

    // Water is filled from the working rules: Check3 follows Buildable=no, Hover shows 80 and the
    // 0% Foot row is disabled.
    clickLandType(Water);

    QCOMPARE(WidgetTag::of(child<QGroupBox>(QStringLiteral("Frame3"))), QStringLiteral("Water"));
    QVERIFY(!child<QCheckBox>(QStringLiteral("Check3"))->isChecked());
    QCOMPARE(row<QLineEdit>("Perzent", Hover)->text(), QStringLiteral("80"));
    QVERIFY(!row<QLineEdit>("Perzent", Foot)->isEnabled());
    QCOMPARE(m_list->Count(), 0);
    QCOMPARE(workValue("Water", "Buildable"), QStringLiteral("no"));
    QCOMPARE(workValue("Clear", "Buildable"), QStringLiteral("yes"));

    // Ice is unbuildable as well: no state change, nothing recorded.
    m_list->Clear();
    clickLandType(Ice);
    QCOMPARE(m_list->Count(), 0);
}

void TstLandPage::uncheckingPassableWritesZeroPercent()
{
    m_page->SelectFirstLandType();
    QCheckBox *passable = row<QCheckBox>("Passable", Wheel);
    QLineEdit *box = row<QLineEdit>("Perzent", Wheel);

    QTest::mouseClick(passable, Qt::LeftButton);

    QVERIFY(!box->isEnabled());
    QCOMPARE(box->text(), QStringLiteral("0"));
    // The recorded entry compares with the default 100%, not the 90% the row held before.
    QCOMPARE(workValue("Clear", "Wheel"), QStringLiteral("0%"));
    QString value;
    QCOMPARE(entryCount(QStringLiteral("Clear"), QStringLiteral("Wheel-Speed"), &value), 1);
    QCOMPARE(value, QStringLiteral("0% (statt: 100%)"));

    // Checking again only enables the box; it still shows 0, and the working value stays "0%".
    QTest::mouseClick(passable, Qt::LeftButton);
    QVERIFY(box->isEnabled());
    QCOMPARE(box->text(), QStringLiteral("0"));
    QCOMPARE(workValue("Clear", "Wheel"), QStringLiteral("0%"));
}

void TstLandPage::typingZeroAndLeavingDisablesTheRow()
{
    // The page must be shown and active, as this test relies on focus leaving the box.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    m_page->SelectFirstLandType();
    QLineEdit *box = row<QLineEdit>("Perzent", Wheel);
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();

    QTest::keyClicks(box, QStringLiteral("0"));
    // Typing 0 writes "0%" at once, but the row stays passable until the box loses focus.
    QCOMPARE(workValue("Clear", "Wheel"), QStringLiteral("0%"));
    QVERIFY(row<QCheckBox>("Passable", Wheel)->isChecked());

    row<QLineEdit>("Perzent", Foot)->setFocus(Qt::TabFocusReason);

    QVERIFY(!row<QCheckBox>("Passable", Wheel)->isChecked());
    QVERIFY(!box->isEnabled());
}

void TstLandPage::emptyBoxWritesPercentSignAndStaysPassable()
{
    m_page->show();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    m_page->SelectFirstLandType();
    QLineEdit *box = row<QLineEdit>("Perzent", Wheel);
    box->setFocus(Qt::MouseFocusReason);

    box->clear();
    // Clearing the box writes a bare percent sign and records it against the default.
    QCOMPARE(workValue("Clear", "Wheel"), QStringLiteral("%"));
    QString value;
    QCOMPARE(entryCount(QStringLiteral("Clear"), QStringLiteral("Wheel-Speed"), &value), 1);
    QCOMPARE(value, QStringLiteral("% (statt: 100%)"));

    // Leaving an empty box keeps the row passable, unlike leaving one that holds 0.
    row<QLineEdit>("Perzent", Foot)->setFocus(Qt::TabFocusReason);
    QVERIFY(row<QCheckBox>("Passable", Wheel)->isChecked());
    QVERIFY(box->isEnabled());
}

void TstLandPage::defaultButtonWritesDefaultAndRecordsEmpty()
{
    m_page->SelectFirstLandType();

    QTest::mouseClick(row<QAbstractButton>("DefLand", Wheel), Qt::LeftButton);
    QCOMPARE(row<QLineEdit>("Perzent", Wheel)->text(), QStringLiteral("100"));
    QCOMPARE(workValue("Clear", "Wheel"), QStringLiteral("100%"));
    // Starts as "unset" so the empty result shows that entryCount wrote the last value.
    QString value = QStringLiteral("unset");
    QCOMPARE(entryCount(QStringLiteral("Clear"), QStringLiteral("Wheel-Speed"), &value), 1);
    QCOMPARE(value, QString());

    // A default of 0% clears the row; a non-zero one makes an impassable row passable.
    QTest::mouseClick(row<QAbstractButton>("DefLand", Float), Qt::LeftButton);
    QVERIFY(!row<QCheckBox>("Passable", Float)->isChecked());
    QVERIFY(!row<QLineEdit>("Perzent", Float)->isEnabled());
    QCOMPARE(entryCount(QStringLiteral("Clear"), QStringLiteral("Float-Speed"), &value), 1);
    QCOMPARE(value, QString());
    QTest::mouseClick(row<QAbstractButton>("DefLand", Amphibious), Qt::LeftButton);
    QVERIFY(row<QCheckBox>("Passable", Amphibious)->isChecked());
    QVERIFY(row<QLineEdit>("Perzent", Amphibious)->isEnabled());
    QCOMPARE(workValue("Clear", "Amphibious"), QStringLiteral("100%"));
}

void TstLandPage::buildableDefaultButtonRecordsTheChange()
{
    m_page->SelectFirstLandType();
    m_list->Clear();
    auto *check3 = child<QCheckBox>(QStringLiteral("Check3"));
    // Setting the check from code, without a click, already writes "no" to the working rules.
    check3->setChecked(false);
    QCOMPARE(workValue("Clear", "Buildable"), QStringLiteral("no"));

    // DefBau sets Buildable back to the default "yes" and records a "Bebaubar" entry with an empty
    // value.
    QTest::mouseClick(child<QAbstractButton>(QStringLiteral("DefBau")), Qt::LeftButton);
    QVERIFY(check3->isChecked());
    QCOMPARE(workValue("Clear", "Buildable"), QStringLiteral("yes"));
    QString value = QStringLiteral("unset");
    QCOMPARE(entryCount(QStringLiteral("Clear"), QStringLiteral("Bebaubar"), &value), 1);
    QCOMPARE(value, QString());

    // Again: the file does not change, nor does the list.
    m_list->Clear();
    // The value already equals the default, so the second click neither writes nor records.
    QTest::mouseClick(child<QAbstractButton>(QStringLiteral("DefBau")), Qt::LeftButton);
    QCOMPARE(m_list->Count(), 0);
}

void TstLandPage::pictureFollowsTheType()
{
    // Loaded from the path PicturePaths gives for the "Ice" terrain; the file must load for the
    // test to mean anything.
    const QImage ice(PicturePaths::terrainPicture(u"Ice"));
    QVERIFY(!ice.isNull());
    m_page->SelectFirstLandType();
    auto *preview = child<QLabel>(QStringLiteral("LandPrev"));
    // After the first land type is chosen, the preview shows another picture.
    QVERIFY(preview->pixmap().toImage() != ice);

    clickLandType(Ice);

    QCOMPARE(preview->pixmap().toImage(), ice);
    // The label takes the picture's size.
    QCOMPARE(preview->size(), ice.size());
}

QTEST_MAIN(TstLandPage)
#include "tst_landpage.moc"
