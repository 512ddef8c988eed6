#include "SektionIndex.h"

#include "UpperCase.h"

#include <QVarLengthArray>

namespace {

// The upper-cased form of name in a buffer that lives on the stack for usual names.
using UpperBuffer = QVarLengthArray<QChar, 64>;

QString upperKey(QStringView name, UpperBuffer &buffer)
{
    buffer.resize(name.size());
    for (qsizetype i = 0; i < name.size(); ++i)
        buffer[i] = QChar(UpperCase::of(name[i].unicode()));
    return QString::fromRawData(buffer.constData(), buffer.size());
}

} // namespace

void SektionIndex::append(const SektionIndexType &entry)
{
    UpperBuffer buffer;
    const QString key = upperKey(entry.Name, buffer);
    if (!m_firstByName.contains(key))
        m_firstByName.insert(QString(key.constData(), key.size()), m_entries.size());
    m_entries.append(entry);
}

void SektionIndex::clear()
{
    m_entries.clear();
    m_firstByName.clear();
}

qsizetype SektionIndex::indexOf(QStringView name) const
{
    UpperBuffer buffer;
    return m_firstByName.value(upperKey(name, buffer), -1);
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
