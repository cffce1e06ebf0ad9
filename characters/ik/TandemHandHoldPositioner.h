#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/FullBodyBipedIK.h"

namespace holms
{
class Character;

/// The point between two characters' held hands: late in each frame it moves (smoothly) between the
/// two animated hands, the hands' IK effectors reach for their targets on it by `handBlendWeight`, and
/// each clavicle turns a little towards its hand's goal.
class TandemHandHoldPositioner : public engine::Behaviour
{
public:
    /// One character's holding hand.
    struct BipedWeight
    {
        /// Takes the biped's left or right hand, its effector and its clavicle (the parent of the
        /// upper arm), and aims the effector at `target`.
        void Init(bool rightHand, engine::Transform* target);
        /// The effector's position and rotation weights = `blendStrength` × weight.
        void SetWeight(float weight);
        /// Null without a biped.
        engine::IKEffector* effector() const;
        engine::Transform* upperArm() const;

        template <class V>
        void Fields(V& v)
        {
            v("biped", biped);
            v("blendStrength", blendStrength);
        }

        engine::Ref<engine::FullBodyBipedIK> biped;
        engine::Ref<engine::Transform> hand;
        engine::Ref<engine::Transform> clavicle;
        bool isRightHand = false;
        float blendStrength = 1.0f;
    };

    void Start() override;
    void LateUpdate() override;

    float handBlendWeight() const { return _handBlendWeight; }
    /// Stores the weight and applies it to both hands.
    void handBlendWeight(float value);
    /// The strength of the side held by that character's biped; applied at the next weight update.
    void SetCharacterWeight(const Character* character, float weight);
    /// Turns `clav` so that `axis` (in its local space) points at `target`, by `weight`.
    static void RotateClav(engine::Transform& clav, const engine::Vector3& axis,
                           const engine::Vector3& target, float weight);

    template <class V>
    void Fields(V& v)
    {
        v("blendVal", blendVal);
        v("smoothTime", smoothTime);
        v("yPosOffset", yPosOffset);
        v("timeScale", timeScale);
        v("clavWeight", clavWeight);
        v("leftHanded", leftHanded);
        v("rightHanded", rightHanded);
        v("hand_a_Target", hand_a_Target);
        v("hand_b_Target", hand_b_Target);
        v("_handBlendWeight", _handBlendWeight);
        v("enableTracking", enableTracking);
    }

    /// Where between the two hands the point lies.
    float blendVal = 0.5f;
    float smoothTime = 0.1f;
    float yPosOffset = 0.1f;
    /// Not read.
    float timeScale = 1.0f;
    float clavWeight = 0.5f;
    /// The character holding with its left hand.
    BipedWeight leftHanded;
    /// The character holding with its right hand.
    BipedWeight rightHanded;
    /// IK targets of the left and the right hand.
    engine::Ref<engine::Transform> hand_a_Target;
    engine::Ref<engine::Transform> hand_b_Target;
    float _handBlendWeight = 0.0f;
    engine::Vector3 velocity{0.0f};
    bool enableTracking = true;
};

}  // namespace holms
