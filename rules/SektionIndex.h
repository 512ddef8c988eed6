#pragma once

#include "SektionIndexType.h"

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

    // Room for count entries, so that appending them grows nothing.
    void reserve(qsizetype count);
    void append(SektionIndexType entry);
    void clear();

    // Position of the first entry whose Name equals name ignoring case; -1 when none.
    qsizetype indexOf(QStringView name) const;
    // The entries that lookups answer: the first of each name (ignoring case), in line order,
    // without the nameless ones.
    QList<SektionIndexType> FirstEntries() const;

private:
    // The slot that holds the first entry named name (ignoring case), or the free slot where it goes.
    qsizetype slotOf(QStringView name) const;
    void rehash(qsizetype slotCount);

    QList<SektionIndexType> m_entries;
    // An open-addressed table keyed by the names as they compare, so that neither building nor
    // looking up makes a folded copy of a name. A slot holds an entry's position + 1, 0 when free;
    // its size is a power of two, at least twice the number of distinct names.
    QList<qint32> m_slots;
};
