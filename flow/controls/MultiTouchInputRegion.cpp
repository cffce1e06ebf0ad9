/*
 * Turns touches into a virtual joystick: each finger gets a tracker, and the trackers' summed
 * value is written to the left axes of a custom controller. Pointer and drag events add, move and
 * remove trackers by pointer id, while Update feeds the side-hold force and refreshes the joystick
 * graphics. The axes are written separately, whenever the input mapping raises inputSourceUpdate.
 * The joysticks list is the shared state, and its handlers keep a single tracker for each finger.
 */
#include "flow/controls/MultiTouchInputRegion.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "flow/controls/CustomAnimatedJoystickUI.h"

namespace holms
{
void MultiTouchInputRegion::Start()
{
    // A rectangle without area is taken as unset and replaced by the whole screen. This comes
    // before the side-hold check receives its copy of the region.
    if (myRect.width <= 0.0f || myRect.height <= 0.0f)
        myRect = engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::GetWidth()),
                              static_cast<float>(engine::Screen::GetHeight()));
    sideTouchHold.screenRect = myRect;
    if (animatedJoystickUI.empty())
    {
        for (CustomAnimatedJoystickUI* graphic : GetComponentsInChildren<CustomAnimatedJoystickUI>(true))
            animatedJoystickUI.emplace_back(graphic);
    }
    engine::InputMapping::inputSourceUpdate.Add(this, &MultiTouchInputRegion::WriteControllerAxes);
    subscribed = true;
}

void MultiTouchInputRegion::Update()
{
    const float deltaTime = engine::Time::GetDeltaTime();
    for (InputJoystickTracker& tracker : joysticks)
    {
        float target = 0.0f;
        // Without a hold the target is 0, so the force eases back over lerpDuration instead of
        // dropping at once.
        tracker.forceValueTarget = sideTouchHold.CheckForScreenSideHold(tracker, target) ? target : 0.0f;
        tracker.UpdateForceValueLerp(sideTouchHold.lerpDuration, deltaTime);
    }
    for (const engine::Ref<CustomAnimatedJoystickUI>& entry : animatedJoystickUI)
    {
        if (CustomAnimatedJoystickUI* graphic = entry.Get(); graphic && graphic->IsActiveAndEnabled())
            graphic->UpdateJoystick();
    }
}

// With the trackers gone the joystick value is zero, so a finger that was down does not keep
// steering after the region is disabled.
void MultiTouchInputRegion::OnDisable()
{
    joysticks.clear();
}

void MultiTouchInputRegion::OnDestroy()
{
    // The flag covers destruction before Start has run, when there is no subscription to remove.
    if (subscribed)
        engine::InputMapping::inputSourceUpdate.Remove(this, &MultiTouchInputRegion::WriteControllerAxes);
    subscribed = false;
}

void MultiTouchInputRegion::OnPointerDown(const engine::PointerEventData& eventData)
{
    // A pointer id that is still tracked restarts its tracker; adding a second one would count
    // that finger twice in the sum.
    if (InputJoystickTracker* tracker = GetJoystick(eventData.pointerId))
    {
        tracker->Restart(joystickRadius, GetLocalPosition(eventData.position));
        return;
    }
    if (AllowNewTouch())
        AddTracker(eventData.pointerId, eventData.position);
}

void MultiTouchInputRegion::OnPointerUp(const engine::PointerEventData& eventData)
{
    if (!RemoveTracker(eventData.pointerId))
        engine::LogWarning(fmt::format("{}.OnPointerUp({}) - Not Tracked", GetName(), eventData.pointerId),
                           this);
}

void MultiTouchInputRegion::OnBeginDrag(const engine::PointerEventData& eventData)
{
    // Picks up a finger whose press was not tracked, for example because the limit was reached
    // then. The press position is used, so movement made before the drag began still counts.
    if (!GetJoystick(eventData.pointerId) && AllowNewTouch())
        AddTracker(eventData.pointerId, eventData.pressPosition);
}

void MultiTouchInputRegion::OnDrag(engine::PointerEventData& eventData)
{
    if (InputJoystickTracker* tracker = GetJoystick(eventData.pointerId))
        tracker->Update(GetLocalPosition(eventData.position));
}

void MultiTouchInputRegion::OnEndDrag(const engine::PointerEventData& eventData)
{
    // The result is ignored, because OnPointerUp may already have removed this finger.
    RemoveTracker(eventData.pointerId);
}

// The pointer leads into the vector, so it must not be kept across adding or removing trackers.
InputJoystickTracker* MultiTouchInputRegion::GetJoystick(int fingerID)
{
    const auto it =
        std::find_if(joysticks.begin(), joysticks.end(),
                     [fingerID](const InputJoystickTracker& t) { return t.fingerID == fingerID; });
    return it == joysticks.end() ? nullptr : &*it;
}

InputJoystickTracker* MultiTouchInputRegion::GetJoystickAtIndex(int index)
{
    const int count = static_cast<int>(joysticks.size());
    // Negative indices count from the end. With three trackers, -1 becomes 2 and -3 becomes 0,
    // while -4 becomes -1 and gives null.
    const int at = index < 0 ? count + index : index;
    return at >= 0 && at < count ? &joysticks[static_cast<size_t>(at)] : nullptr;
}

engine::Vector2 MultiTouchInputRegion::GetJoystickValue() const
{
    engine::Vector2 sum(0.0f, 0.0f);
    for (const InputJoystickTracker& tracker : joysticks)
        sum += tracker.GetValue();
    // Each axis is clamped on its own. Values of (0.8, 0.2) and (0.7, -0.5) sum to (1.5, -0.3) and
    // give (1, -0.3); a full diagonal may reach (1, 1).
    return engine::Vector2(std::clamp(sum.x, -1.0f, 1.0f), std::clamp(sum.y, -1.0f, 1.0f));
}

engine::Vector2 MultiTouchInputRegion::GetLocalPosition(engine::Vector2 screenPosition) const
{
    // For a region at (100, 50), a touch at (300, 250) becomes (200, 200).
    return screenPosition - myRect.GetPosition();
}

bool MultiTouchInputRegion::AllowNewTouch()
{
    const int count = static_cast<int>(joysticks.size());
    // A limit of zero or less means no limit.
    if (LIMIT_TOUCHES <= 0 || count < LIMIT_TOUCHES)
        return true;
    // A full list while only one finger is down holds trackers of fingers that lifted unseen.
    if (engine::Input::GetTouchCount() == 1)
    {
        joysticks.clear();
        return true;
    }
    return false;
}

void MultiTouchInputRegion::AddTracker(int fingerID, engine::Vector2 screenPosition)
{
    joysticks.emplace_back(fingerID, joystickRadius, GetLocalPosition(screenPosition));
}

bool MultiTouchInputRegion::RemoveTracker(int fingerID)
{
    const auto it =
        std::find_if(joysticks.begin(), joysticks.end(),
                     [fingerID](const InputJoystickTracker& t) { return t.fingerID == fingerID; });
    if (it == joysticks.end())
        return false;
    joysticks.erase(it);
    return true;
}

// Runs on the input mapping's event rather than in Update. Zero is written too when no finger is
// down, which brings the axes back to rest.
void MultiTouchInputRegion::WriteControllerAxes()
{
    const engine::TouchController* touch = controller.Get();
    engine::Controller* custom = touch ? touch->GetController() : nullptr;
    if (!custom)
        return;
    const engine::Vector2 value = GetJoystickValue();
    custom->SetAxisValue(MappedLeftAxisX, value.x);
    custom->SetAxisValue(MappedLeftAxisY, value.y);
}

}  // namespace holms
