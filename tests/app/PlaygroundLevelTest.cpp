// The shipped physics playground: played by the game as `holms run --scene Holm_Playground` plays it, and
// stepped frame by frame on its input script and on its clock.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "app/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/physics/AddExplosiveForce.h"
#include "interaction/physics/AutoAttachBoatRope.h"
#include "interaction/physics/CollisionReporter.h"
#include "interaction/physics/PhysicsPropMarkers.h"
#include "interaction/physics/TestRigidBodiesInEditor.h"
#include "interaction/triggers/RealtimeVolumeTriggerTest.h"
#include "rendering/buoyancy/BouyancyTest.h"
#include "stagetime/animation/MimicTransform.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "tests/app/LevelInPlay.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace holms
{
namespace
{
namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vector3;

const fs::path kContent = fs::path(HOLMS_SOURCE_DIR) / "content";
constexpr int kScriptFrames = 721;

TEST(PlaygroundLevel, TheShippedInputRunsTheCartThroughTheLighterAndItsLanternIsLitOnce)
{
    const engine::test::TempFolder folder("holms-playground-test");
    app::Options options;
    options.command = app::Command::Run;
    options.scene = "Holm_Playground";
    options.contentDir = kContent.string();
    options.dataDir = (folder / "data").string();
    const app::RunReport report = app::RunGame(options);
    ASSERT_TRUE(report.error.empty()) << report.error;
    EXPECT_EQ(report.frames, kScriptFrames);
    const auto lit = std::count_if(report.events.begin(), report.events.end(),
                                   [](const std::string& event)
                                   { return event.find("lantern lit") != std::string::npos; });
    EXPECT_EQ(lit, 1) << app::DescribeRun(report);
}

class PlaygroundInPlay : public test::LevelInPlay
{
protected:
    void SetUp() override
    {
        LevelInPlay::SetUp();
        log.emplace();
        LoadLevel("Holm_Playground");
    }
    void TearDown() override
    {
        log.reset();
        LevelInPlay::TearDown();
    }

    static engine::Transform* Placed(const char* name) { return GameObject::Find(name)->GetTransform(); }
    static Lantern* TheLantern() { return engine::FindComponentsInLoadedScenes<Lantern>().front(); }
    static float CartX()
    {
        return engine::FindComponentsInLoadedScenes<StageTimeObjectController>()
            .front()
            ->GetTransform()
            ->GetPosition()
            .x;
    }

    std::optional<engine::test::LogCapture> log;
};

TEST_F(PlaygroundInPlay, OnTheShippedScriptEveryGadgetActs)
{
    // Where things were placed.
    const Vector3 charge = Placed("Charge")->GetPosition();
    std::vector<float> towerFromCharge;
    for (const char* crate : {"TowerCrate_1", "TowerCrate_2", "TowerCrate_3"})
        towerFromCharge.push_back(engine::Distance(Placed(crate)->GetPosition(), charge));
    const Vector3 dinghyStart = Placed("Dinghy")->GetPosition();

    // The charge went off as the level opened, ungluing the tower.
    for (const char* crate : {"TowerCrate_1", "TowerCrate_2", "TowerCrate_3"})
        EXPECT_TRUE(log->Contains(engine::LogLevel::Message, std::string(" RIGIDBODY: explode + ") + crate))
            << log->Describe();
    for (const char* crate : {"TowerCrate_2", "TowerCrate_3"})
        EXPECT_EQ(GameObject::Find(crate)->GetComponent<engine::FixedJoint>(), nullptr) << crate;

    PlayShippedScript("Holm_Playground");

    // The crates were thrown away from the charge, and each came down on the floor.
    for (size_t i = 0; i < 3; ++i)
    {
        const std::string name = "TowerCrate_" + std::to_string(i + 1);
        SCOPED_TRACE(name);
        const Vector3 at = Placed(name.c_str())->GetPosition();
        EXPECT_GT(engine::Distance(at, charge), towerFromCharge[i] + 0.5f);
        EXPECT_GT(at.y, 0.3f);
        EXPECT_LT(at.y, 1.5f);
    }

    // The weak lamp's link broke and it lies on the floor; the strong one still hangs from the beam.
    GameObject* weak = GameObject::Find("Lamp_Weak");
    GameObject* strong = GameObject::Find("Lamp_Strong");
    EXPECT_EQ(weak->GetComponent<engine::ConfigurableJoint>(), nullptr);
    EXPECT_NEAR(weak->GetTransform()->GetPosition().y, 0.25f, 0.05f);
    ASSERT_NE(strong->GetComponent<engine::ConfigurableJoint>(), nullptr);
    EXPECT_NEAR(engine::Distance(strong->GetTransform()->GetPosition(), Vector3(2.5f, 3.0f, 2.0f)), 1.0f,
                0.05f);

    // The dinghy came in to its mooring, its rope's end on its attach point all the way.
    EXPECT_LT(engine::Distance(Placed("Dinghy")->GetPosition(), Placed("Mooring")->GetPosition()), 0.2f);
    EXPECT_GT(engine::Distance(Placed("Dinghy")->GetPosition(), dinghyStart), 3.0f);
    EXPECT_LT(engine::Distance(Placed("RopeEnd")->GetPosition(), Placed("Rope_AttachPoint")->GetPosition()),
              1e-5f);

    // The cart rolled through the lighter and back, and its lantern was lit.
    EXPECT_TRUE(TheLantern()->IsLit());
    EXPECT_GT(CartX(), 4.5f);
}

TEST_F(PlaygroundInPlay, TheCartsLanternIsLitAsItRollsIntoTheLighterAndStaysLitWhenScrubbedBack)
{
    // The cart reaches the lighter's west face (x = 3.5) at stage time 6.75.
    JumpTo(6.5f);
    EXPECT_LT(CartX(), 3.5f);
    EXPECT_FALSE(TheLantern()->IsLit());
    JumpTo(6.9f);
    EXPECT_GT(CartX(), 3.5f);
    EXPECT_TRUE(TheLantern()->IsLit());
    JumpTo(2.0f);
    Step(10, kDt);
    EXPECT_TRUE(TheLantern()->IsLit());
}

TEST_F(PlaygroundInPlay, TheWeakLinkBreaksInTheFirstStepOfItsYankAndTheStrongOneHolds)
{
    speed->speed = 0.0f;
    GameObject* weak = GameObject::Find("Lamp_Weak");
    GameObject* strong = GameObject::Find("Lamp_Strong");
    ASSERT_NE(weak->GetComponent<engine::ConfigurableJoint>(), nullptr);
    // The yanks are asked in the first frames and act in the first fixed step: the weak link held the
    // lamp through it, broke, and was destroyed at the end of that frame.
    while (engine::Physics::GetSimulationCount() == 0)
    {
        ASSERT_NE(weak->GetComponent<engine::ConfigurableJoint>(), nullptr);
        Step(1, kDt);
    }
    ASSERT_EQ(engine::Physics::GetSimulationCount(), 1);
    EXPECT_EQ(weak->GetComponent<engine::ConfigurableJoint>(), nullptr);
    EXPECT_FLOAT_EQ(weak->GetTransform()->GetPosition().y, 2.0f);
    Step(60, kDt);
    EXPECT_NEAR(weak->GetTransform()->GetPosition().y, 0.25f, 1e-2f) << "dropped to the floor";
    EXPECT_NEAR(weak->GetTransform()->GetPosition().x, -0.5f, 1e-3f) << "straight down";
    ASSERT_NE(strong->GetComponent<engine::ConfigurableJoint>(), nullptr);
    EXPECT_LT(engine::Distance(strong->GetTransform()->GetPosition(), Vector3(2.5f, 2.0f, 2.0f)), 1e-2f);
    EXPECT_NE(weak->GetComponent<CollisionReporter>(), nullptr);
}

TEST_F(PlaygroundInPlay, TheToolsAndSettingsPropsLoadAsAuthored)
{
    Step(2, kDt);
    // The resting check pairs the crate on the floor with the floor, and the dinghy afloat with nothing.
    auto* resting = engine::FindComponentsInLoadedScenes<TestRigidBodiesInEditor>().front();
    const auto pairs = resting->GetAllCollisionPairs();
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].first->GetName(), "RestingCrate");
    EXPECT_EQ(pairs[0].second->GetName(), "Ground");

    auto* check = engine::FindComponentsInLoadedScenes<RealtimeVolumeTriggerTest>().front();
    EXPECT_NE(check->trigger.Get(), nullptr);
    ASSERT_EQ(check->listToTest.size(), 1u);
    EXPECT_NE(check->listToTest[0].Get(), nullptr);

    auto* hook = engine::FindComponentsInLoadedScenes<AutoAttachBoatRope>().front();
    EXPECT_EQ(hook->transformMimic->target.Get(), Placed("Rope_AttachPoint"));

    EXPECT_EQ(engine::FindComponentsInLoadedScenes<PopcornSim>().size(), 1u);
    auto* whenMoved = engine::FindComponentsInLoadedScenes<TriggerGravityWhenMoved>().front();
    EXPECT_FLOAT_EQ(whenMoved->moveAmount, 0.25f);
    EXPECT_EQ(whenMoved->body->GetName(), "LooseTile");
    EXPECT_EQ(whenMoved->myStartPos, Vector3(-3.5f, 0.4f, -4.0f));
    auto* whenBelow = engine::FindComponentsInLoadedScenes<TriggerGravityWhenObjectIsBelowMyY>().front();
    EXPECT_EQ(whenBelow->body->GetName(), "HangingFruit");
    EXPECT_EQ(whenBelow->checkObject->GetName(), "Cart");
    EXPECT_FLOAT_EQ(whenBelow->yOffset, -1.5f);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0) << log->Describe();
}

TEST_F(PlaygroundInPlay, ThePondsFloatsSitOnTheSampledWaterEveryFrame)
{
    auto* grid = engine::FindComponentsInLoadedScenes<BouyancyTest>().front();
    ASSERT_EQ(grid->tx.size(), 12u);
    EXPECT_EQ(grid->tx.front()->GetName(), "Float_000.000");
    EXPECT_EQ(grid->tx.back()->GetName(), "Float_002.003");
    ASSERT_NE(grid->worldBouyancy.oceanMaterial.Get(), nullptr);
    // Lifted by hand, every float is back on the water in the next frame.
    for (const engine::Ref<engine::Transform>& marker : grid->tx)
        marker->SetLocalPosition(marker->GetLocalPosition() + Vector3(0.0f, 0.5f, 0.0f));
    Step(1, kDt);
    for (const engine::Ref<engine::Transform>& marker : grid->tx)
    {
        const Vector3 local = marker->GetLocalPosition();
        Vector3 normal;
        const float water = grid->worldBouyancy.GetWaterHeight(Vector3(local.x, 0.0f, local.z), normal);
        EXPECT_FLOAT_EQ(local.y, water) << marker->GetName();
        EXPECT_LT(std::abs(local.y), 0.2f) << "within the waves' height";
    }
}

}  // namespace
}  // namespace holms
