/*
 * Blends two wisp settings field by field: death times of 3 and 5 at t = 0.5 give 4, while the
 * trail set is still a's.
 */
#include "characters/wisps/WispData.h"

#include "engine/math/Mathf.h"

namespace holms
{
void WispData::Lerp(const WispData& a, const WispData& b, float t, WispData& output)
{
    output.deathTime = engine::Mathf::Lerp(a.deathTime, b.deathTime, t);
    output.spawnRange = FloatRange(engine::Mathf::Lerp(a.spawnRange.from, b.spawnRange.from, t),
                                   engine::Mathf::Lerp(a.spawnRange.to, b.spawnRange.to, t));
    output.data = t > 0.6667f ? b.data : a.data;
}

}  // namespace holms
