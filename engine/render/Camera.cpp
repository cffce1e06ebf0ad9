#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <algorithm>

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

}  // namespace engine
