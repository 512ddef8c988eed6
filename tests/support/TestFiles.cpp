#include "TestFiles.h"

#include <QFile>

namespace TestFiles {

QString sample(const char *name)
{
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

} // namespace TestFiles
