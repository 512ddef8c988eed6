/*
 * Builds paths into the samples and test data folders fixed at build time, and reads and writes
 * whole files. contents gives empty bytes on a file it cannot open, while write stops the process
 * on any failure. replaced swaps a text that must occur exactly once.
 */
#include "TestFiles.h"

#include <QFile>
#include <QtGlobal>

namespace TestFiles {

QString sample(const char *name)
{
    // QUORVATH_SAMPLES_DIR is a string literal from the build, joined with "/" at compile time.
    return QStringLiteral(QUORVATH_SAMPLES_DIR "/") + QLatin1String(name);
}

QString data(const char *name)
{
    return QStringLiteral(QUORVATH_TEST_DATA_DIR "/") + QLatin1String(name);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncate drops old contents, so a shorter write leaves no tail of the earlier file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray replaced(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    const qsizetype at = bytes.indexOf(from);
    // The second search starts one byte after the first match, so overlapping matches count too:
    // "aa" in "aaa" is rejected.
    if (at < 0 || bytes.indexOf(from, at + 1) >= 0)
        qFatal("fixture text %s not unique", from.constData());
    return bytes.replace(at, from.size(), to);
}

} // namespace TestFiles
