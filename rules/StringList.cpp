/*
 * Appends a text unless the list already holds 32767, the most that Count's qint16 can report.
 */
#include "StringList.h"

#include <limits>

bool StringList::AddItem(const QString &text)
{
    if (m_items.size() >= std::numeric_limits<qint16>::max())
        return false;
    m_items.append(text);
    return true;
}
