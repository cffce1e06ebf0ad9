/*
 * Reacts to the end of glitch time and to crossings on the path. When glitch time is switched off,
 * an AltTimeManager event passes a target time by reference; the two zone classes check where
 * their controller's object stands on the spline, pick an edge, convert it to a time through
 * FudgeTo and overwrite the target, so if several zones answer, the last one called decides.
 * TweakToValidGlitchTime uses no event: it polls for a crossing each frame and then drives the
 * glitch clock from a routine. GlitchTimeLayerToggle only switches layers on the same events.
 */
#include "stagetime/clock/GlitchTimeZones.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "splines/SplinePositionUtils.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/clock/AltTimeManager.h"
#include "stagetime/paths/SplineObjectUtils.h"

namespace holms
{
namespace
{
// A strength this close to 1 already counts as fully on, so a tiny rounding difference causes no
// push.
constexpr float kFullyOn = 0.999f;

/// Writes the controller's time at the position as the end target, when it finds one above 0.
void FudgeTo(StageTimeObjectController* controller, const SplinePosition& at, float& fudgeToTime)
{
    // A result of 0 or below leaves the target as the caller or an earlier listener set it.
    const float t = controller->CalculateStageTimeAtSplinePosition(at);
    if (t > 0.0f)
        fudgeToTime = t;
}
}  // namespace

// ---- InvalidGlitchTimeZone ----

void InvalidGlitchTimeZone::OnEnable()
{
    AltTimeManager::OnDisabledGlitchTime.Add(this,
                                             &InvalidGlitchTimeZone::AltTimeManager_OnDisabledGlitchTime);
}

void InvalidGlitchTimeZone::OnDisable()
{
    AltTimeManager::OnDisabledGlitchTime.Remove(this,
                                                &InvalidGlitchTimeZone::AltTimeManager_OnDisabledGlitchTime);
}

// Offsets are measured along the spline. With the centre at 0.4, distances -1 and 1 and a spline
// of length 10, the range is 0 to 1.4, because the lower end is cut at 0. Without a centre it is 0
// to 0.
FloatRange InvalidGlitchTimeZone::GetRange() const
{
    const SplineObject* centre = position.Get();
    if (!centre)
        return FloatRange(0.0f, 0.0f);
    const engine::Spline* spline = centre->spline();
    const float length = spline ? spline->GetLength() : 0.0f;
    return FloatRange(std::max(0.0f, centre->splineOffset() + inDistance),
                      std::min(centre->splineOffset() + outDistance, length));
}

SplinePosition InvalidGlitchTimeZone::GetPosition() const
{
    const SplineObject* centre = position.Get();
    return centre ? centre->splinePosition() : SplinePosition::undefined;
}

// Returns false with `newPosition` at 0 when a reference is missing or the object is outside the
// zone.
bool InvalidGlitchTimeZone::CheckFudgePosition(float& newPosition) const
{
    newPosition = 0.0f;
    const SplineObject* centre = position.Get();
    const StageTimeObjectController* watched = controller.Get();
    const SplineObject* object = watched ? watched->splineObject() : nullptr;
    // Offsets on different splines cannot be compared, so an object on another spline is never in
    // the zone.
    if (!centre || !object || object->spline() != centre->spline())
        return false;
    const FloatRange range = GetRange();
    if (!range.Contains(object->splineOffset()))
        return false;
    // The half the object stands in decides the edge. With the centre at 5 and a range of 4 to 6,
    // an object at 4.7 goes to 4, while one at exactly 5 goes to 6.
    newPosition = object->splineOffset() < centre->splineOffset() ? range.from : range.to;
    return true;
}

void InvalidGlitchTimeZone::AltTimeManager_OnDisabledGlitchTime(float /*endedAtTime*/, float& fudgeToTime)
{
    float newPosition = 0.0f;
    // `position` needs no null test here, since the check returns true only when the centre
    // exists.
    if (CheckFudgePosition(newPosition))
        FudgeTo(controller.Get(), SplinePosition(position->spline(), newPosition), fudgeToTime);
}

// ---- ValidGlitchTimeZone ----

void ValidGlitchTimeZone::Start()
{
    AltTimeManager::OnDisabledGlitchTime.Add(this, &ValidGlitchTimeZone::AltTimeManager_OnDisabledGlitchTime);
    subscribed = true;
}

void ValidGlitchTimeZone::OnDestroy()
{
    // The flag keeps removal paired with Start, for an object destroyed before Start has run.
    if (subscribed)
        AltTimeManager::OnDisabledGlitchTime.Remove(
            this, &ValidGlitchTimeZone::AltTimeManager_OnDisabledGlitchTime);
    subscribed = false;
}

bool ValidGlitchTimeZone::CheckFudgePosition(float& newPosition) const
{
    newPosition = 0.0f;
    const SplineMarker* marker = zone.Get();
    const StageTimeObjectController* watched = controller.Get();
    const SplineObject* object = watched ? watched->splineObject() : nullptr;
    if (!marker || !object || !marker->IsInRange(object))
        return false;
    // Fully inside is a permitted place to end, so the target stays untouched.
    if (marker->GetStrengthOfObject(object) >= kFullyOn)
        return false;
    const FloatRange opening = marker->OpeningSoftArea(10);
    const FloatRange closing = marker->ClosingSoftArea(10);
    const float s = marker->GetStrengthOfObject(object);
    const float offset = object->splineOffset();
    // Strength rises through the opening area and falls through the closing one, so the fully-on
    // edge is `to` in the first and `from` in the second. A strength of 0.7 moves the object to
    // that edge, 0.3 to the outer one. At exactly 0.5 the opening side pushes in and the closing
    // side pushes out. Where the areas overlap, the opening one wins.
    if (opening.Contains(offset))
        newPosition = s >= 0.5f ? opening.to : opening.from;
    else if (closing.Contains(offset))
        newPosition = s > 0.5f ? closing.from : closing.to;
    else
        return false;
    return true;
}

void ValidGlitchTimeZone::AltTimeManager_OnDisabledGlitchTime(float /*endedAtTime*/, float& fudgeToTime)
{
    float newPosition = 0.0f;
    if (CheckFudgePosition(newPosition))
        FudgeTo(controller.Get(), SplinePositionUtils::WithOffset(zone->splinePosition(), newPosition),
                fudgeToTime);
}

// ---- TweakToValidGlitchTime ----

bool TweakToValidGlitchTime::IsAfter() const
{
    const SplineMarker* crossing = me.Get();
    return crossing &&
           SplineObjectUtils::IsAfterSplinePosition(controllerToTest.Get(), crossing->splinePosition());
}

// Switches both lists on each call, so one side is active and the other is not. A blocker present
// in both lists ends up with the `blockAfter` state, which is written last.
void TweakToValidGlitchTime::SetBlockers(bool after) const
{
    ActivateBlockers(blockBefore, !after);
    ActivateBlockers(blockAfter, after);
}

void TweakToValidGlitchTime::ActivateBlockers(const std::vector<engine::Ref<StageTimeBlocker>>& blockers,
                                              bool active)
{
    for (const engine::Ref<StageTimeBlocker>& blocker : blockers)
        if (StageTimeBlocker* live = blocker.Get())
            live->SetIsActivated(active);
}

void TweakToValidGlitchTime::Start()
{
    // Records the starting side, so the first Update does not take it for a crossing and start an
    // ease.
    wasAfterPos = IsAfter();
    SetBlockers(wasAfterPos);
}

void TweakToValidGlitchTime::Update()
{
    const bool after = IsAfter();
    if (after == wasAfterPos)
        return;
    // An ease from an earlier crossing must stop first, or two routines would write the glitch
    // clock in the same frame.
    if (activeRoutine.IsRunning())
        StopRoutine(activeRoutine);
    // Cleared here because no new routine replaces the handle when the list for this side is
    // empty.
    activeRoutine = engine::RoutineHandle();
    const float currentTime = StageTimeManager::GetTime(TimeType::AltTime_Glitch);
    const std::vector<engine::Ref<SplineMarker>>& validTimes = after ? validAfter : validBefore;
    wasAfterPos = after;
    SetBlockers(after);
    if (!validTimes.empty())
        activeRoutine = StartRoutine(CrossingTask(currentTime, validTimes));
}

// The list is taken by value, so the routine keeps its own copy and later edits to the component's
// lists do not reach it.
engine::Routine TweakToValidGlitchTime::CrossingTask(float currentTime,
                                                     std::vector<engine::Ref<SplineMarker>> validTimes)
{
    float best = currentTime;
    float bestDelta = std::numeric_limits<float>::max();
    for (const engine::Ref<SplineMarker>& marker : validTimes)
    {
        if (!marker)
            continue;
        // Marker offsets are compared directly with the clock, so here an offset serves as a
        // glitch time. With the clock at 12 and markers at 9 and 14, the distances are 3 and 2 and
        // 14 is chosen. On a tie the earlier marker in the list stays.
        const float d = std::fabs(marker->splineOffset() - currentTime);
        if (bestDelta > d)
        {
            best = marker->splineOffset();
            bestDelta = d;
        }
    }
    // True when the clock already stands on the nearest marker, and also when every reference in
    // the list was empty.
    if (best == currentTime)
    {
        activeRoutine = engine::RoutineHandle();
        co_return;
    }
    float elapsed = 0.0f;
    // A duration of 0 or less skips the loop, which also avoids dividing by it; the clock then
    // jumps straight to the final value below.
    while (elapsed < duration)
    {
        elapsed += engine::Time::GetDeltaTime();
        const float p = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Each step is computed from the time captured at the crossing, not from the running
        // clock, so other changes to the glitch clock during the ease are overwritten.
        StageTimeManager::SetTime(TimeType::AltTime_Glitch, engine::Ease(easing, currentTime, best, p));
        co_await engine::NextFrame{};
    }
    StageTimeManager::SetTime(TimeType::AltTime_Glitch, best);
    activeRoutine = engine::RoutineHandle();
}

// ---- GlitchTimeLayerToggle ----

void GlitchTimeLayerToggle::Start()
{
    // Subscribed until destruction rather than per enable, so the layer also follows glitch time
    // while the component is disabled.
    AltTimeManager::OnEnabledGlitchTime.Add(this, &GlitchTimeLayerToggle::AltTimeManager_OnEnabledGlitchTime);
    AltTimeManager::OnDisabledGlitchTime.Add(this,
                                             &GlitchTimeLayerToggle::AltTimeManager_OnDisabledGlitchTime);
    SetLayer(normalLayer);
}

void GlitchTimeLayerToggle::OnDestroy()
{
    AltTimeManager::OnEnabledGlitchTime.Remove(this,
                                               &GlitchTimeLayerToggle::AltTimeManager_OnEnabledGlitchTime);
    AltTimeManager::OnDisabledGlitchTime.Remove(this,
                                                &GlitchTimeLayerToggle::AltTimeManager_OnDisabledGlitchTime);
}

void GlitchTimeLayerToggle::AltTimeManager_OnEnabledGlitchTime()
{
    SetLayer(glitchTimeLayer);
}

// Leaves the target time alone; this listener needs only the moment when glitch time ends.
void GlitchTimeLayerToggle::AltTimeManager_OnDisabledGlitchTime(float /*endedAtTime*/, float& /*fudgeToTime*/)
{
    SetLayer(normalLayer);
}

void GlitchTimeLayerToggle::SetLayer(int32_t layer)
{
    if (doAllChildren)
        SceneObjectUtils::SetLayerRecursively(GetGameObject(), layer);
    else
        GetGameObject()->SetLayer(layer);
}

}  // namespace holms
