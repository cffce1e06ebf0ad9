/*
 * Sends constructor and setter through one normalisation, so a set direction has length 1 or 0.
 */
#include "engine/math/Ray.h"

#include "engine/math/VectorMath.h"

namespace engine
{
Ray::Ray(const Vector3& rayOrigin, const Vector3& rayDirection) : origin(rayOrigin)
{
    SetDirection(rayDirection);
}

void Ray::SetDirection(const Vector3& value)
{
    direction = Normalized(value);
}

}  // namespace engine
