#pragma once

// The editor's tabs in their order on the tab strip; the window gives each its caption.
enum class EditorTab { General, Tiberium, Buildings, Vehicles, Infantry, Aircraft, Weapons, Terrain, Other };
