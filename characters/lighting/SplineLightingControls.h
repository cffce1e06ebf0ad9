#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "characters/lighting/SplineLightingControlPoint.h"
#include "characters/wisps/WispData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "rendering/buoyancy/WorldBouyancyController.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "splines/SplinePosition.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
class WispPlayer;

/// Blends the lighting along a spline: as a controller moves, the two control points around it are
/// blended by its place between them, their textures rendered into `writeToTextures`, and the blend
/// handed to the scene lighting controller (and the blended light trails to `wispPlayer`). The blended state
/// and its copied materials are this component's own.
class SplineLightingControls : public engine::Behaviour
{
public:
    void Update() override;
    void OnDestroy() override;

    /// Blends the points around the position (the last point alone beyond them).
    void UpdateLighting(const SplinePosition& position);
    /// Blends two points and applies the result.
    void UpdateLighting(const SplineLightingControlPoint& a, const SplineLightingControlPoint& b,
                        float ratio);
    /// The position's place between the two points, 0..1; 0 for points at one offset.
    static float CalcRatio(const SplineLightingControlPoint& a, const SplineLightingControlPoint& b,
                           const SplinePosition& position);

    template <class V>
    void Fields(V& v)
    {
        v("controller", controller);
        v("lightingPoints", lightingPoints);
        v("writeToTextures", writeToTextures);
        v("wispPlayer", wispPlayer);
        v("blendTwoTextures", blendTwoTextures);
    }

    engine::Ref<StageTimeObjectController> controller;
    /// In order of offset along the controller's spline.
    std::vector<engine::Ref<SplineLightingControlPoint>> lightingPoints;
    /// By texture type.
    std::vector<engine::Ref<engine::RenderTexture>> writeToTextures{3};
    engine::Ref<WispPlayer> wispPlayer;
    /// The trails last handed to `wispPlayer`.
    WispData wispData;
    engine::Ref<WorldBouyancyController> worldBouyancy;
    /// The blended state, made on first use.
    engine::Ref<SceneLightingSettings> sceneLightingSettings;
    /// Mixes "_MainTex" and "_BlendTex" by "_Blend".
    engine::Ref<engine::Material> blendTwoTextures;
    float previousOffset = std::numeric_limits<float>::lowest();

protected:
    /// Steps 1 and 2 of the frame: blend when the controller moved.
    void UpdateFromController();
    /// Finds the water on first use and lets it read the ocean material the blend may have changed.
    void UpdateWater();
    /// The listed points that exist, in order.
    std::vector<const SplineLightingControlPoint*> LivePoints() const;

private:
    void CreateBlendedState(const SplineLightingControlPoint& a);

    std::unique_ptr<engine::Material> oceanCopy;
    std::unique_ptr<engine::Material> skyboxCopy;
};

}  // namespace holms
