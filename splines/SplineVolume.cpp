/*
 * Answers whether a spline position lies in a set of param ranges, and compares such sets without
 * regard to order. Reading goes through `areas()`, which hides the missing array of the undefined
 * volume, while equality and hashing look at `_areas` itself to see that it is missing.
 */
#include "splines/SplineVolume.h"

#include <cmath>

#include "foundation/collections/ListUtils.h"
#include "splines/SplinePosition.h"

namespace holms
{
namespace
{
// World units, not param, so the tolerance stays the same on short and long splines.
constexpr float kSimilarEndDistance = 0.01f;

const std::vector<SplineParamRange>& NoAreas()
{
    // Static because `areas()` hands out a reference, which must outlive the call.
    static const std::vector<SplineParamRange> none;
    return none;
}

struct SimilarAreas
{
    bool Equals(const SplineParamRange& a, const SplineParamRange& b) const
    {
        return SplineVolume::IsSimilar(a, b);
    }
};
}  // namespace

const std::vector<SplineParamRange>& SplineVolume::areas() const
{
    return _areas ? *_areas : NoAreas();
}

bool SplineVolume::IsInsideVolume(const SplinePosition& position) const
{
    for (const SplineParamRange& area : areas())
    {
        if (area.Contains(position))
            return true;
    }
    return false;
}

bool SplineVolume::Equals(const SplineVolume& other) const
{
    // An undefined volume is passed as null rather than as an empty list, so the helper can tell
    // the two apart.
    return ListUtils::ScrambledEquals(_areas ? &*_areas : nullptr, other._areas ? &*other._areas : nullptr,
                                      SimilarAreas{});
}

std::int32_t SplineVolume::GetHashCode() const
{
    if (!_areas)
        return 0;
    return ListUtils::GetListHash(*_areas, [](const SplineParamRange& area) { return area.GetHashCode(); });
}

bool SplineVolume::IsSimilar(const SplineParamRange& a, const SplineParamRange& b)
{
    if (a.spline() != b.spline())
        return false;
    const FloatRange offsetsA = a.offsetRange();
    const FloatRange offsetsB = b.offsetRange();
    // The test is strict and applies to each end alone: starts at 5 and 5.008 match, 5 and 5.016
    // do not.
    return std::fabs(offsetsA.from - offsetsB.from) < kSimilarEndDistance &&
           std::fabs(offsetsA.to - offsetsB.to) < kSimilarEndDistance;
}

}  // namespace holms
