/*
 * Moves the ocean's waves along with a chosen clock and answers where the water surface lies at a
 * world point. `Start` and the lighting code load the material's wave settings into
 * `materialSettings`; each `Scroll` then advances `absoluteWaveOffset`, hands it to the shader and
 * lets the sampler pick it up, so heights worked out here follow the drawn waves. The height
 * queries add the ocean object's own height to the sampler's wave offset, and fall back to the
 * point asked about while there is no material.
 */
#include "rendering/buoyancy/WorldBouyancyController.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
namespace
{
const engine::Vector3 kUp(0.0f, 1.0f, 0.0f);
}  // namespace

// The settings come first because `Scroll` multiplies by the wave speed they hold.
void WorldBouyancyController::Start()
{
    ReadOceanSettingsFromMaterial();
    Scroll();
}

void WorldBouyancyController::ReadOceanSettingsFromMaterial()
{
    // Without a renderer the sampler keeps the material it already has, such as one loaded with
    // the fields.
    if (const engine::MeshRenderer* renderer = oceanRenderer.Get())
        materialSettings.oceanMaterial = renderer->GetSharedMaterial();
    materialSettings.UpdateMaterial();
}

bool WorldBouyancyController::IsReady() const
{
    // A material without a readable wave map still counts as ready: mid-grey gives 2 × 0.5 − 1 =
    // 0, a flat sea.
    return materialSettings.oceanMaterial.Get() != nullptr;
}

float WorldBouyancyController::GetWaterSceneTime() const
{
    return TimeTypeUtils::GetTime(oceanTimeType);
}

// The offset grows by elapsed time ÷ 20 × wave speed: 0.5 s at speed 2 adds 0.05.
void WorldBouyancyController::Scroll()
{
    const float t = TimeTypeUtils::GetTime(oceanTimeType);
    // A step that is not finite (a stored last time of -Infinity, a wave speed of NaN) would leave the
    // offset infinite for good: such a step moves nothing, and a broken offset starts again from 0.
    const float step = (t - lastSceneTime) / 20.0f * materialSettings._WaveSpeed;
    if (std::isfinite(step))
        absoluteWaveOffset += step;
    if (!std::isfinite(absoluteWaveOffset))
        absoluteWaveOffset = 0.0f;
    engine::Shader::SetGlobalFloat(oceanSpeedVar, absoluteWaveOffset);
    // Stored even when the step was refused, so the next step is measured from this time.
    lastSceneTime = t;
    // The sampler ignores the argument and reads `absoluteWaveOffset` from the controller
    // instance, so the field must have its final value by now.
    materialSettings.UpdateAbsWaveOffset(absoluteWaveOffset);
}

float WorldBouyancyController::OwnHeight() const
{
    return GetTransform()->GetPosition().y;
}

engine::Vector3 WorldBouyancyController::GetWaterHeight(const engine::Vector3& p,
                                                        engine::Vector3& normal) const
{
    if (!IsReady())
    {
        normal = kUp;
        return p;
    }
    const float height = materialSettings.GetWaterHeight(p, normal);
    // `height` already contains `p.y`: a point at 2, an ocean at 10 and a wave of 0.3 give 12.3.
    return engine::Vector3(p.x, height + OwnHeight(), p.z);
}

engine::Vector3 WorldBouyancyController::GetWaterHeight(const engine::Vector3& p) const
{
    engine::Vector3 normal;
    return GetWaterHeight(p, normal);
}

engine::Vector3 WorldBouyancyController::SampleWaterHeight(const engine::Vector3& p,
                                                           engine::Vector3& normal) const
{
    if (!IsReady())
    {
        normal = kUp;
        return p;
    }
    // Asked at the ocean's own height, the sampler's answer is the absolute water height.
    const engine::Vector3 q(p.x, OwnHeight(), p.z);
    return engine::Vector3(p.x, materialSettings.GetWaterHeight(q, normal), p.z);
}

engine::Vector3 WorldBouyancyController::GetWaterHeightAtOffset(const engine::Vector3& p,
                                                                float deltaOffset) const
{
    if (!IsReady())
        return p;
    return materialSettings.GetWaterHeightAtOffset(engine::Vector3(p.x, OwnHeight(), p.z), deltaOffset);
}

engine::Vector3 WorldBouyancyController::GetAverageWaterHeight(const engine::Transform& transform,
                                                               const std::vector<engine::Vector2>& offsets,
                                                               engine::Vector3& averageNormal) const
{
    // Returning here also keeps the divisions by the number of offsets below from dividing by
    // zero.
    if (offsets.empty())
        return GetWaterHeight(transform.GetPosition(), averageNormal);
    engine::Vector3 normals(0.0f);
    float heights = 0.0f;
    for (const engine::Vector2& offset : offsets)
    {
        engine::Vector3 normal;
        heights +=
            SampleWaterHeight(transform.TransformPoint(engine::Vector3(offset.x, 0.0f, offset.y)), normal).y;
        normals += normal;
    }
    // The mean is not normalized again: (0.6, 0.8, 0) and (−0.6, 0.8, 0) average to (0, 0.8, 0),
    // which is shorter than 1.
    averageNormal = normals / float(offsets.size());
    const engine::Vector3 position = transform.GetPosition();
    return engine::Vector3(position.x, heights / float(offsets.size()), position.z);
}

engine::Vector3 WorldBouyancyController::StaticGetWaterHeight(const engine::Vector3& p,
                                                              engine::Vector3& normal)
{
    if (const WorldBouyancyController* controller = instance())
        return controller->GetWaterHeight(p, normal);
    normal = kUp;
    return p;
}

engine::Vector3 WorldBouyancyController::StaticGetAverageWaterHeight(
    const engine::Transform& transform, const std::vector<engine::Vector2>& offsets,
    engine::Vector3& averageNormal)
{
    const WorldBouyancyController* controller = instance();
    // Tested here so that the result is the transform's exact position, not the mean height of its
    // offset points.
    if (!controller || !controller->IsReady())
    {
        averageNormal = kUp;
        return transform.GetPosition();
    }
    return controller->GetAverageWaterHeight(transform, offsets, averageNormal);
}

}  // namespace holms
