#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchController.h"
#include "engine/math/Rect.h"
#include "engine/ui/PointerHandlers.h"
#include "input/InputJoystickTracker.h"
#include "input/ScreenSideTouchData.h"

namespace holms
{
class CustomAnimatedJoystickUI;

/// The on-screen scrub stick: every finger on the region is a virtual stick (`InputJoystickTracker`),
/// and just before the mapping package reads its controllers the region writes the sum of the sticks
/// into the first two axes of its touch controller. Pointer events are in screen pixels; the region
/// works in its local coordinates, which run from (0, 0) at the bottom-left corner of `myRect`.
class MultiTouchInputRegion : public engine::Behaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerClickHandler,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler
{
public:
    /// Subscribes to the package's input-source update; a region without a size takes the screen.
    void Start() override;
    /// Side holds and the easing of their forced values, by the frame's game delta; then the joystick
    /// graphics that are live.
    void Update() override;
    /// Drops every tracker.
    void OnDisable() override;
    void OnDestroy() override;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnPointerClick(const engine::PointerEventData& /*eventData*/) override {}
    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

    /// In creation order.
    const std::vector<InputJoystickTracker>& Joysticks() const { return joysticks; }
    /// The first tracker of that finger, or null. Valid until a tracker is added or removed.
    InputJoystickTracker* GetJoystick(int fingerID);
    /// Negative indexes count from the end; out of range gives null. Valid as `GetJoystick`.
    InputJoystickTracker* GetJoystickAtIndex(int index);
    /// The sum of every tracker's value, each axis clamped to -1..1.
    engine::Vector2 GetJoystickValue() const;
    /// The screen position in local coordinates.
    engine::Vector2 GetLocalPosition(engine::Vector2 screenPosition) const;

    template <class V>
    void Fields(V& v)
    {
        v("controller", controller);
        v("joystickRadius", joystickRadius);
        v("myRect", myRect);
        v("LIMIT_TOUCHES", LIMIT_TOUCHES);
        v("sideTouchHold", sideTouchHold);
        v("animatedJoystickUI", animatedJoystickUI);
    }

    static constexpr int MappedLeftAxisX = 0;
    static constexpr int MappedLeftAxisY = 1;

    /// Owns the custom controller the sticks are written to.
    engine::Ref<engine::TouchController> controller;
    std::vector<InputJoystickTracker> joysticks;
    /// The drag of full deflection, in local units.
    engine::Vector2 joystickRadius{85.0f, 85.0f};
    /// The region on the screen, in screen pixels; an empty one becomes the whole screen at start.
    engine::Rect myRect;
    /// Fingers tracked at once; 0 or less for any number.
    int LIMIT_TOUCHES = 1;
    ScreenSideTouchData sideTouchHold;
    /// The graphics drawn under the fingers; all of them below the region (inactive ones included) when
    /// none is given.
    std::vector<engine::Ref<CustomAnimatedJoystickUI>> animatedJoystickUI;

private:
    /// Also drops stale trackers when the limit is reached but only one finger is on the screen.
    bool AllowNewTouch();
    void AddTracker(int fingerID, engine::Vector2 screenPosition);
    bool RemoveTracker(int fingerID);
    void WriteControllerAxes();

    bool subscribed = false;
};

}  // namespace holms
