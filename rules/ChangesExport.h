#pragma once

#include "RulesFileError.h"
#include "SektionIndexType.h"

#include <QSet>
#include <QString>
#include <QStringList>

class RulesDocument;

// A mod's changes as a file of their own, for sharing: a first comment line naming the file and
// the defaults, then in the file's order every section that differs from the defaults, its header
// and only the key lines whose values differ or that the defaults lack, each line as the file has
// it (a note after the value included); a section that the defaults lack whole; of a list section
// only the entries naming units that the defaults' list lacks. Values compare as the change list
// compares them (GameValue::Same); of a key or a section given twice only the first counts, as for
// the game.
class ChangesExport {
public:
    ChangesExport(const RulesDocument &work, const RulesDocument &defaults);

    // The change file's lines, without line ends.
    QStringList Lines() const;
    // Lines(), each ended with the work file's line end.
    QString Text() const;
    // Text() written to path as saving writes a rules file: Windows-1252, replacing the target
    // only when written whole.
    RulesFileError Write(const QString &path) const;

private:
    QStringList sectionLines(const SektionIndexType &header, const QSet<QString> &lists) const;
    QStringList changedKeyLines(const QString &section) const;
    QStringList addedListLines(const QString &section) const;
    QString commentLine() const;

    const RulesDocument &m_work;
    const RulesDocument &m_defaults;
};
