#pragma once

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace holms
{
/// Loads the overworld map a while after it starts (scaled game time).
class LoadToOverworldMap : public engine::Behaviour
{
public:
    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("delay", delay);
    }

    float delay = 0.0f;

private:
    engine::Routine LoadAfterDelay();
};

}  // namespace holms
