/*
 * Composes the document's full text section by section while reporting progress from 2 to 85
 * percent.
 */
#include "EditsWriter.h"

#include "RulesDocument.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>

EditsWriter::EditsWriter(const RulesDocument &document, ProgressReporter progress)
    : m_document(document), m_progress(std::move(progress))
{
}

QString EditsWriter::Write() const
{
    const RulesText &text = m_document.Text();
    const SektionIndex &index = m_document.Index();
    m_progress(2, QCoreApplication::translate("EditsWriter", "Allgemein-Daten werden ausgewertet..."));
    const LineArray &lines = m_document.Lines().value_or(LineArray());
    QString out;
    out.reserve(text.lineCount() * 24);
    qsizetype from = 0;
    const qsizetype n = index.size() - 1;
    for (qsizetype s = 0; s <= n; ++s) {
        // Progress runs evenly over the sections: with three sections (n = 2) the steps report 2,
        // 44 and 85, since 43.5 rounds to even. A single section reports 85.
        const double percent = n > 0 ? 2.0 + 83.0 * double(s) / double(n) : 85.0;
        m_progress(quint8(std::nearbyint(percent)),
                   QCoreApplication::translate("EditsWriter", "Eingaben werden ausgewertet..."));
        // Each step writes up to the next section's header; the last one to the end.
        const qsizetype to =
            s < n ? text.rawLineOfKept(index.at(s + 1).LineNR.toLongLong()) : text.lineCount();
        out.append(text.compose(lines, from, to));
        from = to;
    }
    // With no sections the loop does nothing and this writes the whole text; otherwise from
    // already equals lineCount.
    out.append(text.compose(lines, from, text.lineCount()));
    return out;
}
