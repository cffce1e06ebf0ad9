#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace holms
{
/// Plays its particle system while `play` is set (an animation or another component sets it) and
/// stops it when cleared. A one-shot system plays once per rising edge of `play`; a looping one keeps
/// playing.
class ParticleAnimControl : public engine::Behaviour
{
public:
    /// Takes the system on its object, turns off its automatic play, prewarms a loop and stops it.
    void Awake() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("play", play);
    }

    engine::Ref<engine::ParticleSystem> particles;
    bool play = false;
    bool playedOnce = false;
};

}  // namespace holms
