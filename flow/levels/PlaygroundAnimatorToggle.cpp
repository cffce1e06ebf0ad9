/*
 * Each frame picks one of five configured states and writes its start time, clock and animation
 * index to the animator. `ChooseState` tests the conditions in a fixed order and the first match
 * wins, while `GetTime` turns the chosen state into a start time.
 */
#include "flow/levels/PlaygroundAnimatorToggle.h"

#include <algorithm>

#include "flow/levels/ActManager.h"
#include "stagetime/clock/AltTimeManager.h"

namespace holms
{
float PlaygroundAnimatorToggle::StateData::GetTime() const
{
    StageTimeSyncMarker* marker = startTime.Get();
    if (!marker)
        return timeOffset;
    // The clamp applies to the marker alone, before the offset: a marker at -1 with offset 2 gives
    // 2, while a marker at 3 with offset -5 gives -2.
    return std::max(0.0f, marker->SafeGetStageTimeOfMarker()) + timeOffset;
}

const PlaygroundAnimatorToggle::StateData& PlaygroundAnimatorToggle::ChooseState(TimeType& clock) const
{
    if (AltTimeManager::IsActive)
    {
        clock = TimeType::AltTime_Glitch;
        return glitchState;
    }
    clock = TimeType::StageTime;
    // The hold object outranks the activity object, so the hold state applies even while the other
    // one is inactive or not set.
    const engine::GameObject* hold = holdObjectTrigger.Get();
    if (hold && hold->GetActiveInHierarchy())
        return holdState;
    const engine::GameObject* active = activeSceneObjectTrigger.Get();
    if (!active || !active->GetActiveInHierarchy())
        return preActiveState;
    const ActManager* acts = ActManager::instance();
    if (acts && acts->currentAct() == Act::Act1)
        return act1ActiveState;
    // Also the choice for later acts and when there is no act manager.
    return act2ActiveState;
}

void PlaygroundAnimatorToggle::Update()
{
    TimeType clock = TimeType::StageTime;
    const StateData& chosen = ChooseState(clock);
    SimpleStageTimeStateAnimator* animator = stateAnimator.Get();
    if (!animator)
        return;
    animator->SetStartTime(chosen.GetTime());
    animator->SetTimeScale(clock);
    animator->playingState = chosen.animationIndex;
}

}  // namespace holms
