#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "foundation/math/FloatRange.h"
#include "foundation/time/TimeType.h"
#include "rendering/materials/MaterialBlockProperty.h"
#include "rendering/materials/RendererMaterialProperties.h"

namespace holms
{
/// Scrolls a texture of its renderer's material copy by a clock; a clock running backwards scrolls back.
class AnimatedUVs : public engine::Behaviour
{
public:
    void Update() override;
    /// Moves the offset by `amount`, wrapped into 0..1, and writes it while the renderer is enabled.
    void DoAnimation(const engine::Vector2& amount);

    template <class V>
    void Fields(V& v)
    {
        v("materialIndex", materialIndex);
        v("uvAnimationRate", uvAnimationRate);
        v("textureName", textureName);
        v("uvOffset", uvOffset);
        v("timeScale", timeScale);
    }

    int materialIndex = 0;
    engine::Vector2 uvAnimationRate{1.0f, 0.0f};
    std::string textureName = "_MainTex";
    engine::Vector2 uvOffset{0.0f, 0.0f};
    TimeType timeScale = TimeType::ContinuousSceneTime;
};

/// Turns its renderer's texture about `pivot` by game time, through the material copy's "_Rotation".
class RotateUVs : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("rotateSpeed", rotateSpeed);
        v("pivot", pivot);
    }

    /// Degrees per second.
    float rotateSpeed = 10.0f;
    engine::Vector2 pivot{0.5f, 0.5f};
};

/// Scrolls a texture along x by the distance a transform travels, so a belt or a wheel seems to roll.
class VelocityMaterialOffset : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Calculate();

    template <class V>
    void Fields(V& v)
    {
        v("textureName", textureName);
        v("speedMultiplier", speedMultiplier);
        v("useLateUpdate", useLateUpdate);
        v("trackedTransform", trackedTransform);
        v("sceneTime", sceneTime);
    }

    std::string textureName;
    float speedMultiplier = 0.0f;
    bool useLateUpdate = true;
    engine::Ref<engine::Transform> trackedTransform;
    /// Scroll against the direction stage time runs.
    bool sceneTime = false;
    /// Last measured speed, units per second.
    float velocity = 0.0f;
    engine::Vector3 previous{0.0f};
    engine::Ref<engine::Renderer> _renderer;
};

/// Scales and scrolls a wave texture: a scale centred on the texture plus a horizontal scroll.
class OscilloscopeWaveAnimator : public engine::Behaviour
{
public:
    void Update() override;
    engine::Vector4 GetVector() const;

    template <class V>
    void Fields(V& v)
    {
        v("xLoop", xLoop);
        v("scaleRange", scaleRange);
        v("yScale", yScale);
        v("properties", properties);
        v("prop", prop);
        v("scaleLerp", scaleLerp);
        v("yLerp", yLerp);
        v("speed", speed);
        v("scaleSpeedWithWaveform", scaleSpeedWithWaveform);
        v("timeScale", timeScale);
    }

    FloatRange xLoop{-0.5f, 0.5f};
    FloatRange scaleRange{0.5f, 4.0f};
    FloatRange yScale{0.5f, 1.0f};
    engine::Ref<RendererMaterialProperties> properties;
    MaterialBlockProperty prop;
    float scaleLerp = 0.0f;
    float yLerp = 0.0f;
    float speed = 1.0f;
    float scaleSpeedWithWaveform = 0.0f;
    TimeType timeScale = TimeType::RealTime;
    float timer = 0.0f;
};

/// Writes a grey wave into a texture it is given whenever the settings that shape it change.
class SinewaveTextureRenderer : public engine::Behaviour
{
public:
    void Update() override;
    /// Waves, the decreasing curve's keys and the size; offset and power are left out.
    int32_t GetHash() const;
    /// `saveToFile` has no effect.
    void UpdateTexture(bool saveToFile = false);
    float GetColour(float x, float y) const;

    template <class V>
    void Fields(V& v)
    {
        v("texture", texture);
        v("func", func);
        v("offset", offset);
        v("power", power);
        v("waves", waves);
        v("texHeight", texHeight);
        v("texWidth", texWidth);
        v("decreasing", decreasing);
    }
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("texWidth", texWidth, 0, engine::Texture::kMaxContentSize);
        bounds("texHeight", texHeight, 0, engine::Texture::kMaxContentSize);
    }

    engine::Ref<engine::Texture> texture;
    /// Shown for editing; not evaluated.
    std::string func = "0.5+0.5*sin(TIME+((x+Offset)^Power)*Waves)";
    float offset = 0.5f;
    float power = 2.0f;
    float waves = 10.0f;
    int texHeight = 128;
    int texWidth = 512;
    engine::AnimationCurve decreasing = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    int32_t prevHash = 0;
    std::vector<engine::Color> colBuffer;
};

}  // namespace holms
