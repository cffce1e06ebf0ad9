#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Sprite.h"

namespace holms
{
class SpacedTextWithIcon;

/// Draws a sprite over the placeholder of a `SpacedTextWithIcon`. It stretches its own rectangle over
/// its parent's, so as a child of the text its `size` (in the text's units) lies on the placeholder.
class InlineTextImage : public engine::Graphic, public engine::ILayoutController
{
public:
    enum class AspectFit : int32_t
    {
        None = 0,
        Expand = 1,
        Shrink = 2,
    };

    /// Which material it is drawn with, as the platform's image chooses.
    enum class MaterialChoice
    {
        Set,                ///< the material set on it
        AlphaSplitDefault,  ///< the canvas's default for sprites with a split alpha texture
        Default,            ///< the UI's default material
    };

    void SetLayoutHorizontal() override { UpdateRectTransform(); }
    void SetLayoutVertical() override { UpdateRectTransform(); }
    void OnRectTransformDimensionsChange() override { UpdateRectTransform(); }
    void OnPopulateMesh(engine::VertexHelper& mesh) override;
    /// The sprite's texture; else the material's main texture; none (the default white) otherwise.
    engine::Texture* GetMainTexture() const override;
    MaterialChoice GetMaterialChoice() const;

    /// `size` from the target's placeholder, its vertices rebuilt, and its rectangle over its parent's.
    void UpdateRectTransform();
    /// The placeholder's rectangle grown by `addSize` and fitted to the sprite; empty without a target
    /// or a placeholder.
    engine::Rect GetSizeRect() const;
    const engine::Rect& GetSize() const { return size; }

    template <class V>
    void Fields(V& v)
    {
        Graphic::Fields(v);
        v("target", target);
        v("sprite", sprite);
        v("addSize", addSize);
        v("fit", fit);
    }

    engine::Ref<SpacedTextWithIcon> target;
    engine::Ref<engine::Sprite> sprite;
    /// Added to the placeholder's width and height (half on each side).
    float addSize = 0.0f;
    AspectFit fit = AspectFit::None;

private:
    bool HasPlaceholder() const;

    engine::Rect size;
};
ENUM_NAMES(InlineTextImage::AspectFit, None, Expand, Shrink)

}  // namespace holms
