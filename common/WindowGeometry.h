#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Keeps a window's size and place in the user's settings from one run to the next.
class WindowGeometry : public QObject {
    Q_OBJECT

public:
    // Gives window the geometry stored under name; false, and nothing changes, when none is
    // stored. From now on the geometry is stored whenever the window hides.
    static bool Remember(QWidget *window, const QString &name);
    // The settings group that holds every window's geometry.
    static QString Group() { return QStringLiteral("Fenster"); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowGeometry(QWidget *window, QString key);

    QString m_key;
};
