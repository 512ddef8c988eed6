// At 200 % (QT_SCALE_FACTOR=2, set by the test's environment) the editor shows its drawings from
// their double-size pictures: the toolbar's icons, a unit's picture and the default buttons.
#include "CtlUnitGrid.h"
#include "EditorWindow.h"
#include "FrmMain.h"
#include "PictureButton.h"
#include "TestWidgets.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QtTest>

using TestWidgets::child;

class TestSharpPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void toolbarIconsAreDrawnAtDoubleSize()
    {
        EditorWindow editor;
        const QIcon icon = editor.window->Toolbar1Button(FrmMain::Save)->icon();
        const QImage shown = icon.pixmap(QSize(16, 16), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = QImage(QStringLiteral(":/toolbar/save@2x.png")).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn.size(), QSize(32, 32));
        QCOMPARE(shown, drawn);
    }

    void unitPictureAndDefaultButtonsAreSharp()
    {
        EditorWindow editor;
        editor.open(editor.workFile);
        QVERIFY(editor.selectTab(QStringLiteral("Gebäude")));
        auto *grid = child<CtlUnitGrid>(*editor.window, QStringLiteral("BuildingGrid"));
        QVERIFY(grid->ShowUnitNamed(QStringLiteral("GACNST")));
        const QPixmap picture = child<QLabel>(*grid, QStringLiteral("Image1"))->pixmap();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), QSize(134, 102));
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(67, 51));

        QVERIFY(editor.selectTab(QStringLiteral("Tiberium")));
        const auto buttons = editor.window->findChild<QWidget *>(QStringLiteral("TiberiumGrid"))
                                 ->findChildren<PictureButton *>();
        QVERIFY(!buttons.isEmpty());
        const QImage button = buttons.first()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn =
            QImage(QStringLiteral(":/buttons/default@2x.png")).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(button.size(), buttons.first()->size() * 2);
        // The cross is the double-size drawing, not the small one scaled up: every opaque pixel
        // of the drawing is on the screen as drawn.
        int opaque = 0;
        for (int y = 0; y < button.height(); ++y) {
            for (int x = 0; x < button.width(); ++x) {
                if (drawn.pixelColor(x, y).alpha() < 255)
                    continue;
                ++opaque;
                QCOMPARE(button.pixelColor(x, y), drawn.pixelColor(x, y));
            }
        }
        QVERIFY(opaque > 20);
    }
};

QTEST_MAIN(TestSharpPictures)
#include "tst_sharppictures.moc"
