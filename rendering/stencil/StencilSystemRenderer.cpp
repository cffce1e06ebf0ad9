/*
 * Runs the masks of one camera and holds what all stencil cameras share: three materials and the
 * list of cameras in use. OnEnable creates the shared materials, checks platform support, attaches
 * one command buffer to the camera and registers that camera. From then on OnPreRender refills the
 * same buffer before each render, and OnDisable undoes the attachment and the registration.
 * StencilRenderer asks IsUsingCamera whether a camera's drawing counts.
 */
#include "rendering/stencil/StencilSystemRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "rendering/stencil/ShaderPropertyID.h"

namespace holms::StencilSystem
{
namespace
{
struct SharedState
{
    std::array<std::unique_ptr<engine::Material>, 3> materials;
    std::vector<engine::Ref<engine::Camera>> cameras;
    bool initialized = false;
};

SharedState& Shared()
{
    // Allocated once and not deleted, so the pointer held by the reset hook stays valid. The hook
    // empties the state in place, and the next Initialize builds the materials again.
    static SharedState* state = []
    {
        auto* created = new SharedState;
        engine::Engine::AddResetHook([created] { *created = SharedState(); });
        return created;
    }();
    return *state;
}
}  // namespace

bool StencilSystemRenderer::CheckSupported(bool verbose)
{
    bool supported = true;
    // Records a failure without returning, so one verbose run reports every unsupported feature
    // instead of just the first.
    auto fail = [&](const std::string& message)
    {
        supported = false;
        if (verbose)
            engine::LogError(message);
    };
    if (!engine::Graphics::SupportsImageEffects())
        fail("StencilSystem : Image effects is not supported on this platform!");
    if (!engine::RenderTexture::SupportsRenderTextureFormat(engine::RenderTextureFormat::RFloat))
        fail("StencilSystem : RenderTextureFormat.RFloat is not supported on this platform!");
    if (!engine::Shader::IsSupported(opaqueShaderName))
        fail("StencilSystem : StencilOpaque shader is not supported on this platform!");
    if (!engine::Shader::IsSupported(transparentShaderName))
        fail("StencilSystem : StencilTransparent shader is not supported on this platform!");
    for (const char* path : shaderPaths)
    {
        if (!engine::Shader::IsSupported(path))
            fail(std::string("StencilSystem : Shader '") + path + "' is not supported on this platform!");
    }
    return supported;
}

std::string StencilSystemRenderer::GetStencilTextureName(StencilGroup group)
{
    return ShaderPropertyID::GetStencilTextureName(group);
}

bool StencilSystemRenderer::IsUsingCamera(const engine::Camera* camera)
{
    // A reference whose camera is gone also yields null, so a null argument could otherwise match
    // a dead entry.
    if (!camera)
        return false;
    const auto& cameras = Shared().cameras;
    return std::any_of(cameras.begin(), cameras.end(),
                       [camera](const engine::Ref<engine::Camera>& used) { return used.Get() == camera; });
}

void StencilSystemRenderer::SetKeyword(engine::Material* material, const char* keyword, bool state)
{
    if (!material || material->IsKeywordEnabled(keyword) == state)
        return;
    if (state)
        material->EnableKeyword(keyword);
    else
        material->DisableKeyword(keyword);
}

void StencilSystemRenderer::Initialize()
{
    SharedState& shared = Shared();
    if (shared.initialized)
        return;
    // The order of shaderPaths must match BLUR, CUT and COMP, which index this array.
    for (size_t i = 0; i < shaderPaths.size(); ++i)
        shared.materials[i] = std::make_unique<engine::Material>(shaderPaths[i]);
    shared.initialized = true;
}

// Gives null for an index outside 0 to 2, and also before Initialize, while the slots are still
// empty.
engine::Material* StencilSystemRenderer::GetSharedMaterial(int index)
{
    if (index < 0 || index >= static_cast<int>(shaderPaths.size()))
        return nullptr;
    return Shared().materials[static_cast<size_t>(index)].get();
}

engine::Material* StencilSystemRenderer::cutMaterial()
{
    return Shared().initialized ? Shared().materials[CUT].get() : nullptr;
}

void StencilSystemRenderer::OnEnable()
{
    // Has to come before the groups are enabled, since they copy the shared materials.
    Initialize();
    if (!CheckSupported(true))
    {
        engine::LogError(
            "StencilSystem : Stencil System has been disabled due to unsupported Engine features on the "
            "current "
            "platform!",
            this);
        SetEnabled(false);
        return;
    }
    renderBuffer = std::make_unique<engine::CommandBuffer>(renderBufferName);
    cam = GetComponent<engine::Camera>();
    engine::Camera* camera = cam.Get();
    if (!camera)
    {
        // Without a camera there is no frame to draw the masks in; the component stays idle.
        engine::LogError("StencilSystem : No camera on the object.", this);
        return;
    }
    // Adds the depth flag and keeps the modes already requested on this camera.
    camera->depthTextureMode |= engine::DepthTextureDepth;
    // The camera is handed a raw pointer to a buffer owned here. It is attached once; later frames
    // only change its contents.
    camera->AddCommandBuffer(queue, renderBuffer.get());
    for (StencilGroupRenderer& group : groupRenderers)
        group.OnEnable(*camera);
    // Keeps a camera from being listed twice.
    if (!IsUsingCamera(camera))
        Shared().cameras.emplace_back(camera);
}

void StencilSystemRenderer::OnDisable()
{
    engine::Camera* camera = cam.Get();
    // Also sweeps out entries whose camera no longer exists.
    std::erase_if(Shared().cameras, [camera](const engine::Ref<engine::Camera>& used)
                  { return !used || used.Get() == camera; });
    for (StencilGroupRenderer& group : groupRenderers)
        group.OnDisable();
    // Detach before the reset below, or the camera would be left with a pointer to a freed buffer.
    // The buffer is null when OnEnable stopped at the support check.
    if (camera && renderBuffer)
        camera->RemoveCommandBuffer(queue, renderBuffer.get());
    renderBuffer.reset();
}

void StencilSystemRenderer::OnPreRender(engine::Camera& camera)
{
    if (!renderBuffer || cam.Get() != &camera)
        return;
    // Textures are fitted to the camera first, so the commands recorded below refer to the current
    // ones.
    for (StencilGroupRenderer& group : groupRenderers)
        group.OnPreRender();
    // Without this, each frame's commands would pile up behind those of the frames before.
    renderBuffer->Clear();
    for (StencilGroupRenderer& group : groupRenderers)
        group.RebuildCommandBuffer(*renderBuffer);
}

void StencilSystemRenderer::OnRenderImage(engine::Camera& /*camera*/, engine::RenderTexture& source,
                                          engine::RenderTexture& destination)
{
    // With no masks to show, the picture is passed on unchanged.
    if (!_debugRenderStencil || groupRenderers.empty())
    {
        engine::Graphics::Blit(&source, &destination);
        return;
    }
    const engine::RenderTexture* input = &source;
    for (const StencilGroupRenderer& group : groupRenderers)
    {
        engine::Graphics::Blit(input, &destination, group.GetCompMaterial());
        input = &destination;
    }
}

}  // namespace holms::StencilSystem
