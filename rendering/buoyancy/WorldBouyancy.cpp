#include "rendering/buoyancy/WorldBouyancy.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "rendering/buoyancy/WorldBouyancyController.h"

namespace holms
{
namespace
{
constexpr float kTwoPi = 6.2831855f;

int Wrap(int value, int size)
{
    const int r = value % size;
    return r < 0 ? r + size : r;
}

uint8_t Blend(uint8_t a, uint8_t b, float t)
{
    return static_cast<uint8_t>(float(a) + (float(b) - float(a)) * t);
}

engine::Color32 Blend(const engine::Color32& a, const engine::Color32& b, float t)
{
    return engine::Color32(Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t));
}
}  // namespace

WorldBouyancy::StaticTextureData& WorldBouyancy::noiseTexture()
{
    static auto* shared = new StaticTextureData;
    return *shared;
}

void WorldBouyancy::StaticTextureData::Copy(const engine::Texture& texture)
{
    if (lastTexture.Get() == &texture)
        return;
    lastTexture = const_cast<engine::Texture*>(&texture);
    // A map without pixels (one whose file could not be read) gives no copy: the sea samples flat.
    width = texture.HasPixels() ? texture.GetWidth() / 2 : 0;
    height = texture.HasPixels() ? texture.GetHeight() / 2 : 0;
    colours.assign(size_t(std::max(0, width * height)), engine::Color32());
    const float w = float(texture.GetWidth());
    const float h = float(texture.GetHeight());
    // The first mip level: each pixel is the mean of the 2 × 2 texels under it.
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            engine::Color sum(0.0f, 0.0f, 0.0f, 0.0f);
            for (int k = 0; k < 4; ++k)
            {
                const float tx = float(2 * x + (k & 1)) + 0.5f;
                const float ty = float(2 * y + (k >> 1)) + 0.5f;
                sum = sum + texture.GetPixelBilinear(tx / w, ty / h);
            }
            colours[size_t(x + y * width)] = engine::ToColor32(sum * 0.25f);
        }
    }
}

engine::Color32 WorldBouyancy::StaticTextureData::GetPixel(int x, int y) const
{
    return colours[size_t(x + y * width)];
}

engine::Color WorldBouyancy::StaticTextureData::GetPixelBilinear(float u, float v) const
{
    // A point or an offset that is not finite samples the flat sea: floor(NaN) made an int of nothing.
    if (width <= 0 || height <= 0 || colours.size() < size_t(width * height) || !std::isfinite(u) ||
        !std::isfinite(v))
        return engine::Color(0.5f, 0.5f, 0.5f, 0.5f);
    // The map repeats: a far place is brought back by whole repeats, in double (the product may be past
    // the float range; and such a float has no fraction left), so that its floor stays in an int's range.
    constexpr float kFar = 1.0e9f;
    float fx = float(width) * u - 0.5f;
    float fy = float(height) * v - 0.5f;
    if (!(std::fabs(fx) <= kFar))
        fx = static_cast<float>(std::fmod(double(width) * u - 0.5, double(width)));
    if (!(std::fabs(fy) <= kFar))
        fy = static_cast<float>(std::fmod(double(height) * v - 0.5, double(height)));
    const float floorX = std::floor(fx);
    const float floorY = std::floor(fy);
    const int x0 = Wrap(static_cast<int>(floorX), width);
    const int y0 = Wrap(static_cast<int>(floorY), height);
    const int x1 = (x0 + 1) % width;
    const int y1 = (y0 + 1) % height;
    const float tx = fx - floorX;
    const float ty = fy - floorY;
    const engine::Color32 bottom = Blend(GetPixel(x0, y0), GetPixel(x1, y0), tx);
    const engine::Color32 top = Blend(GetPixel(x0, y1), GetPixel(x1, y1), tx);
    return engine::ToColor(Blend(bottom, top, ty));
}

void WorldBouyancy::UpdateMaterial()
{
    const engine::Material* material = oceanMaterial.Get();
    if (!material)
        return;
    static const int waveScale = engine::Shader::PropertyToID("_WaveScale");
    static const int waveSpeed = engine::Shader::PropertyToID("_WaveSpeed");
    static const int waveAlt = engine::Shader::PropertyToID("_WaveAlt");
    static const int bumpMap = engine::Shader::PropertyToID("_BumpMap");
    static const int polarize = engine::Shader::PropertyToID("_PolarizeUvs");
    const float scale = material->GetFloat(waveScale);
    // A material without a wave scale would make every wave infinitely fine: it counts as no scale.
    _InvWaveScale = scale != 0.0f ? 1.0f / scale : 0.0f;
    _WaveSpeed = material->GetFloat(waveSpeed);
    _WaveAlt = material->GetFloat(waveAlt);
    // A map that is not a 2D texture (a render target) is not copied: sampling keeps the previous copy.
    const engine::Texture* map = material->GetTexture(bumpMap);
    if (map && !dynamic_cast<const engine::RenderTexture*>(map))
        noiseTexture().Copy(*map);
    _PolarizeUvs = material->GetFloat(polarize);
}

void WorldBouyancy::UpdateAbsWaveOffset(float /*value*/)
{
    if (const WorldBouyancyController* controller = WorldBouyancyController::instance())
        _AbsWaveOffset = controller->absoluteWaveOffset;
}

engine::Color WorldBouyancy::SampleColour(const engine::Vector3& p, float deltaOffset) const
{
    engine::Vector2 uv(p.x, p.z);
    if (_PolarizeUvs > 0.0f)
        uv = PolarizeUVs(uv, 1.0f, 1.0f);
    uv *= _InvWaveScale;
    uv.x += Fractional(_AbsWaveOffset + deltaOffset);
    return noiseTexture().GetPixelBilinear(uv.x, uv.y);
}

engine::Vector3 WorldBouyancy::GetWaveNormal(const engine::Vector3& p, float deltaOffset) const
{
    return UnpackNormal(SampleColour(p, deltaOffset));
}

engine::Vector3 WorldBouyancy::GetWaterHeightAtOffset(const engine::Vector3& p, float deltaOffset) const
{
    const float g = SampleColour(p, deltaOffset).g;
    return p + engine::Vector3(0.0f, _WaveAlt * (2.0f * g - 1.0f), 0.0f);
}

float WorldBouyancy::GetWaterHeightAtOffset(const engine::Vector3& p, float deltaOffset,
                                            engine::Vector3& normal) const
{
    const engine::Vector3 p0 = GetWaterHeightAtOffset(p, deltaOffset);
    const engine::Vector3 px = GetWaterHeightAtOffset(p + engine::Vector3(1.0f, 0.0f, 0.0f), deltaOffset);
    const engine::Vector3 pz = GetWaterHeightAtOffset(p + engine::Vector3(0.0f, 0.0f, 1.0f), deltaOffset);
    normal = glm::normalize(glm::cross(pz - p0, px - p0));
    // At a place that is not finite the neighbours' differences are not either: the sea is flat there.
    if (!std::isfinite(normal.x) || !std::isfinite(normal.y) || !std::isfinite(normal.z))
        normal = engine::Vector3(0.0f, 1.0f, 0.0f);
    return p0.y;
}

engine::Vector2 WorldBouyancy::PolarizeUVs(const engine::Vector2& uv, float zoomAmount, float spinAmount)
{
    const engine::Vector2 q = uv * 2.0f - engine::Vector2(1.0f);
    return engine::Vector2(glm::length(q) - Fractional(zoomAmount),
                           std::atan2(q.y, q.x) / kTwoPi + spinAmount);
}

float WorldBouyancy::Fractional(float v)
{
    return v - std::floor(v);
}

engine::Vector3 WorldBouyancy::UnpackNormal(const engine::Color& colour)
{
    const float x = 2.0f * colour.g - 1.0f;
    return engine::Vector3(x, std::sqrt(std::max(0.0f, 1.0f - x * x)), 2.0f * colour.a - 1.0f);
}

}  // namespace holms
