#include "flow/GameProgression.h"

#include <algorithm>

#include "flow/HolmUtils.h"

namespace holms
{
void GameProgression::HighestLevelCompleted(int32_t value)
{
    if (value <= highestLevelCompleted)
        return;
    highestLevelCompleted = value;
    OnDataChanged.Raise();
}

int32_t GameProgression::HighestLevelDiscovered() const
{
    return std::max(highestLevelDiscovered, highestLevelCompleted);
}

void GameProgression::HighestLevelDiscovered(int32_t value)
{
    if (value <= highestLevelDiscovered)
        return;
    highestLevelDiscovered = value;
    OnDataChanged.Raise();
}

void GameProgression::LastLevelPlayed(int32_t value)
{
    if (value == lastLevelPlayed)
        return;
    lastLevelPlayed = value;
    highestLevelDiscovered = std::max(highestLevelDiscovered, value);
    OnDataChanged.Raise();
}

HolmID GameProgression::HighestLevelUnlocked() const
{
    return HolmUtils::GetNextHolm(static_cast<HolmID>(highestLevelCompleted));
}

}  // namespace holms
