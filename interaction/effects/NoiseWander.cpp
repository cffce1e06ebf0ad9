/*
 * Adds a Perlin-noise wobble to an object's local position, Euler angles and scale. Enabling picks
 * a random seed and an amplitude multiplier; each central update then advances two clocks, samples
 * three noise values and gives the same three to each effect with a non-zero amplitude. Because
 * only the last offset is taken back, changes made to the pose by other code between updates are
 * kept.
 */
#include "interaction/effects/NoiseWander.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
namespace
{
bool AllZero(const engine::Vector3& v)
{
    return engine::Mathf::Approximately(v.x, 0.0f) && engine::Mathf::Approximately(v.y, 0.0f) &&
           engine::Mathf::Approximately(v.z, 0.0f);
}

// Noise 0 gives +e, 0.5 gives nothing and 1 gives -e. With e.x = 2, a = 0.25 and scale = 0.5, x is
// Lerp(2, -2, 0.25) * 0.5 = 0.5.
engine::Vector3 Offset(const engine::Vector3& e, float a, float b, float c, float scale)
{
    using engine::Mathf;
    return engine::Vector3(Mathf::Lerp(e.x, -e.x, a), Mathf::Lerp(e.y, -e.y, b), Mathf::Lerp(e.z, -e.z, c)) *
           scale;
}
}  // namespace

void NoiseWander::OnEnable()
{
    tx = GetTransform();
    movementBehavior.preWrapMode = engine::WrapMode::Loop;
    movementBehavior.postWrapMode = engine::WrapMode::Loop;
    seed = engine::Random::Value();
    scaleMultiplier = engine::Random::Range(minScaleMultiplier, 1.0f);
    hasCameraSibling = GetComponent<engine::Camera>() != nullptr;
    // hasCameraSibling is settled before this call, so updateType() already gives its final answer
    // should the base class ask for it here.
    CentralUpdatedBehaviour::OnEnable();
}

void NoiseWander::DoCentralUpdate()
{
    engine::Transform* transform = tx.Get();
    if (!transform)
        return;
    const float dt = TimeTypeUtils::GetDeltaTime(timeType) * rate;
    timer += dt;
    // The curve sets the speed of the noise clock, not the size of the offset: where it evaluates
    // to 0 the wobble holds still.
    pTimer += dt * movementBehavior.Evaluate(timer * seed);
    // Three different paths through the same noise field, so the axes do not move in lockstep.
    const float a = engine::Mathf::PerlinNoise(pTimer, seed);
    const float b = engine::Mathf::PerlinNoise(seed, pTimer);
    const float c = engine::Mathf::PerlinNoise(seed - pTimer, seed + pTimer);
    if (!AllZero(transformEffect))
    {
        const engine::Vector3 offset = Offset(transformEffect, a, b, c, scaleMultiplier);
        transform->SetLocalPosition(transform->GetLocalPosition() - lastPositionOffset + offset);
        lastPositionOffset = offset;
    }
    if (!AllZero(rotationEffect))
    {
        const engine::Vector3 offset = Offset(rotationEffect, a, b, c, scaleMultiplier);
        transform->SetLocalEulerAngles(transform->GetLocalEulerAngles() - lastRotationOffset + offset);
        lastRotationOffset = offset;
    }
    if (!AllZero(scaleEffect))
    {
        const engine::Vector3 offset = Offset(scaleEffect, a, b, c, scaleMultiplier);
        transform->SetLocalScale(transform->GetLocalScale() - lastScaleOffset + offset);
        lastScaleOffset = offset;
    }
}

}  // namespace holms
