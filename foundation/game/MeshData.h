#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace holms
{
/// The raw arrays of one mesh, stored as an asset (a played-back cloth's mesh, tools' meshes).
class MeshData : public engine::DataAsset
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("vertices", vertices);
        v("normals", normals);
        v("tangents", tangents);
        v("uv", uv);
        v("uv2", uv2);
        v("uv3", uv3);
        v("uv4", uv4);
        v("colors", colors);
        v("triangles", triangles);
    }

    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Vector2> uv2;
    std::vector<engine::Vector2> uv3;
    std::vector<engine::Vector2> uv4;
    std::vector<engine::Color> colors;
    std::vector<int32_t> triangles;
};

}  // namespace holms
