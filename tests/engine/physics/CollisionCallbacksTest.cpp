#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace engine
{
namespace
{
constexpr float kStep = 0.02f;

// Writes down every collision its object hears, as "<kind> <other object>" with the step it came in.
class CollisionLog : public Component, public ICollisionHandler
{
public:
    void OnCollisionEnter(const Collision& collision) override { Note("enter", collision); }
    void OnCollisionStay(const Collision& collision) override { Note("stay", collision); }
    void OnCollisionExit(const Collision& collision) override { Note("exit", collision); }

    int Count(const std::string& kind) const
    {
        int count = 0;
        for (const std::string& line : lines)
            count += line.rfind(kind + " ", 0) == 0 ? 1 : 0;
        return count;
    }

    std::vector<std::string> lines;
    std::vector<Collision> heard;

private:
    void Note(const char* kind, const Collision& collision)
    {
        lines.push_back(std::string(kind) + " " +
                        (collision.gameObject ? collision.gameObject->GetName() : std::string("?")));
        heard.push_back(collision);
    }
};

class CollisionCallbacksTest : public EngineTest
{
protected:
    static Rigidbody* Ball(const char* name, const Vector3& position)
    {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        object->AddComponent<SphereCollider>()->radius = 0.5f;
        return object->AddComponent<Rigidbody>();
    }
    static BoxCollider* Floor()
    {
        auto* floor = GameObject::Create("Floor")->AddComponent<BoxCollider>();
        floor->size = {20.0f, 1.0f, 20.0f};
        floor->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
        return floor;
    }
    // Steps until the log has heard an enter, at most `limit` steps; the steps taken.
    static int StepUntilEnter(const CollisionLog& log, int limit)
    {
        for (int i = 1; i <= limit; ++i)
        {
            Physics::Simulate(kStep);
            if (log.Count("enter") > 0)
                return i;
        }
        return -1;
    }
};

TEST_F(CollisionCallbacksTest, AFallingBallEntersOnceThenStaysOnTheFloorUntilLifted)
{
    BoxCollider* floor = Floor();
    auto* floorLog = floor->GetGameObject()->AddComponent<CollisionLog>();
    Rigidbody* ball = Ball("Ball", {0.0f, 2.0f, 0.0f});
    auto* ballLog = ball->GetGameObject()->AddComponent<CollisionLog>();

    // It falls 1.5 m before it touches: about 0.55 s.
    const int steps = StepUntilEnter(*ballLog, 100);
    ASSERT_GT(steps, 20);
    EXPECT_LT(steps, 35);
    ASSERT_EQ(ballLog->lines, std::vector<std::string>{"enter Floor"});
    EXPECT_EQ(floorLog->lines, std::vector<std::string>{"enter Ball"});
    const Collision& hit = ballLog->heard.front();
    EXPECT_EQ(hit.collider, floor);
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts.front().point.y, 0.0f, 0.05f);
    EXPECT_GT(hit.contacts.front().normal.y, 0.99f) << "from the floor towards the ball";
    EXPECT_EQ(hit.contacts.front().thisCollider, ball->GetComponent<SphereCollider>());
    // The floor stands still, so the ball comes at it from above: the floor's velocity minus its own.
    EXPECT_GT(hit.relativeVelocity.y, 4.0f);
    EXPECT_GT(hit.impulse.y, 0.0f) << "the floor pushes the ball up";
    const Collision& felt = floorLog->heard.front();
    EXPECT_EQ(felt.rigidbody, ball);
    EXPECT_LT(felt.contacts.front().normal.y, -0.99f);
    EXPECT_NEAR(felt.impulse.y, -hit.impulse.y, 1e-5f);

    // Resting on the floor, it stays, step after step.
    for (int i = 0; i < 10; ++i)
        Physics::Simulate(kStep);
    EXPECT_EQ(ballLog->Count("stay"), 10);
    EXPECT_EQ(floorLog->Count("stay"), 10);
    ASSERT_EQ(Physics::GetCollisionContacts().size(), 1u);

    // Lifted away by hand: both hear the touch end once.
    ball->GetTransform()->SetPosition({0.0f, 5.0f, 0.0f});
    ball->SetVelocity(Vector3(0.0f));
    Physics::Simulate(kStep);
    Physics::Simulate(kStep);
    EXPECT_EQ(ballLog->Count("exit"), 1);
    EXPECT_EQ(floorLog->Count("exit"), 1);
    EXPECT_TRUE(ballLog->heard.back().contacts.empty());
    EXPECT_TRUE(Physics::GetCollisionContacts().empty());
}

TEST_F(CollisionCallbacksTest, TouchesAreToldInTheOrderTheyBeganExitsFirst)
{
    Floor();
    // Dropped from different heights, so they land one after the other: C, then A, then B.
    Rigidbody* a = Ball("A", {-3.0f, 1.5f, 0.0f});
    Rigidbody* b = Ball("B", {0.0f, 2.5f, 0.0f});
    Rigidbody* c = Ball("C", {3.0f, 0.8f, 0.0f});
    std::vector<std::string> order;
    struct Order : Component, ICollisionHandler
    {
        std::vector<std::string>* out = nullptr;
        void OnCollisionEnter(const Collision& collision) override
        {
            out->push_back("enter " + GetGameObject()->GetName() + "-" + collision.gameObject->GetName());
        }
        void OnCollisionExit(const Collision& collision) override
        {
            out->push_back("exit " + GetGameObject()->GetName() + "-" + collision.gameObject->GetName());
        }
    };
    for (Rigidbody* body : {a, b, c})
        body->GetGameObject()->AddComponent<Order>()->out = &order;
    for (int i = 0; i < 60; ++i)
        Physics::Simulate(kStep);
    EXPECT_EQ(order, (std::vector<std::string>{"enter C-Floor", "enter A-Floor", "enter B-Floor"}));
    const auto contacts = Physics::GetCollisionContacts();
    ASSERT_EQ(contacts.size(), 3u);
    EXPECT_EQ(contacts[0].first->GetGameObject(), c->GetGameObject());

    // Two leave in the same step: they are told in the order they had landed.
    order.clear();
    c->GetTransform()->SetPosition({3.0f, 6.0f, 0.0f});
    a->GetTransform()->SetPosition({-3.0f, 6.0f, 0.0f});
    Physics::Simulate(kStep);
    EXPECT_EQ(order, (std::vector<std::string>{"exit C-Floor", "exit A-Floor"}));
}

TEST_F(CollisionCallbacksTest, SwitchedOffSidesAreSilentAndADestroyedOneEndsTheTouchForBoth)
{
    Floor();
    Rigidbody* ball = Ball("Ball", {0.0f, 0.6f, 0.0f});
    auto* ballLog = ball->GetGameObject()->AddComponent<CollisionLog>();
    // A body that does not detect collisions falls through without a word.
    Rigidbody* ghost = Ball("Ghost", {4.0f, 0.6f, 0.0f});
    ghost->detectCollisions = false;
    auto* ghostLog = ghost->GetGameObject()->AddComponent<CollisionLog>();
    // A collider on a child of a body is heard on the child and on the body's object.
    Rigidbody* cart = Ball("Cart", {-4.0f, 1.6f, 0.0f});
    cart->GetComponent<SphereCollider>()->enabled = false;
    GameObject* wheel = GameObject::Create("Wheel", cart->GetTransform());
    wheel->GetTransform()->SetLocalPosition({0.0f, -1.0f, 0.0f});
    wheel->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* wheelLog = wheel->AddComponent<CollisionLog>();
    auto* cartLog = cart->GetGameObject()->AddComponent<CollisionLog>();
    for (int i = 0; i < 20; ++i)
        Physics::Simulate(kStep);
    EXPECT_EQ(ballLog->Count("enter"), 1);
    EXPECT_TRUE(ghostLog->lines.empty());
    EXPECT_EQ(wheelLog->Count("enter"), 1);
    EXPECT_EQ(cartLog->Count("enter"), 1);
    EXPECT_LT(ghost->GetTransform()->GetPosition().y, 0.0f);

    // The ball's object switched off: it hears nothing more, the floor hears the touch end.
    auto* floorLog = GameObject::Find("Floor")->AddComponent<CollisionLog>();
    ball->GetGameObject()->SetActive(false);
    Physics::Simulate(kStep);
    EXPECT_EQ(ballLog->Count("exit"), 0);
    EXPECT_EQ(floorLog->lines, std::vector<std::string>({"exit Ball", "stay Cart"}));

    // The cart destroyed: nobody hears its touch end, and it is gone from the contacts.
    floorLog->lines.clear();
    Object::DestroyImmediate(cart->GetGameObject());
    Physics::Simulate(kStep);
    EXPECT_TRUE(floorLog->lines.empty());
    EXPECT_TRUE(Physics::GetCollisionContacts().empty());
}

TEST_F(CollisionCallbacksTest, ABodyOfSeveralCollidersReportsThePartThatTouches)
{
    Floor();
    // A bench on two legs, one of them shorter: it stands tilted on the long leg first.
    GameObject* bench = GameObject::Create("Bench");
    bench->GetTransform()->SetPosition({0.0f, 0.65f, 0.0f});
    bench->AddComponent<Rigidbody>();
    // The touching leg is the body's second part.
    GameObject* shortLeg = GameObject::Create("ShortLeg", bench->GetTransform());
    shortLeg->GetTransform()->SetLocalPosition({1.0f, -0.1f, 0.0f});
    auto* shortBox = shortLeg->AddComponent<BoxCollider>();
    shortBox->size = {0.2f, 0.2f, 0.2f};
    GameObject* longLeg = GameObject::Create("LongLeg", bench->GetTransform());
    longLeg->GetTransform()->SetLocalPosition({-1.0f, -0.3f, 0.0f});
    auto* longBox = longLeg->AddComponent<BoxCollider>();
    longBox->size = {0.2f, 0.6f, 0.2f};
    auto* longLog = longLeg->AddComponent<CollisionLog>();
    auto* shortLog = shortLeg->AddComponent<CollisionLog>();
    auto* benchLog = bench->AddComponent<CollisionLog>();
    const int steps = StepUntilEnter(*longLog, 60);
    ASSERT_GT(steps, 0);
    EXPECT_TRUE(shortLog->lines.empty()) << "the short leg is still in the air";
    EXPECT_EQ(longLog->heard.front().contacts.front().thisCollider, longBox);
    // The body's object hears each of its parts' touches.
    EXPECT_EQ(benchLog->Count("enter"), 1);
}

}  // namespace
}  // namespace engine
