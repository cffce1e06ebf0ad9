// The shipped jumper level: played by the game as `holms` plays it on its input script, and stepped
// frame by frame with the clock scrubbed both ways.

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/GameTypes.h"
#include "characters/wisps/WispPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/math/VectorMath.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "tests/app/LevelInPlay.h"
#include "tests/app/RunTrace.h"
#include "tests/characters/SoundGroupPlays.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace holms
{
namespace
{
namespace fs = std::filesystem;

const fs::path kContent = fs::path(HOLMS_SOURCE_DIR) / "content";

// The first event at or after `from` that holds the part; npos when none.
size_t Find(const std::vector<std::string>& events, const std::string& part, size_t from = 0)
{
    for (size_t i = from; i < events.size(); ++i)
    {
        if (events[i].find(part) != std::string::npos)
            return i;
    }
    return std::string::npos;
}

TEST(JumperLevel, TheShippedInputShowsTheJumpersHopsAndTheirUndoingWhenScrubbedBack)
{
    const engine::test::TempFolder folder("holms-jumper-test");
    app::Options options;
    options.command = app::Command::Run;
    options.scene = "Holm_Jumper";
    options.contentDir = kContent.string();
    options.dataDir = (folder / "data").string();
    options.inputFile = (kContent / "input" / "Holm_Jumper.input.json").string();
    options.frames = 1380;
    options.traceFile = (folder / "trace.jsonl").string();
    const app::RunReport report = app::RunGame(options);
    ASSERT_TRUE(report.error.empty()) << report.error;
    std::string all;
    for (const std::string& event : report.events)
        all += event + "\n";

    // Forwards to the deck, back past the waiting landing, forwards again to the deck.
    const std::vector<std::string> road = {
        "Jumper landed on Landing_Hop",           "Jumper jumped from Landing_Hop",
        "Jumper landed on Landing_Wait",          "Jumper jumped from Landing_Wait",
        "Jumper landed on Landing_Deck",          "Jumper scrubbed back off Landing_Deck",
        "Jumper scrubbed back onto Landing_Wait", "Jumper scrubbed back off Landing_Wait",
        "Jumper landed on Landing_Wait",          "Jumper jumped from Landing_Wait",
        "Jumper landed on Landing_Deck",
    };
    size_t at = 0;
    for (const std::string& part : road)
    {
        at = Find(report.events, part, at);
        ASSERT_NE(at, std::string::npos) << part << " is missing (in order) from\n" << all;
        ++at;
    }
    // Beside the hops only the wisps, the footsteps' grounds, the ladder and the locomotion directions
    // Odile walks past are told.
    for (const std::string& event : report.events)
    {
        const bool named = std::any_of(road.begin(), road.end(),
                                       [&event](const std::string& part)
                                       { return event.find(part) != std::string::npos; }) ||
                           event.find("wisps fly about") != std::string::npos ||
                           event.find("Odile's footsteps sound") != std::string::npos ||
                           event.find("Odile climbs a ladder") != std::string::npos ||
                           event.find("Odile steps off the ladder") != std::string::npos ||
                           event.find("Odile walks past Ladder_") != std::string::npos ||
                           event.find("Odile is scrubbed back past Ladder_") != std::string::npos;
        EXPECT_TRUE(named) << event;
    }

    // The trace carries the same lines in the frames they happened in.
    test::ExpectTraceNamesTheEvents(options.traceFile, report.events);
}

// The level loaded as the game loads it, its clock moved by its speed control.
class JumperLevelInPlay : public test::LevelInPlay
{
protected:
    void SetUp() override
    {
        LevelInPlay::SetUp();
        LoadLevel("Holm_Jumper");
        if (HasFatalFailure())
            return;
        // The sound bank's groups of the level's surfaces, so that what plays can be counted.
        for (const char* group :
             {"Footstep_Default", "Footstep_Grass", "Footstep_Wood", "Jump_Default", "Land_Default",
              "Jump_Grass", "Land_Grass", "Jump_Wood", "Land_Wood", "Ladder_Foot", "Ladder_Hand"})
            engine::SoundBank::CreateSoundGroup(
                group, {{"1", clip.get()}, {"2", clip.get()}, {"3", clip.get()}, {"4", clip.get()}});
        for (StageTimeObjectController* controller :
             engine::FindComponentsInLoadedScenes<StageTimeObjectController>())
        {
            if (controller->GetName() == "Jumper")
                jumper = controller;
            if (controller->GetName() == "Odile")
                odile = controller;
        }
        ASSERT_NE(jumper, nullptr);
        ASSERT_NE(odile, nullptr);
    }
    static engine::Vector3 Where(StageTimeObjectController* controller)
    {
        return controller->splineObject()->GetTransform()->GetPosition();
    }

    std::unique_ptr<engine::AudioClip> clip = std::make_unique<engine::AudioClip>("step", 4410);
    StageTimeObjectController* jumper = nullptr;
    StageTimeObjectController* odile = nullptr;
};

TEST_F(JumperLevelInPlay, JumpsScrubbedBackAndForthLandAtTheSamePlaces)
{
    speed->speed = 0.0f;
    Step(1, kDt);
    std::vector<std::pair<float, engine::Vector3>> straight;
    for (int i = 1; i <= 60; ++i)
    {
        JumpTo(static_cast<float>(i) * 0.25f);
        straight.emplace_back(Now(), Where(jumper));
    }
    // The jumper ends on the deck, switched off for good.
    EXPECT_NEAR(Where(jumper).y, 3.0f, 1e-3f);
    // Back to the start in uneven steps, then the same moments again in the other direction.
    for (float t = 14.0f; t > 0.0f; t -= 1.3f)
        JumpTo(t);
    JumpTo(0.0f);
    for (auto it = straight.rbegin(); it != straight.rend(); ++it)
    {
        SCOPED_TRACE(it->first);
        JumpTo(it->first);
        EXPECT_LT(engine::Distance(Where(jumper), it->second), 1e-3f);
    }
    for (size_t i = 0; i < straight.size(); i += 3)
    {
        SCOPED_TRACE(straight[i].first);
        JumpTo(straight[i].first);
        EXPECT_LT(engine::Distance(Where(jumper), straight[i].second), 1e-3f);
    }
}

TEST_F(JumperLevelInPlay, FootstepsSoundOfTheGroundUnderThemAndOfTheLaddersRungs)
{
    speed->speed = 1.0f;
    // Over the grass.
    Step(4 * 60, kDt);
    std::map<std::string, int> heard = test::SoundGroupPlays();
    EXPECT_GT(heard["Footstep_Grass"], 4);
    EXPECT_EQ(heard.count("Footstep_Wood"), 0u);
    // Over the jetty, up the ladder and along the deck.
    Step(16 * 60, kDt);
    heard = test::SoundGroupPlays();
    EXPECT_GT(heard["Footstep_Wood"], 4);
    EXPECT_GT(heard["Ladder_Foot"], 2);
    EXPECT_GT(heard["Ladder_Hand"], 2);
    EXPECT_EQ(heard.count("Footstep_Default"), 0u) << "every step is on a mapped surface";
    // The jumper hops on the grass, waits on the jetty and comes down for good on the wooden deck.
    const std::map<std::string, int> hops = {
        {"Land_Grass", 1}, {"Jump_Grass", 1}, {"Land_Wood", 2}, {"Jump_Wood", 1}};
    for (const auto& [group, count] : hops)
        EXPECT_EQ(heard[group], count) << group;
}

TEST_F(JumperLevelInPlay, TheWispAndTheShellFollowTheClockBothWays)
{
    auto* wisp = engine::FindComponentsInLoadedScenes<WispPlayerSceneTime>().front();
    engine::GameObject* shell = engine::GameObject::Find("obj_CubeJumper_PaintShell");
    ASSERT_NE(shell, nullptr);
    speed->speed = 0.0f;
    Step(1, kDt);
    auto shown = [&]
    {
        std::vector<engine::Vector3> places;
        for (const WispPlayerSceneTime::LoopingWispData& record : wisp->spawnedWisps)
        {
            if (const engine::Transform* placed = record.wisp.Get())
                places.push_back(placed->GetPosition());
        }
        return places;
    };
    EXPECT_FALSE(wisp->spawnedWisps.empty());
    JumpTo(1.0f);
    EXPECT_FALSE(shell->GetActiveSelf()) << "no bucket passed yet";
    JumpTo(4.5f);
    const std::vector<engine::Vector3> at45 = shown();
    EXPECT_FALSE(at45.empty());
    EXPECT_TRUE(shell->GetActiveSelf());
    JumpTo(9.0f);
    JumpTo(2.0f);
    EXPECT_FALSE(shell->GetActiveSelf());
    JumpTo(4.5f);
    const std::vector<engine::Vector3> again = shown();
    ASSERT_EQ(again.size(), at45.size());
    for (size_t i = 0; i < again.size(); ++i)
        EXPECT_LT(engine::Distance(again[i], at45[i]), 1e-4f);
}

}  // namespace
}  // namespace holms
