#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class GameObject;
}

namespace holms
{
/// The scene object that carries the game's main camera component, for effects that put their own
/// renderers beside the main camera. The camera component registers itself here whenever it becomes the
/// main one and leaves when it is destroyed.
class MainCameraObject
{
public:
    /// The registered component's object; else the engine's main camera's object (no component is added
    /// there); null without either.
    static engine::GameObject* Get();
    static void Register(engine::Component* mainCamera) { _registered.Reset(mainCamera); }
    /// Empties the slot when `mainCamera` holds it.
    static void Unregister(const engine::Component* mainCamera)
    {
        if (_registered.Get() == mainCamera)
            _registered.Reset();
    }

private:
    static inline engine::Ref<engine::Component> _registered;
};

}  // namespace holms
