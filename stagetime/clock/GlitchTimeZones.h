#pragma once

// Where glitch time may end, and how the level looks while it runs: zones that move the glitch clock's
// end target out of (or fully into) a stretch of path, a crossing that eases the glitch clock to an
// allowed value, and a layer switch while glitch time is active.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Easing.h"
#include "foundation/math/FloatRange.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObject.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
/// A stretch around a spline object where glitch time must not end; acts only while enabled.
class InvalidGlitchTimeZone : public engine::Behaviour
{
public:
    void OnEnable() override;
    void OnDisable() override;

    /// From the centre's offset + `inDistance` to + `outDistance`, clipped to the spline.
    FloatRange GetRange() const;
    SplinePosition GetPosition() const;
    /// The zone end the controller is pushed to, when it stands in the zone.
    bool CheckFudgePosition(float& newPosition) const;
    void AltTimeManager_OnDisabledGlitchTime(float endedAtTime, float& fudgeToTime);

    template <class V>
    void Fields(V& v)
    {
        v("position", position);
        v("inDistance", inDistance);
        v("outDistance", outDistance);
        v("controller", controller);
    }

    engine::Ref<SplineObject> position;
    float inDistance = -1.0f;
    float outDistance = 1.0f;
    engine::Ref<StageTimeObjectController> controller;
};

/// A marker inside whose fully-on part glitch time may end; a controller half-way in is pushed fully in
/// or fully out. Listens from start to destruction, so it acts also while disabled.
class ValidGlitchTimeZone : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    bool CheckFudgePosition(float& newPosition) const;
    void AltTimeManager_OnDisabledGlitchTime(float endedAtTime, float& fudgeToTime);

    template <class V>
    void Fields(V& v)
    {
        v("zone", zone);
        v("controller", controller);
    }

    engine::Ref<SplineMarker> zone;
    engine::Ref<StageTimeObjectController> controller;

private:
    bool subscribed = false;
};

/// Eases the glitch clock to the nearest allowed value when a controller crosses a marker, and switches
/// blockers on each side.
class TweakToValidGlitchTime : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    static void ActivateBlockers(const std::vector<engine::Ref<StageTimeBlocker>>& blockers, bool active);
    engine::Routine CrossingTask(float currentTime, std::vector<engine::Ref<SplineMarker>> validTimes);

    template <class V>
    void Fields(V& v)
    {
        v("me", me);
        v("controllerToTest", controllerToTest);
        v("validBefore", validBefore);
        v("validAfter", validAfter);
        v("blockBefore", blockBefore);
        v("blockAfter", blockAfter);
        v("duration", duration);
        v("easing", easing);
    }

    engine::Ref<SplineMarker> me;
    engine::Ref<StageTimeObjectController> controllerToTest;
    std::vector<engine::Ref<SplineMarker>> validBefore;
    std::vector<engine::Ref<SplineMarker>> validAfter;
    std::vector<engine::Ref<StageTimeBlocker>> blockBefore;
    std::vector<engine::Ref<StageTimeBlocker>> blockAfter;
    /// Seconds.
    float duration = 1.0f;
    engine::EasingType easing = engine::EasingType::easeInOutQuad;
    engine::RoutineHandle activeRoutine;
    bool wasAfterPos = false;

private:
    bool IsAfter() const;
    void SetBlockers(bool after) const;
};

/// Moves its object (and, with `doAllChildren`, everything below it) to another layer while glitch time
/// is active.
class GlitchTimeLayerToggle : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    void AltTimeManager_OnEnabledGlitchTime();
    void AltTimeManager_OnDisabledGlitchTime(float endedAtTime, float& fudgeToTime);
    void SetLayer(int32_t layer);

    template <class V>
    void Fields(V& v)
    {
        v("normalLayer", normalLayer);
        v("glitchTimeLayer", glitchTimeLayer);
        v("doAllChildren", doAllChildren);
    }

    int32_t normalLayer = 0;
    int32_t glitchTimeLayer = 0;
    bool doAllChildren = false;
};

/// Carries nothing and does nothing; kept so that levels holding it load.
class JumpToGlitchTime : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V&)
    {
    }
};

}  // namespace holms
