#include "ChangeRecorder.h"

#include "ChangeValue.h"
#include "_ClsChangesList.h"

#include <utility>

ChangeRecorder::ChangeRecorder(ListProvider list) : m_list(std::move(list)) {}

void ChangeRecorder::AddChange(const QString &Abschnitt, const QString &Name, const QString &WerteName,
                               const QString &Wert, bool ReplaceIfExist)
{
    if (_ClsChangesList *list = m_list())
        // A full list costs the overview this entry; the edit itself has reached the document.
        static_cast<void>(list->AddChange(Abschnitt, Name, WerteName, Wert, ReplaceIfExist));
}

void ChangeRecorder::Clear()
{
    if (_ClsChangesList *list = m_list())
        list->Clear();
}

void ChangeRecorder::AddDifferences(const QList<RulesChangeType> &differences)
{
    for (const RulesChangeType &difference : differences)
        AddChange(difference.Abschnitt, difference.Name, difference.Wert, difference.Value, false);
}

void ChangeRecorder::RecordEdit(const QString &Abschnitt, const QString &Name, const QString &WerteName,
                                const QString &Value, const QString &DefaultValue)
{
    AddChange(Abschnitt, Name, WerteName, ChangeValue::entryFor(Value, DefaultValue), true);
}

void ChangeRecorder::RecordPageChange(const QString &Abschnitt, const QString &Name, const QString &Key,
                                      const QString &NewValue, const QString &DefaultValue,
                                      const QString &Caption)
{
    const QString valueName = Caption.isEmpty() ? Key : Caption;
    AddChange(Abschnitt, Name, valueName, ChangeValue::entryFor(NewValue, DefaultValue), true);
}
