/*
 * Copies animator float parameters into the weights of the IK solvers and the lantern each frame.
 * A target that is unset, or whose parameter id is 0, is left alone, except the look-ahead, which
 * is written whenever it is set.
 */
#include "characters/ik/IKAnimationMapping.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace holms
{
void IKAnimationMapping::Start()
{
    // Kept apart because Update overwrites the solver's bodyWeight; scaling the live value would
    // shrink it further every frame.
    if (const engine::LookAtIK* solver = lookAtComponent.Get())
        defaultBodyWeight = solver->bodyWeight;
}

void IKAnimationMapping::Update()
{
    const engine::Animator* source = animator.Get();
    if (!engine::Application::IsPlaying() || !source)
        return;
    // An unbound animator answers 0 for every parameter without complaint only when asked nothing.
    auto read = [source](int32_t id) { return source->IsInitialized() ? source->GetFloat(id) : 0.0f; };
    // Marker and curve multiply: a multiplier of 0.75 and a curve at 0.5 give a weight of 0.375.
    if (engine::GrounderFBBIK* feet = grounder.Get(); feet && groundingIKWeight != 0)
        feet->weight = groundingIKMultiplier * (1.0f - read(groundingIKWeight));
    if (engine::AimIK* aim = aimIK.Get(); aim && aimingIKWeight != 0)
        aim->IKPositionWeight = read(aimingIKWeight);
    // The larger of marker and curve wins, so neither can undo the other's suppression.
    if (CharacterLookAhead* look = lookAtController.Get())
        look->animationWeight = lookAtAnimWeight != 0
                                    ? std::max(lookAtIKReverseMultiplier, read(lookAtAnimWeight))
                                    : lookAtIKReverseMultiplier;
    if (engine::LookAtIK* solver = lookAtComponent.Get(); solver && lookAtBodyWeight != 0)
        solver->bodyWeight = defaultBodyWeight * (1.0f - read(lookAtBodyWeight));
    if (engine::SecondaryMotionBone* lantern = dynamicLantern.Get(); lantern && lanternStaticWeight != 0)
        lantern->weight = 1.0f - read(lanternStaticWeight);
}

}  // namespace holms
