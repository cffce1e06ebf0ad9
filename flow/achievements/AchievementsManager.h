#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/TextAsset.h"
#include "engine/core/Ref.h"
#include "flow/achievements/Achievement.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace holms
{
class PlatformAchievementsHandler;

/// Hands achievements to the platform's handler: on Android, Google Play Games.
class AchievementsManager : public SingletonBehaviour<AchievementsManager>
{
public:
    AchievementsManager();
    ~AchievementsManager() override;

    /// Makes the handler and initialises it.
    void Awake() override;
    /// Deinitialises the handler and drops it.
    void OnDestroy() override;

    void UnlockAchievement(Achievement achievement);
    void ClearAchievements();
    /// Reads the achievements spreadsheet into the id tables: an editor step, nothing in the game.
    void ProcessCSV() {}

    PlatformAchievementsHandler* platformAchievementsHandler() const { return handler.get(); }

    template <class V>
    void Fields(V& v)
    {
        v("PS4TrophyIDs", PS4TrophyIDs);
        v("SteamAchievementIDs", SteamAchievementIDs);
        v("XboxAchievementIDs", XboxAchievementIDs);
        v("MacAchievementIDs", MacAchievementIDs);
        v("GPGSAchievementIDs", GPGSAchievementIDs);
        v("TableHeader", TableHeader);
        v("PS4Header", PS4Header);
        v("SteamHeader", SteamHeader);
        v("XboxHeader", XboxHeader);
        v("MacGCHeader", MacGCHeader);
        v("spreadsheetData", spreadsheetData);
    }

    // Per-platform id tables indexed by `Achievement`; not read on Android.
    std::vector<int32_t> PS4TrophyIDs;
    std::vector<std::string> SteamAchievementIDs;
    std::vector<std::string> XboxAchievementIDs;
    std::vector<std::string> MacAchievementIDs;
    /// The Play Games service ids indexed by `Achievement` (entry 0, `Platinum`, is never used): the
    /// product's registrations with the service, so settings rather than code.
    std::vector<std::string> GPGSAchievementIDs;
    // Column names of the achievements spreadsheet.
    std::string TableHeader = "Achievement";
    std::string PS4Header = "PS4_ID";
    std::string SteamHeader = "SteamID";
    std::string XboxHeader = "XboxID";
    std::string MacGCHeader = "GameCenterIDMac";
    engine::Ref<engine::TextAsset> spreadsheetData;

private:
    std::unique_ptr<PlatformAchievementsHandler> handler;
};

/// Reports through the achievements manager; nothing without one.
void UnlockAchievementIfManaged(Achievement achievement);

}  // namespace holms
