/*
 * Backs the static side of `RenderTexture` with three process-wide stores: the formats marked
 * unsupported, the pool of temporary textures and the active target. Each store is built on first
 * use, and registers a reset hook that empties it. `GetTemporary` makes a texture, runs `Create`
 * on it and hands it to the pool; `Create` consults the unsupported formats, so a format has to be
 * marked before the call it should affect.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine
{
namespace
{
std::set<RenderTextureFormat>& Unsupported()
{
    // The set is on the heap and never deleted, so the pointer the hook captured stays good until
    // the process ends. The initialiser runs once, so the hook is registered once.
    static std::set<RenderTextureFormat>* formats = []
    {
        auto* created = new std::set<RenderTextureFormat>;
        Engine::AddResetHook([created] { created->clear(); });
        return created;
    }();
    return *formats;
}

std::vector<std::unique_ptr<RenderTexture>>& Temporaries()
{
    static std::vector<std::unique_ptr<RenderTexture>>* pool = []
    {
        auto* created = new std::vector<std::unique_ptr<RenderTexture>>;
        Engine::AddResetHook([created] { created->clear(); });
        return created;
    }();
    return *pool;
}
Ref<RenderTexture>& Active()
{
    static Ref<RenderTexture>* active = []
    {
        auto* created = new Ref<RenderTexture>;
        Engine::AddResetHook([created] { *created = nullptr; });
        return created;
    }();
    return *active;
}
}  // namespace

RenderTexture* RenderTexture::GetActive()
{
    return Active().Get();
}

void RenderTexture::SetActive(RenderTexture* texture)
{
    Active() = texture;
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBuffer, RenderTextureFormat format)
{
    auto texture = std::make_unique<RenderTexture>(width, height, depthBuffer, format);
    // The result is not checked: a 0 x 64 request still gives a pooled texture, with `IsCreated`
    // false.
    texture->Create();
    Temporaries().push_back(std::move(texture));
    // The pool holds pointers, so its growth moves those and not the textures; the returned
    // address holds until release or reset.
    return Temporaries().back().get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture)
{
    std::erase_if(Temporaries(), [texture](const std::unique_ptr<RenderTexture>& entry)
                  { return texture && entry.get() == texture; });
}

int RenderTexture::GetTemporaryCount()
{
    return static_cast<int>(Temporaries().size());
}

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
    // Judged afresh on each call; marking a format later does not touch textures already created.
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
