/*
 * Blends a curve's scale with 1: a curve value of 3 and a multiplier of 0.5 double the vertex.
 */
#include "splines/SplineCurveScaleMultModifier.h"

namespace holms
{
engine::Vector3 SplineCurveScaleMultModifier::ModifyVertex(const engine::SplineMesh& /*mesh*/,
                                                           const engine::Vector3& vertex, float splineParam)
{
    return vertex * (1.0f + (scaleCurve.Evaluate(splineParam) - 1.0f) * scaleMultiplier);
}

}  // namespace holms
