#pragma once

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"
#include "foundation/game/GameFlowSignals.h"

namespace holms
{
/// The animation hook that ends a level. In a snapshot it returns to the overworld through white; with
/// a constellation open it moves the level to its outtro and starts the constellation sequence; without
/// one it loads the memory's next level directly, or, when there is none, returns to the overworld.
class EndLevelFromAnimation : public engine::Behaviour
{
public:
    /// Called by the level-end animation.
    void TriggerEndLevelFromAnimation();
    static void DoEndLevel();

    /// Raised first thing when a level ends.
    static inline engine::Event<>& OnTriggeredEndLevel = GameFlowSignals::OnTriggeredEndLevel;
};

}  // namespace holms
