/*
 * Puts HUD components on freshly created objects, advances frames with Step and compares the
 * transforms, anchors, sprites, draws and log lines they leave behind. Results of per-frame work
 * are read after a Step, while text layout and relayout also react inside a raised event or an
 * activation, and there the result is read with no frame between. Screen size, camera and
 * component fields are therefore set before the step or event that should see them. Where a bad
 * input is tested, a LogCapture is opened first and more than one frame runs, so that a repeated
 * report would be counted.
 */
#include "ui/hud/ScreenSpaceComponents.h"

#include <gtest/gtest.h>

#include "camera/CameraMain.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/ImmediateGUI.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ResolutionManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"
#include "tests/ui/LocalisationFixture.h"
#include "ui/hud/UILayoutComponents.h"

using namespace holms;
using engine::test::ExpectNear;

namespace
{
class ScreenSpaceComponentsTest : public LocalisationTest
{
protected:
    // The tag and position are in place before the camera component is added, so the camera never
    // exists untagged. Tests keep the returned pointer to change the projection later, but do not
    // delete it.
    engine::Camera* MakeMainCamera(const engine::Vector3& position)
    {
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag(engine::Camera::kMainCameraTag);
        object->GetTransform()->SetPosition(position);
        return object->AddComponent<engine::Camera>();
    }
};

// The badge has no offset of its own, so its world position comes from the anchor's and the
// camera's. In perspective the anchor at depth 20 is pulled to depth 10 along the ray from the
// camera, which halves x and y as well: (2, 1, 20) becomes (1, 0.5, 10). The depth of 10 is not
// set here, so it is the component's default.
TEST_F(ScreenSpaceComponentsTest, HudifyKeepsItsObjectWhereItsParentAppearsAtTheChosenDepth)
{
    engine::Camera* camera = MakeMainCamera({0.0f, 0.0f, 0.0f});
    engine::GameObject* cameraObject = camera->GetGameObject();
    cameraObject->AddComponent<CameraMain>()->cam = camera;
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    anchor->GetTransform()->SetPosition({2.0f, 1.0f, 20.0f});
    engine::GameObject* badge = engine::GameObject::Create("Badge", anchor->GetTransform());
    auto* hud = badge->AddComponent<Hudify>();
    Step();
    ExpectNear(badge->GetTransform()->GetPosition(), {1.0f, 0.5f, 10.0f});

    camera->orthographic = true;
    Step();
    ExpectNear(badge->GetTransform()->GetPosition(), {2.0f, 1.0f, 10.0f});  // straight towards the view

    // Disabling has to undo the placement, not just stop it: the local position returns to zero,
    // which puts the badge back on its parent.
    hud->disabled = true;
    Step();
    ExpectNear(badge->GetTransform()->GetLocalPosition(), {0.0f, 0.0f, 0.0f});
}

// Four independent components share the same frames here, so one Step updates the scale, the
// overlay, the image offset and the flower together. The second Step proves that they follow later
// changes and did not merely set themselves up once.
TEST_F(ScreenSpaceComponentsTest, PerFrameComponentsFollowTheCameraScreenAndFlags)
{
    engine::Camera* camera = MakeMainCamera({0.0f, 0.0f, -10.0f});
    // The scale is proportional to the orthographic size: 8 gives 2 and the later 2 gives 0.5,
    // which is the size divided by 4 in both cases.
    camera->orthographicSize = 8.0f;
    auto* scaled = engine::GameObject::Create("Scaled")->AddComponent<UIScale>();

    engine::Texture overlayTexture("Vignette");
    engine::Texture* texture = &overlayTexture;
    auto* overlay = engine::GameObject::Create("Overlay")->AddComponent<ImageOverlay>();
    overlay->OverlayImage = texture;
    // The overlay is given no size, so the expected draw of 1280 by 720 can only come from the
    // screen.
    engine::Screen::SetResolution(1280, 720);

    auto* raw = engine::GameObject::Create("Raw")->AddComponent<engine::RawImage>();
    auto* offset = raw->GetGameObject()->AddComponent<UIImageOffset>();
    offset->image = raw;
    offset->offset = {0.25f, 0.5f};
    offset->scale = {0.5f, 0.25f};

    auto* on = engine::Resources::CreateInstance<engine::Sprite>();
    auto* off = engine::Resources::CreateInstance<engine::Sprite>();
    auto* image = engine::GameObject::Create("Flower")->AddComponent<engine::Image>();
    auto* flower = image->GetGameObject()->AddComponent<UILightFlower>();
    flower->image = image;
    flower->onSprite = on;
    flower->offSprite = off;
    Step();

    EXPECT_FLOAT_EQ(scaled->GetTransform()->GetLocalScale().x, 2.0f);
    // The list covers the current frame only. It is copied here and asked for again after the
    // second Step, where a count of 2 would mean that draws pile up.
    const std::vector<engine::ImmediateGUI::TextureDraw> draws = engine::ImmediateGUI::GetDrawsThisFrame();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].texture.Get(), texture);
    EXPECT_FLOAT_EQ(draws[0].position.width, 1280.0f);
    EXPECT_FLOAT_EQ(draws[0].position.height, 720.0f);
    EXPECT_FLOAT_EQ(raw->uvRect.x, 0.25f);
    EXPECT_FLOAT_EQ(raw->uvRect.height, 0.25f);
    EXPECT_EQ(image->GetSprite(), off);

    flower->isOn = true;
    camera->orthographicSize = 2.0f;
    Step();
    EXPECT_EQ(image->GetSprite(), on);
    EXPECT_FLOAT_EQ(scaled->GetTransform()->GetLocalScale().y, 0.5f);
    EXPECT_EQ(engine::ImmediateGUI::GetDrawsThisFrame().size(), 1u) << "one draw a frame";

    engine::test::LogCapture log;
    // A factor of zero cannot be divided by. The scale must keep its last value of 0.5, and three
    // frames with the same bad factor must log one error, not three.
    scaled->scaleDownFactor = 0.0f;
    Step(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Describe();
    EXPECT_FLOAT_EQ(scaled->GetTransform()->GetLocalScale().y, 0.5f) << "left alone";
}

TEST_F(ScreenSpaceComponentsTest, UndoClampingScalesTheAnchorsByTheTargetsSpan)
{
    auto* target = engine::GameObject::Create("Target")->AddComponent<engine::RectTransform>();
    // The target spans 0.7 - 0.2 = 0.5 of its parent in y. The expected lower anchor is -0.2 / 0.5
    // = -0.4, so anchors may leave the range 0 to 1. The x anchors differ between the two
    // rectangles to show that x is not copied or scaled.
    target->anchorMin = {0.0f, 0.2f};
    target->anchorMax = {1.0f, 0.7f};
    auto* mine = engine::GameObject::Create("Mine")->AddComponent<engine::RectTransform>();
    mine->anchorMin = {0.3f, 0.0f};
    auto* undo = mine->GetGameObject()->AddComponent<CanvasUndoClamping>();
    undo->targetRect = target;
    undo->myRect = mine;
    Step();
    EXPECT_NEAR(mine->anchorMin.y, -0.4f, 1e-5f);
    EXPECT_NEAR(mine->anchorMax.y, 0.28f, 1e-5f);
    EXPECT_FLOAT_EQ(mine->anchorMin.x, 0.3f) << "x untouched";

    engine::test::LogCapture log;
    // Both y anchors are now 0.2, so the span is zero and there is nothing to divide by. Two
    // frames run to show that the error is not repeated.
    target->anchorMax.y = 0.2f;
    Step(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "a flat target is reported once";
}

TEST_F(ScreenSpaceComponentsTest, TextBoxesGrowByLineAndFlowAsOneParagraphInLandscape)
{
    engine::GameObject* object = engine::GameObject::Create("Description");
    // The object stays inactive while its components are added and linked, so the layout component
    // first wakes with its text and layout fields already filled.
    object->SetActive(false);
    object->AddComponent<engine::Text>();
    auto* label = object->AddComponent<LocalisedUIText>();
    label->localisedString(LocalisedString("GREETING"));
    label->ModifyCase(StringUtils::ModifyCase::UpperCase);
    auto* element = object->AddComponent<engine::LayoutElement>();
    auto* lines = object->AddComponent<UIUpdateTextLayoutForNewlines>();
    lines->text = label;
    lines->layout = element;
    lines->skipNewLinesInLandscape = true;
    object->SetActive(true);
    // Wider than high, so the landscape rule applies: the case mode gains the replacement of line
    // breaks, and the text counts as one line with a height of 100.
    engine::Screen::SetResolution(2400, 1080);
    Step();
    EXPECT_EQ(label->ModifyCase(), StringUtils::ModifyCase::UpperCase_ReplaceNewLinesWithSpaces);
    EXPECT_FLOAT_EQ(element->preferredHeight, 100.0f);

    engine::Screen::SetResolution(1080, 2400);
    // Setting the resolution does not by itself reach the component without a frame, so the event
    // is raised by hand. The case mode must be back to plain upper case when Raise returns.
    ResolutionManager::OnResolutionChanged.Raise();
    EXPECT_EQ(label->ModifyCase(), StringUtils::ModifyCase::UpperCase);

    // The text is written straight to the widget, past the label, so the label's event has to be
    // raised for the layout to count again. Four lines give 160 against 100 for one, which fits 20
    // for each further line.
    label->GetText()->SetText("ONE\nTWO\nTHREE\nFOUR");
    label->OnTextUpdated.Raise();
    EXPECT_FLOAT_EQ(element->preferredHeight, 160.0f);

    // The final raise has no expectation after it. It passes when the destroyed component no
    // longer answers the static event, which outlives it.
    engine::Object::Destroy(object);
    Step();
    ResolutionManager::OnResolutionChanged.Raise();
}

TEST_F(ScreenSpaceComponentsTest, RelayoutOnEnableRebuildsTheTextsBelowIt)
{
    engine::GameObject* root = engine::GameObject::Create("Panel");
    auto* first = root->AddComponent<engine::Text>();
    engine::GameObject* child = engine::GameObject::Create("Child", root->GetTransform());
    auto* second = child->AddComponent<engine::Text>();
    // The child is switched off before the relayout component is added, so its text can only be
    // counted if the search below the root includes inactive objects.
    child->SetActive(false);
    root->AddComponent<RelayoutTextOnEnable>();
    EXPECT_EQ(first->GetFontTextureChangedCount(), 1);
    EXPECT_EQ(second->GetFontTextureChangedCount(), 1) << "inactive texts too";
    // Off and on again is a second enabling, so the count goes from 1 to 2 without a frame in
    // between.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(first->GetFontTextureChangedCount(), 2);
}

}  // namespace
