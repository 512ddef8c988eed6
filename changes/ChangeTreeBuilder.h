#pragma once

#include "RulesChangeType.h"

#include <QHash>
#include <QList>
#include <QString>
#include <Qt>

class QTreeWidgetItem;

// Builds the overview's nodes away from any tree view, so that thousands of entries reach
// the view in one insertion: category, object below it, "value name = value" below that.
class ChangeTreeBuilder {
public:
    // A leaf's data: its entry's category, object and value name.
    static constexpr int EntryRole = Qt::UserRole;

    // roots: the categories that come first, in this order.
    explicit ChangeTreeBuilder(const QStringList &roots);
    ~ChangeTreeBuilder();
    ChangeTreeBuilder(const ChangeTreeBuilder &) = delete;
    ChangeTreeBuilder &operator=(const ChangeTreeBuilder &) = delete;

    void add(const RulesChangeType &entry);
    // The root nodes, which the caller owns from now on; roots without entries only when asked for.
    QList<QTreeWidgetItem *> takeRoots(bool withEmptyRoots);

private:
    QTreeWidgetItem *categoryNode(const QString &Abschnitt);
    QTreeWidgetItem *objectNode(QTreeWidgetItem *category, const QString &Name);

    QList<QTreeWidgetItem *> m_roots;
    // Exact, case-sensitive lookups; the first node of a text wins.
    QHash<QString, QTreeWidgetItem *> m_categories;
    QHash<QTreeWidgetItem *, QHash<QString, QTreeWidgetItem *>> m_objects;
};
