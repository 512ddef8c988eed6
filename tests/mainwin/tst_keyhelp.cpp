/*
 * Checks that the editor's fields explain their keys in tooltips and that its link buttons lead to
 * the linked entry. Each test opens its own OpenedMod from ModRules, with Defaults installed
 * beforehand as the fixture's defaults. The tooltip tests read a field's tooltip as a hovering
 * user would and compare the whole text: key, default, type and description. The link tests click
 * a button and then check the selected tab, the selected list entry or the focused field.
 */
#include "FrmMain.h"
#include "OpenedMod.h"
#include "RulesFixture.h"
#include "TestWidgets.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QToolTip>
#include <QtTest>

using TestWidgets::child;
using TestWidgets::clickVisible;

namespace {

// The mod's rules: MTNK's Primary names 120mm, whose Projectile and Warhead name Cannon and AP,
// the chain the link tests follow. Several values differ from Defaults (VeteranRatio 2.5 against
// 3.0, Cost 300 against 250, Damage 40 against 50), so a tooltip's "Standardwert" shows it comes
// from the defaults and not from the mod.
const QByteArray ModRules = "[General]\n"
                            "VeteranRatio=2.5\n"
                            "[Riparius]\n"
                            "Value=30\n"
                            "[BuildingTypes]\n"
                            "1=GAPOWR\n"
                            "[VehicleTypes]\n"
                            "1=MTNK\n"
                            "[InfantryTypes]\n"
                            "1=E1\n"
                            "[AircraftTypes]\n"
                            "1=ORCA\n"
                            "[GAPOWR]\n"
                            "Name=Kraftwerk\n"
                            "Cost=300\n"
                            "Power=100\n"
                            "[MTNK]\n"
                            "Name=Panzer\n"
                            "Primary=120mm\n"
                            "Cost=800\n"
                            "[E1]\n"
                            "Name=Soldat\n"
                            "[ORCA]\n"
                            "Name=Orca\n"
                            "[120mm]\n"
                            "Damage=40\n"
                            "Projectile=Cannon\n"
                            "Warhead=AP\n"
                            "[Cannon]\n"
                            "ROT=0\n"
                            "[AP]\n"
                            "Verses=100%,100%,100%,50%,25%\n"
                            "[Clear]\n"
                            "Foot=100%\n"
                            "Buildable=yes\n";

// The defaults: a note after a value describes its key before the reference does.
const QString Defaults = QStringLiteral("[General]\n"
                                        "VeteranRatio=3.0 ; Zerstörter Wert bis zur Beförderung\n"
                                        "[Riparius]\n"
                                        "Value=25\n"
                                        "[GAPOWR]\n"
                                        "Name=Kraftwerk\n"
                                        "Cost=250\n"
                                        "[120mm]\n"
                                        "Damage=50\n"
                                        "Warhead=AP\n"
                                        "[Clear]\n"
                                        "Foot=90%\n");

// What the user reads on resting the mouse over control: the tooltip the widget seen at its
// centre shows.
QString toolTipOver(QWidget *control)
{
    // The control counts as seen only if the topmost widget at its centre, found by childAt in
    // window coordinates, is the control itself or one of its descendants; a field covered by
    // another widget yields "(hidden)" instead of passing on its own tooltip property.
    QWidget *window = control->window();
    const QPoint point = control->mapTo(window, control->rect().center());
    QWidget *seen = window->childAt(point);
    if (!seen || (seen != control && !control->isAncestorOf(seen)))
        return QStringLiteral("(hidden)");
    // The cursor is moved to the point first, so it stands where the help event says it is, as
    // during a real hover.
    QTest::mouseMove(window->windowHandle(), point);
    // The event goes to the widget actually seen, not to control, with a position local to that
    // widget and a global one.
    QHelpEvent help(QEvent::ToolTip, seen->mapFrom(window, point), window->mapToGlobal(point));
    QApplication::sendEvent(seen, &help);
    // QToolTip::text is empty when no tooltip is visible; hiding the text afterwards keeps the
    // next row from reading a leftover one.
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown;
}

// A page can hold hidden labels with the same text, so only a visible one matches. A missing label
// ends the whole run with qFatal rather than failing a single row.
QWidget *labelOf(QWidget *page, const QString &text)
{
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->text() == text && label->isVisible())
            return label;
    }
    qFatal("no label %s", qPrintable(text));
}

// Tab texts can carry & markers (as "&Waffen" in the language test), so the text goes through
// TestWidgets::caption before the link tests compare it with a plain name.
QString currentTab(const OpenedMod &mod)
{
    auto *tabs = child<QTabBar>(mod.window(), QStringLiteral("TabMain"));
    return TestWidgets::caption(tabs->tabText(tabs->currentIndex()));
}

} // namespace

class TestKeyHelp : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and every data row, so each OpenedMod reads the same defaults, which
    // supply the tooltips' Standardwert lines and the VeteranRatio note.
    void init() { RulesFixture::setDefaults(Defaults); }

    // A field starting with "label:" is looked up by its visible label text, any other field by
    // object name. The rows cover a key with a note in Defaults, keys missing from Defaults ("Kein
    // Standardwert"), and LegalTarget, whose default "yes" is shown although Defaults never
    // mentions it.
    void everyPageExplainsItsFields_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("toolTip");

        // Both the default 3.0 and the description come from Defaults: the description is the note
        // after the value, not the mod's 2.5.
        QTest::newRow("general") << "Allgemein"
                                 << "AlgGrid"
                                 << "label:VeteranRatio"
                                 << "VeteranRatio\nStandardwert: 3.0\nTyp: Zahl, ab 0\n"
                                    "Zerstörter Wert bis zur Beförderung";
        QTest::newRow("Tiberium") << "Tiberium"
                                  << "TiberiumGrid"
                                  << "Text1"
                                  << "Value\nStandardwert: 25\nTyp: Zahl, ab 0\nCredits je Einheit Tiberium";
        QTest::newRow("Tiberium, a general switch")
            << "Tiberium"
            << "TiberiumGrid"
            << "Check1"
            << "TiberiumGrows\nKein Standardwert\nTyp: Ja/Nein\nTiberium wächst auf den Feldern nach";
        QTest::newRow("building") << "Gebäude"
                                  << "BuildingGrid"
                                  << "Label(0)"
                                  << "Cost\nStandardwert: 250\nTyp: Zahl, ab 0\nPreis in Credits";
        QTest::newRow("building, a check box without a default in the file")
            << "Gebäude"
            << "BuildingGrid"
            << "Check(5)"
            << "LegalTarget\nStandardwert: yes\nTyp: Ja/Nein\nGültiges Ziel für Angriffe";
        QTest::newRow("vehicle, its weapon")
            << "Einheiten"
            << "UnitGrid"
            << "Label(14)"
            << "Primary\nStandardwert: none\nTyp: Abschnitt (Waffe)\nHauptwaffe";
        QTest::newRow("weapon") << "Waffen"
                                << "WaffenGrid"
                                << "Damage"
                                << "Damage\nStandardwert: 50\nTyp: Zahl\nSchaden je Schuss (negativ: heilt)";
        // Verses_heavy is the fourth of the five Verses fields, yet its tooltip describes the
        // whole Verses key and names the armours in order.
        QTest::newRow("warhead") << "Waffen"
                                 << "WaffenGrid"
                                 << "Verses_heavy"
                                 << "Verses\nKein Standardwert\nTyp: Liste von Prozentangaben, ab 0\n"
                                    "Schaden gegen die Panzerungen none, wood, light, heavy, concrete";
        QTest::newRow("terrain") << "Gelände"
                                 << "LandGrid"
                                 << "Perzent(0)"
                                 << "Foot\nStandardwert: 90%\nTyp: Prozentangabe, ab 0\nTempo zu Fuss";
    }

    // The tab is selected before the page is fetched, because toolTipOver reads nothing from a
    // field that is not on top where it lies.
    void everyPageExplainsItsFields()
    {
        QFETCH(QString, tab);
        QFETCH(QString, page);
        QFETCH(QString, field);
        QFETCH(QString, toolTip);
        OpenedMod mod(ModRules);
        mod.selectTab(tab);
        QWidget *shown = mod.page(page.toLatin1().constData());
        // sliced(6) drops the six characters of "label:"; for example "label:VeteranRatio" becomes
        // "VeteranRatio".
        QWidget *control = field.startsWith(QStringLiteral("label:")) ? labelOf(shown, field.sliced(6))
                                                                      : child<QWidget>(*shown, field);
        QCOMPARE(toolTipOver(control), toolTip);
    }

    // Field 14 is the Primary field, as the "vehicle, its weapon" row shows. Its link must switch
    // to the weapons tab with 120mm selected; the warhead link then stays on that page and moves
    // the focus.
    void weaponLinksLeadToTheWeaponItsWarheadAndProjectile()
    {
        OpenedMod mod(ModRules);
        mod.selectTab(QStringLiteral("Einheiten"));
        QVERIFY(clickVisible(child<QPushButton>(*mod.page("UnitGrid"), QStringLiteral("WeaponLink(14)"))));
        QCOMPARE(currentTab(mod), QStringLiteral("Waffen"));
        QWidget *weapons = mod.page("WaffenGrid");
        QCOMPARE(child<QListWidget>(*weapons, QStringLiteral("LstWeapons"))->currentItem()->text(),
                 QStringLiteral("120mm"));

        // The warhead stands below the weapon: the cursor goes to its first value.
        QVERIFY(clickVisible(child<QPushButton>(*weapons, QStringLiteral("LinkWarhead"))));
        // Verses_none comes first in the armour order none, wood, light, heavy, concrete that the
        // warhead tooltip names.
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(*weapons, QStringLiteral("Verses_none")));
    }

    // 120mm is the only weapon in ModRules, and its Projectile is Cannon. The link must therefore
    // open the Other tab with Cannon selected in its Sections list.
    void projectileLinkLeadsToItsSection()
    {
        OpenedMod mod(ModRules);
        mod.selectTab(QStringLiteral("Waffen"));
        QVERIFY(clickVisible(child<QPushButton>(*mod.page("WaffenGrid"), QStringLiteral("LinkProjectile"))));
        QCOMPARE(currentTab(mod), QStringLiteral("Übrige"));
        QCOMPARE(
            child<QListWidget>(*mod.page("OtherGrid"), QStringLiteral("Sections"))->currentItem()->text(),
            QStringLiteral("Cannon"));
    }

    // Field 15 is MTNK's second weapon slot, which ModRules leaves unset. The button can still be
    // clicked; the check is only that no tab change follows.
    void aWeaponBoxWithoutWeaponLeadsNowhere()
    {
        OpenedMod mod(ModRules);
        mod.selectTab(QStringLiteral("Einheiten"));
        // The second weapon is "none": the page stays.
        QVERIFY(clickVisible(child<QPushButton>(*mod.page("UnitGrid"), QStringLiteral("WeaponLink(15)"))));
        QCOMPARE(currentTab(mod), QStringLiteral("Einheiten"));
    }
};

// Creates the application the widgets need and runs every private slot, once for each _data row.
QTEST_MAIN(TestKeyHelp)
#include "tst_keyhelp.moc"
