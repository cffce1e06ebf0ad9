#pragma once

#include <span>
#include <vector>

#include "rendering/materials/LerpMaterialBlockProperty.h"
#include "rendering/materials/MaterialBlockProperty.h"

namespace engine
{
class Material;
class MaterialPropertyBlock;
}  // namespace engine

namespace holms
{
/// Writes material block properties into property blocks and materials. Properties are written in list
/// order, so a later one with the same key overrides an earlier one. The list forms never change the
/// stored elements (ids looked up for them and blend results are not kept) and allocate nothing.
///
/// Two forms take plain properties: a span (an array or a sequence) writes every element; an indexed
/// list (`std::vector`) writes only the elements whose key is set.
class MaterialBlockPropertyUtils
{
public:
    /// Writes the value by type: colour, 4-vector, float (for `Float` and `Range`) or texture (only when
    /// the texture is present). A type outside the known ones writes nothing. An id of 0 is looked up
    /// from the key and stored into the property.
    static void SetProperty(engine::MaterialPropertyBlock& block, MaterialBlockProperty& property);
    static void SetProperty(engine::Material& material, MaterialBlockProperty& property);

    static void ApplyProperties(engine::MaterialPropertyBlock& block,
                                std::span<const MaterialBlockProperty> properties);
    static void ApplyProperties(engine::MaterialPropertyBlock& block,
                                const std::vector<MaterialBlockProperty>& properties);
    static void ApplyProperties(engine::MaterialPropertyBlock& block, const MaterialBlockProperty& property);
    /// Each blended at t (on a copy), then written; a missing list writes nothing.
    static void ApplyProperties(engine::MaterialPropertyBlock& block,
                                std::span<const LerpMaterialBlockProperty> properties, float t);
    static void ApplyProperties(engine::Material& material,
                                std::span<const LerpMaterialBlockProperty> properties, float t);

    static engine::MaterialPropertyBlock CreatePropertyBlock(
        std::span<const MaterialBlockProperty> properties);
};

}  // namespace holms
