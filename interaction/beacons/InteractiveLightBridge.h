#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "foundation/game/CharacterIdentifier.h"
#include "interaction/beacons/BlockingInteractionPointHelper.h"
#include "interaction/interactives/InteractiveObject.h"
#include "stagetime/controllers/StageTimeController_Cinematic.h"
#include "stagetime/objects/ControllerActivatedSplineObject.h"

namespace holms
{
class LightBridgeAnimator;

/// A light bridge: consumes the lantern's light to appear for the length of a cinematic. Used, it blocks
/// input, shows itself, and once the user has passed its interaction point draws the glob out of the
/// lantern; when the cinematic ends it hides and its exit blocker holds the way back.
class InteractiveLightBridge : public InteractiveObject
{
public:
    /// Defaults the absorb point and the points' holds and controllers; the exit blocker starts off.
    void Start() override;
    /// The interaction point's block follows whether the bridge is usable.
    void Update() override;

    /// The controller's holder carries a lit lantern.
    bool InternalIsInteractable(StageTimeObjectController* controller) override;
    bool DoInteract(StageTimeObjectController* controller) override;

    /// The bridge's sequence for the controller that used it.
    void TurnOn(StageTimeObjectController* controller);

    template <class V>
    void Fields(V& v)
    {
        InteractiveObject::Fields(v);
        v("lightBridge", lightBridge);
        v("exitBlocker", exitBlocker);
        v("aborbsLightHere", aborbsLightHere);
        v("absorbLightDelay", absorbLightDelay);
        v("characterAnimationEvent", characterAnimationEvent);
        v("interactionPoint", interactionPoint);
        v("predictExitTimeFromExitBlock", predictExitTimeFromExitBlock);
        v("offsetEndTime", offsetEndTime);
        v("cinematic", cinematic);
        v("highlightBothCharacters", highlightBothCharacters);
        v("characterToBlockAfterActivation", characterToBlockAfterActivation);
    }

    engine::Ref<LightBridgeAnimator> lightBridge;
    engine::Ref<ControllerActivatedSplineObject> exitBlocker;
    engine::Ref<engine::Transform> aborbsLightHere;
    /// Seconds after the point is passed before the glob leaves the lantern.
    float absorbLightDelay = 0.0f;
    /// Authoring data; not read at run time.
    std::string characterAnimationEvent;
    BlockingInteractionPointHelper interactionPoint;
    bool predictExitTimeFromExitBlock = true;
    float offsetEndTime = 0.0f;
    /// Played as set; its end stage time is the level's.
    StageTimeController_Cinematic::CinematicData cinematic =
        StageTimeController_Cinematic::CinematicData::Default();
    /// Read by the interaction prompt.
    bool highlightBothCharacters = true;
    CharacterIdentifier characterToBlockAfterActivation = CharacterIdentifier::Cassor;

    static inline engine::Event<> OnLightBridgeActivated;

private:
    void OnControllerPassedPoint(engine::Ref<StageTimeObjectController> controller);
    void OnCinematicFinished();
};

}  // namespace holms
