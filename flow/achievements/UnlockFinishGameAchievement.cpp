/*
 * Static handlers for a lit beacon and a triggered level end both ask whether the current level is
 * the final one, and if so set a shared pending flag. An instance's unlock call reports the
 * achievement only while that flag is set. Subscribing is deferred: registration hooks the
 * scene-loaded event, and the next scene to load runs the subscription.
 */
#include "flow/achievements/UnlockFinishGameAchievement.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "flow/GameStateManager.h"
#include "flow/achievements/AchievementsManager.h"
#include "flow/levels/EndLevelFromAnimation.h"
#include "flow/levels/HolmData.h"
#include "interaction/beacons/EndBeacon.h"

namespace holms
{
namespace
{
// The static flag outlives scenes, so it is put back to false through the engine's reset hooks.
const int kResetHook =
    engine::Engine::AddResetHook([] { UnlockFinishGameAchievement::IsFinishGameAchievementPending = false; });

void RunStartHook(engine::Scene, engine::LoadSceneMode);

void RunStartHook(engine::Scene, engine::LoadSceneMode)
{
    // Removing itself first makes this a one-shot: later scene loads do not come back here.
    engine::SceneManager::sceneLoaded.Remove(&RunStartHook);
    UnlockFinishGameAchievement::InitOnLoad();
}
}  // namespace

void UnlockFinishGameAchievement::UnlockAchievement()
{
    if (IsFinishGameAchievementPending)
        UnlockAchievementIfManaged(Achievement::FinishGame);
}

void UnlockFinishGameAchievement::InitOnLoad()
{
    (void)kResetHook;
    // Removing first keeps exactly one subscription however often the hook runs.
    EndBeacon::OnBeaconLit.Remove(&UnlockFinishGameAchievement::OnBeaconLit);
    EndBeacon::OnBeaconLit.Add(&UnlockFinishGameAchievement::OnBeaconLit);
    EndLevelFromAnimation::OnTriggeredEndLevel.Remove(&UnlockFinishGameAchievement::OnTriggeredEndLevel);
    EndLevelFromAnimation::OnTriggeredEndLevel.Add(&UnlockFinishGameAchievement::OnTriggeredEndLevel);
}

void UnlockFinishGameAchievement::RegisterStartHook()
{
    // Removing first keeps a repeated registration from queuing the hook twice.
    engine::SceneManager::sceneLoaded.Remove(&RunStartHook);
    engine::SceneManager::sceneLoaded.Add(&RunStartHook);
}

void UnlockFinishGameAchievement::OnBeaconLit(EndBeacon*)
{
    CheckForFinish();
}

void UnlockFinishGameAchievement::OnTriggeredEndLevel()
{
    CheckForFinish();
}

void UnlockFinishGameAchievement::CheckForFinish()
{
    // Without a manager there is no current level to ask about, and the flag stays as it was.
    if (!GameStateManager::HasInstance())
        return;
    const HolmData* current = GameStateManager::currentHolm();
    if (current && current->holmId == HolmID::FINAL_LEVEL)
        IsFinishGameAchievementPending = true;
}

}  // namespace holms
