#pragma once

#include <QString>

class QLineEdit;

// How a number field shows, while it is typed, a text that the game cannot read as a number
// (no number at its start): a red frame, and a tooltip that says why. The text is stored all the
// same; "Prüfen" lists it.
namespace NumberFieldMark {

// Marks box by its text; an unmarked box shows designToolTip.
void show(QLineEdit *box, const QString &designToolTip);
bool isShown(const QLineEdit *box);

} // namespace NumberFieldMark
