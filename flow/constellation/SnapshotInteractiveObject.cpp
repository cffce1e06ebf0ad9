/*
 * Turns one accepted interaction into the end of a snapshot level: input is blocked first, then
 * code listeners and state machines are told, and the overworld load is queued last. Independently
 * of that, `Update` eases a highlight value every frame and writes it to the feedback transform.
 */
#include "flow/constellation/SnapshotInteractiveObject.h"

#include <limits>

#include "engine/fsm/StateMachine.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/behaviours/TaskUtils.h"
#include "input/InputManager.h"

namespace holms
{
bool SnapshotInteractiveObject::DoInteract(StageTimeObjectController*)
{
    if (!isActivated())
        return false;
    Resolve();
    return true;
}

void SnapshotInteractiveObject::Resolve()
{
    // Kept until the overworld has loaded, so that the object is not offered again.
    if (InputManager* input = InputManager::instance())
        input->BlockInput(InputManager::BlockReason::CINEMATIC);
    EventExtensions::CallSafe(OnTriggeredSnapshotResolve);
    engine::StateMachine::BroadcastEvent(globalFSMResolveEvent);
    TaskUtils::DoAfterDelay(this, snapshotExitDelay, [] { GameLoadingScreen::LoadIntoOverworld(true); });
}

void SnapshotInteractiveObject::Update()
{
    const bool interactable = IsInteractable(nullptr);
    // `velocity` must survive between frames, as the smoothing reads and updates it. The infinite
    // maximum speed leaves the smoothing time as the only limit.
    value = engine::Mathf::SmoothDamp(value, interactable ? 1.0f : 0.0f, velocity,
                                      interactable ? fadeInTime : fadeOutTime,
                                      std::numeric_limits<float>::infinity(), engine::Time::GetDeltaTime());
    if (engine::Transform* feedback = inputFeedbackTransform.Get())
    {
        engine::Vector3 scale = feedback->GetLocalScale();
        scale.y = yScaleRange.GetValue(value);
        feedback->SetLocalScale(scale);
    }
}

}  // namespace holms
