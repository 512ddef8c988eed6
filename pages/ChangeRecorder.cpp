#include "ChangeRecorder.h"

#include "MdlRulesINI.h"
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

void ChangeRecorder::RecordEdit(const QString &Abschnitt, const QString &Name, const QString &WerteName,
                                const QString &Value, const QString &DefaultValue)
{
    AddChange(Abschnitt, Name, WerteName, entryFor(Value, DefaultValue), true);
}

void ChangeRecorder::RecordPageChange(const QString &Sektion, const QString &Abschnitt, const QString &Name,
                                      const QString &Key, const QString &NewValue, const QString &Caption)
{
    using namespace MdlRulesINI;
    const QString valueName = Caption.isEmpty() ? Key : Caption;
    const QString defaultValue = GetKeyValue(GetSektion(DefLines, DefIndex, Sektion), Key).Value;
    AddChange(Abschnitt, Name, valueName, entryFor(NewValue, defaultValue), true);
}

QString ChangeRecorder::joined(const QString &workValue, const QString &defaultValue)
{
    return workValue + QStringLiteral(" (statt: ") + defaultValue + QLatin1Char(')');
}

QString ChangeRecorder::entryFor(const QString &value, const QString &defaultValue)
{
    return value == defaultValue ? QString() : joined(value, defaultValue);
}
