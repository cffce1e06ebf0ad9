#pragma once

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/spline/Spline.h"
#include "foundation/D.h"

namespace holms
{
/// Debug meshes along splines: a band of camera-facing quads between two offsets, raised by a height
/// that may vary along the spline.
class DebugSplineDrawing
{
public:
    static constexpr float SPLINE_GIZMO_SPACING = 0.05f;
    static constexpr float GIZMO_HEIGHT = 0.5f;

    /// Height factor at a spline offset.
    using GetHeightAtSplineParam = std::function<float(float)>;
    /// Always 1.
    static float DefaultHeight(float offset);

    /// A new mesh of the band, normals recomputed.
    static std::unique_ptr<engine::Mesh> CreateMeshOnSpline(
        const engine::Spline& spline, float fromOffset, float toOffset, const engine::Color& colour,
        const GetHeightAtSplineParam& heightFunc = DefaultHeight, float spacing = SPLINE_GIZMO_SPACING);
    /// Adds the band's quads, each facing the main camera (the world's forward without one), about
    /// every `spacing` metres; nothing on a spline of no length or with no spacing.
    static void AddSplineSectionToMesh(D::MeshHolder& meshHolder, const engine::Spline& spline,
                                       float fromOffset, float toOffset, const engine::Color& colour,
                                       const GetHeightAtSplineParam& heightFunc = DefaultHeight,
                                       float spacing = SPLINE_GIZMO_SPACING);
};

}  // namespace holms
