#pragma once

class ChangeRecorder;

// Records the weapons', Tiberium and terrain differences between WorkLines and DefLines, as the
// comparison with the defaults gives them, so that a later edit of a page replaces them.
class DefaultsComparison {
public:
    explicit DefaultsComparison(ChangeRecorder &changes);

    void Compare() const;

private:
    ChangeRecorder &m_changes;
};
