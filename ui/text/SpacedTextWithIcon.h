#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/text/SpacedText.h"

namespace holms
{
class InlineTextImage;

/// A spaced text in which a placeholder character is cut out of the mesh and its rectangle handed to an
/// `InlineTextImage`, which draws an icon there. Its glyphs are laid out at its preferred width, so a
/// line never wraps because of the spacing.
class SpacedTextWithIcon : public SpacedText
{
public:
    template <class V>
    void Fields(V& v)
    {
        SpacedText::Fields(v);
        v("inlineTextImage", inlineTextImage);
        v("WATCH_SPECIAL", WATCH_SPECIAL);
    }

    /// Optional.
    engine::Ref<InlineTextImage> inlineTextImage;
    /// The placeholder: one character (its first byte is compared); empty for none.
    std::string WATCH_SPECIAL;
    /// The corners of the last placeholder laid out (top-left, top-right, bottom-right, bottom-left), in
    /// the text's UI units; empty while the text has none.
    std::vector<engine::Vector3> quad;

protected:
    engine::Vector2 GetGenerationExtents() override
    {
        return {SpacedText::GetPreferredWidth(), GetRect().height};
    }
    bool TakeGlyph(int index, const std::array<engine::UIVertex, 4>& glyph) override;
    void OnMeshBuilt() override;

private:
    bool placeholderLaidOut = false;
};

}  // namespace holms
