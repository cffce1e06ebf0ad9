/*
 * Wraps a playback space's TransformPoint in a callable that looks the space up on each call, so
 * spawn data can store it.
 */
#include "characters/wisps/IWispPlayback.h"

#include "engine/core/Ref.h"

namespace holms
{
IWispSpawnData::TransformWispData IWispPlayback::GetTransformFunction() const
{
    engine::Ref<const IWispPlayback> self(this);
    return [self](const IWispSpawnData& data, const engine::Vector3& point)
    {
        const IWispPlayback* space = self.Get();
        return space ? space->TransformPoint(data, point) : point;
    };
}

}  // namespace holms
