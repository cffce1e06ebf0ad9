/*
 * Keeps a second camera matched to the game camera and turns what it renders into an image file
 * that is then shared. Awake provides a render texture, OnEnable brings the picture up to date at
 * once, and LateUpdate repeats the copy and serves a pending DoCapture through SaveImage.
 * SaveImage reads the pixels back, checks the target path, writes the file and leaves the share to
 * a delayed task that no longer depends on this object.
 */
#include "ui/share/CaptureShareCamera.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include "camera/CameraMain.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/log/LogFormat.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Format.h"
#include "engine/time/WallClock.h"
#include "foundation/behaviours/TaskRunner.h"
#include "platform/DeviceUtils.h"
#include "ui/share/MobileShareAction.h"

namespace holms
{
void CaptureShareCamera::Awake()
{
    // A texture that is already set wins. ownTexture holds the ownership while renderTexture only
    // refers to it, so the rest of the class needs no distinction between the two cases.
    if (!renderTexture.Get() && textureWidth > 0 && textureHeight > 0)
    {
        ownTexture = std::make_unique<engine::RenderTexture>(textureWidth, textureHeight, 24,
                                                             engine::RenderTextureFormat::ARGB32);
        ownTexture->Create();
        renderTexture = ownTexture.get();
    }
}

void CaptureShareCamera::OnEnable()
{
    // The copy comes first, so the immediate render already shows the current view and not the
    // placement from the last time this was enabled.
    CopyGameCamera();
    if (engine::Camera* camera = cam.Get())
        camera->Render();
}

void CaptureShareCamera::LateUpdate()
{
    const engine::Camera* camera = cam.Get();
    // Leaving here keeps DoCapture set, so a request made while the camera is disabled waits until
    // it is enabled again.
    if (!camera || !camera->GetEnabled())
        return;
    CopyGameCamera();
    if (DoCapture)
    {
        DoCapture = false;
        SaveImage();
    }
}

void CaptureShareCamera::CopyGameCamera()
{
    engine::Camera* camera = cam.Get();
    if (!camera)
        return;
    // Looked up again on each call until an instance is found; without one the placement stays,
    // but target, aspect and field of view are still set below.
    if (!mainCamera.Get())
        mainCamera = CameraMain::instance();
    if (const CameraMain* main = mainCamera.Get())
    {
        if (const engine::Camera* game = main->cam.Get())
            camera->fieldOfView = game->fieldOfView;
        camera->GetTransform()->SetPosition(main->GetTransform()->GetPosition());
        camera->GetTransform()->SetRotation(main->GetTransform()->GetRotation());
    }
    camera->targetTexture = renderTexture.Get();
    const engine::Texture* texture = camera->targetTexture.Get();
    // The screen's aspect is the fallback: a missing texture, a zero texture height or a zero
    // customAspect.y ends up here instead of dividing by zero. With TextureAspect a 320 by 180
    // texture gives about 1.78.
    float aspect =
        static_cast<float>(engine::Screen::GetWidth()) / static_cast<float>(engine::Screen::GetHeight());
    if (type == OverrideAspectRatio::TextureAspect && texture && texture->GetHeight() > 0)
        aspect = static_cast<float>(texture->GetWidth()) / static_cast<float>(texture->GetHeight());
    else if (type == OverrideAspectRatio::Custom && customAspect.y != 0.0f)
        aspect = customAspect.x / customAspect.y;
    camera->SetAspect(aspect);
    // Must follow the copy above, which has just overwritten the field of view with the game
    // camera's.
    if (overrideFOV)
        camera->fieldOfView = fov;
}

std::string CaptureShareCamera::PhotoPath(const std::string& folder, const std::string& stamp)
{
    return engine::Format(kPhotoFilePattern, folder, stamp);
}

void CaptureShareCamera::SaveImage()
{
    engine::RenderTexture* source = renderTexture.Get();
    const int width = source ? source->GetWidth() : engine::Screen::GetWidth();
    const int height = source ? source->GetHeight() : engine::Screen::GetHeight();
    // The active render texture is shared state that ReadPixels reads from, so the previous one is
    // put back as soon as the pixels are read.
    engine::RenderTexture* previous = engine::RenderTexture::GetActive();
    engine::RenderTexture::SetActive(source);
    engine::Texture2D image(width, height, engine::Texture2D::Format::RGB24);
    image.ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    image.Apply();
    engine::RenderTexture::SetActive(previous);
    const std::vector<uint8_t> bytes = image.EncodeToJPG();

    const std::string folder = DeviceUtils::GetWritablePublicFilePath();
    if (folder.empty())
        return;
    const engine::LocalDateTime now = engine::WallClock::Now();
    // Zero padding keeps the stamp at a fixed width, so names sort by time: month 3 becomes "03".
    // It goes no finer than the minute, and a second photo within the same minute replaces the
    // first.
    const std::string stamp =
        fmt::format("{:04}{:02}{:02}{:02}{:02}", now.year, now.month, now.day, now.hour, now.minute);
    const std::string path = PhotoPath(folder, stamp);
    std::string why;
    // ShareFile applies the same check, so a path refused here could not have been shared later
    // either.
    if (!MobileShareAction::IsInPicturesFolder(path, why))
    {
        engine::LogErrorFormat("Refused to save image [{0}]: {1}", path, why);
        return;
    }
    engine::LogMessageFormat("Saving Image: [{0}]", path);
    {
        // The platform names a folder it can make; make it on the first photo.
        std::error_code ignored;
        // The error can be ignored because a folder that is still missing makes the open below
        // fail, and the stream test after the write catches that too.
        std::filesystem::create_directories(folder, ignored);
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file)
        {
            engine::LogErrorFormat("Saving Image failed: [{0}]", path);
            return;
        }
    }
    // Set only after the write succeeded, so a failed attempt keeps the path of the earlier photo.
    lastSavedPath = path;
    const std::string title = shareTitle.ToString();
    const std::string message = shareMessage.ToString();
    const std::string url = shareURL;
    // On the persistent runner: the camera's object goes inactive when the photo panel hides, and a
    // player who closes the menu at once would otherwise lose the share without a trace.
    TaskRunner::DoAfterDelay(kShareDelay, [path, title, message, url]
                             { MobileShareAction::ShareFile(path, title, message, url); });
}

}  // namespace holms
