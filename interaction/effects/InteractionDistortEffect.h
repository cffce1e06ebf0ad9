#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/render/Material.h"
#include "input/InputManager.h"
#include "rendering/effects/PostProcessingEffect.h"

namespace holms
{
class Character;
class InteractiveObject;

/// A full-screen distortion pulse on the camera's screen effect when an interaction animation begins
/// or ends, or when the interact action finds nothing to do. Runs on real time, so scrubbing never
/// replays a pulse.
class InteractionDistortEffect : public engine::Behaviour
{
public:
    /// One pulse: the blend from the base values towards these over `duration` seconds by the curve.
    struct DistortData
    {
        template <class V>
        void Fields(V& v)
        {
            v("blendCurve", blendCurve);
            v("duration", duration);
            v("abberationPulse", abberationPulse);
            v("fade", fade);
            v("pulseAmount", pulseAmount);
        }

        engine::AnimationCurve blendCurve;
        float duration = 0.0f;
        float abberationPulse = 0.0f;
        float fade = 0.0f;
        float pulseAmount = 0.0f;
    };

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Cuts any running pulse and starts this one.
    void StartPulse(const DistortData& pulse);
    engine::Material* GetShaderMaterial() const { return shaderMat.Get(); }

    template <class V>
    void Fields(V& v)
    {
        v("distortMat", distortMat);
        v("fadeBase", fadeBase);
        v("abberationPulseBase", abberationPulseBase);
        v("pulseAmountBase", pulseAmountBase);
        v("beginInteract", beginInteract);
        v("endInteract", endInteract);
        v("unhandledInteraction", unhandledInteraction);
        v("targetCam", targetCam);
    }

    engine::Ref<engine::Material> distortMat;
    float fadeBase = 0.5f;
    float abberationPulseBase = 0.5f;
    float pulseAmountBase = 0.0f;
    engine::Ref<PostProcessingEffect> _postEffect;
    engine::Ref<engine::Material> shaderMat;
    /// Seconds since the running pulse started.
    float time = 0.0f;
    DistortData beginInteract;
    DistortData endInteract;
    DistortData unhandledInteraction;
    DistortData activeData;
    /// The main camera's object when unset.
    engine::Ref<engine::GameObject> targetCam;

private:
    void OnUnhandledAction(InputManager::Interaction action);
    void OnBeganAnimation(InteractiveObject* object, Character* character);
    void OnFinishedAnimation(InteractiveObject* object);

    /// The instance of `distortMat` made for an effect that had no material.
    std::unique_ptr<engine::Material> ownMaterial;
};

}  // namespace holms
