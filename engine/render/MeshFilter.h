#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine
{
/// Names the mesh its object's mesh renderer draws. It does not own the mesh: assets belong to the
/// resource store, run-time copies to whoever made them.
class MeshFilter : public Component
{
public:
    Mesh* GetSharedMesh() const { return sharedMesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { sharedMesh = mesh; }

    template <class V>
    void Fields(V& v)
    {
        v("sharedMesh", sharedMesh);
    }

    Ref<Mesh> sharedMesh;
};

}  // namespace engine
