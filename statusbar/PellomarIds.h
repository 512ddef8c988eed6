#pragma once

#include <QUuid>

// Fixed identifiers of the status bar control; its plugin metadata carries the same.
namespace PellomarIds {
inline constexpr char ClassName[] = "Quennivar.BrixtalStatusBar";
inline constexpr char TypeLibraryName[] = "Quennivar";
inline constexpr char TypeLibraryVersion[] = "2.0";
inline const QUuid TypeLibrary{"{808d349e-6108-492e-8be9-de14b06912fa}"};
inline const QUuid BrixtalStatusBar{"{def243dd-c2d4-4c75-a8c6-f2c9aa855bf8}"};
inline const QUuid BrixtalStatusBarInterface{"{7e5c4d89-0e2d-4a96-b117-4f28f32060bf}"};
inline const QUuid BrixtalStatusBarEvents{"{6140ac6c-00fb-4af9-8873-2662ef6805c5}"};
} // namespace PellomarIds
