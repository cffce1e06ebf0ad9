#pragma once

#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "input/RumbleModifier.h"
#include "input/RumbleNoise.h"

namespace holms
{
/// One channel of a rumble file: a curve over the playback time, an optional periodic modifier on top
/// of it, and the noise that the file's players add.
struct RumbleCurve
{
    /// `curve` at the playback head plus the modifier's value there, unclamped.
    float GetValueAtTime(float playbackHead) const;

    template <class V>
    void Fields(V& v)
    {
        v("curve", curve);
        v("noise", noise);
        v("mod", mod);
    }

    engine::AnimationCurve curve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    RumbleNoise noise;
    /// May be none.
    engine::Ref<RumbleModifier> mod;
};

}  // namespace holms
