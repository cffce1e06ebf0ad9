/*
 * Keeps the main camera and its companions in step each frame: Update picks the resolution data,
 * fits the viewport to the allowed screen shapes, switches the clearing camera and passes the view
 * on to the child cameras. Awake registers the component in a static reference that the static
 * functions go through, and OnDestroy takes it out again. The enabled flag is static as well, so
 * it can be set before a main camera exists.
 */
#include "camera/CameraMain.h"

#include <algorithm>

#include "camera/settings/GlobalCameraControllerSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/math/Color.h"
#include "rendering/effects/MainCameraObject.h"

namespace holms
{
namespace
{
// The flag outlives scenes, not worlds.
const int kResetHook = engine::Engine::AddResetHook([] { CameraMain::isCameraEnabled(true); });

const CameraAllowableAspectRatio& NoLimits()
{
    // Static because callers receive a reference that has to outlive the call.
    static const CameraAllowableAspectRatio none;
    return none;
}
}  // namespace

void CameraMain::Awake()
{
    (void)kResetHook;
    // The component that wakes last takes over the registration.
    _instance = this;
    MainCameraObject::Register(this);
    if (!cam)
        cam = GetComponent<engine::Camera>();
    // Applies a flag that may have been set before this camera existed.
    if (engine::Camera* camera = cam.Get())
        camera->SetEnabled(_isCameraEnabled);
}

void CameraMain::Start()
{
    if (engine::Application::IsPlaying() && cam)
        StartRoutine(DrawNothingThisFrame());
}

engine::Routine CameraMain::DrawNothingThisFrame()
{
    // Start runs this only with a camera set. The camera may be destroyed during the wait, so it
    // is looked up again before restoring.
    engine::Camera* camera = cam.Get();
    // Both values must be read before they are overwritten below. A change made to either by other
    // code during the wait is lost when they are restored.
    const int32_t mask = camera->cullingMask;
    const engine::CameraClearFlags clear = camera->clearFlags;
    camera->cullingMask = 0;
    camera->clearFlags = engine::CameraClearFlags::Nothing;
    co_await engine::WaitForEndOfFrame{};
    if (engine::Camera* again = cam.Get())
    {
        again->cullingMask = mask;
        again->clearFlags = clear;
    }
}

void CameraMain::OnDestroy()
{
    // A newer component may have registered since; its registration must survive this one's
    // destruction.
    if (_instance.Get() == this)
        _instance = nullptr;
    MainCameraObject::Unregister(this);
}

CameraMain* CameraMain::instance()
{
    if (CameraMain* registered = _instance.Get())
        return registered;
    engine::Camera* main = engine::Camera::GetMain();
    if (!main)
        return nullptr;
    CameraMain* component = main->GetComponent<CameraMain>();
    if (!component)
        component = main->GetGameObject()->AddComponent<CameraMain>();
    // Sets the camera and registers here as well, so the result does not depend on Awake having
    // run.
    component->cam = main;
    _instance = component;
    MainCameraObject::Register(component);
    return component;
}

void CameraMain::isCameraEnabled(bool value)
{
    _isCameraEnabled = value;
    // Reads the reference directly instead of calling instance(), so setting the flag never adds a
    // component.
    if (CameraMain* registered = _instance.Get())
    {
        if (engine::Camera* camera = registered->cam.Get())
            camera->SetEnabled(value);
    }
}

const ResolutionScale::ResolutionScaleData& CameraMain::activeResolution()
{
    return ResolutionScale::GetActiveData();
}

const CameraAllowableAspectRatio& CameraMain::allowableAspectRatio()
{
    // While no settings are found the lookup is repeated on each call; once found, they are kept.
    if (!_globalCameraSettings)
        _globalCameraSettings = GlobalCameraControllerSettings::instance();
    const GlobalCameraControllerSettings* settings = _globalCameraSettings.Get();
    return settings ? settings->allowableAspectRatio() : NoLimits();
}

engine::Camera* CameraMain::clearingCamera()
{
    if (engine::Camera* existing = _clearingCamera.Get())
        return existing;
    // The child is searched for by name first, so an existing one is reused instead of adding a
    // second.
    engine::Transform* child = GetTransform()->Find(kClearingCameraName);
    engine::GameObject* object =
        child ? child->GetGameObject() : engine::GameObject::Create(kClearingCameraName, GetTransform());
    engine::Camera* camera = object->GetComponent<engine::Camera>();
    if (!camera)
        camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    camera->cullingMask = 0;
    camera->allowMSAA = false;
    camera->allowHDR = false;
    camera->useOcclusionCulling = false;
    camera->depth = kClearingCameraDepth;
    _clearingCamera = camera;
    return camera;
}

std::vector<engine::Camera*> CameraMain::GetOrderedCameras() const
{
    std::vector<engine::Camera*> cameras;
    if (engine::Camera* main = cam.Get())
        cameras.push_back(main);
    for (const engine::Ref<engine::Camera>& child : childCameras)
    {
        if (engine::Camera* camera = child.Get())
            cameras.push_back(camera);
    }
    // A stable sort keeps list order at equal depth: with the main camera at 0 and children at 5
    // and 0, the order is the child at 5, the main camera, then the child at 0.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const engine::Camera* a, const engine::Camera* b) { return a->depth > b->depth; });
    return cameras;
}

bool CameraMain::GetClampedCameraRect(float currentRatio,
                                      const CameraAllowableAspectRatio::AspectRatio& maxRatio,
                                      const CameraAllowableAspectRatio::AspectRatio& minRatio,
                                      engine::Rect& rect)
{
    // Set before any test, so a caller gets the full screen when nothing is clamped.
    rect = engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
    const float widest = maxRatio.ratio();
    if (widest > 0.0f && currentRatio > widest)
    {
        // With a limit of 2.0 and a screen of 2.5, the width is 0.8 and x is 0.1, a pillar of a
        // tenth on each side.
        rect.width = widest / currentRatio;
        rect.x = (1.0f - rect.width) * 0.5f;
        return true;
    }
    const float narrowest = minRatio.ratio();
    if (narrowest > 0.0f && currentRatio < narrowest)
    {
        // With a limit of 1.5 and a screen of 1.2, the height is 0.8 and y is 0.1.
        rect.height = currentRatio / narrowest;
        rect.y = (1.0f - rect.height) * 0.5f;
        return true;
    }
    return false;
}

void CameraMain::Update()
{
    engine::Camera* camera = cam.Get();
    if (!camera)
        return;
    if (!resolutionData)
        resolutionData = ResolutionScale::instance();
    if (const ResolutionScale* data = resolutionData.Get())
        ResolutionScale::SetActiveData(
            data->GetPlatformScale(camera->GetPixelWidth() * camera->GetPixelHeight()));

    const float ratio =
        static_cast<float>(engine::Screen::GetWidth()) / static_cast<float>(engine::Screen::GetHeight());
    const CameraAllowableAspectRatio& allowable = allowableAspectRatio();
    engine::Rect rect;
    const bool clamped = GetClampedCameraRect(ratio, allowable.maxRatio, allowable.minRatio, rect);
    // Called every frame, so the clearing camera is created even if no bars are needed, but it is
    // enabled only while the viewport leaves part of the screen uncovered.
    clearingCamera()->SetEnabled(clamped);
    camera->rect = rect;

    for (const engine::Ref<engine::Camera>& child : childCameras)
    {
        engine::Camera* childCamera = child.Get();
        if (!childCamera)
            continue;
        childCamera->fieldOfView = camera->fieldOfView;
        // A camera drawing into a texture keeps its own viewport, since the bars belong to the
        // screen.
        if (!childCamera->targetTexture)
            childCamera->rect = rect;
    }
}

}  // namespace holms
