#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine
{
struct GradientColorKey
{
    GradientColorKey() = default;
    GradientColorKey(const Color& keyColor, float keyTime) : color(keyColor), time(keyTime) {}

    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;

    /// Only red, green and blue are used; alpha comes from the alpha keys.
    Color color = Color::White();
    /// 0..1 along the gradient.
    float time = 0.0f;
};

struct GradientAlphaKey
{
    GradientAlphaKey() = default;
    GradientAlphaKey(float keyAlpha, float keyTime) : alpha(keyAlpha), time(keyTime) {}

    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;

    float alpha = 1.0f;
    /// 0..1 along the gradient.
    float time = 0.0f;
};

enum class GradientMode : int32_t
{
    /// Linear blend between neighbouring keys.
    Blend = 0,
    /// No blend: a key's value holds from just after the previous key up to and including its own time.
    Fixed = 1,
};

/// A colour over 0..1 made of colour keys (red, green, blue) and alpha keys, each list sorted by time.
/// Before the first key and after the last the end key holds. The default gradient is opaque white at
/// both ends; with no colour keys the colour is white, with no alpha keys the alpha is 1.
class Gradient
{
public:
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& GetColorKeys() const { return colorKeys; }
    const std::vector<GradientAlphaKey>& GetAlphaKeys() const { return alphaKeys; }
    /// Key times are clamped into 0..1 and sorted (equal times keep their order); keys whose time is
    /// NaN are dropped with a logged error.
    void SetColorKeys(std::vector<GradientColorKey> keys);
    void SetAlphaKeys(std::vector<GradientAlphaKey> keys);
    void SetKeys(std::vector<GradientColorKey> newColorKeys, std::vector<GradientAlphaKey> newAlphaKeys);

    GradientMode mode = GradientMode::Blend;

private:
    std::vector<GradientColorKey> colorKeys{};
    std::vector<GradientAlphaKey> alphaKeys{};
};

}  // namespace engine
