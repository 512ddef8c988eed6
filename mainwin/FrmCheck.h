#pragma once

#include "FilteredListWindow.h"
#include "RulesFinding.h"

#include <QList>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

// What the rules check found in the open file, one row each (section, key, value, reason,
// severity), narrowed by a filter text, like the change overview, and by a severity.
class FrmCheck : public FilteredListWindow {
    Q_OBJECT

public:
    FrmCheck();

    void setFindings(const QList<RulesFinding> &findings);

    // As "quorvath --check" prints them.
    QString ShownText() const override;

    QTreeWidget *const List;
    // "Alle", then one entry per severity, in RulesFinding::Severity's order.
    QComboBox *const SeverityChoice;

signals:
    // A row was double-clicked: its place is to be shown for editing.
    void FindingChosen(const RulesFinding &finding);

protected:
    void applyFilter() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool shows(const RulesFinding &finding) const;
    void onDoubleClicked(QTreeWidgetItem *item);

    QList<RulesFinding> m_findings;
    QList<qsizetype> m_shown; // positions in m_findings, in list order
};
