#pragma once

#include <QStringList>

// Tests compare the program's texts with their German source. In a test's own process no
// translation is installed, so the texts are German there; the program started as a process of
// its own would follow the desktop, so every such run is told the language.
namespace ProgramLanguage {

inline QStringList german(const QStringList &arguments)
{
    return QStringList{QStringLiteral("--language"), QStringLiteral("de")} + arguments;
}

} // namespace ProgramLanguage
