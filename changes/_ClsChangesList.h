#pragma once

#include "RulesChangeType.h"

#include <QString>
#include <QStringList>
#include <QtPlugin>

// Error numbers that the members return; 0 is success.
namespace ComponentError {
inline constexpr int None = 0;
inline constexpr int SubscriptOutOfRange = 9;
} // namespace ComponentError

// The change list's interface, members in their fixed order. A member that can fail
// returns 0 or the error number raised inside it; callers must look at it.
class _ClsChangesList {
public:
    virtual ~_ClsChangesList() = default;

    virtual qint16 Count() const = 0;
    virtual void ShowWindow() = 0;
    [[nodiscard]] virtual int AddChange(const QString &Abschnitt, const QString &Name,
                                        const QString &WerteName, const QString &Wert,
                                        bool ReplaceIfExist = false) = 0;
    [[nodiscard]] virtual int GetChange(qint16 index, RulesChangeType &change) const = 0;
    virtual void CompareFiles(QStringList &DefFile, QStringList &WorkFile) = 0;
    virtual void Clear() = 0;
};

#define ClsChangesList_iid "{5d683869-537b-4a23-aa58-bba86ab33670}"
Q_DECLARE_INTERFACE(_ClsChangesList, ClsChangesList_iid)
