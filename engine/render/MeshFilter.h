#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine
{
/// Names the mesh its object's mesh renderer draws. It does not own a shared mesh (assets belong to the
/// resource store, run-time copies to whoever made them); it owns the instance it makes or is given.
class MeshFilter : public Component
{
public:
    Mesh* GetSharedMesh() const { return sharedMesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { sharedMesh = mesh; }
    /// The filter's own instance: on first use a copy of the shared mesh (none without one), which then
    /// becomes the shared mesh, so that changing it changes this object only.
    Mesh* GetMesh()
    {
        Mesh* shared = sharedMesh.Get();
        if (!shared || shared == instance.get())
            return shared;
        instance = shared->Clone();
        sharedMesh = instance.get();
        return instance.get();
    }
    /// The filter takes the mesh and draws it.
    void SetMesh(std::unique_ptr<Mesh> mesh)
    {
        instance = std::move(mesh);
        sharedMesh = instance.get();
    }

    template <class V>
    void Fields(V& v)
    {
        v("sharedMesh", sharedMesh);
    }

    Ref<Mesh> sharedMesh;

private:
    std::unique_ptr<Mesh> instance;
};

}  // namespace engine
