/*
 * Checks the order in which CentralUpdateManager calls the behaviours registered with it, and what
 * happens when the lists change during a pass. Behaviours join a list for their type when enabled
 * and leave it when disabled. The manager walks those lists once in its Update and once in its
 * LateUpdate. Each called object adds its name to the shared list calls, which the tests empty
 * with Take after a step and compare as a whole.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/behaviours/CentralUpdateManager.h"
#include "foundation/behaviours/CentralUpdatedBehaviour.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using engine::test::LogCapture;
using holms::CentralUpdatedBehaviour;
using holms::CentralUpdateManager;
using Calls = std::vector<std::string>;

namespace
{
// Shared by the recording classes and the tests, so SetUp has to clear it or names from an earlier
// test would be left in it.
Calls calls;

// The pass is a template argument, while Mover and Spinner are separate classes on purpose: the
// manager groups by concrete type, so two types are needed to see the order between groups.
template <CentralUpdatedBehaviour::UpdateType Pass>
class Recorded : public CentralUpdatedBehaviour
{
public:
    UpdateType updateType() const override { return Pass; }
    void DoCentralUpdate() override
    {
        calls.push_back(GetName());
        if (onUpdate)
            onUpdate();
    }

    // Runs after the name is recorded, so an object that disables itself or throws here still
    // shows up in calls.
    std::function<void()> onUpdate;
};

class Mover : public Recorded<CentralUpdatedBehaviour::UpdateType::Update>
{
};
class Spinner : public Recorded<CentralUpdatedBehaviour::UpdateType::Update>
{
};
class Follower : public Recorded<CentralUpdatedBehaviour::UpdateType::LateUpdate>
{
};

// Records where the engine's own phases fall relative to the central passes.
class PhaseMarker : public Behaviour
{
public:
    void Update() override { calls.push_back("engine Update"); }
    void LateUpdate() override { calls.push_back("engine LateUpdate"); }
};

class CentralUpdateManagerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        calls.clear();
    }

    template <class T>
    static T* Add(const char* name)
    {
        return GameObject::Create(name)->AddComponent<T>();
    }

    static void AddManager() { GameObject::Create("Central")->AddComponent<CentralUpdateManager>(); }

    // Returns the recorded names and leaves the list empty, so each check covers only the steps
    // since the last one.
    static Calls Take() { return std::exchange(calls, {}); }
};
}  // namespace

TEST_F(CentralUpdateManagerTest, TypesRunInFirstRegistrationOrderAndObjectsInEnablingOrder)
{
    AddManager();
    Add<Mover>("a1");
    Add<Spinner>("b1");
    Add<Mover>("a2");
    Add<Follower>("late");
    Add<Spinner>("b2");
    Step();
    // Mover registered first, so a2 runs before b1 although b1 was enabled earlier. The late pass
    // comes after both types.
    EXPECT_EQ(Take(), (Calls{"a1", "a2", "b1", "b2", "late"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"a1", "a2", "b1", "b2", "late"}));
}

TEST_F(CentralUpdateManagerTest, LatePassRunsFromTheManagersLateUpdate)
{
    // Added before the manager, so its own entry comes first in each phase and shows that the
    // central passes run inside the engine's phases.
    Add<PhaseMarker>("marker");
    AddManager();
    Add<Follower>("late");
    Add<Mover>("early");
    Step();
    EXPECT_EQ(Take(), (Calls{"engine Update", "early", "engine LateUpdate", "late"}));
}

TEST_F(CentralUpdateManagerTest, DisabledObjectsLeaveAndRejoinAtTheEndOfTheirList)
{
    AddManager();
    Mover* a = Add<Mover>("a");
    Add<Mover>("b");
    // Leaving the list gives up the place in it: on return the object is appended, so the order
    // turns from a, b into b, a.
    a->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), (Calls{"b"}));
    a->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"b", "a"}));
}

// Regression: an object that removed itself made the next object of its list miss the pass.
TEST_F(CentralUpdateManagerTest, RemovalsDuringThePassNeverSkipAnotherObject)
{
    struct Case
    {
        const char* name;
        // Who "b" disables while it is called.
        std::vector<const char*> disables;
        Calls expected;
    };
    // Only an object that has not had its turn yet can lose its call. Removing a or b while b runs
    // moves the later entries forward, and c and d must still be reached.
    const Case cases[] = {
        {"itself", {"b"}, {"a", "b", "c", "d"}},
        {"an earlier object", {"a"}, {"a", "b", "c", "d"}},
        {"itself and an earlier object", {"a", "b"}, {"a", "b", "c", "d"}},
        {"a later object", {"c"}, {"a", "b", "d"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Each case needs a fresh world, as the movers of the previous case would otherwise still
        // be registered.
        ResetWorld();
        calls.clear();
        AddManager();
        Mover* movers[] = {Add<Mover>("a"), Add<Mover>("b"), Add<Mover>("c"), Add<Mover>("d")};
        Ref<Mover> handles[] = {movers[0], movers[1], movers[2], movers[3]};
        std::vector<Ref<Mover>> targets;
        // The letter gives the index: "c" - 'a' is 2, the third mover.
        for (const char* name : test.disables)
            targets.push_back(handles[name[0] - 'a']);
        // The targets are captured by value, because the function is stored in the mover and must
        // not depend on a local of this loop.
        movers[1]->onUpdate = [targets]
        {
            for (const Ref<Mover>& target : targets)
                target->SetEnabled(false);
        };
        Step();
        EXPECT_EQ(Take(), test.expected);
    }
}

TEST_F(CentralUpdateManagerTest, AdditionsDuringThePass)
{
    AddManager();
    Mover* a = Add<Mover>("a");
    Ref<Mover> late;
    Ref<Spinner> newType;
    a->onUpdate = [&]
    {
        // Adds the two objects on the first call only, so the second step shows a settled order.
        if (!late)
        {
            late = Add<Mover>("joins this pass");
            newType = Add<Spinner>("new type, next pass");
        }
    };
    Step();
    // An object added to the list being walked is reached in the same pass. A type that is new
    // during the pass has to wait for the next one.
    EXPECT_EQ(Take(), (Calls{"a", "joins this pass"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"a", "joins this pass", "new type, next pass"}));
}

TEST_F(CentralUpdateManagerTest, ListsKeepDuplicatesAndRemoveTheFirstOccurrence)
{
    AddManager();
    Mover* a = Add<Mover>("a");
    Mover* b = Add<Mover>("b");
    // Enabling has already registered a, so this adds a second entry at the end and a is called
    // twice in a frame.
    CentralUpdateManager::AddToUpdate(a);
    Step();
    EXPECT_EQ(Take(), (Calls{"a", "b", "a"}));
    // Removes one entry, the first: a, b, a becomes b, a.
    CentralUpdateManager::RemoveFromUpdate(a);
    Step();
    EXPECT_EQ(Take(), (Calls{"b", "a"}));

    // Held by reference, so the size checked at the end reflects the removals made in between.
    const CentralUpdateManager::List& list = CentralUpdateManager::GetUpdateList(typeid(Mover));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Get(), b);
    // b is registered for the update pass only, so it is absent from the late lists. A null
    // pointer is accepted as well.
    CentralUpdateManager::RemoveFromLateUpdate(b);
    CentralUpdateManager::RemoveFromUpdate(nullptr);
    EXPECT_EQ(list.size(), 2u) << "removing what is absent changes nothing";
}

TEST_F(CentralUpdateManagerTest, RegistrationsWaitForAManager)
{
    Add<Mover>("a");
    Step(2);
    // Registration works without a manager, but nothing is called until one exists to run the
    // passes.
    EXPECT_TRUE(Take().empty());
    AddManager();
    Step();
    EXPECT_EQ(Take(), (Calls{"a"}));
}

TEST_F(CentralUpdateManagerTest, AThrowingObjectEndsThePassForThatFrame)
{
    AddManager();
    Mover* a = Add<Mover>("a");
    Add<Mover>("b");
    Add<Spinner>("c");
    bool fail = true;
    a->onUpdate = [&fail]
    {
        // The exchange clears the flag before throwing, so only the first frame fails.
        if (std::exchange(fail, false))
            throw std::runtime_error("broken");
    };
    LogCapture log;
    Step();
    // The exception skips the rest of the same type and the types after it, here b and c. The
    // lists stay intact, so the next frame calls all three.
    EXPECT_EQ(Take(), (Calls{"a"}));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "broken")) << log.Describe();
    Step();
    EXPECT_EQ(Take(), (Calls{"a", "b", "c"}));
}

TEST_F(CentralUpdateManagerTest, WorldResetForgetsTheTypesOrder)
{
    // Registers Spinner first in the old world. If that order outlived the reset, b would run
    // before a below.
    Add<Spinner>("b");
    ResetWorld();
    AddManager();
    Add<Mover>("a");
    Add<Spinner>("b");
    Step();
    EXPECT_EQ(Take(), (Calls{"a", "b"}));
}
