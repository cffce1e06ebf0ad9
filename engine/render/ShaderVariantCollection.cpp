/*
 * Spends the warm-up's real time on the first call, then counts it once.
 */
#include "engine/render/ShaderVariantCollection.h"

#include "engine/time/Time.h"

namespace engine
{
void ShaderVariantCollection::WarmUp()
{
    if (warmedUp)
        return;
    if (warmUpSeconds > 0.0f)
        Time::ConsumeRealtime(warmUpSeconds);
    warmedUp = true;
    ++warmUps;
}

}  // namespace engine
