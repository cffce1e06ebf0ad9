/*
 * Checks how the main camera fits its picture to the screen: ratio limits with bars at the sides
 * or at top and bottom, the extra camera that clears those bars, the effect data picked by pixel
 * count, and the order and lookup of cameras. The limits come from a settings resource that the
 * fixture writes before a camera exists. Most tests then set a screen size, step a frame and read
 * the result from the cameras. Some state belongs to the class and not to the component, such as
 * the enabled flag, so it survives a destroyed camera.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "camera/CameraMain.h"
#include "engine/content/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "rendering/quality/ResolutionScale.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/MathExpectations.h"

using AspectRatio = holms::CameraAllowableAspectRatio::AspectRatio;
using engine::test::ExpectNear;
using holms::CameraMain;

namespace
{
/// Runs a check in the late phase of the frame, after every per-frame update.
class LateProbe : public engine::Behaviour
{
public:
    void LateUpdate() override
    {
        // Calling an empty std::function throws, so a probe without a callback is skipped.
        if (onLate)
            onLate();
    }
    std::function<void()> onLate;
};

/// Landscape limits 16:9 to 4:3, portrait 9:16 to 9:21.
constexpr const char* kSettings = R"({"type": "GlobalCameraControllerSettings", "fields": {
    "defaultAllowableAspectRatio": {"minRatio": {"width": 4, "height": 3}, "maxRatio": {"width": 16, "height": 9}},
    "portraitAllowableAspectRatio": {"minRatio": {"width": 9, "height": 21}, "maxRatio": {"width": 9, "height": 16}}
}})";

class CameraMainTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        // The asset names its type as text, so the game types are registered before it is read.
        holms::app::RegisterGameTypes();
        WriteResource("GlobalCameraControllerSettings.asset.json", kSettings);
    }

    /// A tagged main camera carrying a `CameraMain`; not started yet.
    CameraMain* MakeMainCamera()
    {
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag(engine::Camera::kMainCameraTag);
        // The camera is added before `CameraMain`, which applies the enabled flag to it as soon as
        // it wakes. The member is overwritten on each call and so points at the latest camera.
        camera = object->AddComponent<engine::Camera>();
        return object->AddComponent<CameraMain>();
    }

    engine::Camera* camera = nullptr;
};

}  // namespace

TEST_F(CameraMainTest, ClampedRectanglesKeepTheAllowedRatiosCentred)
{
    struct Case
    {
        const char* what;
        float ratio;
        AspectRatio max;
        AspectRatio min;
        bool clamped;
        engine::Rect rect;
    };
    const AspectRatio wide(16, 9);
    const AspectRatio narrow(16, 10);
    // Too wide a screen narrows the width to maximum over actual ratio: 16/9 over 21/9 is 16/21,
    // which leaves about 0.119 on each side.
    const float pillar = 0.7619048f;  // 16:9 inside 21:9
    // Too narrow a screen lowers the height to actual over minimum ratio: 1.3333 / 1.6 = 0.8333.
    // The limits themselves, 16:9 and 16:10, count as allowed.
    const float bar = 0.8333333f;     // 4:3 inside 16:10
    const Case cases[] = {
        {"21:9 between pillars", 21.0f / 9.0f, wide, narrow, true, {(1 - pillar) / 2, 0, pillar, 1}},
        {"4:3 between bars", 4.0f / 3.0f, wide, narrow, true, {0, (1 - bar) / 2, 1, bar}},
        {"16:9 fills the screen", 16.0f / 9.0f, wide, narrow, false, {0, 0, 1, 1}},
        {"16:10 fills the screen", 1.6f, wide, narrow, false, {0, 0, 1, 1}},
        {"a maximum without a height does not limit", 3.0f, AspectRatio(16, 0), narrow, false, {0, 0, 1, 1}},
        {"nor does an empty minimum", 0.5f, wide, AspectRatio(), false, {0, 0, 1, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Starts with values no case expects, so the unclamped cases also prove that the full
        // rectangle is written when the result is false.
        engine::Rect rect(9, 9, 9, 9);
        EXPECT_EQ(CameraMain::GetClampedCameraRect(c.ratio, c.max, c.min, rect), c.clamped);
        ExpectNear(rect, c.rect, 1e-5f);
    }
}

TEST_F(CameraMainTest, ViewportClearingCameraAndChildrenFollowTheScreenEveryFrame)
{
    CameraMain* main = MakeMainCamera();
    auto* onScreen =
        engine::GameObject::Create("Overlay", main->GetTransform())->AddComponent<engine::Camera>();
    engine::Texture texture("Target", 64, 64);
    auto* offScreen =
        engine::GameObject::Create("Offscreen", main->GetTransform())->AddComponent<engine::Camera>();
    // A camera drawing into a texture keeps its full rectangle, since the bars belong to the
    // screen, but it still takes over the field of view.
    offScreen->targetTexture = &texture;
    // The null entry checks that an unset child is passed over.
    main->childCameras = {onScreen, offScreen, nullptr};
    camera->fieldOfView = 42.0f;

    struct Case
    {
        int width;
        int height;
        bool clamped;
        engine::Rect rect;
    };
    // Portrait limits apply once the height exceeds the width; the square screen still uses the
    // landscape ones, giving 1 / (4/3) = 0.75. In the last case 1080 / 3000 = 0.36 lies below
    // 9:21, so the height is 0.36 / 0.42857 = 0.84. The 1080 by 1920 screen sits exactly on the
    // portrait maximum and is not clamped.
    const Case cases[] = {
        {2520, 1080, true, {(1 - 0.7619048f) / 2, 0, 0.7619048f, 1}},
        {1920, 1080, false, {0, 0, 1, 1}},
        {1000, 1000, true, {0, 0.125f, 1, 0.75f}},
        {1080, 1920, false, {0, 0, 1, 1}},
        {1080, 3000, true, {0, (1 - 0.84f) / 2, 1, 0.84f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width * 10000 + c.height);
        engine::Screen::SetResolution(c.width, c.height);
        // One frame is enough for the viewport, the children and the clearing camera to follow a
        // new size.
        Step();
        ExpectNear(camera->rect, c.rect, 1e-5f);
        ExpectNear(onScreen->rect, c.rect, 1e-5f);
        ExpectNear(offScreen->rect, {0, 0, 1, 1}, 1e-5f);
        EXPECT_EQ(main->clearingCamera()->GetEnabled(), c.clamped);
        EXPECT_EQ(onScreen->fieldOfView, 42.0f);
        EXPECT_EQ(offScreen->fieldOfView, 42.0f);
    }

    engine::Camera* clearing = main->clearingCamera();
    EXPECT_EQ(clearing->GetGameObject()->GetName(), "ClearingCamera");
    EXPECT_EQ(clearing->GetTransform()->GetParent(), main->GetTransform());
    // With an empty mask it draws no objects and only fills the screen with black. Its very low
    // depth places it behind the other cameras, so it does not paint over their pictures.
    EXPECT_EQ(clearing->cullingMask, 0);
    EXPECT_EQ(clearing->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(clearing->backgroundColor, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(clearing->depth, -100000.0f);
    EXPECT_FALSE(clearing->allowHDR);
    EXPECT_FALSE(clearing->allowMSAA);
    EXPECT_FALSE(clearing->useOcclusionCulling);
}

TEST_F(CameraMainTest, EffectDataFollowsThePixelsTheCameraDraws)
{
    CameraMain* main = MakeMainCamera();
    auto* resolution = engine::Resources::CreateInstance<holms::ResolutionScale>();
    resolution->_PhoneScaleHigh.totalPixels = 2500000;
    resolution->_PhoneScaleHigh.lineMultiplier = 3.0f;
    resolution->_PhoneScaleMid.totalPixels = 1500000;
    resolution->_PhoneScaleMid.lineMultiplier = 2.0f;
    resolution->_PhoneScaleLow.totalPixels = 500000;
    resolution->_PhoneScaleLow.lineMultiplier = 1.0f;
    // Has no pixel count of its own here: it is what remains when the count is below the low
    // level's 500000.
    resolution->_PhoneScaleVeryLow.lineMultiplier = 0.5f;
    main->resolutionData = resolution;
    // Until a frame has run, the shared default data is reported and not the asset just assigned.
    EXPECT_EQ(CameraMain::activeResolution().lineMultiplier,
              holms::ResolutionScale::DefaultData.lineMultiplier);

    // 1920 x 1080 is 2073600 pixels: below the 2500000 of the high level but above the 1500000 of
    // the middle one.
    engine::Screen::SetResolution(1920, 1080);
    Step();
    EXPECT_EQ(CameraMain::activeResolution().lineMultiplier, 2.0f);
    // 2.9 million pixels while the viewport is still the full screen; 2.07 million once pillarboxed.
    engine::Screen::SetResolution(2700, 1080);
    // The level is chosen from the viewport as it stood before this frame's clamping, so it lags
    // one frame behind a change of size. The second step sees a width of 1920 out of 2700 and
    // falls back to the middle level.
    Step();
    EXPECT_EQ(CameraMain::activeResolution().lineMultiplier, 3.0f);
    Step();
    EXPECT_EQ(CameraMain::activeResolution().lineMultiplier, 2.0f);
    engine::Screen::SetResolution(640, 360);
    // 640 x 360 is 230400 pixels. The first of the two steps still works with the pillarboxed
    // viewport.
    Step(2);
    EXPECT_EQ(CameraMain::activeResolution().lineMultiplier, 0.5f);
}

TEST_F(CameraMainTest, CamerasAreOrderedHighestDepthFirst)
{
    CameraMain* main = MakeMainCamera();
    camera->depth = 0.0f;
    std::vector<engine::Camera*> children;
    for (float depth : {-5.0f, 10.0f, 3.0f})
    {
        auto* child =
            engine::GameObject::Create("Child", main->GetTransform())->AddComponent<engine::Camera>();
        child->depth = depth;
        children.push_back(child);
        main->childCameras.emplace_back(child);
    }
    main->childCameras.emplace_back(nullptr);
    // Depths 10, 3, 0 and -5: the main camera is sorted in among its children, and the null child
    // is left out.
    const std::vector<engine::Camera*> expected = {children[1], children[2], camera, children[0]};
    EXPECT_EQ(main->GetOrderedCameras(), expected);
}

TEST_F(CameraMainTest, InstanceIsFoundOnTheEngineMainCameraAndTheEnabledFlagOutlivesIt)
{
    EXPECT_EQ(CameraMain::instance(), nullptr);
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag(engine::Camera::kMainCameraTag);
    auto* plain = object->AddComponent<engine::Camera>();
    // The object carries only a plain camera, so the lookup adds the `CameraMain` itself. The
    // second call below finds that same component and adds no other.
    CameraMain* found = CameraMain::instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetGameObject(), object);
    EXPECT_EQ(found->cam.Get(), plain);
    EXPECT_EQ(CameraMain::instance(), found);

    CameraMain::isCameraEnabled(false);
    EXPECT_FALSE(plain->GetEnabled());
    engine::Object::Destroy(object);
    // Destroy takes effect with the frame, so the step is needed before the lookup can come back
    // empty.
    Step();
    EXPECT_EQ(CameraMain::instance(), nullptr);

    CameraMain* next = MakeMainCamera();
    EXPECT_EQ(CameraMain::instance(), next);
    EXPECT_FALSE(camera->GetEnabled()) << "a new main camera wakes disabled";
    // Also leaves the class-wide flag switched on at the end, as it was before the test.
    CameraMain::isCameraEnabled(true);
    EXPECT_TRUE(camera->GetEnabled());
}

TEST_F(CameraMainTest, TheFirstFrameDrawsNothing)
{
    MakeMainCamera();
    camera->cullingMask = 0x5;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // Both start at values the test does not expect, so a probe that never ran would fail the
    // checks.
    int32_t maskDuringFrame = -1;
    engine::CameraClearFlags clearDuringFrame = engine::CameraClearFlags::Skybox;
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<LateProbe>();
    // Captures locals by reference, so the probe may run only while this test body is active.
    probe->onLate = [&]
    {
        maskDuringFrame = camera->cullingMask;
        clearDuringFrame = camera->clearFlags;
    };
    Step();
    EXPECT_EQ(maskDuringFrame, 0);
    EXPECT_EQ(clearDuringFrame, engine::CameraClearFlags::Nothing);
    EXPECT_EQ(camera->cullingMask, 0x5) << "restored at the end of the frame";
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
}
