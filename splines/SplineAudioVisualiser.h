#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/spline/Spline.h"

namespace holms
{
/// Editor aid: the settings of a clip's waveform drawn along a spline (at the speed a character walks
/// it) in the scene view. Nothing in play reads it.
class SplineAudioVisualiser : public engine::Behaviour
{
public:
    static constexpr int32_t MAX_SAMPLES = 16384;

    template <class V>
    void Fields(V& v)
    {
        v("spline", spline);
        v("speed", speed);
        v("clip", clip);
        v("gizmoColour", gizmoColour);
        v("upDirection", upDirection);
        v("showUnitsPerScreenPixel", showUnitsPerScreenPixel);
        v("numSamples", numSamples);
        v("sampleRounding", sampleRounding);
    }

    engine::Ref<engine::Spline> spline;
    float speed = 1.0f;
    engine::Ref<engine::AudioClip> clip;
    engine::Color gizmoColour{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Vector3 upDirection{0.0f, 1.0f, 0.0f};
    bool showUnitsPerScreenPixel = true;
    int32_t numSamples = 1000;
    int32_t sampleRounding = 500;
    std::vector<float> sampleData;
};

}  // namespace holms
