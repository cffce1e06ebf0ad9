#pragma once

#include <string>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/fsm/StateMachine.h"
#include "foundation/activation/ActivatedSceneObject.h"
#include "splines/SplineMarker.h"

namespace holms
{
class StageTimeObjectController;

/// Sends a state-machine event when a controller's object comes into a marker's zone (or jumps past
/// it), and keeps an activation target on exactly while the object is inside.
class SendFsmEventOnEnterMarker : public engine::Behaviour
{
public:
    enum class State
    {
        Before = 0,
        Inside = 1,
        After = 2,
    };

    void Update() override;

    State GetState() const { return state; }
    /// Nothing when unchanged; coming from anywhere but inside sends the event. The target follows
    /// the new state.
    void SetState(State value);

    template <class V>
    void Fields(V& v)
    {
        v("marker", marker);
        v("controller", controller);
        v("fsm", fsm);
        v("eventString", eventString);
        v("state", state);
        v("toggleWhenPressed", toggleWhenPressed);
    }

    engine::Ref<SplineMarker> marker;
    engine::Ref<StageTimeObjectController> controller;
    engine::Ref<engine::StateMachine> fsm;
    std::string eventString;
    State state = State::Before;
    ActivatedSceneObject toggleWhenPressed;
};

ENUM_NAMES(SendFsmEventOnEnterMarker::State, Before, Inside, After)

}  // namespace holms
