/*
 * Tests a base class that gives each component type one global slot. The base Awake claims the
 * slot for the first instance; a later one is logged as an error and its object destroyed at the
 * end of the frame. The base OnDestroy frees the slot, but a slot whose object has died must read
 * as empty even when that step was skipped. Scenes, activation and world resets are used to vary
 * when Awake and destruction happen.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using engine::test::LogCapture;

namespace
{
class Director : public holms::SingletonBehaviour<Director>
{
public:
    void Awake() override
    {
        // Registration happens in the base call, so an override that leaves it out would not claim
        // the slot.
        SingletonBehaviour::Awake();
        // The rest of the creation handler runs even on a refused duplicate.
        awakeFinished = true;
    }

    bool awakeFinished = false;
};

// Forgets to call the base destruction step, so its slot is never cleared by hand.
class Forgetful : public holms::SingletonBehaviour<Forgetful>
{
public:
    // The base step is skipped on purpose, which leaves the slot referring to a dead object.
    void OnDestroy() override {}
};

class Other : public holms::SingletonBehaviour<Other>
{
};

Director* AddDirector(const std::string& name, Scene scene)
{
    return GameObject::Create(name, scene)->AddComponent<Director>();
}

using SingletonBehaviourTest = EngineTest;
}  // namespace

TEST_F(SingletonBehaviourTest, FirstCreatedRegistersAndInstanceNeverCreates)
{
    EXPECT_FALSE(Director::HasInstance());
    // Reading an empty slot gives null and does not create an instance on demand; the scene count
    // below confirms it.
    EXPECT_EQ(Director::instance(), nullptr);
    EXPECT_EQ(SceneManager::GetSceneCount(), 0) << "reading the slot creates nothing";

    Director* director = AddDirector("Director", SceneManager::CreateScene("Level"));
    EXPECT_TRUE(Director::HasInstance());
    EXPECT_EQ(Director::instance(), director);
    EXPECT_FALSE(Other::HasInstance()) << "each type has its own slot";

    director->SetEnabled(false);
    Step();
    EXPECT_EQ(Director::instance(), director) << "a disabled singleton stays registered";
}

TEST_F(SingletonBehaviourTest, DuplicateIsLoggedWithBothScenesAndItsObjectDestroyedAtTheEndOfTheFrame)
{
    Director* first = AddDirector("First", SceneManager::CreateScene("Intro"));
    LogCapture log;
    Director* second = AddDirector("Second", SceneManager::CreateScene("Level"));
    // A Ref reads as false once its object is destroyed, which a raw pointer could not show.
    const Ref<GameObject> secondObject(second->GetGameObject());

    ASSERT_EQ(log.Count(), 1) << log.Describe();
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "First (Director) already exists in scene(Intro). Destroying new Director (in scene Level)"))
        << log.Describe();
    EXPECT_EQ(log.Entries()[0].context, first) << "the registered one is the log's context";
    EXPECT_TRUE(second->awakeFinished);
    EXPECT_EQ(Director::instance(), first);
    EXPECT_TRUE(secondObject) << "destruction waits for the end of the frame";

    Step();
    EXPECT_FALSE(secondObject);
    // The refused object runs its destruction step too, and that step must not clear a slot held
    // by another instance.
    EXPECT_EQ(Director::instance(), first) << "destroying the refused one leaves the slot alone";
}

TEST_F(SingletonBehaviourTest, TwoInOneLoadedSceneKeepTheFirstCreated)
{
    const Scene level = SceneManager::BeginLoadingScene("Level");
    Director* first = AddDirector("A", level);
    AddDirector("B", level);
    // The capture starts after both components were added and still sees the error, so Awake must
    // run when loading finishes and not when the components are added. The first created still
    // wins.
    LogCapture log;
    SceneManager::FinishLoadingScene(level, LoadSceneMode::Single);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "A (Director) already exists in scene(Level). Destroying new Director (in scene Level)"))
        << log.Describe();
    Step();
    EXPECT_EQ(Director::instance(), first);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
}

TEST_F(SingletonBehaviourTest, DestroyingTheRegisteredOneFreesTheSlot)
{
    const Scene level = SceneManager::CreateScene("Level");
    Director* director = AddDirector("Director", level);
    Object::Destroy(director->GetGameObject());
    // Destroy only marks the object, so the slot stays filled until the Step below.
    EXPECT_EQ(Director::instance(), director) << "still present until the end of the frame";
    Step();
    EXPECT_FALSE(Director::HasInstance());

    LogCapture log;
    Director* next = AddDirector("Next", level);
    EXPECT_EQ(Director::instance(), next);
    EXPECT_EQ(log.Count(), 0);
}

TEST_F(SingletonBehaviourTest, SlotOfAnObjectGoneWithoutItsDestructionStepReadsEmpty)
{
    const Scene level = SceneManager::CreateScene("Level");
    Forgetful* forgetful = GameObject::Create("F", level)->AddComponent<Forgetful>();
    Object::Destroy(forgetful->GetGameObject());
    Step();
    // No base step has cleared the slot, so this answer has to come from checking whether the
    // object still exists.
    EXPECT_FALSE(Forgetful::HasInstance());
    EXPECT_EQ(Forgetful::instance(), nullptr);

    LogCapture log;
    // The stale slot must not count as taken; otherwise this instance would be logged and
    // destroyed as a duplicate.
    Forgetful* next = GameObject::Create("G", level)->AddComponent<Forgetful>();
    EXPECT_EQ(Forgetful::instance(), next);
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

TEST_F(SingletonBehaviourTest, WorldResetLeavesNoInstanceBehind)
{
    AddDirector("Director", SceneManager::CreateScene("Level"));
    // Director uses the base destruction step and Forgetful skips it, so the reset is checked for
    // both ways of leaving the slot.
    Forgetful* forgetful = GameObject::Create("F")->AddComponent<Forgetful>();
    ASSERT_EQ(Forgetful::instance(), forgetful);
    ResetWorld();
    EXPECT_FALSE(Director::HasInstance());
    EXPECT_FALSE(Forgetful::HasInstance());

    LogCapture log;
    // A leftover Director would make this one a duplicate and log an error.
    AddDirector("Again", SceneManager::CreateScene("Level"));
    EXPECT_TRUE(Director::HasInstance());
    EXPECT_EQ(log.Count(), 0);
}

TEST_F(SingletonBehaviourTest, ObjectCreatedInactiveRegistersWhenFirstActivated)
{
    GameObject* object = GameObject::Create("Director");
    // Must come before AddComponent, because on an active object Awake would run at once and claim
    // the slot.
    object->SetActive(false);
    Director* director = object->AddComponent<Director>();
    EXPECT_FALSE(Director::HasInstance()) << "its creation handler waits for activation";
    object->SetActive(true);
    EXPECT_EQ(Director::instance(), director);
}
