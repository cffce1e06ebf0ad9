/*
 * Gives a decorative flower its random look once, on waking, and passes its open state straight
 * through to an animator bool, which is the only place the state is kept.
 */
#include "interaction/elementals/MiniLightFlower.h"

#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "foundation/scene/AnimationUtils.h"

namespace holms
{
void MiniLightFlower::Awake()
{
    // One draw serves all three axes, so the flower keeps its proportions: a range of 0.8 to 1.2
    // and a draw of 0.5 give a scale of 1.0.
    const float size = engine::Mathf::Lerp(scaleVariation.from, scaleVariation.to, engine::Random::Value());
    GetTransform()->SetLocalScale(engine::Vector3(size, size, size));
    const float yaw = static_cast<float>(engine::Random::Range(0, 360));
    GetTransform()->SetLocalRotation(engine::QuaternionFromEuler(engine::Vector3(0.0f, yaw, 0.0f)));
}

bool MiniLightFlower::open() const
{
    return AnimationUtils::SafeGetBool(animator, boolNearLight);
}

void MiniLightFlower::open(bool value)
{
    AnimationUtils::SafeSetBool(animator, boolNearLight, value);
}

}  // namespace holms
