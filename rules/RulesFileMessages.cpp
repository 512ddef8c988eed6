#include "RulesFileMessages.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString failed(const QString &what, const QString &path, const QString &reason)
{
    return what + u'\n' + QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

} // namespace

namespace RulesFileMessages {

QString readFailed(const QString &path, const QString &reason)
{
    return failed(QStringLiteral("Datei konnte nicht gelesen werden..."), path, reason);
}

QString writeFailed(const QString &path, const QString &reason)
{
    return failed(QStringLiteral("Datei konnte nicht geschrieben werden..."), path, reason);
}

QString reason(RulesFileError error, const QString &path)
{
    switch (error) {
    case RulesFileError::None:
        break;
    case RulesFileError::NotFound:
        return QStringLiteral("Datei oder Ordner nicht gefunden.");
    case RulesFileError::NoPermission:
        return QStringLiteral("Keine Berechtigung.");
    case RulesFileError::IsFolder:
        return QStringLiteral("Das ist ein Ordner.");
    case RulesFileError::FolderDenied:
        return QStringLiteral("Keine Berechtigung, in den Ordner %1 zu schreiben.")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    case RulesFileError::Unreadable:
        return QStringLiteral("Die Datei lässt sich nicht lesen.");
    case RulesFileError::TooManyLines:
        return QStringLiteral("Zu viele Zeilen (höchstens 32767 Zeilen mit Werten).");
    case RulesFileError::NotEncodable:
        return QStringLiteral("Ein Zeichen ist in Windows-1252 nicht darstellbar.");
    case RulesFileError::DiskFull:
        return QStringLiteral("Der Datenträger ist voll.");
    case RulesFileError::WriteFailed:
        return QStringLiteral("Die Datei lässt sich nicht schreiben.");
    }
    return {};
}

} // namespace RulesFileMessages
