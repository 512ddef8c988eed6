#pragma once

#include "RulesChangeType.h"

#include <QList>
#include <QWidget>

class _ClsChangesList;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Snapshot of a change list as a tree: category, object, "value name = value", narrowed
// by a filter text. Top-level, modeless and resizable; it deletes itself when closed.
class FrmPreview : public QWidget {
    Q_OBJECT

public:
    FrmPreview();

    const _ClsChangesList *ChangeList() const { return m_changeList; }
    void setChangeList(const _ClsChangesList *list) { m_changeList = list; }

    // The line below the tree that names the defaults in use.
    void setDefaultsNote(const QString &note);

    // Takes a new snapshot of ChangeList and rebuilds the tree from it.
    void CreateGUI();

    // The shown entries, one tab-separated line each, as "quorvath --changes" prints them.
    QString ShownText() const;

    QLineEdit *Filter;
    QTreeWidget *Tree;
    QLabel *ShownCount;
    QPushButton *CopyButton;
    QPushButton *Command1;
    QLabel *DefaultsNote;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void centreOnScreen();
    void applyFilter();
    void showCount();
    void copyShown() const;

    const _ClsChangesList *m_changeList = nullptr;
    QList<RulesChangeType> m_entries; // the snapshot, taken-back entries left out
    QList<const RulesChangeType *> m_shown;
};
