#include "CommandLine.h"

CommandLine::CommandLine()
{
    m_parser.setApplicationDescription(QStringLiteral("Editor für Rules.ini-Dateien"));
    m_parser.addHelpOption();
    m_parser.addPositionalArgument(QStringLiteral("datei"),
                                   QStringLiteral("Die Rules-Datei, die geöffnet wird."),
                                   QStringLiteral("[datei]"));
}

bool CommandLine::parse(const QStringList &arguments)
{
    if (!m_parser.parse(arguments)) {
        m_error = m_parser.errorText();
        return false;
    }
    if (m_parser.positionalArguments().size() > 1) {
        m_error = QStringLiteral("Es kann nur eine Datei geöffnet werden.");
        return false;
    }
    return true;
}

bool CommandLine::helpRequested() const
{
    return m_parser.isSet(QStringLiteral("help"));
}

QString CommandLine::fileToOpen() const
{
    const QStringList files = m_parser.positionalArguments();
    return files.isEmpty() ? QString() : files.constFirst();
}
