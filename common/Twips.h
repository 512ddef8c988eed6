#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Layouts are designed in twips (1/1440 inch). This is the one place where they
// become pixels: 15 twips to a pixel, as on a 96 dpi screen.
namespace Twips {

inline constexpr int PerPixel = 15;

// Rounds to the nearest pixel, halves away from zero.
constexpr int toPixels(int twips)
{
    return twips >= 0 ? (twips + PerPixel / 2) / PerPixel : -((-twips + PerPixel / 2) / PerPixel);
}

constexpr int fromPixels(int pixels) { return pixels * PerPixel; }

constexpr QPoint point(int left, int top) { return {toPixels(left), toPixels(top)}; }

constexpr QSize size(int width, int height) { return {toPixels(width), toPixels(height)}; }

constexpr QRect rect(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace Twips
