/*
 * Routes unlock and clear requests to a handler that exists only between Awake and OnDestroy of
 * the current instance; outside that span requests are dropped.
 */
#include "flow/achievements/AchievementsManager.h"

#include "flow/achievements/GPGSAchievementsHandler.h"

namespace holms
{
// Defined here, not in the header, where the handler type is only forward declared and
// `unique_ptr` could not delete it.
AchievementsManager::AchievementsManager() = default;
AchievementsManager::~AchievementsManager() = default;

void AchievementsManager::Awake()
{
    SingletonBehaviour<AchievementsManager>::Awake();
    // An instance that did not become the singleton gets no handler.
    if (instance() != this)
        return;
    handler = std::make_unique<GPGSAchievementsHandler>(GPGSAchievementIDs);
    handler->Init();
}

void AchievementsManager::OnDestroy()
{
    if (handler)
        handler->Deinit();
    handler.reset();
    SingletonBehaviour<AchievementsManager>::OnDestroy();
}

void AchievementsManager::UnlockAchievement(Achievement achievement)
{
    if (handler)
        handler->UnlockAchievement(achievement);
}

void AchievementsManager::ClearAchievements()
{
    if (handler)
        handler->ClearAchievements();
}

void UnlockAchievementIfManaged(Achievement achievement)
{
    if (AchievementsManager* manager = AchievementsManager::instance())
        manager->UnlockAchievement(achievement);
}

}  // namespace holms
