#pragma once

#include "RulesText.h"

#include <QString>
#include <QStringList>
#include <optional>

// One change that an edit made to the working file: enough to take it back and to make it again.
struct WorkLineEdit {
    qsizetype Line = -1; // the kept line replaced or added
    QString Before;      // its text before a replacement
    QString After;       // its text afterwards
    bool Added = false;
    // The file's text around an added line, whose line ends the addition may have changed.
    RulesText TextBefore;
    RulesText TextAfter;
    // A change of many lines at once (a unit added by copy): the kept lines before and after,
    // beside the texts. Taken back and made again whole.
    std::optional<QStringList> LinesBefore;
    std::optional<QStringList> LinesAfter;
};
