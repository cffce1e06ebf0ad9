#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/MathTypes.h"
#include "foundation/collections/Enumerable.h"

namespace holms
{
/// Points bucketed in cubic cells of one edge length, for "which stored points are near here" and
/// "which is nearest". A flat hash grid despite its name.
class MCQuadTree
{
public:
    explicit MCQuadTree(float gridSize);

    /// The cell key of a point. Negative cell indices spill into the higher bits, so several cells may
    /// share a key: that only lengthens a list, it never hides a point from a query.
    int64_t FastHash(engine::Vector3 p) const;

    void Add(engine::Vector3 position);
    void Add(int64_t hash, engine::Vector3 position);

    /// The stored points in the 27 cells around `nearby`; each walk searches anew.
    Enumerable<engine::Vector3> GetNearPoints(engine::Vector3 nearby) const;

    /// The nearest stored point around `x` other than `x` itself; (0, 0, 0) when there is none.
    engine::Vector3 GetClosestPoint(engine::Vector3 x) const;

    std::unordered_map<int64_t, std::vector<engine::Vector3>> map;
    float gridSize = 1.0f;
    /// Offset (i, j, k) x gridSize at 9(i + 1) + 3(j + 1) + (k + 1).
    std::array<engine::Vector3, 27> quickAdd{};
};

}  // namespace holms
