#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine
{
/// A texture asset of the render stand-in: a name, a size in texels and, when set, its pixels (rows
/// bottom first) that can be sampled. Owned by whoever made or loaded it.
class Texture : public Object
{
public:
    Texture() = default;
    explicit Texture(std::string textureName, int textureWidth = 0, int textureHeight = 0)
        : Object(std::move(textureName)), width(textureWidth), height(textureHeight)
    {
    }

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

    /// Gives the texture a size and its pixels, width × height of them, row by row from the bottom.
    /// Another count is refused with a logged error.
    void SetPixels(int textureWidth, int textureHeight, std::vector<Color> texels);
    bool HasPixels() const { return !pixels.empty(); }
    /// The texel at (x, y) from the bottom-left, both clamped into the texture; clear without pixels.
    Color GetPixel(int x, int y) const;
    /// The bilinear sample at (u, v), both clamped to 0..1, with texel centres at (i + 0.5) / size;
    /// clear without pixels.
    Color GetPixelBilinear(float u, float v) const;

protected:
    /// For textures without pixels of their own (render textures).
    void SetSize(int textureWidth, int textureHeight)
    {
        width = textureWidth;
        height = textureHeight;
    }

private:
    std::vector<Color> pixels;
    int width = 0;
    int height = 0;
};

}  // namespace engine
