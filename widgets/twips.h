#pragma once

#include <QRect>

#include <cmath>

// Layouts are given in twips, 15 to a screen pixel.
namespace twips {

constexpr int perPixel = 15;

inline int toPixels(float value)
{
    return int(std::lround(value / perPixel));
}

inline QRect rect(float left, float top, float width, float height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace twips
