#pragma once

#include "engine/math/MathTypes.h"

namespace engine
{
/// An axis-aligned rectangle from (x, y) with a width and height; with y up, (x, y) is the bottom-left
/// corner. A negative width or height is kept as given and makes the rectangle contain nothing.
struct Rect
{
    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}
    Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y)
    {
    }

    friend bool operator==(const Rect&, const Rect&) = default;

    float GetXMin() const { return x; }
    float GetYMin() const { return y; }
    float GetXMax() const { return x + width; }
    float GetYMax() const { return y + height; }
    Vector2 GetMin() const { return Vector2(GetXMin(), GetYMin()); }
    Vector2 GetMax() const { return Vector2(GetXMax(), GetYMax()); }
    Vector2 GetPosition() const { return Vector2(x, y); }
    Vector2 GetSize() const { return Vector2(width, height); }
    Vector2 GetCenter() const { return Vector2(x + width * 0.5f, y + height * 0.5f); }

    /// Half-open: the minimum edges are inside, the maximum edges are not.
    bool Contains(const Vector2& point) const;
    /// True when the two share some area; rectangles that only touch along an edge do not overlap.
    bool Overlaps(const Rect& other) const;

    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax);

    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

}  // namespace engine
