// The shipped constellation of the memory Road: its sound content tells its music that it has loaded,
// and it carries the snapshot's hold-to-resolve button, which its resolve sounds find by themselves.

#include <cmath>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "audio/music/ConstellationMusic.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "flow/constellation/HolmConstellation.h"
#include "foundation/behaviours/TaskRunner.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/PressAndHoldButton.h"

namespace
{
// Loads the real Memory_Road scene from the content folder instead of building objects by hand, so
// the tests check how the shipped data is wired as well as the classes.
class RoadConstellationContentTest : public EngineTest
{
protected:
    // The content folder, the registered game types and the TaskRunner are all in place before the
    // scene is loaded. The two steps afterwards let the loaded objects run before a test looks at
    // them.
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
        content.emplace(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
        holms::TaskRunner::CreateInstance();
        engine::SceneLoader::LoadScene("Memory_Road", engine::LoadSceneMode::Additive);
        Step(2);
    }

    void TearDown() override
    {
        // The content scope is closed while the engine is still up, in the reverse order of SetUp.
        content.reset();
        EngineTest::TearDown();
    }

    // Optional so that the scope can open after the base SetUp and close before the base TearDown,
    // rather than living as long as the fixture.
    std::optional<engine::ContentFolder::Scope> content;
};
}  // namespace

TEST_F(RoadConstellationContentTest, TheConstellationsMusicHearsThatItsSoundsHaveLoaded)
{
    auto* music = engine::FindObjectsOfType<holms::ConstellationMusic>().front();
    EXPECT_TRUE(music->isSoundGroupLoaded()) << "before any track was asked for";
    const engine::PlaylistController* controller =
        engine::PlaylistController::InstanceByName(holms::ConstellationMusic::MUSIC_PLAYLIST_CONTROLLER_NAME);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->PlaylistName(), "Constellation") << "assigned on the event";
}

TEST_F(RoadConstellationContentTest, HoldingTheResolveButtonVoicesTheResolveAndResolvesOnce)
{
    holms::HolmConstellation* constellation = holms::HolmConstellation::instance();
    ASSERT_NE(constellation, nullptr);
    holms::PressAndHoldButton* button = constellation->resolveConstellationButton.Get();
    ASSERT_NE(button, nullptr) << "the constellation's child carries the button";
    auto* sounds = engine::FindObjectsOfType<holms::ConstellationResolveSounds>().front();
    EXPECT_EQ(sounds->pressAndHoldButton.Get(), button) << "found under the constellation";
    EXPECT_TRUE(sounds->listenersAdded);
    int resolves = 0;
    float lastFraction = 0.0f;
    // Both handlers are registered under the button and write to locals of this test, so the
    // counts cover this one hold only.
    holms::HolmConstellation::OnSnapshotResolve.Add(button, [&resolves] { ++resolves; });
    holms::HolmConstellation::OnSnapshotResolutionChanged.Add(button,
                                                              [&lastFraction](float f) { lastFraction = f; });
    engine::SoundGroupVariation* rising =
        engine::SoundBank::GrabGroup("Snapshot_Resolve")->GetVariations()[0];
    engine::SoundGroupVariation* end =
        engine::SoundBank::GrabGroup("Snapshot_Resolve_End")->GetVariations()[0];
    const engine::PlaylistController* music =
        engine::PlaylistController::InstanceByName(holms::ConstellationMusic::MUSIC_PLAYLIST_CONTROLLER_NAME);

    button->fakeInputDown = true;  // held, as the pad's submit holds it
    Step(45);                      // 0.75 s of the 1.5 s hold
    EXPECT_NEAR(lastFraction, 0.5f, 0.02f);
    ASSERT_TRUE(rising->IsPlaying());
    EXPECT_NEAR(rising->GetVolumeFraction(), 0.5f, 0.02f);
    // The duck follows the square root of the hold, so it is steep at first: at half the hold the
    // volume is already down to 1 - 0.707, about 0.29, and at the full hold it is 0.
    EXPECT_NEAR(music->GetPlaylistVolume(), 1.0f - std::sqrt(0.5f), 0.02f) << "the music ducks";
    EXPECT_EQ(resolves, 0);
    // 45 + 46 makes 91 steps, one more than the 90 that 1.5 s takes at 60 steps a second, so
    // rounding in the summed time cannot leave the hold just short of its end.
    Step(46);
    EXPECT_EQ(resolves, 1);
    EXPECT_TRUE(end->IsPlaying());
    EXPECT_FLOAT_EQ(music->GetPlaylistVolume(), 0.0f);
    // The button is still down for another half second, which would show a hold that starts over
    // or resolves on each further frame.
    Step(30);
    EXPECT_EQ(resolves, 1) << "holding on completes nothing more";
    button->fakeInputDown = false;
    // 2.5 s after the release, time enough for the rising sound to fade out.
    Step(150);
    EXPECT_FALSE(rising->IsPlaying()) << "the rising sound fades away after the end";
}
