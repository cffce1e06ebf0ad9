#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine
{
/// A UI text widget. Nothing is drawn or laid out headless: the text is what the game wrote, and the
/// layout count says how often the game asked for the widget to be laid out again after a change.
class Text : public Graphic
{
public:
    template <class V>
    void Fields(V& v)
    {
        Graphic::Fields(v);
        v("text", text);
    }

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { text = value; }

    /// Drops the cached layout of the text and lays the widget's rectangle out at once.
    void RebuildLayoutNow() { ++layoutRebuildCount; }
    int GetLayoutRebuildCount() const { return layoutRebuildCount; }
    /// The font's glyph texture was rebuilt: the text rebuilds its glyphs (counted headless).
    void FontTextureChanged() { ++fontTextureChangedCount; }
    int GetFontTextureChangedCount() const { return fontTextureChangedCount; }

    std::string text;

private:
    int layoutRebuildCount = 0;
    int fontTextureChangedCount = 0;
};

}  // namespace engine
