#pragma once

#include "SektionIndex.h"
#include "TwoFieldDialog.h"

// Asks for the id and the name of a new unit copied from an existing one; refuses an id that
// cannot be used.
class FrmNewUnit : public TwoFieldDialog {
    Q_OBJECT

public:
    // index: the sections that exist already. The name starts as the copied unit's name.
    FrmNewUnit(const SektionIndex &index, const QString &copiedId, const QString &copiedName,
               QWidget *parent = nullptr);

    QString NewId() const;
    QString NewName() const;

    QLineEdit *const TxtId;
    QLineEdit *const TxtName;
};
