#pragma once

#include "SectionValuesModel.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// "Alle Werte": every key line of one section in a table of key, value and default, the
// values edited in place; "Neuer Wert" adds a key. A window beside the editor, kept up to date
// with the working file by Reload.
class FrmAllValues : public QDialog {
    Q_OBJECT

public:
    FrmAllValues(RulesDocument &work, const RulesDocument &defaults, QWidget *parent = nullptr);
    ~FrmAllValues() override;

    // Shows section, named for the user by heading; its edits go into the document.
    void ShowSection(const QString &section, const QString &heading);
    // Reads the shown section anew from the working file.
    void Reload();
    // Stores a value still being typed into a cell, as Enter would; the editor stays open.
    void CommitOpenEdit();
    // Makes the row of key (ignoring case) the current one, clearing a filter that hides it.
    void SelectKey(const QString &key);

    SectionValuesModel &Model() { return *m_model; }

    QLabel *const Heading;
    QLineEdit *const Filter;
    QTableView *const Table;
    QPushButton *const CmdNewValue;
    QPushButton *const CmdClose;
    // On the table's context menu: the current row's value back to its default.
    QAction *const ActUseDefault;

private:
    void showHeading();
    // The value cell of the current row; invalid without one.
    QModelIndex currentValueCell() const;
    void useDefault();
    void enableUseDefault();
    void addValue();
    // Every key and value whole: the columns as wide as their longest text, never narrower than
    // designed; a window not yet sized by the user widens to show them.
    void fitColumns();

    SectionValuesModel *m_model;
    QSortFilterProxyModel *m_filtered;
    QString m_heading;
    bool m_sizedByUser = false; // its size and place came from the last run
};
