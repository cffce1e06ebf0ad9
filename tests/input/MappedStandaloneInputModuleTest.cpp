/*
 * Checks that the input module remembers which kind of press last activated a button. MakeUi
 * builds an event system, the module and one selected button, and presses then arrive either
 * through DeliverClick with a pointer kind or as a pad tap that goes to the selected object. The
 * remembered type is static, so a test that relies on its starting value sets it first.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "input/MappedStandaloneInputModule.h"
#include "tests/input/InputTestLevel.h"

using holms::LastSubmitType;
using holms::MappedStandaloneInputModule;

namespace
{
class MappedStandaloneInputModuleTest : public inputtest::InputLevelTest
{
protected:
    void MakeUi()
    {
        engine::GameObject* object = engine::GameObject::Create("EventSystem");
        system = object->AddComponent<engine::EventSystem>();
        module = object->AddComponent<MappedStandaloneInputModule>();
        button = engine::GameObject::Create("Button")->AddComponent<engine::Button>();
        // Capturing the fixture lets one counter cover activations by touch, mouse and pad alike.
        button->onClick.Add(button, [this] { ++clicks; });
        system->SetSelectedGameObject(button->GetGameObject());
    }

    engine::EventSystem* system = nullptr;
    MappedStandaloneInputModule* module = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};
}  // namespace

TEST_F(MappedStandaloneInputModuleTest, EachSubmitRecordsHowItHappened)
{
    StartLevel();
    MakeUi();
    module->DeliverClick(button->GetGameObject(), engine::StandaloneInputModule::PointerKind::Touch);
    EXPECT_EQ(MappedStandaloneInputModule::lastSubmitType(), LastSubmitType::TAP);
    module->DeliverClick(button->GetGameObject(), engine::StandaloneInputModule::PointerKind::Mouse);
    EXPECT_EQ(MappedStandaloneInputModule::lastSubmitType(), LastSubmitType::CLICK);
    EXPECT_EQ(clicks, 2);

    Tap(engine::PadElement::A);
    EXPECT_EQ(MappedStandaloneInputModule::lastSubmitType(), LastSubmitType::SUBMIT)
        << "the pad's submit action goes through the mapped player";
    EXPECT_EQ(clicks, 3);
}

TEST_F(MappedStandaloneInputModuleTest, ASubmitWithNothingSelectedRecordsNothing)
{
    StartLevel();
    MakeUi();
    // A pad submit would turn this into SUBMIT, so still reading TAP at the end shows that nothing
    // was recorded.
    MappedStandaloneInputModule::lastSubmitType(LastSubmitType::TAP);
    system->SetSelectedGameObject(nullptr);
    Tap(engine::PadElement::A);
    EXPECT_EQ(MappedStandaloneInputModule::lastSubmitType(), LastSubmitType::TAP);
    EXPECT_EQ(clicks, 0);
}
