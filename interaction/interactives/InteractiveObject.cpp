/*
 * Runs the shared life of one use, from acceptance through the interact moment to the end.
 * `Interact` asks the subclass, then takes one of two paths: a character animation with a routine
 * that waits for the clip's interact time, or a short fixed delay. On the animated path the
 * routine raises the interact moment and the animation's callback ends the use; on the other,
 * `FinishFallback` does both. Both paths carry the use number, compared with `currentUse` before
 * shared state is touched.
 */
#include "interaction/interactives/InteractiveObject.h"

#include "characters/animation/CharacterAnimator.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/behaviours/TaskUtils.h"
#include "foundation/collections/ListUtils.h"
#include "input/InputManager.h"
#include "stagetime/characters/Character.h"
#include "stagetime/characters/CharacterData.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void InteractiveObject::ControllerExitedNearby(StageTimeObjectController* controller)
{
    EventExtensions::CallSafe(OnCharacterProximityChange, this, controller, 0.0f, false);
}

void InteractiveObject::ControllerEnteredNearby(StageTimeObjectController* controller, float weight,
                                                bool interactive)
{
    EventExtensions::CallSafe(OnCharacterProximityChange, this, controller, weight, interactive);
}

engine::Transform* InteractiveObject::GetTransformToPosition()
{
    // Only the result of the lookup matters here; the offset itself is thrown away.
    engine::Vector3 offset(0.0f);
    return GetLocalInteractionOffset(offset) ? GetTransform() : nullptr;
}

void InteractiveObject::BecomeInteractive(StageTimeObjectController* controller)
{
    // The flag does not record whom the object is offered to. When a zone passes the offer
    // straight from one controller to another, the flag is already set and no event is raised.
    if (_isInteractive)
        return;
    _isInteractive = true;
    EventExtensions::CallSafe(OnInteractiveStateChanged, this, controller);
}

void InteractiveObject::EndInteractive(StageTimeObjectController* controller)
{
    if (!_isInteractive)
        return;
    _isInteractive = false;
    EventExtensions::CallSafe(OnInteractiveStateChanged, this, controller);
}

bool InteractiveObject::GetLocalInteractionOffset(engine::Vector3& position)
{
    // The search does not ask which character is about to interact: the first pair with data
    // decides for all.
    for (const CharacterActionAnimationPair& pair : interactionAnimations)
    {
        const CharacterData* data = pair.GetCharacterData();
        if (data && data->HasAnimationData(pair.animationIdentifier))
        {
            position = data->GetActionOffset(pair.animationIdentifier);
            return true;
        }
    }
    position = engine::Vector3(0.0f);
    return false;
}

bool InteractiveObject::IsInteractable(StageTimeObjectController* controller)
{
    if (InputManager::IsInputBlocked())
        return false;
    if (!InternalIsInteractable(controller))
        return false;
    // Subclasses call this from `DoInteract`, so `Interact` may set the flag only after that call;
    // set earlier, it would make each such use refuse itself.
    if (_isInteracting)
        return false;
    const LightPhobicVisualControl* vines = constrictingVines.Get();
    return !vines || !vines->VinesAreActive();
}

bool InteractiveObject::Interact(StageTimeObjectController* controller)
{
    if (!DoInteract(controller))
        return false;
    // Numbers start at 1 and rise with each accepted use; a refused one takes no number.
    const uint64_t use = ++currentUse;
    _isInteracting = true;
    EventExtensions::CallSafe(OnInteractedWithObject, this, controller);

    Character* character = controller ? controller->character() : nullptr;
    if (character && PlayInteractionAnimationOnCharacter(character, use))
    {
        const engine::RoutineHandle task =
            StartRoutine(InteractionActionRoutine(engine::Ref<StageTimeObjectController>(controller), use));
        // The routine's first step runs inside the start: with no time to wait it has already reached
        // the interact moment, and a finished routine must not count as pending (that would keep
        // `EndInteraction` from ending the character's animation).
        if (task.IsRunning())
            interactingTask = task;
        return true;
    }

    const engine::Ref<StageTimeObjectController> heldController(controller);
    interactingTask =
        TaskUtils::DoAfterDelay(this, kFallbackInteractionDelay,
                                [this, heldController, use] { FinishFallback(heldController, use); });
    // An object that cannot run routines now (inactive) would otherwise stay in use for good.
    if (!interactingTask)
        FinishFallback(heldController, use);
    return true;
}

void InteractiveObject::EndInteraction(StageTimeObjectController* controller)
{
    if (!_isInteracting)
        return;
    // The interact moment is still ahead. Clearing the flag lets a new use start, while the
    // routine and any animation run on under the old number. No state event is raised here; if no
    // newer use begins, it comes when the animation or the fallback finishes.
    if (interactingTask.IsRunning())
    {
        _isInteracting = false;
        return;
    }
    // From here the interact moment has passed, so only the rest of the animation is left to cut
    // off.
    interactingTask = {};
    Character* character = controller ? controller->character() : nullptr;
    if (CharacterAnimator* animator = character ? character->GetCharacterAnimator() : nullptr)
        animator->EndRealtimeAnimation();
    _isInteracting = false;
    EventExtensions::CallSafe(OnInteractiveStateChanged, this, controller);
}

bool InteractiveObject::HasInteractionAnimation()
{
    engine::Vector3 offset(0.0f);
    return GetLocalInteractionOffset(offset);
}

bool InteractiveObject::RequiresPositionRelativeToSpline()
{
    return HasInteractionAnimation();
}

int32_t InteractiveObject::GetInteractionAnimationIdentifier(Character* character)
{
    // `PlayInteractionAnimationOnCharacter` relies on this test: a nonzero result means the
    // animator exists, and it is then used without another check.
    if (!character || !character->GetCharacterAnimator())
        return 0;
    for (const CharacterActionAnimationPair& pair : interactionAnimations)
    {
        // A matching pair with identifier 0 ends the search too, which selects the fallback delay
        // without a warning.
        if (pair.character == character->identifier)
            return pair.animationIdentifier;
    }
    if (!interactionAnimations.empty())
    {
        const std::string valid = ListUtils::PrintList(
            interactionAnimations, [](const CharacterActionAnimationPair& pair) { return pair.ToString(); },
            ", ", "[", "]");
        engine::LogWarning(engine::Format("No animation found for character: {0} (valid: {1})",
                                          ToString(character->identifier), valid),
                           this);
    }
    return 0;
}

float InteractiveObject::GetAnimationDelay(StageTimeObjectController* controller)
{
    if (!controller)
        return 0.0f;
    const CharacterIdentifier identifier = controller->characterIdentifier();
    for (const CharacterActionAnimationPair& pair : interactionAnimations)
    {
        // Takes the first matching pair, as `GetInteractionAnimationIdentifier` does, so the delay
        // belongs to the clip that is played.
        if (pair.character == identifier)
            return pair.GetAnimationData().interactTime();
    }
    return 0.0f;
}

bool InteractiveObject::PlayInteractionAnimationOnCharacter(Character* character, uint64_t use)
{
    const int32_t animationIdentifier = GetInteractionAnimationIdentifier(character);
    if (animationIdentifier == 0)
        return false;
    EventExtensions::CallSafe(OnBeganCharacterInteractionAnimation, this, character);
    // The animator may outlive this object: the callback checks that the object is still there.
    const engine::Ref<InteractiveObject> self(this);
    character->GetCharacterAnimator()->PlayRealtimeAnimation(
        animationIdentifier, GetTransform(),
        [self, use]
        {
            if (InteractiveObject* object = self.Get())
                object->OnInteractionAnimationFinished(use);
        },
        true);
    return true;
}

engine::Routine InteractiveObject::InteractionActionRoutine(engine::Ref<StageTimeObjectController> controller,
                                                            uint64_t use)
{
    float delay = GetAnimationDelay(controller.Get());
    // The moment falls on the first frame at or past the delay. With a delay of 0.05 and frames of
    // 0.02 the rest goes 0.03, 0.01, -0.01, so the event comes after three frames. A delay of 0
    // skips the loop and raises it at once.
    while (delay > 0.0f)
    {
        delay -= engine::Time::GetDeltaTime();
        co_await engine::NextFrame{};
    }
    EventExtensions::CallSafe(OnCharacterInteractedWithObject, this, controller.Get());
    // A newer use may have stored its own routine in `interactingTask`; clearing it from here
    // would make that use look past its interact moment.
    if (use == currentUse)
        interactingTask = {};
}

void InteractiveObject::OnInteractionAnimationFinished(uint64_t use)
{
    // If use 1 was cut short and use 2 is running, the end of animation 1 arrives with 1 against
    // 2: the flag stays set for use 2, and only the static event below is raised.
    if (use == currentUse)
    {
        _isInteracting = false;
        EventExtensions::CallSafe(OnInteractiveStateChanged, this,
                                  static_cast<StageTimeObjectController*>(nullptr));
    }
    EventExtensions::CallSafe(OnFinishedCharacterInteractionAnimation, this);
}

void InteractiveObject::FinishFallback(engine::Ref<StageTimeObjectController> controller, uint64_t use)
{
    EventExtensions::CallSafe(OnCharacterInteractedWithObject, this, controller.Get());
    // Tested after the event, so an overtaken use still has its visible effect but leaves the
    // newer one running.
    if (use != currentUse)
        return;
    _isInteracting = false;
    EventExtensions::CallSafe(OnInteractiveStateChanged, this,
                              static_cast<StageTimeObjectController*>(nullptr));
    interactingTask = {};
}

}  // namespace holms
