/*
 * Sets up the options and the two positional arguments, then checks the parsed arguments in
 * `misfit`. At most one windowless mode may be set, `--force` is allowed only with `--apply`, and
 * the number of positional arguments must fit the mode. The accessors read the parser after
 * `parse()`. `mode()` takes the first mode flag it finds, in a fixed order. The file accessors
 * count positions from one later under `--apply`, because its first positional argument is the
 * change file.
 */
#include "CommandLine.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Looks `text` up in the translation context "CommandLine". When no translation is loaded,
// `QCoreApplication::translate` returns `text` unchanged.
QString tr(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

} // namespace

// Every option is a plain flag except `m_defaults`, which takes a value named "standard". The
// descriptions are what `helpText()` shows.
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
                 QStringLiteral("standard")),
      m_exportChanges(QStringLiteral("export-changes"),
                      tr("Liest <datei> ohne Fenster ein und schreibt nach <ziel> nur, was sich von den "
                         "Standard-Werten unterscheidet: je Abschnitt seine geänderten und neuen Zeilen, "
                         "neue Abschnitte ganz, aus den Listen nur die neuen Einheiten.")),
      m_apply(QStringLiteral("apply"),
              tr("Mit <änderungen> <datei> <ziel>: übernimmt jeden Wert der Änderungsdatei in <datei> und "
                 "speichert das Ergebnis als <ziel>. Werte, die <datei> schon anders geändert hat, werden "
                 "ausgegeben (Abschnitt, Schlüssel, Wert in <datei>, Wert der Änderungen, Standardwert; "
                 "durch Tabulatoren getrennt); dann wird nichts geschrieben, Rückgabewert 4.")),
      m_force(QStringLiteral("force"),
              tr("Nur mit --apply: übernimmt die Änderungen auch bei Widersprüchen."))
{
    m_parser.setApplicationDescription(QStringLiteral("Editor für Rules.ini-Dateien"));
    m_parser.addHelpOption();
    // The order given here is the order the help lists the options in.
    m_parser.addOptions({m_changes, m_check, m_resave, m_exportChanges, m_apply, m_force, m_defaults});
    // Positional names only label the help. The parser accepts any number of positional arguments,
    // so `misfit` checks how many there are.
    m_parser.addPositionalArgument(QStringLiteral("datei"),
                                   QStringLiteral("Die Rules-Datei, die geöffnet wird."),
                                   QStringLiteral("[datei]"));
    m_parser.addPositionalArgument(QStringLiteral("ziel"),
                                   tr("Nur mit --resave, --export-changes und --apply: die Zieldatei."),
                                   QStringLiteral("[ziel]"));
}

// A parser failure, such as an unknown option or `--defaults` without a value, keeps the parser's
// own text. Otherwise the count check decides. Example: "--resave a.ini" has one positional
// argument, so `misfit` returns the `--resave` message and `parse` returns false.
bool CommandLine::parse(const QStringList &arguments)
{
    if (!m_parser.parse(arguments)) {
        m_error = m_parser.errorText();
        return false;
    }
    m_error = misfit(m_parser.positionalArguments().size());
    return m_error.isEmpty();
}

// The exclusivity check comes first because `mode()` picks only the first flag set. Example:
// "--check --apply x" counts two modes and gets the exclusion message, even though `mode()` alone
// would say `Check`.
QString CommandLine::misfit(qsizetype files) const
{
    const QList<const QCommandLineOption *> modes{&m_changes, &m_check, &m_resave, &m_exportChanges,
                                                  &m_apply};
    if (std::count_if(modes.begin(), modes.end(), [this](auto *mode) { return m_parser.isSet(*mode); }) > 1)
        return tr("--changes, --check, --resave, --export-changes und --apply schließen einander aus.");
    // This test relies on the exclusivity check above: with only one mode left, `mode()` is
    // unambiguous.
    if (m_parser.isSet(m_force) && mode() != Mode::Apply)
        return tr("--force gilt nur mit --apply.");
    switch (mode()) {
    case Mode::Changes:
        return files == 1 ? QString() : QStringLiteral("--changes braucht genau eine Datei.");
    case Mode::Check:
        return files == 1 ? QString() : QStringLiteral("--check braucht genau eine Datei.");
    case Mode::Resave:
        return files == 2 ? QString() : QStringLiteral("--resave braucht eine Datei und ein Ziel.");
    case Mode::ExportChanges:
        return files == 2 ? QString() : tr("--export-changes braucht eine Datei und ein Ziel.");
    case Mode::Apply:
        return files == 3 ? QString() : tr("--apply braucht eine Änderungsdatei, eine Datei und ein Ziel.");
    case Mode::Editor:
        break;
    }
    // Editor mode accepts zero or one file.
    return files > 1 ? QStringLiteral("Es kann nur eine Datei geöffnet werden.") : QString();
}

bool CommandLine::helpRequested() const
{
    return m_parser.isSet(QStringLiteral("help"));
}

// Checks the flags in a fixed order. After a successful `parse` at most one of them is set, so the
// order only matters when `parse` failed.
CommandLine::Mode CommandLine::mode() const
{
    if (m_parser.isSet(m_changes))
        return Mode::Changes;
    if (m_parser.isSet(m_check))
        return Mode::Check;
    if (m_parser.isSet(m_resave))
        return Mode::Resave;
    if (m_parser.isSet(m_exportChanges))
        return Mode::ExportChanges;
    if (m_parser.isSet(m_apply))
        return Mode::Apply;
    return Mode::Editor;
}

QString CommandLine::fileArgument(qsizetype index) const
{
    return m_parser.positionalArguments().value(mode() == Mode::Apply ? index + 1 : index);
}

QString CommandLine::fileToOpen() const
{
    return fileArgument(0);
}

QString CommandLine::outputFile() const
{
    return fileArgument(1);
}

// Empty in every mode except `Apply`, where the change file is positional argument 0.
QString CommandLine::changesFile() const
{
    return mode() == Mode::Apply ? m_parser.positionalArguments().value(0) : QString();
}

bool CommandLine::force() const
{
    return m_parser.isSet(m_force);
}

// `--defaults` has no default value, so this is empty when the option is absent.
QString CommandLine::defaultsFile() const
{
    return m_parser.value(m_defaults);
}
