#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
/// Lets an animator that runs by itself keep pace with the debug speed-up of the clocks.
class SpeedBoostedAnimator : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("_animator", _animator);
    }

    engine::Ref<engine::Animator> _animator;
};

}  // namespace holms
