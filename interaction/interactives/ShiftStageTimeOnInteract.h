#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Easing.h"
#include "interaction/interactives/InteractionZone.h"
#include "interaction/interactives/InteractiveObject.h"

namespace holms
{
class StageTimeObjectController;

/// When someone uses the zone's target, eases stage time over a short real-time span to the moment at
/// which the interacting controller reaches the zone's marker, and lets that controller's own clock
/// catch up over the same span.
class ShiftStageTimeOnInteract : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    /// Nothing for no controller or one whose object is outside the zone marker's range.
    void OnInteracted(InteractiveObject* interactiveObject, StageTimeObjectController* controller);

    template <class V>
    void Fields(V& v)
    {
        v("zone", zone);
        v("timeOffset", timeOffset);
        v("easing", easing);
        v("easeDuration", easeDuration);
    }

    engine::Ref<InteractionZone> zone;
    /// Seconds added to the moment found.
    float timeOffset = 0.0f;
    engine::EasingType easing = engine::EasingType::easeInOutQuad;
    /// Real seconds.
    float easeDuration = 0.5f;

private:
    engine::Routine FudgeTime(engine::Ref<StageTimeObjectController> controller, float from, float to,
                              engine::EasingType ease, float duration);

    engine::Ref<InteractiveObject> subscribedTarget;
};

}  // namespace holms
