#pragma once

#include "SektionIndex.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the id and the name of a new unit copied from an existing one. "&OK" closes it
// only for an id that can be used; otherwise it says why and stays open.
class FrmNewUnit : public QDialog {
    Q_OBJECT

public:
    // index: the sections that exist already. The name starts as the copied unit's name.
    FrmNewUnit(const SektionIndex &index, const QString &copiedId, const QString &copiedName,
               QWidget *parent = nullptr);

    QString NewId() const;
    QString NewName() const;

    QLineEdit *TxtId;
    QLineEdit *TxtName;
    QLabel *Reason;
    QPushButton *CmdOK;
    QPushButton *CmdCancel;

private:
    void tryAccept();

    const SektionIndex &m_index;
};
