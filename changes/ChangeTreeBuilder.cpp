/*
 * Builds a three-level tree of QTreeWidgetItems with no view attached. The constructor creates the
 * given categories first, in order. add finds or creates the category and object nodes by exact
 * text and attaches a leaf under them. takeRoots hands the roots over and resets the lookups.
 */
#include "ChangeTreeBuilder.h"

#include <QTreeWidgetItem>
#include <algorithm>

ChangeTreeBuilder::ChangeTreeBuilder(const QStringList &roots)
{
    for (const QString &root : roots)
        categoryNode(root);
}

ChangeTreeBuilder::~ChangeTreeBuilder()
{
    // Deleting a root also deletes its child items; after takeRoots this list is empty.
    qDeleteAll(m_roots);
}

void ChangeTreeBuilder::add(const RulesChangeType &entry)
{
    // For example, value name "Cost" and value "900" give "Cost = 900".
    const QString text = entry.Wert + QStringLiteral(" = ") + entry.Value;
    auto *leaf =
        new QTreeWidgetItem(objectNode(categoryNode(entry.Abschnitt), entry.Name), QStringList{text});
    // A long value is cut off at the tree's edge.
    leaf->setToolTip(0, text);
    // Lets a chosen leaf be traced back to its entry.
    leaf->setData(0, EntryRole, QStringList{entry.Abschnitt, entry.Name, entry.Wert});
}

QList<QTreeWidgetItem *> ChangeTreeBuilder::takeRoots(bool withEmptyRoots)
{
    // After this, the builder starts empty; the constructor's categories are not recreated for a
    // later add.
    m_categories.clear();
    m_objects.clear();
    QList<QTreeWidgetItem *> roots = std::exchange(m_roots, {});
    if (!withEmptyRoots) {
        // stable_partition keeps the non-empty roots in their original order ahead of the empty
        // ones, which are deleted.
        const auto empty = std::stable_partition(
            roots.begin(), roots.end(), [](const QTreeWidgetItem *root) { return root->childCount() > 0; });
        qDeleteAll(empty, roots.end());
        roots.erase(empty, roots.end());
    }
    return roots;
}

QTreeWidgetItem *ChangeTreeBuilder::categoryNode(const QString &Abschnitt)
{
    // The reference into the hash lets a missing key be inserted as null and filled in place.
    QTreeWidgetItem *&category = m_categories[Abschnitt];
    if (!category) {
        category = new QTreeWidgetItem(QStringList{Abschnitt});
        m_roots.append(category);
    }
    return category;
}

QTreeWidgetItem *ChangeTreeBuilder::objectNode(QTreeWidgetItem *category, const QString &Name)
{
    // Object names are looked up per category, so the same name under two categories gives two
    // nodes.
    QTreeWidgetItem *&object = m_objects[category][Name];
    if (!object)
        object = new QTreeWidgetItem(category, QStringList{Name});
    return object;
}
