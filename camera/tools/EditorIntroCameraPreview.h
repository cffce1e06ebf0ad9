#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/fsm/StateMachine.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace holms
{
/// An editing aid for previewing a level intro: the intro state machine and the names of the variables
/// that time the intro. The game does not run it.
class EditorIntroCameraPreview : public SingletonBehaviour<EditorIntroCameraPreview>
{
public:
    /// Where the intro's stage time starts so that it reaches 0 after the delay: −delay ÷ speed for a
    /// positive speed, else −delay.
    float GetStageTimeStartTime() const { return speed > 0.0f ? -delay / speed : -delay; }

    template <class V>
    void Fields(V& v)
    {
        v("stateMachine", stateMachine);
        v("introDelay", introDelay);
        v("introStageTimeEnd", introStageTimeEnd);
        v("speedMultiplier", speedMultiplier);
        v("duration", duration);
        v("delay", delay);
        v("speed", speed);
    }

    engine::Ref<engine::StateMachine> stateMachine;
    std::string introDelay = "IntroDelay";
    std::string introStageTimeEnd = "IntroEndAtStageTime";
    std::string speedMultiplier = "SpeedMultiplier";
    float duration = 0.0f;
    /// Seconds.
    float delay = 0.0f;
    float speed = 1.0f;
};

}  // namespace holms
