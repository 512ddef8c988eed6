/*
 * Restores a window's geometry from the user settings under Group()/name and writes it back on
 * each hide. It does this through an event filter parented to the window, so the filter lives as
 * long as the window.
 */
#include "WindowGeometry.h"

#include "UserSettings.h"

#include <QEvent>
#include <QWidget>

WindowGeometry::WindowGeometry(QWidget *window, QString key) : QObject(window), m_key(std::move(key))
{
    window->installEventFilter(this);
}

bool WindowGeometry::Remember(QWidget *window, const QString &name)
{
    auto *keeper = new WindowGeometry(window, Group() + u'/' + name);
    const QByteArray stored = userSettings().value(keeper->m_key).toByteArray();
    return !stored.isEmpty() && window->restoreGeometry(stored);
}

bool WindowGeometry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide)
        userSettings().setValue(m_key, static_cast<QWidget *>(watched)->saveGeometry());
    return QObject::eventFilter(watched, event);
}
