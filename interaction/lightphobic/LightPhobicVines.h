#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "foundation/math/FloatRange.h"
#include "foundation/math/NearestPositionList.h"
#include "rendering/materials/MaterialBlockProperty.h"

namespace holms
{
class LightPhobicVineData;

/// One growth of light-phobic vines. Its control tells it whether light is near; it eases its look
/// towards receded (1) or grown (0), solidifies while locked, and lets characters walk through once it
/// has mostly receded.
class LightPhobicVines : public engine::Behaviour
{
public:
    /// Takes over the fixed values of a renderer-properties component on its renderer, then shows itself.
    void Start() override;
    void Update() override;

    /// The data in use: own cached, else the scene lighting's (without custom data), else the custom
    /// data. Null without any.
    LightPhobicVineData* vineData();
    void UpdateLightPositions(const NearestPositionList& positions, float lightRadius, bool nearLight);
    /// Applies the material values only when a value changed.
    void SetVisValues(float strength, float solidification);

    template <class V>
    void Fields(V& v)
    {
        v("useCustomLineData", useCustomLineData);
        v("vineRenderer", vineRenderer);
        v("isNearLight", isNearLight);
        v("isLocked", isLocked);
        v("heightRange", heightRange);
        v("useLocalSpace", useLocalSpace);
        v("particleSystem", particleSystem);
        v("radius", radius);
        v("_geometryTolerance", _geometryTolerance);
        v("walkableGeomCollider", walkableGeomCollider);
        v("hasProcessedGeom", hasProcessedGeom);
        v("visibleStrength", visibleStrength);
        v("visibleSolidification", visibleSolidification);
        v("copiedProperties", copiedProperties);
    }

    engine::Ref<LightPhobicVineData> useCustomLineData;
    engine::Ref<LightPhobicVineData> _vineData;
    engine::Ref<engine::Renderer> vineRenderer;
    /// Written by the control.
    bool isNearLight = false;
    /// Written by the spline locking.
    bool isLocked = false;
    FloatRange heightRange{-1.0f, 1.0f};
    bool useLocalSpace = false;
    engine::Ref<engine::ParticleSystem> particleSystem;
    /// Written by the control.
    float radius = 0.0f;
    float _geometryTolerance = 0.8f;
    engine::Ref<engine::Collider> walkableGeomCollider;
    /// Not read at run time.
    bool hasProcessedGeom = false;
    /// 0 grown, 1 receded.
    float visibleStrength = 0.0f;
    float visibleSolidification = 0.0f;
    engine::MaterialPropertyBlock properties;
    std::vector<MaterialBlockProperty> copiedProperties;
    /// The control's lights, as of its last update.
    NearestPositionList nearbyLights;

private:
    void ApplyMaterialValues();
    /// Each particle by its distance to the nearest light (green: its height in `heightRange`).
    void ColourParticles(engine::ParticleSystem& particles, const LightPhobicVineData& data);
};

}  // namespace holms
