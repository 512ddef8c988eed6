#include "BatchRunner.h"
#include "CommandLine.h"
#include "ComponentRegistry.h"
#include "Startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The interface is German; so are the file dialogs, the message box buttons and the
// command line's own messages.
void useGermanQtTexts(QTranslator &qtTexts)
{
    QCoreApplication::setApplicationName(QStringLiteral("Quorvath"));
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}

int runBatch(const CommandLine &commandLine)
{
    BatchRunner batch(QCoreApplication::applicationDirPath());
    if (commandLine.mode() == CommandLine::Mode::Changes)
        return batch.PrintChanges(commandLine.fileToOpen(), commandLine.defaultsFile());
    if (commandLine.mode() == CommandLine::Mode::Check)
        return batch.PrintFindings(commandLine.fileToOpen(), commandLine.defaultsFile());
    if (commandLine.mode() == CommandLine::Mode::ExportChanges)
        return batch.ExportChanges(commandLine.fileToOpen(), commandLine.outputFile(),
                                   commandLine.defaultsFile());
    if (commandLine.mode() == CommandLine::Mode::Apply)
        return batch.ApplyChanges(commandLine.changesFile(), commandLine.fileToOpen(),
                                  commandLine.outputFile(), commandLine.defaultsFile(), commandLine.force());
    return batch.Resave(commandLine.fileToOpen(), commandLine.outputFile(), commandLine.defaultsFile());
}

// Standard error carries the program's own messages only: Qt's notes about its
// environment would mix into what scripts read.
void keepQtNotesQuiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

// The command-line modes, the help and the messages about bad arguments need no display: they
// run without a window, a widget or a platform plug-in.
int runWithoutWindow(int argc, char *argv[], const QStringList &arguments)
{
    qInstallMessageHandler(keepQtNotesQuiet);
    QCoreApplication app(argc, argv);
    QTranslator qtTexts;
    useGermanQtTexts(qtTexts);
    CommandLine commandLine;
    if (!commandLine.parse(arguments)) {
        std::fprintf(stderr, "%s\n", commandLine.errorText().toUtf8().constData());
        return 2;
    }
    if (commandLine.helpRequested()) {
        std::fprintf(stdout, "%s", commandLine.helpText().toUtf8().constData());
        return 0;
    }
    return runBatch(commandLine);
}

int runEditor(int argc, char *argv[], const CommandLine &commandLine)
{
    QApplication app(argc, argv);
    QTranslator qtTexts;
    useGermanQtTexts(qtTexts);
    // The main window hides on closing and ends the program itself a moment later.
    QApplication::setQuitOnLastWindowClosed(false);
    Startup startup(QApplication::applicationDirPath(), ComponentRegistry::defaultComponentsDir());
    if (!startup.CheckComponents())
        return 1;
    QObject::connect(&startup, &Startup::Finished, &app, &QApplication::exit);
    startup.Begin(commandLine.fileToOpen(), commandLine.defaultsFile());
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList arguments = argumentsOf(argc, argv);
    CommandLine commandLine;
    if (commandLine.parse(arguments) && !commandLine.helpRequested() &&
        commandLine.mode() == CommandLine::Mode::Editor)
        return runEditor(argc, argv, commandLine);
    return runWithoutWindow(argc, argv, arguments);
}
