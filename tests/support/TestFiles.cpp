#include "TestFiles.h"

namespace TestFiles {

QString sample(const char *name)
{
    return QStringLiteral(QUORVATH_SAMPLES_DIR "/") + QLatin1String(name);
}

QString data(const char *name)
{
    return QStringLiteral(QUORVATH_TEST_DATA_DIR "/") + QLatin1String(name);
}

} // namespace TestFiles
