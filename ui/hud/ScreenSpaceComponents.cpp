/*
 * Keeps objects and images fitted to the camera or the screen, frame by frame. UIScale and Hudify
 * work in LateUpdate, so they see where the camera stands after the frame's Update calls.
 * ImageOverlay measures the screen in Update and draws with that size in LateUpdate.
 */
#include "ui/hud/ScreenSpaceComponents.h"

#include <cmath>

#include "camera/CameraMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/log/LogFormat.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/ui/ImmediateGUI.h"

namespace holms
{
// Scales evenly with the orthographic size: a size of 10 and a factor of 5 give 2 on each axis. A
// factor of 0 leaves the scale untouched and is logged once, not every frame.
void UIScale::LateUpdate()
{
    const engine::Camera* camera = engine::Camera::GetMain();
    if (!camera)
        return;
    if (scaleDownFactor == 0.0f)
    {
        if (!reportedZeroFactor)
            engine::LogErrorFormat(this, "UIScale on {0} has a scale-down factor of 0",
                                   GetGameObject()->GetName());
        reportedZeroFactor = true;
        return;
    }
    const float scale = camera->orthographicSize / scaleDownFactor;
    GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void Hudify::LateUpdate()
{
    CameraMain* main = CameraMain::instance();
    const engine::Camera* camera = main ? main->cam.Get() : nullptr;
    engine::Transform* self = GetTransform();
    engine::Transform* parent = self->GetParent();
    if (disabled || !camera || !parent)
    {
        // Local zero puts the object back on its parent, or at the origin when it has none.
        self->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        return;
    }
    const engine::Transform* view = camera->GetTransform();
    const engine::Vector3 eye = view->GetPosition();
    const engine::Vector3 forward = view->GetForward();
    const engine::Vector3 target = parent->GetPosition();
    // This is the distance along the view direction, not the straight line to the parent, so
    // zDepth describes a plane parallel to the screen.
    const float depth = engine::Dot(target - eye, forward);
    engine::Vector3 placed;
    if (camera->orthographic)
    {
        // The same screen point keeps its place across the view; only the depth changes.
        placed = target + forward * (zDepth - depth);
    }
    else
    {
        // On the ray from the eye through the parent's screen point, at the chosen depth. A parent in
        // the eye's own plane has no screen point: the object keeps its place.
        if (std::fabs(depth) < 1e-6f)
            return;
        // With the parent at depth 4 and zDepth 10, its offset from the eye is multiplied by 2.5.
        placed = eye + (target - eye) * (zDepth / depth);
    }
    self->SetPosition(placed);
    if (matchCameraRotation)
        self->SetRotation(view->GetRotation());
}

void ImageOverlay::Update()
{
    // Measured anew each frame so that the overlay follows a change of screen size.
    ScreenSizeRect = engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::GetWidth()),
                                  static_cast<float>(engine::Screen::GetHeight()));
}

void ImageOverlay::LateUpdate()
{
    engine::ImmediateGUI::DrawTexture(ScreenSizeRect, OverlayImage.Get());
}

void UIImageOffset::Update()
{
    // offset is the corner and scale the extent of the texture area shown, so a scale of 0.5 shows
    // half the texture on that axis.
    if (engine::RawImage* raw = image.Get())
        raw->uvRect = engine::Rect(offset.x, offset.y, scale.x, scale.y);
}

}  // namespace holms
