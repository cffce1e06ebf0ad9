/*
 * A spatial hash that keeps points in lists under a key made from rounded cell indices. The
 * constructor prepares the offsets to a cell and its 26 neighbours. A near query shifts its
 * position by each offset, hashes the result and walks the list found there, and the closest-point
 * search scans that same sequence.
 */
#include "foundation/math/MCQuadTree.h"

#include <glm/gtx/norm.hpp>
#include <limits>
#include <unordered_set>

#include "engine/math/Mathf.h"

namespace holms
{
MCQuadTree::MCQuadTree(float gridSize) : gridSize(gridSize)
{
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            for (int k = -1; k <= 1; ++k)
                quickAdd[static_cast<size_t>(9 * (i + 1) + 3 * (j + 1) + (k + 1))] =
                    engine::Vector3(static_cast<float>(i), static_cast<float>(j), static_cast<float>(k)) *
                    gridSize;
}

int64_t MCQuadTree::FastHash(engine::Vector3 p) const
{
    // Rounding centres cells on multiples of `gridSize`: with size 2, x = 2.9 falls in cell 1 and
    // x = 3.1 in cell 2.
    const int32_t cx = engine::Mathf::RoundToInt(p.x / gridSize);
    const int32_t cy = engine::Mathf::RoundToInt(p.y / gridSize);
    const int32_t cz = engine::Mathf::RoundToInt(p.z / gridSize);
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 40) |
                         (static_cast<uint64_t>(static_cast<int64_t>(cy)) << 20) |
                         static_cast<uint64_t>(static_cast<int64_t>(cz));
    return static_cast<int64_t>(key);
}

void MCQuadTree::Add(engine::Vector3 position)
{
    Add(FastHash(position), position);
}

// The hash must be the position's own `FastHash`, or near queries will look for the point under
// another key.
void MCQuadTree::Add(int64_t hash, engine::Vector3 position)
{
    map[hash].push_back(position);
}

Enumerable<engine::Vector3> MCQuadTree::GetNearPoints(engine::Vector3 nearby) const
{
    // The walk is lazy and reads `map` through `this`, so the tree must outlive it and must not
    // gain points while it runs.
    return Enumerable<engine::Vector3>::FromGenerator(
        [this, nearby]() -> Generator<engine::Vector3>
        {
            std::unordered_set<int64_t> visited;
            for (const engine::Vector3& offset : quickAdd)
            {
                const int64_t key = FastHash(nearby + offset);
                // Neighbouring cells can share a key (a z index of -1 sets every bit, whatever x
                // and y are), and without this check their points would be yielded repeatedly.
                if (!visited.insert(key).second)
                    continue;
                const auto found = map.find(key);
                if (found == map.end())
                    continue;
                for (const engine::Vector3& point : found->second)
                    co_yield point;
            }
        });
}

engine::Vector3 MCQuadTree::GetClosestPoint(engine::Vector3 x) const
{
    const engine::Vector3* best = nullptr;
    engine::Vector3 bestPoint{0.0f, 0.0f, 0.0f};
    float bestSq = std::numeric_limits<float>::max();
    for (const engine::Vector3& p : GetNearPoints(x))
    {
        const float d = glm::length2(p - x);
        // The lower bound skips points that coincide with x. On equal distances the first one
        // found stays.
        if (d < bestSq && d > std::numeric_limits<float>::denorm_min())
        {
            bestPoint = p;
            best = &bestPoint;
            bestSq = d;
        }
    }
    return best ? *best : engine::Vector3(0.0f, 0.0f, 0.0f);
}

}  // namespace holms
