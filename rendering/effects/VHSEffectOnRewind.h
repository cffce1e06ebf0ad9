#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "rendering/effects/VHSRewindFilter.h"

namespace holms
{
/// Drives the tape-rewind filter on the main camera while stage time runs backwards: the faster the
/// rewind (up to the forward input speed), the stronger its blend, scrambling and interference.
class VHSEffectOnRewind : public engine::Behaviour
{
public:
    void Update() override;

    /// The cached filter; when missing, the one on the main camera's object, added when absent. Null
    /// without a main camera.
    VHSRewindFilter* rewindEffect();

    template <class V>
    void Fields(V& v)
    {
        v("_rewindEffect", _rewindEffect);
        v("currentValue", currentValue);
        v("blendSpeed", blendSpeed);
        v("blendCurve", blendCurve);
        v("cryptageCurve", cryptageCurve);
        v("parasiteCurve", parasiteCurve);
        v("parasite2Curve", parasite2Curve);
    }

    engine::Ref<VHSRewindFilter> _rewindEffect;
    /// Smoothed rewind speed, -1..0 (negative while rewinding).
    float currentValue = 0.0f;
    /// Largest change of `currentValue` per second.
    float blendSpeed = 1.0f;
    /// By rewind amount 0..1.
    engine::AnimationCurve blendCurve;
    engine::AnimationCurve cryptageCurve;
    engine::AnimationCurve parasiteCurve;
    engine::AnimationCurve parasite2Curve;
};

}  // namespace holms
