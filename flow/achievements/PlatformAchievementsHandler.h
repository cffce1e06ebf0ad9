#pragma once

#include "flow/achievements/Achievement.h"

namespace holms
{
/// Reports achievements to one platform's game service.
class PlatformAchievementsHandler
{
public:
    virtual ~PlatformAchievementsHandler() = default;

    virtual void Init() = 0;
    virtual void Deinit() {}
    virtual void UnlockAchievement(Achievement achievement) = 0;
    virtual void ClearAchievements() {}
};

/// For platforms without an achievement service: reports go nowhere.
class UnsupportedAchievementsHandler : public PlatformAchievementsHandler
{
public:
    void Init() override {}
    void UnlockAchievement(Achievement) override {}
};

}  // namespace holms
