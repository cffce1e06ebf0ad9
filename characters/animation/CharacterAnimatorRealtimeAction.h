#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/math/QuaternionMath.h"
#include "stagetime/characters/CharacterData.h"

namespace engine
{
class Object;
class Transform;
}  // namespace engine

namespace holms
{
class Character;
class CharacterAnimator;

/// The older form of a real-time action, kept for the tools that still use it: one clip on layer 2,
/// moving the character to the target's local action offset (or leaving it in place) and turning it to
/// the target's forward plus the clip's rotation offset. No lantern variants, speed or loops.
class CharacterAnimatorRealtimeAction
{
public:
    using Callback = std::function<void()>;

    static constexpr int kLayer = 2;

    void Init(CharacterAnimator* characterAnimator);

    /// Starts the clip (none for an identifier not in the table: nothing plays).
    void PlayRealtimeAnimation(int32_t animationIdentifier, const engine::Transform* targetObjectTransform);
    /// Starts the clip and calls `onFinished` after its length in seconds (dropped when `owner` is gone
    /// by then); returns the length.
    float PlayRealtimeAnimation(int32_t animationIdentifier, const engine::Transform* targetObjectTransform,
                                Callback onFinished, const engine::Object* owner = nullptr);
    /// Advances by `deltaTime` seconds; the clip ends (its layer at weight 0) when the timer reaches its
    /// length.
    void UpdateRealtimeAnimation(float deltaTime);
    bool IsPlaying() const { return clip.has_value(); }
    /// min(t / b, (length − t) / b) with b the clip's blend time (1 when not above 0).
    float GetLayerWeight(float playTime) const;

    std::optional<CharacterData::AnimationData> clip;
    float timer = 0.0f;
    engine::Vector3 initialPosition{0.0f};
    engine::Quaternion initialOrientation = engine::QuaternionIdentity();
    engine::Vector3 targetPosition{0.0f};
    engine::Quaternion targetOrientation = engine::QuaternionIdentity();
    engine::Ref<engine::Animator> animator;
    engine::Ref<Character> character;

private:
    engine::Transform* Body() const;
};

}  // namespace holms
