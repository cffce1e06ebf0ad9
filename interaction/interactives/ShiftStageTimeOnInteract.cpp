/*
 * Eases the stage clock to the time that matches the place where an object was used. Start
 * subscribes to the use event of the zone's target, and OnDestroy unsubscribes. A use in range
 * yields a start and an end time, queues the controller's unpause with TaskRunner and starts
 * FudgeTime, which writes an eased time each frame until it lands on the end. Both hold the
 * controller as a Ref, because it may be gone before they run or finish.
 */
#include "interaction/interactives/ShiftStageTimeOnInteract.h"

#include <algorithm>

#include "characters/animation/CharacterAnimator.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/TaskRunner.h"
#include "interaction/interactives/InteractionZone.h"
#include "interaction/interactives/InteractiveObject.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/characters/Character.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void ShiftStageTimeOnInteract::Start()
{
    // The target is looked up once, so a later change of the zone's target is not followed.
    InteractionZone* owner = zone.Get();
    InteractiveObject* target = owner ? owner->targetObject.Get() : nullptr;
    if (!target)
        return;
    target->OnInteractedWithObject.Add(this, &ShiftStageTimeOnInteract::OnInteracted);
    // OnDestroy unsubscribes from this object, whatever the zone points to by then.
    subscribedTarget.Reset(target);
}

void ShiftStageTimeOnInteract::OnDestroy()
{
    if (InteractiveObject* target = subscribedTarget.Get())
        target->OnInteractedWithObject.Remove(this, &ShiftStageTimeOnInteract::OnInteracted);
    subscribedTarget.Reset();
}

void ShiftStageTimeOnInteract::OnInteracted(InteractiveObject* /*interactiveObject*/,
                                            StageTimeObjectController* controller)
{
    InteractionZone* owner = zone.Get();
    const SplineMarker* marker = owner ? owner->zone.Get() : nullptr;
    if (!controller || !marker || !marker->IsInRange(controller->splineObject()))
        return;
    // A marker reached at 12 with an offset of -0.5 gives 11.5. The result may lie before the
    // current time, and the clock then eases backwards.
    const float to = controller->CalculateStageTimeAtSplinePosition(marker->splinePosition()) + timeOffset;
    const float from = controller->GetStageTime();
    engine::Ref<StageTimeObjectController> handle(controller);
    const float duration = easeDuration;
    // The lambda copies the handle and the duration, so it does not touch this component when it
    // runs.
    TaskRunner::CallbackThisFrame(this,
                                  [handle, duration]
                                  {
                                      if (StageTimeObjectController* live = handle.Get())
                                          live->UnpauseTime(duration);
                                  });
    StartRoutine(FudgeTime(handle, from, to, easing, easeDuration));
}

engine::Routine ShiftStageTimeOnInteract::FudgeTime(engine::Ref<StageTimeObjectController> controller,
                                                    float from, float to, engine::EasingType ease,
                                                    float duration)
{
    const StageTimeObjectController* atStart = controller.Get();
    // Read once, so later writes go to the same clock even if the controller disappears midway.
    const TimeType timeType = atStart ? atStart->GetTimeType() : TimeType::StageTime;
    float elapsed = 0.0f;
    // A duration of 0 or less skips the loop, and with it the division, so time jumps straight to
    // `to`.
    while (elapsed < duration)
    {
        elapsed += engine::Time::GetDeltaTime();
        // With a duration of 0.5 and frames of 0.2, p runs 0.4, 0.8 and then 1, where the clamp
        // cuts off 1.2.
        const float p = std::clamp(elapsed / duration, 0.0f, 1.0f);
        StageTimeManager::SetTime(timeType, engine::Ease(ease, from, to, p));
        co_await engine::NextFrame{};
    }
    // Lands exactly on the end time, also when the loop did not run.
    StageTimeManager::SetTime(timeType, to);
    StageTimeObjectController* live = controller.Get();
    Character* character = live ? live->character() : nullptr;
    // The blend position is fixed after the last time write, and only if the controller still
    // exists and has a character with an animator.
    if (CharacterAnimator* animator = character ? character->GetCharacterAnimator() : nullptr)
        animator->FixBlendPosition();
}

}  // namespace holms
