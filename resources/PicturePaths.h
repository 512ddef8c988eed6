#pragma once

#include <QString>
#include <QStringView>

// Where the program's pictures lie in the resource system. All pictures are drawn by
// tools/picturegen; names are looked up in upper case.
namespace PicturePaths {

inline constexpr char DefaultButton[] = ":/buttons/default.png";      // 16 x 16, red cross on white
inline constexpr char UnitDefaultRow[] = ":/unitgrid/default.png";    // 67 x 51, unit without a picture
inline constexpr char UnitPageInitial[] = ":/unitgrid/initial.png";   // 67 x 51, page before any unit
inline constexpr char TiberiumImage[] = ":/tiberium/crystal.png";     // 32 x 32
inline constexpr char SplashBackground[] = ":/splash/background.png"; // 400 x 300
inline constexpr char AppIcon[] = ":/icons/quorvath.png";             // 256 x 256
inline constexpr char ToolbarNew[] = ":/toolbar/new.png";             // 16 x 16 each
inline constexpr char ToolbarOpen[] = ":/toolbar/open.png";
inline constexpr char ToolbarSave[] = ":/toolbar/save.png";
inline constexpr char ToolbarSaveAs[] = ":/toolbar/saveas.png";
inline constexpr char ToolbarOverview[] = ":/toolbar/overview.png";
inline constexpr char ToolbarClose[] = ":/toolbar/close.png";
inline constexpr char ToolbarDefaults[] = ":/toolbar/defaults.png";
inline constexpr char ToolbarCheck[] = ":/toolbar/check.png";

// ":/units/<ID>.png", 67 x 51, id in upper case.
QString unitPicture(QStringView id);
// ":/terrain/<TAG>.png", 51 x 48, tag in upper case.
QString terrainPicture(QStringView tag);

} // namespace PicturePaths
