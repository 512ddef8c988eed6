#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// A string kept on a control, as the default buttons and fields keep their values and the
// terrain controls their section names. Tests read it under the same name.
namespace WidgetTag {

inline constexpr char Property[] = "Tag";

inline QString of(const QObject *control)
{
    return control->property(Property).toString();
}

inline void set(QObject *control, const QString &tag)
{
    control->setProperty(Property, tag);
}

} // namespace WidgetTag
