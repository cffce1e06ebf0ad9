/*
 * Builds a JSON summary of rendering activity. The effects mask, cameras and renderers are read as
 * they stand at the moment of the call, while blits and shader global writes are reported as the
 * difference from the previous call. Two counters kept in the object make that difference
 * possible, so each Take uses up what it reports, and two readers sharing one object would each
 * see only part of the activity.
 */
#include "rendering/RenderFrameDigest.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/HighlightingRenderer.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "rendering/stencil/StencilSystemRenderer.h"

namespace holms
{
namespace
{
// The value is widened to double before scaling, so the rounding is not done in float precision:
// 1.23456 becomes 1234.56, then 1235, then 1.235.
double Millimetres(float value)
{
    return std::round(static_cast<double>(value) * 1000.0) / 1000.0;
}

// Adds the name at most once per call. An object without the component adds nothing, and neither
// does one whose component is switched off.
template <class T>
void AddIfOn(const engine::GameObject& object, const char* name, nlohmann::json& list)
{
    if (const T* component = object.GetComponent<T>(); component && component->IsActiveAndEnabled())
        list.push_back(name);
}

nlohmann::json Buffers(const engine::Camera& camera, engine::CameraEvent event)
{
    // Starting from an explicit array makes a camera without buffers yield [] instead of null.
    // Each buffer becomes a three-element array, so readers depend on the order name, runs,
    // commands.
    nlohmann::json list = nlohmann::json::array();
    for (const engine::CommandBuffer* buffer : camera.GetCommandBuffers(event))
        list.push_back({buffer->name, buffer->GetExecutionCount(), buffer->GetCommands().size()});
    return list;
}
}  // namespace

nlohmann::json RenderFrameDigest::Take()
{
    nlohmann::json digest;
    digest["mask"] = static_cast<int>(PostProcessingEffect::GetEffectsEnabledMask());

    std::vector<engine::Camera*> cameras;
    for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>())
    {
        if (camera->IsActiveAndEnabled())
            cameras.push_back(camera);
    }
    // The stable sort keeps cameras of equal depth in the order they were found. Cameras A, B and
    // C with depths 0, -1 and 0 come out as B, A, C.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    nlohmann::json cameraList = nlohmann::json::array();
    for (const engine::Camera* camera : cameras)
    {
        const engine::GameObject& object = *camera->GetGameObject();
        nlohmann::json effects = nlohmann::json::array();
        // The order of these four calls fixes the order of the names in the output, whatever the
        // order of the components on the object.
        AddIfOn<engine::HighlightingRenderer>(object, "outline", effects);
        AddIfOn<StencilSystem::StencilSystemRenderer>(object, "stencil", effects);
        AddIfOn<PostProcessingEffect>(object, "screen", effects);
        AddIfOn<engine::PostProcessLayer>(object, "stack", effects);
        cameraList.push_back(
            {{"name", object.GetName()},
             {"effects", std::move(effects)},
             {"beforeImageEffects", Buffers(*camera, engine::CameraEvent::BeforeImageEffectsOpaque)},
             {"afterEverything", Buffers(*camera, engine::CameraEvent::AfterEverything)}});
    }
    digest["cameras"] = std::move(cameraList);

    // The records may have been cleared since the last look; then all of them are new. Only the most
    // recent are kept: the count of every blit says how many of them are new.
    const std::deque<engine::BlitRecord>& blits = engine::Graphics::GetBlitRecords();
    const size_t blitCount = engine::Graphics::GetBlitCount();
    // With 10 seen and a count of 3 now, the subtraction below would wrap around, as both are
    // unsigned; starting again from 0 reports 3 new ones.
    if (blitsSeen > blitCount)
        blitsSeen = 0;
    // The limit keeps the start index below from wrapping. With 400 new blits but 256 records
    // held, the loop starts at 0 and lists 256.
    const size_t newBlits = std::min(blitCount - blitsSeen, blits.size());
    nlohmann::json blitList = nlohmann::json::array();
    for (size_t i = blits.size() - newBlits; i < blits.size(); ++i)
        blitList.push_back(blits[i].shaderName);
    blitsSeen = blitCount;
    digest["blits"] = std::move(blitList);

    const long globalWrites = engine::Shader::GetGlobalWriteCount();
    // A total that went from 40 to 55 gives 15; one that dropped from 40 to 12 was restarted, so
    // all 12 count as new.
    digest["globalWrites"] =
        globalWrites >= globalWritesSeen ? globalWrites - globalWritesSeen : globalWrites;
    globalWritesSeen = globalWrites;

    nlohmann::json renderers = nlohmann::json::array();
    // With no enabled camera nothing was seen, so the list stays an empty array.
    if (!cameras.empty())
    {
        for (const engine::Renderer* renderer : engine::FindObjectsOfType<engine::Renderer>())
        {
            if (!renderer->GetEnabled() || !renderer->GetVisible())
                continue;
            const engine::Vector3 position = renderer->GetTransform()->GetPosition();
            renderers.push_back({renderer->GetGameObject()->GetName(), Millimetres(position.x),
                                 Millimetres(position.y), Millimetres(position.z)});
        }
    }
    digest["renderers"] = std::move(renderers);
    return digest;
}

}  // namespace holms
