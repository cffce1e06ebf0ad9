#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/curve/AnimationCurve.h"
#include "flow/map/GameLevelsInputController.h"

namespace holms
{
class HolmReferenceObject;
class MapBoatPathRenderer;

/// The touch swipe along the map's route: dragging previews the boat along the route spline (in route
/// parameter units), and a release past the swipe limits flips to the previous or next memory.
class GameLevelsMapTouchInputController : public engine::Behaviour
{
public:
    /// A smooth-damped journey that hands over to the selection easing within a second of arrival.
    class SlerpTweenData : public ITweenData
    {
    public:
        HolmReferenceObject* GetTargetHolm() const override;
        float GetCurrentRatio() const override;
        bool Tick(float dt, float& stageTime) override;
        float duration() const override { return _duration; }
        const std::function<void()>& OnFinished() const override { return onFinished; }

        engine::Ref<HolmReferenceObject> holm;
        float fromValue = 0.0f;
        float currentValue = 0.0f;
        float target = 0.0f;
        float velocity = 0.0f;
        float _duration = 0.0f;
        float time = 0.0f;
        std::function<void()> onFinished;
    };

    void Update() override;

    /// Flips to the marker; nothing without one.
    void GoTo(HolmReferenceObject* holm);
    void SelectNewHolm(HolmReferenceObject* holm, float startVelocity, float duration);
    /// Eases a drag into a hard stop at route parameter `minLimit`; no limit at the far end.
    float LimitMovement(float m) const;
    float LerpValue(float current, float wanted);

    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("touchDownX", touchDownX);
        v("velocity", velocity);
        v("lerpType", lerpType);
        v("boat", boat);
        v("boatTransformHacks", boatTransformHacks);
        v("swipeLimit", swipeLimit);
        v("swipeDeltaLimit", swipeDeltaLimit);
        v("isTouchDown", isTouchDown);
        v("lerpOnDuration", lerpOnDuration);
        v("lerpOffDuration", lerpOffDuration);
        v("lerpDuration", lerpDuration);
        v("lastMovementDelta", lastMovementDelta);
        v("flipCurve", flipCurve);
        v("flipDuration", flipDuration);
        v("posNow", posNow);
        v("bufferSize", bufferSize);
        v("minLimit", minLimit);
    }

    float target = 0.0f;
    float touchDownX = 0.0f;
    float velocity = 0.0f;
    /// 0 = linear easing, anything else = smooth damp.
    int32_t lerpType = 0;
    engine::Ref<MapBoatPathRenderer> boat;
    engine::Ref<engine::Transform> boatTransformHacks;
    float swipeLimit = 0.03f;
    float swipeDeltaLimit = 0.03f;
    bool isTouchDown = false;
    float lerpOnDuration = 0.1f;
    float lerpOffDuration = 0.1f;
    float lerpDuration = 0.0f;
    float lastMovementDelta = 0.0f;
    engine::AnimationCurve flipCurve;
    float flipDuration = 0.0f;
    float posNow = 0.0f;
    float bufferSize = 0.01f;
    float minLimit = 0.02f;

    /// Total drag movement of the current press; 0 whenever no finger is down.
    static inline float lastMovedAmount = 0.0f;

    /// The route parameter nearest to the pointer's ray, searched around the boat's parameter `p`; `p`
    /// when there is no main camera or route spline.
    float GetSplinePositionFromTouch(float p) const;

private:
    float BoatParam() const;
};

}  // namespace holms
