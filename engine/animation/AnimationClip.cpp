/*
 * Appends each pose request to the clip's samples and does not touch the target.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/GameObject.h"

namespace engine
{
void AnimationClip::SampleAnimation(GameObject* target, float time)
{
    samples.push_back(Sample{Ref<GameObject>(target), time});
}

}  // namespace engine
