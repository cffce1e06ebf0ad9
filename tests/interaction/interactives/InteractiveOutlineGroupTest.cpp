/*
 * Checks how an outline group collects its outliners, follows its interactable and passes a use on
 * to it. The fixture builds a lever, a hero and a manager; groups come either from the manager,
 * which also animates them on each step, or straight from the constructor. Activate leads through
 * the lever's Interact to DoInteract, where the test class records the call and decides the
 * answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "interaction/interactives/InteractiveObject.h"
#include "interaction/interactives/InteractiveOutlineGroup.h"
#include "interaction/interactives/InteractiveOutlineManager.h"
#include "rendering/outline/ObjectOutliner.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using holms::InteractiveObject;
using holms::InteractiveObjectOutline;
using holms::InteractiveOutlineGroup;
using holms::InteractiveOutlineManager;
using holms::ObjectOutliner;
using holms::OutlineSettings;
using holms::StageTimeObjectController;

namespace
{
/// An interactive object that takes every use it is allowed and counts them.
class Lever : public InteractiveObject
{
public:
    bool InternalIsInteractable(StageTimeObjectController*) override { return true; }
    bool DoInteract(StageTimeObjectController* controller) override
    {
        ++uses;
        lastController = controller;
        return accept;
    }
    int uses = 0;
    // The answer DoInteract gives. The use is counted before it is returned, so a refused use
    // still raises the counter.
    bool accept = true;
    StageTimeObjectController* lastController = nullptr;
};

class InteractiveOutlineGroupTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        GameObject* leverObject = GameObject::Create("Lever");
        lever = leverObject->AddComponent<Lever>();
        // The lever's outliner sits on a child, found through the lever.
        leverOutline = GameObject::Create("LeverMesh", leverObject->GetTransform())
                           ->AddComponent<InteractiveObjectOutline>();
        GameObject* heroObject = GameObject::Create("Hero");
        // The hero stays inactive until a test needs it, because an inactive object yields no
        // outliners when a group gathers them.
        heroObject->SetActive(false);
        hero = heroObject->AddComponent<StageTimeObjectController>();
        heroOutline = heroObject->AddComponent<ObjectOutliner>();
        GameObject* managerObject = GameObject::Create("Outlines");
        // Kept inactive while the component is added, so that the settings are in place before the
        // manager first becomes active.
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<InteractiveOutlineManager>();
        manager->outlineSettings = &settings;
        managerObject->SetActive(true);
    }

    // The manager and the groups refer to this object by address, so it lives in the fixture and
    // outlasts each test body.
    OutlineSettings settings;
    Lever* lever = nullptr;
    ObjectOutliner* leverOutline = nullptr;
    StageTimeObjectController* hero = nullptr;
    ObjectOutliner* heroOutline = nullptr;
    InteractiveOutlineManager* manager = nullptr;
};

TEST_F(InteractiveOutlineGroupTest, CreateGathersTheOutlinersAndJoinsTheActiveGroups)
{
    ObjectOutliner* rope = GameObject::Create("Rope")->AddComponent<ObjectOutliner>();
    GameObject* bare = GameObject::Create("Bare");
    const std::shared_ptr<InteractiveOutlineGroup> group =
        manager->CreateInteractiveOutline(lever, nullptr, {rope, bare->GetTransform(), nullptr});
    // The extra list mixes an outliner, a transform and a null. The transform's object has no
    // outliner and the null is skipped, so only Rope joins the lever's own outliner, which comes
    // first.
    ASSERT_EQ(manager->GetActiveGroups().size(), 1u);
    EXPECT_EQ(manager->GetActiveGroups()[0], group);
    EXPECT_EQ(group->interactable(), lever);
    EXPECT_EQ(group->controller(), nullptr);
    EXPECT_EQ(group->ToString(), "OutlineGroup:[LeverMesh, Rope]") << "no outliner on the bare object";
    EXPECT_EQ(&group->GetSettings(), &settings);
    EXPECT_TRUE(group->IsOn());

    // The group animates with the others: its colour reaches the outliners.
    Step(30);
    EXPECT_GT(group->outlineValue, 0.0f);
    EXPECT_EQ(leverOutline->outlineColor, group->outlineColour);
    EXPECT_EQ(rope->outlineColor, group->outlineColour);
}

TEST_F(InteractiveOutlineGroupTest, OutlinersFromTheControllerAndExtraListsFollowTheInteractable)
{
    // The two constructors differ in the last argument: a given list is used as it stands,
    // whatever the state of its objects, while gathering depends on the hero being active. Hero
    // appears once in both names, but by different routes.
    InteractiveOutlineGroup withList(&settings, lever, hero, std::vector<ObjectOutliner*>{heroOutline});
    EXPECT_EQ(withList.ToString(), "OutlineGroup:[LeverMesh, Hero]")
        << "the inactive hero yields nothing when gathered; the given outliner is taken as it is";
    hero->GetGameObject()->SetActive(true);
    InteractiveOutlineGroup gathered(&settings, lever, hero);
    EXPECT_EQ(gathered.ToString(), "OutlineGroup:[LeverMesh, Hero]");
    EXPECT_TRUE(gathered.Matches(heroOutline));
}

TEST_F(InteractiveOutlineGroupTest, ActivateStartsTheInteractionOnceAndFinishFadesOut)
{
    hero->GetGameObject()->SetActive(true);
    const std::shared_ptr<InteractiveOutlineGroup> group = manager->CreateInteractiveOutline(lever, hero);
    group->Pop();
    EXPECT_TRUE(group->Activate());
    EXPECT_EQ(lever->uses, 1);
    EXPECT_EQ(lever->lastController, hero);
    EXPECT_TRUE(lever->isInteracting());
    // The refusal comes before DoInteract is reached, which is why the counter stays at 1.
    EXPECT_FALSE(group->Activate()) << "already interacting";
    EXPECT_EQ(lever->uses, 1);

    Step(10);
    group->Finish();
    EXPECT_FALSE(group->showPop);
    EXPECT_FALSE(group->IsOn());

    // The use ends after its fallback delay; a refusing object answers false.
    Step(30);
    EXPECT_FALSE(lever->isInteracting());
    lever->accept = false;
    // Finishing the group does not stop it from passing a use on. The lever is asked again, counts
    // its second use and refuses, and Activate returns that refusal.
    EXPECT_FALSE(group->Activate());
    EXPECT_EQ(lever->uses, 2);
}

TEST_F(InteractiveOutlineGroupTest, AGoneInteractableCannotBeActivated)
{
    const std::shared_ptr<InteractiveOutlineGroup> group = manager->CreateInteractiveOutline(lever, nullptr);
    // The group does not keep its interactable alive: after the removal it reports null, and
    // Activate answers false instead of using the old pointer.
    engine::Object::Destroy(lever->GetGameObject());
    Step();
    EXPECT_EQ(group->interactable(), nullptr);
    EXPECT_FALSE(group->Activate());
}

}  // namespace
