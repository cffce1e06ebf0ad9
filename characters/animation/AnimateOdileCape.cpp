/*
 * Sways three cape bones with noise and a looping wave, then places the cape's own transform and
 * its look-at helper. Update refreshes the three noise values, reshapes the wave curve and turns
 * the bones. LateUpdate reuses the same noise values for the position, so the cape shifts in step
 * with its bones.
 */
#include "characters/animation/AnimateOdileCape.h"

#include <limits>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace holms
{
namespace
{
using engine::Mathf;

// Does nothing when the curve has no such key; otherwise changes time and value and keeps the rest
// of the key.
void MoveKey(engine::AnimationCurve& curve, int index, float time, float value)
{
    if (index >= curve.GetLength())
        return;
    engine::Keyframe key = curve.GetKey(index);
    key.time = time;
    key.value = value;
    curve.MoveKey(index, key);
}

void SetEuler(const engine::Ref<engine::GameObject>& bone, float x, float y, float z)
{
    if (engine::GameObject* object = bone.Get())
        object->GetTransform()->SetLocalEulerAngles({x, y, z});
}
}  // namespace

void AnimateOdileCape::Start()
{
    animCurve.preWrapMode = engine::WrapMode::Loop;
    animCurve.postWrapMode = engine::WrapMode::Loop;
    // Each rate comes from an integer range whose only value is 2.
    random1 = static_cast<float>(engine::Random::Range(2, 3));
    random2 = static_cast<float>(engine::Random::Range(2, 3));
    random3 = static_cast<float>(engine::Random::Range(2, 3));
}

void AnimateOdileCape::Update()
{
    const float t = engine::Time::GetTime();
    // With a rate of 2, noise1 moves one unit through the noise in 7.5 seconds, noise2 in 6 and
    // noise3 in 5, so the bones drift apart instead of swaying alike.
    noise1 = Mathf::PerlinNoise(t / 15.0f * random3, 0.0f) * amount;
    noise2 = Mathf::PerlinNoise(t / 12.0f * random2, 0.0f) * amount;
    noise3 = Mathf::PerlinNoise(t / 10.0f * random1, 0.0f) * amount;
    // Speed is a length on the curve's time axis, so a smaller value gives a quicker wave. At 1
    // the keys sit at 0.5 and 1; at 0.2 they sit at 0.1 and 0.2.
    MoveKey(animCurve, 1, speed * 0.5f, 1.0f);
    MoveKey(animCurve, 2, speed, -1.0f);
    // The delay between bones shrinks with the wave, so each lower bone trails by the same share
    // of it: 0.2 at speed 1, 0.04 at speed 0.2.
    offset = speed * 0.2f;
    auto c = [this](float x) { return animCurve.Evaluate(x); };
    const float slow = t * amplitude / 6.0f;
    const float fast = t * amplitude;
    SetEuler(cape_01, noise1 * c(slow) * 0.25f, noise1 * c(slow) * 0.5f + 90.0f, noise1 * c(fast));
    // The z angle multiplies by noise2 twice, so its swing grows with the square of the noise.
    SetEuler(cape_02, noise2 * c(slow - offset) * 0.25f, noise2 * c(slow - offset) / 1.5f,
             noise2 * c(fast - offset) * noise2 * 0.2f);
    SetEuler(cape_03, noise3 * c(slow - 2.0f * offset) * 0.5f, noise3 * c(slow - 2.0f * offset),
             noise3 * c(fast - 2.0f * offset) * noise3 * 0.5f);
    // A fresh velocity each frame: the step is a fixed fraction of the way, not a spring.
    float velocity = 0.0f;
    speed = Mathf::SmoothDamp(speed, increaseSpeed ? 0.2f : 1.0f, velocity, 0.1f,
                              std::numeric_limits<float>::infinity(), engine::Time::GetDeltaTime());
}

void AnimateOdileCape::LateUpdate()
{
    engine::Transform* own = GetTransform();
    own->SetLocalPosition({(noise1 - noise3) * 0.075f, amount * 0.055f, noise2 * -0.05f - 0.5f});
    engine::GameObject* lookAt = capeLookAt.Get();
    engine::GameObject* chestObject = chest.Get();
    if (!lookAt)
        return;
    // The offset is added along world axes and does not turn with the chest. Without a chest the
    // helper keeps its position and is still aimed.
    if (chestObject)
        lookAt->GetTransform()->SetPosition(chestObject->GetTransform()->GetPosition() +
                                            engine::Vector3(0.0f, 0.02868f, -0.09317f));
    // The own position was set above, so the helper aims at this frame's place, not the last one.
    lookAt->GetTransform()->LookAt(own->GetPosition());
}

}  // namespace holms
