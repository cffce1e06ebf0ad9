#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "interaction/triggers/CharacterTriggerObject.h"

namespace holms
{
class StageTimeObjectController;

/// A level tool: every frame, runs its trigger's real-time check for each listed controller in order.
class RealtimeVolumeTriggerTest : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("trigger", trigger);
        v("listToTest", listToTest);
    }

    engine::Ref<CharacterTriggerObject> trigger;
    std::vector<engine::Ref<StageTimeObjectController>> listToTest;
};

}  // namespace holms
