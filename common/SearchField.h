#pragma once

#include <QLineEdit>
#include <QVariant>

// A field that narrows a list as the user types. It belongs to no document: Ctrl+Z there
// takes back its own typing, not the document's last edit.
namespace SearchField {

inline constexpr char Property[] = "searchField";

inline void setUp(QLineEdit *field)
{
    field->setPlaceholderText(QStringLiteral("Suchen"));
    field->setClearButtonEnabled(true);
    field->setProperty(Property, true);
}

inline bool is(const QObject *object)
{
    return object && object->property(Property).toBool();
}

} // namespace SearchField
