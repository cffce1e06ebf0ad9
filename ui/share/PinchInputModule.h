#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/PointerHandlers.h"

namespace holms
{
/// What a component on the same object implements to hear two-finger pinches.
class IPinchHandler
{
public:
    virtual ~IPinchHandler() = default;
    virtual void OnPinchStart() = 0;
    virtual void OnPinchEnd() = 0;
    /// The change of the fingers' distance in screen pixels since the last report.
    virtual void OnPinchZoom(float delta) = 0;
};

/// Turns two pointers on its object into a pinch for the handler beside it. After the first finger
/// lifts while the second stays down, no new first finger is taken until every finger is up.
class PinchInputModule : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IDragHandler
{
public:
    /// Finds the handler on its object.
    void Awake() override;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    /// The handler found on the object when it was created; null when there is none or it has gone.
    IPinchHandler* needsUs() const { return dynamic_cast<IPinchHandler*>(handler.Get()); }

    int currentFirstFinger = -1;
    int currentSecondFinger = -1;
    int32_t kountFingersDown = 0;
    bool pinching = false;
    engine::Vector2 positionFirst{0.0f, 0.0f};
    engine::Vector2 positionSecond{0.0f, 0.0f};
    float previousDistance = 0.0f;
    float delta = 0.0f;

private:
    void RefreshDistance();
    void StopPinching();

    engine::Ref<engine::Component> handler;
};

}  // namespace holms
