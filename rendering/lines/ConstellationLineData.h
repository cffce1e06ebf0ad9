#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "rendering/materials/LerpMaterialBlockProperty.h"
#include "rendering/materials/MaterialBlockProperty.h"

namespace holms
{
/// How the lines between a constellation's stars are drawn.
class ConstellationLineData : public engine::DataAsset
{
public:
    /// A hash of everything that shapes the lines, so the editor can tell when they changed: the
    /// material's hash, then each field in order mixed in as h × 31 + its hash (32-bit, wrapping).
    int32_t GetDataHash() const;

    template <class V>
    void Fields(V& v)
    {
        v("lineMaterial", lineMaterial);
        v("lineWidth", lineWidth);
        v("useScreenSpace", useScreenSpace);
        v("useGlobalWidth", useGlobalWidth);
        v("lineColor", lineColor);
        v("cornerVerts", cornerVerts);
        v("endVerts", endVerts);
        v("materialProperties", materialProperties);
        v("lerpMaterialsProperties", lerpMaterialsProperties);
    }

    engine::Ref<engine::Material> lineMaterial;
    float lineWidth = 0.0f;
    bool useScreenSpace = false;
    bool useGlobalWidth = true;
    engine::Color lineColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    int32_t cornerVerts = 0;
    int32_t endVerts = 0;
    std::vector<MaterialBlockProperty> materialProperties;
    std::vector<LerpMaterialBlockProperty> lerpMaterialsProperties;
};

}  // namespace holms
