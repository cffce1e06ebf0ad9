#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/animation/CharacterAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "foundation/activation/SimpleActivatedSceneObject.h"
#include "input/InputManager.h"
#include "interaction/interactives/ChimeActivatedObject.h"
#include "interaction/interactives/InteractionZone.h"
#include "interaction/interactives/InteractiveChime.h"
#include "interaction/interactives/InteractiveGlitchPanel.h"
#include "rendering/outline/ObjectOutliner.h"
#include "rendering/outline/OutlineSettings.h"
#include "stagetime/clock/AltTimeManager.h"
#include "tests/interaction/interactives/InteractionTestRig.h"

namespace holms
{
namespace
{
using Log = std::vector<std::string>;

// A chime at 10 m on the path, its zone the marker there. Odile and Cassor start at 2 m; a door (a
// plain activation receiver, open) answers light chimes.
class ChimeTest : public test::InteractionTestRig
{
protected:
    void SetUp() override
    {
        InteractionTestRig::SetUp();
        cassor = AddCharacter("Cassor", path, 2.0f, CharacterIdentifier::Cassor);
        chime = engine::GameObject::Create("Chime")->AddComponent<InteractiveChime>();
        chime->signalDelay = 0.25f;
        zone = MakeZone("ChimeZone", chime, 10.0f);
        door = engine::GameObject::Create("Door")->AddComponent<SimpleActivatedSceneObject>();
        responder = MakeResponder("DoorChime", ChimeType::LIGHT, door);
        subscriptions.push_back(InteractiveChime::OnActivatedChime.Subscribe(
            [this](ChimeType type) { log.push_back("rang " + std::to_string(int(type))); }));
        RecordStatics();
    }

    ChimeActivatedObject* MakeResponder(const std::string& name, ChimeType type, engine::Component* target)
    {
        auto* made = engine::GameObject::Create(name)->AddComponent<ChimeActivatedObject>();
        made->chime = type;
        made->activatedObject.SetTarget(target);
        return made;
    }

    static float TimeAt(float x) { return (x - 2.0f) / kPropSpeed; }

    Rig cassor;
    InteractiveChime* chime = nullptr;
    InteractionZone* zone = nullptr;
    SimpleActivatedSceneObject* door = nullptr;
    ChimeActivatedObject* responder = nullptr;
};
}  // namespace

TEST_F(ChimeTest, RespondersAnswerTheChimesWhoseBitsTheyCarry)
{
    struct Case
    {
        ChimeType responder;
        ChimeType rung;
        bool toggles;
    };
    const Case cases[] = {
        {ChimeType::LIGHT, ChimeType::LIGHT, true}, {ChimeType::LIGHT, ChimeType::BOTH, true},
        {ChimeType::LIGHT, ChimeType::DARK, false}, {ChimeType::DARK, ChimeType::DARK, true},
        {ChimeType::DARK, ChimeType::BOTH, true},   {ChimeType::DARK, ChimeType::LIGHT, false},
        {ChimeType::BOTH, ChimeType::BOTH, true},   {ChimeType::BOTH, ChimeType::LIGHT, false},
        {ChimeType::BOTH, ChimeType::DARK, false},
    };
    StartWithFrames();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(int(c.responder)) + " hears " + std::to_string(int(c.rung)));
        responder->chime = c.responder;
        const bool before = door->isActivated();
        InteractiveChime::OnActivatedChime.Raise(c.rung);
        EXPECT_EQ(door->isActivated(), c.toggles ? !before : before);
    }
}

TEST_F(ChimeTest, CassorRingsItWithTheButtonOdileCannotAndTheSignalFollowsTheDelay)
{
    StartLevel();
    JumpTo(TimeAt(10.0f));
    EXPECT_FALSE(chime->IsInteractable(odile.controller));
    ASSERT_TRUE(chime->IsInteractable(cassor.controller));
    EXPECT_EQ(zone->GetActivatingController(), cassor.controller);
    EXPECT_EQ(TakeLog(), (Log{"offer Cassor"}));

    // The prompt's press: without a clip the moment comes 0.1 s later (the second frame), and the ring
    // 0.25 s after that (two frames on). Meanwhile the zone ends its offer and makes it again.
    ASSERT_TRUE(chime->Interact(cassor.controller));
    Step(3, kFrame);
    EXPECT_TRUE(door->isActivated());
    EXPECT_EQ(TakeLog(), (Log{"end offer Cassor", "offer Cassor"}));
    Step(1, kFrame);
    EXPECT_FALSE(door->isActivated());
    EXPECT_EQ(TakeLog(), (Log{"rang 1"}));

    // A second ring puts the door back.
    Step(2, kFrame);
    ASSERT_TRUE(chime->Interact(cassor.controller));
    Step(4, kFrame);
    EXPECT_TRUE(door->isActivated());
    EXPECT_EQ(TakeLog(), (Log{"end offer Cassor", "offer Cassor", "rang 1"}));
}

TEST_F(ChimeTest, AJumperRingsItByItselfOncePerArrivalAndIsNeverOffered)
{
    // Only the jumper: Cassor is switched off, and Odile cannot ring this chime.
    cassor.controller->GetGameObject()->SetActive(false);
    StageTimeObjectController* jumper = AddProp("Jumper", path, 2.0f);
    chime->willInteractWith = {};
    StartLevel();
    JumpTo(TimeAt(10.0f));
    EXPECT_TRUE(chime->isInteracting());
    // Standing on the chime rings it once, through the use and well after it.
    Step(40, kFrame);
    EXPECT_FALSE(door->isActivated());
    Log heard = TakeLog();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "rang 1"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "offer Jumper"), 0);
    EXPECT_EQ(zone->lastAutoActivatedBy.Get(), jumper);

    // Leaving and coming back rings it again.
    JumpTo(TimeAt(22.0f));
    Step(1, kFrame);
    JumpTo(TimeAt(10.0f));
    Step(4, kFrame);
    EXPECT_TRUE(door->isActivated());
}

TEST_F(ChimeTest, WhileAMatchingChimeIsOfferedItsRespondersOutlineWhatTheySwitch)
{
    auto* settings = engine::Resources::CreateInstance<OutlineSettings>();
    responder->responseOutline.Reset(settings);
    responder->outliner.Reset(door->GetGameObject()->AddComponent<ObjectOutliner>());
    ChimeActivatedObject* dark = MakeResponder("DarkGate", ChimeType::DARK, door);
    dark->responseOutline.Reset(settings);
    dark->outliner.Reset(engine::GameObject::Create("Gate")->AddComponent<ObjectOutliner>());
    StartLevel();
    ASSERT_TRUE(responder->outlineGroup);
    ASSERT_TRUE(dark->outlineGroup);
    EXPECT_FALSE(responder->outlineGroup->IsOn());

    JumpTo(TimeAt(10.0f));
    EXPECT_TRUE(responder->outlineGroup->IsOn());
    EXPECT_FALSE(dark->outlineGroup->IsOn());
    JumpTo(TimeAt(22.0f));
    EXPECT_FALSE(responder->outlineGroup->IsOn());
}

namespace
{
// Cassor at a glitch panel at 10 m; the use plays his reach clip (moment a quarter second in). The
// stage time manager has a glitch manager without blends.
class GlitchPanelTest : public test::InteractionTestRig
{
protected:
    void SetUp() override
    {
        InteractionTestRig::SetUp();
        cassor = AddCharacter("Cassor", path, 10.0f, CharacterIdentifier::Cassor);
        input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
        glitch = manager->GetGameObject()->AddComponent<AltTimeManager>();
        manager->glitchManager.Reset(glitch);
        panel = MakePanel("Panel");
        Record(panel);
        subscriptions.push_back(InteractiveGlitchPanel::OnActivatedGlitchMode.Subscribe(
            [this](InteractiveGlitchPanel* p) { log.push_back("glitch mode " + p->GetName()); }));
    }

    InteractiveGlitchPanel* MakePanel(const std::string& name)
    {
        auto* made = engine::GameObject::Create(name)->AddComponent<InteractiveGlitchPanel>();
        made->interactionAnimations = {{CharacterIdentifier::Cassor, kReach}};
        made->animator.Reset(made->GetGameObject()->AddComponent<engine::Animator>());
        return made;
    }

    bool Cinematic() const
    {
        return (input->GetBlocked() & InputManager::BlockReason::CINEMATIC) !=
               InputManager::BlockReason::NONE;
    }

    Rig cassor;
    InputManager* input = nullptr;
    AltTimeManager* glitch = nullptr;
    InteractiveGlitchPanel* panel = nullptr;
};
}  // namespace

TEST_F(GlitchPanelTest, AUseStartsGlitchTimeWithTheCharacterFrozenAndThePressEndsIt)
{
    InteractiveGlitchPanel* other = MakePanel("OtherPanel");
    StartWithFrames();
    EXPECT_FALSE(panel->IsInteractable(odile.controller));
    ASSERT_TRUE(panel->Interact(cassor.controller));
    EXPECT_EQ(TakeLog(), (Log{"glitch mode Panel", "interacted Cassor"}));
    EXPECT_TRUE(Cinematic());
    EXPECT_FALSE(AltTimeManager::IsActive);

    // The interact moment: glitch time starts, the blend (none here) frees the input at once.
    Step(2, kFrame);
    EXPECT_EQ(TakeLog(), (Log{"moment Cassor"}));
    EXPECT_TRUE(AltTimeManager::IsActive);
    EXPECT_FALSE(Cinematic());
    EXPECT_EQ(panel->GetActivatingCharacter(), cassor.character);
    EXPECT_FALSE(other->IsInteractable(cassor.controller));

    // Frozen mid-clip for as long as glitch time lasts.
    Step(40, kFrame);
    EXPECT_TRUE(cassor.animator->IsPlayingRealTimeAnimation());
    EXPECT_TRUE(panel->isInteracting());

    // Only the panel that started glitch time takes the press.
    EXPECT_FALSE(other->HandleOnPressedInteractionButton(InputManager::Interaction::INTERACT));
    EXPECT_FALSE(panel->HandleOnPressedInteractionButton(InputManager::Interaction::SUBMIT));
    InputManager::SendGlobalActionEvent(InputManager::Interaction::INTERACT);
    EXPECT_FALSE(AltTimeManager::IsActive);
    EXPECT_EQ(panel->GetActivatingCharacter(), nullptr);
    EXPECT_FALSE(panel->HandleOnPressedInteractionButton(InputManager::Interaction::INTERACT));

    // The clip runs to its end and the use finishes.
    Step(8, kFrame);
    EXPECT_FALSE(cassor.animator->IsPlayingRealTimeAnimation());
    EXPECT_FALSE(panel->isInteracting());
    EXPECT_TRUE(panel->IsInteractable(cassor.controller));
}

}  // namespace holms
