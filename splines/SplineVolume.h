#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "splines/SplineParamRange.h"

namespace holms
{
class SplinePosition;

/// The parts of one or more splines that lie inside some volume of the level, as param ranges.
class SplineVolume
{
public:
    /// The undefined volume: no area array at all.
    SplineVolume() = default;
    /// Copies the areas.
    explicit SplineVolume(const std::vector<SplineParamRange>& areas) : _areas(areas) {}

    /// Empty for the undefined volume.
    const std::vector<SplineParamRange>& areas() const;
    /// The undefined volume has no area array, unlike a volume of no areas.
    bool HasAreas() const { return _areas.has_value(); }

    /// Some area contains the position (tested in order). False for the undefined volume.
    bool IsInsideVolume(const SplinePosition& position) const;

    /// The same areas in any order, compared with `IsSimilar`.
    bool Equals(const SplineVolume& other) const;
    friend bool operator==(const SplineVolume& a, const SplineVolume& b) { return a.Equals(b); }
    /// The list hash of the areas (0 for the undefined volume).
    std::int32_t GetHashCode() const;

    /// Same spline, and both ends' offsets less than 0.01 world units apart.
    static bool IsSimilar(const SplineParamRange& a, const SplineParamRange& b);

    template <class V>
    void Fields(V& v)
    {
        v("_areas", _areas);
    }

    static const SplineVolume undefined;

private:
    std::optional<std::vector<SplineParamRange>> _areas;
};

inline const SplineVolume SplineVolume::undefined{};

}  // namespace holms
