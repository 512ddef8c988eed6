#pragma once

#include <QColor>

class QWidget;

// How a field shows that its value differs from its default: bold dark text on a light tint,
// in a light and a dark theme alike.
// Unmarking gives the field back the colours it had before.
namespace DifferenceMark {

void set(QWidget *field, bool differs);
bool isSet(const QWidget *field);

// The tint and the text on it, one pair: a dark theme's light text would vanish on the tint.
// For views that mark their cells themselves.
inline QColor tint()
{
    return {0xFF, 0xF1, 0xC4};
}
inline QColor tintText()
{
    return {0x20, 0x20, 0x20};
}

} // namespace DifferenceMark
