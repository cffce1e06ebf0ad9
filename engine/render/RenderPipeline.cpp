/*
 * Runs the camera phase of a frame and owns the textures it uses. `Install` hooks `RenderFrame` to
 * the frame driver; it sorts the active cameras by depth and hands each to `RenderCamera`, which
 * fires the callbacks, marks command buffers as executed and passes the image through its stages
 * into the output. The textures sit in a map keyed by the camera's instance id, filled when a
 * camera is first rendered and emptied at an engine reset. `GetCameraImage` and `GetCameraOutput`
 * just look them up there.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/WalkOrderedListOf.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine
{
namespace
{
// `image` feeds the chain and `output` ends it. `ping` and `pong` hold the results in between, so
// that no stage reads the texture it is writing.
struct CameraTextures
{
    std::unique_ptr<RenderTexture> image;
    std::unique_ptr<RenderTexture> output;
    std::unique_ptr<RenderTexture> ping;
    std::unique_ptr<RenderTexture> pong;
};

// `hook` is 0 while the pipeline is not installed. An engine reset clears the textures but leaves
// the hook as it is.
struct PipelineState
{
    std::map<int32_t, CameraTextures> cameras;
    int hook = 0;
};

// Made on first use and never deleted, so the pointer held by the reset hook stays valid until the
// process ends.
PipelineState& GetPipelineState()
{
    static PipelineState* state = []
    {
        auto* created = new PipelineState;
        Engine::AddResetHook([created] { created->cameras.clear(); });
        return created;
    }();
    return *state;
}

// Keeps the texture while its size matches the camera's. Otherwise the old one is destroyed, so a
// pointer got from `GetCameraImage` or `GetCameraOutput` must not be held across a size change or
// an engine reset.
void Fit(std::unique_ptr<RenderTexture>& texture, const Camera& camera, const char* name)
{
    const int width = camera.GetPixelWidth();
    const int height = camera.GetPixelHeight();
    if (texture && texture->GetWidth() == width && texture->GetHeight() == height)
        return;
    texture = std::make_unique<RenderTexture>(width, height, 24, RenderTextureFormat::ARGB32);
    texture->SetName(name);
    texture->Create();
}

/// The enabled behaviours of an object that take part in camera frames, in component order.
std::vector<CameraCallbacks*> CallbacksOf(const GameObject& object)
{
    std::vector<CameraCallbacks*> found;
    for (int i = 0; i < object.GetComponentCount(); ++i)
    {
        Component* component = object.GetComponentAt(i);
        auto* callbacks = CastComponent<CameraCallbacks>(component);
        if (!callbacks)
            continue;
        // The enabled state is read through `Behaviour`, so a component that has the callbacks
        // without being a behaviour is left out.
        auto* behaviour = CastComponent<Behaviour>(component);
        if (behaviour && behaviour->IsActiveAndEnabled())
            found.push_back(callbacks);
    }
    return found;
}

// Marking is all the execution a buffer gets here; its contents are not replayed.
void RunBuffers(const Camera& camera, CameraEvent event)
{
    for (CommandBuffer* buffer : camera.GetCommandBuffers(event))
        buffer->MarkExecuted();
}
}  // namespace

void RenderPipeline::RenderFrame()
{
    std::vector<Camera*> cameras;
    for (Component* component : Camera::Registry().InWalkOrder())
    {
        auto* camera = static_cast<Camera*>(component);
        if (camera->IsActiveAndEnabled())
            cameras.push_back(camera);
    }
    // The stable sort keeps walk order among equal depths: depths 1, 0, 1 render as second, first,
    // third.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // A callback of one camera may destroy or disable a later one. Handles read null once their
    // object is gone, and each camera is checked again just before its turn.
    std::vector<Ref<Camera>> handles(cameras.begin(), cameras.end());
    for (const Ref<Camera>& camera : handles)
    {
        if (Camera* live = camera.Get(); live && live->IsActiveAndEnabled())
            RenderCamera(*live);
    }
}

void RenderPipeline::RenderCamera(Camera& camera)
{
    Camera::SetCurrent(&camera);
    GameObject* cameraObject = camera.GetGameObject();
    if (cameraObject)
    {
        // The callbacks are gathered afresh for each step, so a behaviour that is disabled during
        // `OnPreCull` gets no `OnPreRender`.
        for (CameraCallbacks* callbacks : CallbacksOf(*cameraObject))
            callbacks->OnPreCull(camera);
    }

    // Gathered after `OnPreCull`, so renderers switched on or off there already count for this
    // camera.
    std::vector<Renderer*> visible;
    for (Component* component : Renderer::Registry().InWalkOrder())
    {
        auto* renderer = static_cast<Renderer*>(component);
        if (renderer->GetEnabled() && renderer->GetVisible() &&
            renderer->GetGameObject()->GetActiveInHierarchy())
            visible.push_back(renderer);
    }
    for (Renderer* renderer : visible)
    {
        for (CameraCallbacks* callbacks : CallbacksOf(*renderer->GetGameObject()))
            callbacks->OnWillRenderObject(camera);
    }

    if (cameraObject)
    {
        for (CameraCallbacks* callbacks : CallbacksOf(*cameraObject))
            callbacks->OnPreRender(camera);
    }
    RunBuffers(camera, CameraEvent::BeforeImageEffectsOpaque);

    // The first render of a camera creates its entry. References into a `std::map` survive later
    // insertions, so this one holds even if another camera's entry is added meanwhile.
    CameraTextures& textures = GetPipelineState().cameras[camera.GetInstanceID()];
    Fit(textures.image, camera, "CameraImage");
    Fit(textures.output, camera, "CameraOutput");
    Fit(textures.ping, camera, "CameraImagePing");
    Fit(textures.pong, camera, "CameraImagePong");

    if (cameraObject)
    {
        for (CameraCallbacks* callbacks : CallbacksOf(*cameraObject))
            callbacks->OnPostRender(camera);
    }

    std::vector<CameraCallbacks*> stages;
    if (cameraObject)
    {
        for (CameraCallbacks* callbacks : CallbacksOf(*cameraObject))
        {
            if (callbacks->HasImageStage())
                stages.push_back(callbacks);
        }
    }
    // Without stages the loop below does nothing, so the output is filled here.
    if (stages.empty())
        Graphics::Blit(textures.image.get(), textures.output.get());
    RenderTexture* source = textures.image.get();
    for (size_t i = 0; i < stages.size(); ++i)
    {
        // The last stage writes the output and earlier ones alternate. Three stages run image to
        // ping, ping to pong, pong to output; a single one goes straight from image to output.
        RenderTexture* destination = i + 1 == stages.size()          ? textures.output.get()
                                     : source == textures.ping.get() ? textures.pong.get()
                                                                     : textures.ping.get();
        stages[i]->OnRenderImage(camera, *source, *destination);
        source = destination;
    }
    RunBuffers(camera, CameraEvent::AfterEverything);
    Camera::SetCurrent(nullptr);
}

void RenderPipeline::Install()
{
    PipelineState& state = GetPipelineState();
    // A second hook would render every camera twice per frame.
    if (state.hook == 0)
        state.hook = FrameDriver::render.Add([] { RenderFrame(); }, 0, "RenderPipeline");
}

void RenderPipeline::Uninstall()
{
    PipelineState& state = GetPipelineState();
    if (state.hook != 0)
        FrameDriver::render.Remove(state.hook);
    // Back to 0, so that `Install` can add the hook again.
    state.hook = 0;
}

RenderTexture* RenderPipeline::GetCameraImage(const Camera& camera)
{
    // `find` adds no entry for a camera that was not rendered, as the index operator would.
    auto found = GetPipelineState().cameras.find(camera.GetInstanceID());
    return found == GetPipelineState().cameras.end() ? nullptr : found->second.image.get();
}

RenderTexture* RenderPipeline::GetCameraOutput(const Camera& camera)
{
    auto found = GetPipelineState().cameras.find(camera.GetInstanceID());
    return found == GetPipelineState().cameras.end() ? nullptr : found->second.output.get();
}

}  // namespace engine
