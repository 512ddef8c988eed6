#pragma once

#include "SectionKind.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// Every key line of one section of the working file, in file order: its key, its value and the
// value of the key in the default rules; the key's tooltip explains it (KeyToolTip). An edited
// value goes into the document, which the pages and the change list follow; Reload follows the
// working file after any change, wherever it was made.
class RulesDocument;

class SectionValuesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { KeyColumn, ValueColumn, DefaultColumn, ColumnCount };
    SectionValuesModel(RulesDocument &work, const RulesDocument &defaults, QObject *parent = nullptr);

    void ShowSection(const QString &section);
    void Reload();

    const QString &Section() const { return m_section; }
    // What the game reads the shown section as.
    SectionKindSet Kinds() const { return m_kinds; }
    bool SectionPresent() const { return m_present; }
    // False for a mod's own section: then no value is marked as differing.
    bool DefaultsKnowSection() const { return m_defaultsKnown; }
    // Whether the default rules hold the key of row: only then has it a default to go back to.
    bool DefaultsKnowKey(int row) const;
    // The row whose key the lookups find for key (ignoring case), or -1.
    int RowOf(QStringView key) const;
    QStringList Keys() const;
    // Adds or replaces a value in the document.
    void SetValue(const QString &key, const QString &value);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    RulesDocument &m_work;
    const RulesDocument &m_defaults;
    struct Row {
        QString key;
        QString value;
        QString defaultValue;
        QString toolTip;
        bool hasDefault = false;
        // A later line of a key that the section already has: lookups, the game's and
        // ours, never reach it, so it is shown but not edited.
        bool repeated = false;
    };

    QList<Row> readRows();
    bool differs(const Row &row) const;

    QString m_section;
    SectionKindSet m_kinds = 0; // what the game reads the section as, for the keys' tooltips
    bool m_present = false;
    bool m_defaultsKnown = false;
    QList<Row> m_rows;
};
