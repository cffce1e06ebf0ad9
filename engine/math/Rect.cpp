/*
 * Tests points and rectangles against a rectangle's edges, and builds one from its edges.
 */
#include "engine/math/Rect.h"

namespace engine
{
bool Rect::Contains(const Vector2& point) const
{
    // A point on the edge between two adjoining rectangles belongs to just one.
    return point.x >= GetXMin() && point.x < GetXMax() && point.y >= GetYMin() && point.y < GetYMax();
}

bool Rect::Overlaps(const Rect& other) const
{
    return other.GetXMax() > GetXMin() && other.GetXMin() < GetXMax() && other.GetYMax() > GetYMin() &&
           other.GetYMin() < GetYMax();
}

Rect Rect::MinMaxRect(float xMin, float yMin, float xMax, float yMax)
{
    return Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

}  // namespace engine
