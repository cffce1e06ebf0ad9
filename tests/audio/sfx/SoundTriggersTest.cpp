/*
 * Checks the components that turn game happenings into sounds: one-shot players, placed sounds,
 * button clicks, custom events and interaction tones. The tests create a component, call its
 * operation directly or through the button or bank that leads to it, and then look at the voice
 * that should have sounded. Most groups come from a helper that makes them with a single voice, so
 * there is no doubt which voice to look at. Tests that go through a group trigger or a button add
 * an audio manager first, while the one-shot players are called without one.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/sfx/ButtonSFX.h"
#include "audio/sfx/ControllerSFXPlayer.h"
#include "audio/sfx/InteractionZoneSFX.h"
#include "audio/sfx/OneShotSFXPlayers.h"
#include "audio/sfx/PlaySoundSFX.h"
#include "audio/sfx/SFXCustomEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ICustomEventReceiver.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::SoundBank;
using engine::SoundGroupVariation;
using engine::Transform;
using holms::HolmID;
using holms::InteractionZoneSFX;
using holms::SFXEventType;

namespace
{
/// Hears every custom event it is registered for.
class EventEar : public engine::Behaviour, public engine::ICustomEventReceiver
{
public:
    void CheckForIllegalCustomEvents() override {}
    void ReceiveEvent(const std::string& name, const engine::Vector3& origin) override
    {
        // Names pile up in order of arrival, so a test can check both which events came and how
        // many; the origin keeps only the latest.
        heard.push_back(name);
        where = origin;
    }
    // Only this one name is accepted, so the event test has to create and fire exactly this event.
    bool SubscribesToEvent(const std::string& name) override { return name == "Splash"; }
    // The receiver is registered with its own transform. Nothing in this class calls the method by
    // itself, so a test must do so before it fires an event.
    void RegisterReceiver() override { SoundBank::AddCustomEventReceiver(this, GetTransform()); }
    void UnregisterReceiver() override { SoundBank::RemoveCustomEventReceiver(this); }
    std::vector<engine::CustomEventToReceive> GetAllEvents() override { return {}; }

    std::vector<std::string> heard;
    engine::Vector3 where{0.0f};
};

class SoundTriggersTest : public EngineTest
{
protected:
    /// A group of one voice, unless it exists.
    SoundGroupVariation* Voice(const std::string& group)
    {
        // A second request for the same name returns the existing voice and does not build the
        // group again.
        if (!SoundBank::SoundGroupExists(group))
            SoundBank::CreateSoundGroup(group, {{"1", clip.get()}});
        return SoundBank::GrabGroup(group)->GetVariations()[0];
    }

    // The groups are given a raw pointer to this clip, so the fixture keeps ownership. At 441000
    // samples it is far too long to run out during the single step taken in these tests.
    std::unique_ptr<engine::AudioClip> clip = std::make_unique<engine::AudioClip>("clip", 441000);
};
}  // namespace

TEST_F(SoundTriggersTest, EachOneShotOperationPlaysItsGroupOnceWhereItShould)
{
    // Says how the voice should be placed: without a transform, at a transform but not following
    // it, or following the player's own transform. The light and the target are separate objects,
    // so a sound placed at the wrong one shows up.
    enum class Where
    {
        TwoD,
        AtOwn,
        FollowingOwn,
        AtLight,
        AtTarget,
    };
    struct Case
    {
        const char* operation;
        std::string group;
        Where where;
        // A std::function is used because some of the lambdas capture the light, the target or the
        // helpers below.
        std::function<void(GameObject*)> call;
    };
    Transform* light = GameObject::Create("Light")->GetTransform();
    Transform* target = GameObject::Create("Target")->GetTransform();
    // Adds the player and sets its light before any operation runs, then returns it so that a case
    // can call the operation in the same expression.
    auto beacon = [light](GameObject* o)
    {
        auto* player = o->AddComponent<holms::BeaconSFXPlayer>();
        player->lightTransform = light;
        return player;
    };
    // This player takes its group names from fields, so the test sets them to the names that its
    // two cases expect to hear.
    auto forge = [](GameObject* o)
    {
        auto* player = o->AddComponent<holms::LanternForgeSFXEventPlayer>();
        player->tone1 = "Forge_Tone1";
        player->tone2 = "Forge_Tone2";
        return player;
    };
    const Case cases[] = {
        {"PlayBuildupSFX", "Beacon_Buildup", Where::AtOwn,
         [&](GameObject* o) { beacon(o)->PlayBuildupSFX(); }},
        {"PlayLightFormSFX", "Beacon_LightForm", Where::AtLight,
         [&](GameObject* o) { beacon(o)->PlayLightFormSFX(); }},
        {"PlayLightFlySFX", "Beacon_LightFly", Where::AtLight,
         [&](GameObject* o) { beacon(o)->PlayLightFlySFX(); }},
        {"PlayLightEnterSFX", "Beacon_LightEnter", Where::AtLight,
         [&](GameObject* o) { beacon(o)->PlayLightEnterSFX(); }},
        {"PlayDoorOpenSFX", "Car_DoorOpen", Where::FollowingOwn,
         [](GameObject* o) { o->AddComponent<holms::CarOutroSFXPlayer>()->PlayDoorOpenSFX(); }},
        {"PlayDoorCloseSFX", "Car_DoorClose", Where::FollowingOwn,
         [](GameObject* o) { o->AddComponent<holms::CarOutroSFXPlayer>()->PlayDoorCloseSFX(); }},
        {"PlayCarStartSFX", "Car_Start", Where::FollowingOwn,
         [](GameObject* o) { o->AddComponent<holms::CarOutroSFXPlayer>()->PlayCarStartSFX(); }},
        {"PlayBreakSFX", "Beacon_Break", Where::AtOwn,
         [](GameObject* o) { o->AddComponent<holms::LanternForgeOutroSFXPlayer>()->PlayBreakSFX(); }},
        {"PlayPushApartSFX", "Beacon_PushApart", Where::AtOwn,
         [](GameObject* o) { o->AddComponent<holms::LanternForgeOutroSFXPlayer>()->PlayPushApartSFX(); }},
        {"Tone1SFX", "Forge_Tone1", Where::TwoD, [&](GameObject* o) { forge(o)->Tone1SFX(); }},
        {"Tone2SFX", "Forge_Tone2", Where::TwoD, [&](GameObject* o) { forge(o)->Tone2SFX(); }},
        {"HatchOpen", "MainFrame_HatchOpen", Where::AtOwn,
         [](GameObject* o) { o->AddComponent<holms::MainframeSFXPlayer>()->HatchOpen(); }},
        {"BridgeFall", "Drawbridge_Fall", Where::AtTarget,
         [target](GameObject* o)
         {
             // The target has to be set before the call, because the sound is to be played at that
             // transform and not at the player's own.
             auto* player = o->AddComponent<holms::DrawbridgeSFXPlayer>();
             player->target = target;
             player->BridgeFall();
         }},
        {"SFXConstellationReveal", "Constellation_Reveal", Where::TwoD,
         [](GameObject* o) { o->AddComponent<holms::ConstellationOrbSFX>()->SFXConstellationReveal(); }},
        {"PopSFX", "Snapshot_Pop", Where::TwoD,
         [](GameObject* o) { o->AddComponent<holms::OutroMapSceneSFXPlayer>()->PopSFX(); }},
        {"Shimmer1SFX", "Snapshot_Shimmer1", Where::TwoD,
         [](GameObject* o) { o->AddComponent<holms::OutroMapSceneSFXPlayer>()->Shimmer1SFX(); }},
        {"Shimmer2SFX", "Snapshot_Shimmer2", Where::TwoD,
         [](GameObject* o) { o->AddComponent<holms::OutroMapSceneSFXPlayer>()->Shimmer2SFX(); }},
        {"Shimmer3SFX", "Snapshot_Shimmer3", Where::TwoD,
         [](GameObject* o) { o->AddComponent<holms::OutroMapSceneSFXPlayer>()->Shimmer3SFX(); }},
        {"BurstSFX", "Snapshot_Burst", Where::TwoD,
         [](GameObject* o) { o->AddComponent<holms::OutroMapSceneSFXPlayer>()->BurstSFX(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.operation);
        SoundGroupVariation* voice = Voice(c.group);
        // Makes sure the voice is idle, so that a playing voice further down can only come from
        // this case's call.
        voice->Stop();
        // Each case gets its own object, so a match with the object's transform cannot be left
        // over from an earlier case.
        GameObject* object = GameObject::Create(c.operation);
        c.call(object);
        // An assertion ends the whole test on failure, so the remaining cases are then not run.
        // The checks after it would mean little for a voice that never started.
        ASSERT_TRUE(voice->IsPlaying());
        EXPECT_FLOAT_EQ(voice->GetPlayVolume(), 1.0f);
        // Every placement but the 2D one has to give a 3D voice, and only the last kind of own
        // placement may follow its transform.
        EXPECT_EQ(voice->Is3D(), c.where != Where::TwoD);
        EXPECT_EQ(voice->IsFollowing(), c.where == Where::FollowingOwn);
        // Stays null for a 2D sound, which must not be tied to any transform.
        Transform* expected = nullptr;
        if (c.where == Where::AtOwn || c.where == Where::FollowingOwn)
            expected = object->GetTransform();
        else if (c.where == Where::AtLight)
            expected = light;
        else if (c.where == Where::AtTarget)
            expected = target;
        EXPECT_EQ(voice->GetPlayedFor(), expected);
    }
}

TEST_F(SoundTriggersTest, PlaySoundSFXPlaysIn3DOnlyWithItsTransform)
{
    GameObject::Create("Audio")->AddComponent<holms::AudioManager>();
    SoundBank::CreateSoundGroup("Hum", {{"1", clip.get()}, {"2", clip.get()}});
    const auto voices = SoundBank::GrabGroup("Hum")->GetVariations();
    auto* flat = GameObject::Create("Flat")->AddComponent<holms::PlaySoundSFX>();
    flat->sfx.groupname = "Hum";
    auto* placed = GameObject::Create("Placed")->AddComponent<holms::PlaySoundSFX>();
    placed->sfx.groupname = "Hum";
    placed->transformFor3DSound = GameObject::Create("Speaker")->GetTransform();

    // The order matters: the flat sound takes voice 0 and the placed one then gets voice 1, and
    // the checks below rely on these indices.
    flat->PlaySFX();
    placed->PlaySFX();
    EXPECT_FALSE(voices[0]->Is3D());
    EXPECT_TRUE(voices[1]->IsFollowing());
    EXPECT_EQ(voices[1]->GetPlayedFor(), placed->transformFor3DSound.Get());

    // The same component now sends a pause for its transform. Only voice 1 was played for that
    // transform, so the flat voice must go on.
    placed->sfx.action = SFXEventType::Pause;
    placed->PlaySFX();
    EXPECT_FALSE(voices[0]->VarAudio()->IsPaused());
    EXPECT_TRUE(voices[1]->VarAudio()->IsPaused());
}

TEST_F(SoundTriggersTest, AStopSentWhileSoundEffectsAreMutedStillStopsTheGroup)
{
    // Regression: a muted stop used to be dropped, so a loop came back audible after unmuting.
    auto* manager = GameObject::Create("Audio")->AddComponent<holms::AudioManager>();
    SoundGroupVariation* voice = Voice("Loop");
    // The trigger is kept and only its action is changed from here on, so every later call aims at
    // the same group.
    holms::SFXGroupTrigger trigger{"Loop", SFXEventType::Play, 1.0f, 0.0f};
    trigger.Fire();
    ASSERT_TRUE(voice->IsPlaying());
    // Muting blocks new plays but must let a stop through. The voice is started before the mute,
    // so there is something for the stop to end.
    manager->SFXMuted(true);
    trigger.action = SFXEventType::Stop;
    trigger.Fire();
    EXPECT_FALSE(voice->IsPlaying());
    // A play under mute must be dropped, or the voice just stopped would start again.
    trigger.action = SFXEventType::Play;
    trigger.Fire();
    EXPECT_FALSE(voice->IsPlaying());
    // The action is built from the bare number 7. Sound is switched on again before it is fired,
    // so the silence that follows cannot be put down to the mute.
    trigger.action = static_cast<SFXEventType>(7);
    manager->SFXMuted(false);
    trigger.Fire();
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(SoundTriggersTest, AButtonClickPlaysTheButtonPress)
{
    GameObject::Create("Audio")->AddComponent<holms::AudioManager>();
    SoundGroupVariation* voice = Voice("ButtonPress");
    GameObject* object = GameObject::Create("Button");
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<holms::ButtonSFX>()->button = button;
    // A frame passes with the button wired up but not clicked, and it must make no sound; only the
    // raised click may start the voice.
    Step();
    EXPECT_FALSE(voice->IsPlaying());
    button->onClick.Raise();
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_FALSE(voice->Is3D());
}

TEST_F(SoundTriggersTest, ACustomEventReachesTheBanksReceiversWithItsOrigin)
{
    // The event is made known to the bank before anything is registered or fired.
    SoundBank::CreateCustomEvent("Splash");
    auto* ear = GameObject::Create("Ear")->AddComponent<EventEar>();
    ear->RegisterReceiver();
    Transform* origin = GameObject::Create("Origin")->GetTransform();
    // The position differs from the receiver's starting value of zero, so the comparison below
    // shows that the origin was really passed on.
    origin->SetPosition(engine::Vector3(3, 0, 1));
    holms::SFXCustomEvent event;
    event.fireSoundBankEvent = "Splash";
    event.Play(origin);
    // Comparing the whole list proves that the event arrived exactly once, and the assertion stops
    // the test if it did not.
    ASSERT_EQ(ear->heard, std::vector<std::string>{"Splash"});
    EXPECT_EQ(ear->where, engine::Vector3(3, 0, 1));
    holms::ControllerSFXPlayer::PlayControllerSound("Splash");  // no controller speaker: nothing
    // The name given to the controller call is also that of the custom event, so a count still at
    // 1 shows that the call did not fire the event.
    EXPECT_EQ(ear->heard.size(), 1u);
}

TEST_F(SoundTriggersTest, EachHolmHasItsInteractionTone)
{
    // Pairs a Holm with the group name expected for it, where an empty name means that it has no
    // tone.
    struct Case
    {
        HolmID holm;
        std::string group;
    };
    const Case cases[] = {
        {HolmID::S01G1_MovingIn_LanternIsland, "InteractionZone_D"},
        {HolmID::S02G2_Backyard_Hillshoist, "InteractionZone_C"},
        {HolmID::S03G3_Inside_Couch, "InteractionZone_C"},
        {HolmID::S04G1_Treehouse_Saw, "InteractionZone_C_Sharp"},
        {HolmID::S05G2_Museum_Computer, "InteractionZone_C"},
        {HolmID::S05G3_Museum_Dino, "InteractionZone_C_Sharp"},
        {HolmID::S06G1_Drain_Outer, "InteractionZone_C_Sharp"},
        {HolmID::S06G2_Drain_ExposedWires, "InteractionZone_C"},
        {HolmID::S06G3_Drain_DeepDrain, "InteractionZone_A_Sharp"},
        {HolmID::S07G1_Stargazing_Playground, "InteractionZone_A_Sharp"},
        {HolmID::S07G2_Stargazing_Music, "InteractionZone_C"},
        {HolmID::S07G3_Stargazing_Telescope, "InteractionZone_A_Sharp"},
        {HolmID::S20G3_Finale_G3, "InteractionZone_D"},
        // No entry: the snapshots and no level.
        {HolmID::S05GX_Museum_Snapshot, ""},
        {HolmID::S01GX_MovingIn_Snapshot, ""},
        {HolmID::NONE, ""},
        {static_cast<HolmID>(1234), ""},
    };
    for (const Case& c : cases)
    {
        // The number is traced because it identifies every case, including the one cast from a
        // value of 1234.
        SCOPED_TRACE(static_cast<int>(c.holm));
        EXPECT_EQ(InteractionZoneSFX::GetInteractionSFXForHolm(c.holm), c.group);
    }
    EXPECT_EQ(InteractionZoneSFX::GetInteractionSFXForCurrentLevel(), "");  // no Holm in play
}
