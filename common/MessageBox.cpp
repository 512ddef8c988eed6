#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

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
    QMessageBox box(toQt(icon), QApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.exec();
}

void MessageBox::setNextAnswer() { s_answerNext = true; }

std::optional<MessageBox::Shown> MessageBox::lastShown() { return s_lastShown; }

void MessageBox::resetLastShown() { s_lastShown.reset(); }
