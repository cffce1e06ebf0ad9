/*
 * Small hooks that pass a parameterless call on, either to the open constellation or to an
 * animator as a trigger. The constellation hooks do nothing when none is open; the cloud hooks
 * differ only in which trigger name they send.
 */
#include "flow/AnimTriggers.h"

#include "flow/ConstellationCall.h"
#include "foundation/AnimationUtils.h"

namespace holms
{
void AnimTrigger_AllowUnloadLevel::AllowUnloadLevel()
{
    // The operation is named in the lambda's return type so that a constellation lacking it makes
    // the lambda non-invocable, which selects the error log at compile time instead of breaking
    // the build.
    CallOnConstellation("AllowUnloadLevel",
                        [](auto& constellation) -> decltype(constellation.AllowUnloadLevel())
                        { constellation.AllowUnloadLevel(); });
}

void AnimTrigger_AllowLoadNextLevel::AllowLoadNextLevel()
{
    CallOnConstellation("AllowLoadNextLevel",
                        [](auto& constellation) -> decltype(constellation.AllowLoadNextLevel())
                        { constellation.AllowLoadNextLevel(); });
}

void AnimTrigger_SnapshotExplode::SnapshotExplode()
{
    CallOnConstellation("SnapshotExplode",
                        [](auto& constellation) -> decltype(constellation.SnapshotExplode())
                        { constellation.SnapshotExplode(); });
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
    // The name is hashed on each call, so a changed trigger name takes effect at the next one.
    AnimationUtils::SafeSetTrigger(animator, engine::Animator::StringToHash(name));
}

}  // namespace holms
