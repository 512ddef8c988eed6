#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A value as the game reads it: the text before a note (";") without the spaces and tabs around
// it; a number from the value's start; yes or no from its first letter. The comparison with the
// defaults and the check read values only through here.
namespace GameValue {

QStringView Text(QStringView value);

// The number at the value's start (sign, digits, one point), or nothing without a digit there.
std::optional<double> LeadingNumber(QStringView value);

// yes, no, true or false (ignoring case): a value written as a switch.
bool IsYesNoWord(QStringView value);

// True when the game reads yes: the first letter is y, t or 1 (ignoring case).
bool IsYes(QStringView value);

// The word for yes or no in the spelling of the switch word spelling (true/false stay so, "TRUE"
// gives "FALSE"); "yes" or "no" when spelling is no switch word.
QString SwitchWord(QStringView spelling, bool yes);

// The same for the game: equal ignoring case item by item (items are separated by ","), numbers
// equal by value, and yes/no/true/false/1/0 equal by their meaning.
bool Same(QStringView a, QStringView b);

// True for "none" and for nothing: the value names no section.
bool NamesNothing(QStringView value);

} // namespace GameValue
