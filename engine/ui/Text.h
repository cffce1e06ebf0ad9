#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/FieldBounds.h"
#include "engine/core/Ref.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"

namespace engine
{
/// A UI text widget. Nothing is drawn headless, but its glyphs are laid out as the platform would
/// (`TextGenerator`, with the font's box glyphs) into its mesh at the UI's rebuild pass; the layout
/// count says how often the game asked for the widget to be laid out again after a change.
class Text : public Graphic, public ILayoutElement
{
public:
    template <class V>
    void Fields(V& v)
    {
        Graphic::Fields(v);
        v("text", text);
        v("font", font);
        v("fontSize", fontSize);
        v("lineSpacing", lineSpacing);
        v("alignment", alignment);
        v("supportRichText", supportRichText);
        v("resizeTextForBestFit", resizeTextForBestFit);
        v("resizeTextMinSize", resizeTextMinSize);
        v("resizeTextMaxSize", resizeTextMaxSize);
        v("horizontalOverflow", horizontalOverflow);
        v("verticalOverflow", verticalOverflow);
    }
    /// A best fit lays the text out at every size from the largest down.
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("fontSize", fontSize, 0, kMaxFontSize);
        bounds("resizeTextMinSize", resizeTextMinSize, 0, kMaxFontSize);
        bounds("resizeTextMaxSize", resizeTextMaxSize, 0, kMaxFontSize);
    }
    static constexpr int32_t kMaxFontSize = 1000;

    const std::string& GetText() const { return text; }
    /// A new text lays the glyphs out again at the next rebuild pass.
    void SetText(std::string_view value);

    /// Drops the cached layout of the text and lays the widget's rectangle out at once.
    void RebuildLayoutNow() { ++layoutRebuildCount; }
    int GetLayoutRebuildCount() const { return layoutRebuildCount; }
    /// The font's glyph texture was rebuilt: the text rebuilds its glyphs (counted headless), unless
    /// it is building its mesh right now.
    void FontTextureChanged()
    {
        if (disableFontTextureRebuiltCallback)
            return;
        ++fontTextureChangedCount;
        SetVerticesDirty();
    }
    int GetFontTextureChangedCount() const { return fontTextureChangedCount; }

    /// Generator pixels per UI unit: the scale factor of the canvas above it, 1 without one.
    float GetPixelsPerUnit() const;
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
    /// The generator of the drawn glyphs, and the one that answers layout questions.
    TextGenerator& GetCachedTextGenerator() { return cachedTextGenerator; }
    TextGenerator& GetCachedTextGeneratorForLayout() { return cachedTextGeneratorForLayout; }

    void OnPopulateMesh(VertexHelper& mesh) override;
    bool NeedsRebuild() const override { return text != builtText; }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() override { return 0.0f; }
    /// The widest line unwrapped, in UI units.
    float GetPreferredWidth() override;
    float GetFlexibleWidth() override { return -1.0f; }
    float GetMinHeight() override { return 0.0f; }
    /// The lines' height at the rectangle's width, in UI units.
    float GetPreferredHeight() override;
    float GetFlexibleHeight() override { return -1.0f; }
    int GetLayoutPriority() override { return 0; }

    std::string text;
    /// None draws nothing.
    Ref<Font> font;
    int32_t fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int32_t resizeTextMinSize = 10;
    int32_t resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

protected:
    /// Set while a mesh is being built, so a font texture rebuild then does not ask for another.
    bool disableFontTextureRebuiltCallback = false;
    /// The text the last mesh was built from.
    std::string builtText;

private:
    TextGenerator cachedTextGenerator;
    TextGenerator cachedTextGeneratorForLayout;
    int layoutRebuildCount = 0;
    int fontTextureChangedCount = 0;
};

}  // namespace engine
