#pragma once

#include <QStyledItemDelegate>

// Shows a node's whole text as its tooltip, so that a long value cut off at the view's edge
// can be read, without each of thousands of nodes carrying a copy of its text.
class FullTextToolTipDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};
