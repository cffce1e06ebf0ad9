// The characters' ghosts gym: Odile walks into a time block's soft zone, where a ghost of her stays behind
// and fades, and evaporates when the clock is scrubbed back before it, while a ghost placed by hand stays
// and the fader placed on her is the one the ghosts use; the lighting blends along her path and steers
// how often the wisps around her spawn; a player draws a wisp trail with the mouse and keeps it with
// Space; a state machine switches a second block on. Played by the game on its shipped script, and
// stepped frame by frame on it.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "characters/ghosts/CharacterFading.h"
#include "characters/ghosts/CharacterGhost.h"
#include "characters/lighting/SimpleSplineLightingControls.h"
#include "characters/lighting/SplineLightingControls.h"
#include "characters/wisps/WispData.h"
#include "characters/wisps/WispLifetimeComponents.h"
#include "characters/wisps/WispPlayer.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneQueries.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Shader.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "splines/SplineObject.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Vector3;

constexpr const char* kGym = "Gym_CharacterGhosts";
constexpr const char* kGhost = "Odile (GHOST)";

// The frames in which the named renderer begins to be drawn.
std::vector<int> Appearances(const test::GymRun& run, const std::string& name)
{
    std::vector<int> frames;
    for (size_t frame = 0; frame < run.frames.size(); ++frame)
    {
        if (run.IsDrawnIn(frame, name) && (frame == 0 || !run.IsDrawnIn(frame - 1, name)))
            frames.push_back(static_cast<int>(frame));
    }
    return frames;
}

TEST(GymCharacterGhosts, TheShippedScriptLeavesAGhostAtTheBlockAndDrawsAWisp)
{
    const test::GymRun run = test::PlayGym(kGym, {}, app::Verbosity::Verbose);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), 720u);
    EXPECT_EQ(run.FirstEvent("time block Block_Soft set"), 0);
    EXPECT_EQ(run.FirstEvent("time block Block_Late set"), 329)
        << "the state machine's five and a half seconds";

    // A ghost stays behind where the clock enters the block's soft second (5 s to 6 s), twice: walking in,
    // and again after the clock was scrubbed back before it, which made the first one evaporate.
    EXPECT_EQ(std::count(run.messages.begin(), run.messages.end(), "CreateGhost(Odile)"), 2)
        << ::testing::PrintToString(run.messages);
    const std::vector<int> ghosts = Appearances(run, kGhost);
    ASSERT_EQ(ghosts.size(), 2u);
    for (int frame : ghosts)
    {
        SCOPED_TRACE(frame);
        EXPECT_GT(run.StageTimeAt(frame), 5.0f);
        EXPECT_LT(run.StageTimeAt(frame - 2), 5.0f);
        engine::test::ExpectNear(run.DrawnIn(frame, kGhost)[0].position, Vector3(10.05f, 0.0f, 0.0f), 0.1f);
    }
    int gone = ghosts[0];
    while (run.IsDrawnIn(gone, kGhost))
        ++gone;
    int backBefore = ghosts[0];
    while (run.StageTimeAt(backBefore) >= run.StageTimeAt(ghosts[0]) || backBefore < 420)
        ++backBefore;
    EXPECT_GT(gone, backBefore) << "it evaporates once the clock is back before it";
    EXPECT_LE(gone, backBefore + 31) << "within its half a second of evaporation";

    // The ghost placed by hand is not one of the block's: it stays through both evaporations.
    EXPECT_EQ(run.DrawnSpans("Keepsake (GHOST)"), (test::Spans{{0, 719}}));

    // The drawn wisp: made when the button goes down, it follows the mouse, replays the drawing once the
    // button is up, and is gone once Space keeps it.
    EXPECT_EQ(Appearances(run, "DrawnWisp"), std::vector<int>{61});
    const Vector3 atPress = run.DrawnIn(70, "DrawnWisp")[0].position;
    const Vector3 atEnd = run.DrawnIn(95, "DrawnWisp")[0].position;
    EXPECT_GT(atEnd.x, atPress.x + 0.5f) << "dragged to the right";
    EXPECT_TRUE(run.IsDrawnIn(200, "DrawnWisp")) << "playing back";
    EXPECT_FALSE(run.IsDrawnIn(310, "DrawnWisp")) << "kept";

    // The wisps spawn every two seconds at dawn, quicker as Odile walks towards noon's quarter second.
    std::vector<int> spawns;
    for (size_t frame = 1; frame < run.frames.size(); ++frame)
    {
        if (run.DrawnIn(frame, "TrailWisp").size() > run.DrawnIn(frame - 1, "TrailWisp").size())
            spawns.push_back(static_cast<int>(frame));
    }
    ASSERT_GE(spawns.size(), 6u);
    EXPECT_GT(spawns[1] - spawns[0], spawns.back() - spawns[spawns.size() - 2]);
}

class GymCharacterGhostsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
    static float Offset()
    {
        return engine::GameObject::Find("Odile")->GetComponent<SplineObject>()->splineOffset();
    }
};

TEST_F(GymCharacterGhostsInPlay, TheGhostFadesWithTheClockAndOdileKeepsHerOwnLookInsideTheLimits)
{
    PlayTo(2);
    // The fader placed on her is the one the ghosts' fading uses, with her look to fade.
    const std::vector<CharacterFading*> faders = Find("Odile")->GetComponents<CharacterFading>();
    ASSERT_EQ(faders.size(), 1u);
    CharacterFading* fader = faders.front();
    ASSERT_NE(fader->materialData, nullptr);
    EXPECT_NE(fader->materialData->GetGhostMaterial(), nullptr);
    EXPECT_EQ(fader->Get(CharacterFading::FadeOwner::TimeBlocker), 1.0f);
    EXPECT_EQ(fader->GetAlpha(), 1.0f) << "inside the blocks' hard limits";
    PlayTo(360);
    const CharacterGhost* ghost = Find<CharacterGhost>(kGhost);
    ASSERT_NE(ghost, nullptr);
    const float behind = StageTime() - 5.0f;
    ASSERT_GT(behind, 0.4f);
    const engine::Color colour = ghost->GetMaterial()->GetColor(engine::Shader::PropertyToID("_Color"));
    EXPECT_NEAR(colour.a, 1.0f - 0.5f * behind, 0.05f) << "its alpha by the stage seconds since it was made";
    EXPECT_EQ(fader->GetAlpha(), 1.0f);
}

TEST_F(GymCharacterGhostsInPlay, TheLightingBlendsByOdilesPlaceAndTheEveningLightByItsRatio)
{
    PlayTo(240);
    const float t = Offset() / 20.0f;
    ASSERT_GT(t, 0.3f);
    const SceneLightingSettings* path =
        Find("Lighting")->GetComponent<SplineLightingControls>()->sceneLightingSettings.Get();
    ASSERT_NE(path, nullptr);
    engine::test::ExpectNear(
        path->fogColor, engine::Color(1.0f - 0.5f * t, 0.5f + 0.25f * t, 0.25f + 0.75f * t, 1.0f), 2e-3f);
    const SceneLightingSettings* even =
        Find("EvenLight")->GetComponent<SimpleSplineLightingControls>()->sceneLightingSettings.Get();
    ASSERT_NE(even, nullptr);
    engine::test::ExpectNear(even->fogColor, engine::Color(0.75f, 0.625f, 0.625f, 1.0f), 1e-4f);
    // The path's wisps spawn by the blended range.
    const auto* wisps = Find("Wisps")->GetComponent<WispPlayerRealTime>();
    EXPECT_NEAR(wisps->spawnRange.from, 2.0f - 1.75f * t, 0.01f);
}

TEST_F(GymCharacterGhostsInPlay, ATrailWispDrawsTheLastHalfSecondOfItsTrailAndTheDrawnTrailIsKept)
{
    PlayTo(150);
    const WispSceneTimeTrails* trail = engine::FindComponentsInLoadedScenes<WispSceneTimeTrails>().front();
    const engine::LineRenderer* line = trail->myLine.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_GE(line->GetPositionCount(), 2);
    EXPECT_LE(line->GetPositionCount(), WispSceneTimeTrails::MAX_STEPS + 1);
    const auto* drawn = engine::Resources::Load<WispSavedData>("Gym/Characters/Drawn");
    ASSERT_NE(drawn, nullptr);
    const size_t before = drawn->trails.size();
    PlayTo(305);
    ASSERT_EQ(drawn->trails.size(), before + 1) << "Space keeps the drawing";
    EXPECT_GE(drawn->trails.back().points().size(), 4u);
}

}  // namespace
}  // namespace holms
