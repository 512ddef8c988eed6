#pragma once

#include "EditorPages.h"
#include "MdlRulesINI.h"

#include <QHash>
#include <memory>

struct UnitValueType;

// Builds the line array that saving writes: [General] from the value grids, unit
// sections from the unit records, everything else from WorkLines (progress 2 to 85).
class EditsWriter {
public:
    EditsWriter(const EditorPages &pages, ProgressReporter progress);

    LineArray Write() const;

private:
    // The first value grid's non-empty value of key, or an empty text.
    QString gridValue(const QString &key) const;
    void writeGeneral(LineArray &out) const;
    void writeOtherSections(LineArray &out) const;
    QHash<qsizetype, std::shared_ptr<UnitValueType>> unitsBySection() const;

    const EditorPages &m_pages;
    ProgressReporter m_progress;
};
