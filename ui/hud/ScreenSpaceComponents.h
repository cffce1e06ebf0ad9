#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "ui/hud/UILightFlower.h"

namespace holms
{
/// Scales its object uniformly with the main camera's orthographic size, every late frame.
class UIScale : public engine::Behaviour
{
public:
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("scaleDownFactor", scaleDownFactor);
    }

    /// Must not be 0 (reported once, and the scale is left alone).
    float scaleDownFactor = 4.0f;

private:
    bool reportedZeroFactor = false;
};

/// Keeps its object at a fixed depth in front of the main game camera, where its parent appears on the
/// screen, every late frame; at its parent's place when disabled or without a camera.
class Hudify : public engine::Behaviour
{
public:
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("disabled", disabled);
        v("matchCameraRotation", matchCameraRotation);
        v("zDepth", zDepth);
    }

    bool disabled = false;
    bool matchCameraRotation = true;
    /// World units in front of the camera.
    float zDepth = 10.0f;
};

/// Draws a texture over the whole screen after the scene, every frame.
class ImageOverlay : public engine::Behaviour
{
public:
    void Update() override;
    /// The drawing pass: the texture stretched over `ScreenSizeRect`.
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("OverlayImage", OverlayImage);
        v("ScreenSizeRect", ScreenSizeRect);
    }

    engine::Ref<engine::Texture> OverlayImage;
    /// In screen pixels; the whole screen.
    engine::Rect ScreenSizeRect;
};

/// Shows a part of a raw image's texture: every frame its coordinate rectangle is (offset, scale).
class UIImageOffset : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("image", image);
        v("offset", offset);
        v("scale", scale);
    }

    engine::Ref<engine::RawImage> image;
    engine::Vector2 offset{0.0f, 0.0f};
    engine::Vector2 scale{1.0f, 1.0f};
};

}  // namespace holms
