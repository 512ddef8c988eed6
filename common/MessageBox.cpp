/*
 * Routes every message through one place and records it in s_lastShown first, so tests see it even
 * when no box opens. show() skips the window once after setNextAnswer and writes to standard error
 * in console mode; otherwise it runs a modal box. ask() ignores both settings and opens its box.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace {
QMessageBox::Icon toQt(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Information:
        return QMessageBox::Information;
    case MessageBox::Warning:
        return QMessageBox::Warning;
    case MessageBox::Critical:
        return QMessageBox::Critical;
    }
    // A value outside the enum gets no icon.
    return QMessageBox::NoIcon;
}
} // namespace

void MessageBox::show(QWidget *parent, Icon icon, const QString &text)
{
    s_lastShown = Shown{icon, text};
    if (s_answerNext) {
        s_answerNext = false;
        return;
    }
    if (s_console) {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        return;
    }
    QMessageBox box(toQt(icon), QApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.exec();
}

int MessageBox::ask(QWidget *parent, const QString &text, const QStringList &answers, int closingAnswer)
{
    s_lastShown = Shown{Warning, text};
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::NoButton,
                    parent);
    QList<QAbstractButton *> buttons;
    for (const QString &answer : answers)
        buttons.append(box.addButton(answer, QMessageBox::ActionRole));
    box.setDefaultButton(qobject_cast<QPushButton *>(buttons.constFirst()));
    // A closingAnswer of -1 stands for the last answer's index.
    const int closing = closingAnswer < 0 ? int(buttons.size()) - 1 : closingAnswer;
    box.setEscapeButton(buttons.at(closing));
    box.exec();
    const auto chosen = buttons.indexOf(box.clickedButton());
    // If the box was closed without one of the answer buttons, clickedButton is not in the list
    // and the closing answer's index is returned.
    return chosen < 0 ? closing : int(chosen);
}

void MessageBox::setNextAnswer()
{
    s_answerNext = true;
}

void MessageBox::setConsoleOutput(bool console)
{
    s_console = console;
}

std::optional<MessageBox::Shown> MessageBox::lastShown()
{
    return s_lastShown;
}

void MessageBox::resetLastShown()
{
    s_lastShown.reset();
}
