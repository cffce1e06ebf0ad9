/*
 * Moves a lantern between holders, lights it and puts it out, and checks the order of the
 * resulting events, the lerp chosen for each hand-over, and how the glob, animators and character
 * controller respond. The rig supplies Odile, her holder and the path, while MakeLantern creates
 * the lantern, so anything that subscribes to the lantern has to come after that call.
 * RecordLantern fills a shared log and TakeLog returns and empties it, so each comparison covers
 * only what happened since the last one. Lerps and glob flights advance with frames, whereas jumps
 * move stage time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "interaction/beacons/InteractiveIgnitable.h"
#include "interaction/elementals/InteractiveVacuum.h"
#include "interaction/lantern/InteractiveLanternSafeHouse.h"
#include "interaction/lantern/LanternHolderAnimator.h"
#include "interaction/lantern/LightLanternFromAnimation.h"
#include "interaction/lantern/SnapLanternToNewHolder.h"
#include "interaction/lantern/TransferLightToLanternFromAnimation.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "tests/interaction/lantern/LightTestRig.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using Log = std::vector<std::string>;

// Compares results rather than keys, with exact float equality at five points, so a curve built in
// another way still matches if it gives identical values there.
bool SameCurve(const engine::AnimationCurve& a, const engine::AnimationCurve& b)
{
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
    {
        if (a.Evaluate(t) != b.Evaluate(t))
            return false;
    }
    return true;
}

class LanternTest : public test::LightTestRig
{
protected:
    /// Records the lantern's light and holder events and both holders' state changes. A carrying holder
    /// heard the lantern before these handlers, so its change comes first.
    void RecordLantern(LanternHolder* stand = nullptr)
    {
        subscriptions.push_back(
            lantern->OnReceivedLight.Subscribe([this](Lantern*) { log.push_back("received"); }));
        subscriptions.push_back(lantern->OnLostLight.Subscribe([this](Lantern*) { log.push_back("lost"); }));
        subscriptions.push_back(
            lantern->OnLightVisiblyArrived.Subscribe([this](Lantern*) { log.push_back("arrived"); }));
        subscriptions.push_back(
            lantern->OnLanternChangedHolder.Subscribe([this](Lantern*) { log.push_back("changed holder"); }));
        subscriptions.push_back(
            odileHolder->OnElementalStateChanged.Subscribe([this] { log.push_back("odile"); }));
        // Only tests with a second holder pass one. Without it the log holds Odile's changes and
        // the lantern's own events.
        if (stand)
            subscriptions.push_back(
                stand->OnElementalStateChanged.Subscribe([this] { log.push_back("stand"); }));
    }

    /// A lantern stand at `x` on the path, with its own holder and zone.
    InteractiveLanternSafeHouse* MakeStand(const std::string& name, float x)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        // The same x places both the stand's object and its zone marker, which keeps the two
        // together on the path.
        object->GetTransform()->SetPosition(engine::Vector3(x, 0.0f, 0.0f));
        auto* stand = object->AddComponent<InteractiveLanternSafeHouse>();
        stand->lanternHolder.Reset(MakeHolder(object, name + "Hook"));
        MakeZone(stand, x);
        return stand;
    }
};
}  // namespace

TEST_F(LanternTest, TheControllerHangsTheLanternOnItsStartingHolderAndLightsItWhenTheLevelStartsLit)
{
    // The lantern already hangs on Odile when this returns, because the rig activates the level
    // object last, after the controller's fields are set. No frame has to run first.
    MakeLantern(odileHolder, true);
    EXPECT_TRUE(odileHolder->HasLantern());
    EXPECT_EQ(lantern->lanternHolder(), odileHolder);
    EXPECT_EQ(lanternBone->target.Get(), odileHolder->attachToBones[0].Get());
    EXPECT_TRUE(odile.character->IsCarryingLantern());
    EXPECT_TRUE(odile.controller->HasLantern());
    EXPECT_FALSE(lantern->IsLit()) << "lit only when the controller starts";
    // Recording has to begin before the start, or the events of the opening light would be missed.
    RecordLantern();

    StartWithFrames();
    ASSERT_TRUE(lantern->IsLit());
    EXPECT_TRUE(odileHolder->HasLight());
    EXPECT_FALSE(odileHolder->CanTakeElement());
    // There is no "arrived" yet: the light counts as received at once, while its glob is still
    // flying.
    EXPECT_EQ(TakeLog(), (Log{"odile", "received"}));
    ASSERT_NE(Glob(), nullptr);
    EXPECT_EQ(Glob()->lantern(), lantern);
    EXPECT_EQ(Glob()->facade()->holder(), StarLightGlob::LightHolder::LanternOdile);
    EXPECT_TRUE(Glob()->IsTransferring());

    // The glob flies for one second of frame time, then the lantern hears of its arrival.
    ASSERT_TRUE(StepUntil([this] { return !log.empty(); }, 20));
    EXPECT_EQ(TakeLog(), (Log{"arrived"}));
    EXPECT_FALSE(Glob()->IsTransferring());
}

TEST_F(LanternTest, LightingWithoutEaseAnnouncesTheArrivalWithinTheCallAndABigLightIsTwiceTheSize)
{
    MakeLantern(odileHolder);
    StartWithFrames();
    RecordLantern();

    lantern->LightNoEase(nullptr);
    // All three entries come from the one call, with no frame between. An eased light would stop
    // after "received".
    EXPECT_EQ(TakeLog(), (Log{"odile", "received", "arrived"}));
    lantern->Extinguish();
    EXPECT_EQ(TakeLog(), (Log{"odile", "lost"}));
    EXPECT_FALSE(lantern->IsLit());
    // Taking an element needs the lantern to be there and unlit, so the holder is open again as
    // soon as the light is gone.
    EXPECT_TRUE(odileHolder->CanTakeElement());

    lantern->BigLight(nullptr);
    EXPECT_EQ(TakeLog(), (Log{"odile", "received", "arrived"}));
    ASSERT_NE(Glob(), nullptr);
    EXPECT_EQ(Glob()->GetTransform()->GetLocalScale(), engine::Vector3(2.0f, 2.0f, 2.0f));

    // Killing the glob loses the light once and destroys the glob at the end of the frame.
    const engine::Ref<Elemental> killed(Glob());
    lantern->Extinguish();
    EXPECT_EQ(TakeLog(), (Log{"odile", "lost"}));
    Step(1, kFrame);
    EXPECT_FALSE(killed);
}

TEST_F(LanternTest, AStandTakesTheLanternWithTheEaseInLerpAndGivesItBackWithTheEaseOutLerpInRealTime)
{
    InteractiveLanternSafeHouse* stand = MakeStand("Stand", 10.0f);
    LanternHolder* hook = stand->GetLanternHolder();
    MakeLantern(odileHolder);
    StartWithFrames();
    RecordLantern(hook);

    EXPECT_TRUE(stand->IsInteractable(odile.controller));
    EXPECT_FALSE(stand->WillAutoActivateForController(odile.controller)) << "a stand waits for the button";
    ASSERT_TRUE(stand->Interact(odile.controller));
    // The giver changes first, then the receiver, and the lantern reports last, so a listener to
    // the lantern's event finds both holders already settled.
    EXPECT_EQ(TakeLog(), (Log{"odile", "stand", "changed holder"}));
    EXPECT_EQ(lantern->lanternHolder(), hook);
    EXPECT_FALSE(odile.character->IsCarryingLantern());
    EXPECT_TRUE(hook->IsTransferring());
    EXPECT_TRUE(SameCurve(lanternBone->lerpCurve(), AnimationCurveUtils::EaseIn()));
    // Real time matters here because stage time can be scrubbed backwards while the lantern is
    // still on its way.
    EXPECT_EQ(lanternBone->lerpTimeType(), TimeType::RealTime);
    EXPECT_FLOAT_EQ(lanternBone->lerpDuration(), 1.0f);

    // Scrubbing stage time back undoes no hand-over: the lerp runs in real time.
    JumpTo(0.0f);
    EXPECT_EQ(lantern->lanternHolder(), hook);
    // The twelve frames allowed have to cover the one-second lerp, so a longer lerp or shorter
    // frames would need a higher limit.
    ASSERT_TRUE(StepUntil([hook] { return !hook->IsTransferring(); }, 12));

    // Odile without the lantern and the stand with it: usable again, the other way round.
    while (stand->isInteracting())
        Step(1, kFrame);
    ASSERT_TRUE(stand->IsInteractable(odile.controller));
    // The same call now runs the other way, since the direction follows whichever holder has the
    // lantern. The hook gives it up, so "stand" leads the log this time.
    ASSERT_TRUE(stand->Interact(odile.controller));
    EXPECT_EQ(TakeLog(), (Log{"stand", "odile", "changed holder"}));
    EXPECT_EQ(lantern->lanternHolder(), odileHolder);
    EXPECT_TRUE(SameCurve(lanternBone->lerpCurve(), AnimationCurveUtils::EaseOut()));
    EXPECT_TRUE(odileHolder->IsTransferring());
}

TEST_F(LanternTest, AHandOverNeedsExactlyOneHolderWithTheLantern)
{
    LanternHolder* empty = MakeHolder(engine::GameObject::Create("Empty"), "EmptyHook");
    LanternHolder* other = MakeHolder(engine::GameObject::Create("Other"), "OtherHook");
    // No lantern exists yet, so neither side has one. The check goes by the holders alone: none
    // with a lantern is refused, one is accepted, and two are refused again further down.
    EXPECT_FALSE(Lantern::CanTransfer(empty, other));
    MakeLantern(odileHolder);
    EXPECT_TRUE(Lantern::CanTransfer(odileHolder, empty));
    EXPECT_TRUE(Lantern::CanTransfer(empty, odileHolder));
    // Two holders that both claim the lantern: no stand may act on that.
    other->lantern.Reset(lantern);
    EXPECT_FALSE(Lantern::CanTransfer(odileHolder, other));

    // A hand-over from a holder without the lantern does nothing.
    Lantern::TransferFromTo(empty, odileHolder, lantern->heroPickUpLantern);
    EXPECT_EQ(lantern->lanternHolder(), odileHolder);
    // The same pair in the same order does move the lantern here. Transfer works out which side
    // has it, whereas TransferFromTo takes its first argument as the giver and stops if that
    // holder is empty.
    Lantern::Transfer(empty, odileHolder);
    EXPECT_EQ(lantern->lanternHolder(), empty);
    EXPECT_FALSE(odileHolder->HasLantern());
    EXPECT_FALSE(empty->IsTransferring()) << "a plain transfer snaps";
}

TEST_F(LanternTest, AHolderListensToTheLightOnlyWhileItCarriesTheLantern)
{
    LanternHolder* stand = MakeHolder(engine::GameObject::Create("Stand"), "StandHook");
    int standChanges = 0;
    // Listening before it carries anything: it hears its own gain, then the light it carries.
    subscriptions.push_back(stand->OnElementalStateChanged.Subscribe([&standChanges] { ++standChanges; }));
    MakeLantern(odileHolder);
    StartWithFrames();
    lantern->LightNoEase(nullptr);
    // The lantern was lit on Odile, so the stand, which has no lantern yet, must not report a
    // change.
    EXPECT_EQ(standChanges, 0);
    Lantern::Transfer(odileHolder, stand);
    EXPECT_EQ(standChanges, 1);
    // The flag moves with the lantern: set on the holder that gained it and cleared on the one
    // that gave it up. If the old holder stayed subscribed, it would go on reporting light it no
    // longer carries.
    EXPECT_TRUE(stand->initialisedListener);
    EXPECT_FALSE(odileHolder->initialisedListener);
    lantern->Extinguish();
    // One change for gaining the lantern plus one for losing its light.
    EXPECT_EQ(standChanges, 2);
    // This counter subscribes after the hand-over, so Odile's own loss of the lantern is not
    // counted and zero is the right result.
    int odileChanges = 0;
    subscriptions.push_back(
        odileHolder->OnElementalStateChanged.Subscribe([&odileChanges] { ++odileChanges; }));
    lantern->LightNoEase(nullptr);
    EXPECT_EQ(odileChanges, 0) << "Odile no longer carries it";
}

TEST_F(LanternTest, TheGlobsMoodFollowsTheFirstVacuumBridgeOrIgnitableNearTheHolderNotTheHeaviest)
{
    MakeLantern(odileHolder);
    StartWithFrames();
    // The lantern must be lit first, because the mood is kept on the glob's facade and there is no
    // glob until then.
    lantern->LightNoEase(nullptr);
    auto* stand = engine::GameObject::Create("Stand")->AddComponent<InteractiveLanternSafeHouse>();
    auto* vacuum = engine::GameObject::Create("Vacuum")->AddComponent<InteractiveVacuum>();
    auto* ignitable = engine::GameObject::Create("Torch")->AddComponent<InteractiveIgnitable>();
    StarLightGlob* facade = Glob()->facade();

    odileHolder->SetNearInteractable(stand, 0.9f);
    EXPECT_EQ(facade->lightState(), StarLightGlob::LightState::None) << "stands are skipped";
    // The order of these two calls is what is tested. The ignitable comes first with the smaller
    // weight, 0.2, and sets the mood ahead of the vacuum's 0.7.
    odileHolder->SetNearInteractable(ignitable, 0.2f);
    odileHolder->SetNearInteractable(vacuum, 0.7f);
    EXPECT_EQ(facade->lightState(), StarLightGlob::LightState::Excited);
    EXPECT_FLOAT_EQ(facade->excitementLevel(), 0.2f);
    float weight = 0.0f;
    // This query follows another rule from the mood: it goes by weight and does not skip stands,
    // so the stand wins with 0.9.
    EXPECT_EQ(odileHolder->GetClosestObject(weight), stand);
    EXPECT_FLOAT_EQ(weight, 0.9f);

    // Removing an entry works the mood out again at once. The vacuum is now the first that counts,
    // so the glob turns from Excited at 0.2 to Scared at 0.7.
    odileHolder->ClearNearInteractable(ignitable);
    EXPECT_EQ(facade->lightState(), StarLightGlob::LightState::Scared);
    EXPECT_FLOAT_EQ(facade->excitementLevel(), 0.7f);
    odileHolder->ClearNearInteractable(vacuum);
    odileHolder->ClearNearInteractable(stand);
    EXPECT_EQ(facade->lightState(), StarLightGlob::LightState::None);
    // With nothing near, the weight is written back to zero rather than left at its last value.
    EXPECT_EQ(odileHolder->GetClosestObject(weight), nullptr);
    EXPECT_FLOAT_EQ(weight, 0.0f);
}

TEST_F(LanternTest, ASwapperMovesTheLanternToTheStandItBelongsOnEvenWithoutAChange)
{
    InteractiveLanternSafeHouse* main = MakeStand("Main", 20.0f);
    InteractiveLanternSafeHouse* alt = MakeStand("Alt", 30.0f);
    // The lantern starts on the main stand although the swapper starts activated, which stands for
    // the alternative one. The two disagree until the swapper is written to.
    MakeLantern(main->GetLanternHolder());
    auto* swapper = engine::GameObject::Create("Swapper")->AddComponent<SnapLanternToNewHolder>();
    swapper->HolderMain.Reset(main);
    swapper->HolderAlt.Reset(alt);
    int activations = 0;
    subscriptions.push_back(swapper->OnActivated.Subscribe([&activations] { ++activations; }));
    StartWithFrames();

    // Already activated: no event, but the lantern still moves off the main stand.
    swapper->SetIsActivated(true);
    // The event reports only a change of state, while the move is carried out on each write, so
    // writing the same value again can still put the lantern where it belongs.
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(lantern->lanternHolder(), alt->GetLanternHolder());
    EXPECT_TRUE(SameCurve(lanternBone->lerpCurve(), AnimationCurveUtils::EaseOut()));

    // Without this flag the swapper uses the ease-out lerp seen above. With it, the three-second
    // setting below applies, and false sends the lantern back to the main stand.
    swapper->doCustomLerp = true;
    swapper->customLerp =
        MimicTransform::LerpSettings(AnimationCurveUtils::EaseInOut(), 3.0f, TimeType::RealTime);
    swapper->SetIsActivated(false);
    EXPECT_EQ(lantern->lanternHolder(), main->GetLanternHolder());
    EXPECT_FLOAT_EQ(lanternBone->lerpDuration(), 3.0f);
}

TEST_F(LanternTest, AHolderAnimatorShowsTheLanternAndItsLightAndRemovesItselfWithoutAHolder)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    // The parameters must exist under the same names that are hashed below, since the animator
    // finds them by hash.
    controller->parameters = {
        engine::AnimatorControllerParameter::Make("HasLantern", engine::AnimatorParameterType::Bool),
        engine::AnimatorControllerParameter::Make("HasLight", engine::AnimatorParameterType::Bool)};
    engine::GameObject* object = engine::GameObject::Create("Bag");
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* shows = object->AddComponent<LanternHolderAnimator>();
    shows->holder.Reset(odileHolder);
    shows->animator.Reset(animator);
    shows->boolHasLantern = engine::Animator::StringToHash("HasLantern");
    shows->boolHasLight = engine::Animator::StringToHash("HasLight");
    auto* orphan = engine::GameObject::Create("Orphan")->AddComponent<LanternHolderAnimator>();
    // The component destroys itself during the start, so the test keeps a reference that can be
    // asked whether its target still exists, not just the raw pointer.
    const engine::Ref<LanternHolderAnimator> orphanRef(orphan);
    MakeLantern(odileHolder);

    // Capturing has to begin before the start, when the missing holder is reported. This local
    // also hides the fixture's event log of the same name.
    engine::test::LogCapture log;
    StartWithFrames();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "HOLDER for Orphan.LanternHolderAnimator() can NOT be NULL"))
        << log.Describe();
    EXPECT_FALSE(orphanRef);
    EXPECT_TRUE(animator->GetBool(shows->boolHasLantern));
    EXPECT_FALSE(animator->GetBool(shows->boolHasLight));
    lantern->LightNoEase(nullptr);
    // The parameter is already set when the call returns. The animator component follows the
    // holder's change event and does not wait for a frame.
    EXPECT_TRUE(animator->GetBool(shows->boolHasLight));
    Lantern::Transfer(odileHolder, MakeHolder(engine::GameObject::Create("Stand"), "Hook"));
    EXPECT_FALSE(animator->GetBool(shows->boolHasLantern));
    // The lantern is still lit, but a holder has light only through the lantern it carries, so
    // both parameters drop together.
    EXPECT_FALSE(animator->GetBool(shows->boolHasLight));
}

TEST_F(LanternTest, AnimationEventsLightOnlyAnUnlitLevelLantern)
{
    auto* lighter = engine::GameObject::Create("Cutscene")->AddComponent<LightLanternFromAnimation>();
    auto* transfer = lighter->GetGameObject()->AddComponent<TransferLightToLanternFromAnimation>();
    engine::GameObject* cup = engine::GameObject::Create("Cup");
    transfer->spawnLightHere.Reset(cup->AddComponent<ElementalContainer>());
    // Both events run before the level has a lantern and must simply do nothing.
    lighter->LightLantern();
    transfer->LightLantern();
    EXPECT_EQ(engine::GameObject::Find("ElementalBugs"), nullptr) << "no level lantern: nothing spawned";

    MakeLantern(odileHolder);
    StartWithFrames();
    // The light is spawned into the cup first and stays there, fully excited, until the second
    // event moves it.
    transfer->SpawnLight();
    Elemental* held = transfer->spawnLightHere->GetElement();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->facade()->holder(), StarLightGlob::LightHolder::FlowerOpen);
    EXPECT_EQ(held->facade()->lightState(), StarLightGlob::LightState::Excited);
    EXPECT_FLOAT_EQ(held->facade()->excitementLevel(), 1.0f);
    transfer->LightLantern();
    // The glob in the lantern is the very one from the cup. It is handed over, not replaced by a
    // new one, which is why the cup is empty afterwards.
    EXPECT_EQ(Glob(), held);
    EXPECT_FALSE(transfer->spawnLightHere->HasElemental());

    // Already lit: neither event lights it again.
    lighter->LightLantern();
    transfer->SpawnLight();
    transfer->LightLantern();
    EXPECT_EQ(Glob(), held);
    // Spawning does not depend on the lantern, so the cup is filled again. Only the move into the
    // lantern is refused, and the new glob stays where it is.
    EXPECT_TRUE(transfer->spawnLightHere->HasElemental());
}

}  // namespace holms

namespace holms
{
TEST_F(LanternTest, ACharacterCarryingTheLightIsBlockedAtOnceByABlockerThatLightTurnsOn)
{
    // Odile starts at 2 m, so the gate stands one metre ahead of her and can block her without any
    // movement.
    auto* gate = AddMarker<StageTimeBlocker>("Gate", path, 3.0f);
    gate->isToggledByLight = true;
    // Switched off before the start, so that the light alone can turn it on.
    gate->SetIsActivated(false);
    MakeLantern(odileHolder);
    StartWithFrames();
    EXPECT_EQ(odile.controller->forwardsBlock, nullptr);

    lantern->LightNoEase(nullptr);
    EXPECT_NE(odile.controller->forwardsBlock, nullptr) << "the controller heard the light without a frame";
    lantern->Extinguish();
    // The release is as immediate as the block: no frame runs between putting out the light and
    // this check.
    EXPECT_EQ(odile.controller->forwardsBlock, nullptr);
}

}  // namespace holms

namespace holms
{
TEST_F(LanternTest, AHandOverKeepsInStepWithACharacterCatchingUpInARealTimeAction)
{
    LanternHolder* hook = MakeHolder(engine::GameObject::Create("Stand"), "Hook");
    MakeLantern(odileHolder);
    StartWithFrames();
    // The fix curve gives half the lag: a second behind, the action plays at 1.5 times real time.
    odile.animator->globalGameSettingsFixCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    // The hand-over below is timed against this action, so the action must already be playing when
    // the transfer begins.
    odile.animator->PlayRealtimeLoopingAnimation(kReach, nullptr, nullptr);
    Lantern::TransferFromTo(odileHolder, hook, lantern->heroPutDownLantern);
    ASSERT_TRUE(hook->IsTransferring());

    Jump(1.0f);
    // A lag of one second reads 0.5 from the curve, which is added to normal speed: 1 + 0.5 = 1.5.
    EXPECT_NEAR(odile.animator->GetRealtimeSpeedFactor(), 1.5f, 1e-4f);
    // The put-down lerp lasts one second. During the tick of the jump the action gains half a tick
    // on real time, and the lerp is shortened by that same half tick so that both end together.
    EXPECT_NEAR(lanternBone->lerpDuration(), 1.0f - 0.5f * static_cast<float>(kDt), 1e-6f);
}

}  // namespace holms
