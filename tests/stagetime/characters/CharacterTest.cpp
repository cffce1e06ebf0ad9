/*
 * Checks how characters register in a table by identifier, how they find related components around
 * them, and how two global switches reach the bones and solvers beneath them. The fixture runs in
 * play mode because lookups and switches behave differently outside it, and it resets the shared
 * static flags after each test. The factories build an object inactive and activate it last, so
 * that its identifier is set by the time it registers. The last test follows an action pair from
 * identifier to character to animation table.
 */
#include "stagetime/characters/Character.h"

#include <gtest/gtest.h>

#include "characters/animation/CharacterAnimator.h"
#include "engine/animation/FullBodyBipedIK.h"
#include "engine/animation/SecondaryMotionBone.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "stagetime/characters/CharacterActionAnimationPair.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
using enum CharacterIdentifier;

class CharacterTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Application::SetIsPlaying(true);
    }

    void TearDown() override
    {
        // Both flags are static and outlive a test. Left off, they would make the next test's
        // bones or solvers start disabled.
        Character::SecondaryMotionEnabled = true;
        Character::IKEnabled = true;
        EngineTest::TearDown();
    }

    static Character* MakeCharacter(const char* name, CharacterIdentifier identifier)
    {
        // Identifier first, then the component: creation is when a character registers.
        engine::GameObject* object = engine::GameObject::Create(name);
        // Adding a component to an inactive object puts off its creation step, which leaves room
        // to write the identifier before activation triggers registration.
        object->SetActive(false);
        auto* character = object->AddComponent<Character>();
        character->identifier = identifier;
        object->SetActive(true);
        return character;
    }

    /// A character with a bone chain and a solver below it, one of each on an inactive child.
    static Character* MakeRig(const char* name)
    {
        Character* character = MakeCharacter(name, Odile);
        // The active pass makes "Spine" and the inactive one makes "Cape". Each carries one motion
        // bone and one solver, so a full count of either type is 2.
        for (bool active : {true, false})
        {
            engine::GameObject* bone = engine::GameObject::Create(active ? "Spine" : "Cape");
            bone->GetTransform()->SetParent(character->GetTransform());
            bone->AddComponent<engine::SecondaryMotionBone>();
            bone->AddComponent<engine::FullBodyBipedIK>();
            bone->SetActive(active);
        }
        return character;
    }

    template <class T>
    static int CountEnabled(const Character* character)
    {
        int count = 0;
        // Passing true includes inactive children. GetEnabled is the component's own flag, so a
        // component on the inactive "Cape" still counts while its flag is on.
        for (const T* component : character->GetComponentsInChildren<T>(true))
            count += component->GetEnabled() ? 1 : 0;
        return count;
    }
};
}  // namespace

TEST_F(CharacterTest, RegistersByIdentifierAndTheLastCreatedWins)
{
    Character* first = MakeCharacter("Odile A", Odile);
    Character* cassor = MakeCharacter("Cassor", Cassor);
    EXPECT_EQ(Character::Get(Odile), first);
    EXPECT_EQ(Character::Get(Cassor), cassor);

    Character* second = MakeCharacter("Odile B", Odile);
    EXPECT_EQ(Character::Get(Odile), second);
    // The one that lost its slot leaves it alone when it goes.
    engine::Object::Destroy(first->GetGameObject());
    // Destroy takes effect with the frame, so a step has to run before the slot is checked.
    Step();
    EXPECT_EQ(Character::Get(Odile), second);
    engine::Object::Destroy(second->GetGameObject());
    Step();
    EXPECT_EQ(Character::Get(Odile), nullptr);
    EXPECT_EQ(Character::Get(Cassor), cassor);
}

TEST_F(CharacterTest, TheJumperAndTheUnknownHaveNoSlot)
{
    Character* jumper = MakeCharacter("Jumper", Jumper);
    EXPECT_EQ(Character::Get(Jumper), nullptr);
    EXPECT_EQ(Character::Get(Unknown), nullptr);
    EXPECT_EQ(Character::Get(static_cast<CharacterIdentifier>(7)), nullptr);
    // The scene search still finds the jumper, so the null above comes from the missing slot and
    // not from a missing character.
    EXPECT_EQ(Character::FindCharacterInScene(Jumper), jumper);
    engine::Application::SetIsPlaying(false);
    // Outside play an empty slot is looked up in the scene, but an identifier without a slot must
    // stay null even then.
    EXPECT_EQ(Character::Get(Jumper), nullptr);
}

TEST_F(CharacterTest, OutsidePlayAnEmptySlotIsRefilledFromTheScene)
{
    Character* odile = MakeCharacter("Odile", Odile);
    // Emptying the slot by hand while the character lives separates the table from the scene.
    Character::characters[static_cast<size_t>(Odile)].Reset();
    // While playing the slot is answered as it is.
    EXPECT_EQ(Character::Get(Odile), nullptr);
    engine::Application::SetIsPlaying(false);
    EXPECT_EQ(Character::Get(Odile), odile);
    // The refill goes by identifier: the scene holds an Odile but no Cassor, so this stays null.
    EXPECT_EQ(Character::Get(Cassor), nullptr);
}

TEST_F(CharacterTest, FindsItsAnimatorOnItsObjectAndItsControllerInItsParents)
{
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    auto* controller = rig->AddComponent<StageTimeObjectController>();
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->GetTransform()->SetParent(rig->GetTransform());
    body->SetActive(false);
    auto* animator = body->AddComponent<CharacterAnimator>();
    auto* character = body->AddComponent<Character>();
    body->SetActive(true);
    EXPECT_EQ(character->GetCharacterAnimator(), animator);
    EXPECT_EQ(character->controller(), controller);
    EXPECT_FALSE(character->IsCarryingLantern());
}

TEST_F(CharacterTest, SecondaryMotionAndIKSwitchUnderEveryCharacterInactiveOnesIncluded)
{
    Character* rig = MakeRig("Odile");
    Character::SetSecondaryMotionEnabled(false);
    EXPECT_EQ(CountEnabled<engine::SecondaryMotionBone>(rig), 0);
    // Each switch touches its own component type, so turning off secondary motion leaves both
    // solvers on.
    EXPECT_EQ(CountEnabled<engine::FullBodyBipedIK>(rig), 2);
    Character::SetIKEnabled(false);
    EXPECT_EQ(CountEnabled<engine::FullBodyBipedIK>(rig), 0);
    Character::SetSecondaryMotionEnabled(true);
    EXPECT_EQ(CountEnabled<engine::SecondaryMotionBone>(rig), 2);

    // Outside play only the flag is stored.
    engine::Application::SetIsPlaying(false);
    Character::SetIKEnabled(true);
    EXPECT_TRUE(Character::GetIKEnabled());
    // The flag now says on while both solvers stay off. Outside play the two may differ.
    EXPECT_EQ(CountEnabled<engine::FullBodyBipedIK>(rig), 0);
}

TEST_F(CharacterTest, ACharacterStartingWithTheFlagsOffSwitchesItsOwnComponentsOff)
{
    // Written directly instead of through the setter, so that only the character's own
    // initialisation can apply it to the components.
    Character::SecondaryMotionEnabled = false;
    Character* rig = MakeRig("Odile");
    rig->PlayMode_Initialise();
    EXPECT_EQ(CountEnabled<engine::SecondaryMotionBone>(rig), 0);
    EXPECT_EQ(CountEnabled<engine::FullBodyBipedIK>(rig), 2);
}

TEST_F(CharacterTest, AnActionPairLooksUpItsCharactersTable)
{
    CharacterData data;
    CharacterData::AnimationData wave;
    wave.name = "Wave";
    wave.identifier = 44;
    wave.clipLength = 1.5f;
    data.fullBodyAnimationData = {wave};
    const CharacterActionAnimationPair pair{Cassor, 44};
    EXPECT_EQ(pair.ToString(), "{Cassor: 44}");
    EXPECT_EQ(pair.GetCharacterData(), nullptr);
    // With no Cassor registered there is no table, and the pair answers with a default entry whose
    // identifier is 0 instead of failing.
    EXPECT_EQ(pair.GetAnimationData().identifier, 0);

    Character* cassor = MakeCharacter("Cassor", Cassor);
    cassor->data.Reset(&data);
    // Registering a character is enough for the existing pair to resolve, since it looks the
    // character up at each call.
    EXPECT_EQ(pair.GetCharacterData(), &data);
    EXPECT_FLOAT_EQ(pair.GetAnimationData().clipLength, 1.5f);
}

}  // namespace holms
