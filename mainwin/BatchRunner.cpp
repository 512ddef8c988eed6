#include "BatchRunner.h"

#include "DefaultsLookup.h"
#include "DocumentComparison.h"
#include "RequiredSections.h"
#include "RulesCheck.h"
#include "RulesFileMessages.h"

#include <cstdio>
#include <utility>

namespace {

// Every byte of the line, a NUL in a value included.
void printLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

void printError(const QString &message)
{
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

} // namespace

BatchRunner::BatchRunner(QString programDir) : m_programDir(std::move(programDir)) {}

bool BatchRunner::Read(const QString &file, const QString &defaults)
{
    const DefaultsLookup::Outcome outcome = DefaultsLookup(m_programDir).Load(defaults, m_defaults);
    if (!outcome.notice.isEmpty())
        printError(outcome.notice);
    if (!outcome.loaded) {
        printError(outcome.error);
        return false;
    }
    if (const RulesFileError error = m_work.Read(file); error != RulesFileError::None) {
        printError(RulesFileMessages::readFailed(file, RulesFileMessages::reason(error, file)));
        return false;
    }
    if (const QString refusal = RequiredSections::RefusalReason(m_work.Lines(), m_work.Index());
        !refusal.isEmpty()) {
        printError(RulesFileMessages::readFailed(file, refusal));
        return false;
    }
    return true;
}

int BatchRunner::PrintChanges(const QString &file, const QString &defaults)
{
    if (!Read(file, defaults))
        return 1;
    const DocumentComparison comparison({m_work.Lines(), m_work.Index()},
                                        {m_defaults.Lines(), m_defaults.Index()});
    for (const RulesChangeType &change : comparison.Differences())
        printLine(change.tabSeparated());
    return 0;
}

int BatchRunner::PrintFindings(const QString &file, const QString &defaults)
{
    if (!Read(file, defaults))
        return 1;
    const DocumentView defaultRules{m_defaults.Lines(), m_defaults.Index()};
    const QList<RulesFinding> findings = RulesCheck::Run(m_work.Lines(), m_work.Index(), &defaultRules);
    for (const RulesFinding &finding : findings)
        printLine(finding.tabSeparated());
    return findings.isEmpty() ? 0 : FoundSomething;
}

int BatchRunner::Resave(const QString &file, const QString &out, const QString &defaults)
{
    if (!Read(file, defaults))
        return 1;
    if (const RulesFileError error = m_work.Save(out); error != RulesFileError::None) {
        printError(RulesFileMessages::writeFailed(out, RulesFileMessages::reason(error, out)));
        return 1;
    }
    return 0;
}
