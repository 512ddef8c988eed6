#pragma once

#include "RulesDocument.h"

#include <QString>

class FrmMain;
class QWidget;

// Drives the main window as a user would (open a file, click each tab, show the change
// overview, pick units, filter the overview of a large mod) and saves a picture of each
// state into one folder.
class ScreenshotTaker {
public:
    ScreenshotTaker(QString outDir, QString programDir, QString componentsDir);

    // Takes every picture; false with errorText() set at the first failure.
    bool run();
    QString errorText() const { return m_error; }

private:
    bool loadDefaults();
    bool openSample(FrmMain &window);
    bool open(FrmMain &window, const QString &path);
    bool shootTabs(FrmMain &window);
    bool selectTab(FrmMain &window, const QString &caption);
    bool shootOverview(FrmMain &window);
    QWidget *showOverview(FrmMain &window);
    // The overview narrowed to the sample's own unit, which the defaults lack.
    bool shootNewUnitOverview(FrmMain &window);
    // The general page with that category chosen and scrolled to the key's row.
    bool shootCategory(FrmMain &window, const QString &category, const QString &key, const QString &fileName);
    // The unit of that name on the given tab, chosen in its picture column.
    bool shootUnit(FrmMain &window, const QString &tab, const QString &unitName, const QString &fileName);
    // The weapon with that id on the weapons page, scrolled down to its warhead.
    bool shootWeapon(FrmMain &window, const QString &weaponId, const QString &fileName);
    // A unit page and the weapons page at the design size and filling the screen, in a light and
    // a dark desktop theme.
    bool shootLayouts();
    // The table that the shown "Alle Werte..." button opens (the first one on the weapons page).
    bool shootAllValues(FrmMain &window, const QString &fileName);
    // A large generated file and a mod of it that changes nearly every value.
    bool shootManyDifferences(FrmMain &window);
    bool save(QWidget &widget, const QString &fileName);
    bool fail(const QString &message);

    QString m_outDir;
    QString m_programDir;
    QString m_componentsDir;
    RulesDocument m_defaults;
    QString m_error;
};
