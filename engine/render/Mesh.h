#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine
{
/// Triangle-mesh data of the render stand-in: per-vertex arrays and 32-bit triangle indices, three per
/// triangle. The arrays are set directly; per-vertex arrays are either empty or as long as `vertices`.
/// A mesh is an engine object owned by whoever made it (`std::unique_ptr`), so handles to it read none
/// once it is gone.
class Mesh : public Object
{
public:
    Mesh() : Object("Mesh") {}
    explicit Mesh(std::string meshName) : Object(std::move(meshName)) {}

    int GetVertexCount() const { return static_cast<int>(vertices.size()); }

    /// Per-vertex normals from the triangles: each vertex gets the normalised sum of the area-weighted
    /// face normals of the triangles that use it (zero when none does). Triangles with an index outside
    /// the vertices are left out.
    void RecalculateNormals();
    /// The smallest box holding every vertex; an empty box at the origin without vertices.
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds; }

    /// A new mesh with a copy of every array and the bounds, named after this one with "(Clone)"
    /// appended, as instantiating an asset names its copy. Owned by the caller.
    std::unique_ptr<Mesh> Clone() const;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    /// The first texture-coordinate set.
    std::vector<Vector2> uv;
    /// The second texture-coordinate set.
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<int32_t> triangles;

private:
    Bounds bounds;
};

}  // namespace engine
