#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/WalkOrderedList.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine
{
class CommandBuffer;

/// Points of a camera's frame where command buffers run.
enum class CameraEvent
{
    BeforeImageEffectsOpaque,
    AfterEverything,
};

/// What a camera clears its image to before drawing.
enum class CameraClearFlags : int32_t
{
    Skybox = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};
ENUM_NAMES(CameraClearFlags, Skybox, SolidColor, Depth, Nothing)

enum class RenderingPath : int32_t
{
    UsePlayerSettings = -1,
    VertexLit = 0,
    Forward = 1,
    DeferredLighting = 2,
    DeferredShading = 3,
};
ENUM_NAMES(RenderingPath, UsePlayerSettings, VertexLit, Forward, DeferredLighting, DeferredShading)

/// Extra textures a camera renders for its shaders (flags).
enum DepthTextureMode : int
{
    DepthTextureNone = 0,
    DepthTextureDepth = 1,
    DepthTextureDepthNormals = 2,
};

/// A camera as the game sees it headless: its projection settings, read and written by game code, its
/// image size and the command buffers attached to its frame (run by `RenderPipeline`). Its placement is
/// its object's transform.
class Camera : public Behaviour
{
public:
    /// Every camera is in `Registry()` while it exists.
    Camera();
    ~Camera() override;
    /// Every camera that exists, and those of loaded scenes in walk order: the render phase reads them there
    /// instead of walking the scenes.
    static WalkOrderedList& Registry();

    /// The camera `RenderPipeline` is rendering, or null outside a camera's frame.
    static Camera* GetCurrent();
    static void SetCurrent(Camera* camera);

    /// Buffers are not owned; the one who attaches one detaches it before letting it go.
    void AddCommandBuffer(CameraEvent event, CommandBuffer* buffer);
    void RemoveCommandBuffer(CameraEvent event, CommandBuffer* buffer);
    std::vector<CommandBuffer*> GetCommandBuffers(CameraEvent event) const;

    /// The first enabled camera on an active object tagged "MainCamera", in the order of
    /// `GameObject::FindGameObjectsWithTag`; null when there is none.
    static Camera* GetMain();

    /// The size of the image the camera draws: its target texture's (the screen's without one), scaled by
    /// the viewport rectangle and rounded; at least 1 each. The render pipeline sizes the camera's image,
    /// masks and effects from it.
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    /// Width over height: the pixel size's, unless an aspect has been set.
    float GetAspect() const;
    /// A positive finite value fixes the aspect until `ResetAspect`; other values are refused with a
    /// logged error.
    void SetAspect(float value);
    void ResetAspect() { aspectOverride = 0.0f; }

    /// World space to the camera's view space, which looks down its negative z (right-handed, as the
    /// projection expects).
    Matrix4x4 GetWorldToCameraMatrix() const;
    /// The projection of view space to clip space from the field of view (or the orthographic size),
    /// the aspect and the clip planes, depth mapped to -1..1.
    Matrix4x4 GetProjectionMatrix() const;
    /// x and y of the point's projection on the camera's viewport (0..1 across it), z its distance in
    /// front of the camera in world units.
    Vector3 WorldToViewportPoint(const Vector3& position) const;

    /// Renders the camera once, now, with every object drawn by `replacementShader`'s sub-shader whose
    /// `replacementTag` matches the object's shader tag. Counted as a render; the shader and tag are kept.
    void RenderWithShader(const std::string& replacementShader, const std::string& replacementTag);
    const std::string& GetLastReplacementShader() const { return lastReplacementShader; }
    /// Clears the camera's current target with the sky (and depth when asked), as a pass before it draws.
    void ClearWithSkybox(bool clearDepth);
    int GetSkyboxClearCount() const { return skyboxClearCount; }

    /// Renders the camera once, now, into its target texture (the screen when none). Nothing is drawn:
    /// the render is counted and its target kept, for tests to read; a render texture target is left
    /// filled with the background colour when the camera clears to a colour or the sky.
    void Render();
    int GetRenderCount() const { return renderCount; }

    /// The point in the camera's image: x and y in pixels from its bottom-left, z its distance in front
    /// of the camera along its forward axis (0 or less: beside or behind it; x and y are then not
    /// finite or mirrored, as the projection gives).
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    /// The ray from the near plane through a point of the view given as fractions (0, 0 at the
    /// bottom-left, 1, 1 at the top-right; z is not read).
    Ray ViewportPointToRay(const Vector3& viewport) const;
    /// The target of the last `Render`; none for the screen.
    Texture* GetLastRenderTarget() const { return lastRenderTarget.Get(); }

    template <class V>
    void Fields(V& v)
    {
        v("orthographic", orthographic);
        v("orthographicSize", orthographicSize);
        v("fieldOfView", fieldOfView);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("depth", depth);
        v("rect", rect);
        v("targetTexture", targetTexture);
        v("cullingMask", cullingMask);
        v("clearFlags", clearFlags);
        v("backgroundColor", backgroundColor);
        v("allowMSAA", allowMSAA);
        v("allowHDR", allowHDR);
        v("useOcclusionCulling", useOcclusionCulling);
    }

    static constexpr const char* kMainCameraTag = "MainCamera";

    RenderingPath renderingPath = RenderingPath::UsePlayerSettings;
    bool orthographic = false;
    /// Half the view's height in world units, when orthographic.
    float orthographicSize = 5.0f;
    /// Vertical, in degrees, when perspective.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Cameras draw in increasing depth order.
    float depth = 0.0f;
    /// The viewport, as fractions of the screen, (0, 0) at the bottom-left.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    /// Where the camera renders instead of the screen; none for the screen.
    Ref<Texture> targetTexture;
    /// The render layers the camera draws (bits); 0 draws nothing.
    int32_t cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    /// What `SolidColor` clears to.
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    bool allowMSAA = true;
    bool allowHDR = true;
    bool useOcclusionCulling = true;
    /// Deferred shading instead of forward rendering.
    bool deferred = false;
    int depthTextureMode = DepthTextureNone;

private:
    /// 0 while the aspect follows the pixel size.
    WalkOrderedList::Slot registrySlot;
    float aspectOverride = 0.0f;
    std::map<CameraEvent, std::vector<CommandBuffer*>> commandBuffers;
    int renderCount = 0;
    Ref<Texture> lastRenderTarget;
    std::string lastReplacementShader;
    int skyboxClearCount = 0;
};

}  // namespace engine
