/*
 * Draws a clip's absolute sample values as lines across a spline. A gizmo pass refreshes the
 * cached samples, stores the line count GetNumSamples works out from the current camera, then
 * reads clip and spline at matching fractions. With showUnitsPerScreenPixel off, the stored count
 * is used as it stands, so the last measured value carries over.
 */
#include "splines/SplineAudioVisualiser.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"

namespace holms
{
int32_t SplineAudioVisualiser::GetNumSamples() const
{
    if (!showUnitsPerScreenPixel)
        return numSamples;
    const engine::Spline* curve = spline.Get();
    const engine::Camera* camera = engine::Camera::GetCurrent();
    if (!curve || !camera || sampleRounding <= 0)
        return 0;
    const engine::Ray ray = camera->ViewportPointToRay(engine::Vector3(0.5f, 0.5f, 0.0f));
    const float p = curve->GetClosestParamToRay(ray.origin, ray.GetDirection(), 1, 0.0f, 1.0f, 0.01f);
    const engine::Vector3 a = camera->WorldToScreenPoint(curve->GetPointAtParam(p));
    const engine::Vector3 b =
        camera->WorldToScreenPoint(curve->GetPointAtParam(p + 1.0f / static_cast<float>(sampleRounding)));
    const float distance = std::hypot(b.x - a.x, b.y - a.y);
    if (a.z < 0.0f || !std::isfinite(distance))
        return 0;
    // A step of 2.4 pixels rounds to 2, and 2 × 500 gives 1000 lines; under half a pixel gives
    // none. The cap comes before the cast, so a huge distance cannot overflow the integer.
    const float samples = std::round(distance) * static_cast<float>(sampleRounding);
    return static_cast<int32_t>(std::min(samples, static_cast<float>(MAX_SAMPLES)));
}

void SplineAudioVisualiser::OnDrawGizmos()
{
    engine::Gizmos::SetColor(gizmoColour);
    const engine::Spline* curve = spline.Get();
    const engine::AudioClip* sound = clip.Get();
    if (!curve || !sound)
        return;
    if (sampleData.size() != static_cast<size_t>(sound->GetSamples()))
        sampleData = sound->GetData();
    numSamples = GetNumSamples();
    const int64_t count = static_cast<int64_t>(sampleData.size());
    // A clip shorter than the most lines drawn reads every sample.
    const int64_t stride = std::max<int64_t>(1, count / MAX_SAMPLES);
    const float along = sound->GetLength() * speed / 60.0f * curve->GetInverseLength();
    for (int32_t i = 0; i < numSamples; ++i)
    {
        const float q = static_cast<float>(i) / static_cast<float>(numSamples);
        float sample = 0.0f;
        if (count > 0)
        {
            // With 100 samples and 1000 lines, the last q of 0.999 rounds to 100, which the clamp
            // brings back to 99.
            int64_t index = static_cast<int64_t>(std::llround(static_cast<double>(count) * q));
            // Keeps the picks on one grid while the line count changes with the view: at stride
            // 10, index 1237 reads sample 1230.
            index -= index % stride;
            sample = std::fabs(sampleData[static_cast<size_t>(std::clamp<int64_t>(index, 0, count - 1))]);
        }
        const engine::Vector3 position = curve->GetPointAtParam(along * q);
        engine::Gizmos::DrawLine(position - upDirection * sample, position + upDirection * sample);
    }
}

}  // namespace holms
