#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "interaction/beacons/BlockingInteractionPointHelper.h"
#include "interaction/beacons/InteractiveIgnitable.h"
#include "stagetime/controllers/StageTimeController_Cinematic.h"
#include "stagetime/holds/StageTimeHold.h"

namespace holms
{
class StageTimeObjectController;

/// The ignitable beacon at the end of every Holm, which Odile lights with the lantern's light. Using it
/// starts the end sequence: input is blocked for good, a cinematic plays stage time forward for
/// `cinematicDuration`, and when Odile's controller passes the interaction point the beacon is lit
/// (`OnBeaconLit`, on which the act becomes `LevelOuttro`) and, after `absorbLightDelay`, takes the glob
/// out of the lantern (`Lantern::OnPlacedLantern`). While still dark it decides every frame which hold
/// Odile stops at and where stage time is blocked in front of it.
class EndBeacon : public InteractiveIgnitable
{
public:
    /// Listens to its own lighting and to the level's end, joins the active beacons and lets its points find
    /// their controller.
    void Start() override;
    /// Odile's usability sets the holds and the block in front of the beacon.
    void Update() override;
    void OnDestroy() override;

    /// The ignitable's test, while the interaction point still blocks.
    bool InternalIsInteractable(StageTimeObjectController* controller) override;
    /// The end sequence; false without effect when the beacon is not usable by the controller.
    bool DoInteract(StageTimeObjectController* controller) override;

    /// Switches the light orb's parts.
    void SetLightOrbActive(bool active);
    /// A tool entry that finishes the level at once.
    void HackEditorEndLevel();
    /// The level has ended: the light orb is hidden.
    void OnLevelEnded() { SetLightOrbActive(false); }

    /// The first beacon that started and still exists; null without one.
    static EndBeacon* GetActiveBeacon();

    template <class V>
    void Fields(V& v)
    {
        InteractiveIgnitable::Fields(v);
        v("topTransform", topTransform);
        v("lightShotTransform", lightShotTransform);
        v("animator", animator);
        v("boolSolved", boolSolved);
        v("interactionPoint", interactionPoint);
        v("cinematicDuration", cinematicDuration);
        v("cinematic", cinematic);
        v("trailsToDisableOnTakeover", trailsToDisableOnTakeover);
        v("primaryHold", primaryHold);
        v("uninteractiveHold", uninteractiveHold);
        v("aborbsLightHere", aborbsLightHere);
        v("absorbLightDelay", absorbLightDelay);
    }

    engine::Ref<engine::Transform> topTransform;
    engine::Ref<engine::Transform> lightShotTransform;
    engine::Ref<engine::Animator> animator;
    int32_t boolSolved = 0;
    BlockingInteractionPointHelper interactionPoint;
    /// Seconds of stage time the cinematic plays forward from the use.
    float cinematicDuration = 5.0f;
    /// Its end time is overwritten at each use.
    StageTimeController_Cinematic::CinematicData cinematic =
        StageTimeController_Cinematic::CinematicData::Default();
    /// The light orb's parts: on when lit, off when the level ends.
    std::vector<engine::Ref<engine::GameObject>> trailsToDisableOnTakeover;
    engine::Ref<StageTimeHold> primaryHold;
    engine::Ref<StageTimeHold> uninteractiveHold;
    /// Where the glob flies when the beacon takes the light; without one the lantern keeps it.
    engine::Ref<engine::Transform> aborbsLightHere;
    float absorbLightDelay = 0.0f;
    engine::Ref<StageTimeObjectController> odileController;

    /// The beacon that was lit.
    static inline engine::Event<EndBeacon*> OnBeaconLit;
    /// The level's end-beacon sequence has begun.
    static inline engine::Event<> OnEndBeaconSequenceStarted;
    /// The beacons that have started and not been destroyed, in the order they started.
    static inline std::vector<engine::Ref<EndBeacon>> activeBeacons;

private:
    void OnEndBeaconIgniterChanged();
    /// Announces the lighting and lights the beacon, once.
    void LightBeacon();
    void OnControllerPassedPoint(engine::Ref<StageTimeObjectController> controller);
    void OnCinematicFinished();
};

}  // namespace holms
