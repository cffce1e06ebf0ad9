#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/FullBodyBipedIK.h"

namespace holms
{
/// The older two-biped hand-hold: one hand of each biped reaches fully for its target on this point,
/// which follows the two hands.
class HandHoldPositioner : public engine::Behaviour
{
public:
    void Start() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("blendVal", blendVal);
        v("smoothTime", smoothTime);
        v("yPosOffset", yPosOffset);
        v("biped_a", biped_a);
        v("biped_a_rightHand", biped_a_rightHand);
        v("biped_b", biped_b);
        v("biped_b_rightHand", biped_b_rightHand);
        v("hand_a_Target", hand_a_Target);
        v("hand_b_Target", hand_b_Target);
    }

    float blendVal = 0.5f;
    float smoothTime = 0.1f;
    float yPosOffset = 0.1f;
    engine::Ref<engine::FullBodyBipedIK> biped_a;
    bool biped_a_rightHand = false;
    engine::Ref<engine::FullBodyBipedIK> biped_b;
    bool biped_b_rightHand = false;
    engine::Ref<engine::Transform> hand_a_Target;
    engine::Ref<engine::Transform> hand_b_Target;
    engine::Ref<engine::Transform> hand_a;
    engine::Ref<engine::Transform> hand_b;
    engine::Vector3 velocity{0.0f};
};

}  // namespace holms
