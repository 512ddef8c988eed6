#pragma once

#include "SectionKind.h"
#include "TwoFieldDialog.h"

#include <QStringList>

class QCompleter;

// Asks for a key and its value to add to a section; refuses a key that the section has already
// or that would not make a line the file keeps. The key field completes the keys the game reads
// in that kind of section, and the chosen key is explained below the fields.
class FrmNewValue : public TwoFieldDialog {
    Q_OBJECT

public:
    // keys: the section's keys already; kinds: what the game reads the section as.
    FrmNewValue(const QString &section, const QStringList &keys, SectionKindSet kinds,
                QWidget *parent = nullptr);

    // Why key with value cannot be added to a section holding keys (German); empty when it can.
    static QString Refusal(const QStringList &keys, const QString &key, const QString &value);

    QString NewKey() const;
    QString NewValue() const;

    QLineEdit *const TxtKey;
    QLineEdit *const TxtValue;
    QCompleter *const KeyCompleter;
    // The typed key's type and description; empty for a key the reference lacks.
    QLabel *const KeyDescription;

private:
    void placeDescription();
    void describeKey(const QString &key);

    SectionKindSet m_kinds;
};
