#pragma once

#include <cstdint>
#include <string>

#include "engine/curve/AnimationCurve.h"
#include "rendering/materials/MaterialBlockProperty.h"

namespace holms
{
/// Two values of one shader property blended through a curve by a parameter: `first` at blend 0,
/// `second` at blend 1. The curve is applied before the blend is clamped, so a curve that leaves 0..1
/// saturates at one end. Both ends are meant to share key and type; a type mismatch is reported when
/// blending.
struct LerpMaterialBlockProperty
{
    LerpMaterialBlockProperty() = default;
    LerpMaterialBlockProperty(const std::string& key, const engine::Color& A, const engine::Color& B);
    LerpMaterialBlockProperty(const std::string& key, float A, float B);
    LerpMaterialBlockProperty(const std::string& key, float A, float B, const FloatRange& range);

    const std::string& Key() const { return first.key(); }
    /// `first`'s id, looked up without storing it.
    int ID() const { return first.LookUpID(); }
    MaterialBlockProperty::Type Type() const { return first.type; }
    const MaterialBlockProperty& First() const { return first; }
    const MaterialBlockProperty& Second() const { return second; }
    const engine::AnimationCurve& Curve() const { return curve; }

    /// Blends `first` to `second` by the curve's value at t into `lerpedProperty` and returns it.
    const MaterialBlockProperty& Lerp(float t);
    /// A copy whose ends carry looked-up ids.
    LerpMaterialBlockProperty WithCachedID() const;

    /// Member-wise over the four fields.
    bool Equals(const LerpMaterialBlockProperty& other) const;
    friend bool operator==(const LerpMaterialBlockProperty& a, const LerpMaterialBlockProperty& b)
    {
        return a.Equals(b);
    }
    /// `first`'s hash XOR `second`'s.
    std::int32_t GetHashCode() const { return first.GetHashCode() ^ second.GetHashCode(); }

    template <class V>
    void Fields(V& v)
    {
        v("first", first);
        v("second", second);
        v("curve", curve);
        v("lerpedProperty", lerpedProperty);
    }

    MaterialBlockProperty first;
    MaterialBlockProperty second;
    engine::AnimationCurve curve;
    /// The output of the last `Lerp`, reused.
    MaterialBlockProperty lerpedProperty;
};

}  // namespace holms
