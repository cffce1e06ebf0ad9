#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/math/FloatRange.h"
#include "interaction/interactives/InteractiveObject.h"

namespace holms
{
class StageTimeObjectController;

/// Drives an interactive object's animator from its events: whether it is offered and in use, triggers
/// when it is used and at the interact moment (each after its delay), and how near a controller that
/// may use it, or one that may not, is.
class InteractiveObjectAnimation : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("interactable", interactable);
        v("animator", animator);
        v("boolIsInteractive", boolIsInteractive);
        v("boolIsPressed", boolIsPressed);
        v("triggerOnActivated", triggerOnActivated);
        v("triggerOnInteract", triggerOnInteract);
        v("onActivatedDelay", onActivatedDelay);
        v("onInteractDelay", onInteractDelay);
        v("boolCharacterIsNear", boolCharacterIsNear);
        v("floatProximityWeight", floatProximityWeight);
        v("boolUninteractiveCharacterIsNear", boolUninteractiveCharacterIsNear);
        v("floatUninteractiveProximityWeight", floatUninteractiveProximityWeight);
        v("proximityWeightRange", proximityWeightRange);
    }

    /// Its own object's when unset.
    engine::Ref<InteractiveObject> interactable;
    engine::Ref<engine::Animator> animator;
    /// Animator parameter ids; 0 leaves the parameter alone.
    int32_t boolIsInteractive = 0;
    int32_t boolIsPressed = 0;
    int32_t triggerOnActivated = 0;
    int32_t triggerOnInteract = 0;
    /// Seconds.
    float onActivatedDelay = 0.0f;
    float onInteractDelay = 0.0f;
    int32_t boolCharacterIsNear = 0;
    int32_t floatProximityWeight = 0;
    int32_t boolUninteractiveCharacterIsNear = 0;
    int32_t floatUninteractiveProximityWeight = 0;
    /// The animated weight at proximity 0 and 1 (unclamped between and beyond).
    FloatRange proximityWeightRange{1.0f, 4.0f};

private:
    void SetBools();
    void Trigger(int32_t trigger, float delay);
    void OnStateChanged(InteractiveObject* object, StageTimeObjectController* controller);
    void OnUsed(InteractiveObject* object, StageTimeObjectController* controller);
    void OnInteractMoment(InteractiveObject* object, StageTimeObjectController* controller);
    void OnProximity(InteractiveObject* object, StageTimeObjectController* controller, float weight,
                     bool interactive);

    engine::Ref<InteractiveObject> subscribed;
};

}  // namespace holms
