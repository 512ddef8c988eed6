#include "DocumentComparison.h"
#include "GeneratedFiles.h"
#include "MdlRulesINI.h"
#include "RecoveryStore.h"
#include "RulesDocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ini.h>
#include <sys/resource.h>

#include <atomic>

using namespace MdlRulesINI;

// Heap allocations, counted: this program's malloc, calloc and realloc stand in for the C
// library's (every library of the process calls them) and hand each request on.
namespace {
std::atomic<qint64> heapAllocations{0};
}

extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *pointer, size_t size);

void *malloc(size_t size) noexcept
{
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void *calloc(size_t count, size_t size) noexcept
{
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void *realloc(void *pointer, size_t size) noexcept
{
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}
}

namespace {

qint64 minorPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Per timed iteration: the heap allocations and the page faults (first touches of memory).
class AllocationCounters {
public:
    explicit AllocationCounters(benchmark::State &state) : m_state(state) {}
    ~AllocationCounters()
    {
        const auto perIteration = benchmark::Counter::kAvgIterations;
        m_state.counters["allocations"] = benchmark::Counter(double(heapAllocations - m_allocations), perIteration);
        m_state.counters["pagefaults"] = benchmark::Counter(double(minorPageFaults() - m_faults), perIteration);
    }

private:
    benchmark::State &m_state;
    const qint64 m_allocations = heapAllocations;
    const qint64 m_faults = minorPageFaults();
};

struct Document {
    OptionalLines lines;
    SektionIndex index;
    RulesText text;
};

// As opening does: the kept lines, the whole text for saving, the index.
Document load(const QString &path)
{
    RulesDocumentRead read = ReadRulesDocument(path);
    if (!read.Lines)
        qFatal("cannot read %s", qPrintable(path));
    Document document{std::move(read.Lines), {}, std::move(read.Text)};
    BuildSektionIndex(*document.lines, document.index);
    return document;
}

// What opening a file does: RulesDocument::Read (the kept lines, the text for saving, the index).
void ReadAndIndex(benchmark::State &state)
{
    const QString path =
        GeneratedFiles::instance().path(int(state.range(0)), RulesFileGenerator::Variant::Work);
    const AllocationCounters counters(state);
    for (auto _ : state) {
        RulesDocument document;
        if (document.Read(path) != RulesFileError::None)
            qFatal("cannot read %s", qPrintable(path));
        benchmark::DoNotOptimize(document);
    }
}

// The floor for reading: the file's bytes cut into lines, nothing decoded or dropped.
void ReadBytesAndCutLines(benchmark::State &state)
{
    const QString path =
        GeneratedFiles::instance().path(int(state.range(0)), RulesFileGenerator::Variant::Work);
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot open %s", qPrintable(path));
        const QByteArray bytes = file.readAll();
        QList<QByteArray> lines;
        qsizetype start = 0;
        for (qsizetype end = bytes.indexOf("\r\n"); end >= 0; end = bytes.indexOf("\r\n", start)) {
            lines.append(bytes.sliced(start, end - start));
            start = end + 2;
        }
        benchmark::DoNotOptimize(lines);
    }
}

// inih parsing the same file with a handler that only counts the values: the least a reader
// of INI files can do.
void InihParse(benchmark::State &state)
{
    const QByteArray path = QFile::encodeName(
        GeneratedFiles::instance().path(int(state.range(0)), RulesFileGenerator::Variant::Work));
    const ini_handler count = [](void *user, const char *, const char *, const char *) {
        ++*static_cast<int *>(user);
        return 1;
    };
    const AllocationCounters counters(state);
    for (auto _ : state) {
        int values = 0;
        if (ini_parse(path.constData(), count, &values) < 0)
            qFatal("inih cannot open %s", path.constData());
        benchmark::DoNotOptimize(values);
    }
}

// What loading asks of both documents: every listed unit's section, every key of it.
void LookupPass(benchmark::State &state)
{
    auto &files = GeneratedFiles::instance();
    const Document work = load(files.path(int(state.range(0)), RulesFileGenerator::Variant::Work));
    const Document defaults = load(files.path(int(state.range(0)), RulesFileGenerator::Variant::Defaults));
    for (auto _ : state) {
        int differences = 0;
        for (const QString list : {"BUILDINGTYPES", "VEHICLETYPES", "INFANTRYTYPES", "AIRCRAFTTYPES"}) {
            const OptionalLines listBody = GetSektion(work.lines, work.index, list);
            for (const QString &listKey : GetSektionKeys(listBody).value_or(LineArray{})) {
                const QString id = GetKeyValue(listBody, listKey).Value;
                const OptionalLines workUnit = GetSektion(work.lines, work.index, id);
                const OptionalLines defaultUnit = GetSektion(defaults.lines, defaults.index, id);
                for (const QString &key : GetSektionKeys(workUnit).value_or(LineArray{}))
                    differences += GetKeyValue(workUnit, key).Value != GetKeyValue(defaultUnit, key).Value;
            }
        }
        benchmark::DoNotOptimize(differences);
    }
}

// A generated file read and edited, with its recovery file claimed in a folder of its own.
struct EditedDocument {
    RulesDocument document;
    QTemporaryDir folder;
    RecoveryStore store{folder.path()};

    explicit EditedDocument(int keptLines)
    {
        const QString path = GeneratedFiles::instance().path(keptLines, RulesFileGenerator::Variant::Work);
        if (document.Read(path) != RulesFileError::None || !store.Claim(document.FileName()))
            qFatal("cannot read %s", qPrintable(path));
        document.SetValue(u"General", u"VeteranRatio", QStringLiteral("7"));
    }
    void write()
    {
        store.Write({document.FileName(), document.Stamp(), QDateTime::currentDateTimeUtc(), {}},
                    *document.Lines(), document.Text());
    }
};

// Keeping a recovery file, the window's thread's part: handing the document's lines and text over.
void RecoveryHandOver(benchmark::State &state)
{
    EditedDocument edited(int(state.range(0)));
    for (auto _ : state) {
        edited.write();
        state.PauseTiming();
        edited.store.Remove();
        state.ResumeTiming();
    }
}

// The whole of it: composed, encoded, checksummed and written safely on the writing thread,
// flushed to disk, then removed.
void RecoveryWrite(benchmark::State &state)
{
    EditedDocument edited(int(state.range(0)));
    for (auto _ : state) {
        edited.write();
        edited.store.Remove();
    }
}

// A generated file and its defaults of one size, read as the editor reads them.
struct GeneratedPair {
    explicit GeneratedPair(int lines)
    {
        auto &files = GeneratedFiles::instance();
        if (work.Read(files.path(lines, RulesFileGenerator::Variant::Work)) != RulesFileError::None ||
            defaults.Read(files.path(lines, RulesFileGenerator::Variant::Defaults)) != RulesFileError::None)
            qFatal("cannot read the generated files");
    }
    DocumentComparison comparison() const
    {
        return DocumentComparison({work.Lines(), work.Index()}, {defaults.Lines(), defaults.Index()});
    }

    RulesDocument work;
    RulesDocument defaults;
};

// What the window does after each keystroke in a unit's field: the change list's entries of that
// one key. A Name edit (Differences) compares the whole file.
void EntriesForOneKey(benchmark::State &state)
{
    const GeneratedPair pair(int(state.range(0)));
    const QString unit = GetKeyValue(pair.work.Section(u"BuildingTypes"), u"1").Value;
    const DocumentComparison comparison = pair.comparison();
    for (auto _ : state)
        benchmark::DoNotOptimize(comparison.EntriesFor(unit, u"Cost"));
}

void WholeComparison(benchmark::State &state)
{
    const GeneratedPair pair(int(state.range(0)));
    const DocumentComparison comparison = pair.comparison();
    for (auto _ : state)
        benchmark::DoNotOptimize(comparison.Differences());
}

} // namespace

BENCHMARK(EntriesForOneKey)->Arg(9000)->Arg(24000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeComparison)->Arg(9000)->Arg(24000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndIndex)->Arg(4000)->Arg(9000)->Arg(24000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadBytesAndCutLines)->Arg(4000)->Arg(8000)->Arg(16000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(InihParse)->Arg(4000)->Arg(9000)->Arg(24000)->Arg(32000)->Unit(benchmark::kMillisecond);
// Each hand-over waits, untimed, for its write: a fixed count keeps the run short.
BENCHMARK(RecoveryHandOver)->Arg(8000)->Arg(32000)->Iterations(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecoveryWrite)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(LookupPass)->Arg(4000)->Arg(8000)->Arg(16000)->Arg(32000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
