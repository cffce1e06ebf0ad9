/*
 * Checks how a lightning chain turns one lerp value into strikes and a hum, and how a build-up
 * component watches such chains and sends events. Tests set the value of the main chain and step
 * frames; the build-up reads it once a frame, drives the alternative and decoration chains and
 * signals through state machines. Listener machines count those signals in an int owned by the
 * test. Frames are a sixtieth of a second, so the step counts stand for times.
 */
#include "interaction/effects/Lightning.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneManager.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
// Counts entries into a state. The pointer has to be set before the state is first entered, as
// OnEnter dereferences it without a check, and the int behind it must outlive the machine.
class CountEntry : public engine::FsmStateAction
{
public:
    void OnEnter() override
    {
        ++*count;
        Finish();
    }
    int* count = nullptr;
};

class LightningTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = engine::SceneManager::CreateScene("Level");
    }

    LightningChain* MakeChain(const char* name)
    {
        auto* chain = engine::GameObject::Create(name, scene)->AddComponent<LightningChain>();
        // Every chain starts dark, so whatever lights up later comes from the value the test sets.
        chain->SetLerpValue(0.0f);
        return chain;
    }

    /// A machine that counts the times it hears `eventName`.
    engine::StateMachine* Listen(const std::string& eventName, int& count)
    {
        auto* machine = engine::GameObject::Create("Listener", scene)->AddComponent<engine::StateMachine>();
        machine->startState = "Idle";
        machine->AddState("Idle");
        machine->AddState("Heard");
        machine->AddAction<CountEntry>("Heard")->count = &count;
        // A global transition is taken from whichever state is current, including Heard itself, so
        // a repeated event enters the state again and is counted again.
        machine->AddGlobalTransition(eventName, "Heard");
        return machine;
    }

    engine::Scene scene;
};

TEST_F(LightningTest, StrikesGrowOneAfterAnotherThroughTheirRanges)
{
    auto* chain = MakeChain("Chain");
    chain->lerpProperties.push_back(LerpMaterialBlockProperty("_Grow", 0.0f, 1.0f));
    chain->startOffset = 0.25f;
    engine::MeshRenderer* renderers[2];
    for (int i = 0; i < 2; ++i)
    {
        renderers[i] = engine::GameObject::Create("Strike", scene)->AddComponent<engine::MeshRenderer>();
        LightningChain::LightningChild child;
        child.renderer.Reset(renderers[i]);
        child.range = i == 0 ? FloatRange(0.0f, 0.5f) : FloatRange(0.5f, 1.0f);
        chain->strikes.push_back(child);
    }
    // 0.75 is past the end of the first range, so that strike is clamped to 1. In the second range
    // it lies at (0.75 − 0.5) / 0.5 = 0.5.
    chain->SetLerpValue(0.75f);
    Step();
    const int grow = engine::Shader::PropertyToID("_Grow");
    const int start = engine::Shader::PropertyToID("_StartPoint");
    EXPECT_FLOAT_EQ(renderers[0]->GetPropertyBlock().GetFloat(grow), 1.0f);
    EXPECT_FLOAT_EQ(renderers[1]->GetPropertyBlock().GetFloat(grow), 0.5f);
    EXPECT_FLOAT_EQ(renderers[1]->GetPropertyBlock().GetFloat(start), 0.25f);
}

TEST_F(LightningTest, TheHumOpensWithTheLightningAndStopsOnceItsCutoffHasClosed)
{
    auto clip = std::make_unique<engine::AudioClip>("hum", 100000, 1000);
    engine::SoundBank::CreateSoundGroup("LightningHold", {{"1", clip.get()}});
    auto* chain = MakeChain("Chain");
    Step(2);
    EXPECT_FALSE(chain->IsHumming());
    chain->SetLerpValue(1.0f);
    Step();
    ASSERT_TRUE(chain->IsHumming());
    EXPECT_NEAR(chain->CurrentFrequency(), 10000.0f, 1e-2f);
    // Above 1 the target is 0: the cutoff closes at 22000 Hz a second, so within half a second.
    chain->SetLerpValue(1.5f);
    Step();
    EXPECT_TRUE(chain->IsHumming());
    // One frame of closing takes off 22000 / 60, about 367 Hz, which leaves about 9633 Hz.
    EXPECT_NEAR(chain->CurrentFrequency(), 10000.0f - 22000.0f / 60.0f, 1.0f);
    // From 10000 Hz the cutoff needs about 0.45 s, or 28 frames, to reach 0. With the frame
    // already stepped, 31 have passed.
    Step(30);
    EXPECT_FALSE(chain->IsHumming());
}

TEST_F(LightningTest, TheBuildUpStrikesOnceAfterItsTimeInTheHotRangeAndRearmsOnLeaving)
{
    auto* main = MakeChain("Main");
    auto* alt = MakeChain("Alt");
    auto* buildup = engine::GameObject::Create("Buildup", scene)->AddComponent<LightningBuildup>();
    buildup->mainLightning.Reset(main);
    buildup->altLightning.Reset(alt);
    buildup->resetAltStrike = true;
    int strikes = 0;
    auto* machine = Listen("LIGHTNING_STIKE", strikes);
    buildup->sendEventToFSM.Reset(machine);
    // 0.6 lies in the hot range. Half the build-up after 120 frames means about 240 frames for all
    // of it, so the strike falls within the next 125.
    main->SetLerpValue(0.6f);
    Step(120);  // two seconds: half built
    EXPECT_NEAR(alt->lerpValue(), 0.5f, 0.02f);
    EXPECT_NEAR(main->jitterLerp(), alt->lerpValue(), 1e-5f);
    Step(125);
    EXPECT_EQ(strikes, 1);
    EXPECT_TRUE(buildup->didStrike);
    Step(10);
    // With resetAltStrike set, the alternative chain goes back to 0 after the strike.
    EXPECT_FLOAT_EQ(alt->lerpValue(), 0.0f);
    // 300 frames are longer than a whole build-up, so a second strike would have shown by now if
    // didStrike did not hold it back.
    Step(300);
    EXPECT_EQ(strikes, 1) << "a build-up in the hot range strikes once";
    // 0.9 is outside the hot range, and one frame there clears didStrike. The next 250 frames at
    // 0.6 then cover a full build-up again.
    main->SetLerpValue(0.9f);
    Step();
    EXPECT_FALSE(buildup->didStrike);
    main->SetLerpValue(0.6f);
    Step(250);
    EXPECT_EQ(strikes, 2);
}

TEST_F(LightningTest, TheGlobalEventFiresOnceEachTimeTheMainLightningReachesOne)
{
    auto* main = MakeChain("Main");
    auto* deco = MakeChain("Deco");
    auto* buildup = engine::GameObject::Create("Buildup", scene)->AddComponent<LightningBuildup>();
    buildup->mainLightning.Reset(main);
    buildup->decoLightning.Reset(deco);
    buildup->rangeToBuildDecoStrike = FloatRange(0.0f, 0.9f);
    int effects = 0;
    // The listener is not handed to the build-up, unlike in the strike test, so it can hear this
    // event only if it is sent to all machines.
    Listen("LIGHTNING_EFFECT", effects);
    main->SetLerpValue(0.7f);
    Step(60);
    // A second of blending towards 0.7 at a rate of one blend time a second.
    const float built = deco->lerpValue();
    // Blending at that rate covers about 1 − 1/e of the way in a second: 0.7 × 0.63 is about 0.44.
    EXPECT_GT(built, 0.4f);
    EXPECT_LT(built, 0.7f);
    main->SetLerpValue(1.0f);
    // The value stays at 1 for five frames and still gives one event, so it is the arrival that
    // counts and not the level.
    Step(5);
    EXPECT_EQ(effects, 1);
    // Outside its range the decoration fades out with its shorter off time.
    EXPECT_LT(deco->lerpValue(), built * 0.8f);
    main->SetLerpValue(0.85f);
    Step();
    main->SetLerpValue(1.0f);
    Step();
    EXPECT_EQ(effects, 1) << "0.85 is above the re-arming value";
    // 0.8 re-arms the event where 0.85 did not. Each dip needs a frame of its own, because a value
    // set and replaced between two steps is not seen.
    main->SetLerpValue(0.8f);
    Step();
    main->SetLerpValue(1.0f);
    Step();
    EXPECT_EQ(effects, 2);
}

}  // namespace
}  // namespace holms
