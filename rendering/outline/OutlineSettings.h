#pragma once

#include "engine/content/DataAsset.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/curve/Gradient.h"
#include "engine/math/Color.h"

namespace holms
{
/// How an outline turns on, loops, turns off and pops: value, colour and fill by the time spent in each
/// phase, and the glow's spread factors.
class OutlineSettings : public engine::DataAsset
{
public:
    OutlineSettings();

    /// Outline strength at `time` seconds into the on (turning on, then looping) or off phase.
    float GetValue(bool on, float time) const;
    engine::Color GetColor(bool on, float time) const;
    /// The fill's on phase changes to its loop after the fill curve's own duration.
    float GetFillValue(bool on, float time) const;

    template <class V>
    void Fields(V& v)
    {
        v("turnOn", turnOn);
        v("on", on);
        v("turnOff", turnOff);
        v("onColour", onColour);
        v("loopColour", loopColour);
        v("offColour", offColour);
        v("fillON", fillON);
        v("fillLoop", fillLoop);
        v("fillOff", fillOff);
        v("activate", activate);
        v("fillActivate", fillActivate);
        v("activateColour", activateColour);
        v("spread", spread);
        v("minSpread", minSpread);
        v("lerpTime", lerpTime);
    }

    engine::AnimationCurve turnOn;
    engine::AnimationCurve on;
    engine::AnimationCurve turnOff;
    engine::Gradient onColour;
    engine::Gradient loopColour;
    engine::Gradient offColour;
    engine::AnimationCurve fillON;
    engine::AnimationCurve fillLoop;
    engine::AnimationCurve fillOff;
    engine::AnimationCurve activate;
    engine::AnimationCurve fillActivate;
    engine::Gradient activateColour;
    float spread = 2.0f;
    float minSpread = 2.0f;
    float lerpTime = 0.2f;
};

}  // namespace holms
