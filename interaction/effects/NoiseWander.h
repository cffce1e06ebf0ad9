#pragma once

#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "foundation/behaviours/CentralUpdatedBehaviour.h"
#include "foundation/time/TimeType.h"

namespace engine
{
class Transform;
}

namespace holms
{
/// Jiggles its object's local position, rotation and scale around their authored values by Perlin noise
/// walked on a clock. Each update takes back the previous offset before adding the new one, so the
/// object stays around its pose instead of drifting. On a camera's object it runs late in the frame.
class NoiseWander : public CentralUpdatedBehaviour
{
public:
    UpdateType updateType() const override
    {
        return hasCameraSibling ? UpdateType::LateUpdate : UpdateType::Update;
    }
    void OnEnable() override;
    void DoCentralUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("movementBehavior", movementBehavior);
        v("rate", rate);
        v("transformEffect", transformEffect);
        v("minScaleMultiplier", minScaleMultiplier);
        v("rotationEffect", rotationEffect);
        v("scaleEffect", scaleEffect);
        v("timeType", timeType);
    }

    /// Speed of the walk over the wander's own time; loops.
    engine::AnimationCurve movementBehavior = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float rate = 1.0f;
    /// Position amplitude per axis.
    engine::Vector3 transformEffect{1.0f};
    float minScaleMultiplier = 0.1f;
    /// Degrees per axis.
    engine::Vector3 rotationEffect{0.0f};
    engine::Vector3 scaleEffect{0.0f};
    TimeType timeType = TimeType::ContinuousSceneTime;

    engine::Ref<engine::Transform> tx;
    engine::Vector3 lastPositionOffset{0.0f};
    engine::Vector3 lastRotationOffset{0.0f};
    engine::Vector3 lastScaleOffset{0.0f};
    float timer = 0.0f;
    float pTimer = 0.0f;
    float seed = 0.0f;
    float scaleMultiplier = 1.0f;
    bool hasCameraSibling = false;
};

}  // namespace holms
