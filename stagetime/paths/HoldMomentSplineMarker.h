#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/event/Event.h"
#include "splines/SplineMarker.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/particles/ParticleAnimControl.h"

namespace holms
{
/// A hidden spot on a character's path. While the player keeps the watched character inside the zone
/// (not paused, input free), a hint builds up over a few real seconds and then the moment is found,
/// once per visit of the level; letting go fades the hint away. Listeners (sound, rumble, achievements)
/// follow the static events.
class HoldMomentSplineMarker : public SplineMarker
{
public:
    /// Follows the snapshot resolve, which holds the spot off while it runs.
    void Awake() override;
    void OnDestroy() override;
    /// Does not run the marker's own start: the zone's object stays where the level put it.
    void PlayMode_Initialise() override {}
    void PlayMode_Update() override;

    template <class V>
    void Fields(V& v)
    {
        SplineMarker::Fields(v);
        v("particleAnimControl", particleAnimControl);
        v("targetHoldObjectAnimator", targetHoldObjectAnimator);
        v("foundAnimationParam", foundAnimationParam);
        v("hintAmountParam", hintAmountParam);
        v("trackObject", trackObject);
        v("holdDuration", holdDuration);
        v("rampUpCurve", rampUpCurve);
        v("fadeCurve", fadeCurve);
    }

    static inline engine::Event<> OnEnteredHoldMomentArea;
    static inline engine::Event<> OnExitedHoldMomentArea;
    static inline engine::Event<HoldMomentSplineMarker*> OnFoundHoldMoment;
    /// The hint amount and the holding progress.
    static inline engine::Event<float, float> OnHoldMomentHintAmountChanged;

    /// Plays while the spot is held.
    engine::Ref<ParticleAnimControl> particleAnimControl;
    /// Shows the hint (a float parameter) and the find (a trigger).
    engine::Ref<engine::Animator> targetHoldObjectAnimator;
    int32_t foundAnimationParam = 0;
    int32_t hintAmountParam = 0;
    engine::Ref<StageTimeObjectController> trackObject;
    /// Real seconds of holding that find the moment.
    float holdDuration = 3.0f;
    /// Hint amount by holding ratio.
    engine::AnimationCurve rampUpCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    /// Fade factor by real seconds since holding stopped.
    engine::AnimationCurve fadeCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.2f, 0.0f);
    bool hasFound = false;
    float hintAmount = 0.0f;
    float timeSpentOnHold = 0.0f;
    float timeSpentFading = 0.0f;
    float startFadeValue = 0.0f;
    /// While a snapshot's resolve is being held the spot does not count as held.
    bool constellationResolving = false;

private:
    void OnSnapshotResolutionChanged(float resolution) { constellationResolving = resolution > 0.0f; }
    void SetParticlesPlaying(bool play) const;
};

}  // namespace holms
