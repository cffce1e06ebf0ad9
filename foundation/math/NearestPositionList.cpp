/*
 * Keeps the positions nearest to a reference point by inserting each newcomer into a sorted vector
 * and dropping the last entry on overflow. The bisection in Add and the reference-point minimum
 * both rely on that order, which holds for the reference point in use when the entries went in.
 * Changing the point therefore calls for Reset, which empties the list, or for entries sorted
 * anew.
 */
#include "foundation/math/NearestPositionList.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace holms
{
namespace
{
float DistanceSq(const engine::Vector3& a, const engine::Vector3& b)
{
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
}  // namespace

NearestPositionList::NearestPositionList(const engine::Vector3& pos, int maxCapacity)
    : position(pos), maxCapacity(maxCapacity)
{
}

void NearestPositionList::Reset(const engine::Vector3& pos, int capacity)
{
    position = pos;
    maxCapacity = capacity;
    nearbyPositions.clear();
}

int NearestPositionList::Compare(const engine::Vector3& a, const engine::Vector3& b) const
{
    // Squared distances order positions as distances do, without the roots.
    const float da = DistanceSq(a, position);
    const float db = DistanceSq(b, position);
    return da < db ? -1 : (db < da ? 1 : 0);
}

void NearestPositionList::Add(const engine::Vector3& p)
{
    // Bisection as the platform list's search does it: an entry at the same distance, else the insertion
    // point that keeps the order.
    int lo = 0;
    int hi = static_cast<int>(nearbyPositions.size()) - 1;
    int index = -1;
    while (lo <= hi)
    {
        const int mid = lo + (hi - lo) / 2;
        const int c = Compare(nearbyPositions[static_cast<std::size_t>(mid)], p);
        if (c == 0)
        {
            index = mid;
            break;
        }
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    // With no equal entry, lo is the count of nearer ones. With distances 1, 4, 9 and capacity 3,
    // a new 4 finds index 1, goes in before the old 4, and the 9 drops out.
    if (index < 0)
        index = lo;
    if (index < maxCapacity)
        nearbyPositions.insert(nearbyPositions.begin() + index, p);
    // The signed comparison keeps a negative capacity from turning into a huge unsigned number.
    // One call removes at most one entry.
    if (static_cast<long long>(nearbyPositions.size()) > static_cast<long long>(maxCapacity) &&
        !nearbyPositions.empty())
        nearbyPositions.pop_back();
}

void NearestPositionList::AddRestricted(const engine::Vector3& p, float maxDistanceSq)
{
    // A position exactly at the limit is left out.
    if (DistanceSq(position, p) < maxDistanceSq)
        Add(p);
}

float NearestPositionList::MinDistance() const
{
    if (nearbyPositions.empty())
        return std::numeric_limits<float>::max();
    return std::sqrt(MinDistanceSq());
}

float NearestPositionList::MinDistanceSq() const
{
    if (nearbyPositions.empty())
        return std::numeric_limits<float>::max();
    return DistanceSq(position, nearbyPositions.front());
}

float NearestPositionList::MinDistanceSq(const engine::Vector3& p) const
{
    float best = std::numeric_limits<float>::max();
    // The order says nothing about distances from another point, so each entry is measured.
    for (const engine::Vector3& kept : nearbyPositions)
        best = std::min(best, DistanceSq(p, kept));
    return best;
}

float NearestPositionList::MinDistance(const engine::Vector3& p) const
{
    return std::sqrt(MinDistanceSq(p));
}

}  // namespace holms
