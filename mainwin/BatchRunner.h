#pragma once

#include "RulesDocument.h"

#include <QString>

#include <memory>

class FrmMain;

// The command-line modes: the whole load (and save) path of the editor without a window.
// Messages go to standard error; the result is the program's exit status.
class BatchRunner {
public:
    // The exit status of a check that found something (1: file refused or unreadable, 2: bad arguments).
    static constexpr int FoundSomething = 3;

    BatchRunner(QString programDir, QString componentsDir);

    // Prints every entry of the change list after loading file, one per line, its four
    // fields joined by a tab, in UTF-8.
    int PrintChanges(const QString &file, const QString &defaults);

    // Prints every finding of the rules check after loading file, one per line, section, key,
    // value and reason joined by a tab, in UTF-8. FoundSomething when there was one.
    int PrintFindings(const QString &file, const QString &defaults);

    // Loads file and saves it into out, as "Speichern unter..." does, without edits.
    int Resave(const QString &file, const QString &out, const QString &defaults);

private:
    // Checks the components and reads the default rules as start-up does (the remembered
    // file or the program's Defrules.ini when defaults is empty); false after telling why.
    bool Prepare(const QString &defaults);
    // Prepares, then opens file in a main window that shows no progress; null after
    // telling why it could not.
    std::unique_ptr<FrmMain> OpenEditor(const QString &file, const QString &defaults);

    QString m_programDir;
    QString m_componentsDir;
    RulesDocument m_defaults;
};
