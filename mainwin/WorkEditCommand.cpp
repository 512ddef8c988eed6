/*
 * Holds the working-file line edits of one undo step and replays them through MdlRulesINI, then
 * calls the refresh callback after each undo or redo.
 */
#include "WorkEditCommand.h"

#include "MdlRulesINI.h"

#include <utility>

WorkEditCommand::WorkEditCommand(const WorkLineEdit &first, Refresh refresh)
    : m_edits{first}, m_refresh(std::move(refresh))
{
    setText(QStringLiteral("Bearbeiten"));
}

void WorkEditCommand::undo()
{
    // Reverse order, so a line changed twice is restored to its first state.
    for (auto edit = m_edits.crbegin(); edit != m_edits.crend(); ++edit)
        MdlRulesINI::UndoWorkEdit(*edit);
    m_refresh();
}

void WorkEditCommand::redo()
{
    // The flag is cleared, so only the first redo is skipped.
    if (std::exchange(m_made, false))
        return;
    for (const WorkLineEdit &edit : m_edits)
        MdlRulesINI::RedoWorkEdit(edit);
    m_refresh();
}
