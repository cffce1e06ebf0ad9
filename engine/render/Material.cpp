/*
 * Moves shader values between a material's stored form, lists keyed by name, and its live form, a
 * property block keyed by id with a set of keywords beside it. OnAfterDeserialize fills the live
 * form and empties the lists; OnBeforeSerialize rebuilds the lists from it. Lerp and
 * CopyPropertiesFromMaterial both change the live values through Write, which sets one entry
 * according to its kind.
 */
#include "engine/render/Material.h"

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <vector>

namespace engine
{
// An id holds one value of one kind, so the order of the loops matters: a name listed under both
// floats and colors ends up as the colour. Values already set under other names stay.
void Material::OnAfterDeserialize()
{
    for (const MaterialValue<float>& stored : storedFloats)
        SetFloat(Shader::PropertyToID(stored.name), stored.value);
    for (const MaterialValue<Color>& stored : storedColors)
        SetColor(Shader::PropertyToID(stored.name), stored.value);
    for (const MaterialValue<Vector4>& stored : storedVectors)
        SetVector(Shader::PropertyToID(stored.name), stored.value);
    for (const MaterialValue<Ref<Texture>>& stored : storedTextures)
        SetTexture(Shader::PropertyToID(stored.name), stored.value.Get());
    for (const std::string& keyword : storedKeywords)
        EnableKeyword(keyword);
    // The tables hold the values from here on.
    storedFloats.clear();
    storedColors.clear();
    storedVectors.clear();
    storedTextures.clear();
    storedKeywords.clear();
}

void Material::OnBeforeSerialize()
{
    // Emptied first, so that saving twice does not list a value twice. The keywords need no
    // clearing, as assign replaces them.
    storedFloats.clear();
    storedColors.clear();
    storedVectors.clear();
    storedTextures.clear();
    for (const MaterialPropertyBlock::Entry& entry : values.GetEntries())
    {
        // The name is stored because OnAfterDeserialize looks the id up from it.
        const std::string name(Shader::PropertyName(entry.id));
        switch (entry.kind)
        {
            case MaterialPropertyBlock::ValueKind::Float:
                storedFloats.push_back({name, entry.floatValue});
                break;
            case MaterialPropertyBlock::ValueKind::Color:
                storedColors.push_back({name, entry.colorValue});
                break;
            case MaterialPropertyBlock::ValueKind::Vector:
                storedVectors.push_back({name, entry.vectorValue});
                break;
            case MaterialPropertyBlock::ValueKind::Texture:
                storedTextures.push_back({name, Ref<Texture>(entry.textureValue.Get())});
                break;
        }
    }
    storedKeywords.assign(keywords.begin(), keywords.end());
}

std::unique_ptr<Material> Material::CopyOf(const Material& source)
{
    // The constructor names the copy after the shader. The stored lists are not copied, so values
    // from content reach the copy only if the source has been through OnAfterDeserialize.
    auto copy = std::make_unique<Material>(source.shaderName);
    copy->renderQueue = source.renderQueue;
    copy->values = source.values;
    copy->keywords = source.keywords;
    copy->tags = source.tags;
    copy->textureScaleOffset = source.textureScaleOffset;
    copy->matrices = source.matrices;
    return copy;
}

Vector2 Material::GetTextureOffset(int id) const
{
    auto found = textureScaleOffset.find(id);
    return found == textureScaleOffset.end() ? Vector2(0.0f) : Vector2(found->second.z, found->second.w);
}

void Material::SetTextureOffset(int id, const Vector2& offset)
{
    // Inserts scale (1, 1) and offset (0, 0) only when the id has no entry, so a scale set earlier
    // survives. A first offset of (0.5, 0) gives (1, 1, 0.5, 0).
    auto found = textureScaleOffset.try_emplace(id, 1.0f, 1.0f, 0.0f, 0.0f).first;
    found->second.z = offset.x;
    found->second.w = offset.y;
}

Vector2 Material::GetTextureScale(int id) const
{
    auto found = textureScaleOffset.find(id);
    return found == textureScaleOffset.end() ? Vector2(1.0f) : Vector2(found->second.x, found->second.y);
}

void Material::SetTextureScale(int id, const Vector2& scale)
{
    auto found = textureScaleOffset.try_emplace(id, 1.0f, 1.0f, 0.0f, 0.0f).first;
    found->second.x = scale.x;
    found->second.y = scale.y;
}

void Material::DisableKeyword(std::string_view keyword)
{
    // This set compares std::string keys, so the view is copied for the lookup. A keyword that is
    // not enabled is ignored.
    auto found = keywords.find(std::string(keyword));
    if (found != keywords.end())
        keywords.erase(found);
}

std::string Material::GetTag(std::string_view tag, bool /*searchFallbacks*/,
                             std::string_view defaultValue) const
{
    // The map's transparent comparator lets the view be looked up without building a string.
    auto found = tags.find(tag);
    return found == tags.end() ? std::string(defaultValue) : found->second;
}

bool Material::SetPass(int pass)
{
    Graphics::SetActivePass(*this, pass);
    return true;
}

void Material::Lerp(const Material& a, const Material& b, float t)
{
    const float amount = std::clamp(t, 0.0f, 1.0f);
    // Gathered apart from this material's values, so they do not change while `a` and `b` are
    // read, even if one of them is this material.
    MaterialPropertyBlock blended;
    for (const MaterialPropertyBlock::Entry& from : a.values.GetEntries())
    {
        const MaterialPropertyBlock::Entry* to = b.values.Find(from.id);
        // Only values of the same kind blend. A float 2 in `a` and 6 in `b` give 3 at t = 0.25; if
        // `b` holds a colour under that id, the result stays 2.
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
    // Values this material holds under ids that `a` lacks are kept.
    for (const MaterialPropertyBlock::Entry& entry : blended.GetEntries())
        Write(entry);
}

void Material::CopyPropertiesFromMaterial(const Material& source)
{
    // Iterates over its own copy of the entries, so the writes cannot disturb the loop when the
    // source is this material. Keywords, tags, queue, matrices and texture placement are not taken
    // over.
    const std::vector<MaterialPropertyBlock::Entry> entries = source.values.GetEntries();
    for (const MaterialPropertyBlock::Entry& entry : entries)
        Write(entry);
}

// The setters replace the whole entry, so an id that held another kind changes to this one.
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

Matrix4x4 Material::GetMatrix(int id) const
{
    const auto found = matrices.find(id);
    return found == matrices.end() ? Matrix4x4(1.0f) : found->second;
}

}  // namespace engine
