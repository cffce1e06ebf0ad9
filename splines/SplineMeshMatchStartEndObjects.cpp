#include "splines/SplineMeshMatchStartEndObjects.h"

#include "engine/math/Mathf.h"

namespace holms
{
namespace
{
// The param of a spline object's offset plus `offset` on its own spline; `fallback` without a spline
// of some length.
float ParamOf(const SplineObject& target, float offset, float fallback)
{
    const engine::Spline* spline = target.spline();
    const float length = spline ? spline->GetLength() : 0.0f;
    return length > 0.0f ? (target.splineOffset() + offset) / length : fallback;
}
}  // namespace

void SplineMeshMatchStartEndObjects::Update()
{
    engine::SplineMesh* mesh = splineMesh.Get();
    if (!mesh)
        return;
    if (const SplineObject* from = fromTarget.Get())
        mesh->segmentStart = ParamOf(*from, fromOffset, mesh->segmentStart);
    if (const SplineObject* to = toTarget.Get())
        mesh->segmentEnd = ParamOf(*to, toOffset, mesh->segmentEnd);
    const engine::Spline* own = mesh->spline.Get();
    const float length = own ? own->GetLength() : 0.0f;
    mesh->segmentCount =
        engine::Mathf::CeilToInt((mesh->segmentEnd - mesh->segmentStart) * length * segmentsPerMeter);
}

}  // namespace holms
