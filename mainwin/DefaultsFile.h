#pragma once

#include <QString>

class RulesDocument;

// Reads a file of default rules into a document, with the check start-up makes:
// the file must be readable and keep at least one line.
class DefaultsFile {
public:
    // Empty when defaults now holds the file; otherwise why it was refused, and defaults
    // keeps what it held.
    static QString Load(const QString &path, RulesDocument &defaults);

    // The message of start-up when no defaults can be read, naming the file and the reason.
    static QString MissingMessage(const QString &path, const QString &reason);

    // A file as messages name it: absolute, with the platform's separators.
    static QString ShownPath(const QString &path);
};
