#include "LineNumberText.h"

#include "MdlRulesINI.h"

#include <array>

namespace {

// One past the highest line number in the table: every kept line of the largest document.
constexpr int TableEnd = int(MaxRulesLines) + 1;

constexpr qsizetype digitCount(int number)
{
    qsizetype digits = 1;
    for (int limit = 10; number >= limit; limit *= 10)
        ++digits;
    return digits;
}

// Where number's digits start: after the digits of every number below it.
constexpr qsizetype offsetOf(int number)
{
    qsizetype offset = 0;
    int low = 0;
    qsizetype digits = 1;
    for (int high = 10; number >= high; low = high, high *= 10, ++digits)
        offset += (high - low) * digits;
    return offset + (number - low) * digits;
}

// "0123456789101112...": every number below TableEnd written out, each after the one before.
// Filled on first use (the compiler need not evaluate a loop this long) and kept to the end of
// the program, so that a line's number can view it.
const char16_t *table()
{
    static std::array<char16_t, offsetOf(TableEnd)> digits{};
    static const bool filled = [] {
        qsizetype end = 0;
        for (int number = 0; number < TableEnd; ++number) {
            end += digitCount(number);
            qsizetype at = end;
            for (int rest = number; at > end - digitCount(number); rest /= 10)
                digits[--at] = char16_t(u'0' + rest % 10);
        }
        return true;
    }();
    Q_UNUSED(filled)
    return digits.data();
}

} // namespace

namespace LineNumberText {

QString of(qsizetype number)
{
    if (number < 0 || number >= TableEnd)
        return QString::number(number);
    return QString::fromRawData(reinterpret_cast<const QChar *>(table() + offsetOf(int(number))),
                                digitCount(int(number)));
}

} // namespace LineNumberText
