/*
 * Turns animation events into sounds played at a foot or hand. Footsteps, jumps and landings probe
 * the ground, ask the registered IFootstepSounds for the mapping of the material found and play a
 * group from it; ladder events skip the probe and use fixed groups. Both paths end in PlayAt.
 * Start has to run first, as it sets the layer mask that the probe uses.
 */
#include "characters/footsteps/FootstepPlayer.h"

#include "characters/footsteps/FootstepPhysicsSoundMapping.h"
#include "characters/footsteps/IFootstepSounds.h"
#include "characters/footsteps/JumpPhysicsSoundMapping.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/ik/FullBodyBipedIK.h"
#include "engine/physics/Physics.h"

namespace holms
{
namespace
{
using EventType = CharacterData::AnimationEventType;
}  // namespace

void FootstepPlayer::PlayAt(const std::string& group, engine::Transform* where)
{
    // A mapping without a group name and a limb that was not set both end here, before listeners
    // are told.
    if (group.empty() || !where)
        return;
    OnSoundPlayed.Raise(this, group);
    engine::SoundBank::PlaySound3DAtTransformAndForget(group, where, 1.0f);
}

void FootstepPlayer::Start()
{
    if (const engine::FullBodyBipedIK* ik = GetComponentInChildren<engine::FullBodyBipedIK>(true))
    {
        const engine::BipedReferences& bones = ik->references;
        // Without an IK component the limbs keep the values loaded from content.
        leftFoot = bones.leftFoot;
        rightFoot = bones.rightFoot;
        leftHand = bones.leftHand;
        rightHand = bones.rightHand;
    }
    // The mask is looked up by name, so RegisterCharacterFootstepsTypes must have named the layer
    // before this runs.
    layerMask = engine::LayerMask::GetMask(kWalkableLayerName);
}

const engine::PhysicMaterial* FootstepPlayer::ProbeGround(const engine::Transform& foot) const
{
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    // Starting above the foot lets the ray find ground that the foot has sunk into. With both
    // distances at 1 and the foot at height 0, it runs from 1 down to -1.
    const engine::Ray ray(foot.GetPosition() + up * verticalOffset, -up);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, maxDistance + verticalOffset, layerMask) || !hit.collider)
        return nullptr;
    return hit.collider->sharedMaterial.Get();
}

void FootstepPlayer::PlayFootstep(bool isLeft, float /*delta*/)
{
    engine::Transform* foot = (isLeft ? leftFoot : rightFoot).Get();
    const IFootstepSounds* audio = IFootstepSounds::registered();
    if (!foot || !audio)
        return;
    // A null material is passed on as it is, so the lookup decides what bare or missing ground
    // sounds like.
    if (const FootstepPhysicsSoundMapping* mapping =
            audio->GetFootstepPhysicsSoundMapping(ProbeGround(*foot)))
        PlayAt(mapping->forwardsFootstep, foot);
}

void FootstepPlayer::PlayJump(float /*delta*/)
{
    PlayJumpOrLand(&JumpPhysicsSoundMapping::jump);
}

void FootstepPlayer::PlayLand(float /*delta*/)
{
    PlayJumpOrLand(&JumpPhysicsSoundMapping::land);
}

// The member pointer picks the jump or the land group, so both share one probe and lookup.
void FootstepPlayer::PlayJumpOrLand(std::string JumpPhysicsSoundMapping::*group)
{
    // Both probe under the left foot.
    engine::Transform* foot = leftFoot.Get();
    const IFootstepSounds* audio = IFootstepSounds::registered();
    if (!foot || !audio)
        return;
    if (const JumpPhysicsSoundMapping* mapping = audio->GetJumpPhysicsSoundMapping(ProbeGround(*foot)))
        PlayAt(mapping->*group, foot);
}

void FootstepPlayer::PlayLadder(CharacterData::AnimationEventType type, float /*delta*/)
{
    switch (type)
    {
        case EventType::LadderFootLeft:
            PlayAt("Ladder_Foot", leftFoot.Get());
            return;
        case EventType::LadderFootRight:
            PlayAt("Ladder_Foot", rightFoot.Get());
            return;
        case EventType::LadderHandLeft:
            PlayAt("Ladder_Hand", leftHand.Get());
            return;
        case EventType::LadderHandRight:
            PlayAt("Ladder_Hand", rightHand.Get());
            return;
        default:
            return;
    }
}

}  // namespace holms
