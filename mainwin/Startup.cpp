/*
 * Starts the program. CheckComponents creates one test object of each of the two required
 * components, checks its interface and deletes it again. Begin then shows the splash window and
 * hands it ReadDefaults as its loading step. When the splash reports the defaults loaded,
 * ShowMainWindow builds the main window; Finished reports 1 when the defaults are missing and 0
 * when the main window ends the program.
 */
#include "Startup.h"

#include "ComponentRegistry.h"
#include "DefaultsLookup.h"
#include "FrmMain.h"
#include "FrmSplashScreen.h"
#include "MessageBox.h"
#include "PellomarIds.h"
#include "TamblorIds.h"
#include "_ClsChangesList.h"

#include <QTimer>

Startup::Startup(QString programDir, QString componentsDir)
    : m_programDir(std::move(programDir)), m_componentsDir(std::move(componentsDir))
{
}

Startup::~Startup() = default;

bool Startup::CheckComponents()
{
    const ComponentRegistry registry(m_componentsDir);
    QString error;
    // The change list must be a _ClsChangesList; any other object counts as unusable even though
    // it was created.
    QObject *changesList = registry.createByClassId(TamblorIds::ClsChangesList, nullptr, &error);
    if (changesList && !qobject_cast<_ClsChangesList *>(changesList))
        error = tr("Sie bietet die Schnittstelle der Änderungsliste nicht an.");
    if (!checkComponent(tr("Änderungsliste (%1)").arg(QLatin1String(TamblorIds::ClassName)), changesList,
                        error))
        return false;

    QObject *statusBar =
        registry.createByClassName(QString::fromLatin1(PellomarIds::ClassName), nullptr, &error);
    // The status bar is checked through its meta-object for the exact RefreshBar signature it is
    // called with.
    if (statusBar && statusBar->metaObject()->indexOfMethod("RefreshBar(quint8,QString)") < 0)
        error = tr("Sie bietet die Methode RefreshBar nicht an.");
    // The first check has passed here, so error was empty when it was handed to the second
    // creation.
    return checkComponent(tr("Statusleiste (%1)").arg(QLatin1String(PellomarIds::ClassName)), statusBar,
                          error);
}

// Takes the test object; true when it is usable, else shows why not.
bool Startup::checkComponent(const QString &name, QObject *object, const QString &error)
{
    const bool usable = object && error.isEmpty();
    // The object only proves that the component loads, so it is deleted whether or not it is
    // usable.
    delete object;
    if (!usable)
        MessageBox::show(nullptr, MessageBox::Critical,
                         tr("Die Komponente %1 fehlt oder lässt sich nicht laden. Das Programm "
                            "wird beendet.\n\n%2")
                             .arg(name, error));
    return usable;
}

void Startup::Begin(const QString &fileToOpen, const QString &defaults)
{
    m_fileToOpen = fileToOpen;
    m_defaultsArgument = defaults;
    // The splash calls ReadDefaults itself and then reports DefaultsLoaded or DefaultsMissing.
    m_splash = std::make_unique<FrmSplashScreen>([this] { return ReadDefaults(); });
    connect(m_splash.get(), &FrmSplashScreen::DefaultsLoaded, this, &Startup::ShowMainWindow);
    connect(m_splash.get(), &FrmSplashScreen::DefaultsMissing, this, [this] { emit Finished(1); });
    m_splash->show();
}

bool Startup::ReadDefaults()
{
    const DefaultsLookup::Outcome outcome = DefaultsLookup(m_programDir).Load(m_defaultsArgument, m_defaults);
    // A notice is shown as a warning even when the defaults did load.
    if (!outcome.notice.isEmpty())
        MessageBox::show(m_splash.get(), MessageBox::Warning, outcome.notice);
    if (!outcome.loaded) {
        MessageBox::show(m_splash.get(), MessageBox::Critical, outcome.error);
        return false;
    }
    // The path of the defaults actually loaded is kept for the main window.
    m_defaultsInUse = outcome.path;
    return true;
}

void Startup::ShowMainWindow()
{
    m_mainWindow = std::make_unique<FrmMain>(m_programDir, m_componentsDir, m_defaults);
    m_mainWindow->SetDefaultsInUse(m_defaultsInUse);
    connect(m_mainWindow.get(), &FrmMain::ProgramEnd, this, [this] { emit Finished(0); });
    m_mainWindow->show();
    if (!m_fileToOpen.isEmpty())
        QTimer::singleShot(0, m_mainWindow.get(), [this] { m_mainWindow->OpenCommand(m_fileToOpen); });
}
