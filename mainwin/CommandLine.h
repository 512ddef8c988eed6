#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The program's command line: "quorvath [FILE]" opens FILE after start-up;
// "--changes FILE", "--check FILE" and "--resave FILE OUT" run without a window.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    CommandLine();

    // False, with errorText() set, when the arguments cannot be used.
    bool parse(const QStringList &arguments);
    QString errorText() const { return m_error; }
    QString helpText() const { return m_parser.helpText(); }
    bool helpRequested() const;

    enum class Mode { Editor, Changes, Check, Resave };
    Mode mode() const;

    // The rules file to open (or to read in the other modes); empty when none was given.
    QString fileToOpen() const;
    // Where "--resave" writes.
    QString outputFile() const;
    // The default rules given with "--defaults"; empty for the remembered or the program's own.
    QString defaultsFile() const;
    // The language given with "--language"; empty when none was given.
    QString language() const;

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_changes;
    QCommandLineOption m_check;
    QCommandLineOption m_resave;
    QCommandLineOption m_defaults;
    QCommandLineOption m_language;
    QString m_error;
};
