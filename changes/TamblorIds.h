#pragma once

#include <QUuid>

// Fixed identifiers of the change list component; its plugin metadata carries the same.
namespace TamblorIds {
inline constexpr char ClassName[] = "Ostrevan.ClsChangesList";
inline constexpr char TypeLibraryName[] = "Ostrevan";
inline constexpr char TypeLibraryVersion[] = "3.0";
inline const QUuid TypeLibrary{"{bcc28cb0-958f-45bc-9d9a-b2e02796bea4}"};
inline const QUuid ClsChangesList{"{7483ee26-6058-4012-b9cc-b1dc982a24b9}"};
inline const QUuid ClsChangesListInterface{"{5d683869-537b-4a23-aa58-bba86ab33670}"};
inline const QUuid RulesChangeType{"{5d12a9a5-c207-4202-9682-d5e91dffd2e7}"};
} // namespace TamblorIds
