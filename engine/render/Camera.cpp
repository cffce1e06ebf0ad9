#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"

namespace engine
{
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
