/*
 * Turns the widget's fields into generator settings and the generator's quads into the widget's
 * mesh. The generator works in canvas pixels, so positions and preferred sizes are divided by
 * GetPixelsPerUnit on the way back to UI units. Layout questions use a second generator, because
 * every query repopulates the one it runs on and would overwrite the drawn glyphs.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine
{
void Text::SetText(std::string_view value)
{
    if (text == value)
        return;
    // builtText still holds the old string, so NeedsRebuild is true until OnPopulateMesh runs.
    text = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

float Text::GetPixelsPerUnit() const
{
    const Canvas* canvas = GetComponentInParent<Canvas>();
    return canvas && canvas->scaleFactor > 0.0f ? canvas->scaleFactor : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const
{
    TextGenerationSettings settings;
    settings.font = font.Get();
    settings.fontSize = fontSize;
    settings.lineSpacing = lineSpacing;
    settings.textAnchor = alignment;
    settings.richText = supportRichText;
    settings.resizeTextForBestFit = resizeTextForBestFit;
    settings.resizeTextMinSize = resizeTextMinSize;
    settings.resizeTextMaxSize = resizeTextMaxSize;
    settings.horizontalOverflow = horizontalOverflow;
    settings.verticalOverflow = verticalOverflow;
    settings.generationExtents = extents;
    const RectTransform* rect = GetRectTransform();
    settings.pivot = rect ? rect->pivot : Vector2{0.5f, 0.5f};
    settings.scaleFactor = GetPixelsPerUnit();
    settings.color = color;
    return settings;
}

void Text::OnPopulateMesh(VertexHelper& mesh)
{
    mesh.Clear();
    // Recorded before the font check, so a text without a font also stops asking for a rebuild.
    builtText = text;
    if (!font.Get())
        return;
    // FontTextureChanged does nothing while this is set, so a call during Populate cannot dirty
    // the mesh being built.
    disableFontTextureRebuiltCallback = true;
    cachedTextGenerator.Populate(text, GetGenerationSettings(GetRect().GetSize()));
    const float unitsPerPixel = 1.0f / GetPixelsPerUnit();
    const std::vector<UIVertex>& verts = cachedTextGenerator.GetVerts();
    // The generator's last quad is the end of the text, not a character.
    const size_t glyphVerts = verts.size() >= 4 ? verts.size() - 4 : 0;
    std::array<UIVertex, 4> quad;
    for (size_t i = 0; i < glyphVerts; ++i)
    {
        quad[i % 4] = verts[i];
        quad[i % 4].position *= unitsPerPixel;
        if (i % 4 == 3)
            mesh.AddUIVertexQuad(quad);
    }
    disableFontTextureRebuiltCallback = false;
}

float Text::GetPreferredWidth()
{
    // Zero extents mean no limit: nothing is truncated, and a best fit stays at its largest size.
    return cachedTextGeneratorForLayout.GetPreferredWidth(text, GetGenerationSettings(Vector2{0.0f, 0.0f})) /
           GetPixelsPerUnit();
}

float Text::GetPreferredHeight()
{
    // Only the width limits the layout; with height 0 no line is cut, so all of them are measured.
    return cachedTextGeneratorForLayout.GetPreferredHeight(
               text, GetGenerationSettings(Vector2{GetRect().width, 0.0f})) /
           GetPixelsPerUnit();
}

}  // namespace engine
