/*
 * Keeps at most one forward time block in step with whether a target can be used. UpdateForTarget
 * picks the point and softness, and UpdateBlockTime then edits the present block or replaces it
 * when the clock differs. The block is shared with StageTimeBlockers, so it must be removed there
 * and not merely dropped.
 */
#include "interaction/beacons/BlockingInteractionPointHelper.h"

#include "engine/log/Log.h"
#include "foundation/time/Direction.h"
#include "interaction/interactives/InteractiveObject.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void BlockingInteractionPointHelper::Disable()
{
    blockingEnabled = false;
    ClearBlock();
}

void BlockingInteractionPointHelper::ClearBlock()
{
    if (!blocker)
        return;
    // Removal uses the stored timeType, which must therefore still name the clock the block was
    // created on.
    if (StageTimeBlockers* blockers = StageTimeBlockers::instance())
        blockers->RemoveBlock(timeType, blocker.get());
    blocker.reset();
}

void BlockingInteractionPointHelper::UpdateForTarget(InteractiveObject* target)
{
    // A null target counts as not usable and so leads to unInteractiveBlockPoint.
    UpdateForTarget(target, target && target->IsInteractable(interactionPoint.GetController()));
}

void BlockingInteractionPointHelper::UpdateForTarget(InteractiveObject* /*target*/, bool isInteractable)
{
    if (blockingEnabled)
    {
        const StageTimeHoldSyncPoint& point = isInteractable ? blockPoint : unInteractiveBlockPoint;
        const float blockTime = point.CalculateStageTimeAllowFailure();
        // The clock comes from blockPoint's controller even when the other point supplies the
        // time.
        StageTimeObjectController* blockController = blockPoint.GetController();
        // A time of zero or less counts as unknown and falls through to ClearBlock().
        if (blockTime > 0.0f && blockController)
        {
            const float squish = isInteractable ? blockSquishyness : unInteractiveBlockSquishyness;
            UpdateBlockTime(blockController->GetTimeType(), blockTime, squish);
            return;
        }
    }
    ClearBlock();
}

void BlockingInteractionPointHelper::UpdateBlockTime(TimeType newTimeType, float blockTime, float squish)
{
    if (blocker && timeType == newTimeType)
    {
        blocker->hardBlockTime = blockTime;
        // With blockTime 20 and squish 0.5 the soft edge lies at 19.5 and the hard one at 20.
        blocker->softBlockTime = blockTime - squish;
        return;
    }
    ClearBlock();
    StageTimeBlockers* blockers = StageTimeBlockers::instance();
    if (!blockers)
    {
        // Updates may come every frame, so each helper logs this once and the flag is never reset.
        if (!reportedMissingBlockers)
            engine::LogError(
                "BlockingInteractionPointHelper: there are no stage-time blockers to block time with");
        reportedMissingBlockers = true;
        return;
    }
    // Changed only after ClearBlock() has removed the old block from its former clock.
    timeType = newTimeType;
    blocker = blockers->CreateTimeBlock(timeType, Direction::Forwards, blockTime, squish);
}

}  // namespace holms
