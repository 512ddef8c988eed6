#pragma once

#include "RulesDocument.h"

#include <QString>

// The command-line modes: the editor's reading, comparing, checking and saving of a rules file,
// on the rules document alone, without a window. Messages go to standard error; the result is
// the program's exit status.
class BatchRunner {
public:
    // The exit status of a check that found something (1: file refused or unreadable, 2: bad arguments).
    static constexpr int FoundSomething = 3;
    // The exit status of an apply that left the file alone because of conflicts.
    static constexpr int Conflicting = 4;

    explicit BatchRunner(QString programDir);

    // Prints every difference of file from the defaults, one per line, its four fields joined
    // by a tab, in UTF-8.
    int PrintChanges(const QString &file, const QString &defaults);

    // Prints every finding of the rules check of file, one per line, section, key, value and
    // reason joined by a tab, in UTF-8. FoundSomething when there was one.
    int PrintFindings(const QString &file, const QString &defaults);

    // Reads file and saves it into out, as "Speichern unter..." does, without edits.
    int Resave(const QString &file, const QString &out, const QString &defaults);

    // Writes into out what file changes from the defaults, as a change file (see ChangesExport).
    int ExportChanges(const QString &file, const QString &out, const QString &defaults);

    // Sets every key of the change file changes in file and saves the result into out. The
    // conflicts are printed first, one per line (see ChangeConflict); with one, nothing is written
    // and the result is Conflicting, unless force.
    int ApplyChanges(const QString &changes, const QString &file, const QString &out, const QString &defaults,
                     bool force);

private:
    // Saves the work document into out; false after telling why not.
    bool Save(const QString &out);

    // Reads the default rules as start-up does (the remembered file or the program's
    // Defrules.ini when defaults is empty), then file as the editor opens it; false after
    // telling why not.
    bool Read(const QString &file, const QString &defaults);

    QString m_programDir;
    RulesDocument m_defaults;
    RulesDocument m_work;
    RulesDocument m_changes;
};
