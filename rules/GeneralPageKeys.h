#pragma once

#include <QStringList>

#include <array>

// The general page's categories: their captions (the change list's object names) and the keys
// of [General] that each shows, in display order.
namespace GeneralPageKeys {

inline constexpr int CategoryCount = 5;

// In the interface's language.
QStringList Captions();
const std::array<QStringList, CategoryCount> &Keys();

} // namespace GeneralPageKeys
