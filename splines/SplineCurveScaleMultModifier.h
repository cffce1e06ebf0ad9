#pragma once

#include "engine/core/Behaviour.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/spline/SplineMesh.h"

namespace holms
{
/// Scales a spline mesh's cross-section along its length: a vertex at spline param p is scaled by
/// 1 + (`scaleCurve`(p) − 1) × `scaleMultiplier` (unclamped). Everything else passes unchanged.
class SplineCurveScaleMultModifier : public engine::Behaviour, public engine::ISplineMeshModifier
{
public:
    engine::Vector3 ModifyVertex(const engine::SplineMesh& mesh, const engine::Vector3& vertex,
                                 float splineParam) override;
    engine::Vector2 ModifyUV(const engine::SplineMesh&, const engine::Vector2& uv, float) override
    {
        return uv;
    }
    engine::Vector3 ModifyNormal(const engine::SplineMesh&, const engine::Vector3& normal, float) override
    {
        return normal;
    }
    engine::Vector4 ModifyTangent(const engine::SplineMesh&, const engine::Vector4& tangent, float) override
    {
        return tangent;
    }

    template <class V>
    void Fields(V& v)
    {
        v("scaleCurve", scaleCurve);
        v("scaleMultiplier", scaleMultiplier);
    }

    /// Over the spline param.
    engine::AnimationCurve scaleCurve;
    float scaleMultiplier = 1.0f;
};

}  // namespace holms
