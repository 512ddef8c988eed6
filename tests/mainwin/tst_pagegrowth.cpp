// Pages in a window larger than designed: at the design size every field stands where it was
// designed; in a larger window the fields, lists and the weapons sheet take the extra room; and
// the window and the windows beside it open next time as large as they were left.
#include "CtlValueGrid.h"
#include "EditorWindow.h"
#include "FrmMain.h"
#include "GeneralPage.h"
#include "RulesFixture.h"
#include "TestWidgets.h"
#include "Twips.h"
#include "UnitPictureRow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

using TestWidgets::child;

namespace {

// This is the designed window size in twips. At 15 twips a pixel (24000 twips being 1600 pixels,
// as noted below), 9300 twips is the 620 pixels that unitPageUsesTheWiderWindow subtracts.
constexpr int DesignWidth = 9300;
constexpr int DesignHeight = 7080;

// Each Editor opens the work file first and then resizes its window. Every test therefore measures
// pages that already show the file's values.
struct Editor : EditorWindow {
    Editor(int widthTwips, int heightTwips, WindowPlaces places = WindowPlaces::First)
        : EditorWindow(places)
    {
        open(workFile);
        window->resize(Twips::size(widthTwips, heightTwips));
        // QTRY_COMPARE waits, up to its timeout, until the window reports the asked-for size,
        // since a window system may apply a resize later. Otherwise the test fails here.
        QTRY_COMPARE(window->size(), Twips::size(widthTwips, heightTwips));
    }

    // Shows the window of a toolbar button, or of a building's "Alle Werte..." (button -1), and
    // gives it once it is exposed.
    QWidget *showToolWindow(int button, const QString &title) const
    {
        // A button of -1 clicks CmdAllValues on the shown building page through clickVisible. Any
        // other number clicks that toolbar button. Either way, a click that could not happen gives
        // null.
        const bool clicked = button < 0 ? TestWidgets::clickVisible(child<QPushButton>(
                                              *page(QStringLiteral("Gebäude"), "BuildingGrid"),
                                              QStringLiteral("CmdAllValues")))
                                        : click(button);
        if (!clicked)
            return nullptr;
        // The first visible top-level window whose title equals the one given is taken.
        for (QWidget *shown : QApplication::topLevelWidgets()) {
            if (shown->isVisible() && shown->windowTitle() == title)
                return QTest::qWaitForWindowExposed(shown) ? shown : nullptr;
        }
        return nullptr;
    }

    // The shown page of the tab.
    QWidget *page(const QString &caption, const char *name) const
    {
        // Gives null when the tab cannot be selected or the named page is not visible, so every
        // caller can check that a page really shows.
        if (!selectTab(caption))
            return nullptr;
        auto *shown = child<QWidget>(*window, QLatin1String(name));
        return shown->isVisible() ? shown : nullptr;
    }
};

} // namespace

class TestPageGrowth : public QObject {
    Q_OBJECT

private slots:
    void designSizeKeepsDesignPlaces_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("reference"); // the widget that the design places the control in
        QTest::addColumn<QString>("control");
        // The rectangle is in twips, relative to the reference widget. When the reference has the
        // page's own name, the page itself is the origin.
        QTest::addColumn<QRect>("design"); // twips
        QTest::newRow("price") << "Einheiten"
                               << "UnitGrid"
                               << "PropSubShape"
                               << "Value(0)" << QRect(2040, 1200, 1215, 285);
        QTest::newRow("owner") << "Einheiten"
                               << "UnitGrid"
                               << "PropSubShape"
                               << "DValue(3)" << QRect(5280, 1200, 1335, 315);
        QTest::newRow("weight") << "Einheiten"
                                << "UnitGrid"
                                << "UnitShape2"
                                << "UValue(0)" << QRect(1920, 0, 1215, 285);
        QTest::newRow("deploy building") << "Einheiten"
                                         << "UnitGrid"
                                         << "UnitShape2"
                                         << "UValue(7)" << QRect(4680, 840, 1815, 285);
        QTest::newRow("check box") << "Gebäude"
                                   << "BuildingGrid"
                                   << "PropSubShape"
                                   << "Check(5)" << QRect(480, 4440, 6015, 240);
        QTest::newRow("weapon list") << "Waffen"
                                     << "WaffenGrid"
                                     << "WaffenGrid"
                                     << "LstWeapons" << QRect(0, 360, 2295, 6000 - 360);
        QTest::newRow("weapon search") << "Waffen"
                                       << "WaffenGrid"
                                       << "WaffenGrid"
                                       << "TxtSearch" << QRect(0, 0, 2295, 285);
        QTest::newRow("speed") << "Gelände"
                               << "LandGrid"
                               << "LandGrid"
                               << "Perzent(0)" << QRect(5640, 1800, 820, 285);
    }

    void designSizeKeepsDesignPlaces()
    {
        QFETCH(QString, caption);
        QFETCH(QString, page);
        QFETCH(QString, reference);
        QFETCH(QString, control);
        QFETCH(QRect, design);
        Editor editor(DesignWidth, DesignHeight);
        QWidget *shown = editor.page(caption, page.toLatin1().constData());
        QVERIFY(shown);
        const auto *field = child<QWidget>(*shown, control);
        // mapTo gives the field's top-left corner in the origin's coordinates, so containers
        // between the two are counted.
        const QWidget *origin = reference == page ? shown : child<QWidget>(*shown, reference);
        const QRect placed(field->mapTo(origin, QPoint(0, 0)), field->size());
        // An exact match after Twips::rect means nothing is stretched or moved at the design size.
        QCOMPARE(placed, Twips::rect(design.x(), design.y(), design.width(), design.height()));
    }

    void unitPageUsesTheWiderWindow()
    {
        Editor design(DesignWidth, DesignHeight);
        QWidget *small = design.page(QStringLiteral("Einheiten"), "UnitGrid");
        // Both editors stay open side by side, so the two pages can be compared directly.
        Editor large(24000, 16500); // 1600 × 1100 pixels
        QWidget *big = large.page(QStringLiteral("Einheiten"), "UnitGrid");
        QVERIFY(small && big);
        const auto geometryOf = [](QWidget *page, const char *name) {
            const auto *field = child<QWidget>(*page, QLatin1String(name));
            return QRect(field->mapTo(page, QPoint(0, 0)), field->size());
        };
        const int extra = big->width() - small->width();
        // The window grows by 24000 - 9300 = 14700 twips, which is 980 pixels. The page must grow
        // by all of it: 1600 - 620.
        QCOMPARE(extra, 1600 - 620);
        // Left column: value boxes widen; right column: moves right and widens.
        QVERIFY(geometryOf(big, "Value(0)").width() >= geometryOf(small, "Value(0)").width() + extra / 4);
        QVERIFY(geometryOf(big, "DValue(3)").x() >= geometryOf(small, "DValue(3)").x() + extra / 4);
        QVERIFY(geometryOf(big, "DValue(3)").width() >= geometryOf(small, "DValue(3)").width() + extra / 4);
        // Check boxes reach to the wider page's right side.
        QVERIFY(geometryOf(big, "Check(7)").right() > big->width() * 3 / 4);
        // The right column still ends inside the page.
        QVERIFY(geometryOf(big, "DValue(3)").right() < big->width());

        // The unit list names the units beside their pictures.
        const auto *row = child<UnitPictureRow>(*big, QStringLiteral("UImage(1)"));
        QVERIFY(row->BesideLabel()->isVisible());
        // The part of the row's tooltip before its first ": " must appear in the label beside the
        // picture.
        QVERIFY(row->BesideLabel()->text().contains(row->toolTip().section(QStringLiteral(": "), 0, 0)));
        // At the design size, the same row keeps its side label hidden.
        QVERIFY(!child<UnitPictureRow>(*small, QStringLiteral("UImage(1)"))->BesideLabel()->isVisible());
    }

    void weaponsPageUsesTheWiderWindow()
    {
        Editor large(24000, 16500);
        QWidget *page = large.page(QStringLiteral("Waffen"), "WaffenGrid");
        QVERIFY(page);
        const auto *list = child<QListWidget>(*page, QStringLiteral("LstWeapons"));
        // The list must be wider than its designed 2295 twips.
        QVERIFY(list->width() > Twips::toPixels(2295));
        QCOMPARE(list->geometry().bottom(), page->height() - 1);
        const auto *scroll = child<QScrollArea>(*page, QStringLiteral("WeaponSheetScroll"));
        QCOMPARE(scroll->geometry().right(), page->width() - 1);
        // The sheet widens with the scroll area, and its boxes with it.
        const auto *sheet = child<QWidget>(*page, QStringLiteral("WeaponSheet"));
        // The margins of 300 and 200 pixels demand real growth, not a difference from rounding.
        QVERIFY(sheet->width() > Twips::toPixels(6135) + 300);
        QVERIFY(child<QLineEdit>(*sheet, QStringLiteral("Damage"))->width() > Twips::toPixels(1815) + 200);
    }

    void sizeComesBackAfterRestart()
    {
        QRect left;
        {
            Editor editor(24000, 16500);
            editor.window->move(40, 30);
            QTRY_COMPARE(editor.window->pos(), QPoint(40, 30));
            left = editor.window->geometry();
            QVERIFY(!editor.window->close()); // hides at once; the program ends a tick later
        }
        // A fresh FrmMain is built without the Editor's resize. Only what the closed window left
        // behind can give it the earlier geometry.
        FrmMain again(QDir::tempPath(), QStringLiteral(QUORVATH_COMPONENTS_DIR), RulesFixture::defaults());
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.geometry(), left);
        // This guards against the comparison passing because both windows simply came up at the
        // design size.
        QVERIFY(left.size() != Twips::size(DesignWidth, DesignHeight));
    }

    // The windows beside the editor open next time where and as large as they were left.
    void toolWindowsComeBackAsLeft_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("Prüfen") << int(FrmMain::Check) << "Prüfen";
        QTest::newRow("Dateiübersicht") << int(FrmMain::Overview) << "Übersicht der Veränderungen";
        QTest::newRow("Alle Werte") << -1 << "Alle Werte - GACNST";
    }

    void toolWindowsComeBackAsLeft()
    {
        QFETCH(int, button);
        QFETCH(QString, title);
        QRect left;
        {
            Editor editor(DesignWidth, DesignHeight);
            QWidget *window = editor.showToolWindow(button, title);
            QVERIFY(window);
            // The left edge moves 15 pixels out and the top 10 pixels down, while the right and
            // bottom edges move out by 45 and 35. The window ends up 60 pixels wider and 25 pixels
            // taller.
            window->setGeometry(window->geometry().adjusted(-15, 10, 45, 35));
            left = window->geometry();
            // The test waits until the window reports the new geometry before closing it.
            QTRY_COMPARE(window->geometry(), left);
            window->close();
        }
        // The first editor uses the default WindowPlaces::First, and this one uses Kept.
        Editor again(DesignWidth, DesignHeight, Editor::WindowPlaces::Kept);
        QWidget *window = again.showToolWindow(button, title);
        QVERIFY(window);
        QCOMPARE(window->geometry(), left);
    }

    void longKeyNamesShowWholeInAWiderWindow()
    {
        Editor large(24000, 16500);
        auto *general = qobject_cast<GeneralPage *>(large.page(QStringLiteral("Allgemein"), "AlgGrid"));
        QVERIFY(general);
        int names = 0;
        for (int category = 0; category < GeneralPage::CategoryCount; ++category) {
            // Each category is selected in turn before the labels of its grid are measured.
            general->Combo1()->setCurrentIndex(category);
            const QList<QLabel *> labels = general->VGrid(category)->findChildren<QLabel *>();
            for (const QLabel *label : labels) {
                if (!label->text().endsWith(QLatin1String("Coefficient")) || !label->font().bold())
                    continue;
                ++names;
                // A label at least as wide as its text's advance shows the whole name.
                QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                         qPrintable(label->text()));
            }
        }
        // If no bold "Coefficient" labels were found, the loop above would check nothing.
        QVERIFY(names >= 3); // WorstLowPowerBuildRateCoefficient among them
    }
};

QTEST_MAIN(TestPageGrowth)
#include "tst_pagegrowth.moc"
