/*
 * Tests the status bar control in a window sized as the load dialog places it, 3855 by 375 twips.
 * The helpers find the bar as the child whose background is filled with dark blue, and read every
 * label's caption. They also sort pixels of a grabbed image into bar blue, white and dark. Each
 * test builds a fresh ShownStatus, calls RefreshBar and checks the bar's geometry or the rendered
 * pixels. Expected widths take the holder's whole outer width, border included, as 100 percent,
 * and round half-pixels up.
 */
#include "BrixtalStatusBar.h"
#include "Twips.h"

#include <QLabel>
#include <QTest>

namespace {
// Exact colour of the bar; isBar and bar() compare against it with equality, so any shade change
// breaks every test.
const QColor BarColour(0x00, 0x00, 0xC0);

// The bar is the one child filled with its dark blue.
QWidget *bar(const BrixtalStatusBar &status)
{
    // Walks all descendants; returns null when no filled child has the bar colour, and callers
    // dereference the result unchecked after freshControlIsEmpty has proved it exists.
    const QList<QWidget *> children = status.findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->autoFillBackground() && child->palette().color(QPalette::Window) == BarColour)
            return child;
    }
    return nullptr;
}

QStringList captions(const BrixtalStatusBar &status)
{
    QStringList texts;
    const QList<QLabel *> labels = status.findChildren<QLabel *>();
    for (const QLabel *label : labels)
        texts.append(label->text());
    return texts;
}

bool isDark(QRgb pixel)
{
    // Thresholds are loose so that anti-aliased glyph edges still count as dark or white while the
    // blue bar, with blue 0xC0, counts as neither.
    return qRed(pixel) < 110 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}
bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 230 && qGreen(pixel) > 230 && qBlue(pixel) > 230;
}
bool isBar(QRgb pixel)
{
    return QColor(pixel) == BarColour;
}

// As the load dialog places it: 3855 x 375 twips.
class ShownStatus {
public:
    ShownStatus()
    {
        // The tests take 15 twips per pixel: 3855 twips give the 257-pixel ControlWidth and 375
        // twips give the 25-pixel height used below.
        status.resize(Twips::size(3855, 375));
        status.show();
        // QVERIFY inside a constructor only returns from it, so a window that never shows leaves
        // the test running on an unexposed control.
        QVERIFY(QTest::qWaitForWindowExposed(&status));
    }
    BrixtalStatusBar status;
};

constexpr int ControlWidth = 257; // 3855 twips
constexpr int Border = 2;
} // namespace

class TstBrixtalStatusBar : public QObject {
    Q_OBJECT

private slots:
    void freshControlIsEmpty();
    void barWidth_data();
    void barWidth();
    void barWiderThanHolderIsClipped();
    void percentageAloneKeepsText();
    void textIsWhiteOnBarAndDarkBesideIt();
    void wideningKeepsBarUntilNextCall();
};

void TstBrixtalStatusBar::freshControlIsEmpty()
{
    ShownStatus shown;
    // A fresh control has two labels, both empty; later tests expect both to carry the same
    // caption.
    QCOMPARE(captions(shown.status), (QStringList{QString(), QString()}));
    QVERIFY(bar(shown.status));
    QCOMPARE(bar(shown.status)->width(), 0);
    // Scans the middle row of the rendered control; no pixel may have the bar colour at zero
    // percent.
    const QImage image = shown.status.grab().toImage();
    for (int x = 0; x < image.width(); ++x)
        QVERIFY(!isBar(image.pixel(x, image.height() / 2)));
}

void TstBrixtalStatusBar::barWidth_data()
{
    QTest::addColumn<int>("prozent");
    QTest::addColumn<int>("width");
    // The holder's outer width, border included, is 100 percent.
    QTest::newRow("0") << 0 << 0;
    // Example: 1 percent of 257 is 2.57, expected as 3; 50 percent is 128.5, expected as 129.
    QTest::newRow("1") << 1 << 3;
    QTest::newRow("50") << 50 << 129;
    QTest::newRow("100") << 100 << ControlWidth;
    // Above 100 percent the bar widget grows past the control: 150 percent of 257 is 385.5,
    // expected as 386.
    QTest::newRow("150") << 150 << 386;
}

void TstBrixtalStatusBar::barWidth()
{
    QFETCH(int, prozent);
    QFETCH(int, width);

    ShownStatus shown;
    shown.status.RefreshBar(static_cast<quint8>(prozent), QStringLiteral("Lesen"));
    QCOMPARE(bar(shown.status)->width(), width);
    // The bar fills the holder's inside from top to bottom.
    QCOMPARE(bar(shown.status)->height(), 25 - 2 * Border);
}

void TstBrixtalStatusBar::barWiderThanHolderIsClipped()
{
    ShownStatus shown;
    shown.status.RefreshBar(100);
    const QImage full = shown.status.grab().toImage();
    shown.status.RefreshBar(150);
    const QImage over = shown.status.grab().toImage();

    // Drawing at 150 percent must look exactly like 100 percent, because the bar wider than its
    // holder is cut off.
    QCOMPARE(over, full);
    const int middle = full.height() / 2;
    // The first pixel inside the border and the last one, at x 254, are bar-coloured when full.
    QVERIFY(isBar(full.pixel(Border, middle)));
    QVERIFY(isBar(full.pixel(ControlWidth - Border - 1, middle)));
    // The sunken border stays whole.
    QVERIFY(!isBar(full.pixel(ControlWidth - 1, middle)));
}

void TstBrixtalStatusBar::percentageAloneKeepsText()
{
    ShownStatus shown;
    shown.status.RefreshBar(10, QStringLiteral("Regeln werden gelesen"));
    shown.status.RefreshBar(60);
    QCOMPARE(captions(shown.status),
             (QStringList{QStringLiteral("Regeln werden gelesen"), QStringLiteral("Regeln werden gelesen")}));
    // Example: 60 percent of 257 is 154.2, so 154; the one-argument call changes only the bar
    // width.
    QCOMPARE(bar(shown.status)->width(), 154);

    shown.status.RefreshBar(70, QStringLiteral("Fertig"));
    QCOMPARE(captions(shown.status), (QStringList{QStringLiteral("Fertig"), QStringLiteral("Fertig")}));
}

void TstBrixtalStatusBar::textIsWhiteOnBarAndDarkBesideIt()
{
    ShownStatus shown;
    // A long run of wide letters makes the caption reach well beyond the half-width bar, so both
    // sides are sampled.
    const QString text = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    shown.status.RefreshBar(50, text);
    const QImage image = shown.status.grab().toImage();
    const QLabel *label = shown.status.findChildren<QLabel *>().constFirst();
    // Rows are limited to the label's height and to the inside of the bottom border, whichever
    // ends first.
    const int textBottom = std::min(Border + label->height(), image.height() - Border);
    const int barEnd = Border + bar(shown.status)->width();
    // At least 20 pixels of caption past the bar's end are needed so that the dark-pixel count has
    // text to find.
    QVERIFY2(Border + label->width() > barEnd + 20, "the text must reach beyond the bar");

    int whiteOnBar = 0;
    int darkBeside = 0;
    for (int y = Border; y < textBottom; ++y) {
        for (int x = Border; x < barEnd; ++x) {
            QVERIFY2(!isDark(image.pixel(x, y)), "dark text on the bar");
            whiteOnBar += isWhite(image.pixel(x, y));
        }
        for (int x = barEnd; x < ControlWidth - Border; ++x) {
            QVERIFY2(!isBar(image.pixel(x, y)), "bar beyond its width");
            darkBeside += isDark(image.pixel(x, y));
        }
    }
    // Requiring more than 20 pixels of each kind proves that text is really drawn on both sides,
    // not only absent in the wrong colour.
    QVERIFY(whiteOnBar > 20);
    QVERIFY(darkBeside > 20);
}

void TstBrixtalStatusBar::wideningKeepsBarUntilNextCall()
{
    ShownStatus shown;
    shown.status.RefreshBar(50);
    // 7710 by 600 twips is 514 by 40 pixels; the bar height follows at once (36), but its width
    // keeps the old 129 until RefreshBar is called again, then 50 percent of 514 gives 257.
    shown.status.resize(Twips::size(7710, 600));
    QCOMPARE(bar(shown.status)->width(), 129);
    QCOMPARE(bar(shown.status)->height(), 40 - 2 * Border);
    shown.status.RefreshBar(50);
    QCOMPARE(bar(shown.status)->width(), 257);
}

QTEST_MAIN(TstBrixtalStatusBar)
#include "tst_brixtalstatusbar.moc"
