#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/math/MathTypes.h"
#include "rendering/vertexpaint/VertexPaintLayer.h"

namespace holms
{
class VertexPaintObjectMap;

/// The layer stack of a vertex-paint group kept as an asset, with the vertex positions of each
/// painted object by identifier.
class VertexPaintLayerStackSerialized : public engine::DataAsset
{
public:
    struct VertexCacheReference
    {
        template <class V>
        void Fields(V& v)
        {
            v("uuid", uuid);
            v("vertices", vertices);
        }

        std::uint64_t uuid = 0;
        std::vector<engine::Vector3> vertices;
    };

    /// Reports every identifier of the vertex cache, then of the layers' paint data, that the map does
    /// not know; true when there was none.
    bool TestAll(const VertexPaintObjectMap& objectMap) const;

    template <class V>
    void Fields(V& v)
    {
        v("saveVersion", saveVersion);
        v("stack", stack);
        v("vertexCache", vertexCache);
    }

    std::int32_t saveVersion = 0;
    VertexPaintLayerStack stack;
    std::vector<VertexCacheReference> vertexCache;
};

}  // namespace holms
