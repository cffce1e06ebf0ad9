/*
 * Checks which sound groups the lantern's sound player starts, by counting the voices that are
 * playing in the sound bank. The first two tests call the player's handlers directly on a bare
 * object. The last one builds a real lantern and lets its events, the vacuum's static event and
 * the placing calls reach the player, then destroys the player and repeats most of them. No test
 * steps the engine, so the counts build up within a test and each expectation includes the plays
 * before it.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "audio/sfx/LanternSFXPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/beacons/InteractiveLightBridge.h"
#include "interaction/elementals/InteractiveVacuum.h"
#include "interaction/interactives/SimpleInteractiveObject.h"
#include "interaction/lantern/Lantern.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::SoundBank;
using engine::SoundGroupVariation;

namespace
{
class LanternSFXPlayerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Two voices per group let two overlapping plays be counted; with a single voice the
        // expected counts of 2 could not be reached.
        for (const char* group : {"Lantern_Lit", "Lantern_LostLight", "Lantern_GotLight", "Lantern_LitBlue",
                                  "Beacon_PlaceLantern", "LightBridge_PlaceLantern"})
            SoundBank::CreateSoundGroup(group, {{"1", clip.get()}, {"2", clip.get()}});
        player = GameObject::Create("Lantern")->AddComponent<holms::LanternSFXPlayer>();
        // The target sits on a different object from the player, so a check of what a voice was
        // played for can tell the two apart.
        player->targetTransform = GameObject::Create("LanternBody")->GetTransform();
    }

    // Counts the voices playing now, not the plays so far. The group must already exist, because
    // the result of GrabGroup is used unchecked.
    static int Playing(const std::string& group)
    {
        int playing = 0;
        for (const SoundGroupVariation* voice : SoundBank::GrabGroup(group)->GetVariations())
            playing += voice->IsPlaying() ? 1 : 0;
        return playing;
    }

    std::unique_ptr<engine::AudioClip> clip = std::make_unique<engine::AudioClip>("clip", 441000);
    holms::LanternSFXPlayer* player = nullptr;
};
}  // namespace

TEST_F(LanternSFXPlayerTest, TheLightSoundsFollowTheLanternAndAnOverrideReplacesItsDefaultUntilEmptied)
{
    player->OnReceivedLight();
    EXPECT_EQ(Playing("Lantern_Lit"), 1);
    // Index 0 assumes that the first play of a group takes its first variation.
    const SoundGroupVariation* lit = SoundBank::GrabGroup("Lantern_Lit")->GetVariations()[0];
    EXPECT_TRUE(lit->IsFollowing());
    EXPECT_EQ(lit->GetPlayedFor(), player->targetTransform.Get());

    // Both plays go to the override group, while the default group keeps its one earlier voice,
    // hence 2 and 1. Once the override is emptied, the next play raises the default group to 2.
    player->lanternLitOverride = "Lantern_LitBlue";
    player->OnReceivedLight();
    player->OnReceivedLight();
    EXPECT_EQ(Playing("Lantern_LitBlue"), 2);
    EXPECT_EQ(Playing("Lantern_Lit"), 1);
    player->lanternLitOverride.clear();
    player->OnReceivedLight();
    EXPECT_EQ(Playing("Lantern_Lit"), 2);

    player->OnLightVisiblyArrived();
    player->OnLightAbsorbed();
    EXPECT_EQ(Playing("Lantern_GotLight"), 1);
    EXPECT_EQ(Playing("Lantern_LostLight"), 1);
}

TEST_F(LanternSFXPlayerTest, PlacingTheLanternOnAnOrdinaryInteractablePlaysNothing)
{
    player->OnPlacedLantern(GameObject::Create("Crate")->AddComponent<holms::SimpleInteractiveObject>());
    // Placing on nothing must be accepted as well, and stay silent.
    player->OnPlacedLantern(nullptr);
    EXPECT_EQ(Playing("Beacon_PlaceLantern"), 0);
    EXPECT_EQ(Playing("LightBridge_PlaceLantern"), 0);
}

TEST_F(LanternSFXPlayerTest, ItHearsItsOwnLanternEveryVacuumAndEveryPlacingUntilDestroyed)
{
    // Only the player under test listens.
    engine::Object::DestroyImmediate(player->GetGameObject());

    // The lantern and its animator are in place before the player is added, because the player has
    // already found both when AddComponent returns: the checks below run without a frame in
    // between.
    GameObject* object = GameObject::Create("LevelLantern");
    auto* lantern = object->AddComponent<holms::Lantern>();
    GameObject* body = GameObject::Create("LanternAnimator");
    lantern->animator.Reset(body->AddComponent<engine::Animator>());
    auto* listening = object->AddComponent<holms::LanternSFXPlayer>();
    EXPECT_EQ(listening->lantern.Get(), lantern);
    EXPECT_EQ(listening->targetTransform.Get(), body->GetTransform());

    lantern->OnReceivedLight.Raise(lantern);
    lantern->LightVisiblyArrived();
    // This event is static, so raising it needs no vacuum in the scene.
    holms::InteractiveVacuum::OnLightAbsorbed.Raise();
    lantern->PlaceLantern(GameObject::Create("Beacon")->AddComponent<holms::EndBeacon>());
    lantern->PlaceLantern(GameObject::Create("Bridge")->AddComponent<holms::InteractiveLightBridge>());
    EXPECT_EQ(Playing("Lantern_Lit"), 1);
    EXPECT_EQ(SoundBank::GrabGroup("Lantern_GotLight")->GetVariations()[0]->GetPlayedFor(),
              body->GetTransform());
    EXPECT_EQ(Playing("Lantern_GotLight"), 1);
    EXPECT_EQ(Playing("Lantern_LostLight"), 1);
    EXPECT_EQ(Playing("Beacon_PlaceLantern"), 1);
    EXPECT_EQ(Playing("LightBridge_PlaceLantern"), 1);

    // Only the player component goes; the lantern stays and still raises its events. Counts that
    // remain at 1 therefore show that the player no longer reacts.
    engine::Object::DestroyImmediate(listening);
    lantern->OnReceivedLight.Raise(lantern);
    lantern->LightVisiblyArrived();
    holms::InteractiveVacuum::OnLightAbsorbed.Raise();
    lantern->PlaceLantern(GameObject::Create("Beacon2")->AddComponent<holms::EndBeacon>());
    EXPECT_EQ(Playing("Lantern_Lit"), 1);
    EXPECT_EQ(Playing("Lantern_GotLight"), 1);
    EXPECT_EQ(Playing("Lantern_LostLight"), 1);
    EXPECT_EQ(Playing("Beacon_PlaceLantern"), 1);
}
