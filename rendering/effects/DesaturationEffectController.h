#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/event/Subscription.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "rendering/effects/PostProcessingEffect.h"

namespace holms
{
/// Glitch time's desaturation: blends the camera effect's "_DesaturationInvert" in while glitch time runs
/// and out after, and lets "_DesaturationColour" shimmer outside it. It writes into the material it
/// shares with the camera's `PostProcessingEffect`, so no extra pass runs.
class DesaturationEffectController : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    PostProcessingEffect* GetPostEffect() const { return _postEffect.Get(); }
    engine::Material* GetShaderMaterial() const { return shaderMat.Get(); }

    template <class V>
    void Fields(V& v)
    {
        v("invertBlendCurve", invertBlendCurve);
        v("invertSpeed", invertSpeed);
        v("mainColour", mainColour);
        v("shimmerColour", shimmerColour);
        v("shimmerSpeed", shimmerSpeed);
        v("distortMat", distortMat);
        v("targetCam", targetCam);
    }

    engine::AnimationCurve invertBlendCurve;
    float invertSpeed = 1.0f;
    engine::Color mainColour{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color shimmerColour{0.0f, 0.0f, 0.0f, 0.0f};
    float shimmerSpeed = 10.0f;
    float invertBlend = 0.0f;
    bool desaturateInvert = false;
    engine::Ref<engine::Material> distortMat;
    engine::Ref<engine::GameObject> targetCam;

private:
    engine::Ref<PostProcessingEffect> _postEffect;
    engine::Ref<engine::Material> shaderMat;
    /// The copy of `distortMat` made when the camera effect had no material; this controller owns it.
    std::unique_ptr<engine::Material> ownMaterial;
    engine::Subscription glitchStarted;
    engine::Subscription glitchEnded;
};

}  // namespace holms
