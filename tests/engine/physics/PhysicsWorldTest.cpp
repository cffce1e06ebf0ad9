/*
 * Runs the physics world against small scenes whose outcome can be worked out by hand. A test
 * builds objects through the scene API, usually advances the world by fixed steps of 0.02 s, then
 * reads poses, velocities or counters back from the components and compares them with a
 * closed-form value. The scene and the counters in Physics are shared global state, so tests that
 * loop over cases call Engine::Reset before each scene or destroy the body they made. The query
 * tests at the end cast rays and spheres and look for overlaps, mostly without stepping at all.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"

namespace engine
{
namespace
{
using test::ExpectNear;
// Fifty of these steps make one second. The expected velocities and the number of steps in each
// test are worked out from this value, and so is the pinned hash.
constexpr float kStep = 0.02f;

// The helpers are static and keep nothing themselves: what they create lives in the engine's
// scene. A pointer they return belongs to that scene, so the tests fetch new ones after
// Engine::Reset.
class PhysicsWorldTest : public EngineTest
{
protected:
    // The box keeps its default size of 1 x 1 x 1, so a level crate resting on the ground has its
    // centre at y = 0.5. The mass is written before the first step, while the body is still being
    // set up; a later change of mass counts as a rebuild.
    static Rigidbody* Crate(const char* name, const Vector3& position, float mass = 1.0f)
    {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        object->AddComponent<BoxCollider>();
        auto* body = object->AddComponent<Rigidbody>();
        body->mass = mass;
        return body;
    }
    // The box is 1 high and centred at y = -0.5, which puts its top face exactly at y = 0. It
    // reaches 10 units from its centre along x and z, and having no Rigidbody it stays still.
    static BoxCollider* Ground()
    {
        auto* ground = GameObject::Create("Ground")->AddComponent<BoxCollider>();
        ground->size = {20.0f, 1.0f, 20.0f};
        ground->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
        return ground;
    }
    static void Simulate(int steps)
    {
        for (int i = 0; i < steps; ++i)
            Physics::Simulate(kStep);
    }

    // FNV-1a over the exact bits of every body's pose and velocity.
    static uint64_t StateHash()
    {
        uint64_t hash = 1469598103934665603ull;
        // Works on the bits and not on the value, so even a difference in the last place, or 0
        // against -0, changes the hash. Shifting takes the low byte first whatever the machine's
        // byte order.
        const auto mix = [&hash](float value)
        {
            uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            for (int i = 0; i < 4; ++i)
            {
                hash ^= (bits >> (8 * i)) & 0xffu;
                hash *= 1099511628211ull;
            }
        };
        // The hash depends on the order in which the bodies are returned as well as on their
        // state, so two runs match only if they also list the bodies alike.
        for (Rigidbody* body : FindObjectsOfType<Rigidbody>())
        {
            const Vector3 p = body->GetTransform()->GetPosition();
            const Quaternion q = body->GetTransform()->GetRotation();
            const Vector3 v = body->GetVelocity();
            for (float value : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z})
                mix(value);
        }
        return hash;
    }

    // A tumbling pile: crates dropped at angles onto the ground and onto each other.
    static void BuildPile()
    {
        Ground();
        // The remainders shift neighbours sideways by different amounts so that the crates topple
        // instead of stacking. Crate 5, for example, starts at (0.6, 7.0, 0.2) turned by (55, 35,
        // 3) degrees. The pinned hash depends on these numbers.
        for (int i = 0; i < 12; ++i)
        {
            Rigidbody* crate =
                Crate("Crate", {0.3f * float(i % 3), 1.0f + 1.2f * float(i), 0.2f * float(i % 4)});
            crate->GetTransform()->SetEulerAngles({11.0f * float(i), 7.0f * float(i), 3.0f});
        }
    }
};

TEST_F(PhysicsWorldTest, ABodyAtRestStaysAtRest)
{
    // Without gravity or contact nothing acts on this crate, so its pose and velocity are compared
    // exactly after four seconds. The resting crate does touch the ground, so it gets a tolerance
    // for the contact, but it must have gone to sleep by then.
    Rigidbody* floating = Crate("Floating", {1.0f, 2.0f, 3.0f});
    floating->useGravity = false;
    Rigidbody* resting = Crate("Resting", {5.0f, 0.5f, 0.0f});
    Ground();
    Simulate(200);
    EXPECT_EQ(floating->GetTransform()->GetPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(floating->GetVelocity(), Vector3(0.0f));
    const Vector3 settled = resting->GetTransform()->GetPosition();
    EXPECT_NEAR(settled.x, 5.0f, 1e-4f);
    EXPECT_NEAR(settled.y, 0.5f, 0.02f);
    EXPECT_TRUE(resting->IsSleeping());
}

TEST_F(PhysicsWorldTest, APushOfKnownSizeGivesTheExpectedVelocityAfterOneStep)
{
    struct Case
    {
        ForceMode mode;
        Vector3 push;
        float mass;
        Vector3 velocity;
    };
    // With the step of 0.02 the rows give 10 / 2 * 0.02 = 0.1, 10 * 0.02 = 0.2, 4 / 2 = 2 and 3.
    // Acceleration and VelocityChange ignore the mass, which is why those rows use a mass other
    // than 1: dividing by it would show.
    const Case cases[] = {
        {ForceMode::Force, {10.0f, 0.0f, 0.0f}, 2.0f, {0.1f, 0.0f, 0.0f}},         // F / m * step
        {ForceMode::Acceleration, {10.0f, 0.0f, 0.0f}, 2.0f, {0.2f, 0.0f, 0.0f}},  // a * step
        {ForceMode::Impulse, {0.0f, 4.0f, 0.0f}, 2.0f, {0.0f, 2.0f, 0.0f}},        // J / m
        {ForceMode::VelocityChange, {0.0f, 0.0f, 3.0f}, 5.0f, {0.0f, 0.0f, 3.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.mode));
        Rigidbody* body = Crate("Body", {0.0f, 10.0f, 0.0f}, c.mass);
        body->useGravity = false;
        body->AddForce(c.push, c.mode);
        Physics::Simulate(kStep);
        const Vector3 v = body->GetVelocity();
        ExpectNear(v, c.velocity, 1e-5f);
        // The push is spent: the next step keeps the velocity.
        Physics::Simulate(kStep);
        EXPECT_NEAR(glm::length(body->GetVelocity() - c.velocity), 0.0f, 1e-5f);
        // The next case creates its crate at the same place. Left in the scene, this one would
        // overlap it and the contact would disturb the measured velocity.
        Object::DestroyImmediate(body->GetGameObject());
    }
}

TEST_F(PhysicsWorldTest, GravityAndDragActOnTheFixedStep)
{
    Rigidbody* falling = Crate("Falling", {0.0f, 100.0f, 0.0f});
    Rigidbody* dragged = Crate("Dragged", {10.0f, 100.0f, 0.0f});
    dragged->useGravity = false;
    dragged->drag = 2.0f;
    dragged->SetVelocity({1.0f, 0.0f, 0.0f});
    // One second of steps: gravity adds 9.81 * 0.02 fifty times, which is 9.81. The dragged body
    // keeps 1 / 1.04 of its speed each step, about 0.141 of it after fifty.
    Simulate(50);
    EXPECT_NEAR(falling->GetVelocity().y, -9.81f, 1e-3f);
    // Divided by (1 + drag * step) each step.
    EXPECT_NEAR(dragged->GetVelocity().x, std::pow(1.0f / 1.04f, 50.0f), 1e-4f);

    // The frame driver runs the same step after each fixed step, and not while it is switched off.
    Step(60);  // one second: 50 fixed steps of 0.02
    EXPECT_NEAR(falling->GetVelocity().y, -19.62f, 2e-3f);
    Physics::autoSimulation = false;
    Step(60);
    EXPECT_NEAR(falling->GetVelocity().y, -19.62f, 2e-3f);
}

TEST_F(PhysicsWorldTest, TheSameSceneGivesBitIdenticalPosesRunAfterRun)
{
    BuildPile();
    Simulate(150);
    const uint64_t first = StateHash();
    // The second run must start from an empty scene, or the first pile would still be in the world
    // and in the hash. Comparing the two runs shows repeatability within the process; the pinned
    // number below also catches a change that alters both runs alike.
    Engine::Reset();
    BuildPile();
    Simulate(150);
    EXPECT_EQ(StateHash(), first);
    // Pinned on this machine's build of the world: a change here means the simulation changed.
    EXPECT_EQ(first, 192357089571313330ull) << "pin: " << first;
}

TEST_F(PhysicsWorldTest, ATumblingPileRebuildsNoBody)
{
    // A turning body reads its world scale a little off (1, 1, 1) at most turns; that changed nothing it
    // is made of, and must not take it out of the world and build it again.
    BuildPile();
    // The same under a parent of even scale that turns: the crates' shapes are twice as large, and still
    // nothing about them changes while they tumble.
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetLocalScale(Vector3(2.0f));
    parent->GetTransform()->SetPosition({40.0f, 0.0f, 0.0f});
    // This second ground covers x from 30 to 50, well clear of the first one, which ends at x =
    // 10, so the two piles never share a floor.
    Ground()->GetTransform()->SetPosition({40.0f, -0.5f, 0.0f});
    for (int i = 0; i < 4; ++i)
    {
        Rigidbody* crate = Crate("Scaled", {40.0f, 2.0f + 2.5f * float(i), 0.0f});
        crate->GetTransform()->SetParent(parent->GetTransform());
        crate->GetTransform()->SetEulerAngles({13.0f * float(i), 29.0f, 5.0f});
    }
    // Turning the parent between steps changes the crates' world poses from outside the
    // simulation, by half a degree a step. That has to count as moving a body, not as changing its
    // shape, so the rebuild counter must still be 0 at the end.
    for (int step = 0; step < 150; ++step)
    {
        parent->GetTransform()->SetEulerAngles({0.0f, 0.5f * float(step), 0.0f});
        Physics::Simulate(kStep);
    }
    EXPECT_EQ(Physics::GetRebuildCount(), 0);
}

TEST_F(PhysicsWorldTest, ChangingWhatABodyOrAStillColliderIsMadeOfRebuildsItOnce)
{
    struct Case
    {
        const char* change;
        // A plain function pointer is enough because the lambdas capture nothing; the material
        // arrives as an argument for that reason, though only one case uses it.
        void (*apply)(Rigidbody& body, PhysicMaterial& other);
    };
    const Case cases[] = {
        {"the collider resized",
         [](Rigidbody& body, PhysicMaterial&) { body.GetComponent<BoxCollider>()->size = Vector3(2.0f); }},
        {"the collider moved on its body", [](Rigidbody& body, PhysicMaterial&)
         { body.GetComponent<BoxCollider>()->center = Vector3(0.0f, 0.5f, 0.0f); }},
        {"a collider added on a child",
         [](Rigidbody& body, PhysicMaterial&)
         {
             GameObject* child = GameObject::Create("Child");
             child->GetTransform()->SetParent(body.GetTransform(), false);
             child->GetTransform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
             child->AddComponent<SphereCollider>();
         }},
        {"the collider switched off",
         [](Rigidbody& body, PhysicMaterial&) { body.GetComponent<BoxCollider>()->enabled = false; }},
        {"the collider made a trigger",
         [](Rigidbody& body, PhysicMaterial&) { body.GetComponent<BoxCollider>()->isTrigger = true; }},
        {"another material", [](Rigidbody& body, PhysicMaterial& other)
         { body.GetComponent<BoxCollider>()->sharedMaterial = &other; }},
        {"another mass", [](Rigidbody& body, PhysicMaterial&) { body.mass = 3.0f; }},
        {"the object scaled",
         [](Rigidbody& body, PhysicMaterial&) { body.GetTransform()->SetLocalScale(Vector3(1.5f)); }},
        {"the still ground under it resized",
         [](Rigidbody&, PhysicMaterial&) {
             GameObject::Find("Ground")->GetComponent<BoxCollider>()->size = {30.0f, 1.0f, 30.0f};
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.change);
        Engine::Reset();
        // Declared inside the loop so that it outlives both runs of steps: the collider in the
        // material case keeps a pointer to it.
        PhysicMaterial ice;
        Ground();
        Rigidbody* crate = Crate("Crate", {0.0f, 3.0f, 0.0f});
        crate->GetTransform()->SetEulerAngles({20.0f, 30.0f, 0.0f});
        Simulate(20);
        // Building the ground and the crate for the first time does not count as a rebuild. The
        // crate has fallen only about 0.8 by now and is still in the air when the change is made.
        ASSERT_EQ(Physics::GetRebuildCount(), 0);
        c.apply(*crate, ice);
        // Twenty steps and not one, so that a change noticed again on every step would show as a
        // count of 20 instead of 1. In the ground case the count of 1 also means that the crate
        // was not rebuilt along with it.
        Simulate(20);
        EXPECT_EQ(Physics::GetRebuildCount(), 1);
    }
}

TEST_F(PhysicsWorldTest, ABallDroppedOnTheGroundReboundsAtTheAverageOfTheTwoBouncinesses)
{
    // Dropped from rest with its lowest point `kHeight` above the ground, the ball meets it at
    // sqrt(2 g h) and leaves it at the combined bounciness e times that: it rises again to e² h.
    constexpr float kHeight = 2.0f;
    struct Case
    {
        const char* surfaces;
        float ball;  // below 0: no material
        float ground;
        float combined;
    };
    // A surface without a material counts as bounciness 0 in the average. For 0.8 on a bare ground
    // that gives (0.8 + 0) / 2 = 0.4 and a rebound of 0.4 * 0.4 * 2 = 0.32; 0.9 and 0.7 give 0.8
    // and a rebound of 1.28.
    const Case cases[] = {
        {"two materials of 0.5", 0.5f, 0.5f, 0.5f},
        {"0.8 on a ground without a material", 0.8f, -1.0f, 0.4f},
        {"1 and 0", 1.0f, 0.0f, 0.5f},
        {"0.9 and 0.7", 0.9f, 0.7f, 0.8f},
        {"no material on either", -1.0f, -1.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.surfaces);
        Engine::Reset();
        PhysicMaterial ballMaterial;
        ballMaterial.bounciness = c.ball;
        PhysicMaterial groundMaterial;
        groundMaterial.bounciness = c.ground;
        BoxCollider* ground = Ground();
        if (c.ground >= 0.0f)
            ground->sharedMaterial = &groundMaterial;
        GameObject* ball = GameObject::Create("Ball");
        // The sphere's radius is 0.5, so its centre starts that much above the height its lowest
        // point is dropped from.
        ball->GetTransform()->SetPosition({0.0f, kHeight + 0.5f, 0.0f});
        auto* sphere = ball->AddComponent<SphereCollider>();
        if (c.ball >= 0.0f)
            sphere->sharedMaterial = &ballMaterial;
        ball->AddComponent<Rigidbody>()->angularDrag = 0.0f;

        // The highest the ball's lowest point rises after it first meets the ground.
        float peak = 0.0f;
        // The peak is recorded only once the ball has come within 0.05 of the ground. Otherwise
        // the drop height of 2 would itself be the highest value seen, and every case would report
        // it.
        bool met = false;
        for (int step = 0; step < 150; ++step)
        {
            Physics::Simulate(kStep);
            const float lowest = ball->GetTransform()->GetPosition().y - 0.5f;
            met = met || lowest < 0.05f;
            if (met)
                peak = std::max(peak, lowest);
        }
        EXPECT_TRUE(met);
        EXPECT_NEAR(peak, c.combined * c.combined * kHeight, 0.06f);
    }
}

TEST_F(PhysicsWorldTest, MovingATransformByHandPlacesTheBody)
{
    Rigidbody* body = Crate("Body", {0.0f, 10.0f, 0.0f});
    Simulate(10);
    body->GetTransform()->SetPosition({3.0f, 20.0f, 0.0f});
    // Ten steps of falling have given the body a speed of about 1.96. Clearing it leaves a single
    // step of gravity to account for in the check below.
    body->SetVelocity(Vector3(0.0f));
    Physics::Simulate(kStep);
    const Vector3 p = body->GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    // The step updates the velocity first and then moves by the new velocity, so the drop is g *
    // step², about 0.0039, and not half of that.
    EXPECT_NEAR(p.y, 20.0f - 9.81f * kStep * kStep, 1e-4f);
}

TEST_F(PhysicsWorldTest, KinematicBodiesFollowTheirTransformAndPushOthers)
{
    Rigidbody* paddle = Crate("Paddle", {-2.0f, 0.5f, 0.0f});
    paddle->isKinematic = true;
    Rigidbody* ball = Crate("Ball", {0.0f, 0.5f, 0.0f});
    ball->useGravity = false;
    for (int i = 0; i < 50; ++i)
    {
        // The last position is -2 + 0.05 * 49 = 0.45, which puts the paddle's front face at 0.95.
        // The other crate is half a unit deep, so it must have been pushed to about 1.45. Without
        // gravity it stays at the paddle's height, since this scene has no ground.
        paddle->GetTransform()->SetPosition({-2.0f + 0.05f * float(i), 0.5f, 0.0f});
        Physics::Simulate(kStep);
    }
    EXPECT_NEAR(paddle->GetTransform()->GetPosition().x, 0.45f, 1e-5f);
    EXPECT_GT(ball->GetTransform()->GetPosition().x, 1.4f);
}

TEST_F(PhysicsWorldTest, ALockedJointKeepsAPendulumOnItsCircle)
{
    Rigidbody* bob = Crate("Bob", {2.0f, 5.0f, 0.0f});
    auto* joint = bob->GetGameObject()->AddComponent<ConfigurableJoint>();
    joint->anchor = {-2.0f, 0.0f, 0.0f};  // the pivot at (0, 5, 0)
    // No connected body is set, so the pivot is fixed in the world. Locking the three linear axes
    // holds the anchor there, which leaves the bob free to swing at a distance of 2; the bottom of
    // its circle is at y = 3.
    joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
    float lowest = 5.0f;
    for (int i = 0; i < 60; ++i)
    {
        Physics::Simulate(kStep);
        const Vector3 p = bob->GetTransform()->GetPosition();
        EXPECT_NEAR(glm::length(p - Vector3(0.0f, 5.0f, 0.0f)), 2.0f, 0.05f) << i;
        lowest = std::min(lowest, p.y);
    }
    EXPECT_LT(lowest, 3.2f);  // it swung down

    // Without the joint it falls freely.
    Object::DestroyImmediate(joint);
    // On the circle the bob could never get below y = 3, so a height under 0 shows that the joint
    // really left the world.
    Simulate(150);
    EXPECT_LT(bob->GetTransform()->GetPosition().y, 0.0f);
}

TEST_F(PhysicsWorldTest, FixedJointsHoldTwoBodiesTogether)
{
    Rigidbody* a = Crate("A", {0.0f, 5.0f, 0.0f});
    Rigidbody* b = Crate("B", {1.5f, 5.0f, 0.0f});
    b->useGravity = false;
    a->GetGameObject()->AddComponent<FixedJoint>()->connectedBody = b;
    Simulate(30);
    // Gravity pulls on one crate only, so the pair turns while it falls. The distance between the
    // two stays the same but the direction does not, hence the comparison by length.
    const Vector3 gap = b->GetTransform()->GetPosition() - a->GetTransform()->GetPosition();
    EXPECT_NEAR(glm::length(gap), 1.5f, 0.05f);
    EXPECT_LT(b->GetTransform()->GetPosition().y, 4.9f);  // carried down by the other
}

TEST_F(PhysicsWorldTest, DestroyedAndDisabledPartsLeaveTheWorld)
{
    Ground();
    Rigidbody* crate = Crate("Crate", {0.0f, 0.5f, 0.0f});
    Simulate(5);
    // The ground switched off: the crate falls through where it was.
    FindObjectOfType<BoxCollider>()->enabled = false;
    // Half a second of free fall is a drop of about 1.28, from a centre at 0.5 to about -0.78.
    // With the ground still in place the centre would stay near 0.5.
    Simulate(25);
    EXPECT_LT(crate->GetTransform()->GetPosition().y, -0.5f);
    // A destroyed body no longer moves anything and is simply dropped.
    Object::DestroyImmediate(crate->GetGameObject());
    Simulate(2);
    // The sum of the runs above, 5 + 25 + 2: the last two steps are counted although no body is
    // left to move.
    EXPECT_EQ(Physics::GetSimulationCount(), 32);
}

TEST_F(PhysicsWorldTest, ARefusedStepLogsAndMovesNothing)
{
    test::LogCapture log;
    // Gravity is left on, so a step that was carried out in part would already show as a changed
    // position.
    Rigidbody* body = Crate("Body", {0.0f, 1.0f, 0.0f});
    Physics::Simulate(0.0f);
    Physics::Simulate(-1.0f);
    EXPECT_EQ(body->GetTransform()->GetPosition(), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Physics.Simulate(0) is refused: a step must be above 0"))
        << log.Describe();
    EXPECT_EQ(Physics::GetSimulationCount(), 0);
}

TEST_F(PhysicsWorldTest, ExplosionsPushAwayFromTheirCentreWithinTheRadius)
{
    Rigidbody* near = Crate("Near", {2.0f, 0.0f, 0.0f});
    Rigidbody* far = Crate("Far", {20.0f, 0.0f, 0.0f});
    near->useGravity = far->useGravity = false;
    near->AddExplosionForce(10.0f, Vector3(0.0f), 5.0f, 0.0f, ForceMode::Impulse);
    far->AddExplosionForce(10.0f, Vector3(0.0f), 5.0f, 0.0f, ForceMode::Impulse);
    Physics::Simulate(kStep);
    // The impulse fades linearly with the distance to the body's position: 10 * (1 - 2 / 5) = 6,
    // and with a mass of 1 that is the velocity. Measuring to the near face at 1.5 would give 7.
    // The far crate lies beyond the radius and receives exactly nothing.
    EXPECT_NEAR(near->GetVelocity().x, 10.0f * (1.0f - 2.0f / 5.0f), 1e-4f);
    EXPECT_EQ(far->GetVelocity(), Vector3(0.0f));
}

TEST_F(PhysicsWorldTest, OverlapSphereFindsTheCollidersItTouches)
{
    auto* box = GameObject::Create("Box")->AddComponent<BoxCollider>();
    auto* sphere = GameObject::Create("Sphere")->AddComponent<SphereCollider>();
    sphere->GetTransform()->SetPosition({3.0f, 0.0f, 0.0f});
    auto* capsule = GameObject::Create("Capsule")->AddComponent<CapsuleCollider>();
    capsule->GetTransform()->SetPosition({0.0f, 0.0f, 3.0f});
    capsule->GetGameObject()->SetLayer(9);
    // The box's face at x = 0.5 and the sphere's surface at x = 2.5 are both 1.0 from the centre,
    // within 1.2. The vectors are compared element by element, so the order of the results is
    // checked too. No step has run, so a query must see colliders that were only just created.
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 0.0f, 0.0f}, 1.2f), (std::vector<Collider*>{box, sphere}));
    // The capsule's surface is 1.1 - 0.5 = 0.6 away and is found, while the box's face is 1.4 away
    // and is not. The same query with a mask for layer 0 alone then drops the capsule, which is on
    // layer 9.
    EXPECT_EQ(Physics::OverlapSphere({0.0f, 0.0f, 1.9f}, 1.0f), (std::vector<Collider*>{capsule}));
    EXPECT_TRUE(Physics::OverlapSphere({0.0f, 0.0f, 1.9f}, 1.0f, 1 << 0).empty());
}

TEST_F(PhysicsWorldTest, SphereCastsStopWhereTheBallFirstTouches)
{
    auto* box = GameObject::Create("Box")->AddComponent<BoxCollider>();  // 1 x 1 x 1 at the origin
    auto* ball = GameObject::Create("Ball")->AddComponent<SphereCollider>();
    ball->GetTransform()->SetPosition({0.0f, 0.0f, 10.0f});
    struct Case
    {
        Vector3 origin;
        Vector3 direction;
        const Collider* collider;
        float distance;
    };
    // The face at 5 - 0.5 - 0.25; the edge, 0.1 below the ball's path, at 0.229 before the face.
    const Case cases[] = {
        {{-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, box, 4.25f},
        {{-5.0f, 0.6f, 0.0f}, {1.0f, 0.0f, 0.0f}, box, 4.5f - std::sqrt(0.25f * 0.25f - 0.1f * 0.1f)},
        {{0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 1.0f}, ball, 4.25f},
    };
    for (const Case& c : cases)
    {
        RaycastHit hit;
        ASSERT_TRUE(Physics::SphereCast(Ray(c.origin, c.direction), 0.25f, hit, 20.0f));
        EXPECT_EQ(hit.collider, c.collider);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
    // At y = 0.8 the path runs 0.3 above the box's top edge, between the two radii used below. The
    // hit point is the place touched on the box, at y = 0.5, and not the centre of the moving
    // ball.
    RaycastHit hit;
    // A ball passing just clear of the box's edge misses; the same line as a thicker ball touches.
    EXPECT_FALSE(Physics::SphereCast(Ray({-5.0f, 0.8f, 0.0f}, {1.0f, 0.0f, 0.0f}), 0.25f, hit, 20.0f));
    EXPECT_TRUE(Physics::SphereCast(Ray({-5.0f, 0.8f, 0.0f}, {1.0f, 0.0f, 0.0f}), 0.35f, hit, 20.0f));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_FALSE(
        Physics::SphereCast(Ray({-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}), 0.25f, hit, 20.0f, 1 << 9));
}

TEST_F(PhysicsWorldTest, CapsulesAndMeshesAnswerRayCasts)
{
    auto* capsule = GameObject::Create("Capsule")->AddComponent<CapsuleCollider>();
    RaycastHit hit;
    // By default the capsule stands upright, 2 high with a radius of 0.5: the ray from above meets
    // its top at 10 - 1 = 9, and the one from the side meets its straight part at 5 - 0.5 = 4.5.
    ASSERT_TRUE(capsule->Raycast(Ray({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}), hit, 20.0f));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    ASSERT_TRUE(capsule->Raycast(Ray({-5.0f, 0.2f, 0.0f}, {1.0f, 0.0f, 0.0f}), hit, 20.0f));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);

    Mesh mesh;
    mesh.vertices = {{-1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}};
    mesh.triangles = {0, 1, 2};
    auto* floor = GameObject::Create("Floor")->AddComponent<MeshCollider>();
    floor->sharedMesh = &mesh;
    floor->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    ASSERT_TRUE(floor->Raycast(Ray({10.0f, 3.0f, 0.0f}, {0.0f, -1.0f, 0.0f}), hit, 5.0f));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);

    // A crate lands on the mesh floor.
    Rigidbody* crate = Crate("Crate", {10.0f, 2.0f, 0.0f});
    Simulate(100);
    EXPECT_NEAR(crate->GetTransform()->GetPosition().y, 0.5f, 0.05f);
    // The floor's collider points at the mesh, a local of this test, so the object has to go
    // before the mesh does.
    Object::DestroyImmediate(floor->GetGameObject());
}

// A moving body's mesh collider is the hull around its vertices, and it rests on the hull's own faces:
// the wedge on its flat base, a thin slab flat on its face, each at the height of its lowest vertex.
TEST_F(PhysicsWorldTest, AConvexMeshBodyRestsOnItsHullsOwnSurface)
{
    Ground();
    Mesh wedge;
    wedge.vertices = {{-0.5f, -0.3f, -0.5f},
                      {0.5f, -0.3f, -0.5f},
                      {0.5f, -0.3f, 0.5f},
                      {-0.5f, -0.3f, 0.5f},
                      {0.0f, 0.6f, 0.0f}};
    wedge.triangles = {0, 1, 2, 0, 2, 3, 0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0};
    // Thinner than twice the margin the hull is rounded by: it shrinks by less than the margin.
    Mesh slab;
    slab.vertices = {{-0.5f, -0.02f, -0.25f}, {0.5f, -0.02f, -0.25f}, {0.5f, -0.02f, 0.25f},
                     {-0.5f, -0.02f, 0.25f},  {-0.5f, 0.02f, -0.25f}, {0.5f, 0.02f, -0.25f},
                     {0.5f, 0.02f, 0.25f},    {-0.5f, 0.02f, 0.25f}};
    slab.triangles = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7};
    // The rest height is the depth of the lowest vertex below the object's origin. The slab
    // expects 0.02 within 0.01, so a hull that kept its rounding margin outside its real faces
    // would hold it too high and fail.
    const struct
    {
        const char* name;
        const Mesh* mesh;
        float x;
        float rest;
    } cases[] = {{"Wedge", &wedge, -3.0f, 0.3f}, {"Slab", &slab, 3.0f, 0.02f}};
    std::vector<Rigidbody*> bodies;
    for (const auto& c : cases)
    {
        GameObject* object = GameObject::Create(c.name);
        object->GetTransform()->SetPosition({c.x, 1.5f, 0.0f});
        auto* collider = object->AddComponent<MeshCollider>();
        // The table only reads the meshes, but the collider's field is a pointer to a mesh that is
        // not const. Both meshes are locals that outlive the simulation below.
        collider->sharedMesh = const_cast<Mesh*>(c.mesh);
        collider->convex = true;
        bodies.push_back(object->AddComponent<Rigidbody>());
    }
    Simulate(150);
    for (size_t i = 0; i < bodies.size(); ++i)
    {
        SCOPED_TRACE(cases[i].name);
        EXPECT_NEAR(bodies[i]->GetTransform()->GetPosition().y, cases[i].rest, 0.01f);
    }
}

}  // namespace
}  // namespace engine
