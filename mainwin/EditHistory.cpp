#include "EditHistory.h"

#include "MdlRulesINI.h"
#include "WorkEditCommand.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <utility>

namespace {

// The focused field that takes typing: a text box, or a drop-down that one can type into (it
// keeps the focus itself, for its text box).
QWidget *typingFieldInFocus()
{
    QWidget *focus = QApplication::focusWidget();
    const auto *combo = qobject_cast<QComboBox *>(focus);
    return qobject_cast<QLineEdit *>(focus) || (combo && combo->isEditable()) ? focus : nullptr;
}

} // namespace

EditHistory::EditHistory(std::function<void()> refresh, QObject *parent)
    : QObject(parent), m_refresh(std::move(refresh))
{
    MdlRulesINI::WorkEditListener = [this](const WorkLineEdit &edit) { Record(edit); };
    connect(qApp, &QApplication::focusChanged, this, &EditHistory::closeStep);
}

EditHistory::~EditHistory()
{
    MdlRulesINI::WorkEditListener = nullptr;
}

void EditHistory::Clear()
{
    closeStep();
    m_stack.clear();
}

void EditHistory::MarkSaved()
{
    closeStep();
    m_stack.setClean();
}

void EditHistory::Undo()
{
    closeStep();
    m_stack.undo();
}

void EditHistory::Redo()
{
    closeStep();
    m_stack.redo();
}

void EditHistory::Record(const WorkLineEdit &edit)
{
    emit WorkFileChanged();
    if (m_applying)
        return;
    if (m_open) {
        m_open->append(edit);
        return;
    }
    auto *step = new WorkEditCommand(edit, [this] {
        m_applying = true;
        m_refresh();
        m_applying = false;
    });
    m_stack.push(step);
    m_open = step;
    m_typingField = typingFieldInFocus();
    // The changes that one action makes arrive before control returns to the event loop.
    if (!std::exchange(m_turnPending, true))
        QTimer::singleShot(0, this, &EditHistory::endTurn);
}

void EditHistory::endTurn()
{
    m_turnPending = false;
    // Typing goes on in the field that has the focus; any other action is a step of its own.
    if (!m_typingField || QApplication::focusWidget() != m_typingField)
        closeStep();
}

void EditHistory::closeStep()
{
    m_open = nullptr;
    m_typingField = nullptr;
}
