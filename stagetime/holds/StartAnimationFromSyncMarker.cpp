/*
 * Passes a stage time on to the components of one target object that accept a start time. Each
 * update picks one source, the sync point or the marker, and SetTime then collects the receivers
 * afresh and writes to each of them.
 */
#include "stagetime/holds/StartAnimationFromSyncMarker.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "stagetime/clock/IConfigurableStartTime.h"

namespace holms
{
void CollectConfigurableStartTimes(const engine::Component* component,
                                   std::vector<IConfigurableStartTime*>& into)
{
    // Emptied before the null checks, so a missing component yields an empty list and not the
    // previous one.
    into.clear();
    const engine::GameObject* object = component ? component->GetGameObject() : nullptr;
    if (!object)
        return;
    for (int i = 0; i < object->GetComponentCount(); ++i)
    {
        if (auto* configurable = dynamic_cast<IConfigurableStartTime*>(object->GetComponentAt(i)))
            into.push_back(configurable);
    }
}

void StartAnimationFromSyncMarker::Update()
{
    // The fields are tested directly, without a search for a controller. Once both are set the
    // marker is ignored, even while the point's time is unknown.
    if (syncPoint.controller && syncPoint.hold)
    {
        const float time = syncPoint.CalculateStageTime();
        if (time >= 0.0f)
            SetTime(time);
        return;
    }
    if (syncMarker && setStartTime)
    {
        const float time = syncMarker->SafeGetStageTimeOfMarker();
        // 0 is what an unbaked marker reads: not a time to start at.
        if (time > 0.0f)
            SetTime(time + timeOffset);
    }
}

void StartAnimationFromSyncMarker::SetTime(float time)
{
    engine::Component* target = setStartTime.Get();
    if (!target)
        return;
    CollectConfigurableStartTimes(target, configurableStartTimes);
    if (configurableStartTimes.empty())
    {
        if (!reportedNotConfigurable)
            engine::LogError(engine::Format("{0} is not IConfigurableStartTime", target->GetName()), target);
        reportedNotConfigurable = true;
        return;
    }
    // Finding a receiver rearms the report, so a target that later loses them is logged once more.
    reportedNotConfigurable = false;
    for (IConfigurableStartTime* configurable : configurableStartTimes)
        configurable->SetStartTime(time);
}

}  // namespace holms
