#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Mesh.h"
#include "rendering/vertexpaint/VertexPaintColourGroup.h"

namespace holms
{
// Scene components whose content is kept but which do nothing at run time in this build.

/// Editing data for scaling a mesh's texture coordinates.
class TextureScale : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("prevOriginalMesh", prevOriginalMesh);
        v("orginalUVs", orginalUVs);
        v("prevScale", prevScale);
        v("prevLayer", prevLayer);
        v("vertexPaint", vertexPaint);
        v("readLayer", readLayer);
        v("writeLayer", writeLayer);
    }

    engine::Ref<engine::Mesh> prevOriginalMesh;
    std::vector<engine::Vector2> orginalUVs;
    engine::Vector3 prevScale{0.0f};
    int32_t prevLayer = 0;
    bool vertexPaint = false;
    int32_t readLayer = 1;
    int32_t writeLayer = 2;
};

class IncrementRenderQueue : public engine::Behaviour
{
};

/// Holds a colour group for the scene's tools.
class ColorGroupArray : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("colourGroup", colourGroup);
    }

    engine::Ref<VertexPaintColourGroup> colourGroup;
};

}  // namespace holms
