#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;

// The window shown while the default rules are read. Its timer runs the reading once the
// window is on screen.
class FrmSplashScreen : public QWidget {
    Q_OBJECT

public:
    // readDefaults reads the default rules, shows its own messages and answers whether the
    // program can go on.
    explicit FrmSplashScreen(std::function<bool()> readDefaults, QWidget *parent = nullptr);

signals:
    // The defaults are in memory and the window has closed.
    void DefaultsLoaded();
    // The defaults could not be read; the message has been shown and closed.
    void DefaultsMissing();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Timer1_Timer();

    std::function<bool()> m_readDefaults;
    QLabel *Label4;
    QTimer Timer1;
};
