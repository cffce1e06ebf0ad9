// The screen layout gym: a HUD kept clear of the screen's unsafe border (a corner badge, a frame filling
// the safe area, a bar on its bottom edge), the testers' inset frame, a side panel whose anchors switch
// between landscape and portrait with a title compensating for them, a panel part shown only in landscape
// whose texts are rebuilt when it shows again, light flowers, an image's offset texture window, a
// full-screen overlay, a badge kept at a fixed depth in front of the camera and a label scaled with it,
// played as `holms run --scene Gym_UIScreenLayout` plays them: the device turns to portrait with a notch
// at each end, then back to landscape with notches at the sides.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGUI.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::test::ExpectNear;

constexpr const char* kGym = "Gym_UIScreenLayout";

// Where the badge belongs: on the ray from the camera through its marker, four metres in front of it.
Vector3 BadgePlace(const engine::Transform& camera, const Vector3& marker)
{
    const Vector3 eye = camera.GetPosition();
    return eye + (marker - eye) * (4.0f / engine::Dot(marker - eye, camera.GetForward()));
}

TEST(GymUIScreenLayout, TheBadgeStaysInFrontOfTheCameraThroughTheTurns)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(test::PlayedCleanly(run, 240));
    engine::Transform camera;
    camera.SetPosition(Vector3(0.0f, 2.0f, -12.0f));
    camera.SetEulerAngles(Vector3(0.0f, 10.0f, 0.0f));
    const Vector3 expected = BadgePlace(camera, Vector3(3.0f, 1.0f, 8.0f));
    for (const size_t frame : {size_t{1}, size_t{100}, run.frames.size() - 1})
    {
        SCOPED_TRACE(frame);
        // Millimetres, as the trace rounds them.
        ExpectNear(run.frames.at(frame).At("Marker_Badge"), expected, 1e-3f);
        // Switched off, the other badge sits on its marker.
        ExpectNear(run.frames.at(frame).At("Marker_Still"), Vector3(3.0f, 1.0f, 8.0f), 1e-3f);
    }
}

class GymUIScreenLayoutInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }

    // Found through its panel: an inactive object is not found by name.
    static engine::GameObject* WidePart()
    {
        const engine::Transform* wide =
            engine::GameObject::Find("HUD/Panel")->GetTransform()->Find("Panel_Wide");
        EXPECT_NE(wide, nullptr);
        return wide ? wide->GetGameObject() : nullptr;
    }
    static engine::RectTransform* RectOf(const char* object) { return Find<engine::RectTransform>(object); }
    static void ExpectAnchors(const char* object, const Vector2& min, const Vector2& max)
    {
        SCOPED_TRACE(object);
        const engine::RectTransform* rect = RectOf(object);
        ASSERT_NE(rect, nullptr);
        ExpectNear(rect->anchorMin, min);
        ExpectNear(rect->anchorMax, max);
    }
};

// The safe area's rectangles follow two frames after each turn; the rest follow in the frame the screen
// changes.
TEST_F(GymUIScreenLayoutInPlay, TheHUDKeepsToTheSafeAreaAndTheScreensShape)
{
    struct Moment
    {
        int frame;
        int width;
        int height;
        // The safe area's edges as parts of the screen.
        float left, bottom, right, top;
        bool portrait;
    };
    const Moment moments[] = {
        {30, 1920, 1080, 0.0f, 0.0f, 1.0f, 1.0f, false},
        {100, 1080, 2400, 0.0f, 0.04f, 1.0f, 0.96f, true},
        {200, 2400, 1080, 0.05f, 0.0f, 0.95f, 1.0f, false},
    };
    for (const Moment& moment : moments)
    {
        SCOPED_TRACE(moment.frame);
        PlayTo(moment.frame);
        EXPECT_EQ(engine::Screen::GetWidth(), moment.width);
        EXPECT_EQ(engine::Screen::GetHeight(), moment.height);
        // Pinned to the safe area's top-left corner, filling it, and along its bottom edge.
        ExpectAnchors("HUD/Corner", Vector2(moment.left, moment.top), Vector2(moment.left, moment.top));
        ExpectAnchors("HUD/SafeFrame", Vector2(moment.left, moment.bottom),
                      Vector2(moment.right, moment.top));
        ExpectAnchors("HUD/BottomBar", Vector2(0.0f, moment.bottom), Vector2(1.0f, moment.bottom));
        // The testers' frame keeps its inset of a tenth each side.
        ExpectAnchors("HUD/TesterFrame", Vector2(0.1f, 0.1f), Vector2(0.9f, 0.9f));
        // The side panel lies along the bottom in portrait, along the right in landscape; its title takes
        // anchors that undo the panel's height: k = 1 / (panel height), (-k y0, 0.2 k y1).
        if (moment.portrait)
        {
            ExpectAnchors("HUD/SidePanel", Vector2(0.0f, 0.2f), Vector2(1.0f, 0.6f));
            ExpectAnchors("HUD/SidePanel/SidePanel_Title", Vector2(0.0f, -0.5f), Vector2(1.0f, 0.3f));
        }
        else
        {
            ExpectAnchors("HUD/SidePanel", Vector2(0.7f, 0.1f), Vector2(1.0f, 0.9f));
            ExpectAnchors("HUD/SidePanel/SidePanel_Title", Vector2(0.0f, -0.125f), Vector2(1.0f, 0.225f));
        }
        // The panel's wide part shows only in landscape.
        EXPECT_EQ(WidePart()->GetActiveSelf(), !moment.portrait);
        // The overlay covers the whole screen every frame.
        const std::vector<engine::ImmediateGUI::TextureDraw> draws =
            engine::ImmediateGUI::GetDrawsThisFrame();
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].position,
                  Rect(0.0f, 0.0f, static_cast<float>(moment.width), static_cast<float>(moment.height)));
        EXPECT_EQ(draws[0].texture.Get(), engine::Resources::Load<engine::Texture>("Gym/Rendering/Checker"));
    }
}

TEST_F(GymUIScreenLayoutInPlay, TheSafeAreaIsTakenTwoFramesAfterTheTurn)
{
    PlayTo(62);
    EXPECT_EQ(engine::Screen::GetHeight(), 2400);
    ExpectAnchors("HUD/SafeFrame", Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    PlayTo(64);
    ExpectAnchors("HUD/SafeFrame", Vector2(0.0f, 0.04f), Vector2(1.0f, 0.96f));
}

TEST_F(GymUIScreenLayoutInPlay, TheWidePartsTextsAreRebuiltEachTimeItShows)
{
    const auto count = [](const char* text)
    { return Find<engine::Text>(text)->GetFontTextureChangedCount(); };
    PlayTo(30);
    EXPECT_EQ(count("HUD/Panel/Panel_Wide/Panel_Wide_Caption"), 1);
    EXPECT_EQ(count("HUD/Panel/Panel_Wide/Panel_Wide_Note"), 1);
    PlayScript();
    EXPECT_EQ(count("HUD/Panel/Panel_Wide/Panel_Wide_Caption"), 2);
    EXPECT_EQ(count("HUD/Panel/Panel_Wide/Panel_Wide_Note"), 2);
}

TEST_F(GymUIScreenLayoutInPlay, TheImagesAndTheWorldObjectsTakeTheirPlacesEveryFrame)
{
    PlayTo(30);
    EXPECT_EQ(Find<engine::Image>("HUD/Flowers/Flower_Lit")->GetSprite(),
              engine::Resources::Load<engine::Sprite>("Gym/UI/FlagEnglish"));
    EXPECT_EQ(Find<engine::Image>("HUD/Flowers/Flower_Dark")->GetSprite(),
              engine::Resources::Load<engine::Sprite>("Gym/UI/FlagFrench"));
    EXPECT_EQ(Find<engine::RawImage>("HUD/Film")->uvRect, Rect(0.25f, 0.5f, 0.5f, 0.25f));
    // Scaled by the camera's orthographic size over the factor: 8 / 4.
    ExpectNear(engine::GameObject::Find("WorldLabel")->GetTransform()->GetLocalScale(), Vector3(2.0f));
    // The badge turns with the camera; the switched-off one keeps its own rotation.
    const engine::Transform* camera = engine::Camera::GetMain()->GetTransform();
    const engine::Transform* badge = engine::GameObject::Find("Marker/Marker_Badge")->GetTransform();
    ExpectNear(badge->GetPosition(), BadgePlace(*camera, Vector3(3.0f, 1.0f, 8.0f)));
    ExpectNear(badge->GetEulerAngles(), Vector3(0.0f, 10.0f, 0.0f), 1e-3f);
    ExpectNear(engine::GameObject::Find("Marker/Marker_Still")->GetTransform()->GetEulerAngles(),
               Vector3(0.0f));
}

}  // namespace
}  // namespace holms
