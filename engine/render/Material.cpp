#include "engine/render/Material.h"

#include "engine/render/Graphics.h"

#include <algorithm>
#include <vector>

namespace engine
{
bool Material::SetPass(int pass)
{
    Graphics::SetActivePass(*this, pass);
    return true;
}

void Material::Lerp(const Material& a, const Material& b, float t)
{
    const float amount = std::clamp(t, 0.0f, 1.0f);
    MaterialPropertyBlock blended;
    for (const MaterialPropertyBlock::Entry& from : a.values.GetEntries())
    {
        const MaterialPropertyBlock::Entry* to = b.values.Find(from.id);
        const bool pair = to && to->kind == from.kind;
        switch (from.kind)
        {
            case MaterialPropertyBlock::ValueKind::Float:
                blended.SetFloat(from.id, pair ? from.floatValue + (to->floatValue - from.floatValue) * amount
                                               : from.floatValue);
                break;
            case MaterialPropertyBlock::ValueKind::Vector:
                blended.SetVector(from.id,
                                  pair ? from.vectorValue + (to->vectorValue - from.vectorValue) * amount
                                       : from.vectorValue);
                break;
            case MaterialPropertyBlock::ValueKind::Color:
                blended.SetColor(
                    from.id, pair ? engine::Lerp(from.colorValue, to->colorValue, amount) : from.colorValue);
                break;
            case MaterialPropertyBlock::ValueKind::Texture:
                blended.SetTexture(from.id, from.textureValue.Get());
                break;
        }
    }
    for (const MaterialPropertyBlock::Entry& entry : blended.GetEntries())
        Write(entry);
}

void Material::CopyPropertiesFromMaterial(const Material& source)
{
    const std::vector<MaterialPropertyBlock::Entry> entries = source.values.GetEntries();
    for (const MaterialPropertyBlock::Entry& entry : entries)
        Write(entry);
}

void Material::Write(const MaterialPropertyBlock::Entry& entry)
{
    switch (entry.kind)
    {
        case MaterialPropertyBlock::ValueKind::Float:
            values.SetFloat(entry.id, entry.floatValue);
            break;
        case MaterialPropertyBlock::ValueKind::Vector:
            values.SetVector(entry.id, entry.vectorValue);
            break;
        case MaterialPropertyBlock::ValueKind::Color:
            values.SetColor(entry.id, entry.colorValue);
            break;
        case MaterialPropertyBlock::ValueKind::Texture:
            values.SetTexture(entry.id, entry.textureValue.Get());
            break;
    }
}

}  // namespace engine
