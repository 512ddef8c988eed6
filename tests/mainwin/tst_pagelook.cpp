// How the pages of the main window look to a user after a file was opened: texts spelled
// and shown in full, controls drawn whole, and every text readable in a light and a dark
// palette.
#include "ChangeEntries.h"
#include "DifferenceMark.h"
#include "EditorWindow.h"
#include "FrmMain.h"
#include "MdlRulesINI.h"
#include "MessageBox.h"
#include "RulesFixture.h"
#include "TestWidgets.h"
#include "Twips.h"
#include "_ClsChangesList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QToolBar>
#include <QtTest>

using namespace MdlRulesINI;
using TestWidgets::child;

namespace {

// Grey levels between a text and its background that a user still reads without effort.
constexpr int ReadableContrast = 100;

// The Active and Inactive groups get the same colours. Disabled text is a mid grey: 0x9a is grey
// level 154 against 53 for the window colour 0x35, a distance of 101, just above ReadableContrast.
QPalette darkPalette()
{
    QPalette palette;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2d, 0x2d, 0x2d);
    const QColor text(0xee, 0xee, 0xee);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, text);
        // The frame shades are derived from the window colour. lighter(150) and darker(150) give
        // 150 percent and two thirds of its brightness.
        palette.setColor(group, QPalette::Light, window.lighter(150));
        palette.setColor(group, QPalette::Midlight, window.lighter(120));
        palette.setColor(group, QPalette::Mid, window.darker(120));
        palette.setColor(group, QPalette::Dark, window.darker(150));
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, window);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x9a, 0x9a, 0x9a));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x9a, 0x9a, 0x9a));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9a, 0x9a, 0x9a));
    return palette;
}

// The main window over a program folder with the template, after opening a copy of it.
struct OpenEditor : EditorWindow {
    // A message box shown while opening fails the test. Because QVERIFY returns from the
    // constructor, the editor is still built.
    OpenEditor()
    {
        open(workFile);
        QVERIFY(!MessageBox::lastShown());
    }

    // Clicks the tab; gives the page it shows.
    QWidget *showTab(const QString &caption) const
    {
        if (!selectTab(caption))
            return nullptr;
        // The first visible page among the eight names is the one the tab shows.
        for (const char *page : {"AlgGrid", "TiberiumGrid", "BuildingGrid", "UnitGrid", "InfantryGrid",
                                 "AircraftGrid", "WaffenGrid", "LandGrid"}) {
            if (QWidget *shown = child<QWidget>(*window, page); shown->isVisible())
                return shown;
        }
        return nullptr;
    }
};

// Where a control draws its text, in the window's coordinates.
QRect textArea(const QWidget *widget, const QWidget *window)
{
    // By default, the whole widget counts as text area.
    QRect area = widget->rect();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<const QRadioButton *>(widget);
        // For buttons, the style's contents rectangle is used instead. It leaves out the check or
        // radio indicator, so the indicator's contrast is not counted as text.
        area = widget->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, widget);
    }
    // The result is mapped into the window's coordinates to match a grab of the whole window.
    return QRect(widget->mapTo(window, area.topLeft()), area.size());
}

// The largest grey-level distance between a pixel of area and the area's most common grey,
// its background.
int textContrast(const QImage &shot, const QRect &area)
{
    QHash<int, int> counts;
    // Clipping to the image keeps pixel() within bounds. An area fully outside the image gives no
    // counts and a contrast of 0.
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[qGray(shot.pixel(x, y))];
    }
    // The most frequent grey is taken as the background. For example, if most pixels are grey 53
    // and the text pixels are 238, the contrast is 185.
    int background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(background))
            background = it.key();
    }
    int contrast = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        contrast = std::max(contrast, std::abs(it.key() - background));
    return contrast;
}

QString shownText(const QWidget *widget)
{
    // A label that shows a pixmap counts as having no text.
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->pixmap().isNull() ? label->text() : QString();
    if (const auto *button = qobject_cast<const QCheckBox *>(widget))
        return button->text();
    if (const auto *button = qobject_cast<const QRadioButton *>(widget))
        return button->text();
    // A value box that can be edited, also one marked as differing from its default; a
    // disabled one is greyed on purpose.
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->isEnabled() ? edit->text() : QString();
    // Any other widget, including push buttons, is treated as having no text to check.
    return QString();
}

// Every visible text of the page.
QStringList visibleTexts(const QWidget *page)
{
    QStringList texts;
    for (const QWidget *widget : page->findChildren<QWidget *>()) {
        // Hidden widgets and widgets with empty text are left out. The texts keep findChildren's
        // order.
        if (widget->isVisible() && !shownText(widget).isEmpty())
            texts.append(shownText(widget));
    }
    return texts;
}

// These are the captions of the eight tabs, used to build a light and a dark row for each.
const QStringList Tabs{"Allgemein",  "Tiberium",  "Gebäude", "Einheiten",
                       "Infanterie", "Flugzeuge", "Waffen",  "Gelände"};

} // namespace

class TestPageLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Quorvath"));
        RulesFixture::useSampleDefaults();
        // The light palette is stored before any test changes it, so cleanup can bring it back.
        m_lightPalette = QApplication::palette();
    }

    // Clearing the last shown box means OpenEditor's check only sees boxes from the current test.
    void init() { MessageBox::resetLastShown(); }
    // Restoring the light palette after each test keeps a dark test from spilling into the next
    // one.
    void cleanup() { QApplication::setPalette(m_lightPalette); }

    void toolbarTooltipsAreTheButtonTexts()
    {
        OpenEditor editor;
        QToolBar *toolbar = child<QToolBar>(*editor.window, "Toolbar1");
        for (int index : {FrmMain::New, FrmMain::Open, FrmMain::Save, FrmMain::SaveAs, FrmMain::Overview,
                          FrmMain::Close}) {
            QAction *action = editor.window->Toolbar1Button(index);
            QCOMPARE(toolbar->widgetForAction(action)->toolTip(), action->text());
        }
        // Beyond matching its action, the SaveAs tooltip must also read exactly "Speichern
        // unter...".
        QCOMPARE(toolbar->widgetForAction(editor.window->Toolbar1Button(FrmMain::SaveAs))->toolTip(),
                 QStringLiteral("Speichern unter..."));
    }

    void categoryCaptionsFitTheirBox()
    {
        OpenEditor editor;
        editor.showTab(QStringLiteral("Allgemein"));
        // The first combo box found under the window is measured as the category box.
        auto *combo = editor.window->findChild<QComboBox *>();
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // The edit field is measured as for a non-editable combo. Each item's text must fit its
        // width without being cut.
        option.editable = false;
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i)
            QVERIFY2(combo->fontMetrics().horizontalAdvance(combo->itemText(i)) <= field.width(),
                     qPrintable(combo->itemText(i)));
    }

    void fixedTextsAreSpelledRight_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("misspelled");

        QTest::newRow("tracked vehicles") << "Gelände"
                                          << "Ketten-Fahrzeuge:"
                                          << "Ketten-Fahzeuge:";
        QTest::newRow("amphibious vehicles") << "Gelände"
                                             << "Amphibienfahrzeuge:"
                                             << "Amphiebienfahrzeuge:";
        QTest::newRow("grass") << "Gelände"
                               << "Normales Gras"
                               << "Normales Grass";
        QTest::newRow("vehicle passengers") << "Einheiten"
                                            << "Passagiere:"
                                            << "Pasagiere:";
        QTest::newRow("aircraft passengers") << "Flugzeuge"
                                             << "Passagiere:"
                                             << "Pasagiere:";
        QTest::newRow("powered") << "Gebäude"
                                 << "Braucht Strom, damit es funktioniert"
                                 << "Braucht Strom, damit es Funktioniert";
        QTest::newRow("vein hole size") << "Tiberium"
                                        << "Maximale Größe des Tiberiumabfalls"
                                        << "Maximale grösse des Tiberiumabfalls";
    }

    void fixedTextsAreSpelledRight()
    {
        QFETCH(QString, tab);
        QFETCH(QString, text);
        QFETCH(QString, misspelled);
        OpenEditor editor;
        const QStringList texts = visibleTexts(editor.showTab(tab));
        // On failure, all visible texts of the page are printed, joined by '|'.
        QVERIFY2(texts.contains(text), qPrintable(texts.join(u'|')));
        QVERIFY(!texts.contains(misspelled));
    }

    void tiberiumOptionsShowTheirCircle()
    {
        OpenEditor editor;
        QWidget *page = editor.showTab(QStringLiteral("Tiberium"));
        const QList<QRadioButton *> options = page->findChildren<QRadioButton *>();
        QCOMPARE(options.size(), 2);
        for (const QRadioButton *option : options) {
            QStyleOptionButton style;
            style.initFrom(option);
            const QRect circle =
                option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
            // The radio indicator's rectangle must lie inside the button, or part of the circle
            // would be cut off.
            QVERIFY2(option->rect().contains(circle), qPrintable(option->text()));
        }
    }

    void terrainFrameCaptionSitsOnItsFrame()
    {
        OpenEditor editor;
        auto *frame = child<QGroupBox>(*editor.showTab(QStringLiteral("Gelände")), "Frame3");
        QCOMPARE(frame->title(), QStringLiteral("Gelände"));
        // The frame's top line, found right of the caption, runs through the caption's line
        // of text instead of below it.
        const QImage shot = frame->grab().toImage();
        // The background grey is read 8 pixels from the right edge at half the frame's height.
        const int background = qGray(shot.pixel(shot.width() - 8, shot.height() / 2));
        int line = 0;
        // The scan goes down that column to the first pixel that differs from the background by 20
        // or more. That pixel is the frame's top line. If none is found, line reaches the image
        // height and the check fails.
        while (line < shot.height() && std::abs(qGray(shot.pixel(shot.width() - 8, line)) - background) < 20)
            ++line;
        QVERIFY2(line < frame->fontMetrics().height(), qPrintable(QString::number(line)));
    }

    void everyTextIsReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("tab");
        for (const bool dark : {false, true}) {
            for (const QString &tab : Tabs)
                QTest::addRow("%s %s", dark ? "dark" : "light", qPrintable(tab)) << dark << tab;
        }
    }

    void everyTextIsReadable()
    {
        QFETCH(bool, dark);
        QFETCH(QString, tab);
        // The palette is set before the editor is built, so its widgets start out dark.
        if (dark)
            QApplication::setPalette(darkPalette());
        OpenEditor editor;
        QWidget *page = editor.showTab(tab);
        QVERIFY(page);
        // The whole window is grabbed, because textArea works in window coordinates.
        const QImage shot = editor.window->grab().toImage();
        int checked = 0;
        for (const QWidget *widget : page->findChildren<QWidget *>()) {
            const QRect area = textArea(widget, editor.window.get());
            // Widgets with blank text, hidden widgets, and text areas not fully inside the shot
            // are skipped.
            if (shownText(widget).trimmed().isEmpty() || !widget->isVisible() || !shot.rect().contains(area))
                continue;
            const int contrast = textContrast(shot, area);
            QVERIFY2(contrast >= ReadableContrast,
                     qPrintable(QStringLiteral("\"%1\": contrast %2").arg(shownText(widget)).arg(contrast)));
            ++checked;
        }
        // This makes sure at least one text was measured, so the test cannot pass with nothing
        // checked.
        QVERIFY(checked > 0);
    }

    // A check box marked as changed keeps its text readable on its tint in a dark theme.
    void markedCheckBoxReadsInADarkTheme()
    {
        QApplication::setPalette(darkPalette());
        OpenEditor editor;
        QWidget *page = editor.showTab(QStringLiteral("Gebäude"));
        QVERIFY(page);
        // The first field's check box in sight, clicked until it differs from its default.
        QCheckBox *check = nullptr;
        for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
            // The clicks land 6 pixels from the left at half height, on the indicator.
            const QPoint onTheBox(6, box->height() / 2);
            // Once a marked box is found, every later box is skipped, as are boxes whose names
            // lack "Check(" and hidden ones.
            if (check || !box->objectName().contains(QStringLiteral("Check(")) || !box->isVisible())
                continue;
            // Up to two clicks are made. One click is enough for a box whose default differs, and
            // two cover a box whose first click sets it back to its default. A click that fails
            // stops the tries.
            for (int clicks = 0; clicks < 2 && !DifferenceMark::isSet(box); ++clicks) {
                if (!TestWidgets::clickVisible(box, onTheBox))
                    break;
            }
            if (DifferenceMark::isSet(box))
                check = box;
        }
        QVERIFY(check && !check->text().isEmpty());
        const QImage shot = editor.window->grab().toImage();
        const int contrast = textContrast(shot, textArea(check, editor.window.get()));
        QVERIFY2(contrast >= ReadableContrast,
                 qPrintable(QStringLiteral("\"%1\": contrast %2").arg(check->text()).arg(contrast)));
    }

    // The default buttons' pictures lie on the page's own background, not on white squares.
    void defaultButtonsLieOnThePagesBackground_data()
    {
        QTest::addColumn<QString>("tab");
        // One row is made for each of the five tabs.
        for (const char *tab : {"Allgemein", "Tiberium", "Gebäude", "Waffen", "Gelände"})
            QTest::newRow(tab) << QString::fromUtf8(tab);
    }

    void defaultButtonsLieOnThePagesBackground()
    {
        QFETCH(QString, tab);
        QApplication::setPalette(darkPalette());
        OpenEditor editor;
        QWidget *page = editor.showTab(tab);
        QVERIFY(page);
        const QImage shot = editor.window->grab().toImage();
        int checked = 0;
        for (const QWidget *button : page->findChildren<QWidget *>()) {
            // Buttons are picked by class name through inherits(). Visible widgets of the two
            // picture-button classes are the ones tested.
            if (!(button->inherits("PictureButton") || button->inherits("UnitDefaultButton")) ||
                !button->isVisible())
                continue;
            // The picture's corner, which its cross leaves free.
            const QPoint corner = button->mapTo(editor.window.get(), QPoint(0, 0));
            // A corner that lies outside the grabbed window is not tested.
            if (!shot.rect().contains(corner))
                continue;
            // The dark window grey is 0x35, level 53. A corner at 128 or brighter shows a light
            // square behind the picture.
            QVERIFY2(qGray(shot.pixel(corner)) < 128, qPrintable(button->objectName() + QStringLiteral(": ") +
                                                                 QString::number(qGray(shot.pixel(corner)))));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    // A file with "yes" against a default "no" is recorded with its own value.
    void tiberiumSwitchRecordsTheFilesValue()
    {
        // The default is "no" only while the file is opened, and goes back to "yes" at once. The
        // record must still keep the "no" that was in force when the file was read.
        RulesFixture::defaults().SetValue(u"General", u"TiberiumSpreads", QStringLiteral("no"));
        OpenEditor editor;
        RulesFixture::defaults().SetValue(u"General", u"TiberiumSpreads", QStringLiteral("yes"));
        QCOMPARE(editor.window->Document().Value(u"General", u"TiberiumSpreads"), QStringLiteral("yes"));

        QStringList recorded;
        for (const RulesChangeType &change : ChangeEntries::all(*editor.window->GlobalChanges())) {
            // Changes are matched on their caption in Wert. Value holds the file's value, followed
            // by the default it replaces.
            if (change.Wert == QLatin1String("Tiberium breitet sich aus"))
                recorded.append(change.Value);
        }
        QCOMPARE(recorded, QStringList{"yes (statt: no)"});
    }

private:
    QPalette m_lightPalette;
};

// This creates the application and runs the slots in order, with init and cleanup around each
// test.
QTEST_MAIN(TestPageLook)
#include "tst_pagelook.moc"
