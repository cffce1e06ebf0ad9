/*
 * Sets up the level's lantern and keeps its hand-overs in time with the character animation.
 * `Awake` hangs the lantern on its starting holder, and `Start` lights it if the level asks for
 * that, so the holder is already in place when the glob is spawned.
 */
#include "interaction/lantern/LanternController.h"

#include "characters/animation/CharacterAnimator.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternHolder.h"

namespace holms
{
void LanternController::Awake()
{
    SingletonBehaviour<LanternController>::Awake();
    // A duplicate controller stops here, so it neither subscribes nor moves the lantern to another
    // holder.
    if (instance() != this)
        return;
    CharacterAnimator::OnLanternHolderActionSpedUp.Add(this, &LanternController::KeepHandOverInStep);
    Lantern* level = lantern.Get();
    if (!level)
    {
        engine::LogError(engine::Format("{0}: the level's LanternController has no lantern", GetName()),
                         this);
        return;
    }
    level->Initialise(startsWithLantern.Get());
}

void LanternController::Start()
{
    // The lit check keeps a second glob from being sent to a lantern that something else lit
    // earlier.
    Lantern* level = lantern.Get();
    if (startsLit && level && !level->IsLit())
        level->Light();
}

void LanternController::OnDestroy()
{
    CharacterAnimator::OnLanternHolderActionSpedUp.Remove(this, &LanternController::KeepHandOverInStep);
    SingletonBehaviour<LanternController>::OnDestroy();
}

void LanternController::KeepHandOverInStep(float delta)
{
    const Lantern* level = lantern.Get();
    LanternHolder* carrier = level ? level->lanternHolder() : nullptr;
    // The recorded holder is the receiving one once a transfer has begun, so its lerp is the one
    // to shift. Outside a transfer the delta is dropped.
    if (carrier && carrier->IsTransferring())
        carrier->AdjustLerpTime(delta);
}

}  // namespace holms
