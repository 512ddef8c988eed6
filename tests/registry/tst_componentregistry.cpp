/*
 * Checks ComponentRegistry, which finds component plugins in a folder and creates their objects by
 * class id or class name. Each test builds a registry over a folder: the built components folder,
 * a temporary one that does not exist, or one holding a file that is no plugin. It then asks the
 * registry for an object or a plugin path and checks either the change list it created or the
 * error text. Created objects come with no parent, so each test takes ownership in a
 * std::unique_ptr. Error texts must name the folder, the class asked for and, where it applies,
 * the failing file or interface.
 */
#include "ComponentRegistry.h"
#include "TamblorIds.h"
#include "_ClsChangesList.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class TestComponentRegistry : public QObject {
    Q_OBJECT

private slots:
    // Rows run the same check once through createByClassId and once through createByClassName.
    void createsChangeList_data();
    void createsChangeList();
    void createsInterfaceByClassId();
    void pluginMetadataCarriesTheIds();
    void missingFolder();
    void unknownClass_data();
    void unknownClass();
    void fileThatIsNoPlugin();
    void objectWithoutTheInterface();
};

void TestComponentRegistry::createsChangeList_data()
{
    QTest::addColumn<bool>("byClassId");
    QTest::newRow("class id") << true;
    QTest::newRow("class name") << false;
}

void TestComponentRegistry::createsChangeList()
{
    QFETCH(bool, byClassId);

    const ComponentRegistry registry(QUORVATH_COMPONENTS_DIR);
    QString error;
    // A null parent is passed, so the object has no parent (checked below) and the unique_ptr
    // alone deletes it.
    std::unique_ptr<QObject> object(
        byClassId ? registry.createByClassId(TamblorIds::ClsChangesList, nullptr, &error)
                  : registry.createByClassName(TamblorIds::ClassName, nullptr, &error));
    QVERIFY2(object, qPrintable(error));
    QVERIFY(error.isEmpty());
    QVERIFY(!object->parent());

    // The created QObject must be usable as the change list, and one added change is read back to
    // show that it works.
    auto *list = qobject_cast<_ClsChangesList *>(object.get());
    QVERIFY(list);
    QCOMPARE(list->AddChange("Gelände", "Wasser", "Bebaubar", "no"), ComponentError::None);
    QCOMPARE(list->Count(), 1);
    RulesChangeType change;
    QCOMPARE(list->GetChange(0, change), ComponentError::None);
    QCOMPARE(change.Wert, "Bebaubar");
    QCOMPARE(change.Value, "no");
}

void TestComponentRegistry::createsInterfaceByClassId()
{
    const ComponentRegistry registry(QUORVATH_COMPONENTS_DIR);
    QString error;
    // createInterface returns the interface pointer, not the QObject, so dynamic_cast below gets
    // back the QObject that a unique_ptr can delete.
    _ClsChangesList *first =
        registry.createInterface<_ClsChangesList>(TamblorIds::ClsChangesList, nullptr, &error);
    QVERIFY2(first, qPrintable(error));
    std::unique_ptr<QObject> firstObject(dynamic_cast<QObject *>(first));
    _ClsChangesList *second =
        registry.createInterface<_ClsChangesList>(TamblorIds::ClsChangesList, nullptr, &error);
    QVERIFY2(second, qPrintable(error));
    std::unique_ptr<QObject> secondObject(dynamic_cast<QObject *>(second));

    // Each call makes its own object.
    QVERIFY(first != second);
    // A change added to the first object must not show in the second, so the two objects share no
    // list.
    QCOMPARE(first->AddChange("Tiberium", "Grünes Tib.", "Wachsrate", "3"), ComponentError::None);
    QCOMPARE(first->Count(), 1);
    QCOMPARE(second->Count(), 0);
}

void TestComponentRegistry::pluginMetadataCarriesTheIds()
{
    const ComponentRegistry registry(QUORVATH_COMPONENTS_DIR);
    // Both lookups must lead to the same plugin file, which is then loaded directly to read its
    // metadata.
    const QString path = registry.pluginPathForClassId(TamblorIds::ClsChangesList);
    QVERIFY(!path.isEmpty());
    QCOMPARE(registry.pluginPathForClassName(TamblorIds::ClassName), path);

    QPluginLoader loader(path);
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    // Plugin metadata keeps the plugin's own JSON under the MetaData key, and it must carry the
    // interface id and the type library name, version and id.
    const QJsonObject data = loader.metaData().value("MetaData").toObject();
    QCOMPARE(QUuid::fromString(data.value("InterfaceId").toString()), TamblorIds::ClsChangesListInterface);
    QCOMPARE(QUuid::fromString(data.value("InterfaceId").toString()), QUuid::fromString(ClsChangesList_iid));
    const QJsonObject typeLibrary = data.value("TypeLibrary").toObject();
    QCOMPARE(typeLibrary.value("Name").toString(), TamblorIds::TypeLibraryName);
    QCOMPARE(typeLibrary.value("Version").toString(), TamblorIds::TypeLibraryVersion);
    QCOMPARE(QUuid::fromString(typeLibrary.value("Id").toString()), TamblorIds::TypeLibrary);
}

void TestComponentRegistry::missingFolder()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // The folder is never created, so the registry looks into a path that does not exist.
    const QString folder = temp.filePath("components");
    const ComponentRegistry registry(folder);

    QString error;
    QVERIFY(!registry.createByClassId(TamblorIds::ClsChangesList, nullptr, &error));
    QVERIFY2(error.contains(folder), qPrintable(error));
    QVERIFY2(error.contains(TamblorIds::ClsChangesList.toString()), qPrintable(error));
    // A null error pointer must be accepted and must still give a null result.
    QVERIFY(!registry.createInterface<_ClsChangesList>(TamblorIds::ClsChangesList, nullptr, nullptr));
}

void TestComponentRegistry::unknownClass_data()
{
    QTest::addColumn<QUuid>("classId");
    QTest::addColumn<QString>("className");
    QTest::newRow("unknown id") << QUuid::createUuid() << QString();
    QTest::newRow("null id") << QUuid() << QString();
    QTest::newRow("unknown name") << QUuid() << "Ostrevan.Unbekannt";
    // Lookup by class name is expected to be case-sensitive, so this spelling must fail.
    QTest::newRow("name differs in case") << QUuid() << "ostrevan.clschangeslist";
}

void TestComponentRegistry::unknownClass()
{
    QFETCH(QUuid, classId);
    QFETCH(QString, className);

    const ComponentRegistry registry(QUORVATH_COMPONENTS_DIR);
    QString error;
    const QObject *object = className.isEmpty() ? registry.createByClassId(classId, nullptr, &error)
                                                : registry.createByClassName(className, nullptr, &error);
    QVERIFY(!object);
    // The error names what was asked for: the id when no name is given, else the name.
    QVERIFY2(error.contains(className.isEmpty() ? classId.toString() : className), qPrintable(error));
    QVERIFY2(error.contains(QUORVATH_COMPONENTS_DIR), qPrintable(error));
}

void TestComponentRegistry::fileThatIsNoPlugin()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(QDir(temp.path()).mkdir("components"));
    const QString folder = temp.filePath("components");
    QFile garbage(folder + "/libtamblor.so");
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    // The file has a shared library's name, but its bytes are no loadable library.
    QVERIFY(garbage.write(QByteArray(4096, '\x7f') + "not a plugin") > 0);
    garbage.close();

    const ComponentRegistry registry(folder);
    QString error;
    QVERIFY(!registry.createByClassId(TamblorIds::ClsChangesList, nullptr, &error));
    QVERIFY2(error.contains(folder), qPrintable(error));
    QVERIFY2(error.contains(TamblorIds::ClsChangesList.toString()), qPrintable(error));
    // The loader's failure is reported after the file name and a colon.
    QVERIFY2(error.contains("libtamblor.so:"), qPrintable(error));
    // A file that fails to load is not given back as the plugin path.
    QVERIFY(registry.pluginPathForClassId(TamblorIds::ClsChangesList).isEmpty());
}

// A plugin interface that the change list does not implement.
class Unimplemented {
public:
    virtual ~Unimplemented() = default;
};
// Gives the type the IID string that interface casts compare, and the registry's error must quote
// it.
Q_DECLARE_INTERFACE(Unimplemented, "org.quorvath.Test.Unimplemented")

void TestComponentRegistry::objectWithoutTheInterface()
{
    const ComponentRegistry registry(QUORVATH_COMPONENTS_DIR);
    QString error;
    QVERIFY(!registry.createInterface<Unimplemented>(TamblorIds::ClsChangesList, nullptr, &error));
    QVERIFY2(error.contains("org.quorvath.Test.Unimplemented"), qPrintable(error));
    QVERIFY2(error.contains(TamblorIds::ClsChangesList.toString()), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestComponentRegistry)
#include "tst_componentregistry.moc"
