#pragma once

#include "SektionIndexType.h"

#include <QHash>
#include <QList>
#include <QStringView>

// The section index of a line array: one entry per header line, in line order.
// Lookups by name answer the first entry whose name matches ignoring case, exactly as
// a walk from entry 0 would.
class SektionIndex {
public:
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const SektionIndexType &at(qsizetype i) const { return m_entries.at(i); }
    QList<SektionIndexType>::const_iterator begin() const { return m_entries.cbegin(); }
    QList<SektionIndexType>::const_iterator end() const { return m_entries.cend(); }

    void append(const SektionIndexType &entry);
    void clear();

    // Position of the first entry whose Name equals name ignoring case; -1 when none.
    qsizetype indexOf(QStringView name) const;
    // The entries that lookups answer: the first of each name (ignoring case), in line order,
    // without the nameless ones.
    QList<SektionIndexType> FirstEntries() const;

private:
    QList<SektionIndexType> m_entries;
    // Upper-cased name -> position of its first entry.
    QHash<QString, qsizetype> m_firstByName;
};
