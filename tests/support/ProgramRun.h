#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a program run as a separate process did: its exit and everything it printed.
struct ProgramRun {
    bool finishedNormally = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    bool succeeded() const { return finishedNormally && exitCode == 0; }

    // Runs program in workDir and waits for it; one that does not end within timeoutMs is
    // killed and says so on err.
    static ProgramRun of(const QString &program, const QStringList &arguments, const QString &workDir,
                         const QProcessEnvironment &environment, int timeoutMs);
};
