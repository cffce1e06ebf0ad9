#include "engine/physics/PhysicsTriggers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace
{
std::vector<std::string> heard;

/// Records what its object hears as "<object> <event> <other object>".
class Listener : public Behaviour, public ITriggerHandler
{
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, const Collider& other)
    {
        heard.push_back(GetGameObject()->GetName() + " " + what + " " + other.GetGameObject()->GetName());
    }
};

class PhysicsTriggersTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        heard.clear();
        Time::SetFixedDeltaTime(1.0f / 60.0f);
    }

    static BoxCollider* Box(const std::string& name, const Vector3& at, bool trigger)
    {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(at);
        auto* box = object->AddComponent<BoxCollider>();
        box->isTrigger = trigger;
        object->AddComponent<Listener>();
        return box;
    }

    /// One frame of exactly one fixed step.
    static void FixedStep() { Step(1.0 / 60.0); }
    static std::vector<std::string> Take() { return std::exchange(heard, {}); }
};
}  // namespace

TEST_F(PhysicsTriggersTest, ATriggerHearsEnterThenStayThenExitOnTheFixedStepAndSoDoesTheOther)
{
    BoxCollider* gate = Box("Gate", {0, 0, 0}, true);
    BoxCollider* ball = Box("Ball", {5, 0, 0}, false);
    FixedStep();
    EXPECT_TRUE(Take().empty());

    ball->GetTransform()->SetPosition({0.8f, 0, 0});
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate enter Ball", "Ball enter Gate"}));
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate stay Ball", "Ball stay Gate"}));
    // No fixed step, no news.
    Step(0.001);
    EXPECT_TRUE(Take().empty());

    ball->GetTransform()->SetPosition({5, 0, 0});
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate exit Ball", "Ball exit Gate"}));
    FixedStep();
    EXPECT_TRUE(Take().empty());
    (void)gate;
}

TEST_F(PhysicsTriggersTest, ExitsComeBeforeEntersAndASwitchedOffColliderLeavesOnlyTheOtherToHear)
{
    Box("Gate", {0, 0, 0}, true);
    BoxCollider* first = Box("First", {0.5f, 0, 0}, false);
    BoxCollider* second = Box("Second", {5, 0, 0}, false);
    FixedStep();
    Take();
    first->GetTransform()->SetPosition({5, 5, 0});
    second->GetTransform()->SetPosition({-0.5f, 0, 0});
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate exit First", "First exit Gate", "Gate enter Second",
                                                "Second enter Gate"}));

    second->GetGameObject()->SetActive(false);
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate exit Second"}));
    // Two plain colliders never meet; nor does a trigger with itself.
    first->GetTransform()->SetPosition({5, 0, 0});
    Box("Rock", {5, 0, 0}, false);
    FixedStep();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(PhysicsTriggers::GetTriggerOverlaps().size(), 0u);
}

TEST_F(PhysicsTriggersTest, ABodySweptTowardsAColliderHitsItAtTheGap)
{
    GameObject* crate = GameObject::Create("Crate");
    crate->AddComponent<BoxCollider>();
    auto* body = crate->AddComponent<Rigidbody>();
    BoxCollider* wall = GameObject::Create("Wall")->AddComponent<BoxCollider>();
    wall->GetTransform()->SetPosition({3, 0, 0});

    RaycastHit hit;
    ASSERT_TRUE(body->SweepTest({2, 0, 0}, hit, 5.0f));
    EXPECT_FLOAT_EQ(hit.distance, 2.0f);
    EXPECT_EQ(hit.collider, wall);
    EXPECT_FALSE(body->SweepTest({1, 0, 0}, hit, 1.5f));
    EXPECT_FALSE(body->SweepTest({-1, 0, 0}, hit, 10.0f));
    // Touching counts at once.
    wall->GetTransform()->SetPosition({1, 0, 0});
    ASSERT_TRUE(body->SweepTest({0, 1, 0}, hit, 0.001f));
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
}

// The step follows what becomes of colliders in play: one made plain and turned into a trigger later,
// the only trigger switched off (the other still hears the exit) and on again, then destroyed (nobody
// hears an exit).
TEST_F(PhysicsTriggersTest, ATriggerTurnedOnSwitchedAndDestroyedInPlayIsFollowed)
{
    BoxCollider* gate = Box("Gate", {0, 0, 0}, false);
    Box("Ball", {0.5f, 0, 0}, false);
    FixedStep();
    EXPECT_TRUE(Take().empty());

    gate->isTrigger = true;
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate enter Ball", "Ball enter Gate"}));
    gate->enabled = false;
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Ball exit Gate"}));
    FixedStep();
    EXPECT_TRUE(Take().empty());
    gate->enabled = true;
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate enter Ball", "Ball enter Gate"}));

    Object::Destroy(gate->GetGameObject());
    FixedStep();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Gate stay Ball", "Ball stay Gate"}));
    FixedStep();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(PhysicsTriggers::GetTriggerOverlaps().empty());

    // A trigger made and torn down at once leaves nothing behind for the step to read.
    GameObject* brief = GameObject::Create("Brief");
    brief->AddComponent<SphereCollider>()->isTrigger = true;
    Object::DestroyImmediate(brief);
    FixedStep();
    EXPECT_TRUE(Take().empty());
}
