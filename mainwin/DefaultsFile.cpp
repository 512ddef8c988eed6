#include "DefaultsFile.h"

#include "MdlRulesINI.h"

#include <QDir>
#include <QFileInfo>

QString DefaultsFile::Load(const QString &path)
{
    using namespace MdlRulesINI;
    const QFileInfo file(path);
    if (!file.exists())
        return QStringLiteral("Die Datei gibt es nicht.");
    if (file.isDir())
        return QStringLiteral("Das ist ein Ordner.");
    OptionalLines lines = ReadRulesFile(path);
    if (!lines)
        return QStringLiteral("Die Datei lässt sich nicht lesen oder hält mehr als %1 Zeilen.")
            .arg(MaxRulesLines);
    if (lines->isEmpty())
        return QStringLiteral("Die Datei enthält keine Zeile mit Werten.");
    SektionIndex index;
    BuildSektionIndex(*lines, index);
    DefLines = std::move(lines);
    DefIndex = std::move(index);
    return {};
}

QString DefaultsFile::MissingMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Die Datei mit den Standard-Werten konnte nicht gefunden werden...\n\n%1\n%2")
        .arg(ShownPath(path), reason);
}

QString DefaultsFile::ShownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}
