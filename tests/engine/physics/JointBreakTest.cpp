// Joints that break under a load above their limits, and the report their object's components hear.

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace engine
{
namespace
{
constexpr float kStep = 0.02f;

// Notes every break its object hears, with the step it heard it in.
class BreakListener : public Component, public IJointBreakHandler
{
public:
    void OnJointBreak(float breakForce) override
    {
        forces.push_back(breakForce);
        steps.push_back(Physics::GetSimulationCount());
        jointPresentWhenTold = GetComponent<Joint>() != nullptr;
    }
    std::vector<float> forces;
    std::vector<int> steps;
    bool jointPresentWhenTold = false;
};

class JointBreakTest : public EngineTest
{
protected:
    // A unit box held to the world at its centre, out of gravity unless asked.
    template <class J>
    J* HeldBox(const char* name, bool gravity, float mass = 1.0f)
    {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition({0.0f, 5.0f, 0.0f});
        object->AddComponent<BoxCollider>();
        body = object->AddComponent<Rigidbody>();
        body->mass = mass;
        body->useGravity = gravity;
        listener = object->AddComponent<BreakListener>();
        return object->AddComponent<J>();
    }
    Rigidbody* body = nullptr;
    BreakListener* listener = nullptr;
};

TEST_F(JointBreakTest, AHangingWeightBreaksAJointWeakerThanItAndIsHeldByAStrongerOne)
{
    // 2 kg under gravity: every kind of joint holds 19.62 N every step, whatever Bullet makes of it. (A
    // fully locked configurable joint used to let its body fall for its first step.)
    enum class Kind
    {
        Fixed,
        Hinge,
        PointLink,
        AllLocked
    };
    struct Case
    {
        float breakForce;
        bool breaks;
    };
    for (Kind kind : {Kind::Fixed, Kind::Hinge, Kind::PointLink, Kind::AllLocked})
    {
        for (const Case& c :
             {Case{19.0f, true}, Case{20.5f, false}, Case{std::numeric_limits<float>::infinity(), false}})
        {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", break force " << c.breakForce);
            Joint* joint = nullptr;
            if (kind == Kind::Fixed)
            {
                joint = HeldBox<FixedJoint>("Weight", true, 2.0f);
            }
            else if (kind == Kind::Hinge)
            {
                joint = HeldBox<HingeJoint>("Weight", true, 2.0f);
            }
            else
            {
                auto* configurable = HeldBox<ConfigurableJoint>("Weight", true, 2.0f);
                configurable->xMotion = configurable->yMotion = configurable->zMotion =
                    ConfigurableJointMotion::Locked;
                if (kind == Kind::AllLocked)
                    configurable->angularXMotion = configurable->angularYMotion =
                        configurable->angularZMotion = ConfigurableJointMotion::Locked;
                joint = configurable;
            }
            joint->breakForce = c.breakForce;
            const int first = Physics::GetSimulationCount() + 1;
            for (int i = 0; i < 50; ++i)
                Physics::Simulate(kStep);
            if (c.breaks)
            {
                // It held through its first step and broke then: from there on the weight falls freely.
                ASSERT_EQ(listener->steps, std::vector<int>{first});
                EXPECT_NEAR(listener->forces.front(), 19.62f, 1e-3f);
                EXPECT_TRUE(listener->jointPresentWhenTold);
                EXPECT_TRUE(joint->IsDestroyRequested());
                // Stepped velocity first, then position: 49 free steps fall g dt² × 49 × 50 / 2.
                const float fallen = 9.81f * kStep * kStep * 49.0f * 50.0f * 0.5f;
                EXPECT_NEAR(body->GetTransform()->GetPosition().y, 5.0f - fallen, 0.05f);
            }
            else
            {
                EXPECT_TRUE(listener->steps.empty());
                EXPECT_FALSE(joint->IsDestroyRequested());
                EXPECT_NEAR(body->GetTransform()->GetPosition().y, 5.0f, 1e-3f);
            }
            Object::DestroyImmediate(body->GetGameObject());
        }
    }
}

TEST_F(JointBreakTest, AGrowingPullBreaksTheJointInTheFirstStepItIsAboveTheLimit)
{
    // A pull of k newtons in step k: above 5.5 first in step 6.
    auto* joint = HeldBox<FixedJoint>("Box", false);
    joint->breakForce = 5.5f;
    for (int k = 1; k <= 10; ++k)
    {
        body->AddForce(Vector3(float(k), 0.0f, 0.0f));
        Physics::Simulate(kStep);
        const Vector3 p = body->GetTransform()->GetPosition();
        if (k < 6)
        {
            EXPECT_TRUE(listener->forces.empty()) << k;
            EXPECT_NEAR(p.x, 0.0f, 1e-4f) << "held in step " << k;
        }
    }
    ASSERT_EQ(listener->steps, std::vector<int>{6});
    EXPECT_NEAR(listener->forces.front(), 6.0f, 1e-3f);
    // Free from step 7: pulled by 7 to 10 newtons for a step each on 1 kg.
    EXPECT_NEAR(body->GetVelocity().x, (7.0f + 8.0f + 9.0f + 10.0f) * kStep, 1e-3f);
}

TEST_F(JointBreakTest, ATurnAboveTheBreakTorqueBreaksTheJointAndAPushThroughTheAnchorDoesNot)
{
    auto* joint = HeldBox<FixedJoint>("Wheel", false);
    joint->breakTorque = 2.5f;
    // A big push straight through the anchor turns nothing.
    body->AddForce(Vector3(0.0f, 40.0f, 0.0f));
    Physics::Simulate(kStep);
    EXPECT_TRUE(listener->forces.empty());
    body->AddTorque(Vector3(0.0f, 2.0f, 0.0f));
    Physics::Simulate(kStep);
    EXPECT_TRUE(listener->forces.empty());
    body->AddTorque(Vector3(0.0f, 3.0f, 0.0f));
    Physics::Simulate(kStep);
    ASSERT_EQ(listener->steps, std::vector<int>{3});
    EXPECT_NEAR(listener->forces.front(), 0.0f, 1e-3f) << "the force it held, not the torque";
    body->AddTorque(Vector3(0.0f, 3.0f, 0.0f));
    Physics::Simulate(kStep);
    EXPECT_GT(body->GetAngularVelocity().y, 0.0f) << "free to turn";
}

TEST_F(JointBreakTest, ALinkBetweenTwoBodiesBreaksOnceTheWeightHungFromItIsTooMuch)
{
    // A beam held by the world, a lamp hung 1 m under it by a locked link at the beam's centre.
    GameObject* beam = GameObject::Create("Beam");
    beam->GetTransform()->SetPosition({0.0f, 5.0f, 0.0f});
    beam->AddComponent<BoxCollider>();
    auto* beamBody = beam->AddComponent<Rigidbody>();
    beamBody->isKinematic = true;
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->GetTransform()->SetPosition({0.0f, 4.0f, 0.0f});
    lamp->AddComponent<SphereCollider>()->radius = 0.2f;
    auto* lampBody = lamp->AddComponent<Rigidbody>();
    auto* heard = lamp->AddComponent<BreakListener>();
    auto* link = lamp->AddComponent<ConfigurableJoint>();
    link->anchor = {0.0f, 1.0f, 0.0f};
    link->xMotion = link->yMotion = link->zMotion = ConfigurableJointMotion::Locked;
    link->connectedBody = beamBody;
    link->breakForce = 15.0f;
    for (int i = 0; i < 20; ++i)
        Physics::Simulate(kStep);
    EXPECT_TRUE(heard->forces.empty()) << "1 kg hangs on it";
    EXPECT_NEAR(lamp->GetTransform()->GetPosition().y, 4.0f, 1e-2f);
    // Four times as heavy: over the limit in the next step.
    lampBody->mass = 4.0f;
    for (int i = 0; i < 20; ++i)
        Physics::Simulate(kStep);
    ASSERT_EQ(heard->steps.size(), 1u);
    EXPECT_EQ(heard->steps.front(), 21);
    EXPECT_GT(heard->forces.front(), 15.0f);
    EXPECT_LT(lamp->GetTransform()->GetPosition().y, 3.5f) << "fallen";
}

TEST_F(JointBreakTest, OnlyTheJointsOwnObjectHearsItsBreak)
{
    auto* joint = HeldBox<FixedJoint>("Box", true);
    joint->breakForce = 1.0f;
    GameObject* child = GameObject::Create("Child", body->GetTransform());
    auto* childListener = child->AddComponent<BreakListener>();
    Physics::Simulate(kStep);
    EXPECT_EQ(listener->forces.size(), 1u);
    EXPECT_TRUE(childListener->forces.empty());
    EXPECT_TRUE(joint->IsDestroyRequested());
    // Broken once: the joint waiting for its destruction holds nothing and is not told again.
    Physics::Simulate(kStep);
    EXPECT_EQ(listener->forces.size(), 1u);
    EXPECT_LT(body->GetTransform()->GetPosition().y, 5.0f);
}

TEST_F(JointBreakTest, TheSameSceneBreaksInTheSameStepRunAfterRun)
{
    std::vector<int> stepsSeen;
    for (int run = 0; run < 2; ++run)
    {
        auto* joint = HeldBox<ConfigurableJoint>("Swing", true, 3.0f);
        joint->anchor = {-1.0f, 0.0f, 0.0f};
        joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
        // Swinging down from level, the pull on the pivot grows past 60 N on the way.
        joint->breakForce = 60.0f;
        int broke = -1;
        for (int i = 1; i <= 100 && broke < 0; ++i)
        {
            Physics::Simulate(kStep);
            if (!listener->steps.empty())
                broke = i;
        }
        stepsSeen.push_back(broke);
        Object::DestroyImmediate(body->GetGameObject());
    }
    EXPECT_GT(stepsSeen[0], 1);
    EXPECT_EQ(stepsSeen[0], stepsSeen[1]);
}

}  // namespace
}  // namespace engine
