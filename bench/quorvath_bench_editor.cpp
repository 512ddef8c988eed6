// Opening and saving whole rules files through the main window, as the toolbar commands do:
// FrmMain::OpenRules and FrmMain::SaveRules, each showing the modal load and save dialog;
// listing the weapons of an opened file and recording their differences, as opening does;
// and the change overview of a long change list: showing it and narrowing it by its filter.
#include "ChangeRecorder.h"
#include "FrmCheck.h"
#include "FrmMain.h"
#include "GeneratedFiles.h"
#include "MdlRulesINI.h"
#include "WeaponCatalog.h"
#include "WeaponsComparison.h"
#include "_ClsChangesList.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace MdlRulesINI;

namespace {

// name becomes the part after the slash in the benchmark's name; defaultsFile is read into the
// defaults before workFile is opened.
struct RulesCase {
    QString name;
    QString workFile;
    QString defaultsFile;
};

// Both are set in main before any benchmark runs, and are used below without checks.
FrmMain *window = nullptr;
RulesDocument *defaultRules = nullptr;

// Reads into the document that main hands to FrmMain, so the window's comparisons use these
// defaults.
void useDefaults(const QString &path)
{
    if (defaultRules->Read(path) != RulesFileError::None)
        qFatal("cannot read %s", qPrintable(path));
}

bool open(const QString &path)
{
    // OpenRules returns an empty string on failure.
    return !window->OpenRules(path).isEmpty();
}

qsizetype unitCount()
{
    qsizetype units = 0;
    for (const QString list : {"BUILDINGTYPES", "VEHICLETYPES", "INFANTRYTYPES", "AIRCRAFTTYPES"})
        units += GetSektionKeys(window->Document().Section(list)).value_or(LineArray()).size();
    return units;
}

void describe(benchmark::State &state)
{
    // Runs after the timing loop, so the counters describe the last opened document.
    state.counters["lines"] = double(window->Document().Lines().value_or(LineArray()).size());
    state.counters["units"] = double(unitCount());
}

void Open(benchmark::State &state, const RulesCase &rules)
{
    useDefaults(rules.defaultsFile);
    for (auto _ : state) {
        // Every iteration opens the same file again, so the whole open is timed each time.
        if (!open(rules.workFile))
            state.SkipWithError("open failed");
    }
    describe(state);
}

// The weapons' part of opening, on a fresh change list each time.
void Weapons(benchmark::State &state, const RulesCase &rules)
{
    useDefaults(rules.defaultsFile);
    if (!open(rules.workFile))
        state.SkipWithError("open failed");
    // The lambda asks the window for its change list on each call rather than holding one.
    ChangeRecorder changes([] { return window->GlobalChanges(); });
    for (auto _ : state) {
        // Emptying the list each time makes every Compare start from no entries instead of piling
        // them up.
        changes.Clear();
        WeaponsComparison(changes, window->Document(), *defaultRules).Compare();
    }
    describe(state);
    // Built untimed after the loop, only to report the weapon count.
    state.counters["weapons"] =
        double(WeaponCatalog::Build(window->Document().Lines(), window->Document().Index()).Weapons().size());
}

void Save(benchmark::State &state, const RulesCase &rules)
{
    useDefaults(rules.defaultsFile);
    // The saved file lives in a scratch folder removed when this function returns; every iteration
    // overwrites it.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("saved.ini"));
    if (!open(rules.workFile))
        state.SkipWithError("open failed");
    for (auto _ : state) {
        if (window->SaveRules(target).isEmpty())
            state.SkipWithError("save failed");
    }
    describe(state);
}

// The overview's entries: the differences of the 24,000-line file, then more up to this count.
constexpr int OverviewEntries = 10000;

_ClsChangesList *openWithOverviewEntries()
{
    using Variant = GeneratedFiles::Variant;
    GeneratedFiles &files = GeneratedFiles::instance();
    // The 24,000-line defaults and work files are generated on first use.
    useDefaults(files.path(24000, Variant::Defaults));
    if (!open(files.path(24000, Variant::Work)))
        return nullptr;
    _ClsChangesList *list = window->GlobalChanges();
    // Counting starts at the differences opening recorded and fills up to OverviewEntries. For
    // example, i = 45 gives unit "Einheit 2", value name "Wert 5" and value "45 (statt: 22)". So
    // each unit gets 20 value names.
    for (int i = list->Count(); list && i < OverviewEntries; ++i) {
        const QString unit = QStringLiteral("Einheit %1").arg(i / 20);
        const QString value = QStringLiteral("%1 (statt: %2)").arg(i).arg(i / 2);
        if (list->AddChange(QStringLiteral("Einheiten"), unit, QStringLiteral("Wert %1").arg(i % 20),
                            value) != 0)
            return nullptr;
    }
    return list;
}

// The overview, known by its tree: the check window has a filter field too.
QWidget *overviewWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // The tree child tells the overview apart from the check window, which also has a filter.
        if (widget->isVisible() && widget->findChild<QWidget *>(QStringLiteral("Tree")))
            return widget;
    }
    return nullptr;
}

void closeOverview()
{
    if (QWidget *overview = overviewWindow())
        overview->close();
    // Closing deletes the window later; running pending deletions now clears the shared window
    // pointer, so the next ShowWindow builds a fresh one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// From the overview command to the painted window.
void ShowOverview(benchmark::State &state)
{
    _ClsChangesList *list = openWithOverviewEntries();
    if (!list)
        state.SkipWithError("open failed");
    for (auto _ : state) {
        list->ShowWindow();
        // The timed span includes processing events, so building and painting are both measured.
        QApplication::processEvents();
        state.PauseTiming();
        // Closing is untimed so only showing counts.
        closeOverview();
        state.ResumeTiming();
    }
    state.counters["entries"] = double(list ? list->Count() : 0);
}

// One key typed into the overview's filter, or taken back, with every entry matching; the check
// window, with a filter of its own, is open as well.
void FilterKeystroke(benchmark::State &state)
{
    _ClsChangesList *list = openWithOverviewEntries();
    if (!list)
        state.SkipWithError("open failed");
    // The check window is opened first so its filter exists when the keys are sent to the
    // overview's.
    window->ShowCheck();
    list->ShowWindow();
    QApplication::processEvents();
    auto *filter = overviewWindow()->findChild<QLineEdit *>(QStringLiteral("Filter"));
    // Every added value contains "(statt: ", so both "statt" and "statt:" match all of them.
    filter->setText(QStringLiteral("statt"));
    bool typed = false;
    for (auto _ : state) {
        // Iterations alternate between adding ':' and removing it, each one keystroke, so the
        // filter text swings between "statt:" and "statt".
        if (typed)
            filter->backspace();
        else
            filter->insert(QStringLiteral(":"));
        typed = !typed;
        QApplication::processEvents();
    }
    const auto *checkFilter = window->CheckWindow()->findChild<QLineEdit *>(QStringLiteral("Filter"));
    // The keys must have reached the overview's filter: the check window is still open, its filter
    // is a different field, and it stayed empty.
    if (!window->CheckWindow()->isVisible() || filter == checkFilter || !checkFilter->text().isEmpty())
        state.SkipWithError("the keys did not go to the overview's filter");
    window->CheckWindow()->close();
    closeOverview();
}

QList<RulesCase> rulesCases()
{
    using Variant = GeneratedFiles::Variant;
    GeneratedFiles &files = GeneratedFiles::instance();
    QList<RulesCase> cases;
    // Each size uses a generated work file and defaults file of that many kept lines.
    for (int lines : {4000, 8000, 16000, 24000, 32000})
        cases.append(
            {QString::number(lines), files.path(lines, Variant::Work), files.path(lines, Variant::Defaults)});
    cases.append({QStringLiteral("FullSize"), files.fullSizePath(Variant::Work),
                  files.fullSizePath(Variant::Defaults)});
    cases.append({QStringLiteral("LargeMod"), files.largeModPath(Variant::Work),
                  files.largeModPath(Variant::Defaults)});
    // The sample pair ships with the program's sample directory rather than being generated.
    const QString samples = QStringLiteral(QUORVATH_SAMPLES_DIR);
    cases.append({QStringLiteral("Newrules"), samples + QStringLiteral("/Newrules.ini"),
                  samples + QStringLiteral("/Defrules.ini")});
    return cases;
}

void registerBenchmarks(const QList<RulesCase> &cases)
{
    // Registers every command against every case, giving names such as "Open/4000" or
    // "Save/LargeMod"; real time is used so waiting on GUI events counts.
    for (const auto &[name, function] :
         {std::pair{"Open", &Open}, std::pair{"Save", &Save}, std::pair{"Weapons", &Weapons}}) {
        for (const RulesCase &rules : cases) {
            benchmark::RegisterBenchmark(
                (QLatin1String(name) + QLatin1Char('/') + rules.name).toUtf8().constData(), function, rules)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before QApplication is built, so the window runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvath"));
    benchmark::Initialize(&argc, argv);

    // defaults lives in main's frame for the whole run; defaultRules and the window both refer to
    // it.
    RulesDocument defaults;
    defaultRules = &defaults;
    const auto mainWindow = std::make_unique<FrmMain>(QStringLiteral(QUORVATH_SAMPLES_DIR),
                                                      QStringLiteral(QUORVATH_COMPONENTS_DIR), defaults);
    window = mainWindow.get();
    window->show();
    // Processes the initial show before any timing begins.
    QApplication::processEvents();

    // rulesCases generates every file here, untimed, before any benchmark runs.
    registerBenchmarks(rulesCases());
    benchmark::RegisterBenchmark("ShowOverview/10000", ShowOverview)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("FilterKeystroke/10000", FilterKeystroke)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
