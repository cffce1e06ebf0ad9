#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/animation/SecondaryMotionBone.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ik/FullBodyBipedIK.h"
#include "stagetime/characters/CharacterLookAhead.h"

namespace holms
{
/// Lets animation curves switch the IK effects off where a clip needs full control: each frame the
/// animator's float parameters set the grounding, aim, look-at and lantern-sway weights. A parameter id
/// of 0 means none.
class IKAnimationMapping : public engine::Behaviour
{
public:
    /// Takes the look-at solver's body weight as the default.
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("groundingIKWeight", groundingIKWeight);
        v("grounder", grounder);
        v("aimingIKWeight", aimingIKWeight);
        v("aimIK", aimIK);
        v("lookAtAnimWeight", lookAtAnimWeight);
        v("lookAtController", lookAtController);
        v("lookAtBodyWeight", lookAtBodyWeight);
        v("lookAtComponent", lookAtComponent);
        v("lanternStaticWeight", lanternStaticWeight);
        v("dynamicLantern", dynamicLantern);
        v("ForceUpdateInEditMode", ForceUpdateInEditMode);
        v("groundingIKMultiplier", groundingIKMultiplier);
        v("lookAtIKReverseMultiplier", lookAtIKReverseMultiplier);
    }

    engine::Ref<engine::Animator> animator;
    int32_t groundingIKWeight = 0;
    engine::Ref<engine::GrounderFBBIK> grounder;
    int32_t aimingIKWeight = 0;
    engine::Ref<engine::AimIK> aimIK;
    int32_t lookAtAnimWeight = 0;
    engine::Ref<CharacterLookAhead> lookAtController;
    int32_t lookAtBodyWeight = 0;
    engine::Ref<engine::LookAtIK> lookAtComponent;
    int32_t lanternStaticWeight = 0;
    engine::Ref<engine::SecondaryMotionBone> dynamicLantern;
    float defaultBodyWeight = 0.0f;
    /// Not read.
    bool ForceUpdateInEditMode = false;
    /// Set by spline markers (`CharacterGroundingIKSplineBlend`).
    float groundingIKMultiplier = 1.0f;
    float lookAtIKReverseMultiplier = 0.0f;
};

}  // namespace holms
