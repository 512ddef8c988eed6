#include "EditHistory.h"

#include "RulesDocument.h"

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

EditHistory::EditHistory(RulesDocument &document, QObject *parent) : QObject(parent), m_document(document)
{
    connect(&m_document, &RulesDocument::StepOpened, this, &EditHistory::stepOpened);
    connect(qApp, &QApplication::focusChanged, this, &EditHistory::closeStep);
}

void EditHistory::stepOpened()
{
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
    m_typingField = nullptr;
    m_document.CloseStep();
}
