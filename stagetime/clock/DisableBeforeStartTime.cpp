/*
 * Shows or hides a target object according to whether a source component's clock has reached its
 * start time. Update polls this every frame and follows the clock both ways, so running time back
 * hides the target again. Setups it cannot serve are logged once and then skipped.
 */
#include "stagetime/clock/DisableBeforeStartTime.h"

#include "engine/core/Transform.h"
#include "engine/log/LogFormat.h"
#include "stagetime/clock/IConfigurableStartTime.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void DisableBeforeStartTime::Update()
{
    engine::Component* source = setStartTime.Get();
    engine::GameObject* target = sceneObjectToDisable.Get();
    if (!source || !target)
        return;

    // The reference is stored as a plain component, so the interface has to be checked at run
    // time.
    const auto* configurable = dynamic_cast<const IConfigurableStartTime*>(source);
    if (!configurable)
    {
        if (!reportedWrongType)
        {
            reportedWrongType = true;
            engine::LogErrorFormat(this, "{0}: setStartTime {1} does not implement IConfigurableStartTime",
                                   this, source);
        }
        return;
    }

    // Hiding its own object (or a parent) would switch this component off with it, and nothing would
    // show the object again.
    if (GetTransform()->IsChildOf(target->GetTransform()))
    {
        if (!reportedSelf)
        {
            reportedSelf = true;
            engine::LogErrorFormat(this, "{0}: cannot hide {1}, which holds this component", this, target);
        }
        return;
    }

    const bool started = TimeTypeUtils::GetTime(configurable->GetTimeScale()) >= configurable->GetStartTime();
    // Switches only on a change, so SetActive is not called every frame.
    if (target->GetActiveSelf() != started)
        target->SetActive(started);
}

// Once disabled, Update no longer runs to show the target, so it is shown here even before its
// start time.
void DisableBeforeStartTime::OnDisable()
{
    engine::GameObject* target = sceneObjectToDisable.Get();
    if (target && !target->IsDestroyRequested() && !GetTransform()->IsChildOf(target->GetTransform()))
        target->SetActive(true);
}

}  // namespace holms
