/*
 * Checks that EventSystemChecker keeps UI input working: adding it makes sure its object has an
 * active input module, and the static CheckEventSystem falls back on the checker's own event
 * system when none is current. The tests switch modules off or clear the current system
 * beforehand, so that any repair can be traced to the checker. If another event system is already
 * working, the spare one must stay untouched.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "input/EventSystemChecker.h"
#include "input/MappedStandaloneInputModule.h"
#include "tests/support/EngineTest.h"

using holms::EventSystemChecker;

class EventSystemCheckerTest : public EngineTest
{
};

TEST_F(EventSystemCheckerTest, GivesItsObjectAnActiveModule)
{
    engine::GameObject* object = engine::GameObject::Create("Checker");
    object->AddComponent<EventSystemChecker>();
    auto* module = object->GetComponent<engine::BaseInputModule>();
    ASSERT_NE(dynamic_cast<holms::MappedStandaloneInputModule*>(module), nullptr);
    EXPECT_TRUE(module->IsActive());

    // The world is reset so that the first checker and its module cannot influence the second
    // half.
    ResetWorld();
    engine::GameObject* other = engine::GameObject::Create("Other");
    auto* own = other->AddComponent<engine::StandaloneInputModule>();
    // The module is disabled before the checker is added, so finding it active afterwards is the
    // checker's doing. No step is run, which means this happens during AddComponent.
    own->SetEnabled(false);
    other->AddComponent<EventSystemChecker>();
    EXPECT_EQ(other->GetComponent<engine::BaseInputModule>(), own) << "an existing module is kept";
    EXPECT_TRUE(own->IsActive()) << "and forced active";
}

TEST_F(EventSystemCheckerTest, FallsBackOnItsEventSystemAndModule)
{
    EventSystemChecker::CheckEventSystem();  // no checker: nothing happens
    EXPECT_EQ(engine::EventSystem::current(), nullptr);

    engine::GameObject* object = engine::GameObject::Create("Checker");
    auto* system = object->AddComponent<engine::EventSystem>();
    auto* checker = object->AddComponent<EventSystemChecker>();
    checker->eventSystem.Reset(system);
    auto* module = object->GetComponent<engine::BaseInputModule>();

    // Both parts are broken on purpose: there is no current system and the module is off. One call
    // has to repair both and also make the module the system's current one, without waiting for a
    // frame.
    engine::EventSystem::current(nullptr);
    module->SetEnabled(false);
    EventSystemChecker::CheckEventSystem();
    EXPECT_EQ(engine::EventSystem::current(), system);
    EXPECT_TRUE(module->IsActive());
    EXPECT_EQ(system->GetCurrentInputModule(), module);
}

TEST_F(EventSystemCheckerTest, LeavesAWorkingEventSystemAlone)
{
    // This system is created first, so it is the current one by the time the checker and its spare
    // system appear.
    auto* live = engine::GameObject::Create("Live")->AddComponent<engine::EventSystem>();
    auto* liveModule = live->GetGameObject()->AddComponent<engine::StandaloneInputModule>();
    engine::GameObject* object = engine::GameObject::Create("Checker");
    auto* spare = object->AddComponent<engine::EventSystem>();
    object->AddComponent<EventSystemChecker>()->eventSystem.Reset(spare);
    auto* spareModule = object->GetComponent<engine::BaseInputModule>();
    // Adding the checker left this module active, so it is switched off here; if it were active
    // after the call, the checker would have stepped in needlessly.
    spareModule->SetEnabled(false);

    EventSystemChecker::CheckEventSystem();
    EXPECT_EQ(engine::EventSystem::current(), live);
    EXPECT_EQ(live->GetCurrentInputModule(), liveModule);
    EXPECT_FALSE(spareModule->IsActive());
}
