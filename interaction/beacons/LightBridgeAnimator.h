#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
/// The look of a light bridge: on while its cinematic plays.
class LightBridgeAnimator : public engine::Behaviour
{
public:
    bool isOn() const { return activated; }
    void isOn(bool value);
    /// The character's action at the bridge: fires the "on" trigger.
    void OnCharacterAction();

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("boolIsOn", boolIsOn);
        v("triggerIsOn", triggerIsOn);
        v("activated", activated);
    }

    engine::Ref<engine::Animator> animator;
    int32_t boolIsOn = 0;
    int32_t triggerIsOn = 0;
    bool activated = false;
};

}  // namespace holms
