#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// The program's command line: "quorvath [FILE]" opens FILE after start-up; "--changes FILE",
// "--check FILE", "--resave FILE OUT", "--export-changes FILE OUT" and "--apply CHANGES FILE OUT"
// run without a window.
class CommandLine {
public:
    CommandLine();

    // False, with errorText() set, when the arguments cannot be used.
    bool parse(const QStringList &arguments);
    QString errorText() const { return m_error; }
    QString helpText() const { return m_parser.helpText(); }
    bool helpRequested() const;

    enum class Mode { Editor, Changes, Check, Resave, ExportChanges, Apply };
    Mode mode() const;

    // The rules file to open (or to read in the other modes); empty when none was given.
    QString fileToOpen() const;
    // Where "--resave", "--export-changes" and "--apply" write.
    QString outputFile() const;
    // The change file that "--apply" reads.
    QString changesFile() const;
    // "--force": "--apply" writes despite conflicts.
    bool force() const;
    // The default rules given with "--defaults"; empty for the remembered or the program's own.
    QString defaultsFile() const;

private:
    // Why the arguments do not fit the mode; empty when they do.
    QString misfit(qsizetype files) const;
    // The positional argument at index, counted after the change file of "--apply".
    QString fileArgument(qsizetype index) const;

    QCommandLineParser m_parser;
    QCommandLineOption m_changes;
    QCommandLineOption m_check;
    QCommandLineOption m_resave;
    QCommandLineOption m_defaults;
    QCommandLineOption m_exportChanges;
    QCommandLineOption m_apply;
    QCommandLineOption m_force;
    QString m_error;
};
