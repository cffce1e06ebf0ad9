/*
 * Translates marker state into animator parameters and keeps no copy of it: getters read the
 * parameter back, so the animator is the only store. Resolving takes two forms. The ordinary
 * marker runs the callback before Resolve returns, while the snapshot stores it, sets a trigger
 * and runs it when FinishedSnapshotResolve is called.
 */
#include "flow/map/MapGameLevelAnimator.h"

#include "foundation/behaviours/EventExtensions.h"
#include "foundation/scene/AnimationUtils.h"

namespace holms
{
namespace
{
// Guards the float and integer getters, which query the animator directly; when it fails they
// return 0.
bool Readable(const engine::Animator* animator, int32_t id)
{
    return animator && id != 0 && animator->IsInitialized();
}
}  // namespace

bool MapGameLevelAnimator::ReadBool(int32_t id) const
{
    return AnimationUtils::SafeGetBool(animator, id);
}

bool MapGameLevelAnimator::Unlocked() const
{
    return ReadBool(boolUnlocked);
}
void MapGameLevelAnimator::Unlocked(bool value)
{
    AnimationUtils::SafeSetBool(animator, boolUnlocked, value);
}
bool MapGameLevelAnimator::Discovered() const
{
    return ReadBool(boolDiscovered);
}
void MapGameLevelAnimator::Discovered(bool value)
{
    AnimationUtils::SafeSetBool(animator, boolDiscovered, value);
}
bool MapGameLevelAnimator::MemoryUnlocked() const
{
    return ReadBool(boolMemoryUnlocked);
}
void MapGameLevelAnimator::MemoryUnlocked(bool value)
{
    AnimationUtils::SafeSetBool(animator, boolMemoryUnlocked, value);
}
bool MapGameLevelAnimator::Selected() const
{
    return ReadBool(boolSelected);
}
void MapGameLevelAnimator::Selected(bool value)
{
    AnimationUtils::SafeSetBool(animator, boolSelected, value);
}
// Backed by boolMemorySelected, which is separate from the boolMemoryUnlocked flag.
bool MapGameLevelAnimator::MemoryActive() const
{
    return ReadBool(boolMemorySelected);
}
void MapGameLevelAnimator::MemoryActive(bool value)
{
    AnimationUtils::SafeSetBool(animator, boolMemorySelected, value);
}

// A result of 0 can mean a real distance of 0 or a parameter that could not be read.
float MapGameLevelAnimator::DistanceToBoat() const
{
    const engine::Animator* target = animator.Get();
    return Readable(target, offsetToBoat) ? target->GetFloat(offsetToBoat) : 0.0f;
}

void MapGameLevelAnimator::DistanceToBoat(float value)
{
    AnimationUtils::SafeSetFloat(animator, offsetToBoat, value);
}

void MapGameLevelAnimator::EnterLevel()
{
    AnimationUtils::SafeSetTrigger(animator, triggerOnEnteredLevel);
}

// The trigger is a one-time signal, while the bool holds the selected state until Deselect or a
// false write clears it.
void MapGameLevelAnimator::SnapSelect()
{
    AnimationUtils::SafeSetTrigger(animator, triggerSnapSelect);
    Selected(true);
}

// The check matters because calling an empty std::function throws.
void MapGameLevelAnimator::Resolve(Callback callbackWhenFinished)
{
    if (callbackWhenFinished)
        callbackWhenFinished();
}

int32_t MapGameLevelAnimatorSnapshot::LevelsRemaining() const
{
    const engine::Animator* target = animator.Get();
    return Readable(target, intLevelsRemaining) ? target->GetInteger(intLevelsRemaining) : 0;
}

void MapGameLevelAnimatorSnapshot::LevelsRemaining(int32_t value)
{
    AnimationUtils::SafeSetInteger(animator, intLevelsRemaining, value);
}

bool MapGameLevelAnimatorSnapshot::SequenceDiscovered() const
{
    return ReadBool(boolDiscoveredSequence);
}

void MapGameLevelAnimatorSnapshot::SequenceDiscovered(bool value)
{
    AnimationUtils::SafeSetBool(animator, boolDiscoveredSequence, value);
}

// The callback is stored before the trigger is set, so it is in place whenever the end event
// comes. A second call before that event replaces the first callback.
void MapGameLevelAnimatorSnapshot::Resolve(Callback callbackWhenFinished)
{
    resolveCallback = std::move(callbackWhenFinished);
    AnimationUtils::SafeSetTrigger(animator, triggerShowConstellationResolve);
}

void MapGameLevelAnimatorSnapshot::TriggerJustDiscovered()
{
    AnimationUtils::SafeSetTrigger(animator, triggerJustDiscovered);
}

void MapGameLevelAnimatorSnapshot::FinishedSnapshotResolve()
{
    EventExtensions::CallSafe(resolveCallback);
}

}  // namespace holms
