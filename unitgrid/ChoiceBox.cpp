#include "ChoiceBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>

ChoiceBox::ChoiceBox(const QStringList &choices, QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(choices);
    // Inline completion leaves letters that were never typed in the field, and a match
    // that ignores case replaces the typed text by the entry's spelling on Return.
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    completer()->setCaseSensitivity(Qt::CaseSensitive);
}

void ChoiceBox::ShowValue(const QString &value)
{
    setCurrentText(value);
    lineEdit()->setCursorPosition(0);
}

void ChoiceBox::showPopup()
{
    // Typing changes only the text; the entry that matches it is made current, which
    // leaves the text as it is.
    const int shown = findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (shown >= 0)
        setCurrentIndex(shown);
    QComboBox::showPopup();
    if (shown < 0)
        view()->setCurrentIndex(QModelIndex());
}
