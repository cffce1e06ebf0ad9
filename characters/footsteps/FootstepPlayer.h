#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "stagetime/characters/CharacterData.h"

namespace engine
{
class PhysicMaterial;
}

namespace holms
{
struct JumpPhysicsSoundMapping;

/// Plays a character's footstep, jump, land and ladder sounds when its animation crosses their keys:
/// it probes the ground under the foot and plays the sound group the audio manager maps to the ground's
/// physic material, at the foot. Every call carries the signed stage-time delta of the frame; the sound
/// is the same whichever way stage time moved.
class FootstepPlayer : public engine::Behaviour
{
public:
    /// The layer of the geometry footsteps probe.
    static constexpr const char* kWalkableLayerName = "Walkable Geometry";
    static constexpr int kWalkableLayer = 8;

    /// Takes the feet and hands from the rig's biped IK bones when it has one; aims at the walkable
    /// layer.
    void Start() override;

    virtual void PlayFootstep(bool isLeft, float delta);
    virtual void PlayJump(float delta);
    virtual void PlayLand(float delta);
    /// One of the four ladder event types; any other type plays nothing.
    virtual void PlayLadder(CharacterData::AnimationEventType type, float delta);

    /// Raised with the player and the sound group each time it plays a footstep, jump, land or ladder
    /// sound, whether or not the sound bank holds the group.
    static inline engine::Event<FootstepPlayer*, std::string> OnSoundPlayed;

    /// The physic material of the collider under the point (a ray from `verticalOffset` above it, down
    /// `maxDistance` + `verticalOffset`), null over empty space or a surface without one.
    const engine::PhysicMaterial* ProbeGround(const engine::Transform& foot) const;

    template <class V>
    void Fields(V& v)
    {
        v("leftFoot", leftFoot);
        v("rightFoot", rightFoot);
        v("leftHand", leftHand);
        v("rightHand", rightHand);
        v("verticalOffset", verticalOffset);
        v("maxDistance", maxDistance);
    }

    engine::Ref<engine::Transform> leftFoot;
    engine::Ref<engine::Transform> rightFoot;
    engine::Ref<engine::Transform> leftHand;
    engine::Ref<engine::Transform> rightHand;
    /// Metres above the foot the probe starts.
    float verticalOffset = 1.0f;
    /// Metres below the foot the probe reaches.
    float maxDistance = 1.0f;
    int32_t layerMask = 0;

private:
    void PlayJumpOrLand(std::string JumpPhysicsSoundMapping::*group);
    void PlayAt(const std::string& group, engine::Transform* where);
};

}  // namespace holms
