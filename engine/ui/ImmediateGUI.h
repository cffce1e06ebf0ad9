#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine
{
/// The immediate-mode drawing pass over the finished frame. Nothing is drawn headless: each request is
/// recorded for the frame it was made in, and the list starts empty on the next frame.
class ImmediateGUI
{
public:
    struct TextureDraw
    {
        /// In screen pixels, (0, 0) at the top-left corner.
        Rect position;
        Ref<Texture> texture;
        int frame = 0;
    };

    /// Draws the texture stretched over the rectangle.
    static void DrawTexture(const Rect& position, Texture* texture);
    /// What this frame has drawn so far.
    static std::vector<TextureDraw> GetDrawsThisFrame();
};

}  // namespace engine
