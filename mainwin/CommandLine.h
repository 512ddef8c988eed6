#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// The program's command line: "quorvath [FILE]" opens FILE after start-up.
class CommandLine {
public:
    CommandLine();

    // False, with errorText() set, when the arguments cannot be used.
    bool parse(const QStringList &arguments);
    QString errorText() const { return m_error; }
    QString helpText() const { return m_parser.helpText(); }
    bool helpRequested() const;

    // The rules file to open after start-up; empty when none was given.
    QString fileToOpen() const;

private:
    QCommandLineParser m_parser;
    QString m_error;
};
