#pragma once

#include <array>

#include "engine/math/MathTypes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIVertex.h"

namespace holms
{
/// A text with extra room between the letters of each line; each line keeps its alignment (left lines
/// grow to the right, right lines to the left, centred lines both ways by half). The step per letter
/// for a font size f is `addSpacing` + f × `spacingScaleWithFontSize`, in generator pixels.
class SpacedText : public engine::Text
{
public:
    void OnPopulateMesh(engine::VertexHelper& mesh) override;
    /// The unspaced preferred width plus the widest line's added spacing, in UI units.
    float GetPreferredWidth() override;

    /// The step per letter for `fontSize`.
    float GetSpacing(float fontSize) const { return addSpacing + fontSize * spacingScaleWithFontSize; }
    /// The offset of the i-th letter of a line: (i × step, 0, 0).
    engine::Vector3 GetSpacing(int i, float fontSize) const
    {
        return {static_cast<float>(i) * GetSpacing(fontSize), 0.0f, 0.0f};
    }
    /// Scales the four positions by `unitsPerPixel` and moves them by `offset`.
    static void AddSpacing(std::array<engine::UIVertex, 4>& verts, float unitsPerPixel,
                           const engine::Vector3& offset);

    template <class V>
    void Fields(V& v)
    {
        Text::Fields(v);
        v("addSpacing", addSpacing);
        v("spacingScaleWithFontSize", spacingScaleWithFontSize);
    }

    /// Extra advance per letter in generator pixels.
    float addSpacing = 0.0f;
    /// Extra advance per letter per point of font size.
    float spacingScaleWithFontSize = 0.0f;

protected:
    /// The extents the glyphs are generated in: the rectangle's size.
    virtual engine::Vector2 GetGenerationExtents() { return GetRect().GetSize(); }
    /// A laid-out glyph, character `index` of the text, about to go into the mesh; false keeps it out.
    virtual bool TakeGlyph(int /*index*/, const std::array<engine::UIVertex, 4>& /*glyph*/) { return true; }
    /// After the mesh is built.
    virtual void OnMeshBuilt() {}

    std::array<engine::UIVertex, 4> m_TempVerts{};
};

}  // namespace holms
