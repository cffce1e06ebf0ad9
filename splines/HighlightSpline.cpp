/*
 * Splits one spline between two meshes at a fraction and puts a marker there. Start must find the
 * spline first; until then Update does nothing.
 */
#include "splines/HighlightSpline.h"

#include "engine/math/Mathf.h"

namespace holms
{
void HighlightSpline::Start()
{
    spline.Reset(GetComponent<engine::Spline>());
}

void HighlightSpline::Update()
{
    const engine::Spline* curve = spline.Get();
    // Leaving without a spline keeps prevRange as it was, so the value is still applied once a
    // spline exists.
    if (!curve || engine::Mathf::Approximately(value, prevRange))
        return;
    const float length = curve->GetLength();
    // Metres per segment of no size would ask for endless segments: each mesh then gets one.
    const float size = meshSize > 0.0f ? meshSize : length;
    // On a length of 10 with size 2, a value of 0.4 gives 2 segments on and 3 off.
    const auto segments = [&](float fraction)
    { return size > 0.0f ? engine::Mathf::RoundToInt(length * fraction / size) : 0; };
    if (engine::SplineMesh* on = onMesh.Get())
    {
        on->segmentCount = segments(value);
        on->segmentStart = 0.0f;
        on->segmentEnd = value;
    }
    if (engine::SplineMesh* off = offMesh.Get())
    {
        off->segmentCount = segments(1.0f - value);
        off->segmentStart = value;
        off->segmentEnd = 1.0f;
    }
    if (engine::GameObject* marker = highlight.Get())
    {
        engine::Transform* placed = marker->GetTransform();
        placed->SetPosition(curve->GetPointAtParam(value));
        placed->SetLocalRotation(curve->GetOrientationAtParam(value));
    }
    prevRange = value;
}

}  // namespace holms
