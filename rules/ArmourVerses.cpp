/*
 * Reads or replaces one comma-separated part of a Verses value. part splits the value and trims
 * the chosen part. withPart pads the split list with empty parts up to index i, then rejoins every
 * other part unchanged and puts the old part's leading and trailing spaces around the new text.
 */
#include "ArmourVerses.h"

#include <QStringList>

namespace ArmourVerses {

namespace {

qsizetype leadingSpaces(QStringView text)
{
    qsizetype n = 0;
    while (n < text.size() && text[n].isSpace())
        ++n;
    return n;
}

qsizetype trailingSpaces(QStringView text)
{
    qsizetype n = 0;
    while (n < text.size() && text[text.size() - 1 - n].isSpace())
        ++n;
    return n;
}

} // namespace

QString part(QStringView verses, qsizetype i)
{
    const QList<QStringView> parts = verses.split(u',');
    return i < parts.size() ? parts.at(i).trimmed().toString() : QString();
}

QString withPart(QStringView verses, qsizetype i, QStringView text)
{
    // An empty value starts with no parts rather than one empty part, so replacing part 0 of ""
    // gives just the text.
    QList<QStringView> parts = verses.isEmpty() ? QList<QStringView>() : verses.split(u',');
    // Example: "100%,50%" with i = 3 becomes "100%,50%,," plus the text.
    while (parts.size() <= i)
        parts.append(QStringView());
    const QStringView old = parts.at(i);
    const qsizetype lead = leadingSpaces(old);
    // In an all-space part the leading count already covers every character, so counting trailing
    // spaces too would double them. For example, old " " with text "50" gives " 50".
    const qsizetype trail = lead == old.size() ? 0 : trailingSpaces(old);
    QString joined;
    for (qsizetype p = 0; p < parts.size(); ++p) {
        if (p > 0)
            joined += u',';
        if (p == i)
            joined.append(old.first(lead)).append(text).append(old.last(trail));
        else
            joined.append(parts.at(p));
    }
    return joined;
}

} // namespace ArmourVerses
