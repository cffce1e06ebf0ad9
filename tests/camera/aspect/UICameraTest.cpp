/*
 * Checks how canvases and panels adapt to the UI camera's aspect. The UI ratio limits come from a
 * settings resource written before the objects are created; a canvas turns the aspect into its
 * scaler's match value, and a panel manager turns it into narrower anchors. Both leave things as
 * they are while there is no UI camera, for which the reported aspect is 0.
 */
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "camera/aspect/UICamera.h"
#include "camera/aspect/UICameraCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "ui/panels/ShowHideCanvasManager.h"

using holms::UICamera;
using holms::UICameraCanvas;

namespace
{
/// UI limits 4:3 to 16:9 in landscape, 9:16 to 10:16 in portrait.
constexpr const char* kSettings = R"({"type": "GlobalCameraControllerSettings", "fields": {
    "defaultAllowableAspectRatio": {"minRatioUI": {"width": 4, "height": 3}, "maxRatioUI": {"width": 16, "height": 9},
                                    "matchWidthOrHeight": 0.25},
    "portraitAllowableAspectRatio": {"minRatioUI": {"width": 9, "height": 16}, "maxRatioUI": {"width": 10, "height": 16},
                                     "matchWidthOrHeight": 0.75}
}})";

class UICameraTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        holms::app::RegisterGameTypes();
        WriteResource("GlobalCameraControllerSettings.asset.json", kSettings);
    }

    // Adds the plain camera first, so it is already on the object when `UICamera` wakes. Returns
    // the camera, as canvases refer to that and not to `UICamera`.
    engine::Camera* MakeUICamera()
    {
        engine::GameObject* object = engine::GameObject::Create("UICamera");
        auto* camera = object->AddComponent<engine::Camera>();
        object->AddComponent<UICamera>();
        return camera;
    }
};
}  // namespace

TEST_F(UICameraTest, CanvasScalerMatchFollowsTheScreenWithinTheUIRatios)
{
    engine::Camera* uiCamera = MakeUICamera();
    engine::GameObject* object = engine::GameObject::Create("Canvas");
    auto* canvas = object->AddComponent<engine::Canvas>();
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    object->AddComponent<UICameraCanvas>();
    struct Case
    {
        int width;
        int height;
        float match;
    };
    // In landscape the match runs from 0 at 4:3 to 1 at 16:9 and is held at those ends: 1600 by
    // 1000 gives (1.6 - 1.3333) / 0.4444 = 0.6, while 1.2 is below the range and gives 0. As soon
    // as the height is larger, even at 999 by 1000, the portrait setting's fixed 0.75 applies. A
    // square screen counts as landscape.
    const Case cases[] = {
        {1920, 1080, 1.0f}, {2520, 1080, 1.0f},  {1600, 1000, 0.6f}, {1000, 1000, 0.0f},
        {1200, 1000, 0.0f}, {1080, 1920, 0.75f}, {999, 1000, 0.75f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width * 10000 + c.height);
        engine::Screen::SetResolution(c.width, c.height);
        Step();
        EXPECT_NEAR(scaler->matchWidthOrHeight, c.match, 1e-5f);
    }
    EXPECT_EQ(canvas->worldCamera.Get(), uiCamera) << "taken at start";
}

TEST_F(UICameraTest, CanvasKeepsItsOwnCameraAndIsLeftAloneWithoutAUICamera)
{
    engine::GameObject* object = engine::GameObject::Create("Canvas");
    auto* canvas = object->AddComponent<engine::Canvas>();
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = 0.4f;
    object->AddComponent<UICameraCanvas>();
    Step();
    // Without a UI camera there is no aspect to work from, so the scaler keeps the value set by
    // hand.
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.4f);
    EXPECT_EQ(UICamera::GetAspect(), 0.0f);

    auto* own = engine::GameObject::Create("Own")->AddComponent<engine::Camera>();
    canvas->worldCamera = own;
    MakeUICamera();
    // Switching the object off and on enables the component again, now with a UI camera in the
    // scene. A camera already set on the canvas must still win.
    object->SetActive(false);
    object->SetActive(true);
    Step();
    EXPECT_EQ(canvas->worldCamera.Get(), own);
}

TEST_F(UICameraTest, PanelAnchorsNarrowByTheUICamerasAspect)
{
    engine::Screen::SetResolution(1080, 2520);
    engine::GameObject* object = engine::GameObject::Create("Panels");
    auto* rect = object->AddComponent<engine::RectTransform>();
    auto* manager = object->AddComponent<holms::ShowHideCanvasManager>();
    manager->rectTransform = rect;
    manager->fixAnchorsForPortrait = true;
    Step();
    EXPECT_FLOAT_EQ(rect->anchorMin.y, 0.0f) << "no UI camera: the full range";

    MakeUICamera();
    Step();
    // The screen ratio 0.4286 over the narrowest UI ratio 0.5625 is 0.7619, so the panels keep
    // that share of the height. The rest is split evenly: the anchors lie at about 0.119 and
    // 0.881.
    const float expected = (1.0f - (1080.0f / 2520.0f) / (9.0f / 16.0f)) * 0.5f;
    EXPECT_NEAR(rect->anchorMin.y, expected, 1e-5f);
    EXPECT_NEAR(rect->anchorMax.y, 1.0f - expected, 1e-5f);
}
