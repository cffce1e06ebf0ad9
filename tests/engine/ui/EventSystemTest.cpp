#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace
{
class EventSystemTest : public EngineTest
{
protected:
    void MakeUi()
    {
        GameObject* object = GameObject::Create("EventSystem");
        system = object->AddComponent<EventSystem>();
        module = object->AddComponent<StandaloneInputModule>();
        button = GameObject::Create("Button")->AddComponent<Button>();
        button->onClick.Add(button, [this] { ++clicks; });
    }

    EventSystem* system = nullptr;
    StandaloneInputModule* module = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};
}  // namespace

TEST_F(EventSystemTest, TheFirstEnabledIsCurrentUntilItIsDisabled)
{
    auto* first = GameObject::Create("A")->AddComponent<EventSystem>();
    auto* second = GameObject::Create("B")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), first);
    first->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    second->SetEnabled(false);
    second->SetEnabled(true);
    EXPECT_EQ(EventSystem::current(), second);
    Object::Destroy(second->GetGameObject());
    Step();
    EXPECT_EQ(EventSystem::current(), nullptr);
}

TEST_F(EventSystemTest, TheSelectionReadsNoneOnceItsObjectIsGone)
{
    MakeUi();
    system->SetSelectedGameObject(button->GetGameObject());
    EXPECT_EQ(system->GetCurrentSelectedGameObject(), button->GetGameObject());
    Object::Destroy(button->GetGameObject());
    Step();
    EXPECT_EQ(system->GetCurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, TheCurrentModuleIsTheFirstActiveOne)
{
    MakeUi();
    EXPECT_EQ(system->GetCurrentInputModule(), module);
    module->SetEnabled(false);
    EXPECT_EQ(system->GetCurrentInputModule(), nullptr);
    module->ActivateModule();
    EXPECT_EQ(system->GetCurrentInputModule(), module);
}

TEST_F(EventSystemTest, ASubmitKeyPressesTheSelectedButton)
{
    MakeUi();
    Step();
    Input::PressKey(KeyCode::Return);
    Step();
    EXPECT_EQ(clicks, 0) << "nothing selected";
    Input::ReleaseKey(KeyCode::Return);
    system->SetSelectedGameObject(button->GetGameObject());
    Step();
    Input::PressKey(KeyCode::Return);
    Step();
    EXPECT_EQ(clicks, 1);
    Step();
    EXPECT_EQ(clicks, 1) << "held is not pressed again";
}

TEST_F(EventSystemTest, ACancelKeyGoesToTheSelectedObject)
{
    MakeUi();
    system->SetSelectedGameObject(button->GetGameObject());
    GameObject* cancelled = nullptr;
    auto subscription =
        StandaloneInputModule::onCancel.Subscribe([&](GameObject* target) { cancelled = target; });
    Step();
    Input::PressKey(KeyCode::Escape);
    Step();
    EXPECT_EQ(cancelled, button->GetGameObject());
}

TEST_F(EventSystemTest, AButtonRefusesWhenNotInteractableOrInactive)
{
    MakeUi();
    EXPECT_TRUE(button->Press());
    button->SetInteractable(false);
    EXPECT_FALSE(button->Press());
    button->SetInteractable(true);
    button->GetGameObject()->SetActive(false);
    EXPECT_FALSE(button->Press());
    EXPECT_FALSE(module->DeliverClick(nullptr, StandaloneInputModule::PointerKind::Mouse));
    EXPECT_EQ(clicks, 1);
}

namespace
{
std::vector<std::string> told;

/// Records the selection hooks as "<object> <hook>".
class Recorder : public Selectable
{
public:
    void OnSelect() override { told.push_back(GetGameObject()->GetName() + " select"); }
    void OnDeselect() override { told.push_back(GetGameObject()->GetName() + " deselect"); }
    void OnSubmit() override { told.push_back(GetGameObject()->GetName() + " submit"); }
};
}  // namespace

TEST_F(EventSystemTest, SelectablesHearTheSelectionMoveAndTheSubmitsThatReachThem)
{
    MakeUi();
    told.clear();
    auto* first = GameObject::Create("First")->AddComponent<Recorder>();
    auto* second = GameObject::Create("Second")->AddComponent<Recorder>();
    system->SetSelectedGameObject(first->GetGameObject());
    system->SetSelectedGameObject(first->GetGameObject());
    system->SetSelectedGameObject(second->GetGameObject());
    module->SendSubmit();
    system->SetSelectedGameObject(nullptr);
    EXPECT_EQ(told, (std::vector<std::string>{"First select", "First deselect", "Second select",
                                              "Second submit", "Second deselect"}));

    // Explicit navigation goes to the named neighbour; the stand-in works out no other kind.
    first->navigation.mode = Navigation::Mode::Explicit;
    first->navigation.selectOnDown.Reset(second);
    EXPECT_EQ(first->FindSelectableOnDown(), second);
    EXPECT_EQ(first->FindSelectableOnUp(), nullptr);
    first->navigation.mode = Navigation::Mode::Automatic;
    EXPECT_EQ(first->FindSelectableOnDown(), nullptr);
}
