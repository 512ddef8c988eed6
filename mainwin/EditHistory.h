#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class RulesDocument;

// When an undo step of the open document ends: the changes of one user action form one step,
// and so does typing in one field until the focus leaves it.
class EditHistory : public QObject {
    Q_OBJECT

public:
    explicit EditHistory(RulesDocument &document, QObject *parent = nullptr);

private:
    void stepOpened();
    void closeStep();
    void endTurn();

    RulesDocument &m_document;
    QPointer<QWidget> m_typingField; // the text field whose typing the open step holds
    bool m_turnPending = false;
};
