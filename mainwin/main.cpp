#include "CommandLine.h"
#include "ComponentRegistry.h"
#include "Startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvath"));
    // The main window hides on closing and ends the program itself a moment later.
    QApplication::setQuitOnLastWindowClosed(false);
    // The interface is German; so are the file dialogs and message box buttons.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    CommandLine commandLine;
    if (!commandLine.parse(QApplication::arguments())) {
        std::fprintf(stderr, "%s\n", qPrintable(commandLine.errorText()));
        return 2;
    }
    if (commandLine.helpRequested()) {
        std::fprintf(stdout, "%s", qPrintable(commandLine.helpText()));
        return 0;
    }

    Startup startup(QApplication::applicationDirPath(), ComponentRegistry::defaultComponentsDir());
    if (!startup.CheckComponents())
        return 1;
    QObject::connect(&startup, &Startup::Finished, &app, &QApplication::exit);
    startup.Begin(commandLine.fileToOpen());
    return QApplication::exec();
}
