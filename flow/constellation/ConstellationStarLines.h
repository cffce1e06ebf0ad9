#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "engine/render/LineRenderer.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "rendering/lines/ConstellationLineData.h"

namespace holms
{
/// A constellation's stars, spread out from their authored places by the animated `scale`, and the
/// lines between pairs of them. Each star has random seeds of its own: how far it travels between the
/// lower and upper curves, and when it comes on as `lerpMaterialValue` rises.
class ConstellationStarLines : public engine::Behaviour
{
public:
    struct TransformPositionPair
    {
        template <class V>
        void Fields(V& v)
        {
            v("star", star);
            v("originalPosition", originalPosition);
            v("randomSeed", randomSeed);
            v("randomSeed_Activate", randomSeed_Activate);
        }

        engine::Ref<engine::Transform> star;
        /// Local position at full scale.
        engine::Vector3 originalPosition{0.0f};
        /// 0..1.
        float randomSeed = 0.0f;
        /// 0.2..0.8.
        float randomSeed_Activate = 0.0f;
    };

    struct LinePair
    {
        /// The data, either end or its object is missing.
        bool IsInvalid() const;
        /// Joins a and b, in either order.
        bool Match(const engine::Transform* a, const engine::Transform* b) const;

        template <class V>
        void Fields(V& v)
        {
            v("A", A);
            v("B", B);
            v("data", data);
            v("renderer", renderer);
            v("lineIndex", lineIndex);
        }

        engine::Ref<engine::Transform> A;
        engine::Ref<engine::Transform> B;
        engine::Ref<ConstellationLineData> data;
        engine::Ref<engine::LineRenderer> renderer;
        /// The pair's first point in the renderer; the second follows it.
        int32_t lineIndex = 0;
    };

    void LateUpdate() override;

    /// Puts every star at its expansion for the scale and sets its animator's "Activated" and "Hide".
    void Expand(float expansion);
    /// Whether a star with this seed is on at the current `lerpMaterialValue`.
    bool IsStarActivated(const TransformPositionPair& star) const;
    /// Writes each pair's two points into its renderer, in the renderer's local space.
    void Redraw();

    template <class V>
    void Fields(V& v)
    {
        v("lineContainer", lineContainer);
        v("newRandomSeed", newRandomSeed);
        v("starActivateMaterialValue", starActivateMaterialValue);
        v("hideStars", hideStars);
        v("stars", stars);
        v("scale", scale);
        v("upperCurve", upperCurve);
        v("lowerCurve", lowerCurve);
        v("lerpMaterialValue", lerpMaterialValue);
        v("previousHash", previousHash);
        v("pairs", pairs);
    }

    /// Holds the line renderers.
    engine::Ref<engine::Transform> lineContainer;
    /// An editor request to draw new seeds.
    bool newRandomSeed = false;
    float starActivateMaterialValue = 0.1f;
    /// Not read by the code.
    bool hideStars = false;
    std::vector<TransformPositionPair> stars;
    /// 0..1, animated: how far the stars are spread.
    float scale = 0.0f;
    /// Not saved.
    bool wasEditing = false;
    engine::AnimationCurve upperCurve = AnimationCurveUtils::Linear();
    engine::AnimationCurve lowerCurve = AnimationCurveUtils::Linear();
    /// 0..1, animated.
    float lerpMaterialValue = 1.0f;
    /// The hash of the line data last applied (editor).
    int32_t previousHash = 0;
    std::vector<LinePair> pairs;

    static constexpr float EDIT_SCALE = 0.99f;
};

}  // namespace holms
