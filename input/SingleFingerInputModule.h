#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace holms
{
class ISingleFingerHandler;

/// Passes the touches of one finger at a time to the `ISingleFingerHandler` on its object: the finger
/// that comes down while no other is down, until it lifts. Drags count only while that finger is the
/// only one down.
class SingleFingerInputModule : public engine::Behaviour,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler,
                                public engine::IDragHandler
{
public:
    /// Finds the handler on its object.
    void Awake() override;
    void OnEnable() override { ResetFingers(); }
    void OnDisable() override { ResetFingers(); }
    void OnApplicationPause(bool /*paused*/) override { ResetFingers(); }

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    /// The handler, or null when the object has none (or it is gone).
    ISingleFingerHandler* handler() const;
    int currentSingleFinger() const { return _currentSingleFinger; }
    int countFingersDown() const { return _countFingersDown; }

    static constexpr int kNoFinger = -1;

private:
    void ResetFingers();

    /// The handler's component, so that a handler destroyed before this module reads as none.
    engine::Ref<engine::Component> needsUs;
    int _currentSingleFinger = kNoFinger;
    int _countFingersDown = 0;
};

}  // namespace holms
