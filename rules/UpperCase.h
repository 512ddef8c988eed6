#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Section names and keys compare by upper-casing both sides, one character at a time,
// so that lookups in long loops never allocate.
namespace UpperCase {

inline char16_t of(char16_t c)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
    return QChar::toUpper(c);
}

inline bool equal(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (of(a[i].unicode()) != of(b[i].unicode()))
            return false;
    }
    return true;
}

// True when text begins with prefix, ignoring case.
inline bool startsWith(QStringView text, QStringView prefix)
{
    return text.size() >= prefix.size() && equal(text.first(prefix.size()), prefix);
}

// text upper-cased as equal compares it, for use as a hash key.
inline QString folded(QStringView text)
{
    QString key(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        key[i] = QChar(of(text[i].unicode()));
    return key;
}

} // namespace UpperCase
