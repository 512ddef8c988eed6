#pragma once

class QWidget;

// How a field shows that its value differs from its default: bold dark text on a light tint,
// in a light and a dark theme alike.
// Unmarking gives the field back the colours it had before.
namespace DifferenceMark {

void set(QWidget *field, bool differs);
bool isSet(const QWidget *field);

} // namespace DifferenceMark
