#pragma once

#include "RulesDocument.h"

#include <QObject>
#include <QString>
#include <memory>

class FrmMain;
class FrmSplashScreen;

// Brings the program up: checks its components, reads the default rules behind the
// splash window (from the file given, the remembered one or the program's own), then shows
// the main window and opens the file given at start.
class Startup : public QObject {
    Q_OBJECT

public:
    Startup(QString programDir, QString componentsDir);
    ~Startup() override;

    // Creates one object of each component once; shows a message naming the first one
    // that is missing or does not load, and answers false then.
    bool CheckComponents();

    // Shows the splash window; its timer does the rest. defaults: the file given with
    // "--defaults", or empty.
    void Begin(const QString &fileToOpen, const QString &defaults = QString());

    // The main window once the defaults are read; nullptr before.
    FrmMain *MainWindow() const { return m_mainWindow.get(); }

signals:
    // The program is to end with this status.
    void Finished(int exitCode);

private:
    bool checkComponent(const QString &name, QObject *object, const QString &error);
    bool ReadDefaults();
    void ShowMainWindow();

    QString m_programDir;
    QString m_componentsDir;
    QString m_fileToOpen;
    QString m_defaultsArgument;
    QString m_defaultsInUse;
    RulesDocument m_defaults;
    std::unique_ptr<FrmSplashScreen> m_splash;
    std::unique_ptr<FrmMain> m_mainWindow;
};
