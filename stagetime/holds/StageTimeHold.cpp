/*
 * Generates, one at a time, the periods that carry a controller through a hold: an approach that
 * slows to a stop, one period per action, and a leaving period that picks up speed again.
 * InternalGenerateNextPeriod chooses the kind from the position of the previous period, while
 * GenerateInitialPeriod serves a controller that starts on the hold. Each period takes its start
 * from the end of the one before, so times and offsets chain and an error in one carries into the
 * next. Periods without a spline are logged but still returned.
 */
#include "stagetime/holds/StageTimeHold.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/collections/ListUtils.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "foundation/math/MathUtils.h"
#include "splines/SplineObjectData.h"
#include "stagetime/characters/Character.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
namespace
{
// Serves as the end time of a period that has no end.
constexpr float kMaxFloat = std::numeric_limits<float>::max();

// The end time of a period run at the mean of its two speeds. Without a positive mean speed the object
// never gets there: the period becomes an open end instead of gaining an infinite or negative time.
float EndTimeAtMeanSpeed(const StageTimePeriod& period)
{
    const float distance = period.distance();
    // No distance left to cover takes no time, whatever the speeds are.
    if (distance <= 0.0f)
        return period.initial.time;
    // Slowing from 2 to 0 over a distance of 3 gives a mean speed of 1 and so a period of 3
    // seconds.
    const float meanSpeed = (period.initial.speed + period.final.speed) * 0.5f;
    if (!(meanSpeed > 0.0f))
        return kMaxFloat;
    return period.initial.time + distance / meanSpeed;
}

std::shared_ptr<const engine::AnimationCurve> Share(engine::AnimationCurve curve)
{
    return std::make_shared<const engine::AnimationCurve>(std::move(curve));
}
}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Actions

std::string StageTimeHold::ActionData::ToString() const
{
    return engine::Format("[{0} {1}]", animationIdentifier, duration);
}

namespace
{
// Null when the controller, its character or the character's data is missing; callers then do
// without animation data.
const CharacterData* DataOf(StageTimeObjectController* controller)
{
    const Character* character = controller ? controller->character() : nullptr;
    return character ? character->GetData() : nullptr;
}
}  // namespace

std::string StageTimeHold::ActionData::ToString(StageTimeObjectController* controller) const
{
    const CharacterData* data = DataOf(controller);
    // Without data for the identifier there is no name to show, so the text falls back to the bare
    // number.
    if (!data || !data->HasAnimationData(animationIdentifier))
        return ToString();
    return engine::Format("[{0} {1}]", data->GetAnimation(animationIdentifier).name, duration);
}

bool StageTimeHold::ActionData::AreEquivalent(const ActionData* a, const ActionData* b)
{
    // Two missing actions count as equivalent, a missing and a present one do not.
    if (!a || !b)
        return !a && !b;
    return a->animationIdentifier == b->animationIdentifier &&
           MathUtils::Almost(a->duration, b->duration, 1e-5f) &&
           a->rotationData.type() == b->rotationData.type() &&
           MathUtils::Almost(a->rotationData.value(), b->rotationData.value(), 1e-5f) &&
           a->blendingCurve == b->blendingCurve &&
           MathUtils::Almost(a->animEndLoopTime, b->animEndLoopTime, 1e-5f) &&
           a->syncronizationMarker == b->syncronizationMarker;
}

const std::shared_ptr<const engine::AnimationCurve>& StageTimeHold::GetBlendCurve(BlendCurve blendCurve)
{
    // The order must match the values of BlendCurve, since the enum value is used directly as the
    // index. The curves are built once, on the first call, and then shared by the periods that use
    // them.
    static const std::array<std::shared_ptr<const engine::AnimationCurve>, 7> curves = {
        Share(AnimationCurveUtils::ONE()),     Share(AnimationCurveUtils::EaseOut()),
        Share(AnimationCurveUtils::EaseIn()),  Share(AnimationCurveUtils::Linear()),
        Share(AnimationCurveUtils::ZERO()),    Share(AnimationCurveUtils::EaseInOut()),
        Share(AnimationCurveUtils::QuickIn()),
    };
    const auto index = static_cast<size_t>(blendCurve);
    // A value outside the table, for instance from content, gets the first curve rather than
    // reading past the end.
    return index < curves.size() ? curves[index] : curves[0];
}

// ---------------------------------------------------------------------------------------------------------
// Generation

StageTimePeriod StageTimeHold::InternalGenerateNextPeriod(const PeriodPointer& previous,
                                                          StageTimeObjectController* controller)
{
    int32_t index = GetPeriodIndex(previous);
    // With no period before this hold, the controller started on it: there was no approach, and
    // GenerateInitialPeriod has already used the first action. Adding 2 skips both, so an index of
    // 0 leads to actionData[1].
    if (GetPreviousPeriodBeforeThis(previous).IsNullOrDefault())
        index += 2;
    if (index == 0)
        return GenerateApproachPeriod(previous, controller);
    // With two actions, index 0 is the approach, 1 and 2 are actionData[0] and actionData[1], and
    // 3 is the leaving period. With none, index 1 already leaves.
    if (index <= static_cast<int32_t>(actionData.size()))
        return GenerateHoldAction(previous.Current(), controller, actionData[static_cast<size_t>(index - 1)]);
    return GenerateLeavingPeriod(previous, controller);
}

StageTimePeriod StageTimeHold::GenerateApproachPeriod(const PeriodPointer& previous,
                                                      StageTimeObjectController* controller)
{
    StageTimePeriod period = previous.InitNextPeriod();
    period.final.offset = splineOffset();
    period.final.speed = 0.0f;
    period.final.movementSpeedIndex = 0;
    period.final.rotation = approachRotation;
    // Has to follow the final offset and speed, because the time is worked out from the distance
    // and both speeds.
    period.final.time = EndTimeAtMeanSpeed(period);
    if (controller)
    {
        const CharacterIdentifier who = controller->characterIdentifier();
        for (const CharacterActionAnimationPair& pair : overrideFirstIdle)
        {
            // The first entry for the character wins; without one, the animation set by
            // InitNextPeriod stays.
            if (pair.character == who)
            {
                period.final.animationIdentifier = pair.animationIdentifier;
                break;
            }
        }
    }
    period.direction.Reset(this);
    if (!period.spline)
        engine::LogError(engine::Format("{0}.GenerateApproachPeriod() INVALID\n{1}\nPREV:\n{2}", GetName(),
                                        period.ToString(), previous.Current().ToString()),
                         this);
    return period;
}

StageTimePeriod StageTimeHold::GenerateHoldAction(const StageTimePeriod& previous,
                                                  StageTimeObjectController* controller,
                                                  const ActionData& action)
{
    StageTimePeriod period;
    period.spline = previous.spline;
    // Both ends begin as the previous end state, so the object stays at the same offset and time
    // runs on without a gap; only what the action changes is overwritten below.
    period.initial = previous.final;
    period.final = previous.final;
    period.final.animationIdentifier = 0;
    period.final.animationMovementLoopTime = -1.0f;

    // An identifier of 0 is the animation of the moment's movement speed, which the previous period may
    // or may not have had filled in yet (that depends on which frames the clock visited): compare what
    // both stand for, so that the action's loop does not depend on how the clock came here.
    const CharacterData* characterData = DataOf(controller);
    auto animationOf = [characterData](int32_t identifier, int32_t movementSpeedIndex)
    {
        return identifier == 0 && characterData
                   ? characterData->MapMovementSpeedToAnimationIdentifier(movementSpeedIndex)
                   : identifier;
    };
    // An explicit loop time of 0.25 is used as it is. With a negative one, the value becomes 1 if
    // the action changes the animation and stays -1 if the same animation carries on.
    if (action.animEndLoopTime >= 0.0f)
        period.final.animationMovementLoopTime = action.animEndLoopTime;
    else if (animationOf(action.animationIdentifier, period.final.movementSpeedIndex) !=
             animationOf(period.initial.animationIdentifier, period.initial.movementSpeedIndex))
        period.final.animationMovementLoopTime = 1.0f;

    period.animationBlendCurve = GetBlendCurve(action.blendingCurve);
    // Giving both ends the same animation leaves no earlier one to blend from. This must come
    // after the comparison above, which needs the identifier the previous period really ended
    // with.
    if (action.blendingCurve == BlendCurve::ForceBlend)
        period.initial.animationIdentifier = action.animationIdentifier;

    period.initial.speed = 0.0f;
    period.final.speed = 0.0f;
    period.final.animationIdentifier = action.animationIdentifier;
    period.final.rotation = action.rotationData;

    if (characterData && action.animationIdentifier != 0)
    {
        const CharacterData::AnimationData& animation =
            characterData->GetAnimation(action.animationIdentifier);
        // The curve is copied into the period, so the period does not depend on the character data
        // staying alive.
        if (animation.useRootMotionCurve)
            period.SetRootMotionOverride(
                std::make_shared<const engine::AnimationCurve>(animation.rootMotionCurve));
    }

    // A marker takes precedence over the action's duration. If the action starts at 10 and the
    // marker lies at 12.5, it lasts 2.5 seconds; a marker at 8 makes it end at 10, where it began.
    if (StageTimeSyncMarker* marker = action.syncronizationMarker.Get())
    {
        const float markerTime = marker->SafeGetStageTimeOfMarker();
        if (markerTime < period.initial.time)
        {
            // The marker's moment is already past (or not known): the action takes no time, and the
            // editor shows the hold flashing so the designer sees the broken timing.
            period.final.time = period.initial.time;
            // The remainder climbs from 0 to 0.333 and drops back about three times a second, so
            // the colour pulses from black to a third of full red.
            const float flash = std::fmod(engine::Time::GetRealtimeSinceStartup(), 0.333f);
            gizmoColor = engine::Lerp(engine::Color(0.0f, 0.0f, 0.0f, 1.0f),
                                      engine::Color(1.0f, 0.0f, 0.0f, 1.0f), flash);
        }
        else
        {
            period.final.time = markerTime;
            gizmoColor = engine::Color(1.0f, 0.6f, 0.2f, 1.0f);
        }
    }
    else
    {
        // A negative duration would end the action before it starts and break the walk through time.
        period.final.time = period.initial.time + std::max(0.0f, action.duration);
    }

    period.direction.Reset(this);
    if (!previous.spline)
        engine::LogError(engine::Format("{0}.GenerateHoldAction({1}) INVALID\n{2}", GetName(),
                                        action.ToString(controller), period.ToString()),
                         this);
    return period;
}

StageTimePeriod StageTimeHold::GenerateInitialPeriod(StageTimeObjectController* controller)
{
    // A made-up previous period, standing on the hold at time 0, lets GenerateHoldAction build the
    // first period like any other action.
    StageTimePeriod standing;
    standing.spline.Reset(spline());
    standing.initial.offset = splineOffset();
    standing.initial.speed = 0.0f;
    standing.initial.time = 0.0f;
    standing.initial.movementSpeedIndex = 0;
    standing.initial.rotation = RotationData();
    standing.initial.animationIdentifier = 0;
    standing.initial.animationMovementLoopTime = 0.0f;
    // Copied only once the initial state is complete, since GenerateHoldAction continues from the
    // final state.
    standing.final = standing.initial;

    // A hold without actions still lets a controller start on it: it stands for no time and leaves.
    const ActionData first = actionData.empty() ? ActionData() : actionData.front();
    StageTimePeriod period = GenerateHoldAction(standing, controller, first);
    // Replaces the loop time GenerateHoldAction chose by comparing with the made-up period, as no
    // real animation came before.
    period.final.animationMovementLoopTime = -1.0f;
    // Start and end share the action's rotation, so the object does not turn from the default
    // rotation while the first action plays.
    period.initial.rotation = first.rotationData;
    if (!period.spline)
        engine::LogError(
            engine::Format("{0}.GenerateInitialPeriod(): FAIL\n{1}", GetName(), period.ToString()), this);
    return period;
}

StageTimePeriod StageTimeHold::GenerateLeavingPeriod(const PeriodPointer& previous,
                                                     StageTimeObjectController* controller)
{
    const StageTimePeriod ended = previous.Current();
    StageTimePeriod period = previous.InitNextPeriod();
    // When the controller has nothing further to do after this hold, the period stays open for
    // good and no exit offset or speed is worked out.
    if (controller && controller->IsFinalDirection(ended, this))
    {
        period.final.time = kMaxFloat;
        if (!period.spline)
            engine::LogError(engine::Format("{0}.GenerateLeavingPeriod() INVALID\n{1}\nPREV:\n{2}", GetName(),
                                            period.ToString(), ended.ToString()),
                             this);
        return period;
    }

    // The period from before the hold, not its last action, whose speed is 0: this is where the
    // speed to resume comes from.
    const StageTimePeriod before = GetPreviousPeriodBeforeThis(previous);
    period.final.offset = leaveOffset();
    if (period.final.offset < period.initial.offset)
        engine::LogError(engine::Format("Failed making offset for {0}\n{1}\n{2}", GetName(), ended.ToString(),
                                        period.ToString()),
                         this);

    float exitSpeed = 0.0f;
    int32_t exitIndex = 0;
    const SplineObject* body = controller ? controller->splineObject() : nullptr;
    const SplineObjectData* data = body ? body->data() : nullptr;
    // The exit speed comes from the override if set, else from the speed before the hold, else
    // from the controller's starting speed; with none of these it stays 0.
    if (overrideExitSpeed)
    {
        const float value = data && !data->movementSpeedValues.empty()
                                ? ListUtils::GetClamped(data->movementSpeedValues, overrideExitSpeedIndex)
                                : 0.0f;
        // The adjustment is a fraction of the table's speed: 0.25 on a value of 4 gives 5, and -1
        // gives 0.
        exitSpeed = (1.0f + overrideExitSpeedAdjustment) * value;
        exitIndex = overrideExitSpeedIndex;
    }
    else if (before.IsValid())
    {
        exitSpeed = before.final.speed;
        exitIndex = before.final.movementSpeedIndex;
    }
    else if (controller)
    {
        exitSpeed = controller->GetStartingSpeed();
        exitIndex = controller->startingSpeed;
    }
    period.final.speed = exitSpeed;
    period.final.movementSpeedIndex = exitIndex;
    // From a standstill to an exit speed of 4 over a distance of 6, the mean is 2 and leaving
    // takes 3 seconds. If the exit speed is 0 as well, the mean is 0 and the period gets an open
    // end.
    period.final.time = EndTimeAtMeanSpeed(period);
    period.final.rotation = RotationData();
    // The approach and the actions name this hold as their direction; from here on it no longer
    // directs the object.
    period.direction.Reset();

    // A negative setting leaves the loop time alone. Otherwise the final loop time is worked back
    // from the wanted starting point, using the animation that belongs to the exit speed index
    // chosen above.
    if (exitSpeedStartAnimLoopOn >= 0.0f && controller)
    {
        if (const CharacterData* characterData = DataOf(controller))
        {
            const CharacterData::AnimationData& animation = characterData->GetAnimation(
                characterData->MapMovementSpeedToAnimationIdentifier(period.final.movementSpeedIndex));
            period.final.animationMovementLoopTime =
                period.CalculateFinalAnimLoopTimeFromDesiredStartTime(animation, exitSpeedStartAnimLoopOn);
        }
    }

    if (!period.spline)
        engine::LogError(engine::Format("{0}.GenerateLeavingPeriod() INVALID\n{1}\nPREV:\n{2}", GetName(),
                                        period.ToString(), ended.ToString()),
                         this);
    return period;
}

}  // namespace holms
