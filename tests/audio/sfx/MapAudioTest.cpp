// The overworld map's music and ambience follow the Holm selected on the map and fade out when one is
// entered; its menu sounds tell selections, memory changes and entries apart.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/music/MapMusic.h"
#include "audio/sfx/MapBoatSFX.h"
#include "audio/sfx/MapMenuSFXPlayer.h"
#include "camera/followers/SmoothSplineFollowOffset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/HolmID.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/GameLevelsManager.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/MapStateController.h"
#include "flow/map/MemoryCluster.h"
#include "splines/SplineObject.h"
#include "tests/audio/PlaylistTestSupport.h"
#include "tests/support/EngineTest.h"

using engine::PlaylistController;
using engine::SoundBank;
using holms::GameLevelsInputController;
using holms::HolmID;
using holms::HolmReferenceObject;

namespace
{
// Builds two playlist controllers and a map with three markers that share one memory. The tests
// then act as the map would, through selections and static events, and read the result from the
// controllers and voices.
class MapAudioTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        audiotest::MakePlaylist(clips, "Map", {"Default", "Second"});
        audiotest::MakePlaylist(clips, "Ambience", {"Sea"});
        music = SoundBank::CreatePlaylistController("PlaylistControllerMusic");
        ambience = SoundBank::CreatePlaylistController("PlaylistControllerAmbience");
        // The event name must match the one Director passes on, since the music and ambience tests
        // fire it to start their director.
        SoundBank::CreateCustomEvent("Loaded");
        auto* map = engine::GameObject::Create("Map");
        auto* manager = map->AddComponent<holms::GameLevelsManager>();
        controller = map->AddComponent<GameLevelsInputController>();
        manager->inputController = controller;
        // Has to exist before the first call of Marker, which gives it to each new Holm.
        memory = engine::Resources::CreateInstance<holms::MemorySequenceData>();
        first = Marker(HolmID::S01G1_MovingIn_LanternIsland);
        second = Marker(HolmID::S01G2_MovingIn_FrontDoor);
        snapshot = Marker(HolmID::S01GX_MovingIn_Snapshot);
        // Registers the third Holm as the snapshot of the memory. This sets it apart from the
        // other two, and the menu test expects different sounds for it.
        memory->snapshot = snapshot->holm.Get();
    }

    // Makes a Holm with the given id in the shared memory, and a map marker that refers to it.
    HolmReferenceObject* Marker(HolmID id)
    {
        auto* level = engine::Resources::CreateInstance<holms::HolmData>();
        level->holmId = id;
        level->memory(memory);
        auto* marker = engine::GameObject::Create("Marker")->AddComponent<HolmReferenceObject>();
        marker->holm = level;
        return marker;
    }

    // What the map's input controller does on a selection change.
    void Select(HolmReferenceObject* marker)
    {
        // The old selection is read before it is overwritten, because the event carries both. The
        // controller is updated before the event is raised, so a listener that asks it sees the
        // new marker.
        HolmReferenceObject* previous = controller->selectedHolm();
        controller->selectedHolm(marker);
        GameLevelsInputController::OnSelectedNewLevelIndex.Raise(previous, marker);
    }

    // Call this before "Loaded" is fired, and fill in the director's sets in between.
    template <class T>
    T* Director()
    {
        return audiotest::MakeDirector<T>("Loaded");
    }

    // Creates the group on first use, so a test can ask for the same name repeatedly. The group
    // has a single variation, so index 0 is the voice of any play. It borrows clips[0], which
    // relies on SetUp having filled the clips.
    engine::SoundGroupVariation* Voice(const std::string& group)
    {
        if (!SoundBank::SoundGroupExists(group))
            SoundBank::CreateSoundGroup(group, {{"1", clips[0].get()}});
        return SoundBank::GrabGroup(group)->GetVariations()[0];
    }

    // Owns the clips; the sound groups are given raw pointers to them.
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    PlaylistController* music = nullptr;
    PlaylistController* ambience = nullptr;
    GameLevelsInputController* controller = nullptr;
    holms::MemorySequenceData* memory = nullptr;
    HolmReferenceObject* first = nullptr;
    HolmReferenceObject* second = nullptr;
    HolmReferenceObject* snapshot = nullptr;
};
}  // namespace

TEST_F(MapAudioTest, TheMusicPlaysTheSetOfTheSelectedHolmAndTheFirstSetOtherwise)
{
    auto* director = Director<holms::MapMusic>();
    // The first set lists no Holm and serves as the fallback: S01G1 is in neither list and gets
    // "Default", while S01G2 gets "Second".
    director->musicSets = {{{}, "Default"}, {{HolmID::S01G2_MovingIn_FrontDoor}, "Second"}};
    SoundBank::FireCustomEvent("Loaded", nullptr);
    Select(first);
    EXPECT_EQ(music->PlaylistName(), "Map");
    EXPECT_EQ(music->CurrentTrackName(), "Default");
    EXPECT_FLOAT_EQ(music->GetFadeTarget(), 1.0f);
    EXPECT_FLOAT_EQ(music->GetFadeDuration(), 3.0f);

    Select(second);
    EXPECT_EQ(music->CurrentTrackName(), "Second");
    // The track name alone could not tell a track that keeps running from one that was started
    // again, so the trigger count is compared.
    const int triggers = music->GetTriggerCount();
    Select(second);
    EXPECT_EQ(music->GetTriggerCount(), triggers) << "the same track is not triggered again";

    // Entering a Holm fades the music out and stops it; a second entry starts no second fade.
    HolmReferenceObject::OnEnteredHolm.Raise(second);
    EXPECT_FLOAT_EQ(music->GetFadeTarget(), 0.0f);
    EXPECT_FLOAT_EQ(music->GetFadeDuration(), 2.0f);
    EXPECT_TRUE(director->IsFadingOut());
    HolmReferenceObject::OnEnteredHolm.Raise(second);
    // A frame lasts a sixtieth of a second, so 60 frames are 1 second, halfway through the 2
    // second fade. With the next 70 the total is about 2.17 seconds, just past its end.
    Step(60);
    EXPECT_TRUE(music->IsTrackPlaying());
    Step(70);
    EXPECT_FALSE(music->IsTrackPlaying());
    EXPECT_FALSE(director->IsFadingOut());
}

TEST_F(MapAudioTest, TheAmbienceFadesOutForAHolmThatNoSetLists)
{
    auto* director = Director<holms::MapAmbience>();
    // Only the first Holm is listed. Unlike the music, the ambience has no fallback to its first
    // set: selecting the second Holm fades it to silence.
    director->ambienceSets = {{{HolmID::S01G1_MovingIn_LanternIsland}, "Sea"}};
    SoundBank::FireCustomEvent("Loaded", nullptr);
    Select(first);
    EXPECT_EQ(ambience->PlaylistName(), "Ambience");
    EXPECT_EQ(ambience->CurrentTrackName(), "Sea");
    Select(second);
    EXPECT_FLOAT_EQ(ambience->GetFadeTarget(), 0.0f);
    EXPECT_FLOAT_EQ(ambience->GetFadeDuration(), 2.0f);
    // 130 frames are about 2.17 seconds, enough for the 2 second fade to finish and stop the
    // track.
    Step(130);
    EXPECT_FALSE(ambience->IsTrackPlaying());

    director->GetGameObject()->SetActive(false);
    // The step that follows lets the destruction take effect before the controller is checked.
    engine::Object::Destroy(director->GetGameObject());
    Step();
    EXPECT_FALSE(ambience->HasPlaylist()) << "the map's playlist is let go";
}

TEST_F(MapAudioTest, MenuSoundsTellSelectionsMemoryChangesAndSnapshotsApart)
{
    auto* player = engine::GameObject::Create("MenuSFX")->AddComponent<holms::MapMenuSFXPlayer>();
    // Each cue gets a group of its own, so the group that plays shows which cue was chosen.
    player->navigateHolm = "NavHolm";
    player->navigateSequence = "NavSequence";
    player->navigateSnapshot = "NavSnapshot";
    player->navigateAwaySnapshot = "NavAway";
    player->submitHolm = "SubmitHolm";
    player->submitSnapshot = "SubmitSnapshot";
    for (const char* group :
         {"NavHolm", "NavSequence", "NavSnapshot", "NavAway", "SubmitHolm", "SubmitSnapshot"})
        Voice(group);
    // Reading also stops the voice, so each check starts afresh and a later true must come from a
    // new play.
    const auto playing = [this](const char* group)
    {
        engine::SoundGroupVariation* voice = Voice(group);
        const bool was = voice->IsPlaying();
        voice->Stop();
        return was;
    };
    Step();  // the first frame is silent
    Select(first);
    EXPECT_FALSE(playing("NavHolm")) << "a plain selection waits for the end of the frame";
    Step();
    EXPECT_TRUE(playing("NavHolm"));

    Select(second);
    // Raised in the same frame as the selection, before the step, so that both compete for the one
    // sound chosen at the end of the frame.
    GameLevelsInputController::OnFlipToNewSequence.Raise(second);
    Step();
    EXPECT_TRUE(playing("NavSequence"));
    EXPECT_FALSE(playing("NavHolm")) << "the memory change wins";

    // No step comes between the selection and its check here, neither on the way to the snapshot
    // nor on the way back, because these two cues do not wait for the end of the frame.
    Select(snapshot);
    EXPECT_TRUE(playing("NavSnapshot")) << "at once";
    Select(first);
    EXPECT_TRUE(playing("NavAway"));
    Step();

    // The intro silences one selection only: moving to the second Holm makes no sound, moving back
    // to the first does.
    holms::MapStateController::OnMapIntroWillPlay.Raise();
    Select(second);
    Step();
    EXPECT_FALSE(playing("NavHolm")) << "the first selection after an intro is silent";
    Select(first);
    Step();
    EXPECT_TRUE(playing("NavHolm"));

    // The entered marker decides the cue: the snapshot has its own, other Holms share the standard
    // one. Both are checked without a step.
    HolmReferenceObject::OnEnteredHolm.Raise(snapshot);
    EXPECT_TRUE(playing("SubmitSnapshot"));
    HolmReferenceObject::OnEnteredHolm.Raise(first);
    EXPECT_TRUE(playing("SubmitHolm"));
}

TEST_F(MapAudioTest, TheBoatSoundsFollowTheDistanceToWhereTheBoatIsHeading)
{
    auto* manager = holms::GameLevelsManager::instance();
    // Stands in for the memories' zones and for the boat alike. There is no spline behind the
    // position; the offset is what places it.
    const auto zone = [](float offset)
    {
        auto* object = engine::GameObject::Create("Zone")->AddComponent<holms::SplineObject>();
        object->SetSplinePosition(holms::SplinePosition(nullptr, offset));
        return object;
    };
    auto* one = engine::GameObject::Create("One")->AddComponent<holms::MemoryCluster>();
    auto* two = engine::GameObject::Create("Two")->AddComponent<holms::MemoryCluster>();
    one->splineZone = zone(0.0f);
    two->splineZone = zone(10.0f);
    // The memories are linked both ways and each marker gets its parent, which puts the first Holm
    // at offset 0 and the second at 10.
    one->nextMemory = two;
    two->previousMemory = one;
    first->parentMemory = one;
    second->parentMemory = two;
    manager->memoryGroups = {engine::Ref<holms::MemoryCluster>(one), engine::Ref<holms::MemoryCluster>(two)};
    manager->boat = zone(10.0f);
    auto* visual = engine::GameObject::Create("BoatVisual")->AddComponent<holms::SmoothSplineFollowOffset>();
    auto* sfx = engine::GameObject::Create("BoatSFX")->AddComponent<holms::MapBoatSFX>();
    sfx->boatOffset = visual;
    sfx->moveSound = "Move";
    sfx->moveFastSound = "Fast";
    engine::SoundGroupVariation* move = Voice("Move");
    engine::SoundGroupVariation* fast = Voice("Fast");
    Step();

    // The drawn boat is well away from both zones, so distance is not what keeps it silent; only
    // one selection has been made so far.
    visual->lastSplinePosition = 9.0f;
    Select(first);
    Step();
    EXPECT_FALSE(move->IsPlaying()) << "silent until both markers are known";
    Select(second);
    // The second Holm lies at 10, so 9.995 is 0.005 away and inside the 0.01 limit. Going back to
    // 9.0 leaves a distance of 1 and starts the sound.
    visual->lastSplinePosition = 9.995f;
    Step();
    EXPECT_FALSE(move->IsPlaying()) << "within 0.01 of where it is heading";
    visual->lastSplinePosition = 9.0f;
    Step();
    ASSERT_TRUE(move->IsPlaying());
    EXPECT_GT(move->GetVolumeFraction(), 0.0f);
    // One frame at 2 per second gives at most 2/60, about 0.033; the small extra allows for float
    // rounding.
    EXPECT_LE(move->GetVolumeFraction(), 2.0f / 60.0f + 1e-5f) << "rises at 2 per second";

    // Half a memory from the selected one while travelling: the fast sound takes over.
    GameLevelsInputController::OnFlipToNewSequence.Raise(second);
    // The boat is now 5 from the selected memory, and the memories are 10 apart: 5 / 10 gives the
    // 0.5 expected of the fast sound. At 2 per second that rise needs 15 frames, so 60 leave ample
    // time.
    manager->boat->SetSplinePosition(holms::SplinePosition(nullptr, 5.0f));
    Step(60);
    ASSERT_TRUE(fast->IsPlaying());
    EXPECT_NEAR(fast->GetVolumeFraction(), 0.5f, 1e-4f);
    EXPECT_FALSE(move->IsPlaying()) << "the standard sound faded out";
}
