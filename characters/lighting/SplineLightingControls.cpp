/*
 * Drives the scene's lighting from a controller's offset on a spline. Each frame the offset
 * selects a pair of control points and a ratio between them, and the pair is blended into one
 * state that is created on the first blend and then reused. The result goes to the scene lighting
 * controller, and the mixed light trails go to the wisp player. The water is refreshed after the
 * blend, and OnDestroy releases what the first blend created.
 */
#include "characters/lighting/SplineLightingControls.h"

#include <algorithm>

#include "characters/wisps/WispPlayer.h"
#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "foundation/math/MathUtils.h"
#include "rendering/lighting/SceneLightingController.h"
#include "rendering/materials/RendererMaterialPropertyData.h"
#include "rendering/vertexpaint/VertexPaintColourGroup.h"

namespace holms
{
void SplineLightingControls::Update()
{
    UpdateFromController();
    UpdateWater();
}

void SplineLightingControls::UpdateFromController()
{
    StageTimeObjectController* follow = controller.Get();
    if (!follow || !SceneLightingController::instance())
        return;
    const SplineObject* body = follow->splineObject();
    if (!body)
        return;
    const SplinePosition position = body->splinePosition();
    // A controller that stands still causes no new blend, so a change to a control point shows
    // only once the offset moves. The lowest float as starting value lets the first frame through.
    if (MathUtils::Almost(position.offset(), previousOffset, 1e-5f))
        return;
    // Stored before the blend, so an update refused for a wrong texture count is not retried, or
    // logged again, until the offset changes.
    previousOffset = position.offset();
    UpdateLighting(position);
}

void SplineLightingControls::UpdateWater()
{
    // The lookup is repeated each frame until an instance is found.
    if (!worldBouyancy)
        worldBouyancy.Reset(WorldBouyancyController::instance());
    if (WorldBouyancyController* water = worldBouyancy.Get())
        water->ReadOceanSettingsFromMaterial();
}

std::vector<const SplineLightingControlPoint*> SplineLightingControls::LivePoints() const
{
    std::vector<const SplineLightingControlPoint*> points;
    for (const engine::Ref<SplineLightingControlPoint>& point : lightingPoints)
    {
        if (const SplineLightingControlPoint* live = point.Get())
            points.push_back(live);
    }
    return points;
}

void SplineLightingControls::UpdateLighting(const SplinePosition& position)
{
    const std::vector<const SplineLightingControlPoint*> points = LivePoints();
    for (const SplineLightingControlPoint* point : points)
    {
        // One mismatched point anywhere in the list stops the whole update, lighting and trails
        // included, even when the position lies in another segment.
        if (point->texturesToLerp.size() != writeToTextures.size())
        {
            engine::LogWarning(
                engine::Format("{0} does not have the right amount of textures", point->GetName()), this);
            return;
        }
    }
    if (points.empty())
        return;
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        // The first point at or beyond the position closes the segment, which relies on the list
        // being in offset order. With points at 0, 10 and 20, offset 10 takes the first pair at
        // ratio 1 and offset 14 the second at 0.4. Ahead of the first point the first pair is used
        // with the ratio clamped to 0.
        if (position.offset() <= points[i + 1]->splineOffset())
        {
            UpdateLighting(*points[i], *points[i + 1], CalcRatio(*points[i], *points[i + 1], position));
            return;
        }
    }
    // Reached past the last point or with a single point; blending it with itself keeps one path
    // for applying the result.
    UpdateLighting(*points.back(), *points.back(), 0.0f);
}

float SplineLightingControls::CalcRatio(const SplineLightingControlPoint& a,
                                        const SplineLightingControlPoint& b, const SplinePosition& position)
{
    const float distance = b.splineOffset() - a.splineOffset();
    // The negated test also catches a NaN distance, and it keeps the division below away from
    // zero.
    if (!(distance > 0.0f))
        return 0.0f;
    return std::clamp((position.offset() - a.splineOffset()) / distance, 0.0f, 1.0f);
}

void SplineLightingControls::CreateBlendedState(const SplineLightingControlPoint& a)
{
    auto* state = engine::Resources::CreateInstance<SceneLightingSettings>();
    if (!state)
        return;
    if (const SceneLightingSettings* from = a.lighting.Get())
    {
        if (const engine::Material* ocean = from->oceanMaterial.Get())
        {
            // The state only refers to the copy, which the unique_ptr member owns. The materials
            // come from the first point of the first blend; later blends reuse them.
            oceanCopy = engine::Material::CopyOf(*ocean);
            state->oceanMaterial.Reset(oceanCopy.get());
        }
        if (const engine::Material* sky = from->skybox.Get())
        {
            skyboxCopy = engine::Material::CopyOf(*sky);
            state->skybox.Reset(skyboxCopy.get());
        }
    }
    state->colourGroup.Reset(engine::Resources::CreateInstance<VertexPaintColourGroup>());
    state->globalMaterialProperties.Reset(engine::Resources::CreateInstance<RendererMaterialPropertyData>());
    sceneLightingSettings.Reset(state);
}

void SplineLightingControls::UpdateLighting(const SplineLightingControlPoint& a,
                                            const SplineLightingControlPoint& b, float ratio)
{
    if (!sceneLightingSettings)
        CreateBlendedState(a);
    SceneLightingSettings* blended = sceneLightingSettings.Get();
    SplineLightingControlPoint::Lerp(a, b, ratio, blendTwoTextures.Get(), writeToTextures, blended);
    if (SceneLightingController* lightingController = SceneLightingController::instance();
        lightingController && blended)
        lightingController->SetSettings(blended);
    if (WispPlayer* wisps = wispPlayer.Get())
    {
        WispData::Lerp(a.wispys, b.wispys, ratio, wispData);
        wisps->SetData(wispData);
    }
}

void SplineLightingControls::OnDestroy()
{
    SceneLightingSettings* state = sceneLightingSettings.Get();
    if (!state)
        return;
    const auto destroy = [](engine::Object* object)
    {
        if (!object)
            return;
        if (engine::Application::IsPlaying())
            engine::Object::Destroy(object);
        else
            engine::Object::DestroyImmediate(object);
    };
    // The two parts are reached through the state, so they are destroyed before it. Clearing the
    // reference afterwards makes a repeated call return early.
    destroy(state->colourGroup.Get());
    destroy(state->globalMaterialProperties.Get());
    destroy(state);
    sceneLightingSettings.Reset();
    // The material copies are this component's own and go with it.
}

}  // namespace holms
