#pragma once

#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmValue.h"
#include "flow/achievements/Achievement.h"

// The state-machine actions that finish levels, load the next one and unlock achievements.

namespace holms
{
class HolmData;

/// Marks the current scene finished in the level catalogue; finishes.
class QZCompletedLevel : public engine::FsmStateAction
{
public:
    void OnEnter() override;
};

/// Marks the current scene finished and loads the overworld, a chosen level or the next level. Does
/// not finish: the scene is replaced.
class QZLoadLevel : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("specificHolm", specificHolm);
        v("returnToOverWorld", returnToOverWorld);
        v("fromSnapshot", fromSnapshot);
        v("captureLastFrame", captureLastFrame);
    }

    engine::Ref<HolmData> specificHolm;
    bool returnToOverWorld = false;
    bool fromSnapshot = false;
    bool captureLastFrame = false;
};

/// Starts the constellation transition, at once or after `triggerDelay` seconds. Without a
/// constellation it goes back to the overworld and finishes; otherwise it never finishes.
class QZTriggerConstellationCutscene : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("triggerDelay", triggerDelay);
    }

    /// Seconds. A delayed trigger still runs when the state has been left meanwhile (it is dropped only
    /// with the machine's object), as the level's end relies on it.
    engine::FsmFloat triggerDelay;

private:
    void Trigger();
};

/// Reports an achievement; finishes.
class UnlockAchievement : public engine::FsmStateAction
{
public:
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("achievementToUnlock", achievementToUnlock);
    }

    Achievement achievementToUnlock = Achievement::Platinum;
};

}  // namespace holms
