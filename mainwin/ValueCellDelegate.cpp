/*
 * Chooses each value cell's editor by looking up the key of its row in the shared key reference,
 * under the section kinds the model reports. Yes/no keys get a check box, word keys get an
 * editable combo box that lists the key's words, and every other key gets Qt's default editor.
 * setEditorData and setModelData recognise the editors only by widget class, so they handle any
 * check box or combo box this way. Values move between model and editor as edit-role text.
 */
#include "ValueCellDelegate.h"

#include "GameValue.h"
#include "KeyReference.h"
#include "SectionValuesModel.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

// The value as the cell shows it, the whole text of its line.
QString cellText(const QModelIndex &index)
{
    // The edit role gives the stored text, which the editors read and write back.
    return index.data(Qt::EditRole).toString();
}

} // namespace

ValueCellDelegate::ValueCellDelegate(const SectionValuesModel &model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

const KeyInfo *ValueCellDelegate::keyOf(const QModelIndex &index) const
{
    // The key is the display text of the same row's key column. An unknown key gives null, and the
    // cell then gets the default text editor.
    const QString key = index.siblingAtColumn(SectionValuesModel::KeyColumn).data().toString();
    return KeyReference::Shared().Find(m_model.Kinds(), key);
}

QWidget *ValueCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    const KeyInfo *info = keyOf(index);
    if (info && info->ValueType == KeyInfo::Type::YesNo) {
        auto *box = new QCheckBox(parent);
        box->setObjectName(QStringLiteral("YesNoEditor"));
        // A filled background hides the cell's own text behind the check box.
        box->setAutoFillBackground(true);
        return box;
    }
    if (info && info->ValueType == KeyInfo::Type::Word) {
        auto *words = new QComboBox(parent);
        words->setObjectName(QStringLiteral("WordEditor"));
        words->setEditable(true);
        // NoInsert keeps Enter from adding the typed text to the list, so the list only ever holds
        // the key's words.
        words->setInsertPolicy(QComboBox::NoInsert);
        // A word typed in another case stays as typed: no completion in the list's spelling, and
        // Enter takes the text rather than the item it matches.
        words->setCompleter(nullptr);
        words->setDuplicatesEnabled(true);
        words->addItems(info->Words);
        return words;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void ValueCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QCheckBox *>(editor)) {
        // The box starts ticked exactly when GameValue::IsYes accepts the current value.
        box->setChecked(GameValue::IsYes(GameValue::Text(cellText(index))));
        return;
    }
    if (auto *words = qobject_cast<QComboBox *>(editor)) {
        words->setEditText(cellText(index));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void ValueCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                     const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QCheckBox *>(editor)) {
        const QString value = cellText(index);
        // It writes only when the tick differs from the stored value. An editor closed unchanged
        // leaves the line as it is, and SwitchWord keeps the value's spelling, for example "true"
        // unticked becomes "false".
        if (GameValue::IsYes(GameValue::Text(value)) != box->isChecked())
            model->setData(index, GameValue::SwitchWord(GameValue::Text(value), box->isChecked()),
                           Qt::EditRole);
        return;
    }
    if (auto *words = qobject_cast<QComboBox *>(editor)) {
        // currentText is the edit text, so a word matching no item, or typed in another case, is
        // stored exactly as typed.
        model->setData(index, words->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
