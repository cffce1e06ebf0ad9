/*
 * Keeps the player's progress as level ids, where a larger id means further on. The two highest
 * marks only rise through their setters and merging, while the last level played may go down.
 * Setters raise `OnDataChanged` on a stored change; merging and loading write silently.
 */
#include "flow/GameProgression.h"

#include <algorithm>

#include "engine/log/LogFormat.h"
#include "flow/levels/HolmUtils.h"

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
    // A completed level counts as discovered even if the stored mark lags: 3 discovered and 5
    // completed reads as 5.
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
    // Written directly rather than through the setter, so one change raises one event. Playing 3
    // after 7 leaves the mark at 7.
    highestLevelDiscovered = std::max(highestLevelDiscovered, value);
    OnDataChanged.Raise();
}

HolmID GameProgression::HighestLevelUnlocked() const
{
    return HolmUtils::GetNextHolm(static_cast<HolmID>(highestLevelCompleted));
}

void GameProgression::MergeRemoteData(const GameProgression& remote)
{
    // Taking the larger value on each side means that merging the same copy again changes nothing.
    highestLevelCompleted = std::max(highestLevelCompleted, remote.highestLevelCompleted);
    highestLevelDiscovered = std::max(highestLevelDiscovered, remote.highestLevelDiscovered);
    lastLevelPlayed = std::max(lastLevelPlayed, remote.lastLevelPlayed);
}

void GameProgression::OnAfterDeserialize()
{
    static constexpr int32_t kLast = static_cast<int32_t>(HolmID::FINAL_LEVEL);
    const auto bound = [](const char* name, int32_t& id)
    {
        // A negative id becomes 0 and one past the final level becomes the final level, so later
        // casts to `HolmID` stay within that range.
        const int32_t corrected = std::clamp(id, 0, kLast);
        if (corrected == id)
            return;
        engine::LogWarningFormat("Saved {0} {1} is out of range; using {2}", name, id, corrected);
        id = corrected;
    };
    bound("highestLevelCompleted", highestLevelCompleted);
    bound("highestLevelDiscovered", highestLevelDiscovered);
    bound("lastLevelPlayed", lastLevelPlayed);
}

}  // namespace holms
