#pragma once

#include <vector>

#include "characters/wisps/TrailData.h"
#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "foundation/math/FloatRange.h"

namespace holms
{
/// A set of recorded trails.
class WispSavedData : public engine::DataAsset
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("alsoInclude", alsoInclude);
        v("trails", trails);
    }

    /// Not read by code.
    std::vector<engine::Ref<WispSavedData>> alsoInclude;
    std::vector<TrailData> trails;
};

/// The wisps of one lighting state: which trails fly, how long they linger and how often they spawn.
struct WispData
{
    /// No trail set, 3 s of lingering, a spawn every second.
    static WispData Default() { return WispData{}; }

    /// The blend of two states at `t`: the numbers lerp, the trail set switches to b's above t = 0.6667.
    static void Lerp(const WispData& a, const WispData& b, float t, WispData& output);

    template <class V>
    void Fields(V& v)
    {
        v("data", data);
        v("deathTime", deathTime);
        v("spawnRange", spawnRange);
    }

    engine::Ref<WispSavedData> data;
    /// Seconds a wisp lingers after its trail ends.
    float deathTime = 3.0f;
    /// Seconds between spawns.
    FloatRange spawnRange{1.0f, 1.0f};
};

}  // namespace holms
