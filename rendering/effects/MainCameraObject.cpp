/*
 * Looks the object up anew on each call, so a new registration or main camera counts from the next
 * call on.
 */
#include "rendering/effects/MainCameraObject.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace holms
{
engine::GameObject* MainCameraObject::Get()
{
    if (const engine::Component* registered = _registered.Get())
        return registered->GetGameObject();
    engine::Camera* main = engine::Camera::GetMain();
    return main ? main->GetGameObject() : nullptr;
}

}  // namespace holms
