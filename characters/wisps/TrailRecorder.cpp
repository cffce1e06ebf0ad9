/*
 * Samples a transform into pairs of seconds since the start and local position, then splits them
 * into the two parallel lists of a `TrailData`, leaving its own keys in place.
 */
#include "characters/wisps/TrailRecorder.h"

#include "engine/time/Time.h"

namespace holms
{
TrailRecorder::TrailRecorder(engine::Transform* recorded)
    : tx(recorded), startTime(engine::Time::GetRealtimeSinceStartup())
{
    // A null transform leaves the keys empty, and the trail's duration is then 0.
    if (recorded)
        keys.emplace_back(0.0f, recorded->GetLocalPosition());
}

void TrailRecorder::AddPoint(float timeNow)
{
    if (const engine::Transform* recorded = tx.Get())
        keys.emplace_back(timeNow - startTime, recorded->GetLocalPosition());
}

TrailData TrailRecorder::GetTrail() const
{
    TrailData trail;
    for (const auto& [time, position] : keys)
    {
        trail._keys.push_back(time);
        trail._points.push_back(position);
    }
    return trail;
}

}  // namespace holms
