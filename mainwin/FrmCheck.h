#pragma once

#include "RulesFinding.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// What the rules check found in the open file, one row each (section, key, value, reason),
// narrowed by a filter text. Top-level, modeless and resizable, like the change overview.
class FrmCheck : public QWidget {
    Q_OBJECT

public:
    FrmCheck();

    void setFindings(const QList<RulesFinding> &findings);

    // The shown rows, one tab-separated line each, as "quorvath --check" prints them.
    QString ShownText() const;

    QLineEdit *Filter;
    QTreeWidget *List;
    QLabel *ShownCount;
    QPushButton *CopyButton;
    QPushButton *Command1;

signals:
    // A row was double-clicked: its place is to be shown for editing.
    void FindingChosen(const RulesFinding &finding);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyFilter();
    void showCount();
    void copyShown() const;
    void onDoubleClicked(QTreeWidgetItem *item);

    QList<RulesFinding> m_findings;
    QList<qsizetype> m_shown; // positions in m_findings, in list order
};
