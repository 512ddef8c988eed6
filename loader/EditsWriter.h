#pragma once

#include "EditorPages.h"

#include <QString>

// Composes the text that saving writes: the working file as it was read, with every edit
// that reached the document, section by section (progress 2 to 85).
class EditsWriter {
public:
    explicit EditsWriter(ProgressReporter progress);

    QString Write() const;

private:
    ProgressReporter m_progress;
};
