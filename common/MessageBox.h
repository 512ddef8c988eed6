#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// Every message the program shows goes through here: the program's name as title,
// one OK button (a question: one button per answer). Tests set the next answer in advance so no modal box
// blocks them.
class MessageBox {
public:
    enum Icon { Information, Warning, Critical };

    struct Shown {
        Icon icon;
        QString text;
    };

    static void show(QWidget *parent, Icon icon, const QString &text);
    // A question with one button per answer, the first the default one (Enter); the index of the
    // answer chosen. Closing the box chooses closingAnswer (-1: the last answer), which must be the
    // one that changes nothing.
    static int ask(QWidget *parent, const QString &text, const QStringList &answers, int closingAnswer = -1);

    // The next show() returns at once without a window; it is still recorded.
    static void setNextAnswer();
    // Without windows (the command-line modes), every message goes to standard error.
    static void setConsoleOutput(bool console);
    // The last message shown or answered in advance, for tests.
    static std::optional<Shown> lastShown();
    static void resetLastShown();

private:
    static inline bool s_answerNext = false;
    static inline bool s_console = false;
    static inline std::optional<Shown> s_lastShown;
};
