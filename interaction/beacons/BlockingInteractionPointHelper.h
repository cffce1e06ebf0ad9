#pragma once

#include <memory>

#include "foundation/time/StageTimeBlockers.h"
#include "foundation/time/TimeType.h"
#include "interaction/beacons/InteractionPointHelper.h"

namespace holms
{
class InteractiveObject;

/// An interaction point that also holds stage time back before the interaction: every frame its owner
/// tells it whether the target is usable, and it keeps one forward block at `blockPoint` (usable) or at
/// `unInteractiveBlockPoint` (not usable), with its soft edge `squishyness` seconds before the hard one.
class BlockingInteractionPointHelper : public InteractionPointHelper
{
public:
    void Enable() { blockingEnabled = true; }
    /// Also removes the block.
    void Disable();
    bool IsEnabled() const { return blockingEnabled; }
    void ClearBlock();
    /// With the target's own answer for the interaction point's controller.
    void UpdateForTarget(InteractiveObject* target);
    /// Keeps, moves or creates the block for the chosen point; without blocking enabled, or without a
    /// known time of that point, or when `blockPoint` has no controller, removes it.
    void UpdateForTarget(InteractiveObject* target, bool isInteractable);

    template <class V>
    void Fields(V& v)
    {
        InteractionPointHelper::Fields(v);
        v("blockPoint", blockPoint);
        v("blockSquishyness", blockSquishyness);
        v("unInteractiveBlockPoint", unInteractiveBlockPoint);
        v("unInteractiveBlockSquishyness", unInteractiveBlockSquishyness);
        v("blockingEnabled", blockingEnabled);
    }

    StageTimeHoldSyncPoint blockPoint;
    float blockSquishyness = 0.5f;
    StageTimeHoldSyncPoint unInteractiveBlockPoint;
    float unInteractiveBlockSquishyness = 0.5f;
    /// The current block, registered on `timeType`'s clock; none without one.
    std::shared_ptr<StageTimeBlockers::BlockData> blocker;
    TimeType timeType = TimeType::NONE;
    bool blockingEnabled = true;

private:
    void UpdateBlockTime(TimeType newTimeType, float blockTime, float squish);

    bool reportedMissingBlockers = false;
};

}  // namespace holms
