#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/Mesh.h"

namespace engine
{
/// Calls `visit(a, b, c)` with the corners of every triangle of the mesh's first sub-mesh, skipping
/// triangles with an index outside the vertices (bad content must not read past the array).
template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit&& visit)
{
    const auto count = static_cast<int32_t>(mesh.vertices.size());
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
    {
        const int32_t a = mesh.triangles[i];
        const int32_t b = mesh.triangles[i + 1];
        const int32_t c = mesh.triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
            continue;
        visit(mesh.vertices[size_t(a)], mesh.vertices[size_t(b)], mesh.vertices[size_t(c)]);
    }
}

}  // namespace engine
