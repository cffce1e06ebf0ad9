#pragma once

#include <array>
#include <string>
#include <vector>

#include "flow/achievements/PlatformAchievementsHandler.h"

namespace holms
{
/// Android: reports an achievement as complete (100 percent) to Google Play Games by its service id,
/// through the platform the save handler activated. A failed report is only logged; nothing retries.
class GPGSAchievementsHandler : public PlatformAchievementsHandler
{
public:
    /// Entry i of `playGamesIds` is the service id of achievement i; `Platinum` never has one (Play
    /// Games has no platinum), and missing entries stay empty.
    explicit GPGSAchievementsHandler(const std::vector<std::string>& playGamesIds = {});

    void Init() override {}
    /// Logs "UnlockAchievement({0}):{1}" with the service's answer.
    void UnlockAchievement(Achievement achievement) override;
    /// The id at the achievement's index; empty outside the table.
    std::string GetAchievement(Achievement achievement) const;

    std::array<std::string, ACHIEVEMENT_COUNT> Achievements{};
};

}  // namespace holms
