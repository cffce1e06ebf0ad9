#pragma once

#include <string>
#include <utility>
#include <vector>

#include "flow/achievements/PlatformAchievementsHandler.h"

namespace holms
{
/// The Xbox build's handler. This build has no Xbox services, so it keeps its id table and does
/// nothing.
class XGamingAchievementHandler : public PlatformAchievementsHandler
{
public:
    explicit XGamingAchievementHandler(std::vector<std::string> achievementIds)
        : ids(std::move(achievementIds))
    {
    }

    void Init() override {}
    void Deinit() override {}
    void UnlockAchievement(Achievement) override {}
    void ClearAchievements() override {}

    static constexpr int UNLOCKED_PERCENTAGE = 100;

    std::vector<std::string> ids;
};

}  // namespace holms
