#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine
{
class AsyncOperation;
}

namespace holms
{
/// A scene named in the game's data: the engine's scene name and the editor's identifier of the scene
/// asset. The name is what loads; the identifier only says whether the reference was ever set.
class SceneReference
{
public:
    virtual ~SceneReference() = default;

    /// Two missing references are equal, a missing one equals nothing else; otherwise name and
    /// identifier must both match.
    virtual bool Equals(const SceneReference* other) const;
    /// Starts the engine's asynchronous load of `sceneName`; null (reported by the engine) for a scene
    /// it does not have.
    virtual std::shared_ptr<engine::AsyncOperation> LoadAsync(engine::LoadSceneMode mode) const;
    virtual std::string ToString() const { return sceneName; }
    /// The same rule where either side may be missing.
    static bool Equals(const SceneReference* a, const SceneReference* b);

    /// Set means the identifier is not empty.
    bool IsValid() const { return !guid.empty(); }
    /// The engine has an open, loaded scene of this name.
    bool IsSceneOpen() const;

    /// Every open scene, in the engine's order.
    static std::vector<engine::Scene> GetOpenScenes();

    template <class V>
    void Fields(V& v)
    {
        v("sceneName", sceneName);
        v("guid", guid);
    }

    std::string sceneName;
    std::string guid;
};

}  // namespace holms
