#pragma once

#include <QString>

// The answer of a key lookup; both fields are empty when the key is absent.
struct KeyValueType {
    QString Value;
    QString Comment;
};
