#pragma once

#include "WorkLineEdit.h"

#include <QObject>
#include <QPointer>
#include <QUndoStack>
#include <functional>

class QWidget;
class WorkEditCommand;

// The undo history of the open document. Every change of the working file becomes part of a
// step: the changes of one user action form one step, and so does typing in one field until
// the focus leaves it.
class EditHistory : public QObject {
    Q_OBJECT

public:
    // refresh shows the pages and the overview anew from the working file after an undo or redo.
    explicit EditHistory(std::function<void()> refresh, QObject *parent = nullptr);
    ~EditHistory() override;

    QUndoStack &Stack() { return m_stack; }

    // A new document: a new, empty history, clean.
    void Clear();
    // The working file was saved: this state is the clean one, and the next edit is a new step.
    void MarkSaved();
    void Undo();
    void Redo();

signals:
    // The working file was changed by an edit, as the change is made.
    void WorkFileChanged();

private:
    void Record(const WorkLineEdit &edit);
    void closeStep();
    void endTurn();

    QUndoStack m_stack;
    std::function<void()> m_refresh;
    WorkEditCommand *m_open = nullptr; // the step that takes further changes, owned by the stack
    QPointer<QWidget> m_typingField;   // the text field whose typing m_open holds
    bool m_turnPending = false;
    bool m_applying = false;
};
