#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "foundation/scene/SceneObjectUtils.h"

namespace holms
{
/// The camera effect of type T on the main camera's object, added when it has none; null without a
/// main camera.
template <class T>
T* FindOrAddOnMainCamera()
{
    engine::Camera* camera = engine::Camera::GetMain();
    return camera ? SceneObjectUtils::GetOrAddComponent<T>(camera->GetGameObject()) : nullptr;
}

}  // namespace holms
