#pragma once

#include "RulesText.h"

#include <QString>

// One change that an edit made to the working file: enough to take it back and to make it again.
struct WorkLineEdit {
    qsizetype Line = -1; // the kept line replaced or added
    QString Before;      // its text before a replacement
    QString After;       // its text afterwards
    bool Added = false;
    // The file's text around an added line, whose line ends the addition may have changed.
    RulesText TextBefore;
    RulesText TextAfter;
};
