/*
 * Builds the messages shown when a rules file cannot be read or written: a translated headline,
 * then on a second line the path with native separators, a colon and a reason. reason maps each
 * RulesFileError to a translated sentence, and None gives an empty string. The German source texts
 * are translated in the "RulesFileMessages" context.
 */
#include "RulesFileMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString failed(const QString &what, const QString &path, const QString &reason)
{
    // Example: what "A", path "C:/x/rules.ini" and reason "B" give "A", a newline, then
    // "C:\x\rules.ini: B" on Windows.
    return what + u'\n' + QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

} // namespace

namespace RulesFileMessages {

QString readFailed(const QString &path, const QString &reason)
{
    return failed(QCoreApplication::translate("RulesFileMessages", "Datei konnte nicht gelesen werden..."),
                  path, reason);
}

QString writeFailed(const QString &path, const QString &reason)
{
    return failed(
        QCoreApplication::translate("RulesFileMessages", "Datei konnte nicht geschrieben werden..."), path,
        reason);
}

QString reason(RulesFileError error, const QString &path)
{
    switch (error) {
    // None leaves the switch and returns the empty string at the end, as a value outside the enum
    // would.
    case RulesFileError::None:
        break;
    case RulesFileError::NotFound:
        return QCoreApplication::translate("RulesFileMessages", "Datei oder Ordner nicht gefunden.");
    case RulesFileError::NoPermission:
        return QCoreApplication::translate("RulesFileMessages", "Keine Berechtigung.");
    case RulesFileError::IsFolder:
        return QCoreApplication::translate("RulesFileMessages", "Das ist ein Ordner.");
    case RulesFileError::FolderDenied:
        // This message names the absolute folder that holds path, not the file itself.
        return QCoreApplication::translate("RulesFileMessages",
                                           "Keine Berechtigung, in den Ordner %1 zu schreiben.")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    case RulesFileError::Unreadable:
        return QCoreApplication::translate("RulesFileMessages", "Die Datei lässt sich nicht lesen.");
    case RulesFileError::TooManyLines:
        return QCoreApplication::translate("RulesFileMessages",
                                           "Zu viele Zeilen (höchstens 32767 Zeilen mit Werten).");
    case RulesFileError::NotEncodable:
        return QCoreApplication::translate("RulesFileMessages",
                                           "Ein Zeichen ist in Windows-1252 nicht darstellbar.");
    case RulesFileError::DiskFull:
        return QCoreApplication::translate("RulesFileMessages", "Der Datenträger ist voll.");
    case RulesFileError::WriteFailed:
        return QCoreApplication::translate("RulesFileMessages", "Die Datei lässt sich nicht schreiben.");
    }
    return {};
}

} // namespace RulesFileMessages
