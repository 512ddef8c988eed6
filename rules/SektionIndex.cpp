/*
 * Indexes section headers for case-insensitive lookup: entries stay in line order in m_entries,
 * and an open-addressed table of their positions, hashed with foldedHash and probed linearly by
 * slotOf, maps each name to its first entry. append and reserve grow the table before it passes
 * half full. rehash rebuilds it in entry order, so an earlier entry always keeps the slot of a
 * repeated name.
 */
#include "SektionIndex.h"

#include "UpperCase.h"

#include <algorithm>

namespace {

constexpr qsizetype SmallestTable = 16;

// FNV-1a of the name's characters as UpperCase compares them.
size_t foldedHash(QStringView name)
{
    size_t hash = 14695981039346656037ULL;
    for (const QChar c : name) {
        hash ^= UpperCase::of(c.unicode());
        hash *= 1099511628211ULL;
    }
    return hash;
}

qsizetype tableSizeFor(qsizetype entries)
{
    qsizetype size = SmallestTable;
    while (size < 2 * entries)
        size *= 2;
    return size;
}

} // namespace

void SektionIndex::reserve(qsizetype count)
{
    m_entries.reserve(count);
    if (const qsizetype size = tableSizeFor(count); size > m_slots.size())
        rehash(size);
}

void SektionIndex::append(SektionIndexType entry)
{
    // Grows before the table passes half full: appending a 9th entry to 16 slots gives 18 > 16, so
    // tableSizeFor(9) doubles it to 32.
    if (2 * (m_entries.size() + 1) > m_slots.size())
        rehash(tableSizeFor(m_entries.size() + 1));
    qint32 &slot = m_slots[slotOf(entry.Name)];
    // A repeated name lands on the slot its first entry holds, which keeps that entry; the later
    // one is reachable only by position.
    if (slot == 0)
        slot = qint32(m_entries.size() + 1);
    m_entries.append(std::move(entry));
}

void SektionIndex::clear()
{
    m_entries.clear();
    // Only the slots are freed; the table keeps its size.
    m_slots.fill(0);
}

qsizetype SektionIndex::indexOf(QStringView name) const
{
    if (m_slots.isEmpty())
        return -1;
    return m_slots.at(slotOf(name)) - 1;
}

qsizetype SektionIndex::slotOf(QStringView name) const
{
    const qsizetype mask = m_slots.size() - 1;
    for (qsizetype slot = qsizetype(foldedHash(name) & size_t(mask));; slot = (slot + 1) & mask) {
        const qint32 held = m_slots.at(slot);
        if (held == 0 || UpperCase::equal(m_entries.at(held - 1).Name, name))
            return slot;
    }
}

void SektionIndex::rehash(qsizetype slotCount)
{
    m_slots.fill(0, slotCount);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        qint32 &slot = m_slots[slotOf(m_entries.at(i).Name)];
        if (slot == 0)
            slot = qint32(i + 1);
    }
}

QList<SektionIndexType> SektionIndex::FirstEntries() const
{
    QList<SektionIndexType> first;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const SektionIndexType &entry = m_entries.at(i);
        if (!entry.Name.isEmpty() && indexOf(entry.Name) == i)
            first.append(entry);
    }
    return first;
}
