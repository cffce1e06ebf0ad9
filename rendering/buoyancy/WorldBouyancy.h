#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class Material;
class Texture;
}  // namespace engine

namespace holms
{
/// A copy of the ocean shader's wave parameters and of its wave normal map, so the game can work out the
/// height of the waves the shader draws: the wave offset at a point is `_WaveAlt` × (2g − 1), g being
/// the map's green channel at the point's scrolled coordinates.
class WorldBouyancy
{
public:
    /// The wave map's pixels at half its size (its first mip level), shared by every sampler.
    struct StaticTextureData
    {
        /// Copies the texture unless it is the one copied last.
        void Copy(const engine::Texture& texture);
        /// Row-major; (x, y) must lie inside.
        engine::Color32 GetPixel(int x, int y) const;
        /// Wrapping bilinear sample, blended in 8-bit channels; mid-grey without a copy.
        engine::Color GetPixelBilinear(float u, float v) const;

        std::vector<engine::Color32> colours;
        int height = 0;
        int width = 0;
        engine::Ref<engine::Texture> lastTexture;
    };

    /// Reads the wave parameters and the wave map from `oceanMaterial` (nothing without one).
    void UpdateMaterial();
    /// Takes the ocean controller's current wave scroll (the argument is not used).
    void UpdateAbsWaveOffset(float value);

    engine::Color SampleColour(const engine::Vector3& p) const { return SampleColour(p, 0.0f); }
    /// The wave map colour under world point `p`, with the scroll shifted by `deltaOffset`.
    engine::Color SampleColour(const engine::Vector3& p, float deltaOffset) const;
    engine::Vector3 GetWaveNormal(const engine::Vector3& p, float deltaOffset) const;
    /// The water point above or below `p`: `p` raised by the wave offset there.
    engine::Vector3 GetWaterHeight(const engine::Vector3& p) const { return GetWaterHeightAtOffset(p, 0.0f); }
    engine::Vector3 GetWaterHeightAtOffset(const engine::Vector3& p, float deltaOffset) const;
    /// The water height at `p` (the query's own height plus the wave offset) and the surface normal.
    float GetWaterHeight(const engine::Vector3& p, engine::Vector3& normal) const
    {
        return GetWaterHeightAtOffset(p, 0.0f, normal);
    }
    float GetWaterHeightAtOffset(const engine::Vector3& p, float deltaOffset, engine::Vector3& normal) const;

    /// Polar wave coordinates: (distance from the centre − frac(zoom), angle ÷ 2π + spin).
    static engine::Vector2 PolarizeUVs(const engine::Vector2& uv, float zoomAmount, float spinAmount);
    static float Fractional(float v);
    static engine::Vector3 UnpackNormal(const engine::Color& colour);

    template <class V>
    void Fields(V& v)
    {
        v("oceanMaterial", oceanMaterial);
        v("_InvWaveScale", _InvWaveScale);
        v("_WaveSpeed", _WaveSpeed);
        v("_AbsWaveOffset", _AbsWaveOffset);
        v("_WaveAlt", _WaveAlt);
        v("_PolarizeUvs", _PolarizeUvs);
    }

    engine::Ref<engine::Material> oceanMaterial;
    float _InvWaveScale = 1.0f;
    float _WaveSpeed = 0.0f;
    /// The current wave scroll.
    float _AbsWaveOffset = 0.0f;
    /// Wave height, world units.
    float _WaveAlt = 0.0f;
    /// Above 0: polar wave coordinates.
    float _PolarizeUvs = 0.0f;

    /// The one copy of the wave map.
    static StaticTextureData& noiseTexture();
};

}  // namespace holms
