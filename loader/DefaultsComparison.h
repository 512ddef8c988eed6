#pragma once

#include <QStringList>

class ChangeRecorder;

// Records the weapons', Tiberium and terrain differences between WorkLines and DefLines: the
// values those pages show, under the names the pages record, so that a later edit replaces them.
class DefaultsComparison {
public:
    explicit DefaultsComparison(ChangeRecorder &changes);

    void Compare(const QStringList &landTypeTags, const QStringList &movementTags) const;

private:
    ChangeRecorder &m_changes;
};
