/*
 * Relays animation events: three components forward to the current constellation and do nothing
 * when there is none, while the cloud component sets one of its named triggers on its own
 * animator.
 */
#include "flow/constellation/AnimTriggers.h"

#include "flow/constellation/HolmConstellation.h"
#include "foundation/scene/AnimationUtils.h"

namespace holms
{
void AnimTrigger_AllowUnloadLevel::AllowUnloadLevel()
{
    if (HolmConstellation* constellation = HolmConstellation::instance())
        constellation->AllowUnloadLevel();
}

void AnimTrigger_AllowLoadNextLevel::AllowLoadNextLevel()
{
    if (HolmConstellation* constellation = HolmConstellation::instance())
        constellation->AllowLoadNextLevel();
}

void AnimTrigger_SnapshotExplode::SnapshotExplode()
{
    if (HolmConstellation* constellation = HolmConstellation::instance())
        constellation->SnapshotExplode();
}

void AnimTrigger_ConstellationClouds::DissipateClouds()
{
    Trigger(dissipateTrigger);
}

void AnimTrigger_ConstellationClouds::QuickDissipateClouds()
{
    Trigger(quickDissipateTrigger);
}

void AnimTrigger_ConstellationClouds::RespawnClouds()
{
    Trigger(respawnTrigger);
}

void AnimTrigger_ConstellationClouds::Trigger(const std::string& name)
{
    // The name is hashed at each call, so a trigger name changed in the fields takes effect on the
    // next event.
    AnimationUtils::SafeSetTrigger(animator, engine::Animator::StringToHash(name));
}

}  // namespace holms
