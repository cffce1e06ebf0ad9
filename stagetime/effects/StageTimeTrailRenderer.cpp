/*
 * Records where a followed object has been, spaced by clock time, and draws the newest stretch as
 * a line. Update compares the clock with its value at the last history change, adds interpolated
 * points when it has run forwards, drops points when it has run back, and then redraws. The
 * history holds past points only; Redraw adds the current position itself, so the line reaches the
 * object between steps too.
 */
#include "stagetime/effects/StageTimeTrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/LogFormat.h"
#include "engine/math/VectorMath.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void StageTimeTrailRenderer::Start()
{
    myLine = engine::Ref<engine::LineRenderer>(GetGameObject()->GetComponent<engine::LineRenderer>());
    if (engine::LineRenderer* line = myLine.Get())
        line->useWorldSpace = false;
    movementHistory.clear();
    ResetTrail();
}

void StageTimeTrailRenderer::ResetTrail()
{
    if (engine::LineRenderer* line = myLine.Get())
        line->SetPositionCount(0);
    if (const engine::Transform* followed = objToFollow.Get())
        movementHistory.push_back(followed->GetLocalPosition());
}

void StageTimeTrailRenderer::Update()
{
    const engine::Transform* followed = objToFollow.Get();
    if (!followed)
        return;
    if (movementHistory.empty())
        movementHistory.push_back(followed->GetLocalPosition());
    // A step of no length would add points without end.
    if (!(timeStep > 0.0f))
    {
        if (!reportedBadStep)
        {
            reportedBadStep = true;
            engine::LogErrorFormat(this, "{0}: timeStep {1} must be above 0; the trail stands still", this,
                                   timeStep);
        }
        // The history is frozen here, but redrawing keeps the line's head on the moving object.
        Redraw();
        return;
    }

    const float now = TimeTypeUtils::GetTime(timeType);
    const float elapsed = now - lastFrameTime;
    if (elapsed > timeStep)
    {
        const engine::Vector3 a = movementHistory.back();
        const engine::Vector3 b = followed->GetLocalPosition();
        // A jump far forwards gained a point for every step of it (a million for a jump of a day): only
        // the last `kMaxPoints` steps can be kept, so only those are laid.
        const double wanted = std::ceil(static_cast<double>(elapsed) / timeStep) - 1.0;
        // With elapsed 0.35 and timeStep 0.1, wanted is 3 and points are laid at 0.1, 0.2 and 0.3.
        // With wanted at 15000, step starts at 5001, so the 10000 points laid are the latest ones.
        // The limit of 2e9 keeps the cast within the range of int.
        int step = wanted > kMaxPoints ? static_cast<int>(std::min(wanted, 2.0e9)) - kMaxPoints + 1 : 1;
        for (int laid = 0; laid < kMaxPoints; ++laid, ++step)
        {
            const float k = static_cast<float>(step) * timeStep;
            if (!(k < elapsed))
                break;
            movementHistory.push_back(a + (b - a) * (k / elapsed));
        }
        // The oldest points go in batches, so that the trail is not moved down on every frame.
        if (movementHistory.size() > 2 * static_cast<size_t>(kMaxPoints))
            movementHistory.erase(movementHistory.begin(), movementHistory.end() - kMaxPoints);
        lastFrameTime = now;
    }
    else if (elapsed < -timeStep)
    {
        // A step that has only begun counts in full: running back 0.35 at 0.1 per step removes 4
        // points. However far the clock goes back, one point, the oldest, remains as the start for
        // new ones.
        const double back = std::ceil(static_cast<double>(elapsed) / -timeStep);
        const auto remove = static_cast<size_t>(std::min(back, static_cast<double>(movementHistory.size())));
        const size_t keep = movementHistory.size() > remove ? movementHistory.size() - remove : 1;
        movementHistory.resize(std::max<size_t>(keep, 1));
        lastFrameTime = now;
    }
    Redraw();
}

void StageTimeTrailRenderer::Redraw()
{
    engine::LineRenderer* line = myLine.Get();
    const engine::Transform* followed = objToFollow.Get();
    if (!line || !followed)
        return;
    // Built from the object backwards, so a cut for length falls on the oldest end; the order is
    // reversed when the line receives the points.
    std::vector<engine::Vector3> points{followed->GetLocalPosition()};
    float walked = 0.0f;
    for (auto point = movementHistory.rbegin(); point != movementHistory.rend() && walked < lineLength;
         ++point)
    {
        const engine::Vector3 previous = points.back();
        const float distance = engine::Distance(previous, *point);
        const float remaining = lineLength - walked;
        if (distance > remaining)
        {
            // With lineLength 1, 0.7 walked and the next point 0.6 away, 0.3 remains, so the last
            // point lies halfway along that segment. A segment of no length never gets here, which
            // keeps the division valid.
            points.push_back(previous + (*point - previous) * (remaining / distance));
            engine::LogMessageFormat(this, "Drew full length: {0}", remaining);
            break;
        }
        points.push_back(*point);
        walked += distance;
    }
    line->SetPositions(std::vector<engine::Vector3>(points.rbegin(), points.rend()));
}

}  // namespace holms
