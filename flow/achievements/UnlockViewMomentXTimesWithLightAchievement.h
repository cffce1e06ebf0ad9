#pragma once

#include "flow/achievements/UnlockViewMomentXTimesAchievement.h"

namespace holms
{
/// Counts views only while the level's lantern exists and is lit; entries into the range while it is
/// dark neither count nor start a view.
class UnlockViewMomentXTimesWithLightAchievement : public UnlockViewMomentXTimesAchievement
{
public:
    bool IsUnlockingAllowed() const override;
};

}  // namespace holms
