#include "engine/core/internal/EngineState.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"

namespace engine::internal
{
EngineState& State()
{
    // Never destroyed: scene objects must not be freed during static destruction, when the statics
    // their handlers touch may already be gone.
    static EngineState* state = new EngineState;
    return *state;
}

SceneRecord* FindScene(int handle)
{
    if (handle == 0)
        return nullptr;
    for (auto& scene : State().scenes)
    {
        if (scene->handle == handle)
            return scene.get();
    }
    return nullptr;
}

}  // namespace engine::internal
