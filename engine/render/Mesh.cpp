#include "engine/render/Mesh.h"

#include <cstddef>

#include <glm/common.hpp>

#include "engine/math/VectorMath.h"

namespace engine
{
void Mesh::RecalculateNormals()
{
    normals.assign(vertices.size(), Vector3(0.0f));
    const auto count = static_cast<int64_t>(vertices.size());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
    {
        const int64_t a = triangles[t];
        const int64_t b = triangles[t + 1];
        const int64_t c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
            continue;
        const auto ia = static_cast<size_t>(a);
        const auto ib = static_cast<size_t>(b);
        const auto ic = static_cast<size_t>(c);
        // Unnormalised: its length is twice the triangle's area, which weights the sum.
        const Vector3 face = Cross(vertices[ib] - vertices[ia], vertices[ic] - vertices[ia]);
        normals[ia] += face;
        normals[ib] += face;
        normals[ic] += face;
    }
    for (Vector3& normal : normals)
        normal = Normalized(normal);
}

void Mesh::RecalculateBounds()
{
    bounds = Bounds();
    if (vertices.empty())
        return;
    Vector3 min = vertices.front();
    Vector3 max = vertices.front();
    for (const Vector3& vertex : vertices)
    {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    bounds.SetMinMax(min, max);
}

std::unique_ptr<Mesh> Mesh::Clone() const
{
    auto copy = std::make_unique<Mesh>(GetName() + "(Clone)");
    copy->vertices = vertices;
    copy->normals = normals;
    copy->tangents = tangents;
    copy->uv = uv;
    copy->uv2 = uv2;
    copy->colors = colors;
    copy->triangles = triangles;
    copy->bounds = bounds;
    return copy;
}

}  // namespace engine
