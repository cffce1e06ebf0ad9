/*
 * Checks how standing still in a hold-moment zone turns real time into a hint, a progress value
 * and finally a single find, and how particles and sound follow along. Tests place the cart with
 * JumpTo, which sets the stage time, and then let real time pass with Step. The fixture counts the
 * marker's static events, and the expectations compare those counts with the marker's own fields.
 * The audio tests reuse that fixture and add a loaded level and two sound groups before they
 * create the player.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "audio/stagetime/HoldMomentAudioPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/GameStateManager.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/menus/PauseMenu.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/particles/ParticleAnimControl.h"
#include "stagetime/paths/HoldMomentSplineMarker.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
// Real seconds per step, so step counts read as tenths of a second: Step(15, kRealDt) is 1.5 s.
constexpr double kRealDt = 0.1;

// A cart that reaches a hold-moment zone round 10 m at 5 s (the zone spans 9.3 m to 10.7 m) and
// stands there while real time runs; the events are recorded.
class HoldMomentSplineMarkerTest : public test::ControllerTestLevel
{
protected:
    // Wires up the tracked cart, the input manager and the counters before Start(). The events are
    // static while the handlers capture this fixture, so the subscriptions are kept in a member.
    void SetUp() override
    {
        ControllerTestLevel::SetUp();
        engine::Spline* path = MakeLine("Path", 30.0f);
        spot = AddMarker<HoldMomentSplineMarker>("Spot", path, 10.0f);
        cart = AddProp("Cart", path, 0.0f);
        spot->trackObject.Reset(cart);
        input = engine::GameObject::Create("Input")->AddComponent<HolmInputManager>();
        subscriptions.push_back(
            HoldMomentSplineMarker::OnEnteredHoldMomentArea.Subscribe([this] { ++entered; }));
        subscriptions.push_back(
            HoldMomentSplineMarker::OnExitedHoldMomentArea.Subscribe([this] { ++exited; }));
        subscriptions.push_back(HoldMomentSplineMarker::OnFoundHoldMoment.Subscribe(
            [this](HoldMomentSplineMarker*) { ++found; }));
        subscriptions.push_back(HoldMomentSplineMarker::OnHoldMomentHintAmountChanged.Subscribe(
            [this](float hint, float progress) { hints.emplace_back(hint, progress); }));
        Start();
    }

    HoldMomentSplineMarker* spot = nullptr;
    StageTimeObjectController* cart = nullptr;
    HolmInputManager* input = nullptr;
    std::vector<engine::Subscription> subscriptions;
    int entered = 0;
    int exited = 0;
    int found = 0;
    std::vector<std::pair<float, float>> hints;
};

// A full hold takes about 3 s, so 15 steps of 0.1 s give 1.5 / 3 = 0.5 for both hint and progress.
// The fade is much quicker: 3 steps bring 0.5 back to 0.
TEST_F(HoldMomentSplineMarkerTest, HoldingBuildsTheHintAndLettingGoFadesItAway)
{
    JumpTo(5.0f);
    hints.clear();
    Step(15, kRealDt);
    EXPECT_EQ(entered, 1);
    EXPECT_NEAR(spot->hintAmount, 0.5f, 1e-4f);
    ASSERT_FALSE(hints.empty());
    EXPECT_NEAR(hints.back().first, 0.5f, 1e-4f);
    EXPECT_NEAR(hints.back().second, 0.5f, 1e-4f);

    hints.clear();
    JumpTo(8.0f);
    Step(3, kRealDt);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(spot->hintAmount, 0.0f);
    // During the fade the progress falls along with the hint instead of staying at the 0.5 it had
    // reached.
    for (const auto& [hint, progress] : hints)
        EXPECT_EQ(hint, progress);
    EXPECT_EQ(found, 0);
}

// Stage time stays at 5 s throughout, so the entries and exits counted here come from the input
// block or the resolve flag and not from movement.
TEST_F(HoldMomentSplineMarkerTest, BlockedInputOrAHeldResolveCountsAsLettingGo)
{
    JumpTo(5.0f);
    Step(5, kRealDt);
    ASSERT_GT(spot->hintAmount, 0.0f);

    input->BlockInput(InputManager::BlockReason::MENU);
    Step(3, kRealDt);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(spot->hintAmount, 0.0f);
    input->UnblockInput(InputManager::BlockReason::MENU);
    Step(2, kRealDt);
    EXPECT_EQ(entered, 2);

    spot->constellationResolving = true;
    Step(1, kRealDt);
    EXPECT_EQ(exited, 2);
}

TEST_F(HoldMomentSplineMarkerTest, PausingTheGameCountsAsLettingGo)
{
    engine::GameObject::Create("GameState")->AddComponent<GameStateManager>();
    JumpTo(5.0f);
    Step(5, kRealDt);
    ASSERT_GT(spot->hintAmount, 0.0f);

    PauseMenu::OnGamePaused.Raise();
    Step(3, kRealDt);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(spot->hintAmount, 0.0f);
    PauseMenu::OnGameUnpaused.Raise();
    Step(2, kRealDt);
    EXPECT_EQ(entered, 2);
}

TEST_F(HoldMomentSplineMarkerTest, IsFoundOnceAfterHoldingForItsDuration)
{
    JumpTo(5.0f);
    // 29 steps are 2.9 s and 31 are 3.1 s. Checking on either side of 3 s keeps rounding in the
    // repeated additions of 0.1 out of the result.
    Step(29, kRealDt);
    EXPECT_EQ(found, 0);
    Step(2, kRealDt);
    EXPECT_EQ(found, 1);
    EXPECT_TRUE(spot->hasFound);
    // Leaving and coming back raises nothing more.
    const size_t hintEvents = hints.size();
    JumpTo(8.0f);
    JumpTo(5.0f);
    // 4 s is longer than a full hold, so a marker that started again would have raised a second
    // find by now.
    Step(40, kRealDt);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(exited, 0);
    EXPECT_EQ(hints.size(), hintEvents);
}

TEST_F(HoldMomentSplineMarkerTest, WithoutADurationItIsFoundAtOnceWherever)
{
    // The cart is still near 0 m, far from the zone, and one step suffices: with zero duration
    // neither place nor waiting matters.
    spot->holdDuration = 0.0f;
    Step(1, kDt);
    EXPECT_EQ(found, 1);
}

TEST_F(HoldMomentSplineMarkerTest, TheParticlesPlayWhileTheSpotIsHeldAndStopWhenFound)
{
    engine::GameObject* sparkles = engine::GameObject::Create("Sparkles");
    auto* system = sparkles->AddComponent<engine::ParticleSystem>();
    auto* control = sparkles->AddComponent<ParticleAnimControl>();
    spot->particleAnimControl.Reset(control);
    // Expected straight after the control is added, before a step runs. The one-shot test expects
    // prewarm off for a system that does not loop.
    EXPECT_FALSE(system->main.playOnAwake);
    EXPECT_TRUE(system->main.prewarm);
    Step(1, kRealDt);
    EXPECT_FALSE(control->play);
    EXPECT_FALSE(system->IsPlaying());

    JumpTo(5.0f);
    Step(5, kRealDt);
    EXPECT_TRUE(control->play);
    EXPECT_TRUE(system->IsPlaying());
    JumpTo(8.0f);
    Step(1, kRealDt);
    EXPECT_FALSE(control->play);
    EXPECT_FALSE(system->IsPlaying());
    JumpTo(5.0f);
    // 3.5 s is more than a full hold, so the spot is found, and that turns the particles off
    // although the cart still stands there.
    Step(35, kRealDt);
    EXPECT_TRUE(spot->hasFound);
    EXPECT_FALSE(control->play);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(HoldMomentSplineMarkerTest, TheSnapshotResolveHoldsTheSpotOffWhileItRuns)
{
    // A resolution above zero sets the flag and zero clears it. The waiting cart then enters on
    // the first step after the release, with no new movement needed.
    HolmConstellation::OnSnapshotResolutionChanged.Raise(0.3f);
    EXPECT_TRUE(spot->constellationResolving);
    JumpTo(5.0f);
    Step(5, kRealDt);
    EXPECT_EQ(entered, 0);
    HolmConstellation::OnSnapshotResolutionChanged.Raise(0.0f);
    EXPECT_FALSE(spot->constellationResolving);
    Step(1, kRealDt);
    EXPECT_EQ(entered, 1);
}

// A particle system that does not loop plays once per rising edge of `play`.
TEST_F(HoldMomentSplineMarkerTest, AOneShotParticleControlPlaysOncePerRisingEdge)
{
    engine::GameObject* burst = engine::GameObject::Create("Burst");
    auto* system = burst->AddComponent<engine::ParticleSystem>();
    system->main.looping = false;
    system->main.duration = 0.5f;
    auto* control = burst->AddComponent<ParticleAnimControl>();
    EXPECT_FALSE(system->main.prewarm);
    control->play = true;
    Step(1, kRealDt);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_TRUE(control->playedOnce);
    // Held on past its duration it is not started over.
    Step(20, kRealDt);
    EXPECT_GE(system->GetTime(), 0.5f);
    control->play = false;
    Step(1, kRealDt);
    EXPECT_FALSE(control->playedOnce);
    EXPECT_FALSE(system->IsPlaying());
    // Dropping `play` cleared playedOnce, which re-arms the control. A time below 0.5 s shows that
    // playback began again instead of carrying on.
    control->play = true;
    Step(1, kRealDt);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_LT(system->GetTime(), 0.5f);
}

// The audio player in a level that is (or is not) its memory's snapshot, with two sound groups.
class HoldMomentAudioPlayerTest : public HoldMomentSplineMarkerTest
{
protected:
    // The level arrives through the load event, so the game state component must exist before the
    // event is raised. A snapshot level is one whose memory names that same level as its snapshot.
    // Returns void because ASSERT_EQ needs that.
    void EnterLevel(bool snapshot)
    {
        engine::GameObject::Create("GameState")->AddComponent<GameStateManager>();
        auto* memory = engine::Resources::CreateInstance<MemorySequenceData>();
        auto* holm = engine::Resources::CreateInstance<HolmData>();
        holm->_memory.Reset(memory);
        if (snapshot)
            memory->snapshot.Reset(holm);
        HolmConstellation::OnLoadedNewHolm.Raise(holm, HolmConstellation::LoadState::Direct);
        ASSERT_EQ(GameStateManager::currentHolm(), holm);
        // The groups receive a raw pointer, so the fixture owns the clip.
        clip = std::make_unique<engine::AudioClip>("Chime", 60000, 1000);
        engine::SoundBank::CreateSoundGroup("HoldMoment_Buildup", {{"1", clip.get()}});
        engine::SoundBank::CreateSoundGroup("HoldMoment_Found", {{"1", clip.get()}});
    }

    engine::SoundGroupVariation* Voice(const char* group) const
    {
        engine::SoundGroup* found = engine::SoundBank::GrabGroup(group);
        return found ? found->GetComponentInChildren<engine::SoundGroupVariation>() : nullptr;
    }

    std::unique_ptr<engine::AudioClip> clip;
};

TEST_F(HoldMomentAudioPlayerTest, TheBuildUpFollowsTheProgressAndTheFindReplacesIt)
{
    EnterLevel(false);
    auto* player = engine::GameObject::Create("HoldAudio")->AddComponent<HoldMomentAudioPlayer>();
    player->holmHoldMoment = true;
    ASSERT_TRUE(player->ShouldPlay());
    JumpTo(5.0f);
    // 15 steps reach a progress of 0.5, and the build-up volume is that same fraction.
    Step(15, kRealDt);
    engine::SoundGroupVariation* buildUp = Voice("HoldMoment_Buildup");
    ASSERT_NE(buildUp, nullptr);
    EXPECT_TRUE(buildUp->IsPlaying());
    EXPECT_NEAR(buildUp->GetVolumeFraction(), 0.5f, 1e-4f);
    ASSERT_TRUE(player->buildUpSoundResult.has_value());

    // Letting go fades the hint to nothing, which stops the build-up.
    JumpTo(8.0f);
    Step(3, kRealDt);
    EXPECT_FALSE(buildUp->IsPlaying());
    EXPECT_FALSE(player->buildUpSoundResult.has_value());

    JumpTo(5.0f);
    Step(31, kRealDt);
    EXPECT_TRUE(spot->hasFound);
    EXPECT_FALSE(buildUp->IsPlaying());
    EXPECT_TRUE(Voice("HoldMoment_Found")->IsPlaying());
}

// The spot itself is still found after 3.1 s. The player stays silent because its setting is for
// ordinary levels and this one is its memory's snapshot; clearing the setting flips the answer.
TEST_F(HoldMomentAudioPlayerTest, APlayerForOrdinaryLevelsStaysSilentInASnapshot)
{
    EnterLevel(true);
    auto* player = engine::GameObject::Create("HoldAudio")->AddComponent<HoldMomentAudioPlayer>();
    player->holmHoldMoment = true;
    EXPECT_FALSE(player->ShouldPlay());
    JumpTo(5.0f);
    Step(31, kRealDt);
    EXPECT_TRUE(spot->hasFound);
    EXPECT_FALSE(Voice("HoldMoment_Buildup")->IsPlaying());
    EXPECT_FALSE(Voice("HoldMoment_Found")->IsPlaying());
    player->holmHoldMoment = false;
    EXPECT_TRUE(player->ShouldPlay());
}

}  // namespace
}  // namespace holms
