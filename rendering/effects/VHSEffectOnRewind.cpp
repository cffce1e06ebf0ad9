/*
 * Turns the speed of stage time into a smoothed rewind amount and feeds it through four curves
 * into the filter's fields.
 */
#include "rendering/effects/VHSEffectOnRewind.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/game/GlobalGameSettings.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/effects/MainCameraEffect.h"

namespace holms
{
VHSRewindFilter* VHSEffectOnRewind::rewindEffect()
{
    // A search that finds nothing leaves the slot empty, so the next call tries again.
    if (!_rewindEffect)
        _rewindEffect.Reset(FindOrAddOnMainCamera<VHSRewindFilter>());
    return _rewindEffect.Get();
}

void VHSEffectOnRewind::Update()
{
    const float frameTime = engine::Time::GetDeltaTime();
    const float forwardSpeed = GlobalGameSettings::Get().forwardInputSpeed();
    // A frame of no time (or no forward speed) has no rewind speed to show.
    float target = 0.0f;
    // Stage time moving -0.04 s in a 0.02 s frame is a speed of -2; with a forward speed of 4 the
    // target is -0.5. Time running forward clamps to 0.
    if (frameTime > 0.0f && forwardSpeed > 0.0f)
        target = std::clamp(StageTimeManager::GetDeltaTime(TimeType::StageTime) / frameTime / forwardSpeed,
                            -1.0f, 0.0f);
    currentValue = engine::Mathf::MoveTowards(currentValue, target, frameTime * blendSpeed);

    VHSRewindFilter* filter = rewindEffect();
    if (!filter)
        return;
    const float rewind = -currentValue;
    const float blend = blendCurve.Evaluate(rewind);
    // A blend of 0 disables the filter, which also frees its material through OnDisable.
    filter->SetEnabled(blend > 0.0f);
    filter->Blend = blend;
    filter->Cryptage = cryptageCurve.Evaluate(rewind);
    filter->Parasite = parasiteCurve.Evaluate(rewind);
    filter->Parasite2 = parasite2Curve.Evaluate(rewind);
}

}  // namespace holms
