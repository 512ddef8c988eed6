#pragma once

#include <QString>

// A line number as decimal text, as QString::number writes it. For the line numbers a rules
// document can hold the text is a view of a table in the program, so that building a section
// index allocates nothing for them, and copies of it never dangle.
namespace LineNumberText {

QString of(qsizetype number);

} // namespace LineNumberText
