#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

namespace TestWidgets {

// The named child of parent; the test stops when it is missing.
template <typename T> T *child(const QObject &parent, const QString &name)
{
    T *found = parent.findChild<T *>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// A caption as read, without the "&" that marks its Alt letter.
inline QString caption(const QString &text)
{
    return QString(text).remove(u'&');
}

// Clicks control where the user sees it: through its shown window at that point (its centre
// unless given), so that a control lying under another gets nothing. False, and no click,
// when something else is seen there.
inline bool clickVisible(QWidget *control, QPoint at = QPoint(-1, -1))
{
    QWidget *window = control->window();
    const QPoint point = control->mapTo(window, at.x() < 0 ? control->rect().center() : at);
    QWidget *seen = window->childAt(point);
    if (!window->windowHandle() || !seen || (seen != control && !control->isAncestorOf(seen)))
        return false;
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
    return true;
}

// Turns the mouse wheel by notches (negative: towards the user, scrolling down) over control
// where the user sees it: the widget seen at that point gets it first and, as with the
// platform's events, hands it on to its parent while none takes it. False when nothing is seen there.
inline bool wheelVisible(QWidget *control, int notches, QPoint at = QPoint(-1, -1))
{
    QWidget *window = control->window();
    const QPoint point = control->mapTo(window, at.x() < 0 ? control->rect().center() : at);
    for (QWidget *widget = window->childAt(point); widget; widget = widget->parentWidget()) {
        const QPointF local = widget->mapFrom(window, point);
        QWheelEvent event(local, window->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &event);
        if (event.isAccepted())
            return true;
    }
    return false;
}

// The value box of a value grid's row captioned key: rows create their caption first, then
// their editor. Nullptr when the grid has no such row.
inline QLineEdit *valueBoxOf(const QWidget *grid, const QString &key)
{
    const QList<QLabel *> labels = grid->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text() != key)
            continue;
        const QObjectList siblings = label->parent()->children();
        for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
            if (auto *edit = qobject_cast<QLineEdit *>(siblings.at(i)))
                return edit;
        }
    }
    return nullptr;
}

} // namespace TestWidgets
