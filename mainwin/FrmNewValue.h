#pragma once

#include "TwoFieldDialog.h"

#include <QStringList>

// Asks for a key and its value to add to a section; refuses a key that the section has already
// or that would not make a line the file keeps.
class FrmNewValue : public TwoFieldDialog {
    Q_OBJECT

public:
    // keys: the section's keys already.
    FrmNewValue(const QString &section, const QStringList &keys, QWidget *parent = nullptr);

    // Why key with value cannot be added to a section holding keys (German); empty when it can.
    static QString Refusal(const QStringList &keys, const QString &key, const QString &value);

    QString NewKey() const;
    QString NewValue() const;

    QLineEdit *const TxtKey;
    QLineEdit *const TxtValue;
};
