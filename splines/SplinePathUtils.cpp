/*
 * Turns nodes into spline positions, orders spline objects and finds where a spline runs through a
 * collider. The collider search is lazy: it walks the spline in even param steps and casts short
 * rays along the path, forwards to find an entry and backwards to find an exit. Each entry and
 * exit pair is handed out as a param range before the walk goes on.
 */
#include "splines/SplinePathUtils.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"
#include "foundation/math/MathUtils.h"
#include "splines/SplineObject.h"

namespace holms::SplinePathUtils
{
SplinePosition GetSplinePosition(const engine::SplineNode* node)
{
    engine::Spline* spline = node ? node->GetDefaultSpline() : nullptr;
    float param = 0.0f;
    if (!spline || !node->TryGetParameter(spline, param))
        return SplinePosition::undefined;
    return SplinePosition(spline, param * spline->GetLength());
}

int CompareSplineOffsets(const SplineObject* a, const SplineObject* b)
{
    // With one object missing this gives -1 or 1, and with both missing 0.
    if (!a || !b)
        return (a ? 1 : 0) - (b ? 1 : 0);
    // Params are fractions, so offset 5 on a length of 10 (0.5) sorts after offset 8 on a length
    // of 40 (0.2).
    const float pa = a->splinePosition().param();
    const float pb = b->splinePosition().param();
    return pa < pb ? -1 : (pb < pa ? 1 : 0);
}

}  // namespace holms::SplinePathUtils

namespace holms::SplinePathUtils
{
Direction Reverse(Direction direction)
{
    return direction == Direction::Forwards ? Direction::Backwards : Direction::Forwards;
}

Enumerable<SplineParamRange> GetCollisionAreasOnSpline(engine::Spline* spline,
                                                       const engine::Collider* collider,
                                                       float distanceAccuracy)
{
    // The body runs only when the sequence is walked, so it holds references and resolves them
    // then. The captures live in the lambda, not in the coroutine's frame, so the lambda must
    // outlive the walk.
    const engine::Ref<engine::Spline> splineRef(spline);
    const engine::Ref<engine::Collider> colliderRef(const_cast<engine::Collider*>(collider));
    return Enumerable<SplineParamRange>::FromGenerator(
        [splineRef, colliderRef, distanceAccuracy]() -> Generator<SplineParamRange>
        {
            engine::Spline* path = splineRef.Get();
            const engine::Collider* volume = colliderRef.Get();
            if (!path || !volume || !(path->GetLength() > 0.0f))
                co_return;
            // An accuracy of 0.5 on a length of 100 gives a step of 0.005. The floor of 0.001
            // bounds the number of samples.
            const float step = std::max(0.001f, distanceAccuracy * path->GetInverseLength());
            const float reach = 1.2f * distanceAccuracy;
            engine::Vector3 previous = path->GetPointAtParam(0.0f);
            // A spline that starts inside has no entry surface to hit, so its first stretch begins
            // at param 0.
            bool inside = MathUtils::IsPointInsideCollider(previous, *volume);
            float entry = 0.0f;
            engine::RaycastHit hit;
            // Samples at whole multiples of the step, so that long splines do not drift.
            for (int k = 1; static_cast<float>(k) * step < 1.0f; ++k)
            {
                const float t = static_cast<float>(k) * step;
                const engine::Vector3 point = path->GetPointAtParam(t);
                const engine::Vector3 delta = point - previous;
                const float length = glm::length(delta);
                // Coinciding samples give no direction, and dividing by their zero distance would
                // yield NaN.
                if (!(length > 0.0f))
                    continue;
                const engine::Vector3 direction = delta / length;
                if (!inside)
                {
                    // The ray looks ahead from this sample, so the entry lies after it and is
                    // searched between t and t + step.
                    if (!volume->Raycast(engine::Ray(point, direction), hit, reach))
                    {
                        previous = point;
                        continue;
                    }
                    entry = path->GetClosestParam(hit.point, 2, t, t + step, 0.01f);
                    inside = true;
                }
                // Looking back from this sample finds a surface already passed, so the exit is
                // searched between t - step and t.
                if (volume->Raycast(engine::Ray(point, -direction), hit, reach))
                {
                    const float exit = path->GetClosestParam(hit.point, 2, t - step, t, 0.01f);
                    co_yield SplineParamRange(path, entry, exit);
                    inside = false;
                }
                previous = point;
            }
        });
}

}  // namespace holms::SplinePathUtils
