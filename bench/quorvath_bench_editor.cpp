// Opening and saving whole rules files through the main window, as the toolbar commands do:
// FrmMain::OpenRules and FrmMain::SaveRules, each showing the modal load and save dialog.
#include "FrmMain.h"
#include "GeneratedFiles.h"
#include "MdlRulesINI.h"
#include "MessageBox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace MdlRulesINI;

namespace {

struct RulesCase {
    QString name;
    QString workFile;
    QString defaultsFile;
};

FrmMain *window = nullptr;

void useDefaults(const QString &path)
{
    DefLines = ReadRulesFile(path);
    if (!DefLines)
        qFatal("cannot read %s", qPrintable(path));
    BuildSektionIndex(*DefLines, DefIndex);
}

// A load whose differences overflow the change list tells so in a message box.
bool open(const QString &path)
{
    MessageBox::setNextAnswer();
    return !window->OpenRules(path).isEmpty();
}

qsizetype unitCount()
{
    qsizetype units = 0;
    for (const QString list : {"BUILDINGTYPES", "VEHICLETYPES", "INFANTRYTYPES", "AIRCRAFTTYPES"})
        units += GetSektionKeys(GetSektion(WorkLines, WorkIndex, list)).value_or(LineArray()).size();
    return units;
}

void describe(benchmark::State &state)
{
    state.counters["lines"] = double(WorkLines ? WorkLines->size() : 0);
    state.counters["units"] = double(unitCount());
}

void Open(benchmark::State &state, const RulesCase &rules)
{
    useDefaults(rules.defaultsFile);
    for (auto _ : state) {
        if (!open(rules.workFile))
            state.SkipWithError("open failed");
    }
    describe(state);
}

void Save(benchmark::State &state, const RulesCase &rules)
{
    useDefaults(rules.defaultsFile);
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

QList<RulesCase> rulesCases()
{
    using Variant = GeneratedFiles::Variant;
    GeneratedFiles &files = GeneratedFiles::instance();
    QList<RulesCase> cases;
    for (int lines : {4000, 8000, 16000, 24000, 32000})
        cases.append(
            {QString::number(lines), files.path(lines, Variant::Work), files.path(lines, Variant::Defaults)});
    cases.append({QStringLiteral("FullSize"), files.fullSizePath(Variant::Work),
                  files.fullSizePath(Variant::Defaults)});
    const QString samples = QStringLiteral(QUORVATH_SAMPLES_DIR);
    cases.append({QStringLiteral("Newrules"), samples + QStringLiteral("/Newrules.ini"),
                  samples + QStringLiteral("/Defrules.ini")});
    return cases;
}

void registerBenchmarks(const QList<RulesCase> &cases)
{
    for (const auto &[name, function] : {std::pair{"Open", &Open}, std::pair{"Save", &Save}}) {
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvath"));
    benchmark::Initialize(&argc, argv);

    const auto mainWindow = std::make_unique<FrmMain>(QStringLiteral(QUORVATH_SAMPLES_DIR),
                                                      QStringLiteral(QUORVATH_COMPONENTS_DIR));
    window = mainWindow.get();
    window->show();
    QApplication::processEvents();

    registerBenchmarks(rulesCases());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
