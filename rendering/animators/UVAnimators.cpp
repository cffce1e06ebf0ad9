/*
 * Moves, turns and repaints textures frame by frame through five behaviours that share no state.
 * AnimatedUVs, RotateUVs and VelocityMaterialOffset write to the renderer's material directly,
 * while OscilloscopeWaveAnimator packs a scale and an offset into one vector and passes it on
 * through RendererMaterialProperties. SinewaveTextureRenderer computes pixels on the CPU instead,
 * and compares a hash of its settings first so that an unchanged texture is not repainted.
 */
#include "rendering/animators/UVAnimators.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/math/MatrixMath.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "foundation/collections/ItemTraits.h"
#include "foundation/collections/ListComparisons.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void AnimatedUVs::Update()
{
    const float delta = StageTimeManager::GetDeltaTime(timeScale);
    if (delta != 0.0f)
        DoAnimation(uvAnimationRate * delta);
}

void AnimatedUVs::DoAnimation(const engine::Vector2& amount)
{
    // The offset advances before the renderer is checked, so it keeps pace with the clock while
    // the renderer is disabled. Subtracting the floor wraps both ways: 1.25 becomes 0.25 and -0.25
    // becomes 0.75.
    uvOffset += amount;
    uvOffset.x -= std::floor(uvOffset.x);
    uvOffset.y -= std::floor(uvOffset.y);
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer || !renderer->GetEnabled() || !engine::Application::IsPlaying())
        return;
    if (engine::Material* material = renderer->GetMaterial(materialIndex))
        material->SetTextureOffset(engine::Shader::PropertyToID(textureName), uvOffset);
}

void RotateUVs::Update()
{
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    engine::Material* material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material)
        return;
    static const int rotation = engine::Shader::PropertyToID("_Rotation");
    const engine::Vector3 centre(pivot.x, pivot.y, 0.0f);
    // The angle comes from total time rather than a running sum, so frame length adds no error.
    const engine::Quaternion turn =
        engine::QuaternionAngleAxis(engine::Time::GetTime() * rotateSpeed, engine::Vector3(0.0f, 0.0f, 1.0f));
    // Applied right to left: move the pivot to the origin, turn, move it back. Without the two
    // translations the texture would turn about its corner.
    material->SetMatrix(rotation, engine::Matrix4x4Translate(centre) * engine::Matrix4x4Rotate(turn) *
                                      engine::Matrix4x4Translate(-centre));
}

void VelocityMaterialOffset::Start()
{
    if (!trackedTransform)
        trackedTransform.Reset(GetTransform());
    _renderer.Reset(GetComponent<engine::Renderer>());
}

void VelocityMaterialOffset::Update()
{
    if (!useLateUpdate)
        Calculate();
}

void VelocityMaterialOffset::LateUpdate()
{
    if (useLateUpdate)
        Calculate();
}

void VelocityMaterialOffset::Calculate()
{
    // With sceneTime set, this overwrites speedMultiplier on each call; a stage delta of zero
    // counts as forwards and gives -1.
    if (sceneTime)
        speedMultiplier = StageTimeManager::GetDeltaTime(TimeType::StageTime) < 0.0f ? 1.0f : -1.0f;
    const engine::Transform* tracked = trackedTransform.Get();
    if (!tracked)
        return;
    const engine::Vector3 position = tracked->GetPosition();
    const float dt = engine::Time::GetDeltaTime();
    // A frame of no time has no speed: the texture stays, and the next frame measures from here.
    if (dt > 0.0f)
    {
        velocity = engine::Distance(position, previous) / dt;
        engine::Renderer* renderer = _renderer.Get();
        if (engine::Material* material = renderer ? renderer->GetMaterial() : nullptr)
        {
            const int id = engine::Shader::PropertyToID(textureName);
            engine::Vector2 offset = material->GetTextureOffset(id);
            // A distance has no sign, so the direction comes from speedMultiplier and the texture
            // scale. With scale 2, a move of 0.1 and a multiplier of -1, the offset changes by
            // -0.2. It adds to the value read back from the material, which holds the running
            // total.
            offset.x += material->GetTextureScale(id).x * velocity * dt * speedMultiplier;
            material->SetTextureOffset(id, offset);
        }
    }
    previous = position;
}

void OscilloscopeWaveAnimator::Update()
{
    const float s = scaleRange.GetValue(scaleLerp);
    // scaleSpeedWithWaveform blends between plain speed at 0 and speed times s at 1: with s = 3
    // and a setting of 0.5 the timer runs twice as fast.
    timer += TimeTypeUtils::GetDeltaTime(timeScale) * speed * (1.0f + (s - 1.0f) * scaleSpeedWithWaveform);
    // Subtracting the loop's length keeps the overshoot, so the scroll does not stutter: in a loop
    // of -0.5 to 0.5, 0.52 becomes -0.48.
    if (timer > xLoop.to)
        timer -= xLoop.to - xLoop.from;
    prop.SetVector(GetVector());
    if (RendererMaterialProperties* props = properties.Get())
    {
        props->Set(prop);
        props->UpdateProperties();
    }
}

engine::Vector4 OscilloscopeWaveAnimator::GetVector() const
{
    const float s = scaleRange.GetValue(scaleLerp);
    const float y = yScale.GetValue(yLerp);
    // x and y are the scale, z and w the offset. Half of (1 - scale) keeps the middle fixed: at s
    // = 2 the offset is -0.5, and 0.5 * 2 - 0.5 is 0.5 again. The timer then shifts x only.
    return engine::Vector4(s, y, (1.0f - s) * 0.5f + timer, (1.0f - y) * 0.5f);
}

void SinewaveTextureRenderer::Update()
{
    if (texture && GetHash() != prevHash)
        UpdateTexture();
}

int32_t SinewaveTextureRenderer::GetHash() const
{
    // Time and value are weighted differently, so swapping them within a key changes the hash. The
    // sums are unsigned because they are meant to wrap, and signed overflow is undefined.
    const int32_t keys = ListUtils::GetListHash(
        decreasing.GetKeys(),
        [](const engine::Keyframe& key)
        {
            return static_cast<int32_t>(static_cast<uint32_t>(FloatHashCode(key.time)) * 31u +
                                        static_cast<uint32_t>(FloatHashCode(key.value)));
        });
    uint32_t h = static_cast<uint32_t>(FloatHashCode(waves)) * 31u + static_cast<uint32_t>(keys);
    h = h * 31u + static_cast<uint32_t>(texHeight);
    h = h * 31u + static_cast<uint32_t>(texWidth);
    return static_cast<int32_t>(h);
}

void SinewaveTextureRenderer::UpdateTexture(bool /*saveToFile*/)
{
    engine::Texture* target = texture.Get();
    if (!target)
        return;
    if (texWidth < 1 || texHeight < 1)
        return;
    const size_t count = static_cast<size_t>(texWidth) * static_cast<size_t>(texHeight);
    // Reallocates only when the pixel count changes; the loops below overwrite every entry, so old
    // colours need no clearing.
    if (colBuffer.size() != count)
        colBuffer.assign(count, engine::Color());
    for (int i = 0; i < texHeight; ++i)
    {
        for (int j = 0; j < texWidth; ++j)
        {
            const float grey = GetColour(static_cast<float>(j) / static_cast<float>(texWidth),
                                         static_cast<float>(i) / static_cast<float>(texHeight));
            colBuffer[static_cast<size_t>(j) + static_cast<size_t>(i) * static_cast<size_t>(texWidth)] =
                engine::Color(grey, grey, grey, 1.0f);
        }
    }
    target->SetPixels(texWidth, texHeight, colBuffer);
    // Stored only after a finished repaint: the early returns above leave it alone, so Update
    // tries again next frame.
    prevHash = GetHash();
}

float SinewaveTextureRenderer::GetColour(float x, float y) const
{
    // The sine is mapped to 0..1 and then dimmed by the curve at x. One full turn over y makes the
    // top and bottom edges meet. A negative x + offset needs a whole-number power, or std::pow
    // returns NaN.
    return (0.5f + 0.5f * std::sin(2.0f * engine::Mathf::PI * y + std::pow(x + offset, power) * waves)) *
           decreasing.Evaluate(x);
}

}  // namespace holms
