/*
 * Blends tagged colours between two groups and applies a tag's colour to painted vertex colours.
 * The group blend walks A's list, looks up the same tag in B and hands pairs of equal type to
 * ColourPair::Lerp, which mixes colour and material properties. Lookup comes in two forms:
 * GetColourPair adds a missing tag and so may change the group, while FindColourPair leaves it
 * alone.
 */
#include "rendering/vertexpaint/VertexPaintColourGroup.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace holms
{
namespace
{
using ColourPair = VertexPaintColourGroup::ColourPair;
}  // namespace

void ColourPair::Lerp(const ColourPair& A, const ColourPair& B, float t, ColourPair& output)
{
    // The type decides which channels the pair's colour replaces, so a mix of two types would have
    // no meaning.
    if (A._tag != B._tag || A._type != B._type)
    {
        engine::LogError(engine::Format("ColourPair.Lerp({0}, {1}, {2}) NOT MATCHING TYPE", A.ToString(),
                                        B.ToString(), t));
        return;
    }
    if (output._tag != A._tag)
        output._tag = A._tag;
    output._color = engine::Lerp(A._color, B._color, t);
    output._type = A._type;
    RendererMaterialPropertyData* from = A._materialProperties.Get();
    if (!from)
        return;
    if (!output._materialProperties)
    {
        output.ownedMaterialProperties = std::make_shared<RendererMaterialPropertyData>();
        output._materialProperties = output.ownedMaterialProperties.get();
    }
    RendererMaterialPropertyData::Lerp(from, B._materialProperties.Get(), t,
                                       output._materialProperties.Get());
}

// With a pair colour of (1, 0, 0, 0.5) and c of (0.2, 0.4, 0.6, 0.8), MODEL_A gives (1, 0, 0, 0.8)
// and MODEL_RGB gives (0.2, 0.4, 0.6, 0.5).
engine::Color ColourPair::GetMaskedColour(const engine::Color& c) const
{
    switch (_type)
    {
        case Type::MODEL_RGBA:
            return c;
        case Type::COLOR:
            return _color;
        case Type::MODEL_A:
            return engine::Color(_color.r, _color.g, _color.b, c.a);
        case Type::MODEL_RGB:
            return engine::Color(c.r, c.g, c.b, _color.a);
    }
    // Reached only when _type holds a number outside the four enumerators; the colour then passes
    // unchanged, as for MODEL_RGBA.
    return c;
}

std::vector<engine::Color> ColourPair::GetMaskedColours(const std::vector<engine::Color>& colours) const
{
    if (_type == Type::MODEL_RGBA)
        return colours;
    std::vector<engine::Color> masked;
    masked.reserve(colours.size());
    for (const engine::Color& colour : colours)
        masked.push_back(GetMaskedColour(colour));
    return masked;
}

std::string ColourPair::ToString() const
{
    return engine::Format("[{0}:{1}]", _tag, engine::EnumToName(_type));
}

void VertexPaintColourGroup::Lerp(const VertexPaintColourGroup* A, VertexPaintColourGroup* B, float t,
                                  VertexPaintColourGroup* output)
{
    if (!A || !B || !output)
        return;
    // Blending a group into one of its ends must read that end as it was.
    const std::vector<ColourPair> fromCopy =
        output == A || B == A ? A->vertexPaintGroupColours : std::vector<ColourPair>();
    const std::vector<ColourPair>& from = output == A || B == A ? fromCopy : A->vertexPaintGroupColours;
    std::vector<ColourPair>& pairs = output->vertexPaintGroupColours;
    // Only the surplus is cut here; missing slots are appended one by one in the loop, so slots
    // already present keep their property data for reuse.
    if (pairs.size() > from.size())
        pairs.resize(from.size());

    for (size_t i = 0; i < from.size(); ++i)
    {
        // A copy, not a reference: when output is B, the emplace_back below can move B's list and
        // leave a reference dangling.
        const ColourPair& a = from[i];
        // A tag B lacks is added to B (with its warning), so the next blend finds it.
        const ColourPair b = B->GetColourPair(a._tag);
        if (i >= pairs.size())
            pairs.emplace_back();
        // Tested before the call so that a type mismatch is passed over quietly; ColourPair::Lerp
        // would log an error on each blend.
        if (a._type != b._type)
            continue;
        ColourPair::Lerp(a, b, t, pairs[i]);
    }
}

ColourPair& VertexPaintColourGroup::GetColourPair(std::string_view tag)
{
    for (ColourPair& pair : vertexPaintGroupColours)
    {
        if (pair._tag == tag)
            return pair;
    }
    engine::LogWarning(engine::Format("No Colour found for tag [{0}] - Auto Added", tag), this);
    // MODEL_RGBA makes the added pair neutral: masking returns the painted colour and never reads
    // the black.
    return vertexPaintGroupColours.emplace_back(std::string(tag), Type::MODEL_RGBA, engine::Color::Black());
}

const ColourPair* VertexPaintColourGroup::FindColourPair(std::string_view tag) const
{
    for (const ColourPair& pair : vertexPaintGroupColours)
    {
        if (pair._tag == tag)
            return &pair;
    }
    return nullptr;
}

RendererMaterialPropertyData* VertexPaintColourGroup::GetMaterialProperties(std::string_view tag) const
{
    const ColourPair* pair = FindColourPair(tag);
    return pair ? pair->_materialProperties.Get() : nullptr;
}

// Edits the property data the pairs point to, not a copy, so whatever else shares that data sees
// the new texture too.
void VertexPaintColourGroup::ReplaceTextureRefs(const engine::Texture* from, engine::Texture* to)
{
    for (ColourPair& pair : vertexPaintGroupColours)
    {
        if (RendererMaterialPropertyData* data = pair._materialProperties.Get())
            data->ReplaceTextureRefs(from, to);
    }
}

}  // namespace holms
