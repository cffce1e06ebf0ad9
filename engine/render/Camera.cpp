/*
 * Keeps a headless camera's projection settings, attached command buffers and render counts, and
 * answers geometric questions about its view. The pixel size comes from the target texture or the
 * screen, the aspect from the pixel size unless overridden, and both the projection matrix and the
 * viewport rays from the aspect. World points pass through the view matrix, then the projection,
 * then the divide by w, and are finally scaled to pixels. Nothing derived is cached, so a changed
 * field or transform shows in the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/WalkOrderedListOf.h"
#include "engine/input/Screen.h"
#include "engine/log/LogFormat.h"
#include "engine/math/Mathf.h"
#include "engine/math/MatrixMath.h"
#include "engine/math/QuaternionMath.h"
#include "engine/render/RenderTexture.h"

namespace engine
{
namespace
{
Ref<Camera>& Current()
{
    static Ref<Camera> current;
    return current;
}
}  // namespace

Camera::Camera()
{
    Registry().Track(this);
}

Camera::~Camera()
{
    // Must mirror the constructor's `Track`, or the registry would go on listing a destroyed
    // camera.
    Registry().Untrack(this);
}

WalkOrderedList& Camera::Registry()
{
    // Created by the first camera or the first reader, whichever comes first. The static is only a
    // reference, so this function never destroys the list at exit.
    static WalkOrderedList& registry = NewWalkOrderedList<Camera, &Camera::registrySlot>();
    return registry;
}

Camera* Camera::GetCurrent()
{
    return Current().Get();
}

void Camera::SetCurrent(Camera* camera)
{
    Current() = camera;
}

void Camera::AddCommandBuffer(CameraEvent event, CommandBuffer* buffer)
{
    // Null is dropped here, so readers of the lists need no check. Duplicates are kept: a buffer
    // added twice is listed twice.
    if (buffer)
        commandBuffers[event].push_back(buffer);
}

void Camera::RemoveCommandBuffer(CameraEvent event, CommandBuffer* buffer)
{
    auto found = commandBuffers.find(event);
    if (found == commandBuffers.end())
        return;
    // Removes every occurrence, so one call undoes repeated adds. The emptied list stays in the
    // map and reads the same as a missing one.
    std::erase(found->second, buffer);
}

std::vector<CommandBuffer*> Camera::GetCommandBuffers(CameraEvent event) const
{
    auto found = commandBuffers.find(event);
    // A copy, so the caller can walk it while buffers are attached or detached.
    return found == commandBuffers.end() ? std::vector<CommandBuffer*>{} : found->second;
}

Camera* Camera::GetMain()
{
    for (GameObject* object : GameObject::FindGameObjectsWithTag(kMainCameraTag))
    {
        for (Camera* camera : object->GetComponents<Camera>())
        {
            // A disabled camera does not end the search; the object's other cameras and then the
            // next tagged objects are tried.
            if (camera->GetEnabled())
                return camera;
        }
    }
    return nullptr;
}

namespace
{
// Rounds to the nearest pixel, halves away from zero: 5 at 0.5 gives 2.5, so 3. Zero, negative and
// non-finite products give 1, which also keeps the division in `GetAspect` away from zero.
int ScaledPixels(int full, float fraction)
{
    const float pixels = static_cast<float>(full) * fraction;
    return std::isfinite(pixels) ? std::max(1, static_cast<int>(std::lround(pixels))) : 1;
}
}  // namespace

void Camera::Render()
{
    ++renderCount;
    lastRenderTarget = targetTexture;
    // Nothing is rasterised: a render into a texture leaves what the camera clears to, so a read-back
    // of the image shows the clear colour.
    auto* target = dynamic_cast<RenderTexture*>(targetTexture.Get());
    // A missing target, or a texture that is not a render texture, fails the cast and is only
    // counted. `Depth` and `Nothing` leave the old pixels in place. The factors are widened before
    // multiplying so that the pixel count cannot overflow an int.
    if (target && target->GetWidth() > 0 && target->GetHeight() > 0 &&
        (clearFlags == CameraClearFlags::SolidColor || clearFlags == CameraClearFlags::Skybox))
        target->SetPixels(target->GetWidth(), target->GetHeight(),
                          std::vector<Color>(static_cast<size_t>(target->GetWidth()) *
                                                 static_cast<size_t>(target->GetHeight()),
                                             backgroundColor));
}

void Camera::RenderWithShader(const std::string& replacementShader, const std::string& /*replacementTag*/)
{
    lastReplacementShader = replacementShader;
    Render();
}

void Camera::ClearWithSkybox(bool /*clearDepth*/)
{
    ++skyboxClearCount;
}

int Camera::GetPixelWidth() const
{
    const Texture* texture = targetTexture.Get();
    return ScaledPixels(texture ? texture->GetWidth() : Screen::GetWidth(), rect.width);
}

int Camera::GetPixelHeight() const
{
    const Texture* texture = targetTexture.Get();
    return ScaledPixels(texture ? texture->GetHeight() : Screen::GetHeight(), rect.height);
}

float Camera::GetAspect() const
{
    // 0 stands for no override; `SetAspect` lets only positive values in.
    if (aspectOverride > 0.0f)
        return aspectOverride;
    return static_cast<float>(GetPixelWidth()) / static_cast<float>(GetPixelHeight());
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const
{
    // Applied after the transform's inverse: a point 5 units ahead has local z 5 and view z -5.
    Matrix4x4 flip = Matrix4x4Scale(Vector3(1.0f, 1.0f, -1.0f));
    return flip * GetTransform()->GetWorldToLocalMatrix();
}

Matrix4x4 Camera::GetProjectionMatrix() const
{
    const float aspect = GetAspect();
    const float n = nearClipPlane;
    const float f = farClipPlane;
    Matrix4x4 m(0.0f);
    if (orthographic)
    {
        Element(m, 0, 0) = 1.0f / (orthographicSize * aspect);
        Element(m, 1, 1) = 1.0f / orthographicSize;
        Element(m, 2, 2) = -2.0f / (f - n);
        Element(m, 2, 3) = -(f + n) / (f - n);
        Element(m, 3, 3) = 1.0f;
        return m;
    }
    // Half the vertical angle, in radians: 60 degrees gives 1 / tan(30°), about 1.732. The -1 in
    // the last row makes clip w equal to -z, so after the divide the near plane (z = -n) lands on
    // -1 and the far plane (z = -f) on 1. Equal clip planes would divide by zero.
    const float cot = 1.0f / std::tan(fieldOfView * 0.5f * 3.14159265f / 180.0f);
    Element(m, 0, 0) = cot / aspect;
    Element(m, 1, 1) = cot;
    Element(m, 2, 2) = -(f + n) / (f - n);
    Element(m, 2, 3) = -2.0f * f * n / (f - n);
    Element(m, 3, 2) = -1.0f;
    return m;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const
{
    const Vector4 view = GetWorldToCameraMatrix() * Vector4(position, 1.0f);
    const Vector4 clip = GetProjectionMatrix() * view;
    const float w = clip.w != 0.0f ? clip.w : 1e-8f;
    return Vector3((clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z);
}

void Camera::SetAspect(float value)
{
    // Written as a negated test so that NaN, which fails every comparison, is refused too. The
    // previous aspect stays in force.
    if (!(value > 0.0f) || !std::isfinite(value))
    {
        LogErrorFormat(this, "Camera aspect must be positive and finite, not {0}", value);
        return;
    }
    aspectOverride = value;
}

}  // namespace engine

namespace engine
{
namespace
{
// Half the view's width and height at one unit in front of the camera (perspective), or in world units
// (orthographic).
Vector2 HalfExtents(const Camera& camera)
{
    // Must agree with `GetProjectionMatrix`, or rays would miss the points that
    // `WorldToViewportPoint` reports. At 60 degrees the half height is about 0.577.
    const float halfHeight =
        camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return Vector2(halfHeight * camera.GetAspect(), halfHeight);
}
}  // namespace

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const
{
    const Vector3 viewport = WorldToViewportPoint(position);
    return Vector3(viewport.x * static_cast<float>(GetPixelWidth()),
                   viewport.y * static_cast<float>(GetPixelHeight()), viewport.z);
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const
{
    const Transform* placed = GetTransform();
    const Vector2 half = HalfExtents(*this);
    // Maps 0..1 to -half..half, so 0.5 is the centre and gives 0.
    const float x = (viewport.x * 2.0f - 1.0f) * half.x;
    const float y = (viewport.y * 2.0f - 1.0f) * half.y;
    const Quaternion rotation = placed->GetRotation();
    if (orthographic)
        return Ray(placed->GetPosition() + rotation * Vector3(x, y, nearClipPlane),
                   rotation * Vector3(0, 0, 1));
    // The local z of 1 matters: scaled by `nearClipPlane`, the offset ends exactly on the near
    // plane, even for slanted rays. Forward is +z here, unlike in view space.
    const Vector3 direction = rotation * Vector3(x, y, 1.0f);
    return Ray(placed->GetPosition() + direction * nearClipPlane, direction);
}

}  // namespace engine
