#include "rendering/lines/LineRendererSpline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/LogFormat.h"
#include "engine/render/LineRenderer.h"
#include "engine/spline/Spline.h"
#include "rendering/materials/MaterialBlockProperty.h"
#include "rendering/materials/RendererMaterialProperties.h"

namespace holms
{
void LineRendererSpline::Start()
{
    InitPoints();
}

void LineRendererSpline::SetSplineArea(const FloatRange& value)
{
    _splineArea = value;
    InitPoints();
}

void LineRendererSpline::InitPoints()
{
    if (!spline)
        spline.Reset(GetGameObject()->GetComponent<engine::Spline>());
    if (!line)
        line.Reset(GetGameObject()->GetComponent<engine::LineRenderer>());
    const engine::Spline* path = spline.Get();
    if (!path || !line)
        return;
    const float length = path->GetLength();
    if (!(length > 0.0f))
        return;
    const float step = std::max(length / 100.0f, segmentLength);
    const float span = std::max(0.0f, std::fabs(_splineArea.to - _splineArea.from) * length);
    // Counted in double: a stretch far past the spline's ends (a far boat offset on the map) asked for
    // millions of points, or more than an int holds. Points past the ends would all lie on them anyway.
    const double wanted = std::floor(static_cast<double>(span) / static_cast<double>(step)) + 1.0;
    int count = kMaxPoints;
    if (wanted <= kMaxPoints)
        count = static_cast<int>(wanted);
    else
    {
        if (!reportedTooManyPoints)
            engine::LogErrorFormat(
                this,
                "{0}: the stretch {1} to {2} of a spline {3} m long would take {4} points; "
                "it is drawn with {5}",
                GetGameObject()->GetName(), _splineArea.from, _splineArea.to, length, wanted, kMaxPoints);
        reportedTooManyPoints = true;
    }
    CreatePoints(count);
    if (fixMaterialRepeating && materialProperties)
    {
        const engine::Vector4 tiling(
            length * (_splineArea.to - _splineArea.from) * repeatsPerLength, 1.0f,
            repeatsPerLength * length * _splineArea.from * offsetTextureWrapFromStart, 0.0f);
        materialProperties->Set(MaterialBlockProperty("_CutoutTex_ST", tiling));
    }
}

void LineRendererSpline::CreatePoints(int count)
{
    const engine::Spline* path = spline.Get();
    engine::LineRenderer* target = line.Get();
    if (!path || !target)
        return;
    count = std::max(count, 1);
    target->SetPositionCount(count);
    const float width = _splineArea.to - _splineArea.from;
    // The width of a stretch towards the far ends of the float range, times a point's number, is no float:
    // such a one is laid in double.
    const double wideWidth = static_cast<double>(_splineArea.to) - _splineArea.from;
    for (int i = 0; i < count; ++i)
    {
        float param = _splineArea.from;
        if (count > 1 && std::fabs(width) < 1.0e30f)
            param = _splineArea.from + width * static_cast<float>(i) / static_cast<float>(count - 1);
        else if (count > 1)
            param = static_cast<float>(_splineArea.from + wideWidth * i / (count - 1));
        target->SetPosition(i, path->GetPointAtParam(param) + engine::Vector3(0.0f, yOffset, 0.0f));
    }
}

}  // namespace holms
