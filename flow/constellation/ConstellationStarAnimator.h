#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
/// A constellation star's on state on its animator: a bool, and a trigger when it comes on.
class ConstellationStarAnimator : public engine::Behaviour
{
public:
    /// Takes the animator on the same object when none is set, and writes the bool from `activated`.
    void Awake() override;

    bool isOn() const { return activated; }
    /// Coming on fires `triggerOn`; every set writes `boolIsOn`.
    void isOn(bool value);

    template <class V>
    void Fields(V& v)
    {
        v("boolIsOn", boolIsOn);
        v("triggerOn", triggerOn);
        v("animator", animator);
        v("activated", activated);
    }

    int32_t boolIsOn = 0;
    int32_t triggerOn = 0;
    engine::Ref<engine::Animator> animator;
    bool activated = false;
};

}  // namespace holms
