#pragma once

#include <QString>
#include <QStringList>

// A growable list of texts that only ever grows; items keep their text exactly.
class StringList {
public:
    qint16 Count() const { return static_cast<qint16>(m_items.size()); }
    const QString &Item(qsizetype index) const { return m_items.at(index); }
    void setItem(qsizetype index, const QString &text) { m_items[index] = text; }
    // Returns false, and adds nothing, once Count has reached 32767.
    bool AddItem(const QString &text);

private:
    QStringList m_items;
};
