#pragma once

#include <string>
#include <vector>

namespace engine
{
class GameObject;

/// A handle to one open scene (a level file loaded or being loaded, or a scene built in code). The
/// scene manager owns the scene; the handle stays comparable after the scene is closed, when it is no
/// longer valid but still reads its name. A default handle is no scene.
class Scene
{
public:
    Scene() = default;
    explicit Scene(int sceneHandle) : handle(sceneHandle) {}

    /// The scene is open (loading or loaded).
    bool IsValid() const;
    /// The scene has finished loading: its objects are awake and it takes part in scene queries.
    bool IsLoaded() const;
    const std::string& GetName() const;
    int GetHandle() const { return handle; }

    int GetRootCount() const;
    /// Root objects in the scene's order; pointers valid until the next destruction flush or unload.
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    int handle = 0;
};

}  // namespace engine
