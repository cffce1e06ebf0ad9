#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
/// The legacy clip player: an object's default clip. Only the clip reference is used by the game.
class Animation final : public Behaviour
{
public:
    AnimationClip* GetClip() const { return clip.Get(); }
    void SetClip(AnimationClip* value) { clip = value; }

private:
    Ref<AnimationClip> clip;
};

}  // namespace engine
