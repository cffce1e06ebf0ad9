#pragma once

// Scene bookkeeping shared by GameObject and SceneManager. Internal to engine/core.

#include <cstdint>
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

    /// Counts a change that can reorder the scene walk among objects that stay in it.
    static void OrderChanged() { ++orderChanges; }
    static uint64_t OrderChangeCount() { return orderChanges; }

private:
    // Never reset with the world, so a count read before a reset cannot be met again after it.
    static inline uint64_t orderChanges = 0;
};

}  // namespace internal
}  // namespace engine
