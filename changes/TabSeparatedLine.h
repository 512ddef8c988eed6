#pragma once

#include <QString>
#include <QStringList>

// One line of tab-separated fields, as "quorvath --changes" and "--check" print them and the
// windows copy them. A tab or backslash inside a field is written "\t" or "\\", so that every
// line keeps its fixed columns.
namespace TabSeparatedLine {

inline QString escaped(QString field)
{
    return field.replace(u'\\', QStringLiteral("\\\\")).replace(u'\t', QStringLiteral("\\t"));
}

inline QString of(const QStringList &fields)
{
    QStringList escapedFields;
    escapedFields.reserve(fields.size());
    for (const QString &field : fields)
        escapedFields.append(escaped(field));
    return escapedFields.join(u'\t');
}

} // namespace TabSeparatedLine
