#pragma once

#include "engine/content/DataAsset.h"
#include "engine/curve/AnimationCurve.h"

namespace holms
{
/// A periodic shape added on top of a rumble channel: one cycle of `curve` every `duration` seconds of
/// playback, scaled by `strength`. Shared, read-only content.
class RumbleModifier : public engine::DataAsset
{
public:
    /// `curve` at the cycle's phase (0..1, from the playback time) spread over the curve's key span (last
    /// key's time minus the first's; 0 with fewer than two keys), times `strength`. A negative time gives
    /// a negative phase, as the remainder keeps the time's sign; a cycle of 0 seconds or less stays at
    /// phase 0.
    float GetModifierAtTime(float time) const;

    template <class V>
    void Fields(V& v)
    {
        v("duration", duration);
        v("strength", strength);
        v("curve", curve);
    }

    /// Seconds of playback per cycle.
    float duration = 1.0f;
    float strength = 1.0f;
    engine::AnimationCurve curve;
};

}  // namespace holms
