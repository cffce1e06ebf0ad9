/*
 * Plays footstep, jump, land and ladder sounds and counts which sound groups were heard. The
 * fixture lays colliders with different physic materials on the walkable layer and gives an audio
 * manager tables from material to group name. A step, jump or land call probes the ground, the
 * material found picks the group, and test::SoundGroupPlays() returns the plays per group name.
 * Some tests call the player on a bare object, while one drives it from a walking character whose
 * clock runs both ways. The last test covers a separate component that deals clips from a bag.
 */
#include "characters/footsteps/FootstepPlayer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "audio/AudioManager.h"
#include "characters/CharacterTypes.h"
#include "characters/footsteps/PlayFootstep.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/content/Resources.h"
#include "engine/ik/FullBodyBipedIK.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "tests/characters/SoundGroupPlays.h"
#include "tests/characters/footsteps/CharacterTestRig.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using EventType = CharacterData::AnimationEventType;

// Two surfaces under a straight path along +X: grass from 0 to 10 m, stone from 10 to 20 m, and empty
// space beyond. The audio manager maps grass and stone to their own groups and everything else to the
// default ones.
class FootstepPlayerTest : public test::CharacterTestRig
{
protected:
    // The materials must exist before the surfaces and the mapping tables, since both take the raw
    // pointers. The first test calls this again after ResetWorld, so it has to build the whole
    // scene and overwrite the old pointers.
    void SetUp() override
    {
        CharacterTestRig::SetUp();
        engine::LayerMask::SetLayerName(FootstepPlayer::kWalkableLayer, FootstepPlayer::kWalkableLayerName);
        grass = engine::Resources::CreateInstance<engine::PhysicMaterial>();
        stone = engine::Resources::CreateInstance<engine::PhysicMaterial>();
        Surface("Grass", 5.0f, grass, FootstepPlayer::kWalkableLayer);
        Surface("Stone", 15.0f, stone, FootstepPlayer::kWalkableLayer);
        // A roof on another layer that the probe must not see.
        engine::BoxCollider* roof = Surface("Roof", 5.0f, nullptr, 0);
        // The roof spans y 0.4 to 0.6, between the probe's start at y 1 and the ground at y 0, so
        // a ray that ignored the layer mask would meet it before the grass.
        roof->GetTransform()->SetPosition({5.0f, 0.5f, 0.0f});
        roof->size = {10.0f, 0.2f, 4.0f};

        auto* audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
        // The entry with an empty material is the fallback. The jump table has no row for stone,
        // so a jump from stone plays Jump_Default while a step there has its own group.
        audio->footstepPhysicsSoundMappings = {
            {{}, "Step_Default"}, {grass, "Step_Grass"}, {stone, "Step_Stone"}};
        audio->jumpPhysicsSoundMapping = {{{}, "Jump_Default", "Land_Default"},
                                          {grass, "Jump_Grass", "Land_Grass"}};
        for (const char* group : {"Step_Default", "Step_Grass", "Step_Stone", "Jump_Default", "Land_Default",
                                  "Jump_Grass", "Land_Grass", "Ladder_Foot", "Ladder_Hand"})
            engine::SoundBank::CreateSoundGroup(
                group, {{"1", clip.get()}, {"2", clip.get()}, {"3", clip.get()}, {"4", clip.get()}});
    }

    // The box is 1 m high and centred half a metre down, which puts its top face at y 0. Being 10
    // m long, it covers 0 to 10 for a centreX of 5.
    engine::BoxCollider* Surface(const char* name, float centreX, engine::PhysicMaterial* material, int layer)
    {
        auto* box = engine::GameObject::Create(name)->AddComponent<engine::BoxCollider>();
        box->GetTransform()->SetPosition({centreX, -0.5f, 0.0f});
        box->size = {10.0f, 1.0f, 4.0f};
        box->sharedMaterial.Reset(material);
        box->GetGameObject()->SetLayer(layer);
        return box;
    }

    /// A footstep player on a bare object with its feet and hands at `x`.
    FootstepPlayer* StandAlone(float x)
    {
        engine::GameObject* object = engine::GameObject::Create("Feet");
        object->GetTransform()->SetPosition({x, 0.0f, 0.0f});
        auto* player = object->AddComponent<FootstepPlayer>();
        player->Start();
        // The limbs are set after Start, so these bones replace whatever it may have put there.
        // They have no offset and stay at the object's position.
        for (engine::Ref<engine::Transform>* bone :
             {&player->leftFoot, &player->rightFoot, &player->leftHand, &player->rightHand})
            bone->Reset(engine::GameObject::Create("Bone", object->GetTransform())->GetTransform());
        return player;
    }

    std::unique_ptr<engine::AudioClip> clip = std::make_unique<engine::AudioClip>("step", 4410);
    engine::PhysicMaterial* grass = nullptr;
    engine::PhysicMaterial* stone = nullptr;
};

TEST_F(FootstepPlayerTest, ProbesTheWalkableGroundAndPlaysItsMappedGroup)
{
    struct Case
    {
        float x;
        const char* step;
        const char* jump;
        const char* land;
    };
    const Case cases[] = {
        {2.0f, "Step_Grass", "Jump_Grass", "Land_Grass"},
        {12.0f, "Step_Stone", "Jump_Default", "Land_Default"},
        // Over empty space the default mapping plays.
        {40.0f, "Step_Default", "Jump_Default", "Land_Default"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.x);
        // A fresh world for each case keeps earlier plays out of the exact comparison below.
        ResetWorld();
        SetUp();
        FootstepPlayer* player = StandAlone(c.x);
        player->PlayFootstep(true, 0.1f);
        player->PlayFootstep(false, -0.1f);
        player->PlayJump(0.1f);
        player->PlayLand(-0.1f);
        EXPECT_EQ(test::SoundGroupPlays(),
                  (std::map<std::string, int>{{c.step, 2}, {c.jump, 1}, {c.land, 1}}));
        // The newest query belongs to PlayLand, the last call made. The bones are at y 0, so the
        // probe starts 1 m above them and its 2 m length leaves room to reach the surface.
        const engine::Physics::Query& probe = engine::Physics::Queries().back();
        EXPECT_FLOAT_EQ(probe.ray.origin.y, 1.0f);
        EXPECT_FLOAT_EQ(probe.maxDistance, 2.0f);
        EXPECT_EQ(probe.layerMask, 1 << FootstepPlayer::kWalkableLayer);
    }
}

TEST_F(FootstepPlayerTest, StepsFollowTheRegisteredSoundManagerOnlyAndGoSilentWhenItIsGone)
{
    FootstepPlayer* player = StandAlone(2.0f);
    {
        // A second manager is refused: its own mapping is never heard.
        engine::test::LogCapture log;
        // Ladder_Foot is an existing group, so a play routed through the second manager would show
        // up in the counts.
        auto* refused = engine::GameObject::Create("Audio 2")->AddComponent<AudioManager>();
        refused->footstepPhysicsSoundMappings = {{grass, "Ladder_Foot"}};
        player->PlayFootstep(true, 0.1f);
        Step();
    }
    EXPECT_EQ(test::SoundGroupPlays(), (std::map<std::string, int>{{"Step_Grass", 1}}));

    engine::Object::Destroy(AudioManager::instance()->GetGameObject());
    // This frame lets the destruction finish, so the three calls below run with no manager.
    Step();
    player->PlayFootstep(true, 0.1f);
    player->PlayJump(0.1f);
    player->PlayLand(0.1f);
    EXPECT_EQ(test::SoundGroupPlays(), (std::map<std::string, int>{{"Step_Grass", 1}}));
}

TEST_F(FootstepPlayerTest, LadderEventsPlayAtTheirLimbAndOtherTypesPlayNothing)
{
    FootstepPlayer* player = StandAlone(2.0f);
    player->PlayLadder(EventType::LadderFootLeft, 1.0f);
    player->PlayLadder(EventType::LadderFootRight, 1.0f);
    player->PlayLadder(EventType::LadderHandLeft, 1.0f);
    player->PlayLadder(EventType::FootstepLeft, 1.0f);
    player->PlayLadder(EventType::Jump, 1.0f);
    EXPECT_EQ(test::SoundGroupPlays(), (std::map<std::string, int>{{"Ladder_Foot", 2}, {"Ladder_Hand", 1}}));

    // With the hand reference empty the event is dropped, and the count stays at the left hand's
    // one play.
    player->rightHand.Reset();
    player->PlayLadder(EventType::LadderHandRight, 1.0f);
    EXPECT_EQ(test::SoundGroupPlays()["Ladder_Hand"], 1);
}

TEST_F(FootstepPlayerTest, TakesTheFeetFromTheRigsBipedIK)
{
    engine::GameObject* object = engine::GameObject::Create("Rig");
    auto* ik = object->AddComponent<engine::FullBodyBipedIK>();
    engine::Transform* left = engine::GameObject::Create("L", object->GetTransform())->GetTransform();
    engine::Transform* right = engine::GameObject::Create("R", object->GetTransform())->GetTransform();
    ik->references.leftFoot.Reset(left);
    ik->references.rightFoot.Reset(right);
    // The IK and its foot references are in place before the player is added, so they can be found
    // whenever it looks during start-up.
    auto* player = object->AddComponent<FootstepPlayer>();
    Step();
    EXPECT_EQ(player->leftFoot.Get(), left);
    EXPECT_EQ(player->rightFoot.Get(), right);
    EXPECT_EQ(player->layerMask, 1 << FootstepPlayer::kWalkableLayer);
}

TEST_F(FootstepPlayerTest, AWalkingCharacterHearsEachSurfaceAndScrubbingBackHearsTheSameSteps)
{
    engine::Spline* path = MakeLine("Path", 30.0f);
    Rig odile = AddCharacter("Odile", path, 0.0f);
    engine::GameObject* body = odile.body->GetGameObject();
    // The rig brings its own footstep component, which has to go before the level starts so that
    // the walk is heard through the new player.
    engine::Object::DestroyImmediate(odile.footsteps);
    auto* player = body->AddComponent<FootstepPlayer>();
    for (engine::Ref<engine::Transform>* foot : {&player->leftFoot, &player->rightFoot})
        foot->Reset(body->GetTransform());
    StartLevel();
    // 4 s at 2 m/s: 8 walk cycles on grass, two steps each.
    for (int i = 0; i < 240; ++i)
        Jump(static_cast<float>(kDt));
    const std::map<std::string, int> forwards = test::SoundGroupPlays();
    EXPECT_EQ(forwards, (std::map<std::string, int>{{"Step_Grass", 16}}));
    // On to 7 s (stone from 5 s), then back to 4 s: the stone steps are heard again on the way back.
    for (int i = 0; i < 180; ++i)
        Jump(static_cast<float>(kDt));
    // 180 frames are 3 s and take her from 8 m to 14 m. She is on stone for the last 2 s, and four
    // steps a second make 8.
    const int stoneForwards = test::SoundGroupPlays()["Step_Stone"];
    EXPECT_EQ(stoneForwards, 8);
    for (int i = 0; i < 180; ++i)
        Jump(-static_cast<float>(kDt));
    EXPECT_EQ(test::SoundGroupPlays()["Step_Stone"], 2 * stoneForwards);
}

TEST(PlayFootstep, ABagOfThreeClipsPlaysEachOnceBeforeAnyRepeats)
{
    engine::Engine::Reset();
    // The clips are locals passed as raw pointers, so the closing Reset clears the objects using
    // them before they go out of scope.
    engine::AudioClip a("a", 10), b("b", 10), c("c", 10);
    engine::GameObject* object = engine::GameObject::Create("Steps");
    auto* steps = object->AddComponent<PlayFootstep>();
    steps->clips = {&a, &b, &c};
    steps->leftFootAudio.Reset(object->AddComponent<engine::AudioSource>());
    steps->rightFootAudio.Reset(engine::GameObject::Create("Right")->AddComponent<engine::AudioSource>());
    steps->Start();
    for (int round = 0; round < 2; ++round)
    {
        std::map<const engine::AudioClip*, int> heard;
        for (int step = 0; step < 3; ++step)
        {
            steps->OnFootstep(step % 2);
            heard[(step % 2 == 0 ? steps->leftFootAudio : steps->rightFootAudio)->GetClip()]++;
        }
        EXPECT_EQ(heard.size(), 3u) << "round " << round;
        EXPECT_TRUE(steps->queued.empty());
    }
    // A foot index beyond the two feet uses up a clip and plays nothing.
    const int before = steps->leftFootAudio->GetPlayCount() + steps->rightFootAudio->GetPlayCount();
    steps->OnFootstep(5);
    // The bag was empty after the second round, so this call refills it with three clips and draws
    // one, leaving two.
    EXPECT_EQ(steps->queued.size(), 2u);
    EXPECT_EQ(steps->leftFootAudio->GetPlayCount() + steps->rightFootAudio->GetPlayCount(), before);
    engine::Engine::Reset();
}

}  // namespace
}  // namespace holms
