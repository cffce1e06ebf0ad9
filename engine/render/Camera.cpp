#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Screen.h"
#include "engine/log/LogFormat.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"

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
    if (buffer)
        commandBuffers[event].push_back(buffer);
}

void Camera::RemoveCommandBuffer(CameraEvent event, CommandBuffer* buffer)
{
    auto found = commandBuffers.find(event);
    if (found == commandBuffers.end())
        return;
    std::erase(found->second, buffer);
}

std::vector<CommandBuffer*> Camera::GetCommandBuffers(CameraEvent event) const
{
    auto found = commandBuffers.find(event);
    return found == commandBuffers.end() ? std::vector<CommandBuffer*>{} : found->second;
}

Camera* Camera::GetMain()
{
    for (GameObject* object : GameObject::FindGameObjectsWithTag(kMainCameraTag))
    {
        for (Camera* camera : object->GetComponents<Camera>())
        {
            if (camera->GetEnabled())
                return camera;
        }
    }
    return nullptr;
}

namespace
{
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
    if (aspectOverride > 0.0f)
        return aspectOverride;
    return static_cast<float>(GetPixelWidth()) / static_cast<float>(GetPixelHeight());
}

void Camera::SetAspect(float value)
{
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
    const float halfHeight =
        camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return Vector2(halfHeight * camera.GetAspect(), halfHeight);
}
}  // namespace

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const
{
    const Transform* placed = GetTransform();
    const Vector3 local = Inverse(placed->GetRotation()) * (position - placed->GetPosition());
    const Vector2 half = HalfExtents(*this);
    const float scale = orthographic ? 1.0f : local.z;
    const float x = local.x / (scale * half.x);
    const float y = local.y / (scale * half.y);
    return Vector3((x * 0.5f + 0.5f) * static_cast<float>(GetPixelWidth()),
                   (y * 0.5f + 0.5f) * static_cast<float>(GetPixelHeight()), local.z);
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const
{
    const Transform* placed = GetTransform();
    const Vector2 half = HalfExtents(*this);
    const float x = (viewport.x * 2.0f - 1.0f) * half.x;
    const float y = (viewport.y * 2.0f - 1.0f) * half.y;
    const Quaternion rotation = placed->GetRotation();
    if (orthographic)
        return Ray(placed->GetPosition() + rotation * Vector3(x, y, nearClipPlane),
                   rotation * Vector3(0, 0, 1));
    const Vector3 direction = rotation * Vector3(x, y, 1.0f);
    return Ray(placed->GetPosition() + direction * nearClipPlane, direction);
}

}  // namespace engine
