#pragma once

#include "ChangeConflict.h"

#include <QList>
#include <QSet>
#include <QString>

class KeyedSection;
class RulesDocument;

// Puts the keys of a change file (an export of ChangesExport, or one written by hand) into a rules
// file through the document's lossless path: a value replaces only the value's characters of the
// file's line, a key or section that the file lacks is added with its line as the change file has
// it. An entry of a list section joins the file's list under the next free number unless the list
// names that unit already (ignoring case). Of a key or a section given twice in the change file
// only the first counts, as for the game.
class ChangesApplier {
public:
    ChangesApplier(const RulesDocument &changes, const RulesDocument &defaults);

    // The keys that file and the change file both changed from the defaults, differently, in the
    // change file's order. A value compares as the change list compares it (GameValue::Same).
    QList<ChangeConflict> ConflictsWith(const RulesDocument &file) const;

    // Every key of the change file set in file, as one undo step.
    void ApplyTo(RulesDocument &file) const;

private:
    void applySection(RulesDocument &file, const QString &section, const QSet<QString> &lists) const;
    // Whether the change file's section joins the file's list of that name (lists: the file's).
    bool joinsList(const QString &section, const QSet<QString> &lists) const;
    void joinList(RulesDocument &file, const QString &section, const KeyedSection &incoming) const;
    void conflictsOfSection(const RulesDocument &file, const QString &section,
                            QList<ChangeConflict> &conflicts) const;

    const RulesDocument &m_changes;
    const RulesDocument &m_defaults;
};
