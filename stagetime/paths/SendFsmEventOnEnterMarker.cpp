/*
 * Each frame, turns a watched object's offset into Before, Inside or After a marker's zone and
 * passes it to SetState, which acts on changes only.
 */
#include "stagetime/paths/SendFsmEventOnEnterMarker.h"

#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void SendFsmEventOnEnterMarker::Update()
{
    const SplineMarker* zone = marker.Get();
    StageTimeObjectController* watched = controller.Get();
    if (!zone || !watched)
        return;
    // On another spline the offsets cannot be compared, so the last state stays.
    const SplineObject* body = watched->splineObject();
    if (!body || body->spline() != zone->spline())
        return;
    const float offset = body->splineOffset();
    // Both ends count as inside: for a zone from 2 to 5, offsets 2 and 5 give Inside.
    if (offset < zone->FromPosition().offset())
        SetState(State::Before);
    else if (offset > zone->ToPosition().offset())
        SetState(State::After);
    else
        SetState(State::Inside);
}

void SendFsmEventOnEnterMarker::SetState(State value)
{
    if (value == state)
        return;
    // A jump from Before straight to After also sends the event; leaving from Inside does not.
    if (state != State::Inside)
    {
        if (engine::StateMachine* machine = fsm.Get())
            machine->SendEvent(eventString);
    }
    state = value;
    toggleWhenPressed.SetIsActivated(value == State::Inside);
}

}  // namespace holms
