#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "stagetime/particles/LoopingStageTimeParticles.h"

namespace holms
{
/// Moves a looping effect's creation time once onto a loop boundary of its clock, when asked by
/// `syncStageTime`.
class LoopingParticlesSyncTimeHack : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("particleSystem", particleSystem);
        v("syncStageTime", syncStageTime);
    }

    engine::Ref<LoopingStageTimeParticles> particleSystem;
    bool syncStageTime = false;
    bool hasSynced = false;
};

}  // namespace holms
