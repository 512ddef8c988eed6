/*
 * Checks a candidate defaults file in order: it must exist, must not be a folder, must read
 * without error and must keep at least one line. Each refusal returns its reason as translated
 * text, and success returns an empty string.
 */
#include "DefaultsFile.h"

#include "RulesDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString DefaultsFile::Load(const QString &path, RulesDocument &defaults)
{
    const QFileInfo file(path);
    if (!file.exists())
        return QCoreApplication::translate("DefaultsFile", "Die Datei gibt es nicht.");
    if (file.isDir())
        return QCoreApplication::translate("DefaultsFile", "Das ist ein Ordner.");
    // The file is read into a local document and adopted only after every check passes, so a
    // refused file leaves `defaults` as it was.
    RulesDocument read;
    if (read.Read(path) != RulesFileError::None)
        return QCoreApplication::translate("DefaultsFile",
                                           "Die Datei lässt sich nicht lesen oder hält mehr als %1 Zeilen.")
            .arg(MaxRulesLines);
    if (read.Lines()->isEmpty())
        return QCoreApplication::translate("DefaultsFile", "Die Datei enthält keine Zeile mit Werten.");
    defaults.Adopt(read);
    return {};
}

QString DefaultsFile::MissingMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate(
               "DefaultsFile", "Die Datei mit den Standard-Werten konnte nicht gefunden werden...\n\n%1\n%2")
        .arg(ShownPath(path), reason);
}

QString DefaultsFile::ShownPath(const QString &path)
{
    // Made absolute first, so relative and absolute spellings of one file show alike.
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}
