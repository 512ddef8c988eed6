/*
 * Starts a program as a separate process with the given environment and working directory and
 * waits up to timeoutMs for it. It fills a ProgramRun with exit status, exit code and both output
 * streams. A run that overruns is killed and reported only through err.
 */
#include "ProgramRun.h"

#include <QProcess>

ProgramRun ProgramRun::of(const QString &program, const QStringList &arguments, const QString &workDir,
                          const QProcessEnvironment &environment, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workDir);
    process.start(program, arguments);
    ProgramRun run;
    // waitForFinished also returns false when the program never started, which takes the same path
    // with its error text.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits again after kill so the process has ended before QProcess is destroyed.
        process.waitForFinished();
        // finishedNormally stays false and exitCode stays -1, so succeeded() is false for a
        // timed-out run.
        run.err = program.toUtf8() + " did not finish: " + process.errorString().toUtf8();
        return run;
    }
    run.finishedNormally = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
