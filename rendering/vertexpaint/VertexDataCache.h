#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Mesh.h"

namespace holms
{
/// A copy of a mesh's arrays kept with the scene, from which a painted object builds its own mesh.
class VertexDataCache : public engine::Behaviour
{
public:
    /// Copies the arrays of the shared mesh of the mesh filter on this object; reported without one.
    void Cache();
    /// A new mesh of the cached arrays, owned by the caller.
    std::unique_ptr<engine::Mesh> GetMeshInstance() const;

    template <class V>
    void Fields(V& v)
    {
        v("vertices", vertices);
        v("normals", normals);
        v("tangents", tangents);
        v("uv1", uv1);
        v("uv2", uv2);
        v("triangles", triangles);
    }

    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Vector2> uv1;
    std::vector<engine::Vector2> uv2;
    std::vector<std::int32_t> triangles;
};

}  // namespace holms
