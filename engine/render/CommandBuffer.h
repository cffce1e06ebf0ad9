#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine
{
/// Where a command draws or reads: a texture, a temporary texture by property id, or the camera's own
/// image (neither set).
struct RenderTargetIdentifier
{
    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(Texture* target)
        : texture(target) {}  // NOLINT: implicit like the id it stands for
    RenderTargetIdentifier(int propertyId) : nameId(propertyId) {}  // NOLINT

    bool IsCameraTarget() const { return nameId == 0 && !texture.GetObjectId().index; }
    friend bool operator==(const RenderTargetIdentifier& a, const RenderTargetIdentifier& b)
    {
        return a.nameId == b.nameId && a.texture.GetObjectId() == b.texture.GetObjectId();
    }

    int nameId = 0;
    Ref<Texture> texture;
};

/// A list of rendering commands a camera runs at one point of its frame. The stand-in records the
/// commands in order (see `GetCommands`) and counts how often the camera ran the list; nothing is drawn.
class CommandBuffer
{
public:
    enum class Kind
    {
        SetRenderTarget,
        ClearRenderTarget,
        DrawRenderer,
        GetTemporaryRT,
        ReleaseTemporaryRT,
        Blit,
        SetGlobalFloat,
    };

    struct Command
    {
        Kind kind = Kind::SetRenderTarget;
        RenderTargetIdentifier target;
        RenderTargetIdentifier source;
        Ref<Material> material;
        Ref<Renderer> renderer;
        int submeshIndex = 0;
        int nameId = 0;
        int width = 0;
        int height = 0;
        int depth = 0;
        FilterMode filter = FilterMode::Point;
        RenderTextureFormat format = RenderTextureFormat::ARGB32;
        float value = 0.0f;
        Color color;
        bool clearDepth = false;
        bool clearColor = false;
    };

    CommandBuffer() = default;
    explicit CommandBuffer(std::string bufferName) : name(std::move(bufferName)) {}

    void Clear() { commands.clear(); }
    void SetRenderTarget(const RenderTargetIdentifier& target);
    void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color);
    void DrawRenderer(Renderer* renderer, Material* material, int submeshIndex);
    void GetTemporaryRT(int nameId, int width, int height, int depth, FilterMode filter,
                        RenderTextureFormat format,
                        RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
    void ReleaseTemporaryRT(int nameId);
    /// Copies the source into the target, through the material when one is given.
    void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& target,
              Material* material = nullptr);
    void SetGlobalFloat(int nameId, float value);

    const std::vector<Command>& GetCommands() const { return commands; }
    /// How often a camera has run this list.
    int GetExecutionCount() const { return executions; }
    void MarkExecuted() { ++executions; }

    std::string name;

private:
    std::vector<Command> commands;
    int executions = 0;
};

}  // namespace engine
