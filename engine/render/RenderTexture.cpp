#include "engine/render/RenderTexture.h"

#include <set>

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
std::set<RenderTextureFormat>& Unsupported()
{
    static std::set<RenderTextureFormat>* formats = []
    {
        auto* created = new std::set<RenderTextureFormat>;
        Engine::AddResetHook([created] { created->clear(); });
        return created;
    }();
    return *formats;
}
}  // namespace

RenderTexture::RenderTexture(int textureWidth, int textureHeight, int depthBits,
                             RenderTextureFormat textureFormat, RenderTextureReadWrite textureReadWrite)
    : Texture("RenderTexture", textureWidth, textureHeight),
      depth(depthBits),
      format(textureFormat),
      readWrite(textureReadWrite)
{
}

bool RenderTexture::Create()
{
    created = GetWidth() > 0 && GetHeight() > 0 && SupportsRenderTextureFormat(format);
    return created;
}

bool RenderTexture::SupportsRenderTextureFormat(RenderTextureFormat value)
{
    return Unsupported().count(value) == 0;
}

void RenderTexture::SetFormatSupported(RenderTextureFormat value, bool supported)
{
    if (supported)
        Unsupported().erase(value);
    else
        Unsupported().insert(value);
}

}  // namespace engine
