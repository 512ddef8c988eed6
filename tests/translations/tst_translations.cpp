#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QString SourceDir = QStringLiteral(QUORVATH_SOURCE_DIR);

// Every message of a .ts file that has no finished translation, as "context: source".
QStringList unfinishedMessages(const QString &tsFile)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {tsFile + QStringLiteral(": cannot be read")};
    QStringList unfinished;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            if (type == u"unfinished" || text.isEmpty())
                unfinished.append(context + QStringLiteral(": ") + source);
        }
    }
    if (xml.hasError())
        unfinished.append(tsFile + QStringLiteral(": ") + xml.errorString());
    return unfinished;
}

} // namespace

// The English texts are complete: every text of the sources has a finished translation.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // The .ts files brought up to date with the sources, as tools/update-translations.sh does:
    // a text added to the sources and not translated shows up as unfinished.
    void everySourceTextHasAFinishedTranslation_data()
    {
        QTest::addColumn<QString>("tsFile");
        QTest::newRow("program") << QStringLiteral("quorvath_en.ts");
        QTest::newRow("change list component") << QStringLiteral("tamblor_en.ts");
    }

    void everySourceTextHasAFinishedTranslation()
    {
        QFETCH(QString, tsFile);
        QTemporaryDir updated;
        QVERIFY(updated.isValid());
        QProcess update;
        update.start(QStringLiteral("bash"),
                     {SourceDir + QStringLiteral("/tools/update-translations.sh"), updated.path()});
        QVERIFY(update.waitForFinished(120000));
        QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
                 update.readAllStandardError().constData());

        const QStringList unfinished = unfinishedMessages(updated.filePath(tsFile));
        QVERIFY2(unfinished.isEmpty(),
                 qPrintable(QStringLiteral("Not translated:\n") + unfinished.join(u'\n')));
        // The committed file is the updated one: no text is missing from it or left over in it.
        QCOMPARE(unfinishedMessages(SourceDir + QStringLiteral("/translations/") + tsFile), QStringList());
        QFile committed(SourceDir + QStringLiteral("/translations/") + tsFile);
        QFile current(updated.filePath(tsFile));
        QVERIFY(committed.open(QIODevice::ReadOnly) && current.open(QIODevice::ReadOnly));
        QVERIFY2(committed.readAll() == current.readAll(),
                 "translations/ is not up to date with the sources: run tools/update-translations.sh");
    }

    // The built translations travel inside the program and inside the component.
    void translationsAreEmbedded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("english");
        QTest::newRow("program") << QStringLiteral("quorvath_en") << QByteArray("ChangeValue")
                                 << QByteArray("%1 (statt: %2)") << QStringLiteral("%1 (instead of: %2)");
        QTest::newRow("change list component")
            << QStringLiteral("tamblor_en") << QByteArray("FrmPreview")
            << QByteArray("Übersicht der Veränderungen") << QStringLiteral("Overview of the changes");
    }

    void translationsAreEmbedded()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QString, english);
        QTranslator translator;
        QVERIFY(translator.load(name, QStringLiteral(":/i18n")));
        QCOMPARE(translator.translate(context.constData(), source.constData()), english);
    }
};

QTEST_APPLESS_MAIN(TestTranslations)
#include "tst_translations.moc"
