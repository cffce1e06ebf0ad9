/*
 * Measures how far the rig's tracking target is from the main camera, turns that into a fraction
 * of the clip range and writes a fresh mask curve around it. `Start` must have found the grading
 * effect first, or the curve is not written. The target comes from the director's current rig,
 * while the distance and clip planes come from the main camera.
 */
#include "camera/rig/ChangeColorGradeDepthCurve.h"

#include "camera/CameraMain.h"
#include "camera/director/CameraController.h"
#include "camera/rig/GameCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "foundation/math/FloatRange.h"

namespace holms
{
void ChangeColorGradeDepthCurve::Start()
{
    if (CameraMain* main = CameraMain::instance())
        colorGrading = main->GetGameObject()->GetOrAddComponent<engine::ColorGradingEffect>();
}

void ChangeColorGradeDepthCurve::Update()
{
    const CameraController* controller = CameraController::instance();
    const GameCamera* gameCamera = controller ? controller->gameCamera.Get() : nullptr;
    const engine::Transform* target = gameCamera ? gameCamera->cameraTrackingTargetTransform.Get() : nullptr;
    const CameraMain* main = CameraMain::instance();
    const engine::Camera* camera = main ? main->cam.Get() : nullptr;
    // Falls back to a camera on the same object when the reference is not set.
    if (main && !camera)
        camera = main->GetComponent<engine::Camera>();
    if (!target || !camera)
        return;
    const float distance = engine::Distance(camera->GetTransform()->GetPosition(), target->GetPosition());
    // With clip planes at 1 and 101, a distance of 26 gives 0.25.
    const float p = FloatRange(camera->nearClipPlane, camera->farClipPlane).GetParam(distance);
    camTargetDistance = p;
    if (engine::ColorGradingEffect* grading = colorGrading.Get())
    {
        grading->depthMask = true;
        grading->depthMaskCurve = NotchCurve(p);
    }
}

engine::AnimationCurve ChangeColorGradeDepthCurve::NotchCurve(float p)
{
    // For p = 0.25 the keys stand at 0, 0.15, 0.25, 0.35 and 1, with the values 1, 1, 0, 1 and 1.
    engine::AnimationCurve curve;
    curve.AddKey(engine::Keyframe(0.0f, 1.0f));
    curve.AddKey(engine::Keyframe(engine::Mathf::Clamp01(p - kNotchHalfWidth), 1.0f));
    curve.AddKey(engine::Keyframe(p, 0.0f));
    curve.AddKey(engine::Keyframe(engine::Mathf::Clamp01(p + kNotchHalfWidth), 1.0f));
    curve.AddKey(engine::Keyframe(1.0f, 1.0f));
    return curve;
}

}  // namespace holms
