#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
class InteractiveIgnitable;

/// Shows on an animator whether an ignitable is lit.
class IgnitableAnimation : public engine::Behaviour
{
public:
    /// Takes the ignitable of its own object when none is set, listens to it and shows its state.
    void Start() override;
    void OnDestroy() override;

    void UpdateAnimator();

    template <class V>
    void Fields(V& v)
    {
        v("igniter", igniter);
        v("animator", animator);
        v("boolIsIgnited", boolIsIgnited);
    }

    engine::Ref<InteractiveIgnitable> igniter;
    engine::Ref<engine::Animator> animator;
    int32_t boolIsIgnited = 0;

private:
    engine::Ref<InteractiveIgnitable> subscribed;
};

}  // namespace holms
