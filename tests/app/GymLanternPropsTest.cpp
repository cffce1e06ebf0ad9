// The lantern props' gym: Odile carries the dark lantern past an obsolete extinguisher to a burning
// igniter that lights it, past mini flowers and a shy prop that answer the light, through a gated stretch
// that opens for the light, past two vacuums that suck it out (a cut-scene lights it again after the first
// and sends a glob into it after the second), over a light bridge that takes the light, and puts the
// lantern on a stand from which it snaps over to a jumper, which hides with it; a distant beacon answers a
// cut-scene, the end beacon has a mirror, and state machines watch the lantern, the igniter, the stand and
// the beacon. Played by the game on its shipped script, and stepped frame by frame on it.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "foundation/activation/ToggleRendererVisibility.h"
#include "interaction/lantern/Lantern.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Vector3;

constexpr const char* kGym = "Gym_LanternProps";

TEST(GymLanternProps, TheLanternGoesThroughEachPropInTurn)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), 1261u);

    // In this order, each in the frame given (or after the one before when none is given).
    const std::pair<const char*, int> road[] = {
        {"lantern starts with Odile", 0},
        {"lantern lit", 120},
        {"Odile used Igniter", 120},
        {"time block Gate_In lifted", -1},
        {"time block Gate_In set", -1},
        {"Odile used VacuumA", -1},
        {"lantern lost its light", -1},
        {"lantern lit", 480},
        {"Odile used VacuumB", -1},
        {"lantern lost its light", -1},
        {"lantern lit", 720},
        {"Odile used LightBridge", 880},
        {"lantern's light taken by LightBridge", -1},
        {"time block Bridge_Exit set", -1},
        {"Odile used Stand", 1110},
        {"lantern handed over from Stand to Jumper", 1110},
    };
    int at = 0;
    for (const auto& [part, frame] : road)
    {
        SCOPED_TRACE(part);
        const int found = run.FirstEvent(part, static_cast<size_t>(at));
        ASSERT_GE(found, at);
        if (frame >= 0)
        {
            EXPECT_EQ(found, frame);
        }
        at = found;
    }

    // The watchers' flags: the igniter burns from the start and the beacon is dark; the lantern was lit
    // and its light visibly arrived.
    for (const char* flag : {"BurningFlag", "DarkBeaconFlag"})
        EXPECT_TRUE(run.IsDrawnIn(2, flag)) << flag;
    EXPECT_FALSE(run.IsDrawnIn(100, "LitFlag"));
    EXPECT_TRUE(run.IsDrawnIn(130, "LitFlag"));
    EXPECT_TRUE(run.IsDrawnIn(400, "ArrivedFlag"));
    // A second after the snap the jumper hides, and the lantern it carries with it.
    for (const char* hidden : {"Jumper", "LanternBody"})
    {
        EXPECT_TRUE(run.IsDrawnIn(1150, hidden)) << hidden;
        EXPECT_FALSE(run.IsDrawnIn(1200, hidden)) << hidden;
    }
    // The beacon's mirror children stand where the beacon's top and light do.
    engine::test::ExpectNear(run.DrawnIn(10, "Beacon_Top(Mirror)").at(0).position, Vector3(46.0f, 3.0f, 1.5f),
                             1e-3f);
    engine::test::ExpectNear(run.DrawnIn(10, "Beacon_Light(Mirror)").at(0).position,
                             Vector3(46.0f, 4.0f, 1.5f), 1e-3f);
}

class GymLanternPropsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
    static bool Flag(const char* object, const char* parameter)
    {
        return Find(object)->GetComponent<engine::Animator>()->GetBool(
            engine::Animator::StringToHash(parameter));
    }
};

TEST_F(GymLanternPropsInPlay, TheAnimatorsShowTheHolderTheIgniterAndTheFlowers)
{
    PlayTo(60);
    EXPECT_TRUE(Flag("Odile", "HasLantern"));
    EXPECT_FALSE(Flag("Odile", "HasLight"));
    EXPECT_TRUE(Flag("Igniter", "Ignited"));
    EXPECT_FALSE(Flag("Mini_1", "NearLight"));
    EXPECT_FLOAT_EQ(Find("ShyProp")->GetTransform()->GetLocalScale().x, 1.0f);
    EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty()) << "the dark lantern passes the extinguisher";
    PlayTo(180);
    EXPECT_TRUE(Flag("Odile", "HasLight"));
    EXPECT_TRUE(Flag("Mini_1", "NearLight")) << "the lit lantern is within two metres";
    EXPECT_FALSE(Flag("Mini_2", "NearLight")) << "too far";
    EXPECT_LT(Find("ShyProp")->GetTransform()->GetLocalScale().x, 0.9f) << "it shrinks from the light";
    PlayTo(1120);
    EXPECT_FALSE(Flag("Odile", "HasLantern")) << "on the stand";
}

TEST_F(GymLanternPropsInPlay, TheDistantBeaconAnswersAndTheMagnetFollowsTheLantern)
{
    auto* beacon = Find("DistantBeacon")->GetComponent<engine::Animator>();
    PlayTo(230);
    EXPECT_NE(beacon->GetCurrentAnimatorStateInfo(0).shortNameHash,
              engine::Animator::StringToHash("Responding"));
    PlayTo(250);
    EXPECT_EQ(beacon->GetCurrentAnimatorStateInfo(0).shortNameHash,
              engine::Animator::StringToHash("Responding"))
        << "the cut-scene's pulse at four seconds";
    const Lantern* lantern = Find("Lantern")->GetComponent<Lantern>();
    PlayTo(300);
    // Eased over a quarter of a second, it trails the walking lantern by about a quarter second's walk.
    const Vector3 magnet = Find("Magnet")->GetTransform()->GetPosition();
    const Vector3 held = lantern->transform()->GetPosition();
    EXPECT_LT(magnet.x, held.x);
    EXPECT_LT(engine::Distance(magnet, held), 1.0f);
}

TEST_F(GymLanternPropsInPlay, TheJumpersHidingHidesTheLanternItCarries)
{
    auto* lanternLook = Find("LanternBody")->GetComponent<ToggleRendererVisibility>();
    PlayTo(1150);
    EXPECT_TRUE(lanternLook->isActivated());
    PlayTo(1200);
    EXPECT_FALSE(lanternLook->isActivated());
}

}  // namespace
}  // namespace holms
