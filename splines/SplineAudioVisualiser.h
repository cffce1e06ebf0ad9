#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/spline/Spline.h"

namespace holms
{
/// Editor aid: a clip's waveform drawn along a spline (at the speed a character walks it) in the scene
/// view, as many lines as the view shows pixels along the spline. Nothing in play reads it.
class SplineAudioVisualiser : public engine::Behaviour
{
public:
    static constexpr int32_t MAX_SAMPLES = 16384;

    /// The scene view's aid drawing: reloads the clip's samples when their count changed, then draws a
    /// line per sample step across the spline, as long as the sample is loud. Nothing without a spline
    /// or a clip (the clip's length places the waveform).
    void OnDrawGizmos();
    /// The stored count, or with `showUnitsPerScreenPixel` the pixels the current camera shows along
    /// 1 / `sampleRounding` of the spline where its view's centre meets it, times `sampleRounding`, at
    /// most `MAX_SAMPLES`; 0 without a camera, with the spline behind it or no finite distance.
    int32_t GetNumSamples() const;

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
        v("sampleData", sampleData);
    }
    void BoundFields(engine::FieldBounds& bounds) { bounds("numSamples", numSamples, 0, kMaxSamples); }
    static constexpr int32_t kMaxSamples = 4096;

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
