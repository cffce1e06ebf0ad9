#pragma once

#include "characters/CharacterData.h"
#include "engine/core/Behaviour.h"

namespace holms
{
/// Plays a character's footstep, jump, land and ladder sounds when its animation crosses their keys.
/// Every call carries the signed stage-time delta of the frame, so a sound heard while scrubbing back
/// can be told from one heard going forward. The sounds themselves (ground probes, clip bags) belong to
/// the footstep sounds; what is here is the receiving end that the character animator calls.
class FootstepPlayer : public engine::Behaviour
{
public:
    virtual void PlayFootstep(bool isLeft, float delta);
    virtual void PlayJump(float delta);
    virtual void PlayLand(float delta);
    /// One of the four ladder event types.
    virtual void PlayLadder(CharacterData::AnimationEventType type, float delta);
};

}  // namespace holms
