// The spline paths' gym (`holms run --scene Gym_SplinePaths`): a fork whose branch sends Odile left and
// Cassor right, a portal at the end of the right path that sends Cassor on elsewhere, a bell marker that
// rings a state machine and lights a lamp, markers fed to animators, a hidden moment found by holding
// Odile near it, props pinned to a spline and Odile's gaze ahead on her path. The shipped script walks
// Odile to the hidden moment, lets go for two seconds, walks on, scrubs back and forwards again.

#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/fsm/StateMachine.h"
#include "engine/particles/ParticleSystem.h"
#include "splines/SplineObject.h"
#include "stagetime/paths/HoldMomentSplineMarker.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
using engine::Vector3;

constexpr int32_t kHint = -873179688;   // "Hint"
constexpr int32_t kVisited = 59715565;  // "Visited"
constexpr int32_t kNear = -719243729;   // "Near"

struct Place
{
    std::string spline;
    float offset = 0.0f;
    Vector3 position{0.0f};
};

Place PlaceOf(const test::TracedFrame& frame, size_t index)
{
    const auto& object = frame.line["objects"][index];
    const auto& position = object["position"];
    return Place{object["spline"].is_null() ? std::string() : object["spline"].get<std::string>(),
                 object["offset"].get<float>(),
                 Vector3(position[0].get<float>(), position[1].get<float>(), position[2].get<float>())};
}

TEST(GymSplinePaths, TheBranchSendsEachCharacterItsWayAndThePortalSendsCassorOn)
{
    const test::GymRun run = test::PlayGym("Gym_SplinePaths");
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    bool odileWentLeft = false;
    bool cassorWentRight = false;
    bool cassorArrived = false;
    for (const test::TracedFrame& frame : run.frames)
    {
        const Place odile = PlaceOf(frame, 0);
        const Place cassor = PlaceOf(frame, 1);
        EXPECT_NE(odile.spline, "Right") << "stage time " << frame.stageTime;
        EXPECT_NE(cassor.spline, "Left") << "stage time " << frame.stageTime;
        odileWentLeft = odileWentLeft || odile.spline == "Left";
        cassorWentRight = cassorWentRight || cassor.spline == "Right";
        if (cassor.spline == "Far")
        {
            // Sent on from the portal at the end of the right path to the arrival marker at 2 m.
            EXPECT_GE(cassor.offset, 2.0f);
            cassorArrived = true;
        }
        // Props pinned to the far spline, and Odile's gaze 2 m ahead on her way, a metre up and a third
        // of a metre further along her heading.
        EXPECT_LT(glm::length(frame.At("Pinned") - Vector3(5, 1, -10)), 2e-3f);
        EXPECT_LT(glm::length(frame.At("Bead") - Vector3(15, 0, -10)), 2e-3f);
        if (odile.spline == "Trunk" && odile.offset < 7.5f)
        {
            EXPECT_LT(glm::length(frame.At("OdileGaze") - Vector3(odile.offset + 2.33f, 1, 0)), 2e-3f)
                << "stage time " << frame.stageTime;
        }
        // The bell's lamp is lit while Odile stands in the bell's zone (5 m, 0.7 m either side).
        if (odile.spline == "Trunk" && std::abs(std::abs(odile.offset - 5.0f) - 0.7f) > 0.05f)
        {
            EXPECT_EQ(frame.Draws("BellLight"), std::abs(odile.offset - 5.0f) < 0.7f)
                << "stage time " << frame.stageTime;
        }
        if (HasFailure())
            return;
    }
    EXPECT_TRUE(odileWentLeft);
    EXPECT_TRUE(cassorWentRight);
    EXPECT_TRUE(cassorArrived);
}

class GymSplinePathsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadLevel("Gym_SplinePaths");
    }

    static engine::Animator* AnimatorOf(const char* name)
    {
        return engine::GameObject::Find(name)->GetComponent<engine::Animator>();
    }
    static float Odile()
    {
        return engine::GameObject::Find("Odile")->GetComponent<SplineObject>()->splineOffset();
    }
};

// Kept in the hidden moment's zone for a second and a half of real time, Odile finds it: the hint builds up
// on its animator and its particles play meanwhile. The bell rang once she entered its zone; its gauge
// shows how near the nearer character is; the landing gauge tells where she is against the direction
// on the left path.
TEST_F(GymSplinePathsInPlay, TheShippedScriptFindsTheHiddenMomentRingsTheBellAndFeedsTheGauges)
{
    auto* spot = engine::FindComponentsInLoadedScenes<HoldMomentSplineMarker>().front();
    auto* particles = engine::GameObject::Find("Spot")->GetComponent<engine::ParticleSystem>();
    int foundAt = -1;
    int enteredAt = -1;
    float highestHint = 0.0f;
    bool playedWhileHeld = false;
    bool rang = false;
    float nearest = 0.0f;
    bool before = false;
    bool between = false;
    bool after = false;
    PlayShippedScript("Gym_SplinePaths",
                      [&](int frame)
                      {
                          if (foundAt < 0 && spot->hasFound)
                              foundAt = frame;
                          if (enteredAt < 0 && Odile() >= 6.6f)
                              enteredAt = frame;
                          if (!spot->hasFound)
                          {
                              highestHint = std::max(highestHint, AnimatorOf("Spot")->GetFloat(kHint));
                              playedWhileHeld = playedWhileHeld || (frame > 130 && particles->IsPlaying());
                          }
                          rang = rang || engine::GameObject::Find("BellRope")
                                                 ->GetComponent<engine::StateMachine>()
                                                 ->GetActiveStateName() == "Rung";
                          nearest = std::max(nearest, AnimatorOf("BellGauge")->GetFloat(kNear));
                          const SplineObject* odile =
                              engine::GameObject::Find("Odile")->GetComponent<SplineObject>();
                          if (odile->spline()->GetGameObject()->GetName() == "Left")
                          {
                              const int visited = AnimatorOf("LandingGauge")->GetInteger(kVisited);
                              const float at = odile->splineOffset();
                              if (at < 3.9f)
                                  before = before || visited == -1;
                              else if (at > 4.1f && at < 5.9f)
                                  between = between || visited == 0;
                              else if (at > 6.1f)
                                  after = after || visited == 1;
                          }
                      });
    // The zone reaches from 6.6 m to 9.4 m; Odile is held at 8 m from frame 120.
    ASSERT_GT(enteredAt, 0);
    EXPECT_NEAR(foundAt - enteredAt, 90, 1) << "a second and a half in the zone";
    EXPECT_GT(highestHint, 0.9f);
    EXPECT_TRUE(playedWhileHeld);
    EXPECT_TRUE(rang);
    EXPECT_FLOAT_EQ(nearest, 1.0f);
    EXPECT_TRUE(before);
    EXPECT_TRUE(between);
    EXPECT_TRUE(after);
}

}  // namespace
}  // namespace holms
