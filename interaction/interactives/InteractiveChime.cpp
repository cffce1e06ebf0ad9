/*
 * Turns a use of the chime into a delayed broadcast of its type. The base class's `Interact` calls
 * `DoInteract`, which here only tests, and raises `OnCharacterInteractedWithObject` later; the
 * handler registered in `Start` answers that by scheduling `OnActivatedChime`.
 */
#include "interaction/interactives/InteractiveChime.h"

#include <algorithm>

#include "foundation/behaviours/EventExtensions.h"
#include "foundation/behaviours/TaskRunner.h"
#include "input/InputManager.h"
#include "stagetime/characters/Character.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void InteractiveChime::Start()
{
    OnCharacterInteractedWithObject.Add(this, &InteractiveChime::OnChimeInteractMoment);
}

void InteractiveChime::OnDestroy()
{
    OnCharacterInteractedWithObject.Remove(this, &InteractiveChime::OnChimeInteractMoment);
}

bool InteractiveChime::WillAutoActivateForController(StageTimeObjectController* controller)
{
    const bool hasCharacter = controller && controller->character();
    return hasCharacter ? willAutoActivateForCharacters : willAutoActivateForJumpers;
}

// A character must be in `willInteractWith` even when automatic use by characters is on, so an
// empty list refuses them all.
bool InteractiveChime::InternalIsInteractable(StageTimeObjectController* controller)
{
    if (InputManager::IsInputBlocked() && !WillAutoActivateForController(controller))
        return false;
    if (!controller)
        return false;
    if (const Character* character = controller->character())
        return WillInteractWith(character->identifier);
    return willAutoActivateForJumpers;
}

bool InteractiveChime::DoInteract(StageTimeObjectController* controller)
{
    return IsInteractable(controller);
}

bool InteractiveChime::WillInteractWith(CharacterIdentifier identifier) const
{
    return std::find(willInteractWith.begin(), willInteractWith.end(), identifier) != willInteractWith.end();
}

void InteractiveChime::OnChimeInteractMoment(InteractiveObject*, StageTimeObjectController*)
{
    // The task captures the type by value and not the chime, so it reads nothing from a chime
    // destroyed during the delay. Without an animation, a `signalDelay` of 0.5 puts the broadcast
    // about 0.6 s after the use.
    const ChimeType type = chimeType;
    TaskRunner::DoAfterDelay(signalDelay, [type] { EventExtensions::CallSafe(OnActivatedChime, type); });
}

}  // namespace holms
