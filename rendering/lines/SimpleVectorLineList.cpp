/*
 * Feeds points to line renderers: one component rebuilds them from transforms every late frame,
 * the other two lay an ellipse or an arc at start and again when InitPoints is called. Both round
 * shapes use FindLine to fetch and size the renderer and SetEllipsePoint to fill it. FindLine has
 * to come first, because CreatePoints neither looks up the renderer nor sets its point count.
 */
#include "rendering/lines/SimpleVectorLineList.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "foundation/scene/SceneObjectUtils.h"

namespace holms
{
void SimpleVectorLineList::Start()
{
    if (!lineRenderer)
        lineRenderer.Reset(SceneObjectUtils::GetOrAddComponent<engine::LineRenderer>(GetGameObject()));
}

void SimpleVectorLineList::LateUpdate()
{
    engine::LineRenderer* line = lineRenderer.Get();
    if (!lineData || connectTransforms.empty() || !line)
        return;
    if (positions.size() < connectTransforms.size())
        positions.resize(connectTransforms.size());
    size_t count = 0;
    for (const auto& slot : connectTransforms)
    {
        const engine::Transform* transform = slot.Get();
        if (!transform)
            continue;
        // Written at count rather than at the slot's index, so an empty slot leaves no gap: A,
        // empty, B gives two points. In local mode the transforms should be direct children of the
        // line's object, since local positions are relative to the parent.
        positions[count++] = line->useWorldSpace ? transform->GetPosition() : transform->GetLocalPosition();
    }
    // Only the first count entries are passed on; the rest of the buffer may hold points from an
    // earlier, longer frame.
    line->SetPositions(std::vector<engine::Vector3>(positions.begin(), positions.begin() + count));
    if (ScreenSpaceLines* lines = screenSpaceLines.Get())
        lines->ApplyLineData(lineData.Get());
}

namespace
{
/// The line renderer on the object; a count of segments below 1 draws no points, and says so.
engine::LineRenderer* FindLine(engine::Behaviour& owner, engine::Ref<engine::LineRenderer>& line,
                               int segments)
{
    line.Reset(owner.GetComponent<engine::LineRenderer>());
    if (segments < 1)
    {
        engine::LogError(
            engine::Format("{0}: {1} segments; a line needs at least 1", owner.GetName(), segments), &owner);
        return nullptr;
    }
    if (engine::LineRenderer* found = line.Get())
    {
        found->useWorldSpace = false;
        // Both ends need a point, so 4 segments take 5 points.
        found->SetPositionCount(segments + 1);
        return found;
    }
    return nullptr;
}

void SetEllipsePoint(engine::LineRenderer& line, int index, float radians, float xradius, float yradius)
{
    // Sine on x and cosine on y put angle 0 at +y and turn towards +x: 90 degrees gives (xradius,
    // 0).
    line.SetPosition(index, engine::Vector3(std::sin(radians) * xradius, std::cos(radians) * yradius, 0.0f));
}
}  // namespace

void LineRendererCircle::Start()
{
    InitPoints();
}

void LineRendererCircle::InitPoints()
{
    if (FindLine(*this, line, segments))
        CreatePoints();
}

void LineRendererCircle::CreatePoints()
{
    engine::LineRenderer* renderer = line.Get();
    // Checked again because this can be called without InitPoints; zero segments would also divide
    // by zero below.
    if (!renderer || segments < 1)
        return;
    // The ellipse starts 20 degrees past +y, so its seam sits off the axis.
    const float step = 360.0f / static_cast<float>(segments);
    // The last index is included to close the ring: 4 segments give 20, 110, 200, 290 and 380
    // degrees, and 380 falls on 20 again.
    for (int i = 0; i <= segments; ++i)
        SetEllipsePoint(*renderer, i, (20.0f + static_cast<float>(i) * step) * engine::Mathf::Deg2Rad,
                        xradius, yradius);
}

void LineRendererCircleSegment::Start()
{
    InitPoints();
}

void LineRendererCircleSegment::InitPoints()
{
    if (FindLine(*this, line, segments))
        CreatePoints();
}

void LineRendererCircleSegment::CreatePoints()
{
    engine::LineRenderer* renderer = line.Get();
    if (!renderer || segments < 1)
        return;
    const float start = startAngle * engine::Mathf::Deg2Rad;
    for (int i = 0; i <= segments; ++i)
    {
        // The value is a share of a full turn: 0.25 with a startAngle of 90 lands at 180 degrees,
        // the point (0, -yradius).
        const float turn = range.GetValue(static_cast<float>(i) / static_cast<float>(segments));
        SetEllipsePoint(*renderer, i, start + turn * 2.0f * engine::Mathf::PI, xradius, yradius);
    }
}

}  // namespace holms
