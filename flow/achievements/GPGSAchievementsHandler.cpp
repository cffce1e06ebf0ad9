/*
 * Copies the configured service ids into a fixed array, then looks them up by achievement to
 * report completion.
 */
#include "flow/achievements/GPGSAchievementsHandler.h"

#include "engine/log/LogFormat.h"
#include "engine/platform/PlayGamesPlatform.h"

namespace holms
{
GPGSAchievementsHandler::GPGSAchievementsHandler(const std::vector<std::string>& playGamesIds)
{
    // Starts at 1 to leave entry 0 empty, and stops at the shorter table, so surplus ids are
    // ignored.
    for (size_t i = 1; i < Achievements.size() && i < playGamesIds.size(); ++i)
        Achievements[i] = playGamesIds[i];
}

void GPGSAchievementsHandler::UnlockAchievement(Achievement achievement)
{
    const std::string name(engine::EnumToName(achievement));
    engine::PlayGamesPlatform::ReportProgress(
        GetAchievement(achievement), 100.0,
        [name](bool success) { engine::LogMessageFormat("UnlockAchievement({0}):{1}", name, success); });
}

std::string GPGSAchievementsHandler::GetAchievement(Achievement achievement) const
{
    // A negative value turns into a huge unsigned index, so the single upper-bound test rejects it
    // too.
    const auto index = static_cast<size_t>(static_cast<int32_t>(achievement));
    return index < Achievements.size() ? Achievements[index] : std::string();
}

}  // namespace holms
