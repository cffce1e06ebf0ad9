#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "rendering/buoyancy/WorldBouyancyController.h"
#include "stagetime/animation/IFloatingStrength.h"

namespace holms
{
/// Floats its object (a child of the floating prop) on the ocean's waves: late in every frame it moves to
/// the mean water point under a few sample points around its parent and tilts with the water's surface,
/// blended in by `strength`.
class FakeBouyancy : public engine::Behaviour, public IFloatingStrength
{
public:
    void LateUpdate() override;

    void SetFloatingStrength(float value) override { strength = value; }
    void SetFloatingEnabled(bool enabled) override { SetEnabled(enabled); }

    template <class V>
    void Fields(V& v)
    {
        v("samples", samples);
        v("strength", strength);
        v("gizmoSize", gizmoSize);
        v("gizmoColor", gizmoColor);
        v("gizmos", gizmos);
    }

    /// Offsets on the parent's local XZ plane.
    std::vector<engine::Vector2> samples{engine::Vector2(0.0f)};
    /// The water points sampled this frame.
    std::vector<engine::Vector3> heightSamples;
    /// 0..1.
    float strength = 1.0f;
    /// When set, the parent is placed there first (the pose recorded physics left it in).
    std::optional<engine::Vector3> overridePosition;
    std::optional<engine::Quaternion> overrideRotation;
    engine::Ref<WorldBouyancyController> bouyancyController;
    // Editor drawing only.
    engine::Vector3 gizmoSize{0.25f, 1.0f, 0.25f};
    engine::Color gizmoColor{1.0f, 0.92156863f, 0.015686275f, 0.25f};
    bool gizmos = false;
};

}  // namespace holms
