#pragma once

// Scene bookkeeping shared by GameObject and SceneManager. Internal to engine/core.

#include <functional>

namespace engine
{
class GameObject;

namespace internal
{
struct SceneRecord;

class SceneOps
{
public:
    /// The open scene with this handle, else the active scene; opens a scene "Untitled" when there is
    /// no active scene.
    static SceneRecord* TargetScene(int handle);
    /// Destroys every object of the scene (handlers run), closes it and raises `sceneUnloaded`.
    static void Unload(int handle);
    /// Tears every scene down and forgets the scene list.
    static void Reset();
    /// Moves a root object to the end of another scene's roots.
    static void MoveRoot(GameObject* object, SceneRecord* target);
    /// Calls `visit` with every root object of every loaded scene, in the engine's scene order, until it
    /// returns true; returns whether one did.
    static bool VisitLoadedRoots(const std::function<bool(GameObject*)>& visit);
};

}  // namespace internal
}  // namespace engine
