#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldBounds.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "foundation/time/TimeType.h"
#include "rendering/buoyancy/WorldBouyancy.h"

namespace engine
{
class Transform;
}

namespace holms
{
/// The level's ocean: keeps the wave sampler in step with the ocean material, scrolls the waves by a
/// clock and publishes the scroll to the shader, and answers water heights at world points.
class WorldBouyancyController : public SingletonBehaviour<WorldBouyancyController>
{
public:
    void Start() override;
    void Update() override { Scroll(); }

    /// Reads the ocean renderer's material into the sampler (the level's lighting changes it).
    void ReadOceanSettingsFromMaterial();
    /// True once the sampler has an ocean material.
    bool IsReady() const;
    float GetWaterSceneTime() const;

    /// `p` raised by the wave offset and the ocean's own height (so callers sample at a known height and
    /// subtract it); `p` itself with the normal up while not ready.
    engine::Vector3 GetWaterHeight(const engine::Vector3& p, engine::Vector3& normal) const;
    engine::Vector3 GetWaterHeight(const engine::Vector3& p) const;
    /// The absolute water point at `p`'s x and z.
    engine::Vector3 SampleWaterHeight(const engine::Vector3& p, engine::Vector3& normal) const;
    /// The absolute water point at `p`'s x and z with the wave scroll shifted by `deltaOffset`.
    engine::Vector3 GetWaterHeightAtOffset(const engine::Vector3& p, float deltaOffset) const;
    /// The mean normal of the water under the offsets (on the transform's local XZ plane) and a point at
    /// the transform's x and z; without offsets, `GetWaterHeight` of the transform's position.
    engine::Vector3 GetAverageWaterHeight(const engine::Transform& transform,
                                          const std::vector<engine::Vector2>& offsets,
                                          engine::Vector3& averageNormal) const;

    /// The same through the level's controller; `p` (or the transform's position) and up without one.
    static engine::Vector3 StaticGetWaterHeight(const engine::Vector3& p, engine::Vector3& normal);
    static engine::Vector3 StaticGetAverageWaterHeight(const engine::Transform& transform,
                                                       const std::vector<engine::Vector2>& offsets,
                                                       engine::Vector3& averageNormal);

    template <class V>
    void Fields(V& v)
    {
        v("oceanRenderer", oceanRenderer);
        v("materialSettings", materialSettings);
        v("sampleFrequency", sampleFrequency);
        v("oceanTimeType", oceanTimeType);
        v("oceanSpeedVar", oceanSpeedVar);
        v("absoluteWaveOffset", absoluteWaveOffset);
        v("lastSceneTime", lastSceneTime);
    }
    /// A stored last time beyond any clock's reach (-Infinity) made the first scroll infinite.
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("lastSceneTime", lastSceneTime, -kMaxStoredTime, kMaxStoredTime);
        bounds("absoluteWaveOffset", absoluteWaveOffset, -kMaxStoredTime, kMaxStoredTime);
    }

    /// Seconds of any clock a level stores: well past a day.
    static constexpr float kMaxStoredTime = 1.0e7f;

    static constexpr const char* OCEAN_RENDERERING_SORTING_LAYER_NAME = "Ocean";

    engine::Ref<engine::MeshRenderer> oceanRenderer;
    WorldBouyancy materialSettings;
    /// Kept for the scenes that set it; nothing reads it.
    float sampleFrequency = 3.0f;
    TimeType oceanTimeType = TimeType::ContinuousSceneTime;
    /// The shader global that receives the wave scroll.
    std::string oceanSpeedVar = "_AbsWaveSpeed";
    float absoluteWaveOffset = 0.0f;
    float lastSceneTime = 0.0f;

private:
    void Scroll();
    float OwnHeight() const;
};

}  // namespace holms
