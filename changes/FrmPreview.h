#pragma once

#include "FilteredListWindow.h"
#include "RulesChangeType.h"

#include <QList>

class _ClsChangesList;
class QLabel;
class QTreeWidget;

// Snapshot of a change list as a tree: category, object, "value name = value", narrowed
// by a filter text. It deletes itself when closed.
class FrmPreview : public FilteredListWindow {
    Q_OBJECT

public:
    FrmPreview();

    const _ClsChangesList *ChangeList() const { return m_changeList; }
    void setChangeList(const _ClsChangesList *list) { m_changeList = list; }

    // The line below the tree that names the defaults in use.
    void setDefaultsNote(const QString &note);

    // Takes a new snapshot of ChangeList and rebuilds the tree from it.
    void CreateGUI();

    // As "quorvath --changes" prints them.
    QString ShownText() const override;

    QLabel *const DefaultsNote;
    QTreeWidget *const Tree;

signals:
    // An entry was double-clicked: its value is to be shown where it is edited.
    void EntryChosen(const QString &Abschnitt, const QString &Name, const QString &WerteName);

protected:
    void applyFilter() override;

private:
    void centreOnScreen();

    const _ClsChangesList *m_changeList = nullptr;
    QList<RulesChangeType> m_entries; // the snapshot, taken-back entries left out
    QList<const RulesChangeType *> m_shown;
};
