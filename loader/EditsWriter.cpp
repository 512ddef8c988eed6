#include "EditsWriter.h"

#include "MdlRulesINI.h"

#include <cmath>
#include <utility>

EditsWriter::EditsWriter(ProgressReporter progress) : m_progress(std::move(progress)) {}

QString EditsWriter::Write() const
{
    using namespace MdlRulesINI;
    m_progress(2, QStringLiteral("Allgemein-Daten werden ausgewertet..."));
    const LineArray &lines = WorkLines.value_or(LineArray());
    QString out;
    out.reserve(WorkText.lineCount() * 24);
    qsizetype from = 0;
    const qsizetype n = WorkIndex.size() - 1;
    for (qsizetype s = 0; s <= n; ++s) {
        const double percent = n > 0 ? 2.0 + 83.0 * double(s) / double(n) : 85.0;
        m_progress(quint8(std::nearbyint(percent)), QStringLiteral("Eingaben werden ausgewertet..."));
        // Each step writes up to the next section's header; the last one to the end.
        const qsizetype to =
            s < n ? WorkText.rawLineOfKept(WorkIndex.at(s + 1).LineNR.toLongLong()) : WorkText.lineCount();
        out.append(WorkText.compose(lines, from, to));
        from = to;
    }
    out.append(WorkText.compose(lines, from, WorkText.lineCount()));
    return out;
}
