#pragma once

#include <QString>

class FrmMain;
class QWidget;

// Drives the main window as a user would (open a file, click each tab, show the change
// overview) and saves a picture of each state into one folder.
class ScreenshotTaker {
public:
    ScreenshotTaker(QString outDir, QString programDir, QString componentsDir);

    // Takes every picture; false with errorText() set at the first failure.
    bool run();
    QString errorText() const { return m_error; }

private:
    bool loadDefaults();
    bool openSample(FrmMain &window);
    bool shootTabs(FrmMain &window);
    bool shootOverview(FrmMain &window);
    bool save(QWidget &widget, const QString &fileName);
    bool fail(const QString &message);

    QString m_outDir;
    QString m_programDir;
    QString m_componentsDir;
    QString m_error;
};
