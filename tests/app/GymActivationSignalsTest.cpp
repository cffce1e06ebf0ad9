// The activation signals' gym: Odile carries the lit lantern past light-phobic vines that retreat from it
// (a branch toggle and a state machine follow them, a spline area locks their look), a vine that colours
// its particles by the lantern's distance, a presence box that lights a lamp (its animator, a lamp that
// takes either signal, a state animator and a state machine follow) and wakes a small creature that hops
// in real time to its next resting point, a screen whose animation collects a light (a lamp follows the
// screen), a platform that drops once she has used it and gates her way back, and thorns whose block
// control shows a sign while they bar the way. Played by the game on its shipped script (the stick held
// forwards), and stepped frame by frame on it.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/fsm/StateMachine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "interaction/lightphobic/LightPhobicVines.h"
#include "stagetime/animation/SimpleStageTimeStateAnimator.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_ActivationSignals";
constexpr int kLast = 660;

using test::Spans;

TEST(GymActivationSignals, EachSignalReachesItsReceivers)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), static_cast<size_t>(kLast + 1));

    // Odile's lantern reaches the vines in frame 115 and leaves them in 206, she is in the presence box
    // from 199 to 258, the screen's light is collected in 300 and the thorns bar the way until 475 and
    // again from 566.
    const std::pair<const char*, Spans> receivers[] = {
        {"BranchLeaf", {{0, 114}, {206, kLast}}},  // shown while the vines grow
        {"VinesGoneFlag", {{115, kLast}}},         // a state machine told that they retreated
        {"LampA", {{199, 258}}},                   // lit by the presence box
        {"PresenceLight", {{199, 258}}},           // an object switched on by it
        {"LampB", {{0, 114}, {199, kLast}}},       // either the branch leaf or the lamp
        {"LampWatchFlag", {{199, kLast}}},         // a state machine told that the lamp went on
        {"CreatureAwakeFlag", {{229, 349}}},       // from its first hop to its rest
        {"Screen_Off", {{0, 299}}},                // the screen before its light is collected
        {"Screen_On", {{300, kLast}}},             // and after
        {"LampC", {{301, kLast}}},                 // on while the screen is
        {"ThornSign", {{0, 474}, {566, kLast}}},   // while the thorns block
    };
    for (const auto& [name, spans] : receivers)
        EXPECT_EQ(run.DrawnSpans(name), spans) << name;

    const std::pair<const char*, int> blocks[] = {
        {"vines retreated: Vines lift Blocker_Vines", 115},
        {"vines grew back: Vines set Blocker_Vines", 206},
        {"time block Gate_PlatformIn set", 329},      // the platform is used up as she passes its break point
        {"time block Gate_PlatformOut lifted", 329},  // and she may go back over it
        {"time block Blocker_Thorns lifted", 475},
        {"time block Blocker_Thorns set", 566},
    };
    for (const auto& [event, frame] : blocks)
        EXPECT_EQ(run.FirstEvent(event, 1), frame) << event;
}

TEST(GymActivationSignals, TheCreatureHopsOnceWhileOdileIsNearAndThePlatformDropsBehindHer)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_EQ(run.frames.size(), static_cast<size_t>(kLast + 1));
    const auto offset = [&](int frame, const char* name)
    {
        for (const nlohmann::json& object : run.frames[frame].line["objects"])
        {
            if (object["name"] == name)
                return object["offset"].get<float>();
        }
        ADD_FAILURE() << name << " is not traced in frame " << frame;
        return -1.0f;
    };

    // It rests at its first sitting time while stage time runs, stands up for half a second once woken,
    // hops at its own pace (two metres a second of its path) to the next one and rests there for good.
    EXPECT_EQ(offset(228, "Creature"), 0.0f);
    EXPECT_NEAR(offset(260, "Creature") - offset(240, "Creature"), 20.0f / 60.0f * 2.0f, 0.01f);
    EXPECT_NEAR(offset(330, "Creature"), 3.0f, 0.05f);
    EXPECT_EQ(offset(kLast, "Creature"), offset(330, "Creature"));

    // The platform's drop is scheduled for the moment she reaches its break point, and plays from there.
    EXPECT_EQ(run.frames[328].At("Platform").y, 0.0f);
    EXPECT_NEAR(offset(329, "Odile"), 16.0f, 0.01f);
    EXPECT_LT(run.frames[335].At("Platform").y, 0.0f);
    EXPECT_EQ(run.frames[400].At("Platform").y, -3.0f);
}

class GymActivationSignalsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
    static int32_t Hash(const char* name) { return engine::Animator::StringToHash(name); }
    static float Property(const char* object, const char* property)
    {
        return Find(object)->GetComponent<engine::Renderer>()->GetPropertyBlock().GetFloat(
            engine::Shader::PropertyToID(property));
    }
};

TEST_F(GymActivationSignalsInPlay, TheLampsAnimatorAndTheSignalFollowTheirSources)
{
    auto* lamp = Find("LampA")->GetComponent<engine::Animator>();
    auto* signal = Find("Signal")->GetComponent<SimpleStageTimeStateAnimator>();
    const struct
    {
        int frame;
        bool lampOn;
        int32_t signalState;
    } checks[] = {{190, false, 0}, {230, true, 1}, {290, false, 0}};
    for (const auto& check : checks)
    {
        PlayTo(check.frame);
        SCOPED_TRACE(check.frame);
        EXPECT_EQ(lamp->GetBool(Hash("On")), check.lampOn);
        EXPECT_EQ(lamp->GetCurrentAnimatorStateInfo(0).shortNameHash, Hash(check.lampOn ? "Lit" : "Off"));
        EXPECT_EQ(signal->playingState, check.signalState);
    }
}

TEST_F(GymActivationSignalsInPlay, TheLockedVinesKeepTheirLookAfterTheLightHasGone)
{
    auto* vines = Find("Growth")->GetComponent<LightPhobicVines>();
    PlayTo(180);
    EXPECT_FALSE(vines->isLocked);
    EXPECT_NEAR(Property("Growth", "_Receded"), 1.0f, 0.01f) << "receded from the lantern";
    EXPECT_EQ(Property("Growth", "_Solid"), 0.0f);
    // Past the frame in which the lantern left them (206), inside the locking area.
    PlayTo(240);
    EXPECT_TRUE(vines->isLocked);
    EXPECT_TRUE(vines->isNearLight) << "kept from before the lock";
    EXPECT_NEAR(Property("Growth", "_Receded"), 1.0f, 0.01f);
    EXPECT_NEAR(Property("Growth", "_Solid"), 1.0f, 0.02f) << "solidified";
    PlayTo(300);
    EXPECT_FALSE(vines->isLocked);
    EXPECT_LT(Property("Growth", "_Receded"), 0.02f) << "grown back";
    EXPECT_LT(Property("Growth", "_Solid"), 0.02f);
}

TEST_F(GymActivationSignalsInPlay, TheCreepersParticlesRedden)
{
    auto* particles = Find("Creepers")->GetComponent<engine::ParticleSystem>();
    const auto meanRed = [&]
    {
        const std::vector<engine::Particle> all = particles->GetParticles();
        float sum = 0.0f;
        for (const engine::Particle& particle : all)
            sum += particle.startColor.r;
        return all.empty() ? -1.0f : sum / static_cast<float>(all.size());
    };
    // Blue beyond four metres of the lantern, red at two.
    PlayTo(15);
    EXPECT_EQ(meanRed(), 0.0f);
    PlayTo(95);
    EXPECT_GT(meanRed(), 150.0f) << "the lantern passes nearest";
    PlayTo(250);
    EXPECT_EQ(meanRed(), 0.0f);
    EXPECT_EQ(Property("Creepers", "_Receded"), 0.75f) << "its visibility, set by content";
}

TEST_F(GymActivationSignalsInPlay, TheCreaturesStateMachineHearsEachChangeOfItsState)
{
    auto* mood = Find("Creature")->GetComponent<engine::StateMachine>();
    std::vector<std::pair<int, std::string>> changes;
    for (int frame = 1; frame <= 400; ++frame)
    {
        PlayTo(frame);
        const std::string state = mood->GetActiveStateName();
        if (changes.empty() || changes.back().second != state)
            changes.emplace_back(frame, state);
    }
    // Frame N here is frame N - 1 of the trace. Woken by the presence box, it stands up for half a second and
    // hops; Odile has left the box by the hop's end, so it sits down (half a second) and rests.
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "Resting"}, {200, "Waking"}, {230, "Awake"}, {321, "Tiring"}, {351, "Resting"}};
    EXPECT_EQ(changes, expected);
}

}  // namespace
}  // namespace holms
