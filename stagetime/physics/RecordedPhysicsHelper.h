#pragma once

#include <span>
#include <vector>

#include "foundation/math/FloatRange.h"
#include "stagetime/physics/QuantTx.h"

namespace holms
{
/// Sampling and cutting of pose lists, where sample k is the pose at physics time k * step.
class RecordedPhysicsHelper
{
public:
    /// The pose at `time`, blended between its two samples. With `looped` the indexes wrap (the last
    /// sample blends into the first); without, they are clamped (the ends hold). An empty list gives the
    /// default pose; a step that is not above 0 gives the first sample.
    static QuantTx CalculateAtTime(std::span<const QuantTx> array, float step, float time, bool looped);
    /// The part of the list that `range` covers, as fractions of its length.
    static std::vector<QuantTx> Trim(std::span<const QuantTx> transformHistory, const FloatRange& range);
    /// Up to `keepCount` poses from `fromIndex` on; none when `fromIndex` lies outside the list.
    static std::vector<QuantTx> Trim(std::span<const QuantTx> transformHistory, int fromIndex, int keepCount);
};

}  // namespace holms
