#include "ClsChangesList.h"

#include "FrmPreview.h"
#include "MessageBox.h"

#include <QPointer>

namespace {
// The one overview window of the process; it deletes itself when closed.
QPointer<FrmPreview> previewWindow;
} // namespace

ClsChangesList::ClsChangesList(QObject *parent) : QObject(parent) {}

qint16 ClsChangesList::Count() const
{
    return ChangeCount;
}

void ClsChangesList::ShowWindow()
{
    if (!previewWindow)
        previewWindow = new FrmPreview;
    previewWindow->setChangeList(this);
    previewWindow->setDefaultsNote(m_defaultsNote);
    previewWindow->CreateGUI();
    previewWindow->show();
    previewWindow->raise();
    previewWindow->activateWindow();
}

int ClsChangesList::AddChange(const QString &Abschnitt, const QString &Name, const QString &WerteName,
                              const QString &Wert, bool ReplaceIfExist)
{
    qint16 target = ReplaceIfExist ? findEntry(Abschnitt, Name, WerteName) : qint16(-1);
    if (target < 0) {
        if (ChangeCount == Capacity)
            return ComponentError::SubscriptOutOfRange;
        target = ChangeCount++;
    }
    Changes[target] = RulesChangeType{Abschnitt, Name, WerteName, Wert};
    return ComponentError::None;
}

qint16 ClsChangesList::findEntry(const QString &Abschnitt, const QString &Name,
                                 const QString &WerteName) const
{
    const qint16 count = ChangeCount;
    for (qint16 i = 0; i < count; ++i) {
        const RulesChangeType &entry = Changes[i];
        if (entry.Name == Name && entry.Abschnitt == Abschnitt && entry.Wert == WerteName)
            return i;
    }
    return -1;
}

int ClsChangesList::GetChange(qint16 index, RulesChangeType &change) const
{
    if (index < 0)
        return ComponentError::SubscriptOutOfRange;
    change = index < ChangeCount ? Changes[index] : RulesChangeType{};
    return ComponentError::None;
}

void ClsChangesList::CompareFiles(QStringList &, QStringList &)
{
    MessageBox::show(nullptr, MessageBox::Information, QStringLiteral("Sorry, nicht implementiert..."));
}

void ClsChangesList::Clear()
{
    ChangeCount = 0;
}
