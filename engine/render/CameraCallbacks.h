#pragma once

#include "engine/render/RenderTexture.h"

namespace engine
{
class Camera;

/// The per-camera rendering calls of `RenderPipeline`, for behaviours that take part in a camera's
/// frame. A behaviour derives from this beside `Behaviour`; only enabled behaviours on active objects
/// are called.
class CameraCallbacks
{
public:
    virtual ~CameraCallbacks() = default;

    /// On the components of the camera's object, before the camera decides what it sees.
    virtual void OnPreCull(Camera& /*camera*/) {}
    /// On the components of the camera's object, once the camera has drawn its scene (before its image
    /// stages).
    virtual void OnPostRender(Camera& /*camera*/) {}
    /// On the components of a visible renderer's object, once per camera that is about to draw it.
    virtual void OnWillRenderObject(Camera& /*camera*/) {}
    /// On the components of the camera's object, before the camera renders.
    virtual void OnPreRender(Camera& /*camera*/) {}
    /// True for a component that has an image stage (`OnRenderImage`).
    virtual bool HasImageStage() const { return false; }
    /// One stage of the camera's image chain: read `source`, write `destination`.
    virtual void OnRenderImage(Camera& /*camera*/, RenderTexture& /*source*/, RenderTexture& /*destination*/)
    {
    }
};

}  // namespace engine
