#pragma once

#include <QWidget>

class _ClsChangesList;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Snapshot of a change list as a tree: category, object, "value name = value".
// Top-level and modeless; it deletes itself when closed.
class FrmPreview : public QWidget {
    Q_OBJECT

public:
    FrmPreview();

    const _ClsChangesList *ChangeList() const { return m_changeList; }
    void setChangeList(const _ClsChangesList *list) { m_changeList = list; }

    // The line beside the close button that names the defaults in use.
    void setDefaultsNote(const QString &note);

    // Rebuilds the tree from ChangeList.
    void CreateGUI();

    QTreeWidget *Tree;
    QPushButton *Command1;
    QLabel *DefaultsNote;

private:
    void centreOnScreen();
    QTreeWidgetItem *categoryNode(const QString &Abschnitt);
    static QTreeWidgetItem *objectNode(QTreeWidgetItem *category, const QString &Name);

    const _ClsChangesList *m_changeList = nullptr;
};
