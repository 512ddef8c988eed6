#pragma once

#include "EditorPages.h"

#include <QString>

class RulesDocument;

// Composes the text that saving writes: the working file as it was read, with every edit
// that reached the document, section by section (progress 2 to 85).
class EditsWriter {
public:
    EditsWriter(const RulesDocument &document, ProgressReporter progress);

    QString Write() const;

private:
    const RulesDocument &m_document;
    ProgressReporter m_progress;
};
