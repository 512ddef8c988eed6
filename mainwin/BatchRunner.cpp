/*
 * Runs the command-line modes over three rules documents held by the runner: the defaults, the
 * work file and a change file. Every mode that takes a file starts with Read, which loads the
 * defaults, then the file, then checks its required sections, and returns exit status 1 at the
 * first failure. After that a mode prints lines to standard output or writes a file through Save.
 * Messages go to standard error as UTF-8.
 */
#include "BatchRunner.h"

#include "ChangesApplier.h"
#include "ChangesExport.h"
#include "DefaultsLookup.h"
#include "DocumentComparison.h"
#include "RequiredSections.h"
#include "RulesCheck.h"
#include "RulesFileMessages.h"

#include <QCoreApplication>

#include <cstdio>
#include <utility>

namespace {

// Every byte of the line, a NUL in a value included.
void printLine(const QString &line)
{
    // Written with fwrite and the byte count, because a %s format would stop at the first NUL.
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
    // A notice is printed even when the defaults loaded; only a failed load stops the run.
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
    // A file that lacks the sections the pages need is refused here, as the editor refuses it.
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
    // Each difference becomes one tab-separated line; the status is 0 even when there are none.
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
    // 0 when nothing was found, FoundSomething (3) when there was at least one finding; a failed
    // read has already returned 1.
    return findings.isEmpty() ? 0 : FoundSomething;
}

int BatchRunner::Resave(const QString &file, const QString &out, const QString &defaults)
{
    if (!Read(file, defaults))
        return 1;
    // Nothing is edited between reading and saving, so out receives the document as it was read.
    return Save(out) ? 0 : 1;
}

bool BatchRunner::Save(const QString &out)
{
    if (const RulesFileError error = m_work.Save(out); error != RulesFileError::None) {
        printError(RulesFileMessages::writeFailed(out, RulesFileMessages::reason(error, out)));
        return false;
    }
    return true;
}

int BatchRunner::ExportChanges(const QString &file, const QString &out, const QString &defaults)
{
    if (!Read(file, defaults))
        return 1;
    if (const RulesFileError error = ChangesExport(m_work, m_defaults).Write(out);
        error != RulesFileError::None) {
        printError(RulesFileMessages::writeFailed(out, RulesFileMessages::reason(error, out)));
        return 1;
    }
    return 0;
}

int BatchRunner::ApplyChanges(const QString &changes, const QString &file, const QString &out,
                              const QString &defaults, bool force)
{
    // The change file is read before the defaults and the target file, so an unreadable change
    // file fails before anything else is loaded.
    if (const RulesFileError error = m_changes.Read(changes); error != RulesFileError::None) {
        printError(RulesFileMessages::readFailed(changes, RulesFileMessages::reason(error, changes)));
        return 1;
    }
    if (!Read(file, defaults))
        return 1;
    const ChangesApplier applier(m_changes, m_defaults);
    // Conflicts are printed to standard output in every case, also when force lets the apply go
    // on.
    const QList<ChangeConflict> conflicts = applier.ConflictsWith(m_work);
    for (const ChangeConflict &conflict : conflicts)
        printLine(conflict.tabSeparated());
    // With conflicts and no force, nothing is applied or written and the status is Conflicting
    // (4).
    if (!conflicts.isEmpty() && !force) {
        printError(QCoreApplication::translate("BatchRunner",
                                               "%1 hat diese Werte schon anders geändert; %2 wurde nicht "
                                               "geschrieben. Mit --force werden die Änderungen trotzdem "
                                               "übernommen.")
                       .arg(file, out));
        return Conflicting;
    }
    // The changes go into the in-memory work document, which is then saved into out; a failed save
    // gives 1.
    applier.ApplyTo(m_work);
    return Save(out) ? 0 : 1;
}
