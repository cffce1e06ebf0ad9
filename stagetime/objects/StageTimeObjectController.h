#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"
#include "foundation/game/CharacterIdentifier.h"
#include "foundation/time/StageTimeBlockers.h"
#include "foundation/time/TimeType.h"
#include "splines/SplineObject.h"
#include "stagetime/characters/Character.h"
#include "stagetime/clock/TimeTracker.h"
#include "stagetime/objects/ILanternHolder.h"
#include "stagetime/objects/IStageTimePeriodGenerator.h"
#include "stagetime/objects/PeriodPointer.h"
#include "stagetime/objects/StageTimePeriod.h"
#include "stagetime/objects/StageTimePeriodHistory.h"

namespace engine
{
class SplineNode;
}

namespace holms
{
class LanternHolder;
class SplinePathConnector;
class StageTimeBlocker;
class StageTimeDirection;

/// Moves its spline object along the level's splines as a function of its own clock, through a chain of
/// stage-time periods. Every frame it walks the chain forwards (generating each following period anew)
/// or backwards (replaying the stored past) until the active period holds its time, refreshes its time
/// blocks and places the spline object. Directions on the splines shape the periods; between them the
/// controller runs on at constant speed to the next direction, connector or spline end, then stands.
class StageTimeObjectController : public engine::Behaviour,
                                  public IPlayModeBehaviour,
                                  public IStageTimePeriodGenerator
{
public:
    enum class LanternHolderState : int32_t
    {
        Unknown = 0,
        Holder = 1,
        NOTHolder = 2,
    };

    void PlayMode_Initialise() override;
    void PlayMode_Link() override;
    void PlayMode_Update() override;
    void OnDestroy() override;

    // Clock.

    TimeType GetTimeType() const { return _timeType; }
    float GetStageTime() const;
    /// The controller's own time: its clock through the tracker (offset, pause, catch-up).
    float GetVirtualTime();
    float GetVirtualTimeOffset();
    void PauseTime() { controllerTime.PauseTime(); }
    void UnpauseTime(float lerpTime) { controllerTime.Unpause(lerpTime); }
    bool IsPaused() const { return controllerTime.IsPaused(); }
    void AddTime(float moreTime, float lerpSpeed) { controllerTime.AddTime(moreTime, lerpSpeed); }
    void ForceSetTime(float moreTime) { controllerTime.ForceSetTime(moreTime, 0.0f); }
    /// The multiplier times the spline object's movement speed at `startingSpeed` (clamped to the table).
    float GetStartingSpeed() const;

    // Periods.

    bool HasPeriods() const { return periods && periods->Any(); }
    /// The active period; the empty period before play starts.
    StageTimePeriod GetCurrentPeriod() const;
    StageTimePeriod currentPeriod() const { return GetCurrentPeriod(); }
    PeriodPointer GetCurrentPeriodPointer();
    PeriodPointer currentPeriodPtr() { return GetCurrentPeriodPointer(); }
    StageTimePeriodHistory* GetHistory() { return periods.get(); }

    StageTimePeriod GenerateFollowingPeriod(const PeriodPointer& previousPeriodPointer) override;
    StageTimePeriod CreateInitialPeriod();
    StageTimePeriod CreateInitialPeriod(SplineObject* marker);
    /// Where the period puts the object at `time`: its initial offset before it starts and while it
    /// stands or is open-ended.
    static SplinePosition CalculateSplinePositionAtStageTime(const StageTimePeriod& period, float time);

    // Path changes.

    /// Regenerates the active period (the routing ahead of the object may have changed), tells the
    /// listeners of `OnChangedFuturePath` and refreshes the forward block.
    void RecalculateCurrentPeriod();
    /// Generates the travelled periods afresh from the first one of `direction`'s on, up to the
    /// controller's time, places the object and tells the listeners of `OnChangedFuturePath`: after a
    /// direction changed what it generates (a hold's action given a new duration), so that the stored
    /// past is what the direction as it now is gives, and a stage time looks the same whether the change
    /// came before the object got there or after. Drops the stored look-ahead; nothing more when the
    /// travelled periods hold none of the direction's.
    void RegenerateTravelledPeriodsOf(const StageTimeDirection* direction);
    /// `RegenerateTravelledPeriodsOf` for every controller in play, those that have left the direction's
    /// spline since included.
    static void RegenerateAllTravelledPeriodsOf(const StageTimeDirection* direction);
    void OnDirectionActivated(StageTimeDirection* direction);
    void OnDirectionDeactivated(StageTimeDirection* direction);
    void BranchToNewSpline(const SplinePosition& newPosition);
    void RestartAtNewSpawnMarker(SplineObject* newSpawnMarker);

    // Time blocks.

    void OnStageTimeBlockerActivated(StageTimeBlocker* blocker);
    void OnStageTimeBlockerDeactivated(StageTimeBlocker* blocker);
    void OnElementalStateChanged();
    StageTimeBlocker* GetForwardsBlock(float baseStageTime, float& stageTimeMax);
    StageTimeBlocker* GetBackwardsBlock(float baseStageTime, float& stageTimeMin);
    float FindBlockerTimeInNearFuture(StageTimeBlocker* blocker, float currentTime);
    float FindBlockerTimeInRecentHistory(StageTimeBlocker* blocker, float currentTime);
    void UpdateStageTimeMax(float baseStageTime);
    void UpdateStageTimeMin(float baseStageTime);
    void UpdateForwardsBlock(float hardBlockTime, float timeSpan);
    void UpdateBackwardsBlock(float hardBlockTime, float timeSpan);
    void ClearForwardsBlock();
    void ClearBackwardsBlock();

    // Queries.

    /// The first connector after the position on its spline, and its inbound offset (the largest float
    /// without one).
    SplinePathConnector* GetNextConnector(const SplinePosition& position, float& nextConnectorOffset);
    SplinePosition GetPositionAheadDistance(float distance);
    /// The controller time at which the object reaches the position; -1 when it never does within the
    /// searched past and future.
    float CalculateStageTimeAtSplinePosition(const SplinePosition& position);
    static float CalculateStageTimeWithinPeriod(const StageTimePeriod& period, float splineOffset);
    PeriodPointer FindDirectionInHistroy(const StageTimeDirection* direction);
    PeriodPointer FindDirectionInFuture(const StageTimeDirection* direction);
    PeriodPointer GetPeriodForStageDirection(const StageTimeDirection* direction);
    bool IsFinalDirection(const StageTimePeriod& period, StageTimeDirection* lastDirection);

    /// The spline object it moves; null when none is set.
    SplineObject* splineObject() const { return _splineObject.Get(); }
    /// The node lies on the object's current spline at an offset greater than the object's.
    bool IsApproachingNode(const engine::SplineNode* node) const;
    /// Whether the spline object carries a lantern holder; looked up once, then the answer is kept.
    bool IsLanternHolder();
    /// The lantern holder on the spline object, kept once found (looked up again while none is kept).
    LanternHolder* GetLanternHolder();
    /// The same holder, as stage time and the characters know it.
    ILanternHolder* GetLanternHolderInterface();
    bool HasLantern();
    /// The character on the spline object, kept once found; null when it is not a character.
    Character* character();
    /// The character's identifier, or `Unknown` when the object is not a character.
    CharacterIdentifier characterIdentifier();

    template <class V>
    void Fields(V& v)
    {
        v("_timeType", _timeType);
        v("_splineObject", _splineObject);
        v("spawnMarker", spawnMarker);
        v("startingSpeedMultiplier", startingSpeedMultiplier);
        v("startingSpeed", startingSpeed);
    }

    /// Raised with the controller when its future path may have changed.
    engine::Event<StageTimeObjectController*> OnChangedFuturePath;

    TimeType _timeType = TimeType::StageTime;
    engine::Ref<SplineObject> _splineObject;
    /// Where the object starts.
    engine::Ref<SplineObject> spawnMarker;
    float startingSpeedMultiplier = 1.0f;
    /// Index into the spline object's movement speeds.
    int32_t startingSpeed = 1;
    std::shared_ptr<StageTimeBlockers::BlockData> backwardsBlock;
    std::shared_ptr<StageTimeBlockers::BlockData> forwardsBlock;
    engine::Ref<ILanternHolder> lanternHolder;
    std::unique_ptr<StageTimePeriodHistory> periods;
    TimeTracker controllerTime;
    engine::Ref<Character> _character;
    LanternHolderState lanternHolderState = LanternHolderState::Unknown;

    /// Seconds looked ahead of and behind the controller's time for blockers.
    static constexpr float MAX_BLOCK_SIZE = 3.0f;
    /// Period moves one frame may make.
    static constexpr int32_t kMaxMovesPerFrame = 40;
    /// Periods generated ahead by the future searches before they give up.
    static constexpr int32_t kMaxFutureGenerations = 101;
    /// Connectors crossed by one position-ahead query before it stops.
    static constexpr int32_t kMaxConnectorCrossings = 40;

private:
    StageTimePeriod InitialiseFollowingPeriodWithConnector(const PeriodPointer& previous);
    StageTimePeriod GenerateFinalSplinePeriod(StageTimePeriod period) const;
    StageTimeDirection* GetNextStageTimeDirection(const PeriodPointer& previous,
                                                  const StageTimePeriod& active);
    StageTimeDirection* GetPreviousDirection(const PeriodPointer& previous);
    /// The frame's forward walk: pushes periods (the stored look-ahead while it stands, else generated
    /// afresh) until the active one holds `t`, within `moves` moves; returns the moves left.
    int32_t WalkForwardTo(float t, int32_t moves);
    void RefreshBlocks();
    bool CanStart() const;

    // A failed generation is reported once, not every frame while the controller waits on it.
    bool reportedFailedGeneration = false;
};

}  // namespace holms
