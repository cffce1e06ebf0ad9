/*
 * Turns two flags, near a light and locked, into eased material values and a walkable collider
 * that comes and goes. `UpdateLightPositions` only stores what it is given; `Update` then eases
 * both visible values, and `SetVisValues` rewrites the renderer's property block when either has
 * changed. The tuning comes from vine data that is cached once found.
 */
#include "interaction/LightPhobicVines.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "interaction/LightPhobicVineData.h"
#include "rendering/MaterialBlockPropertyUtils.h"
#include "rendering/RendererMaterialProperties.h"
#include "rendering/SceneLightingController.h"
#include "rendering/SceneLightingSettings.h"
#include "stagetime/TimeTypeUtils.h"

namespace holms
{
namespace
{
/// Eases towards the target by the clock's delta over `lerpTime`; jumps without a lerp time or outside
/// play.
float EaseTowards(float current, float target, float lerpTime, TimeType clock)
{
    // The threshold also keeps the division below away from zero.
    if (!engine::Application::IsPlaying() || lerpTime <= 0.0001f)
        return target;
    // The absolute value lets a clock that runs backwards ease as well. Each step covers a share
    // of what remains: a delta of 0.1 over 0.5 gives 0.2, so from 0 towards 1 the value goes to
    // 0.2, then 0.36.
    const float t = engine::Mathf::Clamp01(std::fabs(TimeTypeUtils::GetDeltaTime(clock)) / lerpTime);
    return engine::Mathf::Lerp(current, target, t);
}
}  // namespace

void LightPhobicVines::Start()
{
    if (!engine::Application::IsPlaying())
        return;
    engine::Renderer* renderer = vineRenderer.Get();
    if (auto* fixed =
            renderer ? renderer->GetGameObject()->GetComponent<RendererMaterialProperties>() : nullptr)
    {
        // The fixed values are taken over and their component is disabled, as
        // `ApplyMaterialValues` puts them into its own block.
        copiedProperties = fixed->properties;
        fixed->SetEnabled(false);
    }
    // Called directly, because `SetVisValues` writes nothing while the values stay the same.
    ApplyMaterialValues();
}

void LightPhobicVines::Update()
{
    const LightPhobicVineData* data = vineData();
    if (!data)
        return;
    const float strength =
        EaseTowards(visibleStrength, isNearLight ? 1.0f : 0.0f, data->lerpTime, data->lerpTimeScale);
    const float solidification = EaseTowards(visibleSolidification, isLocked ? 1.0f : 0.0f,
                                             data->solidLerpTime, data->solidLerpTimeScale);
    SetVisValues(strength, solidification);
    // Follows the eased strength, not the flag, so the collider switches partway through the fade.
    if (engine::Collider* walkable = walkableGeomCollider.Get())
        walkable->enabled = visibleStrength < _geometryTolerance;
}

LightPhobicVineData* LightPhobicVines::vineData()
{
    if (LightPhobicVineData* cached = _vineData.Get())
        return cached;
    // Custom data takes precedence over the scene's lighting settings.
    LightPhobicVineData* chosen = useCustomLineData.Get();
    if (!chosen)
    {
        const SceneLightingController* lighting = SceneLightingController::instance();
        const SceneLightingSettings* settings = lighting ? lighting->settingsA.Get() : nullptr;
        chosen = settings ? dynamic_cast<LightPhobicVineData*>(settings->vineData.Get()) : nullptr;
    }
    // A null result leaves the cache empty, so the search is repeated on the next call until data
    // turns up.
    _vineData.Reset(chosen);
    return chosen;
}

void LightPhobicVines::UpdateLightPositions(const NearestPositionList& positions, float lightRadius,
                                            bool nearLight)
{
    nearbyLights = positions;
    radius = lightRadius;
    isNearLight = nearLight;
}

void LightPhobicVines::SetVisValues(float strength, float solidification)
{
    // Once both values have settled, this spares rebuilding the block every frame.
    if (strength == visibleStrength && solidification == visibleSolidification)
        return;
    visibleStrength = strength;
    visibleSolidification = solidification;
    ApplyMaterialValues();
}

void LightPhobicVines::ApplyMaterialValues()
{
    const LightPhobicVineData* data = vineData();
    engine::Renderer* renderer = vineRenderer.Get();
    if (!data || !renderer)
        return;
    // Clearing first keeps values of an earlier pass out of the block; the copied ones must
    // therefore be put back each time.
    properties.Clear();
    MaterialBlockPropertyUtils::ApplyProperties(properties, copiedProperties);
    MaterialBlockPropertyUtils::ApplyProperties(properties, data->lerpMaterialValues, visibleStrength);
    MaterialBlockPropertyUtils::ApplyProperties(properties, data->solidPropertyAnimator,
                                                visibleSolidification);
    renderer->SetPropertyBlock(properties);
}

}  // namespace holms
