#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;

// The window shown while the default rules are read. Its timer reads "Defrules.ini" from
// the program's folder into DefLines/DefIndex once the window is on screen.
class FrmSplashScreen : public QWidget {
    Q_OBJECT

public:
    explicit FrmSplashScreen(QString programDir, QWidget *parent = nullptr);

    // Reads and indexes the default rules from path into DefLines/DefIndex; shows the
    // error message and answers false when the file is missing, unreadable or keeps no line.
    static bool LoadDefaults(const QString &path, QWidget *messageParent = nullptr);

signals:
    // The defaults are in memory and the window has closed.
    void DefaultsLoaded();
    // The defaults could not be read; the message has been shown and closed.
    void DefaultsMissing();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Timer1_Timer();

    QString m_programDir;
    QLabel *Label4;
    QTimer Timer1;
};
