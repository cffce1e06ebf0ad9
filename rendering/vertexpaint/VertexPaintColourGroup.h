#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "rendering/materials/RendererMaterialPropertyData.h"

namespace holms
{
/// A colour per object tag that recolours vertex-painted geometry, with optional material properties
/// for renderers of that tag. Lighting states carry one; blending the lighting blends two of them pair
/// by pair into a working group.
class VertexPaintColourGroup : public engine::DataAsset
{
public:
    /// Which part of a painted colour survives the pair's colour.
    enum class Type : std::int32_t
    {
        MODEL_RGBA = 0,
        COLOR = 1,
        MODEL_A = 2,
        MODEL_RGB = 3,
    };

    struct ColourPair
    {
        ColourPair() = default;
        ColourPair(std::string tag, Type type, const engine::Color& color)
            : _tag(std::move(tag)), _type(type), _color(color)
        {
        }

        /// Blends A towards B by t (clamped) into output: tag and type become A's, the colour the blend;
        /// A's material properties are blended with B's into output's own (made when output has none).
        /// Different tags or types are reported and leave output as it was.
        static void Lerp(const ColourPair& A, const ColourPair& B, float t, ColourPair& output);

        /// `MODEL_RGBA` keeps c, `COLOR` gives the pair's colour, `MODEL_A` the pair's colour with c's
        /// alpha, `MODEL_RGB` c with the pair's alpha.
        engine::Color GetMaskedColour(const engine::Color& c) const;
        /// The masked colour of each, in order (the colours as they are for `MODEL_RGBA`).
        std::vector<engine::Color> GetMaskedColours(const std::vector<engine::Color>& colours) const;
        /// "[tag:TYPE]".
        std::string ToString() const;

        const std::string& tag() const { return _tag; }
        Type type() const { return _type; }
        const engine::Color& color() const { return _color; }
        RendererMaterialPropertyData* materialProperties() const { return _materialProperties.Get(); }

        template <class V>
        void Fields(V& v)
        {
            v("_tag", _tag);
            v("_type", _type);
            v("_color", _color);
            v("_materialProperties", _materialProperties);
        }

        std::string _tag;
        Type _type = Type::MODEL_RGBA;
        engine::Color _color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
        engine::Ref<RendererMaterialPropertyData> _materialProperties;
        /// The property data a blend made for this pair, kept alive here; copies of the pair share it,
        /// as they share any asset they name.
        std::shared_ptr<RendererMaterialPropertyData> ownedMaterialProperties;
    };

    /// Blends A's pairs towards B's into output, following A's tags and order: output is cut or grown
    /// to A's count; a pair is blended with B's pair of the same tag when the two types agree, else left
    /// as it was. A tag B lacks is added to B as black `MODEL_RGBA` (`GetColourPair`, with its warning),
    /// so it is reported once. Nothing happens when any group is missing.
    static void Lerp(const VertexPaintColourGroup* A, VertexPaintColourGroup* B, float t,
                     VertexPaintColourGroup* output);

    /// The first pair with the tag; when there is none, one (opaque black, `MODEL_RGBA`) is added with
    /// a warning. Valid until the list next changes.
    ColourPair& GetColourPair(std::string_view tag);
    /// The first pair with the tag, or null.
    const ColourPair* FindColourPair(std::string_view tag) const;
    /// The material properties of the first pair with the tag, or null.
    RendererMaterialPropertyData* GetMaterialProperties(std::string_view tag) const;
    void ReplaceTextureRefs(const engine::Texture* from, engine::Texture* to);

    template <class V>
    void Fields(V& v)
    {
        v("vertexPaintGroupColours", vertexPaintGroupColours);
    }

    std::vector<ColourPair> vertexPaintGroupColours;
};

ENUM_NAMES(VertexPaintColourGroup::Type, MODEL_RGBA, COLOR, MODEL_A, MODEL_RGB)

}  // namespace holms
