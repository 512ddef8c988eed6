#pragma once

#include "WorkLineEdit.h"

#include <QList>
#include <QUndoCommand>
#include <functional>

// One user edit on the undo stack: the changes it made to the working file, taken back or made
// again in order, after which the pages and the overview are shown anew from the working file.
class WorkEditCommand : public QUndoCommand {
public:
    using Refresh = std::function<void()>;

    WorkEditCommand(const WorkLineEdit &first, Refresh refresh);

    // A further change of the same edit (typing on in a field, a value that an edit forwards).
    void append(const WorkLineEdit &edit) { m_edits.append(edit); }

    void undo() override;
    void redo() override;

private:
    QList<WorkLineEdit> m_edits;
    Refresh m_refresh;
    bool m_made = true; // pushed after the edit was made: the stack's first redo has nothing to do
};
