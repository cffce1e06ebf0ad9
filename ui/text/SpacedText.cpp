#include "ui/text/SpacedText.h"

#include <algorithm>

namespace holms
{
void SpacedText::AddSpacing(std::array<engine::UIVertex, 4>& verts, float unitsPerPixel,
                            const engine::Vector3& offset)
{
    for (engine::UIVertex& vertex : verts)
        vertex.position = vertex.position * unitsPerPixel + offset;
}

void SpacedText::OnPopulateMesh(engine::VertexHelper& mesh)
{
    mesh.Clear();
    builtText = text;
    if (!font.Get())
        return;
    disableFontTextureRebuiltCallback = true;
    const engine::TextGenerationSettings settings = GetGenerationSettings(GetGenerationExtents());
    const float pivot = engine::HorizontalPivotOf(alignment);
    engine::TextGenerator& generator = GetCachedTextGenerator();
    generator.Populate(text, settings);
    const float requested = static_cast<float>(settings.fontSize);
    const float bestFit = static_cast<float>(generator.GetFontSizeUsedForBestFit());
    const float unitsPerPixel = 1.0f / GetPixelsPerUnit();
    const std::vector<engine::UIVertex>& verts = generator.GetVerts();
    // The generator's last quad is the end of the text, not a character.
    const int glyphs = std::max(0, (generator.GetVertexCount() - 4) / 4);
    const std::vector<engine::UILineInfo>& lines = generator.GetLines();
    for (size_t line = 0; line < lines.size(); ++line)
    {
        const int first = std::clamp(lines[line].startCharIdx, 0, glyphs);
        const int end =
            line + 1 < lines.size() ? std::clamp(lines[line + 1].startCharIdx, first, glyphs) : glyphs;
        // The line's shift keeps it aligned: it takes the best-fit size and is in UI units, while the
        // per-letter step below uses the requested size and is added as it stands.
        const float shift =
            -(pivot * static_cast<float>(end - first - 1) * GetSpacing(bestFit)) * unitsPerPixel;
        for (int k = first; k < end; ++k)
        {
            std::copy_n(verts.begin() + 4 * k, 4, m_TempVerts.begin());
            const engine::Vector3 offset{shift + static_cast<float>(k - first) * GetSpacing(requested), 0.0f,
                                         0.0f};
            AddSpacing(m_TempVerts, unitsPerPixel, offset);
            if (TakeGlyph(k, m_TempVerts))
                mesh.AddUIVertexQuad(m_TempVerts);
        }
    }
    disableFontTextureRebuiltCallback = false;
    SetLayoutDirty();
    OnMeshBuilt();
}

float SpacedText::GetPreferredWidth()
{
    engine::TextGenerator& layout = GetCachedTextGeneratorForLayout();
    const float unitsPerPixel = 1.0f / GetPixelsPerUnit();
    const float width = layout.GetPreferredWidth(text, GetGenerationSettings(engine::Vector2{0.0f, 0.0f}));
    const float step = GetSpacing(static_cast<float>(layout.GetFontSizeUsedForBestFit()));
    const std::vector<engine::UILineInfo>& lines = layout.GetLines();
    float extra = 0.0f;
    for (size_t line = 0; line < lines.size(); ++line)
    {
        // The last line ends at the drawn text's character count, as the mesh was laid out.
        const int end = line + 1 < lines.size() ? lines[line + 1].startCharIdx
                                                : GetCachedTextGenerator().GetCharacterCount();
        extra =
            std::max(extra, static_cast<float>(end - lines[line].startCharIdx - 2) * step * unitsPerPixel);
    }
    return width * unitsPerPixel + extra;
}

}  // namespace holms
