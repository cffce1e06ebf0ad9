#include "stagetime/holds/EnableBehaviourBetweenTimes.h"

#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/objects/StageTimeDirection.h"

namespace holms
{
void EnableBehaviourBetweenTimes::Update()
{
    engine::Behaviour* target = componentToEnable.Get();
    if (!startTime.hold.Get() || !target)
        return;
    const float start = startTime.CalculateStageTime();
    const float now = TimeTypeUtils::GetTime(timeType);
    // A sync point whose time is not known yet answers -1 (stage time never runs below 0): the window
    // is not open then, rather than open round the sentinel.
    const bool inside = start >= 0.0f && start <= now && now <= start + duration;
    if (target->GetEnabled() != inside)
        target->SetEnabled(inside);
}

}  // namespace holms
