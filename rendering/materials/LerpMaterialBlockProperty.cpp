/*
 * Blends between two property values and keeps the result beside them. A call to Lerp sends t
 * through the curve, hands the outcome to MaterialBlockProperty::Lerp and returns the reused
 * result, so the returned reference shows a new value after the next call.
 */
#include "rendering/materials/LerpMaterialBlockProperty.h"

#include "foundation/math/AnimationCurveUtils.h"

namespace holms
{
LerpMaterialBlockProperty::LerpMaterialBlockProperty(const std::string& key, const engine::Color& A,
                                                     const engine::Color& B)
    : first(key, A), second(key, B), curve(AnimationCurveUtils::Linear()), lerpedProperty(key, A)
{
}

LerpMaterialBlockProperty::LerpMaterialBlockProperty(const std::string& key, float A, float B)
    : first(key, A), second(key, B), curve(AnimationCurveUtils::Linear()), lerpedProperty(key, A)
{
}

LerpMaterialBlockProperty::LerpMaterialBlockProperty(const std::string& key, float A, float B,
                                                     const FloatRange& range)
    : first(key, A, range),
      second(key, B, range),
      curve(AnimationCurveUtils::Linear()),
      lerpedProperty(key, A)
{
}

const MaterialBlockProperty& LerpMaterialBlockProperty::Lerp(float t)
{
    // When the ends differ in type, lerpedProperty is not touched and the caller gets the previous
    // result.
    MaterialBlockProperty::Lerp(first, second, curve.Evaluate(t), lerpedProperty);
    return lerpedProperty;
}

LerpMaterialBlockProperty LerpMaterialBlockProperty::WithCachedID() const
{
    LerpMaterialBlockProperty copy(*this);
    // Copying the ends reset their ids to 0, so they are put back here; the id of lerpedProperty
    // is filled in by the next blend.
    copy.first.SetID(first.LookUpID());
    copy.second.SetID(second.LookUpID());
    return copy;
}

bool LerpMaterialBlockProperty::Equals(const LerpMaterialBlockProperty& other) const
{
    return first == other.first && second == other.second && curve.GetKeys() == other.curve.GetKeys() &&
           curve.preWrapMode == other.curve.preWrapMode && curve.postWrapMode == other.curve.postWrapMode &&
           lerpedProperty == other.lerpedProperty;
}

}  // namespace holms
