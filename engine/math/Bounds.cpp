/*
 * Queries and growth for a box held as centre and half size. The corners are not stored: queries
 * derive them from the two fields, and growth works on corners and hands them to SetMinMax to be
 * turned back.
 */
#include "engine/math/Bounds.h"

namespace engine
{
void Bounds::SetMinMax(const Vector3& min, const Vector3& max)
{
    // Extents go first because the centre is built from them: min 2 and max 6 give extents 2, then
    // centre 4.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(const Vector3& point) const
{
    const Vector3 min = GetMin();
    const Vector3 max = GetMax();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const
{
    return glm::clamp(point, GetMin(), GetMax());
}

void Bounds::Encapsulate(const Vector3& point)
{
    SetMinMax(glm::min(GetMin(), point), glm::max(GetMax(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    SetMinMax(glm::min(GetMin(), other.GetMin()), glm::max(GetMax(), other.GetMax()));
}

bool Bounds::Intersects(const Bounds& other) const
{
    const Vector3 min = GetMin();
    const Vector3 max = GetMax();
    const Vector3 otherMin = other.GetMin();
    const Vector3 otherMax = other.GetMax();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

}  // namespace engine
