/*
 * Switches renderers off while they would stand in the near stretch of the game camera's view, in
 * two independent ways. The group culler builds two sets of frustum planes late in the frame, one
 * for the whole view and one ending at the rig's near distance, then tests each group's stored
 * boxes against both. The single-object variant compares its own position with a point on the line
 * from the camera to the rig's focus. Both remember whether something was in view last frame and
 * decide afresh only when it was not, so each frame's result feeds the next frame's choice.
 */
#include "camera/rig/NearCameraCulling.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "camera/CameraMain.h"
#include "camera/director/CameraController.h"
#include "camera/rig/GameCamera.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/math/MatrixMath.h"
#include "engine/math/VectorMath.h"
#include "foundation/game/GameFlowSignals.h"
#include "foundation/math/MathUtils.h"

namespace holms
{
namespace
{
engine::Camera* ResolveMainCamera()
{
    CameraMain* main = CameraMain::instance();
    return main ? main->cam.Get() : nullptr;
}

/// The game camera's near distance, when there is a rig with a game camera.
bool NearDistance(const CameraController* controller, float& distance)
{
    // Leaves `distance` untouched when it returns false, so the caller must check the result
    // before using it.
    const GameCamera* game = controller ? controller->gameCamera.Get() : nullptr;
    if (!game)
        return false;
    distance = game->dontRenderBehindDistance;
    return true;
}

// In effect only a box with no size on any axis counts as empty: extents (0, 0, 0) sum to 0, while
// a flat panel with extents (0, 0.01, 0) sums to 0.0001 and is kept.
bool HasEmptyBounds(const engine::Renderer& renderer)
{
    const engine::Vector3 e = renderer.GetBounds().extents;
    return e.x * e.x + e.y * e.y + e.z * e.z <= std::numeric_limits<float>::denorm_min();
}
}  // namespace

std::vector<engine::Ref<engine::Renderer>>& CullObjectsNearCamera::CullObjectGroup::renderers()
{
    if (collected)
        return _renderers;
    // Set before the root is looked at, so a group first asked without a root stays empty even if
    // one is assigned later.
    collected = true;
    _renderers.clear();
    cachedBounds.clear();
    if (const engine::GameObject* object = root.Get())
    {
        for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true))
        {
            if (HasEmptyBounds(*renderer))
                continue;
            _renderers.emplace_back(renderer);
            // The box is taken once, at collection. A renderer that moves afterwards is still
            // judged by where it stood then.
            cachedBounds.push_back(renderer->GetBounds());
        }
    }
    // Every memory has one entry per kept renderer, at the same index. Starting at false means
    // nothing counts as seen before, so the first frame decides freely.
    const size_t count = _renderers.size();
    wasVisibleLastFrameUnpaused.assign(count, false);
    renderStateLastFrameUnpaused.assign(count, false);
    wasVisibleLastFramePaused.assign(count, false);
    renderStateLastFramePaused.assign(count, false);
    return _renderers;
}

// Walks the hierarchy instead of the collected list, so it also reaches renderers left out for
// empty boxes and works before anything is collected. The memories are not reset.
void CullObjectsNearCamera::CullObjectGroup::Init()
{
    if (const engine::GameObject* object = root.Get())
    {
        for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true))
            renderer->SetEnabled(true);
    }
}

void CullObjectsNearCamera::CullObjectGroup::RemoveInvalidRenderer(engine::Renderer* renderer)
{
    renderers();
    const auto found =
        std::find(_renderers.begin(), _renderers.end(), engine::Ref<engine::Renderer>(renderer));
    if (found == _renderers.end())
        return;
    // Taken before the erase, which invalidates `found`. The five parallel arrays need the same
    // index to stay in step.
    const auto index = found - _renderers.begin();
    _renderers.erase(found);
    wasVisibleLastFrameUnpaused.erase(wasVisibleLastFrameUnpaused.begin() + index);
    renderStateLastFrameUnpaused.erase(renderStateLastFrameUnpaused.begin() + index);
    wasVisibleLastFramePaused.erase(wasVisibleLastFramePaused.begin() + index);
    renderStateLastFramePaused.erase(renderStateLastFramePaused.begin() + index);
    cachedBounds.erase(cachedBounds.begin() + index);
}

void CullObjectsNearCamera::Awake()
{
    for (CullObjectGroup& group : cullGroups)
        group.Init();
}

void CullObjectsNearCamera::Start()
{
    Init();
}

// Nothing decides for these renderers once the component is off, so any it had hidden are turned
// back on here.
void CullObjectsNearCamera::OnDisable()
{
    for (CullObjectGroup& group : cullGroups)
    {
        if (group.root)
            group.Init();
    }
}

// Fills in only what is still unset, so repeated calls are cheap and references assigned
// beforehand are kept. The plane extraction is shared, so the first instance to get here sets it
// for all.
void CullObjectsNearCamera::Init()
{
    if (!mainCamera)
        mainCamera.Reset(ResolveMainCamera());
    if (!cameraController)
        cameraController.Reset(CameraController::instance());
    // The engine's own extraction computes the same planes; the custom one stands in where it is absent.
    if (!ExtractPlanes)
    {
        ExtractPlanes = [](Planes& planes, const engine::Matrix4x4& matrix)
        { engine::CalculateFrustumPlanes(matrix, planes); };
    }
}

engine::Matrix4x4 CullObjectsNearCamera::ViewProjectionMatrix(float nearDistance, float farDistance) const
{
    const engine::Camera* camera = mainCamera.Get();
    if (!camera)
        return engine::Matrix4x4(1.0f);
    engine::Matrix4x4 projection = camera->GetProjectionMatrix();
    // These two entries alone map depth, so field of view and aspect stay the camera's own. With
    // near 1 and far 15 they become about -1.143 and -2.143, which puts a point 1 ahead at depth
    // -1 and one 15 ahead at 15 / 15 = 1. The two distances must differ, since both entries divide
    // by their difference.
    engine::Element(projection, 2, 2) = -(farDistance + nearDistance) / (farDistance - nearDistance);
    engine::Element(projection, 2, 3) = -2.0f * farDistance * nearDistance / (farDistance - nearDistance);
    return projection * camera->GetWorldToCameraMatrix();
}

void CullObjectsNearCamera::CalculateFrustumPlanes_Custom(Planes& planes, const engine::Matrix4x4& m)
{
    // The rows' sums and differences, normalised: the same planes the engine's own extraction gives.
    engine::CalculateFrustumPlanes(m, planes);
}

void CullObjectsNearCamera::UpdateFrustrumPlanes()
{
    const engine::Camera* camera = mainCamera.Get();
    if (!camera)
        return;
    if (!ExtractPlanes)
        Init();
    ExtractPlanes(fullCameraFrustrumPlanes,
                  ViewProjectionMatrix(camera->nearClipPlane, camera->farClipPlane));
    float nearDistance = 0.0f;
    // Without a rig the near planes keep their last values, while the full planes above are
    // already up to date.
    if (!NearDistance(cameraController.Get(), nearDistance))
        return;
    ExtractPlanes(nearCameraFrustrumPlanes, ViewProjectionMatrix(camera->nearClipPlane, nearDistance));
}

bool CullObjectsNearCamera::ShouldBeHidden(const engine::Bounds& bounds, bool hideWhenPaused) const
{
    if (GameFlowSignals::IsPaused() && !hideWhenPaused)
        return false;
    return engine::TestPlanesAABB(nearCameraFrustrumPlanes, bounds);
}

bool CullObjectsNearCamera::IsVisible(const engine::Bounds& bounds) const
{
    return engine::TestPlanesAABB(fullCameraFrustrumPlanes, bounds);
}

void CullObjectsNearCamera::LateUpdate()
{
    // Outside play the references are looked for again each frame, so a camera or controller that
    // appears later is picked up.
    if (!engine::Application::IsPlaying())
        Init();
    // Must come before the groups are decided, because both box tests read the planes stored here.
    UpdateFrustrumPlanes();
    for (CullObjectGroup& group : cullGroups)
    {
        if (group.root)
            Decide(group);
    }
}

// Works on the memory pair of the current mode. In both branches last frame's visibility has to be
// read before `remember` overwrites the same entry.
void CullObjectsNearCamera::Decide(CullObjectGroup& group)
{
    auto& renderers = group.renderers();
    const bool paused = GameFlowSignals::IsPaused();
    std::vector<bool>& wasVisible =
        paused ? group.wasVisibleLastFramePaused : group.wasVisibleLastFrameUnpaused;
    std::vector<bool>& renderState =
        paused ? group.renderStateLastFramePaused : group.renderStateLastFrameUnpaused;
    const auto remember = [&](size_t i, bool inView)
    {
        if (paused)
        {
            group.wasVisibleLastFramePaused[i] = inView;
        }
        else
        {
            group.wasVisibleLastFrameUnpaused[i] = inView;
            // Playing frames wipe the paused visibility, so the first paused frame decides
            // everything afresh, even what is on screen; that lets a group with `hideWhenPaused`
            // off reappear on pausing. Paused frames leave the playing memory alone, so on
            // resuming, renderers that were in view get their earlier state back.
            group.wasVisibleLastFramePaused[i] = false;
        }
    };
    const auto enabledOf = [&](size_t i)
    {
        const engine::Renderer* renderer = renderers[i].Get();
        return renderer && renderer->GetEnabled();
    };
    const auto setEnabled = [&](size_t i, bool value)
    {
        if (engine::Renderer* renderer = renderers[i].Get())
            renderer->SetEnabled(value);
    };

    if (!group.turnOffAsGroup)
    {
        for (size_t i = 0; i < renderers.size(); ++i)
        {
            const bool was = wasVisible[i];
            const bool inView = IsVisible(group.cachedBounds[i]);
            // A renderer neither in view now nor last frame is switched off. Say one enters view
            // beyond the near stretch: it is enabled, and stays so if the camera then closes in.
            // On the frame it leaves view it still keeps that state, and the frame after it is
            // disabled.
            bool show = false;
            if (was)
                show = renderState[i];
            else if (inView)
                show = !ShouldBeHidden(group.cachedBounds[i], group.hideWhenPaused);
            setEnabled(i, show);
            remember(i, inView);
            // Read back from the renderer instead of copying `show`, so an entry whose renderer is
            // gone is remembered as off.
            renderState[i] = enabledOf(i);
        }
        return;
    }

    bool anyWasVisible = false;
    // Stays true until one renderer in view is clear of the near stretch, and that one shows the
    // whole group. With three renderers, one near, one clear and one out of view, all three are
    // enabled; with none in view, all are disabled.
    bool hide = true;
    for (size_t i = 0; i < renderers.size(); ++i)
    {
        anyWasVisible = anyWasVisible || wasVisible[i];
        const bool inView = IsVisible(group.cachedBounds[i]);
        if (hide && inView)
            hide = ShouldBeHidden(group.cachedBounds[i], group.hideWhenPaused);
        remember(i, inView);
    }
    // Runs after the scan because a single renderer seen last frame makes the whole group keep its
    // states, each renderer its own.
    for (size_t i = 0; i < renderers.size(); ++i)
        setEnabled(i, anyWasVisible ? static_cast<bool>(renderState[i]) : !hide);
    for (size_t i = 0; i < renderers.size(); ++i)
        renderState[i] = enabledOf(i);
}

void DontRenderInFrontOfCamera::Start()
{
    Init();
}

void DontRenderInFrontOfCamera::Init()
{
    if (!mainCamera)
        mainCamera.Reset(ResolveMainCamera());
    if (!cameraController)
        cameraController.Reset(CameraController::instance());
    if (!renderer)
        renderer.Reset(GetComponent<engine::Renderer>());
}

void DontRenderInFrontOfCamera::LateUpdate()
{
    if (!engine::Application::IsPlaying())
        Init();
    // The children follow the decision made for this object and are not tested themselves. Without
    // a renderer of its own, nothing is switched.
    if (engine::Renderer* own = renderer.Get(); own && !wasVisibleLastFrame)
    {
        const bool show = !ShouldBeHidden();
        own->SetEnabled(show);
        if (hideAllChildren)
        {
            if (!childrenCollected)
            {
                // The children are gathered at the first decision and kept, so ones added later
                // are not switched.
                childrenCollected = true;
                for (engine::Renderer* child : GetGameObject()->GetComponentsInChildren<engine::Renderer>())
                    _children.emplace_back(child);
            }
            for (const auto& child : _children)
            {
                if (engine::Renderer* target = child.Get())
                    target->SetEnabled(show);
            }
        }
    }
    // Comes last so that the check above still sees the previous frame's answer.
    wasVisibleLastFrame = IsVisible(mainCamera.Get());
}

bool DontRenderInFrontOfCamera::ShouldBeHidden()
{
    if (GameFlowSignals::IsPaused() && notWhenPaused)
        return false;
    // The focus is held at height 5 whatever the pivot's height; without a rig it is the point
    // above the world origin.
    engine::Vector3 focus(0.0f, 5.0f, 0.0f);
    const CameraController* controller = cameraController.Get();
    const GameCamera* game = controller ? controller->gameCamera.Get() : nullptr;
    if (controller)
    {
        if (const engine::Transform* pivot = game ? game->cameraPivot() : nullptr)
            focus = engine::Vector3(pivot->GetPosition().x, 5.0f, pivot->GetPosition().z);
    }
    const engine::Camera* camera = mainCamera.Get();
    if (!camera)
        return false;
    const float nearDistance = game ? game->dontRenderBehindDistance : 0.0f;
    const engine::Vector3 c = camera->GetTransform()->GetPosition();
    const engine::Vector3 v = focus - c;
    // The dividing point lies `nearDistance` along the way to the focus, but at most about two
    // thirds of it, so it stays short of the focus when the camera is close. At 30 away with a
    // near distance of 15 it is 15 out; at 12 away it is about 8.
    const engine::Vector3 p =
        c + engine::Normalized(v) * std::min(engine::Magnitude(v) * 0.667f, nearDistance);
    const engine::Vector3 position = GetTransform()->GetPosition();
    if (engine::Dot(v, position - p) < 0.0f)
        return true;
    // Past the dividing point, an object shows only within roughly 78 degrees of the direction to
    // the focus. With the point at (0, 5, -15) and the focus at (0, 5, 0), an object at (10, 5,
    // -14) gives about 0.1 and is hidden, while one at (0, 5, -10) gives 1 and is shown.
    return engine::Dot(engine::Normalized(position - p), engine::Normalized(focus - p)) < 0.2f;
}

engine::Vector3 DontRenderInFrontOfCamera::GetClosestPointOnCameraPath(const engine::Vector3& point,
                                                                       float forwardsDistance) const
{
    const engine::Camera* camera = mainCamera.Get();
    if (!camera)
        return point;
    const engine::Transform* transform = camera->GetTransform();
    const engine::Vector3 start = transform->GetPosition();
    return MathUtils::ClosestPointOnLine(start, start + transform->GetForward() * forwardsDistance, point);
}

bool DontRenderInFrontOfCamera::IsVisible(const engine::Camera* camera)
{
    const engine::Renderer* own = renderer.Get();
    // Answering true makes the next late update leave the renderer as it is, since decisions need
    // an object that was out of view.
    if (!camera || !own)
        return true;
    const engine::Bounds bounds = own->GetBounds();
    // Tests the part of the box nearest the camera's line of sight, not its centre, so a large
    // object whose centre is off screen can still count as seen.
    const engine::Vector3 onPath = GetClosestPointOnCameraPath(bounds.center, 30.0f);
    const engine::Vector3 viewport = camera->WorldToViewportPoint(bounds.ClosestPoint(onPath));
    return viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f;
}

}  // namespace holms
