/*
 * Passes entries to the change list that the provider returns and marks a rejected entry as an
 * overflow. It also builds page-edit entries by comparing the new value with the value of the same
 * key in the default rules.
 */
#include "ChangeRecorder.h"

#include "MdlRulesINI.h"
#include "_ClsChangesList.h"

#include <utility>

ChangeRecorder::ChangeRecorder(ListProvider list) : m_list(std::move(list)) {}

bool ChangeRecorder::AddChange(const QString &Abschnitt, const QString &Name, const QString &WerteName,
                               const QString &Wert, bool ReplaceIfExist)
{
    // The provider is asked on every call. Without a list the entry is dropped, and this does not
    // count as an overflow.
    _ClsChangesList *list = m_list();
    if (!list)
        return false;
    // Any error that the list reports is treated as an overflow.
    if (list->AddChange(Abschnitt, Name, WerteName, Wert, ReplaceIfExist) != ComponentError::None) {
        m_overflowed = true;
        return false;
    }
    return true;
}

void ChangeRecorder::Clear()
{
    if (_ClsChangesList *list = m_list())
        list->Clear();
    m_overflowed = false;
}

void ChangeRecorder::RecordPageChange(const QString &Sektion, const QString &Abschnitt, const QString &Name,
                                      const QString &Key, const QString &NewValue, const QString &Caption)
{
    using namespace MdlRulesINI;
    // The caption names the value when one is given, otherwise the key does.
    const QString valueName = Caption.isEmpty() ? Key : Caption;
    const QString defaultValue = GetKeyValue(GetSektion(DefLines, DefIndex, Sektion), Key).Value;
    // For example "200" against a default of "150" records "200 (statt: 150)". Going back to "150"
    // records an empty value, which replaces the earlier entry because ReplaceIfExist is true.
    const QString entry = NewValue == defaultValue ? QString() : joined(NewValue, defaultValue);
    AddChange(Abschnitt, Name, valueName, entry, true);
}

QString ChangeRecorder::joined(const QString &workValue, const QString &defaultValue)
{
    return workValue + QStringLiteral(" (statt: ") + defaultValue + QLatin1Char(')');
}
