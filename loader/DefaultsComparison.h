#pragma once

#include <QStringList>

class ChangeRecorder;
class RulesDocument;

// Records the weapons', Tiberium and terrain differences of a document from its defaults: the
// values those pages show, under the names the pages record, so that a later edit replaces them.
class DefaultsComparison {
public:
    DefaultsComparison(ChangeRecorder &changes, const RulesDocument &work, const RulesDocument &defaults);

    void Compare(const QStringList &landTypeTags, const QStringList &movementTags) const;

private:
    ChangeRecorder &m_changes;
    const RulesDocument &m_work;
    const RulesDocument &m_defaults;
};
