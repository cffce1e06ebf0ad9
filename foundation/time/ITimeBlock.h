#pragma once

#include "foundation/math/FloatRange.h"

namespace holms
{
/// One block on a clock: a hard time where the clock stops outright and a soft time where resistance
/// begins. A forward block has its soft time at or before its hard time, a backward block at or after.
class ITimeBlock
{
public:
    virtual ~ITimeBlock() = default;

    /// 0 before the soft time, 1 at and beyond the hard time, growing in between.
    virtual float GetForwardsBlockRatioAtTime(float time) const = 0;
    /// The same for a clock running backwards into the block.
    virtual float GetBackwardsBlockRatioAtTime(float time) const = 0;
    /// The hard time.
    virtual float GetTimeOfBlock() const = 0;
    /// `from` is the soft time, `to` the hard time.
    virtual FloatRange GetBlockRange() const = 0;
};

}  // namespace holms
