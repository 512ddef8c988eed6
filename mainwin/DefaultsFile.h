#pragma once

#include <QString>

// Reads a file of default rules into DefLines/DefIndex, with the check start-up makes:
// the file must be readable and keep at least one line.
class DefaultsFile {
public:
    // Empty when the file now holds the defaults; otherwise why it was refused, and
    // DefLines/DefIndex keep what they held.
    static QString Load(const QString &path);

    // The message of start-up when no defaults can be read, naming the file and the reason.
    static QString MissingMessage(const QString &path, const QString &reason);

    // A file as messages name it: absolute, with the platform's separators.
    static QString ShownPath(const QString &path);
};
