#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace holms
{
/// Fades a material's "_Color" between two colours by an animated `alpha`, restoring the original colour
/// when disabled.
class MaterialColourFade : public engine::Behaviour
{
public:
    static constexpr const char* kColourName = "_Color";

    void OnEnable() override;
    /// When `alpha` changed: "_Color" = lerp(`colourA`, `colourB`, `alpha`).
    void Update() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("colourA", colourA);
        v("colourB", colourB);
        v("alpha", alpha);
    }

    engine::Ref<engine::Material> target;
    engine::Color colourA = engine::Color::White();
    engine::Color colourB = engine::Color::White();
    /// Driven by animation.
    float alpha = 0.0f;
    float lastAlpha = 0.0f;
    /// Captured when enabled.
    engine::Color original;
};

}  // namespace holms
