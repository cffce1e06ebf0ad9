#pragma once

#include "engine/render/RenderTexture.h"

namespace engine
{
class Camera;

/// The render phase of the stand-in: for each camera, the callbacks and buffers a real renderer would
/// run, in the real order, with nothing rasterised. Per camera:
/// 1. culling: every enabled, visible renderer on an active object is visible, and its object's
///    `CameraCallbacks` get `OnWillRenderObject`;
/// 2. the camera object's `CameraCallbacks` get `OnPreRender`;
/// 3. the command buffers attached at `BeforeImageEffectsOpaque` run (counted);
/// 4. the image chain: the camera's image passes through every image stage of its object, in component
///    order, into the camera's output (a plain copy without stages);
/// 5. the buffers at `AfterEverything` run.
/// `Camera::GetCurrent` is the camera while its frame runs.
class RenderPipeline
{
public:
    /// Renders every enabled camera on an active object, in increasing depth.
    static void RenderFrame();
    static void RenderCamera(Camera& camera);
    /// Adds `RenderFrame` to the frame driver's render hooks (once; `Uninstall` removes it).
    static void Install();
    static void Uninstall();

    /// The texture the camera renders into before its image chain, and the one the chain ends in; both
    /// follow the camera's pixel size. Null for a camera never rendered.
    static RenderTexture* GetCameraImage(const Camera& camera);
    static RenderTexture* GetCameraOutput(const Camera& camera);
};

}  // namespace engine
