#include "flow/achievements/FlowAchievementsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "flow/achievements/AchievementsManager.h"
#include "flow/achievements/AchievementsManagerMacDownloader.h"
#include "flow/achievements/UnlockAchievementOnActivated.h"
#include "flow/achievements/UnlockBlockRemovedAchievement.h"
#include "flow/achievements/UnlockFinishGameAchievement.h"
#include "flow/achievements/UnlockHoldMomentAchievement.h"
#include "flow/achievements/UnlockLightLanternAchievement.h"
#include "flow/achievements/UnlockViewMomentXTimesAchievement.h"
#include "flow/achievements/UnlockViewMomentXTimesWithLightAchievement.h"

namespace holms
{
void RegisterFlowAchievementsTypes()
{
    // Achievements, and the start-up hook that watches for the end of the game.
    REGISTER_COMPONENT(AchievementsManager);
    REGISTER_COMPONENT(AchievementsManagerMacDownloader);
    REGISTER_COMPONENT(UnlockAchievementOnActivated);
    REGISTER_COMPONENT(UnlockBlockRemovedAchievement);
    REGISTER_COMPONENT(UnlockHoldMomentAchievement);
    REGISTER_COMPONENT(UnlockViewMomentXTimesAchievement);
    REGISTER_COMPONENT(UnlockFinishGameAchievement);
    REGISTER_COMPONENT(UnlockLightLanternAchievement);
    REGISTER_COMPONENT(UnlockViewMomentXTimesWithLightAchievement);
    // Scene content (an animation or a button event) asks for the finish-game achievement by name.
    engine::Messages::Register<UnlockFinishGameAchievement>("UnlockAchievement",
                                                            &UnlockFinishGameAchievement::UnlockAchievement);
    UnlockFinishGameAchievement::RegisterStartHook();
}

}  // namespace holms
