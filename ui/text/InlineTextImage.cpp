/*
 * Places a sprite on the gap that a text leaves for it. Layout passes and dimension changes call
 * UpdateRectTransform, which stores the fitted rectangle in size and marks the vertices dirty;
 * OnPopulateMesh later draws one quad from that stored size, so a changed target, sprite or fit
 * shows only after another update.
 */
#include "ui/text/InlineTextImage.h"

#include <array>

#include "engine/render/Shader.h"
#include "engine/ui/RectTransform.h"
#include "ui/text/SpacedTextWithIcon.h"

namespace holms
{
bool InlineTextImage::HasPlaceholder() const
{
    const SpacedTextWithIcon* text = target.Get();
    return text && text->quad.size() == 4;
}

void InlineTextImage::UpdateRectTransform()
{
    size = GetSizeRect();
    SetVerticesDirty();
    if (engine::RectTransform* rect = GetRectTransform())
        rect->StretchOverParent();
}

engine::Rect InlineTextImage::GetSizeRect() const
{
    if (!HasPlaceholder())
        return engine::Rect();
    const std::vector<engine::Vector3>& quad = target.Get()->quad;
    // Corner 0 is the top left and corner 2 the bottom right, with y pointing up.
    const float xMin = quad[0].x;
    const float yMax = quad[0].y;
    const float xMax = quad[2].x;
    const float yMin = quad[2].y;
    // Half of addSize moves the lower left corner out and the whole is added to the extent, so the
    // centre stays where it was.
    engine::Rect rect(xMin - addSize / 2.0f, yMin - addSize / 2.0f, (xMax - xMin) + addSize,
                      (yMax - yMin) + addSize);
    const engine::Sprite* icon = sprite.Get();
    // Without a sprite (or one without a size) there is no aspect to fit: the placeholder's rectangle
    // stands.
    if (fit == AspectFit::None || !icon || icon->width <= 0.0f || icon->height <= 0.0f || rect.height == 0.0f)
        return rect;
    const float spriteAspect = icon->width / icon->height;
    const float rectAspect = rect.width / rect.height;
    const bool wider = spriteAspect > rectAspect;
    // Expand covers the placeholder and Shrink stays within it. For a 2:1 sprite on a 10 by 10
    // placeholder, Expand gives 20 by 10 and Shrink 10 by 5. Only the extent changes, so the lower
    // left corner stays put.
    if ((fit == AspectFit::Expand) == wider)
        rect.width = spriteAspect * rect.height;
    else
        rect.height = rect.width / spriteAspect;
    return rect;
}

void InlineTextImage::OnPopulateMesh(engine::VertexHelper& mesh)
{
    mesh.Clear();
    if (!HasPlaceholder())
        return;
    const engine::Vector4 uv = sprite.Get() ? sprite.Get()->outerUV : engine::Vector4{0.0f, 0.0f, 0.0f, 0.0f};
    // The corners run from the lower left by way of the upper left; uv holds the minimum in x and
    // y and the maximum in z and w.
    const std::array<engine::UIVertex, 4> corners{
        engine::UIVertex{{size.GetXMin(), size.GetYMin(), 0.0f}, color, {uv.x, uv.y}},
        engine::UIVertex{{size.GetXMin(), size.GetYMax(), 0.0f}, color, {uv.x, uv.w}},
        engine::UIVertex{{size.GetXMax(), size.GetYMax(), 0.0f}, color, {uv.z, uv.w}},
        engine::UIVertex{{size.GetXMax(), size.GetYMin(), 0.0f}, color, {uv.z, uv.y}},
    };
    mesh.AddUIVertexQuad(corners);
}

engine::Texture* InlineTextImage::GetMainTexture() const
{
    if (const engine::Sprite* icon = sprite.Get())
        return icon->texture.Get();
    if (const engine::Material* drawnWith = material.Get())
        return drawnWith->GetTexture(engine::Shader::PropertyToID("_MainTex"));
    return nullptr;
}

InlineTextImage::MaterialChoice InlineTextImage::GetMaterialChoice() const
{
    // A material set explicitly comes before the sprite's needs, even if the sprite has a split
    // alpha texture.
    if (material.Get())
        return MaterialChoice::Set;
    if (const engine::Sprite* icon = sprite.Get(); icon && icon->alphaSplitTexture.Get())
        return MaterialChoice::AlphaSplitDefault;
    return MaterialChoice::Default;
}

}  // namespace holms
