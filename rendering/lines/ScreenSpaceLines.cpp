/*
 * Sizes lines, trails and particle trails by their distance to the camera. An enabled component
 * enters a static list; the manager's LateUpdate walks that list with one camera position and one
 * resolution factor, and each component works out a single width and writes it to the renderers it
 * has. The list and the manager reference are static, so scenes share them and the list outlives a
 * manager. OnEnable and OnDisable have to stay paired, or a line is updated twice or while
 * disabled.
 */
#include "rendering/lines/ScreenSpaceLines.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "rendering/quality/ResolutionScale.h"

namespace holms
{
void ScreenSpaceLines::Start()
{
    // References already set are kept; only empty ones are looked up on this object, so a renderer
    // elsewhere can be driven by assigning it.
    if (!lineRenderer)
        lineRenderer.Reset(GetComponent<engine::LineRenderer>());
    if (!trailRenderer)
        trailRenderer.Reset(GetComponent<engine::TrailRenderer>());
    if (!pSystem)
        pSystem.Reset(GetComponent<engine::ParticleSystem>());
    engine::LineRenderer* line = lineRenderer.Get();
    // Searched on the line's object, which need not be this one. This comes before ApplyLineData,
    // which in play leaves the material properties alone once the reference is set.
    if (!lerpMaterialRenderer && line)
        lerpMaterialRenderer.Reset(line->GetComponent<RendererMaterialProperties>());
    // A curve with at most one key becomes a constant 1, so that widthMultiplier alone gives the
    // width.
    if (!engine::Application::IsPlaying() && line && line->widthCurve.GetLength() <= 1)
        line->widthCurve = engine::AnimationCurve({engine::Keyframe(0.0f, 1.0f)});
    if (ConstellationLineData* data = lineData.Get())
        ApplyLineData(data);
    if (line)
    {
        line->shadowCastingMode = engine::ShadowCastingMode::Off;
        line->receiveShadows = false;
    }
    if (engine::TrailRenderer* trail = trailRenderer.Get())
        trail->Clear();
}

void ScreenSpaceLines::OnEnable()
{
    ScreenSpaceLinesManager::Add(this);
}

void ScreenSpaceLines::OnDisable()
{
    ScreenSpaceLinesManager::Remove(this);
}

void ScreenSpaceLines::ApplyLineData(ConstellationLineData* data)
{
    // Passing null detaches the style but keeps the widths and look applied so far.
    lineData.Reset(data);
    if (!data)
        return;
    width = data->lineWidth;
    useGlobalWidth = data->useGlobalWidth;
    useScreenSpace = data->useScreenSpace;
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line)
        return;
    line->SetSharedMaterial(data->lineMaterial.Get());
    line->startColor = data->lineColor;
    line->numCornerVertices = data->cornerVerts;
    line->numCapVertices = data->endVerts;
    // In play, properties that are already bound are kept, so applying a style every frame does
    // not overwrite them. Without a bound component, one is found or added and filled from the
    // style; outside play it is refilled on each call.
    if (lerpMaterialRenderer && engine::Application::IsPlaying())
        return;
    RendererMaterialProperties* props =
        SceneObjectUtils::GetOrAddComponent<RendererMaterialProperties>(line->GetGameObject());
    lerpMaterialRenderer.Reset(props);
    props->properties = data->materialProperties;
    props->lerpProperties = data->lerpMaterialsProperties;
}

float ScreenSpaceLines::GetStartWidth(engine::Vector3 camPos, bool hasCam, float resolutionLineWidth,
                                      const engine::Vector3& position)
{
    // The override also sets hasCam, so a line with its own camera scales even when there is no
    // main camera.
    if (const engine::Camera* target = _targetCam.Get())
    {
        camPos = target->GetTransform()->GetPosition();
        hasCam = true;
    }
    // The field itself is overwritten: turning useGlobalWidth off later leaves the last global
    // width, not the earlier one.
    if (useGlobalWidth)
        width = globalWidth;
    // Growing with distance cancels the shrinking of perspective. Width 0.1 at distance 20 with a
    // factor of 1 gives 20 * 0.001 = 0.02 world units. Without a camera, width is taken as world
    // units directly.
    if (useScreenSpace && hasCam)
        return engine::Distance(position, camPos) * (width * 0.01f) * resolutionLineWidth;
    return width;
}

void ScreenSpaceLines::UpdateWithCamera(bool hasCam, const engine::Vector3& mainCamPosition,
                                        float resolutionLineWidth)
{
    // Distance is measured to this object's position, not to the line's points, so a long line has
    // one multiplier along its whole length.
    const float w =
        GetStartWidth(mainCamPosition, hasCam, resolutionLineWidth, GetTransform()->GetPosition());
    if (engine::LineRenderer* line = lineRenderer.Get())
    {
        if (!preventDisableRendererWhenZero && lerpMaterialValue == 0.0f)
        {
            // The return also skips the trail and the particle system, which keep their last
            // widths while the line is hidden.
            line->SetEnabled(false);
            return;
        }
        line->SetEnabled(true);
        line->widthMultiplier = w;
        if (RendererMaterialProperties* props = lerpMaterialRenderer.Get())
            props->SetLerpValue(lerpMaterialValue);
    }
    if (engine::TrailRenderer* trail = trailRenderer.Get())
        trail->widthMultiplier = w;
    if (engine::ParticleSystem* system = pSystem.Get())
    {
        system->trails.sizeAffectsWidth = false;
        system->trails.widthOverTrailMultiplier = w * 0.5f;
    }
}

std::vector<engine::Ref<ScreenSpaceLines>>& ScreenSpaceLinesManager::activeLines()
{
    static std::vector<engine::Ref<ScreenSpaceLines>> lines;
    return lines;
}

void ScreenSpaceLinesManager::Add(ScreenSpaceLines* lines)
{
    // Outside play the line is listed without a manager being made.
    if (!_instance && engine::Application::IsPlaying())
    {
        engine::GameObject* object = engine::GameObject::Create("ScreenSpaceLinesManager");
        ScreenSpaceLinesManager* made = object->AddComponent<ScreenSpaceLinesManager>();
        made->madeOnDemand = true;
        _instance.Reset(made);
    }
    activeLines().emplace_back(lines);
}

void ScreenSpaceLinesManager::Remove(ScreenSpaceLines* lines)
{
    auto& list = activeLines();
    const auto found = std::find(list.begin(), list.end(), engine::Ref<ScreenSpaceLines>(lines));
    if (found != list.end())
        list.erase(found);
}

void ScreenSpaceLinesManager::OnDestroy()
{
    // A replaced manager may be destroyed after its successor has registered, so only the current
    // one clears the reference.
    if (_instance.Get() == this)
        _instance.Reset();
}

void ScreenSpaceLinesManager::Awake()
{
    // A scene's lines wake before its manager (which runs late): the stand-in they made gives way.
    if (ScreenSpaceLinesManager* current = _instance.Get();
        current && current != this && current->madeOnDemand)
    {
        engine::Object::Destroy(current->GetGameObject());
        // Cleared here without relying on when the destruction reaches OnDestroy; the check below
        // needs the reference empty to take this manager.
        _instance.Reset();
    }
    if (!_instance)
        _instance.Reset(this);
}

void ScreenSpaceLinesManager::LateUpdate()
{
    if (!_instance)
        _instance.Reset(this);
    // Two managers would walk every line twice a frame.
    if (_instance.Get() != this)
        return;
    // The camera is kept while the reference holds, so a switch of the main camera is not picked
    // up until then.
    if (!mainCamera)
        mainCamera.Reset(engine::Camera::GetMain());
    const float factor = ResolutionScale::GetActiveData().lineMultiplier;
    const engine::Camera* cam = mainCamera.Get();
    const bool hasCam = cam != nullptr;
    const engine::Vector3 camPos = hasCam ? cam->GetTransform()->GetPosition() : engine::Vector3(0.0f);
    auto& list = activeLines();
    // A line torn down without being disabled (its world reset) leaves a stale handle: it is dropped.
    for (size_t i = list.size(); i-- > 0;)
    {
        // Walking from the end makes erasing possible in the loop: the entries that move down have
        // already been visited.
        if (ScreenSpaceLines* lines = list[i].Get())
            lines->UpdateWithCamera(hasCam, camPos, factor);
        else
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace holms
