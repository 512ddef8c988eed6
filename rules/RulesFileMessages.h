#pragma once

#include "RulesFileError.h"

#include <QString>

// The texts that tell the user why a rules file could not be read or written: what failed,
// then the file and the reason on a second line.
namespace RulesFileMessages {

QString readFailed(const QString &path, const QString &reason);
QString writeFailed(const QString &path, const QString &reason);
// Why path could not be read or written.
QString reason(RulesFileError error, const QString &path);

} // namespace RulesFileMessages
