#include "ui/text/SpacedTextWithIcon.h"

#include "engine/ui/CanvasUpdateRegistry.h"
#include "ui/text/InlineTextImage.h"

namespace holms
{
bool SpacedTextWithIcon::TakeGlyph(int index, const std::array<engine::UIVertex, 4>& glyph)
{
    if (index == 0)
        placeholderLaidOut = false;
    if (WATCH_SPECIAL.empty() || index < 0 || static_cast<size_t>(index) >= text.size() ||
        text[static_cast<size_t>(index)] != WATCH_SPECIAL[0])
        return true;
    // A later placeholder takes the icon from an earlier one.
    quad.resize(4);
    for (size_t corner = 0; corner < 4; ++corner)
        quad[corner] = glyph[corner].position;
    placeholderLaidOut = true;
    return false;
}

void SpacedTextWithIcon::OnMeshBuilt()
{
    // A text without a placeholder has no icon: keeping the old corners would leave the icon drawn over
    // whatever now stands where the placeholder was.
    if (!placeholderLaidOut)
        quad.clear();
    placeholderLaidOut = false;
    if (InlineTextImage* image = inlineTextImage.Get())
        engine::CanvasUpdateRegistry::MarkLayoutForRebuild(image->GetRectTransform());
}

}  // namespace holms
