#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine
{
/// The renderer of a deformed mesh; the stand-in keeps only the mesh it would skin.
class SkinnedMeshRenderer : public Renderer
{
public:
    /// Writes the current pose into `mesh`, in this renderer's local space. The stand-in skins nothing,
    /// so the pose is the shared mesh as it stands (an empty mesh without one). Counted for tests.
    void BakeMesh(Mesh& mesh) const
    {
        ++bakeCount;
        const Mesh* source = sharedMesh.Get();
        mesh.CombineMeshes({}, false, false);
        if (!source)
            return;
        std::vector<CombineInstance> parts;
        for (int sub = 0; sub < source->GetSubMeshCount(); ++sub)
            parts.push_back({source, sub, Matrix4x4(1.0f)});
        mesh.CombineMeshes(parts, false, false);
    }
    int GetBakeCount() const { return bakeCount; }

    template <class V>
    void Fields(V& v)
    {
        Renderer::Fields(v);
        v("sharedMesh", sharedMesh);
    }

    Ref<Mesh> sharedMesh;

private:
    mutable int bakeCount = 0;
};

}  // namespace engine
