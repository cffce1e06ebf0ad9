#pragma once

#include "engine/math/MathTypes.h"

namespace engine
{
/// A half-line from an origin along a unit direction. The direction is normalised whenever it is set;
/// a zero direction stays zero.
class Ray
{
public:
    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction);

    const Vector3& GetDirection() const { return direction; }
    void SetDirection(const Vector3& value);
    /// origin + direction * distance.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin = Vector3(0.0f);

private:
    Vector3 direction = Vector3(0.0f, 0.0f, 1.0f);
};

}  // namespace engine
