/*
 * Builds upright bands of coloured quads along a stretch of a spline, for debug display.
 * CreateMeshOnSpline collects them in a temporary holder, turns that into one mesh and hands it to
 * the caller; AddSplineSectionToMesh does the geometry and can also append to a holder the caller
 * already has.
 */
#include "splines/DebugSplineDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace holms
{
float DebugSplineDrawing::DefaultHeight(float /*offset*/)
{
    return 1.0f;
}

std::unique_ptr<engine::Mesh> DebugSplineDrawing::CreateMeshOnSpline(const engine::Spline& spline,
                                                                     float fromOffset, float toOffset,
                                                                     const engine::Color& colour,
                                                                     const GetHeightAtSplineParam& heightFunc,
                                                                     float spacing)
{
    D::MeshHolder holder;
    AddSplineSectionToMesh(holder, spline, fromOffset, toOffset, colour, heightFunc, spacing);
    std::unique_ptr<engine::Mesh> mesh = holder.ConstructMesh();
    mesh->RecalculateNormals();
    return mesh;
}

void DebugSplineDrawing::AddSplineSectionToMesh(D::MeshHolder& meshHolder, const engine::Spline& spline,
                                                float fromOffset, float toOffset, const engine::Color& colour,
                                                const GetHeightAtSplineParam& heightFunc, float spacing)
{
    // Written as negated comparisons so that a NaN length or spacing is rejected too.
    if (!(spline.GetLength() > 0.0f) || !(spacing > 0.0f))
        return;
    const float lo = std::min(fromOffset, toOffset);
    const float hi = std::max(fromOffset, toOffset);
    // A section shorter than half the spacing still gets one quad.
    const int count = std::max(1, engine::Mathf::RoundToInt((hi - lo) / spacing));
    // Spacing is a target: a 0.12 section at 0.05 rounds to 2 quads of 0.06 each. Equal offsets
    // give a step of 0 and add nothing.
    const float step = (hi - lo) / static_cast<float>(count);
    if (!(step > 0.0f))
        return;
    const engine::Camera* camera = engine::Camera::GetMain();
    const engine::Vector3 forward =
        camera ? camera->GetGameObject()->GetTransform()->GetForward() : engine::Vector3(0.0f, 0.0f, 1.0f);
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    // An empty function counts as height 1, since calling it would throw.
    const auto height = [&](float offset) { return heightFunc ? heightFunc(offset) : 1.0f; };
    for (int i = 1; i <= count; ++i)
    {
        // The last quad ends exactly at the upper offset, so rounding in the multiplication cannot
        // leave it short or past the end.
        const float end = i == count ? hi : lo + step * static_cast<float>(i);
        const float start = lo + step * static_cast<float>(i - 1);
        const engine::Vector3 a = spline.GetPointAtOffset(start);
        const engine::Vector3 b = spline.GetPointAtOffset(end);
        const engine::Vector3 c = a + up * (GIZMO_HEIGHT * height(start));
        const engine::Vector3 d = b + up * (GIZMO_HEIGHT * height(end));
        meshHolder.AddQuadFacing(a, b, c, d, colour, -forward);
    }
}

}  // namespace holms
