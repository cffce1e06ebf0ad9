/*
 * Closes a level from a state graph: marks the scene finished, chooses what loads next, starts the
 * constellation and unlocks achievements. The actions hold little logic of their own and pass the
 * work to singletons, which are looked up at the moment of use and tested for null. Completing and
 * loading share one marking helper, so a graph that uses the load action needs no separate
 * completing step.
 */
#include "flow/fsm/LevelActions.h"

#include <vector>

#include "camera/CameraMain.h"
#include "engine/fsm/StateMachine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "flow/achievements/AchievementsManager.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "foundation/behaviours/TaskRunner.h"

namespace holms
{
namespace
{
void MarkCurrentSceneFinished()
{
    if (LevelSequenceList* catalogue = LevelSequenceList::instance())
        catalogue->MarkCurrentSceneFinished();
    else
        engine::LogError("There is no level catalogue to mark the level finished in");
}
}  // namespace

void QZCompletedLevel::OnEnter()
{
    MarkCurrentSceneFinished();
    Finish();
}

void QZLoadLevel::Reset()
{
    specificHolm = nullptr;
}

void QZLoadLevel::OnEnter()
{
    // Marking must precede the load calls, because it applies to whichever scene is current.
    MarkCurrentSceneFinished();
    if (captureLastFrame)
    {
        // The capture also comes before the load. The ordered cameras are preferred, then the
        // engine's main camera alone; with neither, an empty list is passed on.
        std::vector<engine::Camera*> cameras;
        if (CameraMain* main = CameraMain::instance())
            cameras = main->GetOrderedCameras();
        else if (engine::Camera* camera = engine::Camera::GetMain())
            cameras.push_back(camera);
        GameLoadingScreen::CaptureFrame(cameras);
    }
    // The order sets the priority: the overworld flag beats a chosen level, which beats the next
    // one in the catalogue. `fromSnapshot` counts only in the first branch.
    if (returnToOverWorld)
        GameLoadingScreen::LoadIntoOverworld(fromSnapshot);
    else if (HolmData* holm = specificHolm.Get())
        GameLoadingScreen::LoadIntoHolm(holm);
    else if (LevelSequenceList* catalogue = LevelSequenceList::instance())
        catalogue->GotoNextLevel();
    else
        engine::LogError("There is no level catalogue to find the next level in");
}

void QZTriggerConstellationCutscene::Reset()
{
    triggerDelay = engine::FsmFloat(0.0f);
}

void QZTriggerConstellationCutscene::OnEnter()
{
    const float delay = triggerDelay.Get(Fsm());
    // A zero or negative delay triggers within this call, with no task started.
    if (delay > 0.0f)
        TaskRunner::DoAfterDelay(Fsm(), delay, [this] { Trigger(); });
    else
        Trigger();
}

void QZTriggerConstellationCutscene::Trigger()
{
    // Looked up when the trigger fires, not on entry, so after a 2 s delay the constellation
    // present at that time is used.
    HolmConstellation* constellation = HolmConstellation::instance();
    if (!constellation)
    {
        engine::LogWarning("NO MEMORY FOUND - EXITING TO OVERWORLD");
        GameLoadingScreen::LoadIntoOverworld(false);
        Finish();
        return;
    }
    engine::LogMessage("QZTriggerConstellationCutscene");
    constellation->TriggerConstellationSequence();
}

void UnlockAchievement::OnEnter()
{
    if (AchievementsManager* achievements = AchievementsManager::instance())
        achievements->UnlockAchievement(achievementToUnlock);
    Finish();
}

}  // namespace holms
