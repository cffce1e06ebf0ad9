// The road's sound and light as `holms` plays them: the boot's ambience, each scene's music director
// taking the shared controllers in turn, the level sounds, the scrub sounds and the level lighting
// blended along Odile's path as her clock is scrubbed.

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CheckContent.h"
#include "audio/music/CrossFadeAudioOnSceneChange.h"
#include "audio/stagetime/ForwardsBackwardsAudioVolumeControl.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "engine/content/EnumNames.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "flow/GameStateManager.h"
#include "rendering/lighting/SceneLightingController.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "splines/SplineObject.h"
#include "stagetime/StageTimeManager.h"
#include "tests/app/RoadInPlay.h"
#include "tests/support/LogCapture.h"

namespace holms::test
{
namespace
{
TEST(RoadMusicTest, EachSceneOfTheRoadPlaysItsOwnTracksAndStopsThemWhenItGoes)
{
    engine::test::LogCapture log;
    RoadInPlay road("music");
    // The fades each director asks of its controller, seen on the frame after it asked.
    std::map<std::string, std::pair<float, float>> firstFades;
    const app::RunReport report = road.Play(
        [&firstFades](int)
        {
            for (const char* name : {"PlaylistControllerHolmMusic", "PlaylistControllerHolmAmbience"})
            {
                const engine::PlaylistController* controller = FindOn<engine::PlaylistController>(name);
                if (controller && controller->IsFading() && !firstFades.contains(name))
                    firstFades[name] = {controller->GetFadeTarget(), controller->GetFadeDuration()};
            }
        });
    ExpectEventsInOrder(
        report, {// The boot's ambience, kept on by the title menu, which adds its music; the intro
                 // cinematic's music once the new game begins it, stopped as the first level loads.
                 "PlaylistControllerAmbience plays Intro_Loop", "scene loaded: Intro_Road",
                 "PlaylistControllerMusic plays Intro_Loop", "game state State_Cine_Intro",
                 "PlaylistControllerMusic plays Intro_Cutscene_P1", "game state State_Loading",
                 "PlaylistControllerMusic stopped Intro_Cutscene_P1",
                 // Each level's director, faded out by its beacon and stopped as it goes.
                 "level loaded: RoadA", "PlaylistControllerHolmMusic plays Road_Walk",
                 "beacon sequence started", "level ended", "PlaylistControllerHolmMusic stopped Road_Walk",
                 "level loaded: RoadB", "PlaylistControllerHolmMusic plays Road_Courtyard",
                 "beacon sequence started", "PlaylistControllerHolmMusic stopped Road_Courtyard",
                 // The snapshot's ambience; its own music starts when the memory is used.
                 "game state State_Snapshot", "interaction used: Odile used Memory",
                 "PlaylistControllerHolmMusic plays Snapshot_Outro",
                 "PlaylistControllerHolmMusic stopped Snapshot_Outro",
                 // The outro's music, then the credits', faded and stopped before the map.
                 "scene loaded: Outro_Road", "PlaylistControllerMusic plays Outro", "credits started",
                 "PlaylistControllerMusic plays Credits", "credits stopping",
                 "PlaylistControllerMusic stopped Credits", "PlaylistControllerMusic plays Map_Theme"});
    ExpectEventsInOrder(
        report,
        {"PlaylistControllerAmbience stopped Intro_Loop", "level loaded: RoadA",
         "PlaylistControllerHolmAmbience plays Road_Wind", "PlaylistControllerHolmAmbience stopped Road_Wind",
         "level loaded: RoadB", "PlaylistControllerHolmAmbience plays Road_Wind",
         "PlaylistControllerHolmAmbience stopped Road_Wind", "game state State_Snapshot",
         "PlaylistControllerHolmAmbience plays Road_Wind", "PlaylistControllerHolmAmbience stopped Road_Wind",
         "scene loaded: Outro_Road"});
    // A level's first tracks fade in from silence: the music over its two seconds, the ambience over six.
    EXPECT_EQ(firstFades["PlaylistControllerHolmMusic"], std::make_pair(1.0f, 2.0f));
    EXPECT_EQ(firstFades["PlaylistControllerHolmAmbience"], std::make_pair(1.0f, 6.0f));
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << log.Describe();
}

// Every shipped scene, opened on its own as check-content's dry run opens it, finds the playlist
// controllers its music directors ask for: the road's scenes in Globals or their own.
TEST(RoadMusicTest, NoShippedSceneAsksForAPlaylistOrControllerItCannotFind)
{
    app::Options options;
    options.command = app::Command::CheckContent;
    options.checkDir = kRoadContent.string();
    std::ostringstream out;
    EXPECT_EQ(app::RunCheckContent(options, "holms", out), 0) << out.str();
    EXPECT_EQ(out.str().find("No playlist controller named"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("Could not find playlist"), std::string::npos) << out.str();
}

TEST(RoadMusicTest, TheLevelSoundsPlayAsTheBeaconTakesTheLight)
{
    RoadInPlay road("level-sounds");
    std::vector<std::string> started;
    size_t seen = 0;
    road.Play(
        [&started, &seen](int)
        {
            const std::vector<engine::VoiceLogEntry>& voices = engine::SoundBank::GetVoiceLog();
            seen = std::min(seen, voices.size());
            for (; seen < voices.size(); ++seen)
                if (voices[seen].started)
                    started.push_back(voices[seen].group);
        },
        nullptr, 990);
    // Odile's use of the beacon builds up its sound; once it is lit its light forms, flies and enters, and
    // the lantern is placed on it.
    const std::vector<std::string> beacon = {"Beacon_Buildup", "Beacon_LightForm", "Beacon_LightFly",
                                             "Beacon_PlaceLantern", "Beacon_LightEnter"};
    std::vector<std::string> heard;
    std::copy_if(started.begin(), started.end(), std::back_inserter(heard),
                 [&beacon](const std::string& group)
                 { return std::find(beacon.begin(), beacon.end(), group) != beacon.end(); });
    EXPECT_EQ(heard, beacon);
    EXPECT_NE(std::find(started.begin(), started.end(), "Lantern_GotLight"), started.end())
        << "the lantern's light arriving sounds";
}

TEST(RoadMusicTest, TheSceneBedCrossFadesToTheLandInTheLevelsAndToTheSeaOnTheMap)
{
    RoadInPlay road("bed");
    // Each change of what the bed does, with the game state it happened in: whether it fades, which side
    // is heard, what each side plays.
    std::vector<std::string> changes;
    road.Play(
        [&changes](int)
        {
            const auto* bed = FindOn<CrossFadeAudioOnSceneChange>("SceneBed");
            if (!bed)
                return;
            const auto side = [](const engine::AudioSource* source) {
                return source && source->GetClip() && source->IsPlaying() ? source->GetClip()->GetName()
                                                                          : "-";
            };
            const engine::AudioSource* heard = bed->currentSource.Get();
            const std::string now = std::string(bed->isCrossFading ? "fading" : "still") + ", heard " +
                                    (!heard                           ? "none"
                                     : heard == bed->musicSideA.Get() ? "A"
                                                                      : "B") +
                                    ", A " + side(bed->musicSideA.Get()) + ", B " +
                                    side(bed->musicSideB.Get());
            if (changes.empty() || changes.back().substr(changes.back().find(": ") + 2) != now)
                changes.push_back(std::string(engine::EnumToName(GameStateManager::state())) + ": " + now);
        });
    EXPECT_EQ(changes,
              (std::vector<std::string>{
                  "Initial_Load: still, heard none, A -, B -", "Holm: fading, heard none, A BedLand, B -",
                  "Holm: still, heard A, A BedLand, B -", "Map: fading, heard A, A BedLand, B BedSea"}));
}

/// Odile's place, the lighting controller's state and what it wrote, on one frame of RoadA.
struct LitFrame
{
    float offset = 0.0f;
    float intensity = 0.0f;
    float sun = 0.0f;
    engine::Color ambient;
    engine::Color highlight;
    float forwards = 0.0f;
    float backwards = 0.0f;
};

TEST(RoadLightTest, TheLevelLightingFollowsOdileAlongHerPathAsHerClockIsScrubbedBackAndForth)
{
    // The road into RoadA's first act, then the stick pulled back for a second and pushed forward again.
    const nlohmann::json script =
        RoadScriptUntil(624, {{{"frame", 654}, {"axis", "pad:LeftStickX"}, {"value", -1.0}},
                              {{"frame", 724}, {"axis", "pad:LeftStickX"}, {"value", 1.0}},
                              {{"frame", 784}, {"axis", "pad:LeftStickX"}, {"value", 1.0}}});
    RoadInPlay road("light");
    std::vector<LitFrame> frames;
    road.Play(
        [&frames](int frame)
        {
            const SceneLightingController* lighting = SceneLightingController::instance();
            const SplineObject* odile = FindOn<SplineObject>("Odile");
            const auto* scrub = engine::FindObjectOfType<ForwardsBackwardsAudioVolumeControl>();
            if (frame < 584 || !lighting || !lighting->settings() || !odile || !scrub)
                return;
            LitFrame lit;
            lit.offset = odile->splineOffset();
            lit.intensity = lighting->settings()->lightIntensity;
            lit.sun = lighting->directionalLight ? lighting->directionalLight->intensity : -1.0f;
            lit.ambient = engine::RenderSettings::Get().ambientLight;
            lit.highlight = engine::Shader::GetGlobalColor("QZX_GlobalHighlightColor");
            engine::AudioMixer* mixer = scrub->mixerWithForwardsAndBackwardsVolumes.Get();
            EXPECT_TRUE(mixer && mixer->GetFloat("forwards_volume", lit.forwards) &&
                        mixer->GetFloat("backwards_volume", lit.backwards));
            frames.push_back(lit);
        },
        script, 784);
    ASSERT_GT(frames.size(), 150u);

    // Morning light at 3 m along the path, noon light at 11 m, blended linearly between them.
    const auto morningToNoon = [](float offset) { return std::clamp((offset - 3.0f) / 8.0f, 0.0f, 1.0f); };
    const engine::Color morningAmbient(0.75f, 0.7f, 0.65f, 1.0f), noonAmbient(0.9f, 0.9f, 0.9f, 1.0f);
    const engine::Color morningHighlight(1.0f, 0.95f, 0.85f, 1.0f), noonHighlight(1.0f, 1.0f, 1.0f, 1.0f);
    bool wentBack = false, cameBack = false;
    for (size_t i = 1; i < frames.size(); ++i)
    {
        const LitFrame& lit = frames[i];
        // The blend follows where Odile stood when the lighting looked: this frame's place or the last one's.
        const float t = morningToNoon(lit.offset), before = morningToNoon(frames[i - 1].offset);
        const float expected = 0.8f + 0.4f * t, expectedBefore = 0.8f + 0.4f * before;
        EXPECT_LT(std::min(std::fabs(lit.intensity - expected), std::fabs(lit.intensity - expectedBefore)),
                  0.005f)
            << "at " << lit.offset << " m";
        EXPECT_FLOAT_EQ(lit.sun, lit.intensity) << "the sun takes the blended state";
        const float used =
            std::fabs(lit.intensity - expected) < std::fabs(lit.intensity - expectedBefore) ? t : before;
        EXPECT_NEAR(lit.ambient.g, morningAmbient.g + (noonAmbient.g - morningAmbient.g) * used, 0.002f);
        EXPECT_NEAR(lit.highlight.b, morningHighlight.b + (noonHighlight.b - morningHighlight.b) * used,
                    0.002f);

        // The scrub sounds: forwards louder than backwards while she walks on, the other way round while
        // her clock runs back.
        const float step = lit.offset - frames[i - 1].offset;
        if (step < -0.01f)
        {
            EXPECT_GT(lit.backwards, lit.forwards) << "scrubbing back at " << lit.offset << " m";
            wentBack = true;
        }
        if (wentBack && step > 0.01f)
        {
            EXPECT_GT(lit.forwards, lit.backwards) << "walking on at " << lit.offset << " m";
            cameBack = true;
        }
    }
    EXPECT_TRUE(wentBack && cameBack);
    const auto lowest =
        std::min_element(frames.begin() + 80, frames.end(),
                         [](const LitFrame& a, const LitFrame& b) { return a.intensity < b.intensity; });
    EXPECT_LT(lowest->intensity, frames[80].intensity)
        << "scrubbed back, the light goes back towards the morning";
}

TEST(RoadLightTest, TheRoadsideSceneryTakesTheLightingAndTheClock)
{
    RoadInPlay road("scenery");
    int checked = 0;
    float firstStage = -1.0f, lastStage = 0.0f, lastScrolled = 0.0f, totalScroll = 0.0f;
    road.Play(
        [&](int frame)
        {
            const SplineObject* odile = FindOn<SplineObject>("Odile");
            const auto* wall = FindOn<engine::MeshRenderer>("Wall");
            auto* stream = FindOn<engine::MeshRenderer>("Stream");
            const SceneLightingController* lighting = SceneLightingController::instance();
            if (frame < 360 || !odile || !wall || !stream || !lighting || !lighting->settings() ||
                wall->GetGameObject()->GetScene().GetName() != "Holm_RoadA")
                return;
            // The wall, tagged "Stone", takes the blended state's global tint and its colour group's wetness.
            const float t = std::clamp((odile->splineOffset() - 3.0f) / 8.0f, 0.0f, 1.0f);
            const engine::MaterialPropertyBlock& block = wall->GetPropertyBlock();
            EXPECT_NEAR(block.GetColor(engine::Shader::PropertyToID("_Tint")).b, 0.8f + 0.2f * t, 0.01f);
            EXPECT_NEAR(block.GetFloat(engine::Shader::PropertyToID("_Wet")), 0.6f * (1.0f - t), 0.01f);
            // The stream's ripples scroll with the level's clock, a tenth of the texture a stage second.
            const float stage = StageTimeManager::GetTime(TimeType::StageTime);
            const engine::Material* water = stream->GetMaterial();
            ASSERT_NE(water, nullptr);
            const float scrolled = water->GetTextureOffset(engine::Shader::PropertyToID("_MainTex")).x;
            if (firstStage < 0.0f)
                firstStage = stage;
            else
                totalScroll += scrolled - lastScrolled - std::round(scrolled - lastScrolled);
            lastStage = stage;
            lastScrolled = scrolled;
            ++checked;
        },
        nullptr, 990);
    EXPECT_GT(checked, 100);
    ASSERT_GT(lastStage - firstStage, 4.0f);
    EXPECT_NEAR(totalScroll, 0.1f * (lastStage - firstStage), 0.02f * (lastStage - firstStage))
        << "within the clock's own smoothing of its steps";
}

}  // namespace
}  // namespace holms::test
