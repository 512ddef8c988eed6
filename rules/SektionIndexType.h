#pragma once

#include <QString>

// One section header of a line array.
struct SektionIndexType {
    QString Name;   // the header's name, as lookups compare it
    QString LineNR; // index of the header line, as decimal text
};
