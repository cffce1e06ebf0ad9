#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/curve/AnimationCurve.h"
#include "foundation/behaviours/SingletonDataAsset.h"

namespace holms
{
/// Game-wide tuning: scrub speeds and their run-time multipliers, input smoothing, the elastic curves of
/// time blocks, camera input smoothing and the inactivity time-outs. Loaded from the resource store on
/// first use under its type name.
class GlobalGameSettings : public SingletonDataAsset<GlobalGameSettings>
{
public:
    /// When to ask the player for a store rating: once `minDiscovered` (a level id) has been found.
    struct RatingsPrompt
    {
        template <class V>
        void Fields(V& v)
        {
            v("enabled", enabled);
            v("minDiscovered", minDiscovered);
        }

        bool enabled = false;
        int32_t minDiscovered = 0;
    };

    enum class SmoothingType : int32_t
    {
        NONE = 0,
        Lerp = 1,
        DampenedLerp = 2,
    };

    GlobalGameSettings();

    /// The loaded settings, or the defaults when the asset is missing (logged once per engine world),
    /// so that readers never need to test for it.
    static const GlobalGameSettings& Get();

    /// Stage seconds per real second at full backward input (positive).
    float backInputSpeed() const { return _backInputSpeed * backInputSpeedMultiplier; }
    /// Stage seconds per real second at full forward input.
    float forwardInputSpeed() const { return _forwardInputSpeed * forwardInputSpeedMultiplier; }
    /// `speed` × the forward speed when `speed` is 0 or more, else × the backward speed.
    float GetInputSpeedForDirection(float speed) const;
    float inactionPauseTimer() const { return noInteractionTimeOutForMobile; }
    bool DoPauseTimeout() const { return noInteractionTimeOutForPause > 0.0f; }

    template <class V>
    void Fields(V& v)
    {
        v("_backInputSpeed", _backInputSpeed);
        v("_forwardInputSpeed", _forwardInputSpeed);
        v("backInputSpeedMultiplier", backInputSpeedMultiplier);
        v("forwardInputSpeedMultiplier", forwardInputSpeedMultiplier);
        v("smoothingType", smoothingType);
        v("timeSmoothing", timeSmoothing);
        v("HACK_TIME_SPEED", HACK_TIME_SPEED);
        v("inputPitchSmoothOnTime", inputPitchSmoothOnTime);
        v("inputPitchSmoothOffTime", inputPitchSmoothOffTime);
        v("inputPanSmoothOnTime", inputPanSmoothOnTime);
        v("inputPanSmoothOffTime", inputPanSmoothOffTime);
        v("timeFadeout", timeFadeout);
        v("timePushBack", timePushBack);
        v("fixupAnimationSpeedCurve", fixupAnimationSpeedCurve);
        v("noInteractionTimeOutForPause", noInteractionTimeOutForPause);
        v("noInteractionTimeOutForMobile", noInteractionTimeOutForMobile);
        v("noInteractionEditorPauseOverride", noInteractionEditorPauseOverride);
        v("iOSRatingsPrompt", iOSRatingsPrompt);
        v("windowsStoreRatingsPrompt", windowsStoreRatingsPrompt);
    }

    float _backInputSpeed = 2.5f;
    float _forwardInputSpeed = 1.5f;
    /// Replaced at run time while a scrub-speed override is in force.
    float backInputSpeedMultiplier = 1.0f;
    float forwardInputSpeedMultiplier = 1.0f;
    SmoothingType smoothingType = SmoothingType::NONE;
    /// Seconds; also the stage time manager's smoothing time.
    float timeSmoothing = 0.1f;
    float HACK_TIME_SPEED = 1.0f;
    float inputPitchSmoothOnTime = 1.0f;
    float inputPitchSmoothOffTime = 5.0f;
    float inputPanSmoothOnTime = 1.0f;
    float inputPanSmoothOffTime = 5.0f;
    /// Resistance against input inside a block's zone, by block ratio.
    engine::AnimationCurve timeFadeout;
    /// Push-back out of a block's zone, by block ratio.
    engine::AnimationCurve timePushBack;
    engine::AnimationCurve fixupAnimationSpeedCurve;
    /// Seconds without input before the pause menu opens; off unless above 0.
    float noInteractionTimeOutForPause = -1.0f;
    float noInteractionTimeOutForMobile = 180.0f;
    float noInteractionEditorPauseOverride = -1.0f;
    /// Carried for the stores that ask for ratings; nothing on this platform reads them.
    RatingsPrompt iOSRatingsPrompt;
    RatingsPrompt windowsStoreRatingsPrompt{true, 4010};
};
ENUM_NAMES(GlobalGameSettings::SmoothingType, NONE, Lerp, DampenedLerp)

}  // namespace holms
