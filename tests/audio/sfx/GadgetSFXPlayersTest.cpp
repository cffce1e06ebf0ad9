/*
 * Tests the small components that turn gadget events into sounds: keypad, lamps, sparking wire,
 * computer, saws, hose and light-phobic vines, and the one that shifts the pitch of whole groups.
 * SetUp creates most sound groups up front, because the players find them by name. A test then
 * calls a player's methods or raises what it listens to, and checks which voice plays, at what
 * volume and for which transform. Since a voice goes on playing for the length of its clip,
 * several tests stop one by hand before checking that it is not started again.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/sfx/GadgetSFXPlayers.h"
#include "audio/sfx/ModifyPitch.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "interaction/lightphobic/LightPhobicControlArea.h"
#include "interaction/lightphobic/LightPhobicVines.h"
#include "stagetime/audio/StageTimeAudioEvent.h"
#include "stagetime/audio/StageTimeAudioEventPlayer.h"
#include "tests/support/EngineTest.h"
#include "ui/hud/UIImageCode.h"

using engine::GameObject;
using engine::SoundBank;
using engine::SoundGroupVariation;

namespace
{
// Keeps one long clip that the groups share. Groups asked for through Voices are made if they do
// not exist yet, so a test may also name one that SetUp leaves out.
class GadgetSFXPlayersTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        for (const char* group : {"Keypad_KeyDown", "Keypad_KeyUp", "Keypad_KeyHold", "Lamp_Glow",
                                  "Lamp_TurnOff", "Wire_Sparks_Loop", "Wire_Sparks_Connect",
                                  "Apple_SelectionChange", "Apple_Loading", "Apple_ApplicationStart",
                                  "Apple_WrongCode", "Water", "LightPhobic_Contract", "LightPhobic_Expand"})
            Voices(group);
        // Two voices, because two lamps click at the same moment and each click needs a voice of
        // its own.
        Voices("Lamp_TurnOn", 2);
    }

    /// The voices of a group made on first asking (`count` voices).
    std::vector<SoundGroupVariation*> Voices(const std::string& group, int count = 1)
    {
        // An existing group is returned as it is, and `count` is then ignored. Another number of
        // voices has to be asked for on the first call.
        if (!SoundBank::SoundGroupExists(group))
        {
            std::vector<engine::SoundVariationSettings> voices;
            for (int i = 0; i < count; ++i)
                voices.push_back({std::to_string(i), clip.get()});
            SoundBank::CreateSoundGroup(group, voices);
        }
        return SoundBank::GrabGroup(group)->GetVariations();
    }
    SoundGroupVariation* Voice(const std::string& group) { return Voices(group)[0]; }

    // 441000 samples, 10 s at the default rate, so a voice that falls silent during these short
    // tests was stopped.
    std::unique_ptr<engine::AudioClip> clip = std::make_unique<engine::AudioClip>("long", 441000);
};
}  // namespace

TEST_F(GadgetSFXPlayersTest, APitchShiftRaisesEachVoiceFromItsOwnPitchAndGivesItBackExactly)
{
    // The two voices are tuned differently, to tell a shift added to each pitch from one common
    // value written to both.
    SoundBank::CreateSoundGroup("Hum", {{"low", clip.get(), 1.0f}, {"high", clip.get(), 1.5f}});
    SoundBank::CreateCustomEvent("Loaded");
    GameObject* object = GameObject::Create("Pitch");
    object->SetActive(false);
    auto* pitch = object->AddComponent<holms::ModifyPitch>();
    pitch->soundGroupLoadedEventName = "Loaded";
    // "Missing" names no group: the component must pass over it and still change "Hum".
    pitch->soundsToModify = {"Hum", "Missing"};
    pitch->semiToneChange = 12.0f;
    object->SetActive(true);
    const auto voices = SoundBank::GrabGroup("Hum")->GetVariations();

    SoundBank::FireCustomEvent("Loaded", nullptr);
    // Twelve semitones add 1.0 to both voices: 1.0 becomes 2.0 and 1.5 becomes 2.5. Doubling would
    // have given 3.0 for the second.
    EXPECT_FLOAT_EQ(voices[0]->GetOriginalPitch(), 2.0f);
    EXPECT_FLOAT_EQ(voices[1]->GetOriginalPitch(), 2.5f);  // its own tuning kept
    SoundBank::FireCustomEvent("Loaded", nullptr);         // never stacks
    EXPECT_FLOAT_EQ(voices[0]->GetOriginalPitch(), 2.0f);
    EXPECT_FLOAT_EQ(voices[1]->GetOriginalPitch(), 2.5f);

    engine::Object::Destroy(object);
    Step();
    // Compared exactly and not as near floats: the pitch has to come back without a rounding
    // error.
    EXPECT_EQ(voices[0]->GetOriginalPitch(), 1.0f);
    EXPECT_EQ(voices[1]->GetOriginalPitch(), 1.5f);
}

TEST_F(GadgetSFXPlayersTest, TheKeypadsFirstActivationPressesTheKeyAndDeactivationReleasesIt)
{
    auto* key = GameObject::Create("Key")->AddComponent<holms::KeyboardSFXPlayer>();
    int activations = 0;
    // The subscription is held in a variable so that the handler stays connected for the whole
    // test.
    engine::Subscription counting = key->OnActivated.Subscribe([&] { ++activations; });
    EXPECT_FALSE(key->isActivated());
    key->SetIsActivated(true);
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(key->keyIsDown);
    EXPECT_TRUE(Voice("Keypad_KeyDown")->IsPlaying());
    SoundGroupVariation* hum = Voice("Keypad_KeyHold");
    EXPECT_TRUE(hum->IsPlaying());
    // The hold sound is played for the key's own transform, so it comes from where the key is.
    EXPECT_EQ(hum->GetPlayedFor(), key->GetTransform());
    // Activating an active key changes nothing: the event is not raised a second time.
    key->SetIsActivated(true);
    EXPECT_EQ(activations, 1);

    key->SetIsActivated(false);
    EXPECT_FALSE(key->keyIsDown);
    EXPECT_TRUE(Voice("Keypad_KeyUp")->IsPlaying());
    // The hold sound is one of the 10 s voices, so the release must have stopped it.
    EXPECT_FALSE(hum->IsPlaying());
}

TEST_F(GadgetSFXPlayersTest, LampsGlowWhileTheWireIsOnAndClickAtEachLamp)
{
    auto* lamps = GameObject::Create("Lamps")->AddComponent<holms::LampSFXPlayer>();
    lamps->lamps = {GameObject::Create("L1")->GetTransform(), GameObject::Create("L2")->GetTransform()};
    const auto clicks = Voices("Lamp_TurnOn", 2);
    lamps->WireOn();
    SoundGroupVariation* glow = Voice("Lamp_Glow");
    EXPECT_TRUE(glow->IsPlaying());
    // The glow is flat, while the clicks belong to the transforms of their lamps.
    EXPECT_FALSE(glow->Is3D());
    EXPECT_EQ(clicks[0]->GetPlayedFor(), lamps->lamps[0].Get());
    EXPECT_EQ(clicks[1]->GetPlayedFor(), lamps->lamps[1].Get());
    lamps->WireOff();
    EXPECT_FALSE(glow->IsPlaying());
    EXPECT_TRUE(Voice("Lamp_TurnOff")->IsPlaying());
    // Silences the first turn-off click; otherwise it would still be playing and hide whether the
    // second WireOff started one.
    Voice("Lamp_TurnOff")->Stop();
    lamps->WireOff();  // nothing held: no click
    EXPECT_FALSE(Voice("Lamp_TurnOff")->IsPlaying());

    // The glow does not outlive its lamps.
    lamps->WireOn();
    engine::Object::Destroy(lamps->GetGameObject());
    Step();
    EXPECT_FALSE(glow->IsPlaying());
}

TEST_F(GadgetSFXPlayersTest, ASparkingWireSwellsOverItsChargeInUnscaledTime)
{
    auto* wire = GameObject::Create("Wire")->AddComponent<holms::WireSpark>();
    // The argument is the length of the charge, 2 s, over which the loop rises to full volume.
    wire->SparkStarted(2.0f);
    SoundGroupVariation* loop = Voice("Wire_Sparks_Loop");
    EXPECT_TRUE(Voice("Wire_Sparks_Connect")->IsPlaying());
    // 30 steps of a thirtieth are 1 s of the 2 s charge, so the volume is half.
    Step(30, 1.0 / 30.0);
    EXPECT_NEAR(loop->GetVolumeFraction(), 0.5f, 1e-4f);
    // 2.5 s in total, past the end of the charge: the volume stays at 1 and does not climb to
    // 1.25.
    Step(45, 1.0 / 30.0);
    EXPECT_FLOAT_EQ(loop->GetVolumeFraction(), 1.0f);
    wire->WireOn();
    EXPECT_FALSE(loop->IsPlaying());
    // Not only is the loop stopped, the player also lets go of its handle.
    EXPECT_FALSE(wire->wireLoopSoundResult.IsHeld());
}

TEST_F(GadgetSFXPlayersTest, TheComputerIsSilentOnSelectionWhileLoading)
{
    auto* computer = GameObject::Create("Computer")->AddComponent<holms::ComputerSFXPlayer>();
    computer->soundPosition = GameObject::Create("Screen")->GetTransform();
    SoundGroupVariation* select = Voice("Apple_SelectionChange");
    computer->ApplicationLoad();
    SoundGroupVariation* loading = Voice("Apple_Loading");
    EXPECT_TRUE(loading->IsPlaying());
    computer->ChangeSelection();
    // Selection changes are muted while the loading sound is held. ApplicationStart ends the
    // loading, and the same call is heard again.
    EXPECT_FALSE(select->IsPlaying());
    computer->ApplicationStart();
    EXPECT_FALSE(loading->IsPlaying());
    EXPECT_TRUE(Voice("Apple_ApplicationStart")->IsPlaying());
    computer->ChangeSelection();
    EXPECT_TRUE(select->IsPlaying());
    EXPECT_EQ(select->GetPlayedFor(), computer->soundPosition.Get());
}

TEST_F(GadgetSFXPlayersTest, TheComputerAnswersTheSymbolCodePanelsEntriesUntilItIsDestroyed)
{
    auto* computer = GameObject::Create("Computer")->AddComponent<holms::ComputerSFXPlayer>();
    computer->soundPosition = GameObject::Create("Screen")->GetTransform();
    SoundGroupVariation* wrong = Voice("Apple_WrongCode");
    // This group is not among those of SetUp, so it is created here, before the panel can ask for
    // its sound.
    SoundGroupVariation* right = Voice("Apple_CorrectCode");
    GameObject* panelObject = GameObject::Create("CodePanel");
    // The panel is activated only after its slots, code and solution have been filled in.
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<holms::UIImageCode>();
    for (int i = 0; i < 2; ++i)
        panel->codes.emplace_back(GameObject::Create("Slot")->AddComponent<engine::Image>());
    // One entry for each of the two slots. The solution is 1 then 0, so entering 0 and 0 completes
    // a wrong code.
    panel->code.assign(2, 0);
    panel->SUCCESS = {1, 0};
    panelObject->SetActive(true);

    panel->InsertValueAndStepCaret(0);
    panel->InsertValueAndStepCaret(0);
    EXPECT_TRUE(wrong->IsPlaying());
    EXPECT_EQ(wrong->GetPlayedFor(), computer->soundPosition.Get());
    EXPECT_FALSE(right->IsPlaying());
    panel->InsertValueAndStepCaret(1);  // a new entry after a complete one
    panel->InsertValueAndStepCaret(0);
    EXPECT_TRUE(right->IsPlaying());
    EXPECT_EQ(right->GetPlayedFor(), computer->soundPosition.Get());

    // Stopped by hand, so that the last check sees only whether the destroyed computer still
    // reacts to a correct code.
    right->Stop();
    engine::Object::Destroy(computer->GetGameObject());
    Step();
    panel->InsertValueAndStepCaret(1);
    panel->InsertValueAndStepCaret(0);
    EXPECT_FALSE(right->IsPlaying());
}

TEST_F(GadgetSFXPlayersTest, ASawSwitchesItsSoundOnlyOnceTheCurrentOneHasEnded)
{
    auto shortClip = std::make_unique<engine::AudioClip>("buzz", 22050);  // half a second
    SoundBank::CreateSoundGroup("Saw1", {{"1", shortClip.get()}});
    holms::StageTimeAudioEventPlayer* players[2] = {};
    holms::StageTimeAudioEvent* sounds[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        GameObject* object = GameObject::Create("Saw");
        sounds[i] = object->AddComponent<holms::StageTimeAudioEvent>();
        players[i] = object->AddComponent<holms::StageTimeAudioEventPlayer>();
        players[i]->audioEvent = sounds[i];
    }
    // Only the first saw gets a sound: the test needs one that has to run out, and for the second
    // it looks only at the switch.
    sounds[0]->forwardsSoundGroup = "Saw1";
    GameObject* object = GameObject::Create("Saws");
    // Activation is what disables both events, so the players must be assigned before it.
    object->SetActive(false);
    auto* saw = object->AddComponent<holms::SawSFXPlayer>();
    saw->saw1Player = players[0];
    saw->saw2Player = players[1];
    object->SetActive(true);
    EXPECT_FALSE(sounds[0]->GetEnabled());
    EXPECT_FALSE(sounds[1]->GetEnabled());

    saw->Saw1();
    Step();
    EXPECT_EQ(saw->currentPlayer.Get(), players[0]);
    EXPECT_TRUE(sounds[0]->GetEnabled());
    // Started by hand in place of stage time. The clip lasts half a second, which is 30 steps.
    sounds[0]->PlayForwards(0.0f);
    ASSERT_TRUE(sounds[0]->IsPlaying());

    saw->Saw2();
    // After 10 steps the buzz is still running and Saw2 stays a request. After 40 it is over, and
    // the switch takes place.
    Step(10);
    EXPECT_EQ(saw->currentPlayer.Get(), players[0]);  // saw 1 is still sounding
    Step(30);
    EXPECT_EQ(saw->currentPlayer.Get(), players[1]);
    EXPECT_FALSE(sounds[0]->GetEnabled());
    EXPECT_TRUE(sounds[1]->GetEnabled());
}

TEST_F(GadgetSFXPlayersTest, TheHoseLoopFollowsItsAnimatedVolume)
{
    auto* hose = GameObject::Create("Hose")->AddComponent<holms::HoseFinaleSFXPlayer>();
    hose->waterLoopSound = "Water";
    hose->hoseTransform = GameObject::Create("Nozzle")->GetTransform();
    SoundGroupVariation* water = Voice("Water");
    hose->StartWaterLoopSFX();
    // A plain field that an animation drives. The player passes it on to the voice during the
    // step, without being told of the change.
    hose->loopVolume = 0.3f;
    Step();
    EXPECT_FLOAT_EQ(water->GetVolumeFraction(), 0.3f);
    hose->StopWaterLoopSFX();
    EXPECT_FALSE(water->IsPlaying());
}

TEST_F(GadgetSFXPlayersTest, LightPhobicVinesContractAsSoonAsOneRecedesAndExpandWhenAllAreGrownAgain)
{
    auto* area = GameObject::Create("Area")->AddComponent<holms::LightPhobicControlArea>();
    auto* first = GameObject::Create("Vine1")->AddComponent<holms::LightPhobicVines>();
    auto* second = GameObject::Create("Vine2")->AddComponent<holms::LightPhobicVines>();
    // The empty reference between the two vines has to be skipped and must not count as a receded
    // vine.
    area->vines = {engine::Ref<holms::LightPhobicVines>(first), engine::Ref<holms::LightPhobicVines>(),
                   engine::Ref<holms::LightPhobicVines>(second)};
    auto* player = GameObject::Create("VineSounds")->AddComponent<holms::LightPhobicSFXPlayer>();
    player->lightPhobicControlArea.Reset(area);
    SoundGroupVariation* contract = Voice("LightPhobic_Contract");
    SoundGroupVariation* expand = Voice("LightPhobic_Expand");

    // The first look at the vines only sets the state. Without a change there is no sound, even
    // though they are grown.
    Step(2);
    EXPECT_TRUE(player->visibleState);
    EXPECT_FALSE(contract->IsPlaying());
    EXPECT_FALSE(expand->IsPlaying());

    // 0.21 is just beyond the limit of 0.2, and one receded vine is enough to make the whole area
    // count as receded.
    second->SetVisValues(0.21f, 0.0f);
    Step();
    EXPECT_FALSE(player->visibleState);
    EXPECT_TRUE(contract->IsPlaying());
    EXPECT_EQ(contract->GetPlayedFor(), player->GetTransform());
    contract->Stop();
    first->SetVisValues(1.0f, 0.0f);
    Step();
    EXPECT_FALSE(contract->IsPlaying());  // still receded: no new sound

    // Both vines have to be back in range before the expand sound plays: 0.0 and exactly 0.2 both
    // qualify.
    first->SetVisValues(0.0f, 0.0f);
    second->SetVisValues(0.2f, 0.0f);  // the bounds belong to the range
    Step();
    EXPECT_TRUE(player->visibleState);
    EXPECT_TRUE(expand->IsPlaying());

    auto* alone = GameObject::Create("NoArea")->AddComponent<holms::LightPhobicSFXPlayer>();
    // Without a control area there is nothing that could have receded, so the answer is visible.
    EXPECT_TRUE(alone->IsVisible());
}
