#include "rendering/lines/LineRendererSpline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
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
    CreatePoints(static_cast<int>(std::floor(span / step)) + 1);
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
    for (int i = 0; i < count; ++i)
    {
        const float param =
            count > 1 ? _splineArea.from + width * static_cast<float>(i) / static_cast<float>(count - 1)
                      : _splineArea.from;
        target->SetPosition(i, path->GetPointAtParam(param) + engine::Vector3(0.0f, yOffset, 0.0f));
    }
}

}  // namespace holms
