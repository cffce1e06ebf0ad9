#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "foundation/activation/ActivatedBehaviour.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"
#include "foundation/collections/Pair.h"
#include "interaction/interactives/InteractiveObject.h"
// Complete, not declared: the pair of a controller handle below hashes its controller, and some compilers
// instantiate that where this header is included.
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
class StageTimeObjectController;

/// Binds one interactive object to a place and decides, every play-mode frame, which controller may use
/// it now (the activating controller) and which is near it (the nearby controller, with a weight from 0
/// to 1). It offers the object to the activating controller (`OnBecomeInteractive`, heard by the prompt),
/// ends the offer when that controller goes (`OnEndedInteractive`), reports the nearby controller to the
/// object, and uses the object by itself when the object asks for that. The zone is activated exactly
/// while it is enabled; a disabled zone finds nobody.
class InteractionZoneBase : public ActivatedBehaviour, public IPlayModeBehaviour
{
public:
    /// A nearby controller and its weight.
    using NearbyController = Pair<engine::Ref<StageTimeObjectController>, float>;

    void PlayMode_Initialise() override {}
    void PlayMode_Link() override {}
    /// Runs `UpdateProximity`, enabled or not.
    void PlayMode_Update() override { UpdateProximity(); }

    /// The kind's search: the controller that may use the object now and the nearby record, both none
    /// when it finds nobody.
    virtual void GetControllersInZone_FAST(StageTimeObjectController*& activating,
                                           std::optional<NearbyController>& nearby) = 0;
    virtual void UpdateProximity();

    StageTimeObjectController* nearestController() const;
    const std::optional<NearbyController>& nearestControllerWeight() const { return _nearestController; }
    StageTimeObjectController* GetActivatingController() const { return activatingController.Get(); }

    /// A target, an activating controller, the zone active and enabled, and the target usable by it.
    bool IsInteractive() const;
    /// Ends the offer to the activating controller, if any. A controller still inside is offered the
    /// object again on the next update.
    void ClearSelection();
    /// The target first, then the static event.
    void DoBecomeInteractive(StageTimeObjectController* controller);
    /// The static event first, then the target.
    void DoEndInteractive(StageTimeObjectController* controller);
    /// Uses the target for the activating controller; false without a controller or while the target is
    /// in use.
    bool ActivateOnTarget(StageTimeObjectController* controller);

    template <class V>
    void Fields(V& v)
    {
        v("targetObject", targetObject);
    }

    engine::Ref<InteractiveObject> targetObject;
    /// The interactive flag last reported with the nearby controller.
    bool wasInteractable = false;
    /// The nearby record last reported.
    std::optional<NearbyController> _nearestController;
    engine::Ref<StageTimeObjectController> activatingController;
    /// The controller for which the zone last used its object by itself.
    engine::Ref<StageTimeObjectController> lastAutoActivatedBy;
    /// The nearby record found in the current update.
    std::optional<NearbyController> temp_nearestController;

    /// The zone offers its object to the controller.
    static inline engine::Event<InteractionZoneBase*, StageTimeObjectController*> OnBecomeInteractive;
    /// The zone no longer offers its object to the controller.
    static inline engine::Event<InteractionZoneBase*, StageTimeObjectController*> OnEndedInteractive;

protected:
    InteractionZoneBase() = default;

    void SetNearestController(const std::optional<NearbyController>& record, bool interactive);
};

}  // namespace holms
