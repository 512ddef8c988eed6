/*
 * Keeps change entries in a QList and shows them through one window shared by the process.
 * ShowWindow rebinds that window to whichever list calls it. AddChange appends an entry, or
 * replaces one found by a linear search when asked. GetChange copies an entry out by index. Status
 * codes come from ComponentError.
 */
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
    // AddChange stops at Capacity, so the size always fits in 16 bits.
    return static_cast<qint16>(Changes.size());
}

void ClsChangesList::ShowWindow()
{
    // The QPointer turns null once the window deletes itself, so a closed window is built again.
    if (!previewWindow)
        previewWindow = new FrmPreview;
    // The one window shows this list now: its double clicks are this list's.
    disconnect(previewWindow, &FrmPreview::EntryChosen, nullptr, nullptr);
    connect(previewWindow, &FrmPreview::EntryChosen, this, &ClsChangesList::EntryChosen);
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
    RulesChangeType change{Abschnitt, Name, WerteName, Wert};
    // Without ReplaceIfExist there is no search, so duplicates are simply appended.
    if (const qint16 target = ReplaceIfExist ? findEntry(Abschnitt, Name, WerteName) : qint16(-1);
        target >= 0) {
        Changes[target] = std::move(change);
        return ComponentError::None;
    }
    // The next index would lie outside what the 16-bit count can address.
    if (Changes.size() == Capacity)
        return ComponentError::SubscriptOutOfRange;
    Changes.append(std::move(change));
    return ComponentError::None;
}

qint16 ClsChangesList::findEntry(const QString &Abschnitt, const QString &Name,
                                 const QString &WerteName) const
{
    const qint16 count = Count();
    // The first match wins, so with duplicates only the earliest one is replaced.
    for (qint16 i = 0; i < count; ++i) {
        const RulesChangeType &entry = Changes[i];
        if (entry.Name == Name && entry.Abschnitt == Abschnitt && entry.Wert == WerteName)
            return i;
    }
    return -1;
}

int ClsChangesList::GetChange(qint16 index, RulesChangeType &change) const
{
    // Only a negative index is an error; an index past the end yields an empty entry and None.
    if (index < 0)
        return ComponentError::SubscriptOutOfRange;
    change = index < Count() ? Changes[index] : RulesChangeType{};
    return ComponentError::None;
}

void ClsChangesList::CompareFiles(QStringList &, QStringList &)
{
    // Only shows a message; both lists are left untouched.
    MessageBox::show(nullptr, MessageBox::Information, tr("Sorry, nicht implementiert..."));
}

void ClsChangesList::Clear()
{
    Changes.clear();
}
