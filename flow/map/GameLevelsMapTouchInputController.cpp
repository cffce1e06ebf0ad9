/*
 * Turns a drag on the map into a preview offset along the route and, on release, into a journey to
 * a neighbouring memory. While pressed, Update converts the pointer to a route parameter, limits
 * the drag and eases target towards it, then places boatTransformHacks at the boat's parameter
 * plus target. A long or quick enough drag builds a SlerpTweenData on release and hands it to the
 * map's input controller. target, touchDownX and velocity carry the drag from frame to frame, and
 * the tween takes velocity as its starting speed.
 */
#include "flow/map/GameLevelsMapTouchInputController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "flow/map/GameLevelsManager.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/MapBoatPathRenderer.h"
#include "flow/map/SelectableInteractiveObject.h"
#include "flow/map/SequenceNavigation.h"
#include "input/InputManager.h"
#include "splines/SplineObject.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
namespace
{
const SplineObject* RouteBoat(const engine::Ref<MapBoatPathRenderer>& renderer)
{
    const MapBoatPathRenderer* path = renderer.Get();
    return path ? path->boat.Get() : nullptr;
}

bool PointerDown()
{
    return engine::Input::GetTouchCount() > 0 || engine::Input::GetMouseButton(0);
}

engine::Vector2 PointerPosition()
{
    return engine::Input::GetTouchCount() > 0 ? engine::Input::GetTouch(0).position
                                              : engine::Input::GetMousePosition();
}
}  // namespace

HolmReferenceObject* GameLevelsMapTouchInputController::SlerpTweenData::GetTargetHolm() const
{
    return holm.Get();
}

float GameLevelsMapTouchInputController::SlerpTweenData::GetCurrentRatio() const
{
    return FloatRange(fromValue, target).GetParamClamped(currentValue);
}

// SmoothDamp updates velocity by reference, so it has to persist between ticks; _duration is its
// smoothing time, not a fixed length of the journey. With target 40, a value of 38.5 still reports
// moving and 39.2 ends the tween, with that last value already written to stageTime.
bool GameLevelsMapTouchInputController::SlerpTweenData::Tick(float dt, float& stageTime)
{
    time += dt;
    currentValue = engine::Mathf::SmoothDamp(currentValue, target, velocity, _duration,
                                             std::numeric_limits<float>::infinity(), dt);
    stageTime = currentValue;
    // The last second is left to the selection easing.
    return std::fabs(currentValue - target) > 1.0f;
}

float GameLevelsMapTouchInputController::BoatParam() const
{
    const SplineObject* boatObject = RouteBoat(boat);
    return boatObject ? boatObject->splinePosition().param() : 0.0f;
}

float GameLevelsMapTouchInputController::GetSplinePositionFromTouch(float p) const
{
    const SplineObject* boatObject = RouteBoat(boat);
    const engine::Spline* spline = boatObject ? boatObject->spline() : nullptr;
    const engine::Camera* camera = engine::Camera::GetMain();
    if (!spline || !camera)
        return p;
    // The ray from the camera through the pointer, from the perspective camera's field of view.
    const engine::Transform* view = camera->GetTransform();
    const engine::Vector2 pointer = PointerPosition();
    // The floor of 1 prevents a division by zero below. Pointer positions map to -1..1: x = 1440
    // on a 1920-wide screen gives 0.5, and the centre gives 0, straight along the view.
    const float width = static_cast<float>(std::max(engine::Screen::GetWidth(), 1));
    const float height = static_cast<float>(std::max(engine::Screen::GetHeight(), 1));
    const float x = pointer.x / width * 2.0f - 1.0f;
    const float y = pointer.y / height * 2.0f - 1.0f;
    const float tanHalf = std::tan(camera->fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    const engine::Vector3 direction = view->GetForward() +
                                      view->GetRight() * (x * tanHalf * camera->GetAspect()) +
                                      view->GetUp() * (y * tanHalf);
    return spline->GetClosestParamToRay(view->GetPosition(), direction, 2, p - 0.1f, p + 0.1f, 0.01f);
}

float GameLevelsMapTouchInputController::LimitMovement(float m) const
{
    // The limits are relative to the boat because m is an offset from it. With minLimit 0.02,
    // bufferSize 0.01 and the boat at 0.05, the buffer runs from -0.03 to -0.02: m = -0.025 gives
    // u = 0.5 and a result of -0.0275, and anything below -0.03 stays at -0.03.
    const float from = minLimit - BoatParam();
    const float to = from + bufferSize;
    if (m >= to)
        return m;
    const float u = FloatRange(from, to).GetParamClamped(m);
    return to - (1.0f - u * u) * bufferSize;
}

float GameLevelsMapTouchInputController::LerpValue(float current, float wanted)
{
    const float dt = engine::Time::GetDeltaTime();
    // A frame of 0.02 s with lerpDuration 0.1 covers a fifth of the gap; a duration of 0 or less
    // jumps straight to wanted.
    if (lerpType == 0)
        return engine::Mathf::Lerp(current, wanted, lerpDuration > 0.0f ? dt / lerpDuration : 1.0f);
    return engine::Mathf::SmoothDamp(current, wanted, velocity, lerpDuration,
                                     std::numeric_limits<float>::infinity(), dt);
}

void GameLevelsMapTouchInputController::Update()
{
    const float p = BoatParam();
    const bool blocked = SelectableInteractiveObject::SelectionBlocked() || InputManager::IsInputBlocked() ||
                         SequenceNavigation::IsFinalSequenceSelected();
    if (PointerDown() && !blocked)
    {
        const float touch = GetSplinePositionFromTouch(p);
        if (!isTouchDown)
        {
            touchDownX = touch;
            isTouchDown = true;
            lastMovedAmount = 0.0f;
        }
        lerpDuration = lerpOnDuration;
        posNow = touch;
        const float want = LimitMovement(touchDownX - posNow);
        const float old = target;
        target = LerpValue(old, want);
        // The anchor moves by the same step the preview took, so the next frame measures the drag
        // from the shifted anchor.
        touchDownX += target - old;
        // What the easing has yet to cover; a quick flick leaves it large even while target is
        // small.
        lastMovementDelta = want - target;
        lastMovedAmount += std::fabs(want - target);
    }
    else
    {
        // A press ends here on release or when input becomes blocked, and a blocked one flips
        // nothing. Either the preview's offset or its remaining lag can pass a limit: target 0.01
        // with a lag of 0.04 against limits of 0.03 goes to the next memory. lastMovedAmount
        // survives this frame and is cleared on the next idle one.
        if (isTouchDown)
        {
            if (!blocked && (target < -swipeLimit || lastMovementDelta < -swipeDeltaLimit))
            {
                GoTo(SequenceNavigation::GetHolmForPreviousSequence());
                lerpDuration = lerpOffDuration;
            }
            else if (!blocked && (target > swipeLimit || lastMovementDelta > swipeDeltaLimit))
            {
                GoTo(SequenceNavigation::GetHolmForNextSequence());
                lerpDuration = lerpOffDuration;
            }
            else
                lerpDuration = lerpOnDuration;
            isTouchDown = false;
        }
        else
            lastMovedAmount = 0.0f;
        target = LerpValue(target, 0.0f);
    }
    const SplineObject* boatObject = RouteBoat(boat);
    const engine::Spline* spline = boatObject ? boatObject->spline() : nullptr;
    if (engine::Transform* shown = boatTransformHacks.Get(); shown && spline)
        shown->SetPosition(spline->GetPointAtParam(p + target));
}

void GameLevelsMapTouchInputController::GoTo(HolmReferenceObject* holm)
{
    if (holm)
        SelectNewHolm(holm, velocity, flipDuration);
}

void GameLevelsMapTouchInputController::SelectNewHolm(HolmReferenceObject* holm, float startVelocity,
                                                      float duration)
{
    const GameLevelsManager* manager = GameLevelsManager::instance();
    GameLevelsInputController* controller = manager ? manager->inputController.Get() : nullptr;
    if (!holm || !controller)
        return;
    auto tween = std::make_shared<SlerpTweenData>();
    tween->holm.Reset(holm);
    // Both start at the present stage time, so the ratio begins at 0 and stage time does not jump.
    tween->fromValue = tween->currentValue = StageTimeManager::GetTime(TimeType::StageTime);
    tween->target = holm->arrivalTime();
    tween->velocity = startVelocity;
    tween->_duration = duration;
    tween->onFinished = GameLevelsInputController::SelectOnFinish(holm);
    controller->SelectNewHolm(holm, std::move(tween), 0.0f);
}

}  // namespace holms
