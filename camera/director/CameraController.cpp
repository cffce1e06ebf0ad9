/*
 * Composes the camera shot for the frame and hands it to the game camera rig in LateUpdate. The
 * mix starts from the timeline's shot, or the initial one, and goes through the priority layers in
 * LowToHigh order; within a layer the shot providers blend in first and the pushed overrides after
 * them, so later layers cover earlier ones. Active deltas are added at the end. Providers come
 * from a cached search that is renewed on scene changes. Overrides are pushed, given power and
 * popped by name, or popped by handle.
 */
#include "camera/director/CameraController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "camera/director/ApplyCameraDeltaSettings.h"
#include "camera/rig/CameraPitchInputController.h"
#include "camera/rig/GameCamera.h"
#include "camera/settings/CameraControllerSettings.h"
#include "camera/settings/CameraControllerSettingsUtils.h"
#include "camera/shots/ICameraShotProvider.h"
#include "camera/shots/TimelineCameraSnapshots.h"
#include "engine/core/SceneQueries.h"
#include "engine/log/Log.h"
#include "engine/log/LogFormat.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "stagetime/controllers/FocusCameraSettings.h"

namespace holms
{
namespace
{
// An override at or below this power takes no part in the blend.
constexpr float kMinimumOverridePower = 0.0001f;
// A delta whose weight is this close to 0 is skipped.
constexpr float kMinimumDeltaWeight = 1e-5f;
}  // namespace

// The base call comes first because the check reads instance(): a controller that does not hold
// the singleton is not registered for take-overs.
void CameraController::Awake()
{
    SingletonBehaviour<CameraController>::Awake();
    if (instance() == this)
        ICameraTakeover::Register(this);
}

void CameraController::Start()
{
    RefreshShotProviders();
    engine::SceneManager::sceneLoaded.Add(this, &CameraController::OnSceneLoaded);
    engine::SceneManager::sceneUnloaded.Add(this, &CameraController::OnSceneUnloaded);
}

void CameraController::LateUpdate()
{
    // The shot is composed only when there is a rig to receive it, so without one LateUpdate does
    // not use up a pending snapNextCamera.
    if (GameCamera* rig = gameCamera.Get())
        rig->UpdateCameraWithShot(CalculateBestCameraShot());
}

engine::Camera* CameraController::camera() const
{
    const GameCamera* rig = gameCamera.Get();
    return rig ? rig->camera() : nullptr;
}

engine::Transform* CameraController::cameraPivot() const
{
    const GameCamera* rig = gameCamera.Get();
    return rig ? rig->cameraPivot() : nullptr;
}

engine::Transform* CameraController::cameraOffset() const
{
    const GameCamera* rig = gameCamera.Get();
    return rig ? rig->cameraOffset() : nullptr;
}

// The scene events outlive this component, so both listeners added in Start have to be removed
// here.
void CameraController::OnDestroy()
{
    ICameraTakeover::Unregister(this);
    engine::SceneManager::sceneLoaded.Remove(this, &CameraController::OnSceneLoaded);
    engine::SceneManager::sceneUnloaded.Remove(this, &CameraController::OnSceneUnloaded);
    SingletonBehaviour<CameraController>::OnDestroy();
}

// Rebuilds the cached list, so that composing need not search the scenes each time. Providers
// destroyed later read as null and are skipped until the next refresh.
void CameraController::RefreshShotProviders()
{
    shotProviders.clear();
    for (ICameraShotProvider* provider : engine::FindObjectsOfType<ICameraShotProvider>(true))
        shotProviders.emplace_back(provider);
}

void CameraController::OnSceneLoaded(engine::Scene /*scene*/, engine::LoadSceneMode /*mode*/)
{
    StartRoutine(RefreshShotProvidersAfterSceneChange());
}

void CameraController::OnSceneUnloaded(engine::Scene /*scene*/)
{
    StartRoutine(RefreshShotProvidersAfterSceneChange());
}

// Refreshes at once and again after a wait of two frames, to catch providers that appear or go
// away shortly after the scene event.
engine::Routine CameraController::RefreshShotProvidersAfterSceneChange()
{
    RefreshShotProviders();
    co_await engine::WaitForFrames(2);
    RefreshShotProviders();
}

std::string CameraController::CameraOverride::ToString() const
{
    return engine::Format("[CameraOverride {0}:{1}]", overrideKey, power);
}

// Without a controller the weight is dropped, not remembered for a later one.
void CameraController::SetPriorityOfLayer(CameraPriorityLayer layer, float weight)
{
    if (CameraController* director = instance())
        director->priorities.Set(layer, weight);
}

// Override names are unique: pushing a name again replaces its entry and returns a new handle.
CameraController::OverrideHandle CameraController::PushCameraOverride(CameraPriorityLayer layer,
                                                                      std::string_view cameraName,
                                                                      const CameraShot::SnapShot& shot)
{
    auto existing =
        std::find_if(overrides.begin(), overrides.end(),
                     [cameraName](const CameraOverride& o) { return o.overrideKey == cameraName; });
    if (existing != overrides.end())
    {
        engine::LogWarningFormat(this, "Already have Camera [{0}] - deleting the older one!", cameraName);
        overrides.erase(existing);
    }
    CameraOverride added;
    added.layer = layer;
    added.overrideKey = std::string(cameraName);
    added.shotData = shot;
    // Starting without power keeps the view from jumping on the push; the override shows once
    // SetOverridePower raises it.
    added.power = 0.0f;
    // Ids count upwards, so the handle of a replaced override does not match its successor and
    // cannot pop it.
    added.handle.id = nextOverrideId++;
    const OverrideHandle handle = added.handle;
    overrides.push_back(std::move(added));
    return handle;
}

// Stores the power as given; it is clamped to 0..1 only when the layers are composed. An unknown
// name returns false and changes nothing.
bool CameraController::SetOverridePower(std::string_view cameraName, float power)
{
    auto found = std::find_if(overrides.begin(), overrides.end(),
                              [cameraName](const CameraOverride& o) { return o.overrideKey == cameraName; });
    if (found == overrides.end())
        return false;
    found->power = power;
    return true;
}

// Removes whichever override holds the name now, even if it was pushed after the one the caller
// had in mind. Popping by handle removes just the entry that push created.
bool CameraController::PopCameraOverride(std::string_view cameraName)
{
    auto found = std::find_if(overrides.begin(), overrides.end(),
                              [cameraName](const CameraOverride& o) { return o.overrideKey == cameraName; });
    if (found == overrides.end())
        return false;
    overrides.erase(found);
    return true;
}

bool CameraController::PopCameraOverride(OverrideHandle handle)
{
    if (!handle.IsValid())
        return false;
    auto found = std::find_if(overrides.begin(), overrides.end(),
                              [handle](const CameraOverride& o) { return o.handle == handle; });
    if (found == overrides.end())
        return false;
    overrides.erase(found);
    return true;
}

CameraController::OverrideHandle CameraController::PushFocusOverride(std::string_view cameraName,
                                                                     const FocusCameraSettings& focus)
{
    const auto* focusCamera = dynamic_cast<const CameraControllerSettings*>(focus.focusCamera.Get());
    const bool additive = focusCamera && focusCamera->baseSettings.Get() && focus.applyAdditively;
    // The shot is composed before the push erases an older override of the same name, so that one
    // still counts in the view the focus builds on.
    return PushCameraOverride(CameraPriorityLayer::Focus, cameraName, CreateCameraData(focus, additive));
}

// Builds the focus shot from the view at the moment of the call. The override stores the result,
// so the view under a focus does not follow the timeline afterwards.
CameraShot::SnapShot CameraController::CreateCameraData(const FocusCameraSettings& focus, bool additive)
{
    const CameraShot::SnapShot active = GetActiveCameraShot();
    auto* focusCamera = dynamic_cast<CameraControllerSettings*>(focus.focusCamera.Get());
    if (!focusCamera)
    {
        engine::LogWarning("StageTimeController_Focus: no focus camera settings; the view stays as it is");
        return active;
    }
    if (additive)
        return active.ApplyCameraSettingsDelta(focusCamera);
    return active.WithCameraSettings(focusCamera->GetCameraSettings());
}

void CameraController::SetGlitchLayerWeights(float weight)
{
    priorities.Set(CameraPriorityLayer::AltTime, weight);
    priorities.Set(CameraPriorityLayer::AltFocus, weight);
}

const CameraController::CameraOverride* CameraController::FindOverride(std::string_view cameraName) const
{
    auto found = std::find_if(overrides.begin(), overrides.end(),
                              [cameraName](const CameraOverride& o) { return o.overrideKey == cameraName; });
    return found != overrides.end() ? &*found : nullptr;
}

// Supplies the bottom of the mix: the initial shot steps in when there is no stage-time timeline
// or it has no active shot.
CameraShot::SnapShot CameraController::GetTimelineCamera() const
{
    if (TimelineCameraSnapshots* timeline = TimelineCameraSnapshots::GetInstance(TimeType::StageTime))
    {
        if (std::optional<CameraShot::SnapShot> shot = timeline->GetActiveShotWeight())
            return *shot;
    }
    return initalCameraShot.GetSnapshot();
}

CameraShot::SnapShot CameraController::CalculateBestCameraShot()
{
    return editorVisualiseInitialCamera ? initalCameraShot.GetSnapshot() : GetActiveCameraShot();
}

// Keeps a running weighted average. With weights 1, 3 and 4 the blends are by 3/4 and then 4/8,
// which leaves shares of 1/8, 3/8 and 4/8. The unclamped sum goes back in total, and composite is
// untouched when the result is false.
bool CameraController::ProcessAllCameraShotProviders(CameraPriorityLayer layer,
                                                     CameraShot::SnapShot& composite, float& total)
{
    total = 0.0f;
    bool any = false;
    for (const engine::Ref<ICameraShotProvider>& entry : shotProviders)
    {
        ICameraShotProvider* provider = entry.Get();
        if (!provider || provider->priority() != layer)
            continue;
        CameraShot::SnapShot shot;
        float weight = 0.0f;
        // A provider that answers with no weight (or a weight that is not a number) could only divide
        // the running mix by 0: it counts as not answering.
        if (!provider->GetActiveShotWeight(shot, weight) || !(weight > 0.0f))
            continue;
        total += weight;
        composite =
            any ? CameraShot::SnapShot::Lerp(composite, shot, engine::Mathf::Clamp01(weight / total)) : shot;
        any = true;
    }
    return any;
}

bool CameraController::GetOverrideSnapshot(CameraPriorityLayer layer, CameraShot::SnapShot& composite,
                                           float& total) const
{
    total = 0.0f;
    bool any = false;
    for (const CameraOverride& entry : overrides)
    {
        // The negated comparison also skips a power that is not a number.
        if (entry.layer != layer || !(entry.power > kMinimumOverridePower))
            continue;
        total += entry.power;
        // A running mix in proportion to power, so the result does not depend on the list order.
        composite = any ? CameraShot::SnapShot::Lerp(composite, entry.shotData,
                                                     engine::Mathf::Clamp01(entry.power / total))
                        : entry.shotData;
        any = true;
    }
    return any;
}

CameraShot::SnapShot CameraController::GetActiveCameraShot()
{
    CameraShot::SnapShot current = GetTimelineCamera();
    // Covers calls made before Start has filled the list; while no provider is found, the search
    // is repeated on each call.
    if (shotProviders.empty())
        RefreshShotProviders();
    for (CameraPriorityLayer layer : LowToHigh)
    {
        CameraShot::SnapShot composite;
        const float weight = priorities.Get(layer);
        float total = 0.0f;
        if (weight > 0.0f && ProcessAllCameraShotProviders(layer, composite, total))
        {
            // A layer weight of 0.5 and a provider total of 0.6 blend by 0.3; a total of 2 or more
            // at that weight covers the lower layers fully.
            const float ratio = engine::Mathf::Clamp01(weight * total);
            const CameraSettings::CircularLerping flags = composite.cameraSettings().circularLerping;
            // The circular flags come from the incoming mix and count on the Transitions layer
            // alone; other layers blend straight even with flags set.
            if (layer == CameraPriorityLayer::Transitions && CameraControllerSettingsUtils::Enabled(flags))
                current = CameraShot::SnapShot::CircularLerp(current, composite, flags, ratio);
            else
                current = CameraShot::SnapShot::Lerp(current, composite, ratio);
        }
        // Overrides ignore the layer weight: they blend by their own power.
        float power = 0.0f;
        // The first override that counts overwrites composite, so the provider mix blended above
        // does not enter a second time.
        if (GetOverrideSnapshot(layer, composite, power))
            current = CameraShot::SnapShot::Lerp(current, composite, engine::Mathf::Clamp01(power));
    }
    for (const engine::Ref<ApplyCameraDeltaSettings>& entry : ApplyCameraDeltaSettings::activeDeltas())
    {
        const ApplyCameraDeltaSettings* delta = entry.Get();
        // Testing the absolute value lets negative weights through as well.
        if (!delta || std::fabs(delta->weight) <= kMinimumDeltaWeight)
            continue;
        current = current.ApplyCameraSettingsDelta(delta->settings, delta->weight);
    }
    if (!snapNextCamera)
        return current;
    // The request lasts for one composition and is used up by whichever call comes first.
    snapNextCamera = false;
    CameraSettings settings = current.cameraSettings();
    // No damping and very high speed limits let the view arrive at once. The changes go into the
    // returned shot only, so the next composition has its authored values again.
    settings.axesDampSeconds = 0.0f;
    settings.rotationSpeedLimit = 10000.0f;
    settings.trackingPosDampSeconds = 0.0f;
    settings.lookAtLerpSpeed = 10000.0f;
    return current.WithCameraSettings(settings);
}

}  // namespace holms
