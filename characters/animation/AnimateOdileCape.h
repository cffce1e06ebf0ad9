#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"

namespace holms
{
/// Sways the first player character's cape: three cape bones turned by Perlin noise times a looping
/// wave curve (on the engine's clock, not stage time: the cape is not part of the scrubbed pose), and
/// a look-at helper kept on the chest.
class AnimateOdileCape : public engine::Behaviour
{
public:
    /// Loops the curve both ways and picks the noise rates.
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("capeLookAt", capeLookAt);
        v("cape_01", cape_01);
        v("cape_02", cape_02);
        v("cape_03", cape_03);
        v("chest", chest);
        v("animCurve", animCurve);
        v("amplitude", amplitude);
        v("offset", offset);
        v("amount", amount);
        v("speed", speed);
        v("random1", random1);
        v("random2", random2);
        v("random3", random3);
        v("increaseSpeed", increaseSpeed);
        v("noise1", noise1);
        v("noise2", noise2);
        v("noise3", noise3);
    }

    engine::Ref<engine::GameObject> capeLookAt;
    engine::Ref<engine::GameObject> cape_01;
    engine::Ref<engine::GameObject> cape_02;
    engine::Ref<engine::GameObject> cape_03;
    engine::Ref<engine::GameObject> chest;
    engine::AnimationCurve animCurve;
    float amplitude = 0.1f;
    float offset = 0.2f;
    float amount = 10.0f;
    float speed = 1.0f;
    float random1 = 0.0f;
    float random2 = 0.0f;
    float random3 = 0.0f;
    bool increaseSpeed = false;
    float noise1 = 0.0f;
    float noise2 = 0.0f;
    float noise3 = 0.0f;
};

}  // namespace holms
