#include "BatchRunner.h"

#include "DefaultsLookup.h"
#include "FrmMain.h"
#include "MdlRulesINI.h"
#include "MessageBox.h"
#include "RulesCheck.h"
#include "Startup.h"
#include "_ClsChangesList.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace {

// Every byte of the line, a NUL in a value included.
void printLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

void printChanges(_ClsChangesList &changes)
{
    for (qint16 i = 0; i < changes.Count(); ++i) {
        RulesChangeType change;
        if (changes.GetChange(i, change) != ComponentError::None)
            break;
        printLine(change.tabSeparated());
    }
}

} // namespace

BatchRunner::BatchRunner(QString programDir, QString componentsDir)
    : m_programDir(std::move(programDir)), m_componentsDir(std::move(componentsDir))
{
    MessageBox::setConsoleOutput(true);
}

bool BatchRunner::Prepare(const QString &defaults)
{
    if (!Startup(m_programDir, m_componentsDir).CheckComponents())
        return false;
    const DefaultsLookup::Outcome outcome = DefaultsLookup(m_programDir).Load(defaults, m_defaults);
    if (!outcome.notice.isEmpty())
        MessageBox::show(nullptr, MessageBox::Warning, outcome.notice);
    if (!outcome.loaded)
        MessageBox::show(nullptr, MessageBox::Critical, outcome.error);
    return outcome.loaded;
}

std::unique_ptr<FrmMain> BatchRunner::OpenEditor(const QString &file, const QString &defaults)
{
    if (!Prepare(defaults))
        return nullptr;
    auto editor = std::make_unique<FrmMain>(m_programDir, m_componentsDir, m_defaults);
    editor->setShowsProgress(false);
    editor->setChecksOnOpen(false);
    if (editor->OpenRules(file).isEmpty())
        return nullptr;
    return editor;
}

int BatchRunner::PrintChanges(const QString &file, const QString &defaults)
{
    const std::unique_ptr<FrmMain> editor = OpenEditor(file, defaults);
    if (!editor)
        return 1;
    _ClsChangesList *changes = editor->GlobalChanges();
    if (!changes)
        return 1;
    printChanges(*changes);
    return 0;
}

int BatchRunner::PrintFindings(const QString &file, const QString &defaults)
{
    const std::unique_ptr<FrmMain> editor = OpenEditor(file, defaults);
    if (!editor)
        return 1;
    const QList<RulesFinding> findings =
        RulesCheck::Run(editor->Document().Lines(), editor->Document().Index());
    for (const RulesFinding &finding : findings)
        printLine(finding.tabSeparated());
    return findings.isEmpty() ? 0 : FoundSomething;
}

int BatchRunner::Resave(const QString &file, const QString &out, const QString &defaults)
{
    const std::unique_ptr<FrmMain> editor = OpenEditor(file, defaults);
    if (!editor)
        return 1;
    return editor->SaveRules(out).isEmpty() ? 1 : 0;
}
