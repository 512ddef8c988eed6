#include "CommandLine.h"

#include "LanguageChoice.h"

#include <QCoreApplication>

CommandLine::CommandLine()
    : m_changes(QStringLiteral("changes"),
                tr("Liest <datei> ohne Fenster ein und gibt die Liste der Veränderungen aus "
                   "(Bereich, Objekt, Wert, neuer Wert; durch Tabulatoren getrennt).")),
      m_check(QStringLiteral("check"),
              tr("Liest <datei> ohne Fenster ein und gibt aus, was das Spiel nicht lesen kann "
                 "(Abschnitt, Schlüssel, Wert, Grund; durch Tabulatoren getrennt). "
                 "Rückgabewert 3, wenn etwas gefunden wurde.")),
      m_resave(QStringLiteral("resave"),
               tr("Liest <datei> ohne Fenster ein und speichert sie als <ziel>, wie \"Speichern "
                  "unter...\": ohne Bearbeitung ist <ziel> Byte für Byte gleich <datei>.")),
      m_defaults(QStringLiteral("defaults"),
                 tr("Die Datei mit den Standard-Werten für diesen Lauf (sonst die mit "
                    "\"Standardwerte...\" gewählte oder Defrules.ini im Programmordner)."),
                 tr("standard")),
      m_language(QStringLiteral("language"),
                 tr("Die Sprache der Oberfläche, de oder en (sonst die in \"Sprache\" gewählte oder die des "
                    "Desktops)."),
                 QStringLiteral("de|en"))
{
    m_parser.setApplicationDescription(tr("Editor für Rules.ini-Dateien"));
    m_parser.addHelpOption();
    m_parser.addOptions({m_changes, m_check, m_resave, m_defaults, m_language});
    m_parser.addPositionalArgument(tr("datei"), tr("Die Rules-Datei, die geöffnet wird."), tr("[datei]"));
    m_parser.addPositionalArgument(tr("ziel"), tr("Nur mit --resave: die Zieldatei."), tr("[ziel]"));
}

bool CommandLine::parse(const QStringList &arguments)
{
    if (!m_parser.parse(arguments)) {
        m_error = m_parser.errorText();
        return false;
    }
    const qsizetype files = m_parser.positionalArguments().size();
    if (int(m_parser.isSet(m_changes)) + int(m_parser.isSet(m_check)) + int(m_parser.isSet(m_resave)) > 1)
        m_error = tr("--changes, --check und --resave schließen einander aus.");
    else if (mode() == Mode::Changes && files != 1)
        m_error = tr("--changes braucht genau eine Datei.");
    else if (mode() == Mode::Check && files != 1)
        m_error = tr("--check braucht genau eine Datei.");
    else if (mode() == Mode::Resave && files != 2)
        m_error = tr("--resave braucht eine Datei und ein Ziel.");
    else if (mode() == Mode::Editor && files > 1)
        m_error = tr("Es kann nur eine Datei geöffnet werden.");
    else if (m_parser.isSet(m_language) && !LanguageChoice::fromCode(language()))
        m_error = tr("--language braucht de oder en.");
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

QString CommandLine::language() const
{
    return m_parser.value(m_language);
}
