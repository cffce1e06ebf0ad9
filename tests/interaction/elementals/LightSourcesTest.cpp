/*
 * Checks how light passes between Odile's lantern and the things along her path: flowers that give
 * it, vacuums and bridges that take it, igniters and torches that share it, and trigger volumes
 * that act on it. Each test builds its objects and the lantern, calls StartWithFrames, and then
 * moves stage time with JumpTo or Step, or calls the use directly. A glob is one object that
 * changes hands, so the tests follow it by pointer and by the holder its facade reports. Building
 * comes before the start because objects set themselves up there; a flower, for one, grows its
 * first glob then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "input/InputManager.h"
#include "interaction/beacons/IgnitableAnimation.h"
#include "interaction/beacons/InteractiveIgniter.h"
#include "interaction/beacons/InteractiveLightBridge.h"
#include "interaction/beacons/LightBridgeAnimator.h"
#include "interaction/elementals/InteractiveFlower.h"
#include "interaction/elementals/InteractiveVacuum.h"
#include "interaction/elementals/MiniLightFlower.h"
#include "interaction/elementals/MiniLightFlowers.h"
#include "interaction/lantern/InteractiveLanternSafeHouse.h"
#include "interaction/lantern/LanternTriggers.h"
#include "interaction/triggers/SceneTriggerVolume.h"
#include "stagetime/controllers/StageTimeController_Cinematic.h"
#include "stagetime/holds/StageTimeHold.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "tests/interaction/lantern/LightTestRig.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
// The rig brings the path, Odile and the lantern; the helpers here add the objects under test.
// They have to be called before StartWithFrames, so that the start finds the slots, zones and
// volumes in place.
class LightSourcesTest : public test::LightTestRig
{
protected:
    /// A component on a new object at `x` on the path, with a slot child when asked.
    template <class T>
    T* MakeAt(const std::string& name, float x)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(engine::Vector3(x, 0.0f, 0.0f));
        return object->AddComponent<T>();
    }

    // Makes an empty container on a child of the owner. Parenting does not announce it to the
    // owner: the caller must still assign it to elementalArea, as MakeFlower and MakeVacuum do.
    static ElementalContainer* MakeSlot(engine::Component* owner)
    {
        engine::GameObject* child = engine::GameObject::Create(owner->GetName() + "Slot");
        child->GetTransform()->SetParent(owner->GetTransform(), false);
        return child->AddComponent<ElementalContainer>();
    }

    // The zone sits at the same x as the flower, so JumpTo(TimeAt(x)) brings Odile to the flower
    // and lets it be used without a button.
    InteractiveFlower* MakeFlower(float x)
    {
        auto* flower = MakeAt<InteractiveFlower>("Flower", x);
        flower->elementalArea.Reset(MakeSlot(flower));
        MakeZone(flower, x);
        return flower;
    }

    /// A trigger of kind T acting on the stretch `from`..`to` of the path, driven with the level.
    template <class T>
    T* MakeTriggerVolume(float from, float to)
    {
        engine::GameObject* object = engine::GameObject::Create("Trigger");
        auto* trigger = object->AddComponent<T>();
        auto* volume = Drive(object->AddComponent<SceneTriggerVolume>());
        // The volume decides who is inside and the trigger decides what happens to them; this
        // reference joins the two.
        volume->triggerObject.Reset(trigger);
        // The range starts with no length and gets its stretch from the next line: from 10 and to
        // 12 cover the path between 10 and 12.
        SplineParamRange range(path, 0.0f, 0.0f);
        range.SetOffsetRange(FloatRange{from, to});
        volume->volume = SplineVolume({range});
        return trigger;
    }

    // Built like a flower, but its slot starts empty and receives the glob that the vacuum draws
    // out of a lantern.
    InteractiveVacuum* MakeVacuum(float x)
    {
        auto* vacuum = MakeAt<InteractiveVacuum>("Vacuum", x);
        vacuum->elementalArea.Reset(MakeSlot(vacuum));
        MakeZone(vacuum, x);
        return vacuum;
    }
};
}  // namespace

TEST_F(LightSourcesTest, APassingEmptyLanternTakesTheFlowersGlobByItselfAndTheFlowerRegrowsInRealTime)
{
    InteractiveFlower* flower = MakeFlower(10.0f);
    MakeLantern(odileHolder);
    StartWithFrames();
    // Kept to show later that the lantern receives this same glob and not a copy.
    Elemental* grown = flower->elementalArea->GetElement();
    ASSERT_NE(grown, nullptr) << "a flower grows its glob when it starts";
    EXPECT_TRUE(flower->HasLight());
    EXPECT_EQ(grown->facade()->holder(), StarLightGlob::LightHolder::FlowerOpen);

    JumpTo(TimeAt(10.0f));
    ASSERT_TRUE(lantern->IsLit()) << "an open flower is used without a button";
    EXPECT_EQ(Glob(), grown);
    EXPECT_FALSE(flower->HasElementals());
    EXPECT_EQ(grown->facade()->holder(), StarLightGlob::LightHolder::LanternOdile);
    EXPECT_FALSE(flower->IsInteractable(odile.controller)) << "the lantern is full now";

    // The next glob grows after more than half a second of real time, also while stage time stands.
    Step(3, kFrame);
    EXPECT_FALSE(flower->HasElementals());
    // Three frames were too few; the fourth takes the wait past half a second.
    Step(1, kFrame);
    EXPECT_TRUE(flower->HasElementals());
    // Growing a glob puts the timer back to minus 0.5, so the next one again needs half a second
    // to bring it up to zero.
    EXPECT_FLOAT_EQ(flower->spawnTimer, -0.5f);
}

TEST_F(LightSourcesTest, AClosedFlowerKeepsItsGlobButNeitherGivesItNorGrowsOne)
{
    InteractiveFlower* flower = MakeFlower(10.0f);
    MakeLantern(odileHolder);
    StartWithFrames();
    Elemental* grown = flower->elementalArea->GetElement();
    // Closing changes the holder reported by the glob already in the slot, and leaves the glob
    // there.
    flower->SetIsActivated(false);
    EXPECT_EQ(grown->facade()->holder(), StarLightGlob::LightHolder::FlowerClosed);
    EXPECT_FALSE(flower->HasLight());
    EXPECT_FALSE(flower->IsInteractable(odile.controller));
    JumpTo(TimeAt(10.0f));
    EXPECT_FALSE(lantern->IsLit());

    flower->SetIsActivated(true);
    EXPECT_EQ(grown->facade()->holder(), StarLightGlob::LightHolder::FlowerOpen);
    // Opening does not hand over the glob by itself. Odile already stands in the zone, and the
    // next frame makes the use.
    Step(1, kFrame);
    EXPECT_TRUE(lantern->IsLit()) << "opened under the lantern, it gives its glob";
    flower->SetIsActivated(false);
    // Twenty frames are far more than the four in which an open flower regrows its glob in the
    // test above.
    Step(20, kFrame);
    EXPECT_FALSE(flower->HasElementals()) << "closed flowers grow none";
}

// The glob changes hands at once but takes some frames to arrive, so the test looks at the slot
// twice: full during the flight, empty after the glob has died.
TEST_F(LightSourcesTest, AVacuumDrawsTheGlobOutOfAPassingLitLanternAndTheGlobDiesOnArrival)
{
    InteractiveVacuum* vacuum = MakeVacuum(10.0f);
    MakeLantern(odileHolder);
    int absorbed = 0;
    subscriptions.push_back(InteractiveVacuum::OnLightAbsorbed.Subscribe([&absorbed] { ++absorbed; }));
    StartWithFrames();
    EXPECT_FALSE(vacuum->IsInteractable(odile.controller)) << "nothing to take from an empty lantern";
    lantern->LightNoEase(nullptr);
    // A Ref turns false once its object is destroyed, which the wait below relies on. A plain
    // pointer would dangle there.
    const engine::Ref<Elemental> glob(Glob());

    // Switching off is tried with a lit lantern, so the refusal comes from the switch and not from
    // a lack of light.
    vacuum->SetIsActivated(false);
    EXPECT_FALSE(vacuum->IsInteractable(odile.controller));
    vacuum->SetIsActivated(true);
    JumpTo(TimeAt(10.0f));
    EXPECT_EQ(absorbed, 1);
    EXPECT_FALSE(lantern->IsLit());
    EXPECT_EQ(vacuum->elementalArea->GetElement(), glob.Get()) << "full during the flight";
    EXPECT_EQ(glob->facade()->holder(), StarLightGlob::LightHolder::Vizizi);
    EXPECT_EQ(glob->lantern(), nullptr);

    // The limit of 20 frames makes a glob that does not die fail the test instead of looping
    // forever.
    ASSERT_TRUE(StepUntil([&glob] { return !glob; }, 20));
    EXPECT_FALSE(vacuum->elementalArea->HasElemental());
}

// Lighting a torch costs the lantern nothing, unlike a vacuum or a bridge. The torch can be used
// while it is dark and the lantern is lit, and no longer once it burns.
TEST_F(LightSourcesTest, AnIgnitableIsLitByALitLanternWhichKeepsItsLight)
{
    auto* torch = MakeAt<InteractiveIgnitable>("Torch", 10.0f);
    MakeZone(torch, 10.0f);
    auto* shows = torch->GetGameObject()->AddComponent<IgnitableAnimation>();
    MakeLantern(odileHolder);
    int changes = 0;
    subscriptions.push_back(torch->OnIgniterChanged.Subscribe([&changes] { ++changes; }));
    StartWithFrames();
    // The test does not set this reference; the animation finds the torch on its own object.
    EXPECT_EQ(shows->igniter.Get(), torch);
    EXPECT_FALSE(torch->IsInteractable(odile.controller));
    lantern->LightNoEase(nullptr);
    EXPECT_TRUE(torch->IsInteractable(odile.controller));

    JumpTo(TimeAt(10.0f));
    EXPECT_TRUE(torch->IsLit());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(lantern->IsLit());
    EXPECT_FALSE(torch->IsInteractable(odile.controller));
    EXPECT_FALSE(torch->WillAutoActivateForController(odile.controller));
}

// An igniter works in both directions: lit, it fills an empty lantern; dark, it takes fire from a
// lit one. With both lit there is nothing to do. No zones are made here, so the uses are called
// directly.
TEST_F(LightSourcesTest, ALitIgniterRelightsEmptyLanternsAndADarkOneIsLitByALitLantern)
{
    auto* igniter = MakeAt<InteractiveIgniter>("Igniter", 10.0f);
    auto* dark = MakeAt<InteractiveIgniter>("DarkIgniter", 20.0f);
    // The other igniter keeps its default and starts lit.
    dark->startsLit = false;
    MakeLantern(odileHolder);
    StartWithFrames();
    ASSERT_TRUE(igniter->IsLit());
    EXPECT_FALSE(dark->IsLit());

    EXPECT_TRUE(igniter->IsInteractable(odile.controller));
    EXPECT_FALSE(dark->IsInteractable(odile.controller));
    EXPECT_FALSE(igniter->WillAutoActivateForController(odile.controller))
        << "a lit igniter waits for the button";
    ASSERT_TRUE(igniter->Interact(odile.controller));
    EXPECT_TRUE(lantern->IsLit());
    EXPECT_FALSE(igniter->IsInteractable(odile.controller));

    EXPECT_TRUE(dark->IsInteractable(odile.controller));
    ASSERT_TRUE(dark->Interact(odile.controller));
    EXPECT_TRUE(dark->IsLit());
    EXPECT_TRUE(lantern->IsLit());
    // Emptying the lantern turns the igniter that was just lit from a receiver into a source.
    lantern->Extinguish();
    Step(1, kFrame);
    EXPECT_TRUE(dark->IsInteractable(odile.controller)) << "once lit it is a source";

    // A use offered earlier that arrives once the lantern is lit again lights nothing twice.
    lantern->LightNoEase(nullptr);
    Elemental* first = Glob();
    // Waits out the earlier use, so that the call below is tested on an igniter that is free
    // again.
    while (igniter->isInteracting())
        Step(1, kFrame);
    // The late use counts as done and returns true, yet the lantern keeps the glob it had.
    EXPECT_TRUE(igniter->DoInteract(odile.controller));
    EXPECT_EQ(Glob(), first);
}

// The order matters here: the use starts the cinematic, blocks input and shows the bridge at once,
// the light leaves later on the way, and the end of the cinematic hides the bridge, frees the
// input and switches on the exit blocker.
TEST_F(LightSourcesTest, ALightBridgeAppearsForItsCinematicAndTakesTheLightOnceItsUserPassesThePoint)
{
    auto* input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
    auto* bridge = MakeAt<InteractiveLightBridge>("Bridge", 10.0f);
    auto* look = bridge->GetGameObject()->AddComponent<LightBridgeAnimator>();
    bridge->lightBridge.Reset(look);
    // The hold at 12 lies between the bridge at 10 and the end of the cinematic at 16, so the
    // light can be taken while the cinematic is still running.
    StageTimeHold* hold = AddMarker<StageTimeHold>("BridgeHold", path, 12.0f);
    bridge->interactionPoint.interactionPoint.hold.Reset(hold);
    bridge->interactionPoint.interactionPoint.controller.Reset(odile.controller);
    bridge->absorbLightDelay = 0.25f;
    bridge->cinematic.endTime = TimeAt(16.0f);
    // The exit starts switched off and comes on when the cinematic is over, as the checks before
    // and after show.
    auto* exit = AddMarker<StageTimeBlocker>("BridgeExit", path, 4.0f);
    bridge->exitBlocker.Reset(exit);
    MakeLantern(odileHolder);
    int activated = 0;
    subscriptions.push_back(
        InteractiveLightBridge::OnLightBridgeActivated.Subscribe([&activated] { ++activated; }));
    std::vector<InteractiveObject*> placed;
    subscriptions.push_back(Lantern::OnPlacedLantern.Subscribe([&placed](Lantern*, InteractiveObject* taker)
                                                               { placed.push_back(taker); }));
    StartWithFrames();
    EXPECT_FALSE(exit->isActivated());
    // Left unset by the test, the place that draws the light falls back to the bridge's own
    // transform.
    EXPECT_EQ(bridge->aborbsLightHere.Get(), bridge->GetTransform());
    lantern->LightNoEase(nullptr);
    // Held as a Ref because the glob dies before the test ends, and the last check asks whether it
    // is gone.
    const engine::Ref<Elemental> glob(Glob());

    ASSERT_TRUE(bridge->Interact(odile.controller));
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(look->isOn());
    EXPECT_TRUE(input->IsBlocked());
    EXPECT_NE(manager->GetActiveTimeController<StageTimeController_Cinematic>(), nullptr);
    EXPECT_TRUE(lantern->IsLit()) << "the light leaves only once Odile passes the point";

    ASSERT_TRUE(StepUntil([this] { return !lantern->IsLit(); }, 80));
    EXPECT_EQ(glob->facade()->holder(), StarLightGlob::LightHolder::LightBridge);
    // The lantern reports the bridge as its taker exactly once.
    EXPECT_EQ(placed, (std::vector<InteractiveObject*>{bridge}));
    // Waits for the cinematic to go, since the checks below describe the state after its end.
    ASSERT_TRUE(StepUntil(
        [this] { return manager->GetActiveTimeController<StageTimeController_Cinematic>() == nullptr; }));
    EXPECT_FALSE(look->isOn());
    EXPECT_TRUE(exit->isActivated());
    EXPECT_FALSE(input->IsBlocked());
    EXPECT_FALSE(glob) << "the glob died on arrival";
}

// Two flowers stand on either side of the limit. With the lantern at the origin their squared
// distances are 0.81 and 1.21, and just the nearer one opens.
TEST_F(LightSourcesTest, MiniFlowersOpenWithinTheSquaredRadiusOfTheLitLantern)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {
        engine::AnimatorControllerParameter::Make("NearLight", engine::AnimatorParameterType::Bool)};
    auto* bed = MakeAt<MiniLightFlowers>("Bed", 0.0f);
    std::vector<MiniLightFlower*> minis;
    for (float x : {0.9f, 1.1f})
    {
        engine::GameObject* object = engine::GameObject::Create("Mini");
        // The object stays inactive while its parts are added, so the flower does not wake before
        // it has its animator, parameter hash and scale range.
        object->SetActive(false);
        auto* mini = object->AddComponent<MiniLightFlower>();
        // Equal ends take the chance out of the random scale, which makes the exact comparison
        // with 0.5 below possible.
        mini->scaleVariation = FloatRange(0.5f, 0.5f);
        auto* animator = object->AddComponent<engine::Animator>();
        animator->SetController(controller);
        mini->animator.Reset(animator);
        mini->boolNearLight = engine::Animator::StringToHash("NearLight");
        object->SetActive(true);
        object->GetTransform()->SetParent(bed->GetTransform(), false);
        // Set after parenting, so x is the world position whatever the bed's transform does.
        object->GetTransform()->SetPosition(engine::Vector3(x, 0.0f, 0.0f));
        minis.push_back(mini);
    }
    MakeLantern(odileHolder);
    StartWithFrames();
    // The bed collects its child flowers itself; the test does not fill the list.
    EXPECT_EQ(bed->flowers.size(), 2u);
    EXPECT_EQ(minis[0]->GetTransform()->GetLocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    // The target is cleared first, so that the bone stays at the origin, where the next line puts
    // it, instead of following.
    lanternBone->target.Reset();
    lanternBone->GetTransform()->SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    Step(1, kFrame);
    EXPECT_FALSE(minis[0]->open()) << "an unlit lantern is no light";

    lantern->LightNoEase(nullptr);
    Step(1, kFrame);
    EXPECT_TRUE(minis[0]->open());
    EXPECT_FALSE(minis[1]->open());
}

}  // namespace holms

namespace holms
{
// Two reasons for refusal are covered: the cart has no lantern holder, and Odile has one whose
// lantern is empty. A null controller is refused as well.
TEST_F(LightSourcesTest, NothingIsDoneForAControllerWithoutALanternHolderOrWithAnEmptyLantern)
{
    StageTimeObjectController* cart = AddProp("Cart", path, 30.0f);
    InteractiveFlower* flower = MakeFlower(10.0f);
    InteractiveVacuum* vacuum = MakeVacuum(12.0f);
    auto* igniter = MakeAt<InteractiveIgniter>("Igniter", 14.0f);
    auto* bridge = MakeAt<InteractiveLightBridge>("Bridge", 16.0f);
    auto* stand = MakeAt<InteractiveLanternSafeHouse>("Stand", 18.0f);
    // The stand gets a holder of its own, so its refusal is not down to a missing hook.
    stand->lanternHolder.Reset(MakeHolder(stand->GetGameObject(), "Hook"));
    MakeLantern(odileHolder);
    StartWithFrames();
    InteractiveObject* const objects[] = {flower, vacuum, igniter, bridge, stand};
    // DoInteract is called even though IsInteractable said no, because a use can still arrive
    // after the conditions for it have changed.
    for (InteractiveObject* object : objects)
    {
        SCOPED_TRACE(object->GetName());
        EXPECT_FALSE(object->IsInteractable(cart));
        EXPECT_FALSE(object->DoInteract(cart));
        EXPECT_FALSE(object->IsInteractable(nullptr));
    }
    // Odile's lantern is empty: a vacuum has nothing to take and a bridge nothing to consume.
    EXPECT_FALSE(vacuum->DoInteract(odile.controller));
    EXPECT_FALSE(bridge->DoInteract(odile.controller));
    EXPECT_TRUE(flower->HasElementals());
    EXPECT_FALSE(lantern->IsLit());
}

// The lighter acts on whoever is inside its stretch, on each visit and again while they stay, as
// long as their lantern is empty.
TEST_F(LightSourcesTest, ALighterLightsTheEmptyLanternOfACharacterWalkingIntoItAndNoOtherLantern)
{
    auto* lighter = MakeTriggerVolume<TriggerLighter>(10.0f, 12.0f);
    StageTimeObjectController* cart = AddProp("Cart", path, 30.0f);
    MakeLantern(odileHolder);
    StartWithFrames();
    EXPECT_TRUE(lighter->isActivated());
    EXPECT_TRUE(lighter->CanTriggerOnTarget(odile.controller));
    EXPECT_FALSE(lighter->CanTriggerOnTarget(cart));  // no lantern holder
    EXPECT_FALSE(lighter->TriggerOnTarget(cart));
    EXPECT_FALSE(lighter->CanTriggerOnTarget(nullptr));

    // Position 8 lies before the stretch of 10 to 12 and 11 lies within it, so the two jumps show
    // that the place decides.
    JumpTo(TimeAt(8.0f));
    EXPECT_FALSE(lantern->IsLit());
    JumpTo(TimeAt(11.0f));
    Step(1, kFrame);
    EXPECT_TRUE(lantern->IsLit());
    EXPECT_FALSE(lighter->CanTriggerOnTarget(odile.controller)) << "a lit lantern is not lit again";

    // Put out while she stands inside, the lantern is lit again; switched off, the lighter lights nothing.
    lantern->Extinguish();
    Step(2, kFrame);
    EXPECT_TRUE(lantern->IsLit());
    // The switch goes off before the lantern is put out; the other way round, a frame in between
    // could light it again.
    lighter->SetIsActivated(false);
    lantern->Extinguish();
    Step(3, kFrame);
    EXPECT_FALSE(lantern->IsLit());
    EXPECT_FALSE(lighter->CanTriggerOnTarget(odile.controller));
}

// The trigger still accepts a character with a lantern, but firing it just logs an error. The
// lantern starts lit, so a change would show.
TEST_F(LightSourcesTest, TheObsoleteExtinguisherReportsItselfAndLeavesTheLanternLit)
{
    auto* extinguisher = MakeTriggerVolume<TriggerExtinguisher>(10.0f, 12.0f);
    StageTimeObjectController* cart = AddProp("Cart", path, 30.0f);
    MakeLantern(odileHolder, true);
    StartWithFrames();
    EXPECT_TRUE(extinguisher->CanTriggerOnTarget(odile.controller));
    EXPECT_FALSE(extinguisher->CanTriggerOnTarget(cart));
    {
        // This capture ends with its block, before the second one begins, so the cart's refused
        // trigger and Odile's visit are judged on separate logs.
        engine::test::LogCapture log;
        EXPECT_FALSE(extinguisher->TriggerOnTarget(cart));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "EXTINGUISHER IS OBSOLETE"));
    }
    engine::test::LogCapture log;
    // Here the volume fires the trigger, not the test, which shows that the message also comes by
    // the normal route.
    JumpTo(TimeAt(11.0f));
    Step(1, kFrame);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EXTINGUISHER IS OBSOLETE"));
    EXPECT_TRUE(lantern->IsLit());
}

}  // namespace holms
