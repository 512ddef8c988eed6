#pragma once

#include <QString>

// One value that a page shows: where the file keeps it and the names under which the change
// list records it. Opening a file compares these same values, so an edit replaces their entry.
struct PageValue {
    QString category;
    QString section;
    QString key;
    QString name;
    QString valueName;
};
