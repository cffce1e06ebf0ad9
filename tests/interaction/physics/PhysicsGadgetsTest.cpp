/*
 * Checks small physics components by turning their settings into velocities, masses and positions
 * that can be worked out by hand. Some tests call a component's Update themselves and then
 * simulate one fixed physics step, which keeps the arithmetic exact; others run whole frames with
 * Step. Forces asked for in an update do not move a body until the next simulation, so the
 * velocity is read after that. The rope and boat tests switch play mode off first and call the
 * editor hooks directly.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "app/GameTypes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "foundation/behaviours/CentralUpdateManager.h"
#include "interaction/effects/NoiseWander.h"
#include "interaction/physics/AddExplosiveForce.h"
#include "interaction/physics/ApplyForceToObject.h"
#include "interaction/physics/ApplyPullForce.h"
#include "interaction/physics/AutoAttachBoatRope.h"
#include "interaction/physics/BeachBall.h"
#include "interaction/physics/MassFromPhysicMaterial.h"
#include "interaction/physics/QuickRope.h"
#include "stagetime/animation/MimicTransform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::Vector3;
// A force F on mass m adds F / m × 0.02 to the velocity in one of these steps, while an impulse
// adds its full value divided by m.
constexpr float kStep = 0.02f;

class PhysicsGadgetsTest : public EngineTest
{
protected:
    // Gravity is off so that any velocity comes from the component under test. The box collider
    // gives the body a shape that a blast can find.
    static engine::Rigidbody* FloatingBody(const char* name, const Vector3& position, float mass = 1.0f)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        object->AddComponent<engine::BoxCollider>();
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->mass = mass;
        return body;
    }
};

TEST_F(PhysicsGadgetsTest, AnImmediatePushIsOneImpulseAtTheApplicationPoint)
{
    engine::Rigidbody* body = FloatingBody("Ball", {0.0f, 0.0f, 0.0f}, 2.0f);
    auto* push = body->GetGameObject()->AddComponent<ApplyForceToObject>();
    push->immediate = true;
    push->forceStrength = 4.0f;
    // The flag is a request that Update uses up: it is cleared on the way, so one activation gives
    // one push.
    push->Activate = true;
    push->Update();
    EXPECT_FALSE(push->Activate);
    // The test sets no target, so the component has found the body on its own object.
    EXPECT_EQ(push->target.Get(), body);
    engine::Physics::Simulate(kStep);
    EXPECT_NEAR(body->GetVelocity().y, 2.0f, 1e-5f);  // 4 N s on 2 kg
    // A second step adds nothing, because the impulse was spent in the first and no gravity acts.
    engine::Physics::Simulate(kStep);
    EXPECT_NEAR(body->GetVelocity().y, 2.0f, 1e-5f);
}

TEST_F(PhysicsGadgetsTest, ATimedPushFallsFromItsStrengthToNothingOverItsDurationEachTimeItIsActivated)
{
    engine::Rigidbody* body = FloatingBody("Ball", {0.0f, 0.0f, 0.0f});
    auto* push = body->GetGameObject()->AddComponent<ApplyForceToObject>();
    // A third of 10 N is the mean force on 1 kg. The 30 forces act for 0.02 s each, 0.6 s in all,
    // which gives about 2.0 m/s. Were they spread over the real half second it would be about 1.67
    // m/s, outside the tolerance of 0.15.
    push->forceStrength = 10.0f;
    push->duration = 0.5f;
    for (int activation = 0; activation < 2; ++activation)
    {
        SCOPED_TRACE(activation);
        // Cleared so that the second activation is measured on its own and not on top of the
        // first.
        body->SetVelocity(Vector3(0.0f));
        push->Activate = true;
        int frames = 0;
        // This step takes up the request and makes the push active, so the loop has something to
        // wait for. The limit of 100 frames keeps a push that never ends from hanging the test.
        Step();
        while (push->isActive && frames < 100)
        {
            Step();
            ++frames;
        }
        // Half a second of 60 frames a second; the push starts from timer 0 every time.
        EXPECT_NEAR(frames, 30, 1);
        EXPECT_GE(push->timer, 0.5f);
        // The default curve falls from 1 to 0 with a third of the full push under it. Forces asked every
        // frame all act at the next fixed step, as the engine's forces do: 30 frames × 0.02 s.
        EXPECT_NEAR(body->GetVelocity().y, 10.0f / 3.0f * 30.0f * kStep, 0.15f);
    }
    // Ticking with no time passed never loops forever.
    push->timer = 0.0f;
    EXPECT_TRUE(push->Tick(0.0f));
}

TEST_F(PhysicsGadgetsTest, ThePushPointAndDirectionBlendTowardsTheReferenceTransform)
{
    auto* push = engine::GameObject::Create("Push")->AddComponent<ApplyForceToObject>();
    push->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    // The length of 2 matters: the blended direction below must keep it while turning.
    push->forceDirection = {0.0f, 2.0f, 0.0f};
    Vector3 point;
    Vector3 direction;
    // Without a reference transform the push acts at the object's own position, along its own
    // direction.
    push->GetForce(point, direction);
    EXPECT_EQ(point, Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(direction, Vector3(0.0f, 2.0f, 0.0f));

    engine::Transform* reference = engine::GameObject::Create("Ref")->GetTransform();
    push->useTransformRotation = reference;
    // The reference stands at the origin, so a position weight of 0.5 gives the midpoint, x = 5. A
    // direction weight of 1 drops the upward direction altogether and points from the reference to
    // the object, still with length 2.
    push->positionFromTransform = 0.5f;
    push->directionFromTransform = 1.0f;
    push->GetForce(point, direction);
    EXPECT_EQ(point, Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_NEAR(glm::length(direction - Vector3(2.0f, 0.0f, 0.0f)), 0.0f, 1e-6f);  // away from the reference
}

TEST_F(PhysicsGadgetsTest, APullGrowsWithTheDistanceToItsTarget)
{
    engine::Rigidbody* body = FloatingBody("Ball", {0.0f, 0.0f, 0.0f}, 2.0f);
    auto* pull = body->GetGameObject()->AddComponent<ApplyPullForce>();
    pull->Update();  // no target: nothing
    engine::Physics::Simulate(kStep);
    EXPECT_EQ(body->GetVelocity(), Vector3(0.0f));
    pull->attractedTo = engine::GameObject::Create("Magnet");
    // The pull is proportional to this distance, so moving the magnet changes the force as well as
    // the direction.
    pull->attractedTo->GetTransform()->SetPosition({2.0f, 0.0f, 0.0f});
    pull->Update();
    engine::Physics::Simulate(kStep);
    // A factor of 5 times 2 m gives 10 N, which on 2 kg for 0.02 s makes 0.1 m/s.
    EXPECT_NEAR(body->GetVelocity().x, 5.0f * 2.0f / 2.0f * kStep, 1e-6f);
}

TEST_F(PhysicsGadgetsTest, AnExplosionBlastsTheBodiesInItsSphereAndBreaksTheirJoints)
{
    engine::Rigidbody* nearBody = FloatingBody("Near", {2.0f, 0.0f, 0.0f}, 2.0f);
    nearBody->GetGameObject()->AddComponent<engine::FixedJoint>();
    engine::Rigidbody* farBody = FloatingBody("Far", {20.0f, 0.0f, 0.0f});
    engine::test::LogCapture log;
    engine::GameObject* bomb = engine::GameObject::Create("Bomb");
    // The blast goes off when its object becomes active, so the object stays inactive until the
    // radius and the settings are in place.
    bomb->SetActive(false);
    bomb->AddComponent<engine::SphereCollider>()->radius = 5.0f;
    auto* blast = bomb->AddComponent<AddExplosiveForce>();
    // A bit mask: shifting by 0 selects layer 0, where the test bodies are.
    blast->collideLayer = 1 << 0;
    blast->breakJointsFirst = true;
    // The power is multiplied by the body's mass, 10 × 2 = 20 at the centre, so the mass cancels
    // out again when the force becomes a velocity.
    blast->usePowerAsAMultipleOfMass = true;
    // Without lift the push stays along x, the line from the bomb to the near body.
    blast->upwardsModifier = 0.0f;
    bomb->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, " RIGIDBODY: explode + Near")) << log.Describe();
    // The joint is already gone before the simulation runs, so it cannot hold the body back when
    // the blast acts.
    EXPECT_EQ(nearBody->GetComponent<engine::FixedJoint>(), nullptr);
    engine::Physics::Simulate(kStep);
    // 10 × mass at the centre, falling off linearly to the radius: 20 × 0.6 on 2 kg.
    EXPECT_NEAR(nearBody->GetVelocity().x, 6.0f, 1e-4f);
    // At 20 m this body lies outside the 5 m sphere and gets no push at all.
    EXPECT_EQ(farBody->GetVelocity(), Vector3(0.0f));
}

TEST_F(PhysicsGadgetsTest, DensitiesAreFoundByTheFirstNameThatMatches)
{
    auto* tool = engine::GameObject::Create("Props")->AddComponent<MassFromPhysicMaterial>();
    // Names match by the part they contain, so the order of the lookup decides when two would fit.
    // The lightweight concrete must be tried before plain concrete, or it would get 2240, and
    // IronWood must come out as wood. Concrete_Wall shows that extra text after a known name does
    // no harm.
    const struct
    {
        const char* name;
        float density;
    } cases[] = {{"ConcreteLightWeight", 1560.0f},
                 {"Concrete_Wall", 2240.0f},
                 {"IronWood", 500.0f},
                 {"Metal", 7870.0f},
                 {"Cork", 225.0f},
                 {"Glass", 2600.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(tool->GetDensity(c.name), c.density);
    }
    engine::test::LogCapture log;
    // An unknown name is not an error: it falls back to the density of water and leaves a warning.
    EXPECT_FLOAT_EQ(tool->GetDensity("Marshmallow"), 1000.0f);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "No density value found for Marshmallow default density of water is used for mass "
                     "calculation."));
}

TEST_F(PhysicsGadgetsTest, MassesComeFromColliderVolumesTimesDensity)
{
    // Capturing starts before the tool is added, since the warning about the body without
    // colliders is logged at that moment.
    engine::test::LogCapture log;
    engine::GameObject* root = engine::GameObject::Create("Props");
    engine::GameObject* crate = engine::GameObject::Create("Crate", root->GetTransform());
    crate->AddComponent<engine::BoxCollider>();
    engine::Rigidbody* crateBody = crate->AddComponent<engine::Rigidbody>();
    engine::GameObject* ball = engine::GameObject::Create("Ball", root->GetTransform());
    ball->AddComponent<engine::SphereCollider>()->radius = 1.0f;
    engine::Rigidbody* ballBody = ball->AddComponent<engine::Rigidbody>();
    engine::GameObject* empty = engine::GameObject::Create("Empty", root->GetTransform());
    empty->AddComponent<engine::Rigidbody>();
    // Added last because it looks through its children for bodies as it is created; the crate, the
    // ball and the empty body must already be there.
    auto* tool = root->AddComponent<MassFromPhysicMaterial>();
    tool->GlobalMassMultiplier = 2.0f;
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "Rigidbody found on Empty with no self or child colliders attached. Mass will not be "
                     "calculated for this rigidbody."))
        << log.Describe();

    // The unit box holds 1 m³, so water at 1000 and a multiplier of 2 give 2000. The ball of
    // radius 1 holds 4/3 pi, about 4.18879 m³, and comes to about 8377.6.
    tool->CalcMass(MaterialEnums::Water);
    EXPECT_FLOAT_EQ(crateBody->mass, 2000.0f);
    EXPECT_NEAR(ballBody->mass, 2.0f * 4188.79f, 0.05f);

    // By each collider's own material: the box is wood, the ball has none (water, with a warning).
    engine::PhysicMaterial wood;
    wood.SetName("Wood_Planks");
    crate->GetComponent<engine::BoxCollider>()->sharedMaterial = &wood;
    // Recalculating replaces the earlier masses. Wood at 500 for 1 m³, times the multiplier of 2,
    // gives 1000 for the crate.
    tool->CalcMass(MaterialEnums::PhysicMaterial);
    EXPECT_FLOAT_EQ(crateBody->mass, 1000.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "No physic material applied on Props default density of water is used for mass "
                             "calculation."));

    // A capsule and a closed mesh: 4/3 pi r^3 + h pi r^2, and the mesh's enclosed volume.
    engine::CapsuleCollider capsuleShape;
    capsuleShape.radius = 0.5f;
    capsuleShape.height = 2.0f;
    EXPECT_NEAR(tool->GetVolume(capsuleShape), 4.1887903f * 0.125f + 2.0f * 3.14159265f * 0.25f, 1e-5f);
    engine::Mesh tetra;
    tetra.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // The mesh volume is a sum of signed tetrahedra between the origin and the triangles. Faces
    // that pass through the origin add 0 and can be left out, and this one adds 1/6, a sixth of
    // the product of three unit edges.
    tetra.triangles = {1, 2, 3};  // the one face not through the origin
    engine::MeshCollider meshShape;
    meshShape.sharedMesh = &tetra;
    EXPECT_NEAR(tool->GetVolume(meshShape), 1.0f / 6.0f, 1e-6f);
}

TEST_F(PhysicsGadgetsTest, AQuickRopeSagsBetweenItsEndsAndLinksEveryNodeToTheNext)
{
    // The layout is made by the editor update, so play mode is off until the rope has been built.
    engine::Application::SetIsPlaying(false);
    auto* rope = engine::GameObject::Create("Rope")->AddComponent<QuickRope>();
    for (int i = 0; i < 5; ++i)
    {
        engine::Transform* node =
            engine::GameObject::Create("Node" + std::to_string(i), rope->GetTransform())->GetTransform();
        // The first four nodes are piled up at the start and the last is 4 m away, so any sag in
        // the middle must come from the rope's own layout.
        node->SetLocalPosition({float(i == 4 ? 4 : 0), 0.0f, 0.0f});
        rope->nodes.emplace_back(node);
    }
    rope->distance = 0.5f;
    rope->EditorUpdate();
    // The inner nodes hang below the line between the ends and have to be free bodies under
    // gravity, or the rope could not swing.
    for (int i = 1; i < 4; ++i)
    {
        EXPECT_LT(rope->nodes[size_t(i)]->GetLocalPosition().y, 0.0f) << i;
        engine::Rigidbody* body = rope->nodes[size_t(i)]->GetGameObject()->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->useGravity);
        EXPECT_FALSE(body->isKinematic);
    }
    EXPECT_EQ(rope->nodes[0]->GetLocalPosition(), Vector3(0.0f));
    // The end node is kinematic, which holds it in place while the free nodes hang from it.
    EXPECT_TRUE(rope->nodes[4]->GetGameObject()->GetComponent<engine::Rigidbody>()->isKinematic);
    // Five nodes need four joints. A joint sits on the earlier node and points to the body of the
    // later one, so the last node has none.
    for (int i = 0; i < 4; ++i)
    {
        auto* joint = rope->nodes[size_t(i)]->GetGameObject()->GetComponent<engine::ConfigurableJoint>();
        ASSERT_NE(joint, nullptr);
        EXPECT_EQ(joint->connectedBody.Get(),
                  rope->nodes[size_t(i + 1)]->GetGameObject()->GetComponent<engine::Rigidbody>());
        // With this axis locked the joint does not stretch, which the length check at the end
        // relies on.
        EXPECT_EQ(joint->xMotion, engine::ConfigurableJointMotion::Locked);
    }
    EXPECT_EQ(rope->nodes[4]->GetGameObject()->GetComponent<engine::ConfigurableJoint>(), nullptr);

    // Two nodes only: bodies and one joint.
    auto* shortRope = engine::GameObject::Create("Short")->AddComponent<QuickRope>();
    // With two nodes there is nothing in between to lay out, yet the bodies and the link must
    // still be made.
    shortRope->nodes = {engine::GameObject::Create("A")->GetTransform(),
                        engine::GameObject::Create("B")->GetTransform()};
    shortRope->EditorUpdate();
    EXPECT_NE(shortRope->nodes[1]->GetGameObject()->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(shortRope->nodes[0]->GetGameObject()->GetComponent<engine::ConfigurableJoint>(), nullptr);

    // The rope then hangs in the world: the links keep their length as it swings.
    engine::Application::SetIsPlaying(true);
    // The length is measured between two inner nodes, both free to move. Fifty steps of 0.02 s let
    // the rope swing for one second before it is measured again.
    const float before = glm::length(rope->nodes[2]->GetPosition() - rope->nodes[1]->GetPosition());
    for (int i = 0; i < 50; ++i)
        engine::Physics::Simulate(kStep);
    const float after = glm::length(rope->nodes[2]->GetPosition() - rope->nodes[1]->GetPosition());
    EXPECT_NEAR(after, before, 0.1f);
}

TEST_F(PhysicsGadgetsTest, TheBoatRopeHooksOntoANearbyAttachPoint)
{
    engine::Application::SetIsPlaying(false);
    engine::GameObject* boat = engine::GameObject::Create("Boat");
    engine::GameObject* end = engine::GameObject::Create("RopeEnd", boat->GetTransform());
    auto* mimic = end->AddComponent<MimicTransform>();
    // The hook shares its object with the mimic and is given neither the mimic nor the attach
    // point; it has to find both itself.
    auto* hook = end->AddComponent<AutoAttachBoatRope>();
    engine::GameObject* point = engine::GameObject::Create("Rope_AttachPoint");
    // The limit lies somewhere between the two distances tried here: 3 m is refused and 1.5 m
    // accepted.
    point->GetTransform()->SetPosition({3.0f, 0.0f, 0.0f});
    hook->EditorEnable();
    EXPECT_EQ(mimic->target.Get(), nullptr);  // too far
    point->GetTransform()->SetPosition({1.5f, 0.0f, 0.0f});
    // The search runs when the hook is enabled, so it has to be called again after the point has
    // moved.
    hook->EditorEnable();
    EXPECT_EQ(hook->transformMimic.Get(), mimic);
    EXPECT_EQ(mimic->target.Get(), point->GetTransform());
}

TEST_F(PhysicsGadgetsTest, NoiseWanderStaysAroundItsPoseAndRunsLateOnACamera)
{
    // The manager comes first because the wandering components get their updates through it.
    engine::GameObject::Create("Central")->AddComponent<CentralUpdateManager>();
    auto* still = engine::GameObject::Create("Still")->AddComponent<NoiseWander>();
    // An effect of zero on all axes must leave the pose exactly as it was set, with no drift from
    // the noise.
    still->transformEffect = Vector3(0.0f);
    still->GetTransform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    auto* jiggle = engine::GameObject::Create("Jiggle")->AddComponent<NoiseWander>();
    jiggle->GetTransform()->SetLocalPosition({5.0f, 0.0f, 0.0f});
    engine::GameObject* cameraObject = engine::GameObject::Create("Cam");
    // The camera on the same object is what makes this wanderer run in the late update; the plain
    // one runs in the normal update.
    cameraObject->AddComponent<engine::Camera>();
    auto* onCamera = cameraObject->AddComponent<NoiseWander>();
    EXPECT_EQ(onCamera->updateType(), CentralUpdatedBehaviour::UpdateType::LateUpdate);
    EXPECT_EQ(jiggle->updateType(), CentralUpdatedBehaviour::UpdateType::Update);
    bool moved = false;
    for (int i = 0; i < 120; ++i)
    {
        Step();
        const Vector3 p = jiggle->GetTransform()->GetLocalPosition();
        // The offset is taken from the starting pose and not from the last frame, so it stays
        // within 1 m per axis however long it runs.
        EXPECT_LE(std::abs(p.x - 5.0f), 1.0f + 1e-5f);
        EXPECT_LE(std::abs(p.y), 1.0f + 1e-5f);
        moved = moved || p != Vector3(5.0f, 0.0f, 0.0f);
    }
    // The bounds alone would also hold for an object that never moved, so movement is checked
    // separately.
    EXPECT_TRUE(moved);
    EXPECT_EQ(still->GetTransform()->GetLocalPosition(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(PhysicsGadgetsTest, TheBeachBallsAnimationEventsReachIt)
{
    // Messages are sent by method name, so the game's types are registered before the first one
    // goes out.
    holms::app::RegisterGameTypes();
    engine::GameObject* prop = engine::GameObject::Create("BeachBallProp");
    auto* beachBall = prop->AddComponent<BeachBall>();
    beachBall->beachBallObject = engine::GameObject::Create("Ball", prop->GetTransform());
    // The result counts the receivers, so 1 shows that the name was found on the component.
    EXPECT_EQ(engine::Messages::Send(prop, "DisableBeachBall"), 1);
    // Just the child ball is hidden. The prop stays active and can still receive the messages that
    // follow.
    EXPECT_FALSE(beachBall->beachBallObject->GetActiveSelf());
    // A hidden ball makes no sound.
    EXPECT_EQ(engine::Messages::Send(prop, "PlaySpraySFX"), 1);
    // The message still counts as received; with the ball hidden, its handler just has nothing to
    // play.
    EXPECT_EQ(engine::Messages::Send(prop, "PlayRollSFX"), 1);
}

}  // namespace
}  // namespace holms
