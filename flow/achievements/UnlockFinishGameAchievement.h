#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
class EndBeacon;

/// The finish-game achievement. A start-up hook listens to the level-end events for the whole run:
/// when the last level ends the achievement becomes pending, and the next time content calls
/// `UnlockAchievement` on one of these components (an animation or button event) it is reported.
class UnlockFinishGameAchievement : public engine::Behaviour
{
public:
    /// Reports `FinishGame` when the finish is pending.
    void UnlockAchievement();

    /// The start-up hook: subscribes to the end beacon's lighting and the level end, once.
    static void InitOnLoad();
    /// Has the engine run `InitOnLoad` right after the first scene of the run has loaded (its objects
    /// awake, not yet started). Called when the game's types are registered.
    static void RegisterStartHook();

    /// Set when the last level ends; never cleared during a run.
    static inline bool IsFinishGameAchievementPending = false;

private:
    static void OnBeaconLit(EndBeacon* beacon);
    static void OnTriggeredEndLevel();
    static void CheckForFinish();
};

}  // namespace holms
