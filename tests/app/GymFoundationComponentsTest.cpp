// The foundation components' gym (`holms run --scene Gym_FoundationComponents`): a lamp, a door and a
// flag switched by where a walker stands against a marker, signs of which only one shows, lights switched
// on together, watchers turning to the walker, transforms held at their defaults, a grid of tiles and an
// ornament made from blueprints, tagged objects, a keeper that outlives scene loads, animators fed by
// designer components, and a gate raised, held and raised again by the trigger and bools a cue's animation
// events send through a relay. The shipped script scrubs forwards to 15 s, back to 7.5 s and forwards
// again.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "foundation/editor/HashTagManager.h"
#include "foundation/scene/AnimatorComponents.h"
#include "foundation/scene/SurviveSceneLoads.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
using engine::Vector3;

constexpr float kMillimetre = 1.5e-3f;
constexpr int32_t kCount = -504907628;  // "Count"

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what, float stageTime)
{
    EXPECT_LT(glm::length(actual - expected), kMillimetre)
        << what << " at stage time " << stageTime << ": (" << actual.x << ", " << actual.y << ", " << actual.z
        << ") against (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// How far the gate has risen (along its forward, -z, from the world origin) after `seconds` of play:
// the cue's events raise it at 2 s, hold it down from 5 s and let it rise again from 8 s; nothing while
// within a few frames of a change. The cue plays in real time, whatever the scrubbing does.
std::optional<float> GateRise(float seconds)
{
    constexpr float kSlack = 0.05f;
    for (const float change : {2.0f, 5.0f, 8.0f})
    {
        if (std::abs(seconds - change) < kSlack)
            return std::nullopt;
    }
    if (seconds < 2.0f || (seconds > 5.0f && seconds < 8.0f))
        return 0.0f;
    return seconds < 5.0f ? seconds - 2.0f : seconds - 8.0f;
}

// A tip one metre out from a pivot turned towards a target on the ground.
Vector3 TipTowards(const Vector3& pivot, const Vector3& target)
{
    return pivot + glm::normalize(Vector3(target.x - pivot.x, 0.0f, target.z - pivot.z));
}

TEST(GymFoundationComponents, EveryFrameOfTheShippedRunShowsWhatTheWalkersPlaceSwitches)
{
    const test::GymRun run = test::PlayGym("Gym_FoundationComponents");
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), 901u);
    int inside = 0;
    int past = 0;
    int before = 0;
    for (const test::TracedFrame& frame : run.frames)
    {
        const float t = frame.stageTime;
        const auto& place = frame.line["objects"][0]["position"];
        const Vector3 walker(place[0].get<float>(), place[1].get<float>(), place[2].get<float>());
        const float fromRoom = std::abs(walker.x - 8.0f);
        // Fully inside the room marker (within a metre of it): the lamp is lit and the door there.
        if (fromRoom < 0.95f || fromRoom > 1.05f)
        {
            EXPECT_EQ(frame.Draws("LampBulb"), fromRoom < 1.0f) << "ToggleRendererVisibility at " << t;
            EXPECT_EQ(frame.Draws("Door"), fromRoom < 1.0f) << "SimpleActivatedSceneObject at " << t;
            inside += fromRoom < 1.0f ? 1 : 0;
        }
        // Past the marker: the flag is up, and with it the third sign instead of the first.
        if (std::abs(walker.x - 8.0f) > 0.05f)
        {
            const bool after = walker.x > 8.0f;
            EXPECT_EQ(frame.Draws("Flag"), after) << "SplinePositionSceneObjectActivator at " << t;
            EXPECT_EQ(frame.Draws("SignA"), !after) << "ToggleSceneObjectsWhileEnabled at " << t;
            EXPECT_EQ(frame.Draws("SignC"), after) << "OnlyOneActiveChild at " << t;
            past += after ? 1 : 0;
            before += after ? 0 : 1;
        }
        EXPECT_FALSE(frame.Draws("SignB"));
        EXPECT_TRUE(frame.Draws("LightA") && frame.Draws("LightB")) << "ToggleChildren at " << t;
        if (frame.frame > 0)  // both turn from their first frame on
        {
            ExpectNear(frame.At("WatcherTip"), TipTowards(Vector3(10, 0, 5), walker), "LookAtTransform", t);
            ExpectNear(frame.At("ListenerTip"), TipTowards(Vector3(5, 0, -5), walker),
                       "LookAtTransformListener", t);
        }
        ExpectNear(frame.At("StraightenedTip"), Vector3(0, 0, 9), "NormaliseRotation and NormaliseScale", t);
        ExpectNear(frame.At("Reset"), Vector3(3, 0, 8), "NormaliseTransform", t);
        EXPECT_FALSE(frame.Draws("Stray")) << "EnforceDefaultTransform removes a root in play";
        ExpectNear(frame.At("KeptChild"), Vector3(7, 0, 10), "EnforceDefaultTransform leaves a child in play",
                   t);
        for (int column = 0; column < 3; ++column)
        {
            for (int row = 0; row < 2; ++row)
                ExpectNear(frame.At("Tile (" + std::to_string(column) + "," + std::to_string(row) + ")"),
                           Vector3(8.9f + 1.1f * static_cast<float>(column),
                                   3.55f - 1.1f * static_cast<float>(row), 10),
                           "GridifyChildTransforms", t);
        }
        ExpectNear(frame.At("Ornament"), Vector3(14, 1, 10), "CreateSceneObjectOnTransform", t);
        ExpectNear(frame.At("Treadmill"), Vector3(0, 0, 2.0f * std::fmod(t, 1.0f)), "AnimatorTreadmill", t);
        // The animators step after the frame's renderers are placed: a frame shows the step before.
        const float seconds = static_cast<float>(frame.frame - 1) / 60.0f;
        if (const std::optional<float> rise = GateRise(seconds))
        {
            const Vector3 gate = frame.At("Gate");
            EXPECT_LT(glm::length(gate - Vector3(0, 0, -*rise)), 2e-3f)
                << "AnimatorSendTrigger at " << seconds << " s: the gate at " << gate.z << " against "
                << -*rise;
        }
        if (HasFailure())
            return;
    }
    EXPECT_GT(inside, 0);
    EXPECT_GT(past, 0);
    EXPECT_GT(before, 0);
}

class GymFoundationComponentsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadLevel("Gym_FoundationComponents");
        Step(2, kDt);
    }

    static engine::Animator* AnimatorOf(const char* name)
    {
        return engine::GameObject::Find(name)->GetComponent<engine::Animator>();
    }
};

// The tagged objects are registered under their engine tag's hash tag, and the level's view lists them.
TEST_F(GymFoundationComponentsInPlay, TaggedObjectsAreRegisteredAndTheLevelSeesThem)
{
    HashTagManager* tags = HashTagManager::instance();
    ASSERT_NE(tags, nullptr);
    const std::vector<engine::GameObject*> characters = tags->GetSceneObjectsWithTag("Character");
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0]->GetName(), "Walker");
    EXPECT_EQ(characters[1]->GetName(), "Helper");
    const auto* level = engine::GameObject::Find("Tags")->GetComponent<HashTagLevelData>();
    ASSERT_EQ(level->taggedObjects.size(), 1u);
    EXPECT_EQ(level->taggedObjects[0].tag, "CHARACTER");
    EXPECT_EQ(level->taggedObjects[0].objects.size(), 2u);
}

// The keeper lives in the scene that outlasts scene loads; the animators got their integers; the relay
// was pointed at its parent's animator.
TEST_F(GymFoundationComponentsInPlay, TheStartUpComponentsLeaveTheirMark)
{
    engine::GameObject* keeper =
        engine::FindComponentsInLoadedScenes<SurviveSceneLoads>().front()->GetGameObject();
    EXPECT_EQ(keeper->GetScene().GetName(), engine::SceneManager::kPersistentSceneName);
    EXPECT_EQ(AnimatorOf("IntCycle")->GetInteger(kCount), 5) << "the value at index 1";
    EXPECT_EQ(AnimatorOf("SetInt")->GetInteger(kCount), 4);
    const auto* relay = engine::GameObject::Find("Relay")->GetComponent<AnimatorSendTrigger>();
    EXPECT_EQ(relay->animator.Get(), AnimatorOf("Reveal"));
}

}  // namespace
}  // namespace holms
