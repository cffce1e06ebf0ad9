/*
 * Describes a light as plain settings, which Fields hands one by one, each with its name, to
 * whatever visitor it is given. The visitor decides what happens to them; the light itself does no
 * work with the values.
 */
#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine
{
enum class LightType : int32_t
{
    Spot = 0,
    Directional = 1,
    Point = 2,
};
ENUM_NAMES(LightType, Spot, Directional, Point)

enum class LightShadows : int32_t
{
    None = 0,
    Hard = 1,
    Soft = 2,
};
ENUM_NAMES(LightShadows, None, Hard, Soft)

/// A light of the render stand-in: its settings, kept to be read back. It lights nothing.
class Light : public Behaviour
{
public:
    /// The shadow resolution that defers to the quality settings.
    static constexpr int32_t kShadowResolutionFromQualitySettings = -1;

    // The strings are the keys a visitor sees, so changing one changes the key, while renaming a
    // member does not. Members are passed as lvalues, which lets a visitor write them as well as
    // read them.
    template <class V>
    void Fields(V& v)
    {
        v("type", type);
        v("color", color);
        v("intensity", intensity);
        v("bounceIntensity", bounceIntensity);
        v("range", range);
        v("shadows", shadows);
        v("shadowStrength", shadowStrength);
        v("shadowResolution", shadowResolution);
        v("shadowBias", shadowBias);
        v("shadowNormalBias", shadowNormalBias);
        v("shadowNearPlane", shadowNearPlane);
    }

    // These defaults stand for any field a visitor leaves untouched.
    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1.0f;
    float bounceIntensity = 1.0f;
    float range = 10.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    int32_t shadowResolution = kShadowResolutionFromQualitySettings;
    float shadowBias = 0.05f;
    float shadowNormalBias = 0.4f;
    float shadowNearPlane = 0.2f;
};

}  // namespace engine
