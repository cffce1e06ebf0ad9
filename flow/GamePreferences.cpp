/*
 * Repairs loaded volumes in place, writing the fields directly so that `OnDataChanged` is not
 * raised.
 */
#include "flow/GamePreferences.h"

#include <algorithm>
#include <cmath>

#include "engine/log/LogFormat.h"

namespace holms
{
void GamePreferences::OnAfterDeserialize()
{
    const auto bound = [](const char* name, float& volume)
    {
        // NaN is tested first because clamp's comparisons are all false for it and would let it
        // through.
        const float corrected = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
        if (corrected == volume)
            return;
        engine::LogWarningFormat("Saved {0} {1} is out of range; using {2}", name, volume, corrected);
        volume = corrected;
    };
    bound("musicVolume", musicVolume);
    bound("soundVolume", soundVolume);
}

}  // namespace holms
