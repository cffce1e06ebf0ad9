/*
 * Carries a panel use through glitch time in three steps driven by events. The start of the use
 * blocks input, the interact moment pauses the character's animation and begins glitch time, and a
 * later interact press ends it. `activatingCharacter` links the last two steps: it is set at the
 * interact moment and tells the press handler that this panel is the one to answer.
 */
#include "interaction/interactives/InteractiveGlitchPanel.h"

#include <algorithm>

#include "characters/animation/CharacterAnimator.h"
#include "engine/log/Log.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/scene/AnimationUtils.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/characters/Character.h"
#include "stagetime/clock/AltTimeManager.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
namespace
{
// A free function that captures no panel, so it can be handed on as a callback and run whether or
// not the panel still exists.
void UnblockCinematic()
{
    if (InputManager* input = InputManager::instance())
        input->UnblockInput(InputManager::BlockReason::CINEMATIC);
}
}  // namespace

void InteractiveGlitchPanel::Start()
{
    InputManager::OnGlobalActionButton.Add(this, &InteractiveGlitchPanel::HandleOnPressedInteractionButton);
    OnInteractedWithObject.Add(this, &InteractiveGlitchPanel::OnPanelUsed);
    OnCharacterInteractedWithObject.Add(this, &InteractiveGlitchPanel::OnPanelInteractMoment);
}

void InteractiveGlitchPanel::OnDestroy()
{
    // This event belongs to the input side and not to the panel, so a registration left behind
    // would outlive the object it calls.
    InputManager::OnGlobalActionButton.Remove(this,
                                              &InteractiveGlitchPanel::HandleOnPressedInteractionButton);
    OnInteractedWithObject.Remove(this, &InteractiveGlitchPanel::OnPanelUsed);
    OnCharacterInteractedWithObject.Remove(this, &InteractiveGlitchPanel::OnPanelInteractMoment);
}

bool InteractiveGlitchPanel::InternalIsInteractable(StageTimeObjectController* controller)
{
    if (AltTimeManager::IsActive || !controller)
        return false;
    const Character* character = controller->character();
    return character && WillInteractWith(character->identifier);
}

bool InteractiveGlitchPanel::DoInteract(StageTimeObjectController* controller)
{
    // The full test and not just `InternalIsInteractable`, so a caller that skipped the zone still
    // meets the input, in-use and vines checks.
    if (!IsInteractable(controller))
        return false;
    EventExtensions::CallSafe(OnActivatedGlitchMode, this);
    return true;
}

bool InteractiveGlitchPanel::WillInteractWith(CharacterIdentifier identifier) const
{
    return std::find(willInteractWith.begin(), willInteractWith.end(), identifier) != willInteractWith.end();
}

bool InteractiveGlitchPanel::HandleOnPressedInteractionButton(InputManager::Interaction action)
{
    Character* character = activatingCharacter.Get();
    // The press event is shared, so panels that did not start the current glitch time also get
    // here; their `activatingCharacter` is empty and they let the press pass.
    if (!AltTimeManager::IsActive || action != InputManager::Interaction::INTERACT || !character)
        return false;
    StageTimeManager* manager = StageTimeManager::instance();
    if (AltTimeManager* glitch = manager ? manager->glitchManager.Get() : nullptr)
        glitch->ExitGlitchTime();
    if (CharacterAnimator* animator = character->GetCharacterAnimator())
        animator->UnpauseRealtimeAnimation();
    activatingCharacter.Reset();
    // This is the panel's own `animator` field; the local of the same name above ended with its
    // `if`.
    AnimationUtils::SafeSetTrigger(animator.Get(), triggerOnExitGlitchTimeAnimation);
    return true;
}

void InteractiveGlitchPanel::OnPanelUsed(InteractiveObject*, StageTimeObjectController*)
{
    // Raised by `Interact` once `DoInteract` has succeeded. Blocking any earlier would make the
    // panel's own `IsInteractable` test fail.
    if (InputManager* input = InputManager::instance())
        input->BlockInput(InputManager::BlockReason::CINEMATIC);
}

void InteractiveGlitchPanel::OnPanelInteractMoment(InteractiveObject*, StageTimeObjectController* controller)
{
    Character* character = controller ? controller->character() : nullptr;
    activatingCharacter.Reset(character);
    if (CharacterAnimator* characterAnimator = character ? character->GetCharacterAnimator() : nullptr)
        characterAnimator->PauseRealtimeAnimation();
    StageTimeManager* manager = StageTimeManager::instance();
    AltTimeManager* glitch = manager ? manager->glitchManager.Get() : nullptr;
    if (!glitch)
    {
        // Without the level's glitch manager glitch time cannot start; the input the use blocked is
        // given back so the level stays playable.
        engine::LogError("InteractiveGlitchPanel: the stage time manager has no glitch manager", this);
        if (CharacterAnimator* characterAnimator = character ? character->GetCharacterAnimator() : nullptr)
            characterAnimator->UnpauseRealtimeAnimation();
        activatingCharacter.Reset();
        UnblockCinematic();
        return;
    }
    // The CINEMATIC block taken in `OnPanelUsed` is still held here; releasing it is left to the
    // callback.
    glitch->BeginGlitchTime(UnblockCinematic);
}

}  // namespace holms
