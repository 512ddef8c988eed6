// The load and save dialog shown modally over real pages, with the real status bar
// component and an in-process change list.
#include "ChangeEntries.h"
#include "ChangeRecorder.h"
#include "ClsChangesList.h"
#include "CtlUnitGrid.h"
#include "CtlValueGrid.h"
#include "EditorGrids.h"
#include "FrmLoad.h"
#include "MdlRulesINI.h"
#include "MessageBox.h"
#include "RulesFixture.h"
#include "TestFiles.h"
#include "Twips.h"

#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace MdlRulesINI;

namespace {

using Step = std::pair<int, QString>;

using TestFiles::sample;

// Reads a sample rules file through the fixture into editable lines, so a test can change single
// lines before writing the result out again.
LineArray sampleLines(const char *name)
{
    return RulesFixture::readRules(sample(name));
}

// The pages as the main window hands them to the dialog.
struct Editor : EditorGrids {
    // The document the dialog loads into. Each Editor has its own, so a test can compare its lines
    // before and after a refused load.
    RulesDocument work;
    ClsChangesList changeList;
    // The recorder reaches the change list only through this callback. The lambda captures this,
    // so the recorder must not outlive the Editor.
    ChangeRecorder changes{[this] { return &changeList; }};
    // Counts calls to EnableDocumentCommands. A successful load is expected to raise it to exactly
    // 1.
    int enabled = 0;
    // Built last in the constructor, because FrmLoad takes the finished pages when it is
    // constructed.
    std::unique_ptr<FrmLoad> dialog;

    Editor()
    {
        EditorPages pages;
        // The tests later read grids[0] and unitGrids[0] after a load, so those grids must be
        // attached to these pages before the dialog receives them.
        attachTo(pages);
        pages.GDIUnits = {"GACNST", "MCV", "E1"};
        pages.NODUnits = {"GACNST", "MCV", "E1"};
        pages.Changes = &changes;
        pages.Work = &work;
        pages.Defaults = &RulesFixture::defaults();
        pages.EnableDocumentCommands = [this] { ++enabled; };
        // The components directory comes from a build-time macro. The dialog's status bar is
        // expected to load from there as the "BrixtalStatusBar" class.
        dialog = std::make_unique<FrmLoad>(pages, QStringLiteral(QUORVATH_COMPONENTS_DIR));
    }

    // Runs one showing of the dialog and answers the steps it reported.
    QList<Step> run(bool open, const QString &fileName)
    {
        // A fresh spy is attached before exec for each showing. It captures every Progress
        // emission of this showing and none from earlier ones.
        QSignalSpy progress(dialog.get(), &FrmLoad::Progress);
        dialog->DoOpen = open;
        dialog->FileName = fileName;
        // exec blocks until the dialog finishes its operation and hides itself. No test closes it,
        // and the tests check isHidden afterwards.
        dialog->exec();
        QList<Step> steps;
        // Each emission carries the percentage and then the text, for example {10, "Speicher wird
        // zugeordnet..."}.
        for (const QList<QVariant> &step : progress)
            steps.append({step.at(0).toInt(), step.at(1).toString()});
        return steps;
    }

    // Read from the Window palette role. Loading is expected to show (0, 64, 0) and saving (128,
    // 0, 0).
    QColor background() const { return dialog->palette().color(QPalette::Window); }
    // Takes the first QLabel that findChild returns and treats it as the caption, not one of the
    // status bar's labels.
    QString caption() const { return dialog->findChild<QLabel *>()->text(); }
};

// A QVERIFY failure here returns only from this helper. It is recorded as a test failure, but the
// caller carries on.
void writeLines(const QString &path, const LineArray &lines)
{
    QVERIFY(WriteRulesFile(path, lines));
}

} // namespace

class TestFrmLoad : public QObject {
    Q_OBJECT

private slots:
    // Runs once for the whole class, so every test compares against the sample defaults.
    void initTestCase() { RulesFixture::useSampleDefaults(); }

    // Runs before each test, so lastShown reflects only message boxes shown by the current test.
    void init() { MessageBox::resetLastShown(); }

    void placesTheStatusBarComponent()
    {
        Editor editor;
        QWidget *status = editor.dialog->Status();
        QVERIFY(status);
        QCOMPARE(status->metaObject()->className(), "BrixtalStatusBar");
        // The status bar starts at 480 twips and is 375 twips tall, and 480 + 375 = 855. It
        // therefore fills the bottom edge over the dialog's full 3855-twip width.
        QCOMPARE(status->geometry(), Twips::rect(0, 480, 3855, 375));
        QCOMPARE(editor.dialog->size(), Twips::size(3855, 855));
        QVERIFY(editor.dialog->isModal());
    }

    void loadThenSaveReportEveryStepInOrder()
    {
        Editor editor;
        QTemporaryDir dir;
        const QString work = dir.filePath(QStringLiteral("work.ini"));
        // Loading reads a copy inside the temporary directory. The saved file is later written
        // next to it.
        QVERIFY(QFile::copy(sample("Newrules.ini"), work));

        const QList<Step> loading = editor.run(true, work);
        // Percentages rise from 1 to 100. The closing 100 step has no text.
        const QList<Step> expectedLoading{{1, "Lese .ini-Datei ein..."},
                                          {10, "Speicher wird zugeordnet..."},
                                          {15, "Allgemein-Teil wird ausgewertet..."},
                                          {25, "Gebäude werden aufgelistet..."},
                                          {60, "Einheiten werden aufgelistet..."},
                                          {80, "Infanteristen werden aufgelistet..."},
                                          {90, "Flugzeuge werden aufgelistet..."},
                                          {95, "Standardwerte werden verglichen..."},
                                          {100, QString()}};
        QCOMPARE(loading, expectedLoading);
        // A load that succeeds shows no message box.
        QVERIFY(!MessageBox::lastShown());
        QVERIFY(editor.dialog->isHidden());
        QCOMPARE(editor.background(), QColor(0, 64, 0));
        QCOMPARE(editor.caption(), QStringLiteral("Zindelkor wird aufgebaut..."));
        // The lines read from the file become OperationFile, and the work document receives the
        // same lines.
        QCOMPARE(editor.dialog->OperationFile, ReadRulesFile(work));
        QCOMPARE(editor.work.Lines(), editor.dialog->OperationFile);
        QCOMPARE(editor.enabled, 1);
        // Newrules.ini differs from the sample defaults, so at least one change must be recorded.
        QVERIFY(editor.changeList.Count() > 0);
        // The step without a text keeps the last text on the status bar.
        bool barShowsLastText = false;
        // Searches every label inside the status bar, because the layout of the component's labels
        // is not fixed here.
        for (const QLabel *label : editor.dialog->Status()->findChildren<QLabel *>())
            barShowsLastText |= label->text() == QLatin1String("Standardwerte werden verglichen...");
        QVERIFY(barShowsLastText);

        // A snapshot taken before saving, used to prove that saving leaves the loaded document
        // unchanged.
        const LineArray loaded = *editor.work.Lines();
        const QString target = dir.filePath(QStringLiteral("saved.ini"));
        const QList<Step> saving = editor.run(false, target);
        // With more than 4 steps, the middle part taken below holds at least 2 entries, so its
        // first and last percentages can differ.
        QVERIFY(saving.size() > 4);
        QCOMPARE(saving.first(), Step(2, "Allgemein-Daten werden ausgewertet..."));
        QCOMPARE(saving.at(saving.size() - 2), Step(85, "Schreibe .ini-Datei..."));
        QCOMPARE(saving.last(), Step(100, QString()));
        // Drops the first step and the last two. For example, [2 Allgemein, 2 Eingaben, …, 85
        // Eingaben, 85 Schreibe, 100 ""] leaves only the "Eingaben" steps from 2 to 85.
        const QList<Step> sections = saving.mid(1, saving.size() - 3);
        QCOMPARE(sections.first().first, 2);
        QCOMPARE(sections.last().first, 85);
        for (qsizetype i = 0; i < sections.size(); ++i) {
            QCOMPARE(sections[i].second, QStringLiteral("Eingaben werden ausgewertet..."));
            if (i > 0)
                QVERIFY(sections[i].first >= sections[i - 1].first);
        }
        QCOMPARE(editor.background(), QColor(128, 0, 0));
        QCOMPARE(editor.caption(), QStringLiteral("Hack wird gespeichert..."));
        QVERIFY(editor.dialog->OperationFile);
        // The file on disk, read back, must equal the lines the dialog reports as written.
        QCOMPARE(ReadRulesFile(target), editor.dialog->OperationFile);
        QCOMPARE(*editor.work.Lines(), loaded);
    }

    void refusedFileKeepsTheOpenDocument_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QList<int>>("percentages");
        // A missing file is refused right after the 1 % step. A file without the building list
        // gets as far as 10 % before it is refused.
        QTest::newRow("missing") << false << "Datei oder Ordner nicht gefunden." << QList<int>{1};
        QTest::newRow("no building list") << true << "Abschnitt [BuildingTypes] fehlt." << QList<int>{1, 10};
    }

    void refusedFileKeepsTheOpenDocument()
    {
        QFETCH(bool, readable);
        QFETCH(QString, reason);
        QFETCH(QList<int>, percentages);
        Editor editor;
        QTemporaryDir dir;
        const QString work = dir.filePath(QStringLiteral("work.ini"));
        QVERIFY(QFile::copy(sample("Newrules.ini"), work));
        // A first successful load sets up a document that the refused load must leave untouched.
        // Its lines, section count, change count, a value grid entry and the building count are
        // snapshotted below.
        editor.run(true, work);
        const OptionalLines document = editor.work.Lines();
        const qsizetype sections = editor.work.Index().size();
        const qint16 changes = editor.changeList.Count();
        const QString ratio = editor.grids[0]->GetValue(QStringLiteral("VeteranRatio"));
        const qint16 buildings = editor.unitGrids[0]->CountUnits();

        // The same rules without the building list.
        const QString refused = dir.filePath(QStringLiteral("refused.ini"));
        // For "missing", refused.ini is never written, so the path does not exist.
        if (readable) {
            LineArray lines = sampleLines("Newrules.ini");
            const qsizetype header = lines.indexOf(QStringLiteral("[BuildingTypes]"));
            QVERIFY(header >= 0);
            // Renaming the header keeps every other line as it was, so the only reason for refusal
            // is the absent [BuildingTypes] name.
            lines[header] = QStringLiteral("[Gebaeudeliste]");
            writeLines(refused, lines);
        }
        // Queues the answer to the warning that the refusal shows.
        MessageBox::setNextAnswer();
        QList<int> reported;
        for (const Step &step : editor.run(true, refused))
            reported.append(step.first);

        QCOMPARE(reported, percentages);
        QVERIFY(MessageBox::lastShown());
        QCOMPARE(MessageBox::lastShown()->icon, MessageBox::Warning);
        // The text has the form "heading\n<path>: <reason>", with the path as given to the dialog.
        QCOMPARE(MessageBox::lastShown()->text,
                 u"Datei konnte nicht gelesen werden...\n%1: %2"_qs.arg(refused, reason));
        // A refused load leaves OperationFile empty.
        QVERIFY(!editor.dialog->OperationFile);
        QVERIFY(editor.dialog->isHidden());
        QCOMPARE(editor.work.Lines(), document);
        QCOMPARE(editor.work.Index().size(), sections);
        QCOMPARE(editor.changeList.Count(), changes);
        QCOMPARE(editor.grids[0]->GetValue(QStringLiteral("VeteranRatio")), ratio);
        QCOMPARE(editor.unitGrids[0]->CountUnits(), buildings);
    }

    void unwritableTargetEmptiesOperationFile()
    {
        Editor editor;
        QTemporaryDir dir;
        const QString work = dir.filePath(QStringLiteral("work.ini"));
        QVERIFY(QFile::copy(sample("Newrules.ini"), work));
        editor.run(true, work);
        const OptionalLines document = editor.work.Lines();

        // A directory named like a rules file cannot be written as a file, which makes the save
        // fail.
        const QString folder = dir.filePath(QStringLiteral("folder.ini"));
        QVERIFY(QDir().mkdir(folder));
        MessageBox::setNextAnswer();
        const QList<Step> saving = editor.run(false, folder);
        QVERIFY(MessageBox::lastShown());
        QCOMPARE(MessageBox::lastShown()->icon, MessageBox::Warning);
        QCOMPARE(
            MessageBox::lastShown()->text,
            u"Datei konnte nicht geschrieben werden...\n%1: Die Datei lässt sich nicht schreiben."_qs.arg(
                folder));
        QVERIFY(!editor.dialog->OperationFile);
        // Even a failed save ends with the empty 100 step.
        QCOMPARE(saving.last(), Step(100, QString()));
        // The directory is still a directory afterwards, so the failed write did not replace it.
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(editor.work.Lines(), document);
    }

    void everyDifferenceIsListed()
    {
        // Every value outside the list sections differs from the defaults.
        LineArray lines = sampleLines("Defrules.ini");
        bool inList = false;
        for (QString &line : lines) {
            // A section header switches the mode. Headers ending in "Types]" are the four list
            // sections, whose entries stay untouched so that the lists still name the units.
            if (line.startsWith(u'[')) {
                inList = line.endsWith(QLatin1String("Types]"));
                continue;
            }
            // "Key=Value" becomes "Key=1Value", so "Cost=2500" turns into "Cost=12500". Name lines
            // stay as they are so that objects are described by their usual names.
            if (!inList && line.contains(u'=') && !line.startsWith(QLatin1String("Name=")))
                line.replace(u'=', QLatin1String("=1"));
        }
        QTemporaryDir dir;
        const QString work = dir.filePath(QStringLiteral("different.ini"));
        writeLines(work, lines);
        Editor editor;

        MessageBox::resetLastShown();
        const QList<Step> loading = editor.run(true, work);
        QCOMPARE(loading.last(), Step(100, QString()));
        QVERIFY(editor.dialog->OperationFile);
        QVERIFY(!MessageBox::lastShown());
        // Only a lower bound: the count must exceed 501 entries, and the check below demands each
        // expected line.
        QVERIFY(editor.changeList.Count() > 501);

        // Each key of every unit of every list, the last aircraft's too, with its default.
        const QStringList listed = ChangeEntries::described(ChangeEntries::all(editor.changeList));
        const QSet<QString> entries(listed.cbegin(), listed.cend());
        QStringList missing;
        int expected = 0;
        // Each list section paired with the category shown in the described entry.
        const std::array<std::pair<const char *, const char *>, 4> kinds{{{"BuildingTypes", "Gebäude"},
                                                                          {"VehicleTypes", "Einheiten"},
                                                                          {"InfantryTypes", "Infanterie"},
                                                                          {"AircraftTypes", "Flugzeuge"}}};
        for (const auto &[listSection, category] : kinds) {
            const OptionalLines list = editor.work.Section(QString::fromLatin1(listSection));
            // Each list entry's value is a unit identifier, and that identifier names the unit's
            // own section in the working document.
            for (const QString &entry : GetSektionKeys(list).value_or(LineArray())) {
                const QString id = GetKeyValue(list, entry).Value;
                const OptionalLines unit = GetSektion(editor.work.Lines(), editor.work.Index(), id);
                const OptionalLines defaults = RulesFixture::defaults().Section(id);
                const QString name = GetKeyValue(unit, u"Name").Value;
                for (const QString &key : GetSektionKeys(unit).value_or(LineArray())) {
                    if (key == QLatin1String("Name"))
                        continue;
                    ++expected;
                    // "Name (ID)"; a unit that the defaults lack has its values "(neu)".
                    const QString object = name.isEmpty() ? id : name + " (" + id + ")";
                    const QString value = defaults ? " (statt: " + GetKeyValue(defaults, key).Value + ")"
                                                   : QStringLiteral(" (neu)");
                    // The expected description has the form "category|object|key|value extra", for
                    // example "Gebäude|Bauhof (GACNST)|Cost|12500 (statt: 2500)".
                    const QString line = QStringList{QString::fromUtf8(category), object, key,
                                                     GetKeyValue(unit, key).Value + value}
                                             .join(u'|');
                    if (!entries.contains(line))
                        missing.append(line);
                }
            }
        }
        QVERIFY(expected > 501);
        QCOMPARE(missing, QStringList());
        // Every value reached the pages all the same.
        const QString ratio = editor.work.Value(u"General", u"VeteranRatio");
        // The changed VeteranRatio begins with the prefixed 1, and the grid must show exactly that
        // value.
        QVERIFY(ratio.startsWith(u'1'));
        QCOMPARE(editor.grids[0]->GetValue(QStringLiteral("VeteranRatio")), ratio);
    }

    // What the screen shows at the first progress step of each showing: the dialog in its
    // colour, with its caption in white, not what lay there before.
    void dialogIsOnScreenBeforeTheFirstStep()
    {
        Editor editor;
        QTemporaryDir dir;
        const QString work = dir.filePath(QStringLiteral("work.ini"));
        QVERIFY(QFile::copy(sample("Newrules.ini"), work));
        QImage seen;
        // Uses the dialog as the context object. Only the first step of a showing grabs the
        // screen, because seen is cleared before each run.
        connect(editor.dialog.get(), &FrmLoad::Progress, editor.dialog.get(), [&] {
            if (seen.isNull()) {
                const QRect area = editor.dialog->geometry();
                // grabWindow on window 0 captures whatever the screen shows inside the dialog's
                // rectangle, not the widget's own rendering.
                seen = editor.dialog->screen()
                           ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                           .toImage();
            }
        });

        // Open, save, open, so that the colour must switch each time, including back to green
        // after a save.
        for (const bool open : {true, false, true}) {
            seen = QImage();
            editor.run(open, work);
            QVERIFY(!seen.isNull());
            const QColor colour = open ? QColor(0, 64, 0) : QColor(128, 0, 0);
            // Right of the caption, above the status bar.
            QCOMPARE(seen.pixelColor(seen.width() - 4, Twips::toPixels(420)), colour);
            int white = 0;
            for (int x = 0; x < seen.width(); ++x) {
                // Counts near-white pixels (grey above 200) in the band from 120 to 375 twips.
                // More than 20 of them means the caption text was drawn.
                for (int y = Twips::toPixels(120); y < Twips::toPixels(375); ++y)
                    white += qGray(seen.pixel(x, y)) > 200 ? 1 : 0;
            }
            QVERIFY2(white > 20, "the caption is not drawn");
        }
    }
};

QTEST_MAIN(TestFrmLoad)
#include "tst_frmload.moc"
