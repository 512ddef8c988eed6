#pragma once

class QWidget;

// How a field shows that its value differs from its default: bold text on a light tint.
// Unmarking gives the field back the colours it had before.
namespace DifferenceMark {

void set(QWidget *field, bool differs);
bool isSet(const QWidget *field);

} // namespace DifferenceMark
