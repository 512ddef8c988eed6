#pragma once

#include <QObject>

// Keeps Alt with a key out of text fields: an Alt key that no mnemonic or shortcut took would
// otherwise type its letter. Installed on the application, it sees every key first.
class AltKeyGuard : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
