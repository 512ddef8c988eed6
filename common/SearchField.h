#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QVariant>

// A field that narrows a list as the user types. It belongs to no document: Ctrl+Z there
// takes back its own typing, not the document's last edit.
namespace SearchField {

inline constexpr char Property[] = "searchField";

inline void setUp(QLineEdit *field)
{
    field->setPlaceholderText(QCoreApplication::translate("SearchField", "Suchen"));
    field->setClearButtonEnabled(true);
    field->setProperty(Property, true);
}

inline bool is(const QObject *object)
{
    return object && object->property(Property).toBool();
}

// How well a found name (an id, a key) matches the typed text, best first: the name itself, a
// name beginning with the text, any other. Case is ignored.
enum class Match { Exact, Beginning, Other };

inline Match matchOf(QStringView name, QStringView text)
{
    if (name.compare(text, Qt::CaseInsensitive) == 0)
        return Match::Exact;
    return name.startsWith(text, Qt::CaseInsensitive) ? Match::Beginning : Match::Other;
}

} // namespace SearchField
