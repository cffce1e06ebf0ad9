#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace holms
{
class CameraController;

/// Hides groups of scenery whose boxes lie in the short stretch in front of the game camera (up to its
/// `dontRenderBehindDistance`). A renderer is only switched while it is off screen: once on screen it
/// keeps the state it had, so nothing pops in or out in view. Paused and playing frames keep separate
/// memories.
class CullObjectsNearCamera : public engine::Behaviour
{
public:
    using Planes = std::array<engine::Plane, 6>;

    class CullObjectGroup
    {
    public:
        /// Collects (once) every renderer below the root, inactive ones included, leaving out renderers
        /// with empty boxes, and sizes the memories.
        std::vector<engine::Ref<engine::Renderer>>& renderers();
        /// Enables every renderer below the root.
        void Init();
        /// Drops a collected renderer and its entries, keeping the arrays aligned.
        void RemoveInvalidRenderer(engine::Renderer* renderer);

        template <class V>
        void Fields(V& v)
        {
            v("root", root);
            v("hideWhenPaused", hideWhenPaused);
            v("turnOffAsGroup", turnOffAsGroup);
        }

        engine::Ref<engine::GameObject> root;
        bool hideWhenPaused = true;
        bool turnOffAsGroup = false;
        std::vector<engine::Ref<engine::Renderer>> _renderers;
        std::vector<bool> wasVisibleLastFrameUnpaused;
        std::vector<bool> renderStateLastFrameUnpaused;
        std::vector<bool> wasVisibleLastFramePaused;
        std::vector<bool> renderStateLastFramePaused;
        std::vector<engine::Bounds> cachedBounds;

    private:
        bool collected = false;
    };

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Init();
    /// The camera's projection with its depth range replaced by near..far, times its view.
    engine::Matrix4x4 ViewProjectionMatrix(float nearDistance, float farDistance) const;
    void UpdateFrustrumPlanes();
    bool ShouldBeHidden(const engine::Bounds& bounds, bool hideWhenPaused) const;
    bool IsVisible(const engine::Bounds& bounds) const;
    static void CalculateFrustumPlanes_Custom(Planes& planes, const engine::Matrix4x4& matrix);

    template <class V>
    void Fields(V& v)
    {
        v("mainCamera", mainCamera);
        v("cullGroups", cullGroups);
    }

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<CameraController> cameraController;
    Planes fullCameraFrustrumPlanes{};
    Planes nearCameraFrustrumPlanes{};
    std::vector<CullObjectGroup> cullGroups;
    /// The plane extraction in use, shared by every instance.
    static inline std::function<void(Planes&, const engine::Matrix4x4&)> ExtractPlanes;

private:
    void Decide(CullObjectGroup& group);
};

/// Hides a renderer (and optionally everything below it) while it stands between the camera and the
/// point the camera rig looks at, deciding only while it is off screen.
class DontRenderInFrontOfCamera : public engine::Behaviour
{
public:
    void Start() override;
    void LateUpdate() override;

    void Init();
    bool ShouldBeHidden();
    bool IsVisible(const engine::Camera* camera);
    engine::Vector3 GetClosestPointOnCameraPath(const engine::Vector3& point, float forwardsDistance) const;

    template <class V>
    void Fields(V& v)
    {
        v("mainCamera", mainCamera);
        v("renderer", renderer);
        v("hideAllChildren", hideAllChildren);
        v("notWhenPaused", notWhenPaused);
    }

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<CameraController> cameraController;
    engine::Ref<engine::Renderer> renderer;
    bool hideAllChildren = false;
    bool notWhenPaused = false;
    bool wasVisibleLastFrame = false;
    std::vector<engine::Ref<engine::Renderer>> _children;

private:
    bool childrenCollected = false;
};

}  // namespace holms
