#include "CommandLine.h"

CommandLine::CommandLine()
    : m_changes(QStringLiteral("changes"),
                QStringLiteral("Liest <datei> ohne Fenster ein und gibt die Liste der Veränderungen aus "
                               "(Bereich, Objekt, Wert, neuer Wert; durch Tabulatoren getrennt).")),
      m_check(QStringLiteral("check"),
              QStringLiteral("Liest <datei> ohne Fenster ein und gibt aus, was das Spiel nicht lesen kann "
                             "(Abschnitt, Schlüssel, Wert, Grund; durch Tabulatoren getrennt). "
                             "Rückgabewert 3, wenn etwas gefunden wurde.")),
      m_resave(QStringLiteral("resave"),
               QStringLiteral("Liest <datei> ohne Fenster ein und speichert sie als <ziel>, wie \"Speichern "
                              "unter...\": ohne Bearbeitung ist <ziel> Byte für Byte gleich <datei>.")),
      m_defaults(QStringLiteral("defaults"),
                 QStringLiteral("Die Datei mit den Standard-Werten für diesen Lauf (sonst die mit "
                                "\"Standardwerte...\" gewählte oder Defrules.ini im Programmordner)."),
                 QStringLiteral("standard"))
{
    m_parser.setApplicationDescription(QStringLiteral("Editor für Rules.ini-Dateien"));
    m_parser.addHelpOption();
    m_parser.addOptions({m_changes, m_check, m_resave, m_defaults});
    m_parser.addPositionalArgument(QStringLiteral("datei"),
                                   QStringLiteral("Die Rules-Datei, die geöffnet wird."),
                                   QStringLiteral("[datei]"));
    m_parser.addPositionalArgument(QStringLiteral("ziel"), QStringLiteral("Nur mit --resave: die Zieldatei."),
                                   QStringLiteral("[ziel]"));
}

bool CommandLine::parse(const QStringList &arguments)
{
    if (!m_parser.parse(arguments)) {
        m_error = m_parser.errorText();
        return false;
    }
    const qsizetype files = m_parser.positionalArguments().size();
    if (int(m_parser.isSet(m_changes)) + int(m_parser.isSet(m_check)) + int(m_parser.isSet(m_resave)) > 1)
        m_error = QStringLiteral("--changes, --check und --resave schließen einander aus.");
    else if (mode() == Mode::Changes && files != 1)
        m_error = QStringLiteral("--changes braucht genau eine Datei.");
    else if (mode() == Mode::Check && files != 1)
        m_error = QStringLiteral("--check braucht genau eine Datei.");
    else if (mode() == Mode::Resave && files != 2)
        m_error = QStringLiteral("--resave braucht eine Datei und ein Ziel.");
    else if (mode() == Mode::Editor && files > 1)
        m_error = QStringLiteral("Es kann nur eine Datei geöffnet werden.");
    return m_error.isEmpty();
}

bool CommandLine::helpRequested() const
{
    return m_parser.isSet(QStringLiteral("help"));
}

CommandLine::Mode CommandLine::mode() const
{
    if (m_parser.isSet(m_changes))
        return Mode::Changes;
    if (m_parser.isSet(m_check))
        return Mode::Check;
    if (m_parser.isSet(m_resave))
        return Mode::Resave;
    return Mode::Editor;
}

QString CommandLine::fileToOpen() const
{
    return m_parser.positionalArguments().value(0);
}

QString CommandLine::outputFile() const
{
    return m_parser.positionalArguments().value(1);
}

QString CommandLine::defaultsFile() const
{
    return m_parser.value(m_defaults);
}
