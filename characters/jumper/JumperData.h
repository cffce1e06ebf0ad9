#pragma once

#include <cstdint>

#include "stagetime/characters/CharacterData.h"

namespace holms
{
/// The jumper's animation data: the table of a character plus the clips of its own behaviour.
class JumperData : public CharacterData
{
public:
    template <class V>
    void Fields(V& v)
    {
        CharacterData::Fields(v);
        v("idleAnim", idleAnim);
        v("turningAnim", turningAnim);
        v("preLaunchingAnim", preLaunchingAnim);
        v("postLandingAnim", postLandingAnim);
        v("deactivatedIdleAnim", deactivatedIdleAnim);
        v("activateAnim", activateAnim);
        v("deactivateAnim", deactivateAnim);
        v("onRecieveLantern", onRecieveLantern);
        v("onReleaseLantern", onReleaseLantern);
        v("turnRootMotion", turnRootMotion);
    }

    int32_t idleAnim = 0;
    int32_t turningAnim = 0;
    int32_t preLaunchingAnim = 0;
    int32_t postLandingAnim = 0;
    int32_t deactivatedIdleAnim = 0;
    int32_t activateAnim = 0;
    int32_t deactivateAnim = 0;
    int32_t onRecieveLantern = 0;
    int32_t onReleaseLantern = 0;
    /// Normalised turn over normalised time.
    engine::AnimationCurve turnRootMotion = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace holms
