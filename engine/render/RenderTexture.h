#pragma once

#include <string>

#include "engine/content/EnumNames.h"
#include "engine/render/Texture.h"

namespace engine
{
enum class RenderTextureFormat
{
    ARGB32,
    Depth,
    ARGBHalf,
    RFloat,
    RHalf,
    R8,
};
ENUM_NAMES(RenderTextureFormat, ARGB32, Depth, ARGBHalf, RFloat, RHalf, R8)

enum class FilterMode
{
    Point,
    Bilinear,
    Trilinear,
};

enum class TextureWrapMode
{
    Repeat,
    Clamp,
};

enum class RenderTextureReadWrite
{
    Default,
    Linear,
    sRGB,
};

/// A texture the render stand-in "draws" into: its size, depth bits, format and sampling settings are
/// kept so the game's choices can be read back; nothing is rasterised. `Create` makes the (pretend) GPU
/// surface and fails for a size that is not positive or a format the device does not support.
class RenderTexture : public Texture
{
public:
    RenderTexture(int textureWidth, int textureHeight, int depthBits, RenderTextureFormat textureFormat,
                  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);

    bool Create();
    void Release() { created = false; }
    bool IsCreated() const { return created; }
    /// A new size; a created texture is released first, so its surface is made again at that size by
    /// the next `Create`.
    void SetSize(int textureWidth, int textureHeight)
    {
        Release();
        Texture::SetSize(textureWidth, textureHeight);
    }

    int GetDepth() const { return depth; }
    RenderTextureFormat GetFormat() const { return format; }
    RenderTextureReadWrite GetReadWrite() const { return readWrite; }

    int antiAliasing = 1;
    FilterMode filterMode = FilterMode::Bilinear;
    bool useMipMap = false;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    /// A texture from the pool of temporary textures, created, owned by the pool until
    /// `ReleaseTemporary` (or `Engine::Reset`); its handles read none once released.
    static RenderTexture* GetTemporary(int width, int height, int depthBuffer = 0,
                                       RenderTextureFormat format = RenderTextureFormat::ARGB32);
    /// Gives a temporary texture back; nothing for null or for a texture that is not the pool's.
    static void ReleaseTemporary(RenderTexture* texture);
    /// Temporary textures handed out and not released.
    static int GetTemporaryCount();

    /// The render target that `Texture2D::ReadPixels` reads; none for the screen. Back to none at
    /// `Engine::Reset`.
    static RenderTexture* GetActive();
    static void SetActive(RenderTexture* texture);

    /// Whether the device can render into a format. All formats until a test says otherwise; back to all
    /// at `Engine::Reset`.
    static bool SupportsRenderTextureFormat(RenderTextureFormat value);
    static void SetFormatSupported(RenderTextureFormat value, bool supported);

private:
    int depth = 0;
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
    RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default;
    bool created = false;
};

}  // namespace engine
