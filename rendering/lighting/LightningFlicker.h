#pragma once

#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Easing.h"

namespace holms
{
/// A storm light: strikes of a few quick flashes at random intervals, each falling back to the light's
/// own colour and intensity.
class LightningFlicker : public engine::Behaviour
{
public:
    /// Takes the light of its object and its colour and intensity as the base.
    void Awake() override;
    /// Starts a strike loop (a loop runs until the object is deactivated).
    void OnEnable() override;
    /// Eases the light back to its base during the fall-off after the last flash.
    void Update() override;

    /// The strike loop: wait, strike, again.
    engine::Routine StrikeControl();
    engine::Routine InitiateNextStrikeAfterSeconds(float waitDuration);
    engine::Routine InitiateLightningStrikeWithFlashCount(int flashCount);

    template <class V>
    void Fields(V& v)
    {
        v("flashColour", flashColour);
        v("flashIntensity", flashIntensity);
        v("minTimeBetweenStrikes", minTimeBetweenStrikes);
        v("maxTimeBetweenStrikes", maxTimeBetweenStrikes);
        v("minFlashesPerStrike", minFlashesPerStrike);
        v("maxFlashesPerStrike", maxFlashesPerStrike);
        v("minTimeBetweenFlashes", minTimeBetweenFlashes);
        v("maxTimeBetweenFlashes", maxTimeBetweenFlashes);
        v("flashFalloffDuration", flashFalloffDuration);
        v("flashFalloffEasing", flashFalloffEasing);
        v("activateLightning", activateLightning);
    }
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("minFlashesPerStrike", minFlashesPerStrike, 0, kMaxFlashes);
        bounds("maxFlashesPerStrike", maxFlashesPerStrike, 0, kMaxFlashes);
    }
    static constexpr int32_t kMaxFlashes = 100;

    engine::Color flashColour = engine::Color::White();
    float flashIntensity = 1.0f;
    float minTimeBetweenStrikes = 3.0f;
    float maxTimeBetweenStrikes = 10.0f;
    int32_t minFlashesPerStrike = 2;
    /// Excluded: 2..4 gives 2 or 3 flashes.
    int32_t maxFlashesPerStrike = 4;
    float minTimeBetweenFlashes = 0.3f;
    float maxTimeBetweenFlashes = 0.3f;
    /// Seconds of engine time.
    float flashFalloffDuration = 2.0f;
    engine::EasingType flashFalloffEasing = engine::EasingType::linear;
    engine::Ref<engine::Light> lightComponent;
    /// Engine time of the last flash.
    float lastFlashTime = 0.0f;
    float lastFlashIntensity = 0.0f;
    engine::Color baseColour = engine::Color::White();
    float baseIntensity = 1.0f;
    /// Not read.
    bool activateLightning = false;
    /// A fall-off has eased the light since the base was last put back.
    bool fallingBack = false;
};

}  // namespace holms
