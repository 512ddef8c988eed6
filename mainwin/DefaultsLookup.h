#pragma once

#include <QString>

class RulesDocument;

// Where the default rules come from, in this order: the file given with "--defaults", the
// file last chosen with "Standardwerte..." (the one setting the program stores), and
// "Defrules.ini" beside the program, the sample that comes with it.
class DefaultsLookup {
public:
    struct Outcome {
        bool loaded = false;
        QString path;   // the file now in the defaults document
        QString notice; // a remembered file that could not be used, and what is used instead
        QString error;  // why no defaults could be read; the program cannot run then
    };

    explicit DefaultsLookup(QString programDir);

    // Reads the first usable file into defaults. A file given as argument must be usable; a
    // remembered one that is gone or refused falls back to the program's own and is forgotten,
    // after the notice that says so.
    Outcome Load(const QString &argument, RulesDocument &defaults) const;

    // "Defrules.ini" in the program's folder.
    QString ProgramDefaults() const;

    // How the editor names the defaults in use: the path, and whether it is the sample.
    QString Description(const QString &path) const;

    // The file chosen with "Standardwerte...", as absolute path; empty when none is.
    static QString Remembered();
    static void Remember(const QString &path);

private:
    QString m_programDir;
};
