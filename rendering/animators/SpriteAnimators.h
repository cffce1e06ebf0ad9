#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "foundation/activation/IActivated.h"
#include "foundation/math/FloatRange.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "splines/SplineCurveScaleMultModifier.h"

namespace holms
{
/// Scrolls the keys of a curve towards later times, adding a key of `flow` behind them every `step`, and
/// hands the curve to a spline mesh's scale modifier: a trace of `flow` running along the mesh.
class AnimationCurveAnimator : public engine::Behaviour
{
public:
    void Update() override;
    /// Adds `delta` to the time of every key.
    static void TickCurve(engine::AnimationCurve& curve, float delta);

    template <class V>
    void Fields(V& v)
    {
        v("targetCurve", targetCurve);
        v("curve", curve);
        v("maxDuration", maxDuration);
        v("step", step);
        v("speed", speed);
        v("flow", flow);
    }

    engine::Ref<SplineCurveScaleMultModifier> targetCurve;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    float maxDuration = 0.0f;
    float step = 0.15f;
    float speed = 1.0f;
    float flow = 0.5f;
};

/// Turns a curve animator's flow on and off smoothly by its activation.
class AnimationCurveAnimatorFlowControl : public engine::Behaviour, public IActivated
{
public:
    void Update() override;

    bool isActivated() const override { return _isActivated; }
    void SetIsActivated(bool value) override;
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }

    template <class V>
    void Fields(V& v)
    {
        v("curveAnimator", curveAnimator);
        v("onOffRange", onOffRange);
        v("lerpTime", lerpTime);
        v("lerpProperties", lerpProperties);
        v("_isActivated", _isActivated);
    }

    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
    engine::Ref<AnimationCurveAnimator> curveAnimator;
    FloatRange onOffRange{0.0f, 1.0f};
    float lerpTime = 0.1f;
    float flow = 0.0f;
    float velocity = 0.0f;
    engine::Ref<RendererMaterialProperties> lerpProperties;
    bool _isActivated = false;
};

/// Spins its object about its own forward axis.
class RotateSprite : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("rotSpeed", rotSpeed);
    }

    /// Degrees per second, clockwise seen from the front.
    float rotSpeed = 200.0f;
};

/// Fades sprite colours from one colour to another over `time` seconds; either end may instead be each
/// sprite's own colour when the fade begins.
class FadeSpriteRenderers : public engine::Behaviour
{
public:
    using Callback = std::function<void()>;

    /// Starts a fade on this component; overlapping fades write in turn each frame.
    void Begin();

    template <class V>
    void Fields(V& v)
    {
        v("ignoreSingleFromColor", ignoreSingleFromColor);
        v("ignoreSingleToColor", ignoreSingleToColor);
        v("from", from);
        v("to", to);
        v("time", time);
        v("targets", targets);
    }

    bool ignoreSingleFromColor = false;
    bool ignoreSingleToColor = false;
    engine::Color from = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    engine::Color to = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    /// Seconds.
    float time = 1.0f;
    std::vector<engine::Ref<engine::SpriteRenderer>> targets;
    Callback onComplete;
    std::vector<engine::Color> froms;
    std::vector<engine::Color> tos;

private:
    engine::Routine Fade();
    engine::Color StartOf(size_t index) const;
    engine::Color EndOf(size_t index) const;
};

/// A child carrying it keeps its own sorting layer when its parent's `SortingLayerExposed` applies one.
class IgnoreSortingLayerExposedParent : public engine::Behaviour
{
};

/// Lets an animation drive a renderer's sorting layer and order through two floats (each rounded up),
/// and hands the layer on to the sprites below it.
class SortingLayerExposed : public engine::Behaviour
{
public:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    /// Every listed child without `IgnoreSortingLayerExposedParent` takes this renderer's sorting layer.
    void ApplyToChildren();

    template <class V>
    void Fields(V& v)
    {
        v("sortingLayer", sortingLayer);
        v("layerID", layerID);
        v("orderInLayer", orderInLayer);
        v("applyToChildren", applyToChildren);
    }

    engine::Event<> OnSortUpdated;
    std::string sortingLayer;
    float layerID = 0.0f;
    float orderInLayer = 0.0f;
    bool applyToChildren = true;
    std::vector<engine::Ref<engine::Renderer>> childRenderers;

private:
    void ReadBack(const engine::Renderer& renderer);
};

}  // namespace holms
