// The rules check ("Prüfen", "quorvath --check") over generated mods of growing size: it runs
// after every open, so it must stay well below what a user notices.
#include "GeneratedFiles.h"
#include "RulesCheck.h"

#include <benchmark/benchmark.h>

using namespace MdlRulesINI;

namespace {

void Check(benchmark::State &state)
{
    const QString path =
        GeneratedFiles::instance().path(int(state.range(0)), RulesFileGenerator::Variant::Work);
    const OptionalLines lines = ReadRulesFile(path);
    if (!lines)
        qFatal("cannot read %s", qPrintable(path));
    SektionIndex index;
    BuildSektionIndex(*lines, index);
    qsizetype findings = 0;
    for (auto _ : state) {
        const QList<RulesFinding> found = RulesCheck::Run(lines, index);
        findings = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["lines"] = double(lines->size());
    state.counters["findings"] = double(findings);
}

} // namespace

BENCHMARK(Check)->Arg(3000)->Arg(12000)->Arg(24000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
