/*
 * Blends, searches and edits lists of material properties matched by key. Lookups run from the
 * front, so with duplicate keys the first one counts. The blend tolerates an output that is also
 * one of its inputs.
 */
#include "rendering/materials/RendererMaterialPropertyData.h"

namespace holms
{
void RendererMaterialPropertyData::Lerp(const RendererMaterialPropertyData* A,
                                        const RendererMaterialPropertyData* B, float t,
                                        RendererMaterialPropertyData* output)
{
    if (!A || !B || !output)
        return;
    // Blending an asset into itself (output is A or B) must read the ends as they were.
    const std::vector<MaterialBlockProperty> aProperties =
        output == A ? A->properties : std::vector<MaterialBlockProperty>();
    // Both arms name existing vectors, so the reference binds without a copy; when the assets are
    // distinct, only empty vectors were made above.
    const std::vector<MaterialBlockProperty>& from = output == A ? aProperties : A->properties;
    const std::vector<MaterialBlockProperty> bProperties =
        output == B ? B->properties : std::vector<MaterialBlockProperty>();
    const std::vector<MaterialBlockProperty>& to = output == B ? bProperties : B->properties;

    // With 3 entries in A and 5 in B, blending into B cuts its list to 3 here; `bProperties` still
    // holds all 5 for the key search below.
    output->properties.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i)
    {
        MaterialBlockProperty first = from[i];
        first.SetID(from[i].LookUpID());
        // Blending with itself is the default, so A's value stands when the search finds no
        // partner.
        const MaterialBlockProperty* second = &first;
        for (const MaterialBlockProperty& candidate : to)
        {
            if (candidate.key() == first.key())
            {
                second = &candidate;
                break;
            }
        }
        MaterialBlockProperty::Lerp(first, *second, t, output->properties[i]);
    }
}

const MaterialBlockProperty& RendererMaterialPropertyData::Find(
    std::string_view key, const MaterialBlockProperty& valueIfNotFound) const
{
    for (const MaterialBlockProperty& property : properties)
    {
        if (property.key() == key)
            return property;
    }
    // The result is a reference into `properties` or to the caller's own argument, so a temporary
    // passed as the fallback must not be used after that statement.
    return valueIfNotFound;
}

void RendererMaterialPropertyData::ReplaceTextureRefs(const engine::Texture* from, engine::Texture* to)
{
    for (MaterialBlockProperty& property : properties)
    {
        // A null `from` matches texture properties that have no texture yet, so `to` fills them
        // in.
        if (property.type == MaterialBlockProperty::Type::Texture && property.texture() == from)
            property = MaterialBlockProperty(property.key(), to);
    }
}

}  // namespace holms
