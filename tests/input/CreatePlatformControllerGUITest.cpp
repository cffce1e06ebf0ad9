/*
 * Checks which control hint CreatePlatformControllerGUI picks for an input style and when it
 * builds, keeps or replaces the hint object. The choice runs from the style, through platform,
 * screen shape and available blueprints, to a ControllerUIType, whose value is the index of the
 * blueprint to create. Some tests ask for that mapping directly; the others start the level, set
 * the active style, add the component and step, then inspect the created object. Since each
 * blueprint is named after its index, a name such as "Hint3" tells which type was built.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "input/ActiveControllerUI.h"
#include "input/CreatePlatformControllerGUI.h"
#include "platform/ResolutionManager.h"
#include "tests/input/InputTestLevel.h"

using holms::ActiveControllerUI;
using holms::ControllerUIType;
using holms::CreatePlatformControllerGUI;
using holms::InputStyle;

namespace
{
class CreatePlatformControllerGUITest : public inputtest::InputLevelTest
{
protected:
    /// A hints component with a blueprint for each of the given types, named after the type's value.
    CreatePlatformControllerGUI* MakeHints(std::initializer_list<ControllerUIType> types)
    {
        auto* hints = engine::GameObject::Create("Hints")->AddComponent<CreatePlatformControllerGUI>();
        // The list is indexed by type value, and the highest one used here is Touch_Landscape at
        // 8, so nine slots are needed. Slots for types that were not requested stay empty, which
        // is how a test says that a hint has no blueprint.
        hints->blueprints.resize(9);
        for (ControllerUIType type : types)
        {
            const std::string name = "Hint" + std::to_string(static_cast<int>(type));
            WriteResource("Hints/" + name + ".blueprint.json", R"({"root": {"name": ")" + name + R"("}})");
            hints->blueprints[static_cast<size_t>(type)].Reset(
                engine::Resources::Load<engine::Blueprint>("Hints/" + name));
        }
        return hints;
    }

    // Returns an empty string when no hint exists, so tests can compare names without checking for
    // null first.
    static std::string Shown(const CreatePlatformControllerGUI* hints)
    {
        const engine::GameObject* created = hints->GetCreated();
        return created ? created->GetName() : "";
    }
};
}  // namespace

TEST_F(CreatePlatformControllerGUITest, EachStyleHasItsHint)
{
    struct Case
    {
        InputStyle style;
        ControllerUIType type;
    };
    const Case cases[] = {
        {InputStyle::Keyboard, ControllerUIType::KeyboardMouse},
        {InputStyle::Generic_ControlPad, ControllerUIType::GamePad},
        {InputStyle::PS4_Control, ControllerUIType::GamePad_PS4},
        {InputStyle::XboxOneControlPad, ControllerUIType::GamePad_XBox},
        {InputStyle::Switch_DualJoycon, ControllerUIType::GamePad_SwitchHandheld},
        {InputStyle::Switch_HorzJoycon, ControllerUIType::GamePad_SwitchHorzJoycon},
        {InputStyle::Switch_ProController, ControllerUIType::GamePad_SwitchProController},
        {InputStyle::Unknown, ControllerUIType::GamePad},
    };
    // No blueprints are supplied: for these styles the mapping does not depend on whether a hint
    // could be built. Touch is left out because its result does.
    CreatePlatformControllerGUI* hints = MakeHints({});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.style));
        EXPECT_EQ(hints->GetControllerTypeForInput(c.style), c.type);
    }
}

TEST_F(CreatePlatformControllerGUITest, AnUnknownStyleFallsBackByPlatform)
{
    CreatePlatformControllerGUI* hints = MakeHints({});
    // The same component is asked again after each platform change, so the platform has to be read
    // at the time of the call and not remembered from creation.
    engine::Application::SetPlatform(engine::RuntimePlatform::PS4);
    EXPECT_EQ(hints->GetControllerTypeForInput(InputStyle::Unknown), ControllerUIType::GamePad_PS4);
    engine::Application::SetPlatform(engine::RuntimePlatform::XboxOne);
    EXPECT_EQ(hints->GetControllerTypeForInput(InputStyle::Unknown), ControllerUIType::GamePad_XBox);
    engine::Application::SetPlatform(engine::RuntimePlatform::Switch);
    EXPECT_EQ(hints->GetControllerTypeForInput(InputStyle::Unknown),
              ControllerUIType::GamePad_SwitchHandheld);
    // The field is set by hand to mimic a Pro Controller hint already on screen. Unknown alone
    // would give GamePad_SwitchHandheld on this platform, as just checked, so the different result
    // comes from this field.
    hints->createdPlatform = ControllerUIType::GamePad_SwitchProController;
    EXPECT_EQ(hints->GetControllerTypeForInput(InputStyle::Unknown),
              ControllerUIType::GamePad_SwitchProController)
        << "a Switch hint already shown stays";
}

TEST_F(CreatePlatformControllerGUITest, TouchFollowsTheScreenOnlyWithALandscapeHint)
{
    engine::Screen::SetResolution(1920, 1080);
    // The screen is wide, but without a landscape blueprint the portrait type is still chosen, so
    // that touch players get a hint that exists.
    CreatePlatformControllerGUI* portraitOnly = MakeHints({ControllerUIType::Touch_Portrait});
    EXPECT_EQ(portraitOnly->GetControllerTypeForInput(InputStyle::Touch), ControllerUIType::Touch_Portrait);
    CreatePlatformControllerGUI* both =
        MakeHints({ControllerUIType::Touch_Portrait, ControllerUIType::Touch_Landscape});
    EXPECT_EQ(both->GetControllerTypeForInput(InputStyle::Touch), ControllerUIType::Touch_Landscape);
    // The component with both blueprints now gives the other answer for a tall screen, without
    // being created anew or stepped.
    engine::Screen::SetResolution(1080, 1920);
    EXPECT_EQ(both->GetControllerTypeForInput(InputStyle::Touch), ControllerUIType::Touch_Portrait);
}

TEST_F(CreatePlatformControllerGUITest, ShowsTheHintAtStartUnderItself)
{
    StartLevel();
    // The style is set before the component's first frame, because the hint is chosen when it
    // starts.
    ActiveControllerUI::activeInputStyle(InputStyle::XboxOneControlPad);
    CreatePlatformControllerGUI* hints = MakeHints({ControllerUIType::GamePad_XBox});
    Step(1, 0.02);
    ASSERT_EQ(Shown(hints), "Hint3");
    // The hint is parented to the component's own transform, so it moves with it and is counted
    // among its children below.
    EXPECT_EQ(hints->GetCreated()->GetTransform()->GetParent(), hints->GetTransform());
    EXPECT_EQ(hints->createdPlatform, ControllerUIType::GamePad_XBox);

    hints->ShowPlatform(ControllerUIType::KeyboardMouse);
    Step(1, 0.02);
    EXPECT_EQ(Shown(hints), "") << "no blueprint for it: the old hint is gone and nothing replaces it";
    // The requested type is recorded even though nothing could be built for it, so createdPlatform
    // alone does not prove that a hint is visible.
    EXPECT_EQ(hints->createdPlatform, ControllerUIType::KeyboardMouse);
    EXPECT_EQ(hints->GetTransform()->GetChildCount(), 0);
}

TEST_F(CreatePlatformControllerGUITest, WithoutMappedInputNothingIsShown)
{
    // The setup matches the test above except that StartLevel is not called. The style and the
    // blueprint are there, yet the type stays NONE, which shows that the component did not get as
    // far as choosing one.
    ActiveControllerUI::activeInputStyle(InputStyle::XboxOneControlPad);
    CreatePlatformControllerGUI* hints = MakeHints({ControllerUIType::GamePad_XBox});
    Step(1, 0.02);
    EXPECT_EQ(Shown(hints), "");
    EXPECT_EQ(hints->createdPlatform, ControllerUIType::NONE);
}

TEST_F(CreatePlatformControllerGUITest, RecreatesOnAChangedTypeButAlwaysOnRegainedFocus)
{
    StartLevel();
    ActiveControllerUI::activeInputStyle(InputStyle::PS4_Control);
    CreatePlatformControllerGUI* hints =
        MakeHints({ControllerUIType::GamePad_PS4, ControllerUIType::GamePad_XBox,
                   ControllerUIType::Touch_Portrait, ControllerUIType::Touch_Landscape});
    Step(1, 0.02);
    const engine::GameObject* first = hints->GetCreated();
    ASSERT_NE(first, nullptr);

    // The platform must change before the style does. On PS4, Unknown maps to GamePad_PS4, the
    // type already shown; with the order reversed, the style change would be judged on the earlier
    // platform. No step follows because style changes are handled at once.
    engine::Application::SetPlatform(engine::RuntimePlatform::PS4);
    ActiveControllerUI::activeInputStyle(InputStyle::Unknown);
    EXPECT_EQ(hints->GetCreated(), first) << "another style of the same hint type keeps its hint";

    engine::Application::NotifyFocus(false);
    EXPECT_EQ(hints->GetCreated(), first);
    // Losing focus leaves the hint alone, but regaining it builds a new object even though the
    // type, 2, is the same. Code that holds on to the result of GetCreated must therefore fetch it
    // again.
    engine::Application::NotifyFocus(true);
    EXPECT_NE(hints->GetCreated(), first);
    EXPECT_EQ(Shown(hints), "Hint2");

    ActiveControllerUI::activeInputStyle(InputStyle::XboxOneControlPad);
    EXPECT_EQ(Shown(hints), "Hint3");
    // After a pause and resume the Xbox hint must still be the one shown; its name is compared,
    // not its identity, so a rebuild would be accepted.
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    EXPECT_EQ(Shown(hints), "Hint3");
}

TEST_F(CreatePlatformControllerGUITest, TurningTheDeviceSwapsTheTouchHints)
{
    engine::Screen::SetResolution(1080, 1920);
    StartLevel();
    // This test adds a ResolutionManager and runs a frame after every size change, since the style
    // itself never changes here and cannot prompt the swap.
    engine::GameObject::Create("Resolution")->AddComponent<holms::ResolutionManager>();
    ActiveControllerUI::activeInputStyle(InputStyle::Touch);
    CreatePlatformControllerGUI* hints =
        MakeHints({ControllerUIType::Touch_Portrait, ControllerUIType::Touch_Landscape});
    Step(1, 0.02);
    EXPECT_EQ(Shown(hints), "Hint7");
    engine::Screen::SetResolution(1920, 1080);
    Step(1, 0.02);
    EXPECT_EQ(Shown(hints), "Hint8");
    const engine::GameObject* landscape = hints->GetCreated();
    // 2000 by 1080 is a new size but still wider than tall, so the type remains Touch_Landscape
    // and the same object must survive.
    engine::Screen::SetResolution(2000, 1080);
    Step(1, 0.02);
    EXPECT_EQ(hints->GetCreated(), landscape) << "still landscape: not recreated";
}
