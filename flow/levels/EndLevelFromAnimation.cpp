#include "flow/levels/EndLevelFromAnimation.h"

#include "engine/log/Log.h"
#include "flow/GameStateManager.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "flow/scenes/SceneLoaderManager.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/behaviours/TaskRunner.h"

namespace holms
{
namespace
{
// The transition takes the level from here: it marks it finished, unloads it and streams in the next.
void TriggerConstellationSequence()
{
    if (HolmConstellation* constellation = HolmConstellation::instance())
        constellation->TriggerConstellationSequence();
}
}  // namespace

void EndLevelFromAnimation::TriggerEndLevelFromAnimation()
{
    DoEndLevel();
}

void EndLevelFromAnimation::DoEndLevel()
{
    EventExtensions::CallSafe(OnTriggeredEndLevel);
    if (SceneLoaderManager::IsInSnapshot())
    {
        engine::LogMessage("EXITING TO OVERWORLD");
        GameLoadingScreen::LoadIntoOverworld(true);
        return;
    }
    // The instance, not a search: during the level's acts the constellation's object is inactive.
    if (!HolmConstellation::instance())
    {
        HolmData* holm = GameStateManager::currentHolm();
        const MemorySequenceData* memory = holm ? holm->memory() : nullptr;
        HolmData* next = GameStateManager::IsInHolm() && memory ? memory->GetNextHolm(holm) : nullptr;
        if (next)
        {
            GameLoadingScreen::LoadIntoHolm(next);
            engine::LogWarning("No Constellation found - Loading next holm");
            return;
        }
        engine::LogWarning("NO MEMORY FOUND - EXITING TO OVERWORLD");
        GameLoadingScreen::LoadIntoOverworld(false);
        return;
    }
    engine::LogMessage("QZTriggerConstellationCutscene");
    ActManager* acts = ActManager::instance();
    if (!acts || acts->currentAct() == Act::LevelOuttro)
    {
        TriggerConstellationSequence();
        return;
    }
    // The act change wakes the constellation object; its sequence starts on the next frame.
    acts->currentAct(Act::LevelOuttro);
    TaskRunner::CallbackThisFrame([] { TriggerConstellationSequence(); });
}

}  // namespace holms
