#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/math/Color.h"

namespace engine
{
/// A texture asset of the render stand-in: a name, a size in texels and, when set, its pixels (rows
/// bottom first) that can be sampled. Owned by whoever made it; a texture of the content folder is a
/// data asset, owned by the resource store, and its pixels are 8-bit RGBA written as hex digits, one
/// string per row from the bottom, two digits a channel:
///
///     { "type": "Texture", "fields": { "width": 2, "height": 2,
///       "pixels": [ "FF0000FF00FF00FF",
///                   "0000FFFF80808080" ] } }
///
/// A file whose size is not a texture size, whose rows do not fill it or whose digits are not hex gets
/// one logged error naming the texture and what is wrong, and the texture is left empty (0 × 0, no
/// pixels), which samples as clear.
class Texture : public DataAsset
{
public:
    /// The largest width or height a texture file may give.
    static constexpr int kMaxContentSize = 4096;

    Texture() { SetName("Texture"); }
    explicit Texture(std::string textureName, int textureWidth = 0, int textureHeight = 0)
        : width(textureWidth), height(textureHeight)
    {
        SetName(std::move(textureName));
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

    template <class V>
    void Fields(V& v)
    {
        v("width", width);
        v("height", height);
        v("pixels", storedRows);
    }
    /// The stored rows become the pixels; bad ones are logged and leave the texture empty.
    void OnAfterDeserialize();
    /// The pixels become the stored rows.
    void OnBeforeSerialize();

protected:
    /// For textures without pixels of their own (render textures).
    void SetSize(int textureWidth, int textureHeight)
    {
        width = textureWidth;
        height = textureHeight;
    }

private:
    /// What is wrong with the stored rows, or empty when they fill the texture.
    std::string ReadStoredRows();

    std::vector<Color> pixels;
    // The content form's rows: read into `pixels` and written from them.
    std::vector<std::string> storedRows;
    int width = 0;
    int height = 0;
};

}  // namespace engine
