#include "AltKeyGuard.h"

#include <QKeyEvent>
#include <QLineEdit>

bool AltKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Ctrl+Alt is AltGr on Windows keyboards, which types characters such as "@" and "\".
    const bool altAlone = (key->modifiers() & Qt::AltModifier) && !(key->modifiers() & Qt::ControlModifier);
    // Every text field of the program is a line edit, the editable drop-downs' included.
    return altAlone && qobject_cast<QLineEdit *>(watched) && !key->text().isEmpty();
}
