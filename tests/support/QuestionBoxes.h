#pragma once

#include <QString>

// The program's question boxes answered as a user answers them, once they are shown.
namespace QuestionBoxes {

// Answers the next question box: "Enter" or "Esc" typed into it, or a click on the button captioned
// answer where it is seen. The question's text goes to shown when it is given.
void answerNext(const QString &answer, QString *shown = nullptr);

} // namespace QuestionBoxes
