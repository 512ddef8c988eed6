/*
 * Checks the building picker dialog: its fixed tool-window look, the sorted building names it
 * offers, how the GDI, Nod and "alle" choices filter them, and the index string it hands back.
 * Each test fills the dialog with SetBList and optionally SetLists, then drives it through run,
 * which registers an answer callback and shows it modally. The answers read the combo and radio
 * buttons by caption or object name and close the dialog with OK, Cancel or a key.
 */
#include "FrmSelBuilding.h"
#include "Twips.h"
#include "UnitGridTestSupport.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace UnitGridTestSupport;

namespace {

// Finds a button by its exact caption, mnemonic ampersand included; qFatal aborts the whole test
// run when none matches.
QAbstractButton *buttonOf(const FrmSelBuilding &dialog, const QString &caption)
{
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        if (button->text() == caption)
            return button;
    }
    qFatal("no button %s", qPrintable(caption));
}

QStringList comboEntries(const FrmSelBuilding &dialog)
{
    const auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("Combo1"));
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.append(combo->itemText(i));
    return entries;
}

// Shows the dialog modally, lets answer act on it, and gives what it returned.
QString run(FrmSelBuilding &dialog, std::function<void(FrmSelBuilding &)> answer)
{
    answerBuildingDialog(std::move(answer));
    dialog.exec();
    return dialog.RetBuildingIndex();
}

} // namespace

class TestFrmSelBuilding : public QObject {
    Q_OBJECT

private slots:
    void window();
    void sameNameReturnsFirst();
    void reopensWithAllBuildings();
    void emptyListOffersOnlyCancel();
};

void TestFrmSelBuilding::window()
{
    FrmSelBuilding dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Gebäude auswählen"));
    QVERIFY(dialog.isModal());
    // Twips::size converts the twip dimensions, and equal minimum and maximum sizes mean the
    // dialog cannot be resized.
    QCOMPARE(dialog.size(), Twips::size(5145, 1575));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    // Only the tool window type is accepted, and none of the system menu, minimise, maximise or
    // close hints may be set.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)));
    QVERIFY(static_cast<QPushButton *>(buttonOf(dialog, "&OK"))->isDefault());
}

void TestFrmSelBuilding::sameNameReturnsFirst()
{
    FrmSelBuilding dialog;
    // Count 3 keeps only the first three buildings, so "Zusatz" never appears.
    dialog.SetBList({makeBuilding("GAWEAP", "Waffenfabrik"), makeBuilding("GAPILE", "Kaserne"),
                     makeBuilding("NAHAND", "Kaserne"), makeBuilding("UNUSED", "Zusatz")},
                    3);

    QStringList offered;
    const QString result = run(dialog, [&offered](FrmSelBuilding &shown) {
        offered = comboEntries(shown);
        auto *combo = shown.findChild<QComboBox *>(QStringLiteral("Combo1"));
        // Combo index 1 is the second "Kaserne". The expected result "1" is the list position of
        // GAPILE, the earlier building with that name, so a chosen name maps back to its first
        // match.
        combo->setCurrentIndex(1);
        pressButton(shown, "&OK");
    });
    // Sorted, each building once, the slots beyond Count left out.
    QCOMPARE(offered, (QStringList{"Kaserne", "Kaserne", "Waffenfabrik"}));
    QCOMPARE(result, QStringLiteral("1"));
}

void TestFrmSelBuilding::reopensWithAllBuildings()
{
    FrmSelBuilding dialog;
    dialog.SetBList({makeBuilding("GAPILE", "Kaserne"), makeBuilding("NAHAND", "Hand von Nod"),
                     makeBuilding("PROC", "Raffinerie"), makeBuilding("GAWEAP", "Waffenfabrik")},
                    4);
    // The GDI choice later offers GAPILE and PROC from the second list and Nod offers NAHAND and
    // PROC from the first. "XYZ" matches no building and adds nothing.
    dialog.SetLists({"NAHAND", "PROC"}, {"PROC", "GAPILE", "XYZ"});

    QStringList gdi;
    QStringList nod;
    QString chosen = run(dialog, [&](FrmSelBuilding &shown) {
        QTest::mouseClick(buttonOf(shown, "GDI"), Qt::LeftButton);
        gdi = comboEntries(shown);
        QTest::mouseClick(buttonOf(shown, "Nod"), Qt::LeftButton);
        nod = comboEntries(shown);
        QTest::mouseClick(buttonOf(shown, "GDI"), Qt::LeftButton);
        pressButton(shown, "&OK");
    });
    QCOMPARE(gdi, (QStringList{"Kaserne", "Raffinerie"}));
    QCOMPARE(nod, (QStringList{"Hand von Nod", "Raffinerie"}));
    // Under GDI the combo starts on "Kaserne", and GAPILE sits at list position 0.
    QCOMPARE(chosen, QStringLiteral("0"));

    QStringList all;
    bool allChecked = false;
    chosen = run(dialog, [&](FrmSelBuilding &shown) {
        all = comboEntries(shown);
        // On reopening, the faction choice is back on "alle" and every building is offered again.
        allChecked = buttonOf(shown, "alle")->isChecked();
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    QVERIFY(allChecked);
    QCOMPARE(all, (QStringList{"Hand von Nod", "Kaserne", "Raffinerie", "Waffenfabrik"}));
    // Escape closes the dialog without a choice, which gives "-1".
    QCOMPARE(chosen, QStringLiteral("-1"));
}

void TestFrmSelBuilding::emptyListOffersOnlyCancel()
{
    FrmSelBuilding dialog;
    bool okEnabled = true;
    // With no buildings set, OK starts disabled, and Return does not produce a choice.
    QString result = run(dialog, [&okEnabled](FrmSelBuilding &shown) {
        okEnabled = buttonOf(shown, "&OK")->isEnabled();
        QTest::keyClick(&shown, Qt::Key_Return);
        pressButton(shown, "&Abbrechen");
    });
    QVERIFY(!okEnabled);
    QCOMPARE(result, QStringLiteral("-1"));

    // No building of the chosen faction: nothing to return until "alle" again.
    dialog.SetBList({makeBuilding("GAPILE", "Kaserne")}, 1);
    dialog.SetLists({"NAHAND"}, {"GAPILE"});
    bool okWithNod = true;
    result = run(dialog, [&okWithNod](FrmSelBuilding &shown) {
        // NAHAND is not among the buildings, so Nod offers nothing and OK is disabled.
        QTest::mouseClick(buttonOf(shown, "Nod"), Qt::LeftButton);
        okWithNod = buttonOf(shown, "&OK")->isEnabled();
        QTest::mouseClick(buttonOf(shown, "alle"), Qt::LeftButton);
        pressButton(shown, "&OK");
    });
    QVERIFY(!okWithNod);
    QCOMPARE(result, QStringLiteral("0"));
}

QTEST_MAIN(TestFrmSelBuilding)
#include "tst_frmselbuilding.moc"
