// The sounds and looks of the road's scenes as `holms` plays them: the intro cinematic's animation events
// sound its storm, its train and its light, as far as the player watches before holding the skip; in the
// second level the ferry's winch sounds while the clock turns it, the glitch panel's oscilloscope hums
// louder as the clock runs on, and the brazier's fire colours its light, its flames and its embers.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/sfx/OscilloscopeSFXPlayer.h"
#include "audio/sfx/PlayLoopingSoundWithManualAnimation.h"
#include "engine/audio/AudioDistortionFilter.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/event/Subscription.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/effects/LightingOverrides.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/animation/ManualAnimation.h"
#include "tests/app/RoadInPlay.h"

namespace holms::test
{
namespace
{
/// The intro cinematic's sound groups started while the road plays, in order.
std::vector<std::string> GroupsStarted(const nlohmann::json& script, int frames)
{
    std::vector<std::string> started;
    size_t seen = 0;
    RoadInPlay road("scene-sounds");
    road.Play(
        [&started, &seen](int)
        {
            const std::vector<engine::VoiceLogEntry>& voices = engine::SoundBank::GetVoiceLog();
            seen = std::min(seen, voices.size());
            for (; seen < voices.size(); ++seen)
            {
                const std::string& group = voices[seen].group;
                if (voices[seen].started && (group.rfind("Intro_", 0) == 0 || group == "LightGlobeForms"))
                    started.push_back(group);
            }
        },
        script, frames);
    return started;
}

struct IntroCase
{
    const char* name;
    /// The script holds A to skip the intro (the shipped road), or lets the cinematic play out.
    bool skipped;
    std::vector<std::string> heard;
};

class RoadIntroSoundsTest : public ::testing::TestWithParam<IntroCase>
{
};

TEST_P(RoadIntroSoundsTest, TheIntroCinematicSoundsAsFarAsItIsWatched)
{
    const IntroCase& wanted = GetParam();
    // The shipped script up to the title menu's new game, and on without the skip's hold when watched.
    const nlohmann::json script =
        wanted.skipped ? RoadScriptUntil(300, {{{"frame", 300}, {"axis", "pad:LeftStickX"}, {"value", 0.0}}})
                       : RoadScriptUntil(210, {{{"frame", 480}, {"axis", "pad:LeftStickX"}, {"value", 0.0}}});
    EXPECT_EQ(GroupsStarted(script, 0), wanted.heard);
}

INSTANTIATE_TEST_SUITE_P(Road, RoadIntroSoundsTest,
                         ::testing::Values(IntroCase{"Skipped", true, {"Intro_Lightning", "Intro_Leaves"}},
                                           IntroCase{"Watched",
                                                     false,
                                                     {"Intro_Lightning", "Intro_Leaves", "Intro_Train",
                                                      "Intro_LightAppears", "LightGlobeForms"}}),
                         [](const ::testing::TestParamInfo<IntroCase>& info) { return info.param.name; });

/// The variation a play result sounds on, while it sounds.
engine::SoundGroupVariation* Sounding(const std::optional<engine::PlaySoundResult>& result)
{
    engine::SoundGroupVariation* variation = result ? result->ActingVariation.Get() : nullptr;
    return variation && variation->IsPlaying() ? variation : nullptr;
}

// The winch turns from stage time 3 s to 7 s: its loop sounds while it has turned at all, at a pitch and
// a cut-off that rise with the turn; the gate's push back under 3 s stops it, and it starts again after
// and sounds on to the level's end.
TEST(RoadWorkingsTest, TheFerrysWinchSoundsWhileTheClockTurnsIt)
{
    RoadInPlay road("winch");
    std::vector<std::string> changes;
    bool followed = true;
    road.Play(
        [&](int)
        {
            const auto* winch = FindOn<PlayLoopingSoundWithManualAnimation>("FerryWinch");
            if (!winch)
                return;
            const engine::SoundGroupVariation* voice = Sounding(winch->loopingSoundResult);
            const std::string now = voice ? "sounding" : "silent";
            if (changes.empty() || changes.back() != now)
                changes.push_back(now);
            if (!voice)
                return;
            const float turn = winch->manualAnimation->normalisedPlayTime;
            EXPECT_NEAR(
                turn, std::clamp((StageTimeManager::GetTime(TimeType::StageTime) - 3.0f) / 4.0f, 0.0f, 1.0f),
                1e-5f);
            followed = followed && std::abs(voice->VarAudio()->GetPitch() - (0.7f + 0.6f * turn)) < 1e-4f &&
                       winch->lowPassFilter &&
                       std::abs(winch->lowPassFilter->cutoffFrequency - (2000.0f + 20000.0f * turn)) < 0.5f;
        });
    EXPECT_EQ(changes, (std::vector<std::string>{"silent", "sounding", "silent", "sounding"}));
    EXPECT_TRUE(followed) << "the pitch and the cut-off follow the winch's turn";
}

// The oscilloscope by the glitch panel holds its tone between the second and third oscillators, the two
// at an even mix, and fades them in over the clock's second and third seconds; the third oscillator's
// voice carries the distortion, at rest with no hold moment near.
TEST(RoadWorkingsTest, TheOscilloscopeHumsLouderAsTheClockRunsOn)
{
    RoadInPlay road("oscilloscope");
    int framesHeard = 0;
    float loudest = 0.0f;
    // From the beacon's sequence on (the first level's, then the second's), the level's director fades
    // every level sound out.
    bool levelEnding = false;
    const engine::Subscription ending =
        EndBeacon::OnEndBeaconSequenceStarted.Subscribe([&levelEnding] { levelEnding = true; });
    road.Play(
        [&](int)
        {
            const auto* scope = FindOn<OscilloscopeSFXPlayer>("PanelScope");
            if (!scope)
                levelEnding = false;
            if (!scope || scope->currentTone == OscilloscopeSFXPlayer::Tone::None || levelEnding)
                return;
            const engine::SoundGroupVariation* lower = Sounding(scope->currentToneSound);
            const engine::SoundGroupVariation* upper = Sounding(scope->nextToneSound);
            ASSERT_TRUE(lower && upper) << "both tones sound while the level is open";
            EXPECT_EQ(lower->GetGameObject()->GetTransform()->GetParent()->GetGameObject()->GetName(),
                      "Oscillator02");
            EXPECT_EQ(upper->GetGameObject()->GetTransform()->GetParent()->GetGameObject()->GetName(),
                      "Oscillator03");
            // The glitch panel's interaction moves the clock again after the oscilloscope has read it,
            // by a few hundredths of a second at most.
            const float clock = StageTimeManager::GetTime(TimeType::StageTime);
            EXPECT_NEAR(lower->GetVolumeFraction(), 0.5f * std::clamp((clock - 1.0f) / 2.0f, 0.0f, 1.0f),
                        0.005f)
                << "at stage time " << clock;
            EXPECT_FLOAT_EQ(upper->GetVolumeFraction(), lower->GetVolumeFraction());
            ASSERT_TRUE(scope->distortionFilter);
            EXPECT_EQ(scope->distortionFilter->distortionLevel, 0.0f);
            loudest = std::max(loudest, lower->GetVolumeFraction());
            ++framesHeard;
        });
    EXPECT_GT(framesHeard, 600);
    EXPECT_FLOAT_EQ(loudest, 0.5f) << "the clock reaches the end of the fade";
}

// The brazier's fire: its light takes the fire's colour, both flames are tinted three quarters of the way
// from the upper flame's colour to the fire's, and every ember takes the fire's colour as it is born.
TEST(RoadWorkingsTest, TheBraziersFireColoursItsLightFlamesAndEmbers)
{
    RoadInPlay road("fire");
    int framesLit = 0;
    size_t embersSeen = 0;
    road.Play(
        [&](int)
        {
            const auto* light = FindOn<engine::Light>("FireLight");
            // The overrides first apply in the late update of the fire's first frame.
            if (!light || ++framesLit == 1)
                return;
            EXPECT_EQ(light->color, engine::Color(1.0f, 0.55f, 0.2f, 1.0f));
            const engine::Color flame = engine::Lerp(engine::Color(1.0f, 1.0f, 0.8f, 1.0f),
                                                     engine::Color(1.0f, 0.35f, 0.05f, 1.0f), 0.75f);
            for (const char* name : {"Flame_Low", "Flame_High"})
                EXPECT_EQ(FindOn<engine::SpriteRenderer>(name)->color, flame) << name;
            const auto* embers = FindOn<engine::ParticleSystem>("Embers");
            ASSERT_NE(embers, nullptr);
            for (const engine::Particle& ember : embers->GetParticles())
                EXPECT_EQ(ember.startColor, engine::Color32(255, 114, 25, 255)) << "(1, 0.45, 0.1) in bytes";
            embersSeen = std::max(embersSeen, embers->GetParticles().size());
        });
    EXPECT_GT(framesLit, 600);
    EXPECT_GT(embersSeen, 5u);
}

}  // namespace
}  // namespace holms::test
