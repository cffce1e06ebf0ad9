#pragma once

#include "engine/math/MathTypes.h"

namespace engine
{
/// An axis-aligned box given by its centre and its extents (half its size).
struct Bounds
{
    Bounds() = default;
    /// `size` is the full size; the extents are half of it.
    Bounds(const Vector3& centre, const Vector3& size) : center(centre), extents(size * 0.5f) {}

    friend bool operator==(const Bounds&, const Bounds&) = default;

    Vector3 GetSize() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    Vector3 GetMin() const { return center - extents; }
    Vector3 GetMax() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    /// Inclusive: points on the faces are inside.
    bool Contains(const Vector3& point) const;
    /// The point of the box nearest to point; a point inside is returned unchanged.
    Vector3 ClosestPoint(const Vector3& point) const;
    /// Grows the box just enough to hold the point.
    void Encapsulate(const Vector3& point);
    /// Grows the box just enough to hold the other box.
    void Encapsulate(const Bounds& other);
    /// Inclusive: boxes that touch intersect.
    bool Intersects(const Bounds& other) const;

    Vector3 center = Vector3(0.0f);
    Vector3 extents = Vector3(0.0f);
};

}  // namespace engine
