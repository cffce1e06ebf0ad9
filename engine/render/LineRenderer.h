#pragma once

#include <vector>

#include "engine/curve/AnimationCurve.h"
#include "engine/curve/Gradient.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Renderer.h"

namespace engine
{
/// A polyline drawn through a list of points, in world space or in its object's space. Headless, it
/// keeps the points it would draw through.
class LineRenderer : public Renderer
{
public:
    int GetPositionCount() const { return static_cast<int>(positions.size()); }
    /// New points start at the origin; a negative count counts as 0.
    void SetPositionCount(int count);
    /// The origin (and a logged error) for an index out of range.
    Vector3 GetPosition(int index) const;
    /// Refused with a logged error for an index out of range.
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& GetPositions() const { return positions; }
    void SetPositions(std::vector<Vector3> value) { positions = std::move(value); }

    template <class V>
    void Fields(V& v)
    {
        Renderer::Fields(v);
        v("positions", positions);
        v("useWorldSpace", useWorldSpace);
        v("startWidth", startWidth);
        v("endWidth", endWidth);
        v("widthMultiplier", widthMultiplier);
        v("widthCurve", widthCurve);
        v("numCornerVertices", numCornerVertices);
        v("numCapVertices", numCapVertices);
    }

    bool useWorldSpace = true;
    /// Line widths at the first and the last point, in units of its space.
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    /// The line's colours along its length (kept, not drawn).
    Color startColor = Color::White();
    Color endColor = Color::White();
    Gradient colorGradient;
    /// Scales the widths (and the width curve) as a whole.
    float widthMultiplier = 1.0f;
    /// The width along the line, 0 at the first point to 1 at the last.
    AnimationCurve widthCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    /// Extra vertices rounding each corner and each end.
    int numCornerVertices = 0;
    int numCapVertices = 0;

private:
    std::vector<Vector3> positions;
};

}  // namespace engine
