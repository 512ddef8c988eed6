#pragma once

#include <QByteArray>
#include <QString>

// The folders the build names for the tests.
namespace TestFiles {

// A file of samples/, as the program ships it.
QString sample(const char *name);

// A whole-file fixture under tests/data/.
QString data(const char *name);

// The bytes of a file; empty when it cannot be read.
QByteArray contents(const QString &path);
// Writes bytes as the whole of path; a failure ends the test program.
void write(const QString &path, const QByteArray &bytes);

// bytes with its one occurrence of from replaced by to; the test stops when from is not
// there exactly once.
QByteArray replaced(QByteArray bytes, const QByteArray &from, const QByteArray &to);

} // namespace TestFiles
