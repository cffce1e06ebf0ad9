#include "flow/PlayerSaveData.h"

#include <algorithm>

#include "flow/HolmData.h"

namespace holms
{
bool PlayerSaveData::IsComplete(const HolmData* holm) const
{
    return holm && gameProgression.HighestLevelCompleted() >= static_cast<int32_t>(holm->holmId);
}

bool PlayerSaveData::IsDiscovered(const HolmData* holm) const
{
    return holm && gameProgression.HighestLevelDiscovered() >= static_cast<int32_t>(holm->holmId);
}

void PlayerSaveData::SetComplete(const HolmData* holm)
{
    if (!holm)
        return;
    gameProgression.HighestLevelCompleted(
        std::max(gameProgression.HighestLevelCompleted(), static_cast<int32_t>(holm->holmId)));
}

}  // namespace holms
