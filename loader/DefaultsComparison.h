#pragma once

class ChangeRecorder;
class RulesDocument;

// Records the weapons', Tiberium, terrain and other sections' differences of a document from its defaults, as
// the comparison with the defaults gives them, so that a later edit of a page replaces them.
class DefaultsComparison {
public:
    DefaultsComparison(ChangeRecorder &changes, const RulesDocument &work, const RulesDocument &defaults);

    void Compare() const;

private:
    ChangeRecorder &m_changes;
    const RulesDocument &m_work;
    const RulesDocument &m_defaults;
};
