/*
 * Follows a photo from the share page of the pause menu to a saved file and on to another app, for
 * Android, a desktop and iOS. Tests that need the button build the whole photo panel, while others
 * call the capture camera or the share action directly. Each test starts the pausable level first,
 * as the panel hangs on its menu. Frames are run with Step(count, seconds), so a delay is checked
 * by adding up steps, while the wall clock that names the file stands still. Started activities
 * pile up during a test, so the size of their list tells whether a share went out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "camera/director/ApplyCameraDeltaSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "flow/menus/CaptureShareMenu.h"
#include "flow/menus/CaptureShareTouchInput.h"
#include "flow/menus/PauseCameraController.h"
#include "stagetime/animation/StageTimeRotator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/panels/PauseMenuTestLevel.h"
#include "ui/share/CaptureShareCamera.h"
#include "ui/share/MobileShareAction.h"
#include "ui/widgets/EmptyGraphic.h"

using engine::LogLevel;
using engine::test::LogCapture;
using holms::CaptureShareCamera;
using holms::MobileShareAction;
using Interaction = holms::InputManager::Interaction;

namespace
{
// There is no slash at the end, because the file path appended to it in the stream check brings
// its own.
constexpr const char* kProviderRoot = "content://com.quillhouse.fileprovider";

// Reads in binary mode, so no byte is translated and two pictures can be compared exactly. A file
// that cannot be opened gives an empty vector, so callers check the size before they index.
std::vector<char> ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pausable level with a photo panel: the capture camera (inactive until a photo is taken), touch
// control and the panel's controller, with the device's media folder a fresh temporary folder and the
// wall clock held at 28 December 2026, 02:15:30.
class CaptureShareTest : public uitest::PauseMenuLevelTest
{
protected:
    // The base set-up runs first and the device and clock are changed after it, so these are the
    // values the tests see. The temporary folder is a member and already exists by then.
    void SetUp() override
    {
        PauseMenuLevelTest::SetUp();
        engine::AndroidRuntime::Device().externalMediaDirs = {
            engine::AndroidDirectory{folder.Path().string()}};
        engine::WallClock::Hold(engine::LocalDateTime{2026, 12, 28, 2, 15, 30});
    }

    // The name holds the date, hour and minute but no seconds: 28 December 2026, 02:15:30 gives
    // 202612280215. It must match the moment held in SetUp, so change the two together.
    std::string PhotoFile() const { return (folder / "Photo_202612280215.png").string(); }

    // Returns the camera still switched off. A test that does not go through the panel has to
    // activate its object before saving.
    CaptureShareCamera* MakeCaptureCamera()
    {
        engine::GameObject* object = engine::GameObject::Create("PhotoCamera");
        // Switched off before the components are added, so cam is already set when the capture
        // component is first enabled.
        object->SetActive(false);
        camera = object->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
        auto* capture = object->AddComponent<CaptureShareCamera>();
        capture->cam = camera;
        return capture;
    }

    void BuildPhotoPanel()
    {
        // Has to come first: the menu and the share page that everything below is wired to belong
        // to the started level.
        StartPausableLevel();
        capture = MakeCaptureCamera();
        engine::GameObject* touchArea = engine::GameObject::Create("TouchArea", shareMenu->GetTransform());
        touch = touchArea->AddComponent<holms::CaptureShareTouchInput>();
        deltas = touchArea->AddComponent<holms::ApplyCameraDeltaSettings>();
        touch->cameraDeltas = deltas;
        touch->shareCamera = capture;
        captureButton = MakeButton("Capture", shareMenu->GetTransform());
        engine::GameObject* control = engine::GameObject::Create("PhotoControl", shareMenu->GetTransform());
        // The controller stays off while its fields are filled in and is switched on last, so its
        // button, menu, camera and touch input are in place when it is first enabled.
        control->SetActive(false);
        photo = control->AddComponent<holms::CaptureShareMenu>();
        photo->captureButton = captureButton;
        photo->pauseMenu = menu;
        photo->captureCamera = capture;
        photo->parentCanvas = shareMenu;
        photo->touchInput = touch;
        control->SetActive(true);
    }

    const engine::test::TempFolder folder{"holms-photos"};
    engine::Camera* camera = nullptr;
    CaptureShareCamera* capture = nullptr;
    holms::CaptureShareTouchInput* touch = nullptr;
    holms::ApplyCameraDeltaSettings* deltas = nullptr;
    engine::Button* captureButton = nullptr;
    holms::CaptureShareMenu* photo = nullptr;
};

TEST_F(CaptureShareTest, APhotoIsWrittenSharedAndTheMenuClosesAfterThreeSeconds)
{
    BuildPhotoPanel();
    LogCapture log;
    ASSERT_TRUE(menu->OnGlobalActionButton(Interaction::SHARE));
    Step(20, 0.02);
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Share.OnWillShow()")) << log.Describe();
    EXPECT_TRUE(touch->IsActiveAndEnabled()) << "touch control while the panel shows";
    EXPECT_FLOAT_EQ(deltas->weight, 1.0f);
    // The part of the range that 30 degrees has reached: (30 - 15) / (40 - 15) = 0.6. The pitch
    // works the same way: (0 + 15) / 30 = 0.5.
    EXPECT_NEAR(touch->zoomAmount, 0.6f, 1e-6f) << "30 degrees in 15..40";
    EXPECT_FLOAT_EQ(touch->pitchAmount, 0.5f) << "a pitch of 0 in -15..15";
    EXPECT_NEAR(capture->fov, 30.0f, 1e-3f);

    ASSERT_TRUE(captureButton->Press());
    EXPECT_TRUE(capture->IsActiveAndEnabled()) << "the camera comes on with the click";
    EXPECT_EQ(camera->GetRenderCount(), 1) << "and renders at once";
    Step(1, 0.02);
    ASSERT_TRUE(std::filesystem::exists(PhotoFile()));
    const std::vector<char> bytes = ReadAll(PhotoFile());
    // Ends the test on a short file, as the reads below would otherwise go past the end of the
    // vector.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8) << "JPEG data under the .png name";
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Saving Image: [" + PhotoFile() + "]")) << log.Describe();
    EXPECT_TRUE(engine::AndroidRuntime::GetStartedActivities().empty()) << "shared two seconds later";

    // With the frame before, 2.12 s have passed since the click. That is beyond the share's two
    // seconds but short of the three after which the menu closes, so it must still be showing
    // below.
    Step(105, 0.02);  // two seconds after the save
    const auto started = engine::AndroidRuntime::GetStartedActivities();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].action, "android.intent.action.SEND");
    EXPECT_EQ(started[0].type, "image/*");
    EXPECT_EQ(started[0].stream, std::string(kProviderRoot) + PhotoFile());
    // Masked with the flag itself, so other flags may be set too. The receiving app needs this one
    // to read a content URI of another app's provider.
    EXPECT_EQ(started[0].flags & engine::AndroidSendIntent::FLAG_GRANT_READ_URI_PERMISSION,
              engine::AndroidSendIntent::FLAG_GRANT_READ_URI_PERMISSION);
    EXPECT_TRUE(log.Contains(LogLevel::Message, "File exist : [True] Path is : [" + PhotoFile() + "]"))
        << log.Describe();
    EXPECT_TRUE(menu->IsShowing());

    // One more second makes 3.12 s since the click.
    Step(50, 0.02);  // past three seconds after the click
    EXPECT_FALSE(menu->IsShowing());
    EXPECT_FALSE(capture->GetGameObject()->GetActiveSelf()) << "the camera goes when the panel hides";
    EXPECT_FLOAT_EQ(deltas->weight, 0.0f);
}

// The share runs on its own even when the player leaves the menu before it is due.
TEST_F(CaptureShareTest, ClosingTheMenuAtOnceStillShares)
{
    BuildPhotoPanel();
    menu->OnGlobalActionButton(Interaction::SHARE);
    Step(20, 0.02);
    captureButton->Press();
    // Two frames let the photo be saved. The menu is then hidden 0.04 s after the click, long
    // before the share is due.
    Step(2, 0.02);
    menu->Hide();
    // Brings the time since the click to 2.24 s, so the share has gone out with the menu already
    // closed.
    Step(110, 0.02);
    EXPECT_EQ(engine::AndroidRuntime::GetStartedActivities().size(), 1u);
    // Runs on to 3.44 s, past the moment at which the menu would have closed by itself, in case
    // that starts a second share.
    Step(60, 0.02);
    EXPECT_EQ(engine::AndroidRuntime::GetStartedActivities().size(), 1u) << "nothing twice";
}

// The clock is held, so both saves use the same name. Different bytes show that the second picture
// was written, and the single directory entry shows that it did not land beside the first.
TEST_F(CaptureShareTest, ASecondPhotoInTheSameMinuteReplacesTheFirst)
{
    StartPausableLevel();
    capture = MakeCaptureCamera();
    capture->GetGameObject()->SetActive(true);
    capture->SaveImage();
    const std::vector<char> first = ReadAll(PhotoFile());
    camera->backgroundColor = engine::Color(0.9f, 0.1f, 0.1f, 1.0f);
    // No frame is stepped in this test, so the camera is rendered by hand to bring the new colour
    // into the picture.
    camera->Render();
    capture->SaveImage();
    EXPECT_NE(ReadAll(PhotoFile()), first);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(CaptureShareTest, WithoutAPicturesFolderNothingIsWrittenOrShared)
{
    StartPausableLevel();
    engine::AndroidRuntime::Device().externalMediaDirs.clear();
    capture = MakeCaptureCamera();
    capture->GetGameObject()->SetActive(true);
    LogCapture log;
    capture->SaveImage();
    // Three seconds, well past the two-second delay, so a late share would show up in the checks
    // below.
    Step(150, 0.02);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    EXPECT_TRUE(engine::AndroidRuntime::GetStartedActivities().empty());
    EXPECT_FALSE(log.ContainsPart(LogLevel::Message, "Saving Image")) << log.Describe();
}

TEST_F(CaptureShareTest, OnADesktopTheFolderOpensAndOnIOSNothingHappens)
{
    StartPausableLevel();
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    // The desktop photo goes under the persistent data path. Pointing that at the temporary folder
    // keeps PhotoFile valid here too.
    engine::SystemInfo::SetPersistentDataPath(folder.Path().string());
    capture = MakeCaptureCamera();
    capture->GetGameObject()->SetActive(true);
    capture->SaveImage();
    Step(110, 0.02);
    EXPECT_TRUE(std::filesystem::exists(PhotoFile()));
    // The folder is opened and not the photo in it, once, within the 2.2 s stepped above.
    EXPECT_EQ(engine::Application::GetOpenedURLs(), (std::vector<std::string>{folder.Path().string()}));
    EXPECT_TRUE(engine::AndroidRuntime::GetStartedActivities().empty());

    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    // The photo still exists, and the address opened in the desktop part stays in the list. A size
    // of 1 therefore means that neither call added anything.
    MobileShareAction::ShareFile(PhotoFile(), "t", "m", "");
    MobileShareAction::ShareMessage("m");
    EXPECT_EQ(engine::Application::GetOpenedURLs().size(), 1u);
    EXPECT_TRUE(engine::AndroidRuntime::GetStartedActivities().empty());
}

// A path passes only if it names a file directly inside the pictures folder. Parent steps,
// subfolders, the bare folder, relative paths, backslashes, colons and line breaks are refused.
// The last entry starts with the same characters as the folder but lies in a sibling of it, so
// comparing prefixes without the separator would let it through.
TEST_F(CaptureShareTest, OnlyFilesOfThePicturesFolderAreShared)
{
    StartPausableLevel();
    const std::string base = folder.Path().string();
    const std::string refused[] = {
        base + "/../secret.png",
        base + "/sub/Photo.png",
        base + "/..",
        base + "/",
        "/etc/passwd",
        "Photo.png",
        base + "\\..\\x.png",
        base + "/C:x.png",
        base + "/a\nb.png",
        base + "x/Photo.png",
    };
    // Each path gets a new log, so a refusal noted for one cannot stand in for the next.
    for (const std::string& path : refused)
    {
        SCOPED_TRACE(path);
        LogCapture log;
        MobileShareAction::ShareFile(path, "", "", "");
        EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Refused to share [" + path + "]")) << log.Describe();
    }
    EXPECT_TRUE(engine::AndroidRuntime::GetStartedActivities().empty());

    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is shared.
    std::ofstream(PhotoFile()) << "x";
    MobileShareAction::ShareFile(PhotoFile(), "Subject", "Look", "");
    const auto started = engine::AndroidRuntime::GetStartedActivities();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].subject, "Subject");
    EXPECT_EQ(started[0].title, "Subject");
    EXPECT_EQ(started[0].text, "Look");
}

TEST_F(CaptureShareTest, AndroidShareFailuresAreLoggedAndAMissingFileGoesWithoutAttachment)
{
    StartPausableLevel();
    {
        LogCapture log;
        // Nothing was saved in this test, so the file is missing. An activity is started all the
        // same, only without a stream, and the empty subject is left unset.
        MobileShareAction::ShareFile(PhotoFile(), "", "", "");
        EXPECT_TRUE(log.Contains(LogLevel::Message, "File exist : [False] Path is : [" + PhotoFile() + "]"))
            << log.Describe();
        ASSERT_EQ(engine::AndroidRuntime::GetStartedActivities().size(), 1u);
        EXPECT_FALSE(engine::AndroidRuntime::GetStartedActivities()[0].stream.has_value());
        EXPECT_FALSE(engine::AndroidRuntime::GetStartedActivities()[0].subject.has_value());
    }
    MobileShareAction::ShareMessage("Hello");
    ASSERT_EQ(engine::AndroidRuntime::GetStartedActivities().size(), 2u);
    EXPECT_EQ(engine::AndroidRuntime::GetStartedActivities()[1].type, "text/plain");
    EXPECT_EQ(engine::AndroidRuntime::GetStartedActivities()[1].text, "Hello");

    // The file is still missing here, so a wrong authority makes the share fail even when there is
    // nothing to attach.
    engine::AndroidRuntime::Device().fileProviderAuthority = "com.example.other";
    {
        LogCapture log;
        MobileShareAction::ShareFile(PhotoFile(), "", "", "");
        EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Sharing failed: ")) << log.Describe();
    }
    // The right authority is put back first, so the next failure can only come from starting the
    // activity.
    engine::AndroidRuntime::Device().fileProviderAuthority = MobileShareAction::kFileProviderAuthority;
    engine::AndroidRuntime::Device().startActivityThrows = true;
    {
        LogCapture log;
        MobileShareAction::ShareMessage("Hello");
        EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Sharing failed: ")) << log.Describe();
    }
    // Still the two from above: a failed share is logged and adds no activity.
    EXPECT_EQ(engine::AndroidRuntime::GetStartedActivities().size(), 2u);
}

TEST_F(CaptureShareTest, TheRigCoastsAfterADragAndZoomMovesBothCameras)
{
    BuildPhotoPanel();
    engine::GameObject* pivot = engine::GameObject::Create("PausePivot");
    auto* controller = pivot->AddComponent<holms::PauseCameraController>();
    controller->rotator =
        engine::GameObject::Create("Rotator", pivot->GetTransform())->AddComponent<holms::StageTimeRotator>();
    touch->pauseController = controller;
    menu->OnGlobalActionButton(Interaction::SHARE);
    Step(20, 0.02);

    // Sets by hand the state just after a finger lifts: no touch, but 60 degrees a second left
    // over.
    touch->isTouchDown = false;
    touch->velocity = 60.0f;
    Step(1, 0.1);
    engine::Transform* rig = controller->rotator->GetTransform();
    // 60 × 0.1 = 6 degrees, so a frame turns at the old speed and slows down afterwards. The next
    // one turns by 48 × 0.1 = 4.8.
    EXPECT_NEAR(rig->GetLocalEulerAngles().y, 6.0f, 1e-3f);
    EXPECT_NEAR(touch->velocity, 48.0f, 1e-3f) << "slowing over the cool-down";
    Step(1, 0.1);
    EXPECT_NEAR(rig->GetLocalEulerAngles().y, 6.0f + 4.8f, 1e-3f);

    // The wheel over the touch area reaches it through the event system.
    engine::GameObject* area = touch->GetGameObject();
    // The graphic and the rectangle give the pointer something to hit: 1920 × 1080 around (960,
    // 540) takes in the mouse at (400, 300).
    area->AddComponent<holms::EmptyGraphic>();
    auto* rect = area->AddComponent<engine::RectTransform>();
    area->GetTransform()->SetPosition({960.0f, 540.0f, 0.0f});
    rect->sizeDelta = {1920.0f, 1080.0f};
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    engine::Input::SetMousePosition({400.0f, 300.0f});
    engine::Input::ScrollMouse({0.0f, 1.5f});
    engine::Input::ScrollMouse({0.0f, 0.5f});
    Step(2, 0.02);
    // The 1.5 + 0.5 = 2 turns raise the zoom from 0.6 to 0.8, and 15 + 0.8 × 25 = 35 degrees. The
    // delta settings receive the difference from the starting 30.
    EXPECT_NEAR(capture->fov, 35.0f, 1e-3f) << "two turns before one frame add up";
    EXPECT_NEAR(deltas->settings.cameraFieldOfView, 5.0f, 1e-3f);
    EXPECT_NEAR(deltas->settings.portraitHorizontalFOV, 5.0f, 1e-3f);
    Step(2, 0.02);
    EXPECT_NEAR(capture->fov, 35.0f, 1e-3f) << "a turn counts in its own frame only";
    engine::Input::ScrollMouse({0.0f, 100.0f});
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(touch->zoomAmount, 1.0f) << "held to the range";

    // A wheel turned over no UI goes nowhere.
    touch->zoomAmount = 0.6f;
    // At 10 × 10 the area no longer reaches the mouse at (400, 300). Had the two turns back
    // counted, the zoom would have dropped from 0.6 to 0.4.
    rect->sizeDelta = {10.0f, 10.0f};
    engine::Input::ScrollMouse({0.0f, -2.0f});
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(touch->zoomAmount, 0.6f);
}

}  // namespace
