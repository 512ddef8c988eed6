#pragma once

#include "Twips.h"

#include <QSize>
#include <algorithm>

// The room that every page has in the main window at its design size (9300 × 7080 twips inside):
// 255 twips less than the window's width, 1080 less than its height. A page keeps its design
// layout up to this size and grows by what it gets beyond it.
namespace PageRoom {

inline constexpr int Width = 9045;
inline constexpr int Height = 6000;

// The pixels by which size exceeds the design room, each side at least 0.
inline QSize extra(QSize size)
{
    const QSize design = Twips::size(Width, Height);
    return {std::max(size.width() - design.width(), 0), std::max(size.height() - design.height(), 0)};
}

} // namespace PageRoom
