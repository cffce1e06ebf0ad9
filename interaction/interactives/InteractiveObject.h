#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "interaction/interactives/InteractiveObjectData.h"
#include "interaction/lightphobic/LightPhobicVisualControl.h"
#include "stagetime/characters/CharacterActionAnimationPair.h"

namespace engine
{
class Transform;
}

namespace holms
{
class Character;
class StageTimeObjectController;

/// The base of everything a character can use: flowers, vacuums, beacons, chimes, map markers. It answers
/// for a controller whether it may use the object now (`IsInteractable`) and runs one use (`Interact`):
/// the subclass's action, then the character's interaction animation in real time (its controller's
/// clock paused) with `OnCharacterInteractedWithObject` at the clip's Interact moment, or, without an
/// animation, that event 0.1 s later. Zones switch whether it is offered (`BecomeInteractive`,
/// `EndInteractive`) independently of whether it is being used.
class InteractiveObject : public engine::Behaviour
{
public:
    /// Seconds after which a use without a character animation reaches its interact moment and ends.
    static constexpr float kFallbackInteractionDelay = 0.1f;

    /// Whether a zone uses the object by itself, without the button, for this controller.
    virtual bool WillAutoActivateForController(StageTimeObjectController*) { return false; }
    /// The kind's own test of whether this controller may interact now.
    virtual bool InternalIsInteractable(StageTimeObjectController* interactingController) = 0;
    /// The kind's action; false when the interaction did not happen.
    virtual bool DoInteract(StageTimeObjectController* interactingController) = 0;
    /// The zone's nearest controller left (or stopped being the nearest).
    virtual void ControllerExitedNearby(StageTimeObjectController* controller);
    /// The zone's nearest controller, its weight (0..1) or whether it may use the object changed.
    virtual void ControllerEnteredNearby(StageTimeObjectController* controller, float weight,
                                         bool interactive);
    /// Where a character is placed for the interaction: this object's transform when a registered
    /// character has an action offset for it, else null.
    virtual engine::Transform* GetTransformToPosition();
    /// Offered to a controller; raises `OnInteractiveStateChanged` only on a change.
    virtual void BecomeInteractive(StageTimeObjectController* controller);
    virtual void EndInteractive(StageTimeObjectController* controller);
    /// The action offset of the first pair whose character is registered and has the animation; the zero
    /// vector and false when none has.
    virtual bool GetLocalInteractionOffset(engine::Vector3& position);

    /// No input block, the kind's test, not in use, and no active constricting vines.
    bool IsInteractable(StageTimeObjectController* controller);
    /// Runs one use; the controller may be null. False (and nothing changed) when the kind refused.
    bool Interact(StageTimeObjectController* controller);
    /// Cuts the use short. While the interact moment is still pending only the in-use flag is cleared:
    /// the pending moment still raises its event.
    void EndInteraction(StageTimeObjectController* controller);

    bool isInteractive() const { return _isInteractive; }
    bool isInteracting() const { return _isInteracting; }
    bool HasInteractionAnimation();
    bool RequiresPositionRelativeToSpline();
    /// The pair's animation for this character; 0 when it has no animator or no pair (a warning when the
    /// object has pairs for other characters).
    int32_t GetInteractionAnimationIdentifier(Character* character);
    /// Seconds from the start of the controller's character's clip to its Interact event; 0 without one.
    float GetAnimationDelay(StageTimeObjectController* controller);

    template <class V>
    void Fields(V& v)
    {
        v("interactionAnimations", interactionAnimations);
        v("interactionData", interactionData);
        v("constrictingVines", constrictingVines);
    }

    /// At most the first pair of each character is used; an identifier of 0 means no animation.
    std::vector<CharacterActionAnimationPair> interactionAnimations;
    /// Authoring data only.
    engine::Ref<InteractiveObjectData> interactionData;
    /// May be empty.
    engine::Ref<LightPhobicVisualControl> constrictingVines;
    /// The routine that brings the current use to its interact moment; empty when none runs.
    engine::RoutineHandle interactingTask;

    /// Offered or in-use changed; the controller may be null.
    engine::Event<InteractiveObject*, StageTimeObjectController*> OnInteractiveStateChanged;
    /// A use has just started.
    engine::Event<InteractiveObject*, StageTimeObjectController*> OnInteractedWithObject;
    /// The character reached the interact moment (or the fallback delay passed): the visible effect.
    engine::Event<InteractiveObject*, StageTimeObjectController*> OnCharacterInteractedWithObject;
    /// A zone's nearest controller moved, arrived or left (left: weight 0, not interactive).
    engine::Event<InteractiveObject*, StageTimeObjectController*, float, bool> OnCharacterProximityChange;

    /// A character starts an interaction animation on some object.
    static inline engine::Event<InteractiveObject*, Character*> OnBeganCharacterInteractionAnimation;
    /// That animation has finished.
    static inline engine::Event<InteractiveObject*> OnFinishedCharacterInteractionAnimation;

protected:
    bool _isInteractive = false;
    bool _isInteracting = false;

private:
    bool PlayInteractionAnimationOnCharacter(Character* character, uint64_t use);
    engine::Routine InteractionActionRoutine(engine::Ref<StageTimeObjectController> controller, uint64_t use);
    void OnInteractionAnimationFinished(uint64_t use);
    void FinishFallback(engine::Ref<StageTimeObjectController> controller, uint64_t use);

    // Numbers each use, so that what is left of an earlier use (a routine or an animation that outlived
    // `EndInteraction`) still raises its events but never ends a newer use.
    uint64_t currentUse = 0;
};

}  // namespace holms
