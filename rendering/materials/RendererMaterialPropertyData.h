#pragma once

#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "rendering/materials/MaterialBlockProperty.h"

namespace holms
{
/// A list of material block properties held as a data asset, blended between lighting states.
class RendererMaterialPropertyData : public engine::DataAsset
{
public:
    /// Blends A towards B by t into output, following A's order and keys: output's list is sized to A's
    /// (leading entries kept), each entry is A's blended with B's property of the same key (A's own when
    /// B has none); keys only in B are ignored, and a type mismatch is reported and leaves that entry.
    /// Nothing happens when any of the three is missing.
    static void Lerp(const RendererMaterialPropertyData* A, const RendererMaterialPropertyData* B, float t,
                     RendererMaterialPropertyData* output);

    /// The first property with the key, else `valueIfNotFound`.
    const MaterialBlockProperty& Find(std::string_view key,
                                      const MaterialBlockProperty& valueIfNotFound) const;
    /// Every texture property showing `from` becomes a new texture property of its key showing `to`.
    void ReplaceTextureRefs(const engine::Texture* from, engine::Texture* to);

    template <class V>
    void Fields(V& v)
    {
        v("properties", properties);
    }

    std::vector<MaterialBlockProperty> properties;
};

}  // namespace holms
