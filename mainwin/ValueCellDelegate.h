#pragma once

#include <QStyledItemDelegate>

class SectionValuesModel;
struct KeyInfo;

// Edits a value of "Alle Werte" as its key's type asks: a yes/no value with a check box (a click
// writes the spelling the value has, "true" becomes "false"), a value of fixed words with a
// drop-down that also takes any text, kept as typed; every other value in a text field.
class ValueCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    ValueCellDelegate(const SectionValuesModel &model, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    // The reference's entry for the key of index's row, or nothing.
    const KeyInfo *keyOf(const QModelIndex &index) const;

    const SectionValuesModel &m_model;
};
