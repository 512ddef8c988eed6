/*
 * Loads the status bar control as a plugin through ComponentRegistry, the way the load dialog
 * reaches it. One test creates it by class name under a host widget and drives RefreshBar only
 * through QMetaObject::invokeMethod, checking captions and the width of the dark-blue bar. The
 * other checks that the class id and the class name lead to the same plugin file, and that
 * creating by id parents the object to the host. The bar and captions helpers repeat those of the
 * direct control test for a plain QWidget.
 */
#include "ComponentRegistry.h"
#include "PellomarIds.h"

#include <QLabel>
#include <QTest>

namespace {
QWidget *bar(const QWidget &status)
{
    const QList<QWidget *> children = status.findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->autoFillBackground() &&
            child->palette().color(QPalette::Window) == QColor(0x00, 0x00, 0xC0))
            return child;
    }
    return nullptr;
}

QStringList captions(const QWidget &status)
{
    QStringList texts;
    const QList<QLabel *> labels = status.findChildren<QLabel *>();
    for (const QLabel *label : labels)
        texts.append(label->text());
    return texts;
}
} // namespace

// The load dialog knows the control only by its class and calls it by name.
class TstPellomarPlugin : public QObject {
    Q_OBJECT

private slots:
    void createdByClassNameAndCalledByName();
    void foundByClassId();
};

void TstPellomarPlugin::createdByClassNameAndCalledByName()
{
    QWidget host;
    host.resize(400, 100);
    // The registry searches the components folder fixed when the tests are built.
    const ComponentRegistry registry(QStringLiteral(QUORVATH_COMPONENTS_DIR));
    QString error;
    // On failure the registry fills error, which QVERIFY2 prints.
    QObject *object = registry.createByClassName(QString::fromLatin1(PellomarIds::ClassName), &host, &error);
    QVERIFY2(object, qPrintable(error));
    auto *status = qobject_cast<QWidget *>(object);
    QVERIFY(status);
    QCOMPARE(status->parentWidget(), &host);
    // The created object must be the real control class, not a wrapper around it.
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), QStringLiteral("BrixtalStatusBar"));
    status->resize(257, 25);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // Calling by name works only if RefreshBar is known to the meta-object with these exact
    // argument types; invokeMethod returns false otherwise.
    QVERIFY(QMetaObject::invokeMethod(object, "RefreshBar", Q_ARG(quint8, 50), Q_ARG(QString, "Speichern")));
    QCOMPARE(captions(*status), (QStringList{QStringLiteral("Speichern"), QStringLiteral("Speichern")}));
    // At 257 pixels wide, 50 percent is 128.5, expected as 129.
    QCOMPARE(bar(*status)->width(), 129);

    QVERIFY(QMetaObject::invokeMethod(object, "RefreshBar", Q_ARG(quint8, 100)));
    // The call without a text leaves the earlier caption on both labels.
    QCOMPARE(captions(*status), (QStringList{QStringLiteral("Speichern"), QStringLiteral("Speichern")}));
    QCOMPARE(bar(*status)->width(), 257);
}

void TstPellomarPlugin::foundByClassId()
{
    const ComponentRegistry registry(QStringLiteral(QUORVATH_COMPONENTS_DIR));
    // An empty path would mean no plugin declares the id, and the comparison below would pass on
    // two empty strings.
    QVERIFY(!registry.pluginPathForClassId(PellomarIds::BrixtalStatusBar).isEmpty());
    QCOMPARE(registry.pluginPathForClassId(PellomarIds::BrixtalStatusBar),
             registry.pluginPathForClassName(QString::fromLatin1(PellomarIds::ClassName)));
    QString error;
    QWidget host;
    QObject *object = registry.createByClassId(PellomarIds::BrixtalStatusBar, &host, &error);
    QVERIFY2(object, qPrintable(error));
    QCOMPARE(object->parent(), &host);
}

QTEST_MAIN(TstPellomarPlugin)
#include "tst_pellomarplugin.moc"
