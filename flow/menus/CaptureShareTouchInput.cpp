/*
 * Turns finger, pinch and scroll input into goals and eases the pause view towards them every
 * frame. The input handlers set a yaw target and two positions from 0 to 1 for pitch and zoom;
 * Update does the moving, writing yaw to the rotator's transform, pitch and zoom to the camera
 * deltas and the field of view to the capture camera. The deltas carry weight 1 while this
 * component is enabled and 0 while it is disabled. A missing rotator, camera or delta object just
 * drops its share of the work.
 */
#include "flow/menus/CaptureShareTouchInput.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <fmt/format.h>

#include "camera/CameraMain.h"
#include "camera/director/ApplyCameraDeltaSettings.h"
#include "camera/shots/CustomCameraShotData.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/log/LogFormat.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "flow/menus/PauseCameraController.h"
#include "stagetime/animation/StageTimeRotator.h"
#include "ui/share/CaptureShareCamera.h"

namespace holms
{
namespace
{
// Passed as the maximum speed, so the smoothing is governed by its duration alone.
constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

float Clamp01(float value)
{
    return value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
}
}  // namespace

void CaptureShareTouchInput::Start()
{
    if (!pauseController.Get())
        pauseController = engine::FindObjectOfType<PauseCameraController>();
}

void CaptureShareTouchInput::OnEnable()
{
    // Resets the goals to level pitch and the start field of view. The current pitch and field of
    // view are left as they are and ease over in Update.
    pitchAmount = pitchRange.GetParam(0.0f);
    zoomAmount = zoomRange.GetParam(startFOV);
    if (ApplyCameraDeltaSettings* deltas = cameraDeltas.Get())
        deltas->weight = 1.0f;
}

void CaptureShareTouchInput::OnDisable()
{
    if (ApplyCameraDeltaSettings* deltas = cameraDeltas.Get())
        deltas->weight = 0.0f;
}

engine::Transform* CaptureShareTouchInput::Rotator() const
{
    const PauseCameraController* controller = pauseController.Get();
    const StageTimeRotator* rotator = controller ? controller->rotator.Get() : nullptr;
    return rotator ? rotator->GetTransform() : nullptr;
}

float CaptureShareTouchInput::CurrentYaw() const
{
    const engine::Transform* rotator = Rotator();
    return rotator ? rotator->GetLocalEulerAngles().y : 0.0f;
}

// Follows the ray through the touched pixel to a plane facing the camera and returns the angle of
// that point around the world origin. The plane lies at the camera's distance from the origin less
// the radius: 25 units away with radius 10 gives a depth of 15. Without a main camera the angle is
// 0.
float CaptureShareTouchInput::GetTouchAngle(engine::Vector2 screenPosition) const
{
    const CameraMain* main = CameraMain::instance();
    const engine::Camera* camera = main ? main->cam.Get() : nullptr;
    if (!camera)
        return 0.0f;
    const engine::Vector3 position = camera->GetTransform()->GetPosition();
    const float depth = glm::length(position) - rotationRadius;
    const engine::Vector3 viewport{screenPosition.x / static_cast<float>(camera->GetPixelWidth()),
                                   screenPosition.y / static_cast<float>(camera->GetPixelHeight()), 0.0f};
    const engine::Vector3 direction = camera->ViewportPointToRay(viewport).GetDirection();
    const engine::Vector3 forward = camera->GetTransform()->GetForward();
    const float along = glm::dot(direction, forward);
    // The depth is measured along the view direction, so a slanted ray has to travel further: with
    // depth 15 and along 0.8 it goes 18.75 units. A ray at right angles to the view would divide
    // by zero and falls back to the camera position.
    const engine::Vector3 world = along != 0.0f ? position + direction * (depth / along) : position;
    return std::atan2(world.z, world.x) * 180.0f / std::numbers::pi_v<float>;
}

void CaptureShareTouchInput::OnSingleFingerDown(engine::Vector2 position)
{
    touchDownAngle = GetTouchAngle(position);
    // Aiming at the present yaw stops the coasting rig under the finger until a drag moves the
    // target.
    target = CurrentYaw();
    isTouchDown = true;
}

void CaptureShareTouchInput::OnSingleFingerUp(engine::Vector2 /*position*/)
{
    // The velocity is kept, since Update lets the rig coast on it.
    isTouchDown = false;
}

void CaptureShareTouchInput::OnSingleFingerDrag(engine::Vector2 position, engine::Vector2 delta)
{
    // Vectors read as the platform prints them: one decimal.
    engine::LogMessageFormat("OnSingleFingerDrag({0}, {1})",
                             fmt::format("({:.1f}, {:.1f})", position.x, position.y),
                             fmt::format("({:.1f}, {:.1f})", delta.x, delta.y));
    // The gap to the angle at touch-down is added to the yaw of this moment, not to the yaw at
    // touch-down. With yaw 100, touch-down angle 40 and a current angle of 55 the target is 115.
    target = CurrentYaw() + (GetTouchAngle(position) - touchDownAngle);
    const engine::RectTransform* area = rectTransform.Get();
    const float areaHeight = area ? area->GetRect().height : 0.0f;
    // Pixels are scaled to the area's height: a 4 pixel drag, area height 1000, screen height 2000
    // and weight 0.1 add 0.2. Without an area the pitch stays put.
    pitchAmount = Clamp01(pitchAmount + pitchWeight * delta.y * areaHeight /
                                            static_cast<float>(engine::Screen::GetHeight()));
}

void CaptureShareTouchInput::OnPinchZoom(float gapDelta)
{
    const engine::RectTransform* area = rectTransform.Get();
    const float areaDiagonal = area ? glm::length(area->GetRect().GetSize()) : 0.0f;
    const float screenDiagonal = glm::length(engine::Vector2(
        static_cast<float>(engine::Screen::GetWidth()), static_cast<float>(engine::Screen::GetHeight())));
    // Scaled by the ratio of the diagonals, so the direction of the pinch does not matter. Without
    // an area the zoom does not change.
    zoomAmount = Clamp01(zoomAmount + gapDelta * areaDiagonal / screenDiagonal * deltaZoomScale);
}

void CaptureShareTouchInput::OnScroll(const engine::PointerEventData& eventData)
{
    zoomAmount = Clamp01(zoomAmount + eventData.scrollDelta.y * scrollMultiplier);
}

void CaptureShareTouchInput::Update()
{
    const float dt = engine::Time::GetDeltaTime();
    const float yaw = CurrentYaw();
    float newYaw = yaw;
    // The smoothing updates velocity as it goes, and the coasting branch takes over from that
    // value at release.
    if (isTouchDown)
        newYaw = engine::Mathf::SmoothDampAngle(yaw, target, velocity, lerpDuration, kNoSpeedLimit, dt);
    else
    {
        // The rig coasts on with the speed it had and slows down over the cool-down.
        newYaw = yaw + velocity * dt;
        // The target travels with the rig. At 90 degrees a second and a frame of 0.02 s both move
        // 1.8 degrees, and the speed then drops by 0.02 / 0.5, to 86.4.
        target += velocity * dt;
        velocity = engine::Mathf::Lerp(velocity, 0.0f, dt / velocityCoolDown);
    }

    ApplyCameraDeltaSettings* deltas = cameraDeltas.Get();
    if (deltas)
        deltas->settings.pivotPitch =
            engine::Mathf::SmoothDamp(deltas->settings.pivotPitch, pitchRange.GetValue(pitchAmount),
                                      pitchVelocity, pitchLerpDuration, kNoSpeedLimit, dt);
    if (CaptureShareCamera* camera = shareCamera.Get())
    {
        camera->fov = engine::Mathf::SmoothDamp(camera->fov, zoomRange.GetValue(zoomAmount), zoomVelocity,
                                                zoomLerpDuration, kNoSpeedLimit, dt);
        if (deltas)
        {
            // The pause view zooms with the capture camera.
            deltas->settings.cameraFieldOfView = camera->fov - kBaseFOV;
            // Both settings take the same difference from the base: a field of view of 22 gives
            // -8.
            deltas->settings.portraitHorizontalFOV = camera->fov - kBaseFOV;
        }
    }
    if (engine::Transform* rotator = Rotator())
    {
        // Read again so that x and z go back unchanged and only the yaw is replaced.
        const engine::Vector3 euler = rotator->GetLocalEulerAngles();
        rotator->SetLocalEulerAngles({euler.x, newYaw, euler.z});
    }

    PauseCameraController* controller = pauseController.Get();
    CustomCameraShotData* shot = controller ? controller->cameraShot.Get() : nullptr;
    if (deltas && shot && (clearHorzOffset || clearVertOffset))
    {
        CameraShot::SnapShot snapshot;
        float weight = 0.0f;
        // Without an active shot the offsets keep their last values. Otherwise the delta is the
        // shot's own offset negated, 1.5 becoming -1.5, so that the two cancel out.
        if (shot->GetActiveShotWeight(snapshot, weight))
        {
            // The orbit centres on the pivot.
            if (clearHorzOffset)
                deltas->settings.baseCameraLateralOffset = -snapshot.cameraSettings().baseCameraLateralOffset;
            if (clearVertOffset)
                deltas->settings.baseCameraVerticalOffset =
                    -snapshot.cameraSettings().baseCameraVerticalOffset;
        }
    }
}

}  // namespace holms
