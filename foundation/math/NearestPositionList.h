#pragma once

#include <limits>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"

namespace holms
{
/// The positions nearest to a reference point, at most `maxCapacity` of them, kept sorted by squared
/// distance from it, nearest first.
class NearestPositionList
{
public:
    /// Reference point zero, room for one position.
    NearestPositionList() = default;
    explicit NearestPositionList(const engine::Vector3& pos,
                                 int maxCapacity = std::numeric_limits<int>::max());

    /// Sets the reference point and the capacity, and empties the list.
    void Reset(const engine::Vector3& pos, int maxCapacity = std::numeric_limits<int>::max());

    /// Negative when a is nearer the reference point than b, positive when farther, 0 when as near.
    int Compare(const engine::Vector3& a, const engine::Vector3& b) const;

    /// Inserts p in order; when that overfills the list the farthest position goes. A position farther
    /// than all kept ones is not taken when the list is full.
    void Add(const engine::Vector3& p);
    /// `Add(p)` only when p's squared distance from the reference point is below `maxDistanceSq`.
    void AddRestricted(const engine::Vector3& p, float maxDistanceSq);

    bool Any() const { return !nearbyPositions.empty(); }

    /// Distance (and squared distance) from the reference point to the nearest kept position; both the
    /// largest float when the list is empty.
    float MinDistance() const;
    float MinDistanceSq() const;
    /// Smallest squared distance (and its root) from p to any kept position; the largest float when empty.
    float MinDistanceSq(const engine::Vector3& p) const;
    float MinDistance(const engine::Vector3& p) const;

    const engine::Vector3& GetPosition() const { return position; }
    void SetPosition(const engine::Vector3& value) { position = value; }
    const std::vector<engine::Vector3>& GetNearbyPositions() const { return nearbyPositions; }
    void SetNearbyPositions(std::vector<engine::Vector3> value) { nearbyPositions = std::move(value); }

    /// The reference point.
    engine::Vector3 position{0.0f, 0.0f, 0.0f};
    /// Sorted by squared distance from `position`, nearest first.
    std::vector<engine::Vector3> nearbyPositions;
    /// The most positions the list holds.
    int maxCapacity = 1;
};

}  // namespace holms
