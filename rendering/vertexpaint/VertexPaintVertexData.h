#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace holms
{
class IVertexPaintIdentifier;
class VertexPaintObject;

/// One layer's paint of one object: a colour and a coverage (0..1) per vertex.
struct VertexPaintVertexData
{
    /// `colorer` when it is a painted object, else null.
    VertexPaintObject* vertexPaintObject() const;
    /// `colorer` when it can identify itself, else null.
    IVertexPaintIdentifier* identifier() const;

    template <class V>
    void Fields(V& v)
    {
        v("colorer", colorer);
        v("GUID", GUID);
        v("colors", colors);
        v("transparency", transparency);
    }

    engine::Ref<engine::Object> colorer;
    std::uint64_t GUID = 0;
    std::vector<engine::Color> colors;
    std::vector<float> transparency;
};

}  // namespace holms
