/*
 * Checks a platform that a character can use once, and the gate that holds characters back around
 * it. The fixture puts Cassor and Odile on separate paths and gives the platform a break point,
 * two enabled-time objects and an animation whose start time it may move. The tests wire these
 * references first, then call StartLevel, and after that move stage time by jumps and single
 * steps. Results are read from the platform's open state, from the animation's start time and from
 * a shared log filled by the platform's events. The gate test reads the same platform through the
 * state of four blockers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/activation/SimpleActivatedSceneObject.h"
#include "interaction/triggers/OnceOffPlatform.h"
#include "interaction/triggers/OnceOffPlatformGate.h"
#include "stagetime/holds/StageTimeHold.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "tests/interaction/interactives/InteractionTestRig.h"
#include "tests/stagetime/clock/StartTimeTestSupport.h"

namespace holms
{
namespace
{
using Log = std::vector<std::string>;

// Cassor walks from 0 m to a hold at 20 m (actions of 1 s and 2 s): he arrives at 10.25 s, his break
// point. Odile stands on another path. The platform's animation starts at 5 s until the platform moves
// it, and it is Cassor's time.
class OnceOffPlatformTest : public test::InteractionTestRig
{
protected:
    void SetUp() override
    {
        InteractionTestRig::SetUp();
        hold = AddHold("Hold", 20.0f);
        cassor = AddCharacter("Cassor", path, 0.0f, CharacterIdentifier::Cassor);
        // The rig's own Odile is switched off so that the platform finds the one added below, who
        // stands on a path of her own.
        odile.controller->GetGameObject()->SetActive(false);
        odileHome = MakeLine("Home", 10.0f);
        odile2 = AddCharacter("Odile", odileHome, 0.0f, CharacterIdentifier::Odile);

        animation = engine::GameObject::Create("PlatformAnimation")->AddComponent<test::StartTimeProp>();
        animation->startTime = 5.0f;
        odileTime = engine::GameObject::Create("OdileTime")->AddComponent<SimpleActivatedSceneObject>();
        cassorTime = engine::GameObject::Create("CassorTime")->AddComponent<SimpleActivatedSceneObject>();
        // The flag works in reverse: a deactivated time object marks the character's time.
        // Cassor's is turned off here to make it his, while Odile's keeps its initial state, under
        // which the platform is closed to her.
        cassorTime->_isActivated = false;
        platform = engine::GameObject::Create("Platform")->AddComponent<OnceOffPlatform>();
        platform->cassorBreakPoint.hold.Reset(hold);
        platform->cassorBreakPoint.controller.Reset(cassor.controller);
        // Actions count from 0, so this picks the second action of the hold.
        platform->cassorBreakPoint.actionIndex = 1;
        platform->odileEnabledTime.Reset(odileTime);
        platform->cassorEnabledTime.Reset(cassorTime);
        platform->animationTrigger.activatedObject = animation;
        // Activated means used up and deactivated means open again, so the log words run opposite
        // to what the event names suggest.
        subscriptions.push_back(platform->OnActivated.Subscribe([this] { log.push_back("used"); }));
        subscriptions.push_back(platform->OnDeactivated.Subscribe([this] { log.push_back("open"); }));
    }

    Rig cassor;
    Rig odile2;
    engine::Spline* odileHome = nullptr;
    StageTimeHold* hold = nullptr;
    test::StartTimeProp* animation = nullptr;
    SimpleActivatedSceneObject* odileTime = nullptr;
    SimpleActivatedSceneObject* cassorTime = nullptr;
    OnceOffPlatform* platform = nullptr;
};
}  // namespace

TEST_F(OnceOffPlatformTest, ItOpensForItsCharacterIsUsedWhenHePassesHisBreakPointAndReopensOnScrubbingBack)
{
    // The fixture leaves the platform's two controller fields unset; they are filled while the
    // level starts. The first "open" is raised then as well.
    StartLevel();
    // Before the animation's start: open, and the animation is scheduled for the break point.
    EXPECT_EQ(platform->odileController.Get(), odile2.controller);
    EXPECT_EQ(platform->cassorController.Get(), cassor.controller);
    EXPECT_EQ(TakeLog(), (Log{"open"}));
    EXPECT_NEAR(animation->startTime, 10.25f, 1e-4f);
    EXPECT_TRUE(platform->IsOpenForCassor());
    EXPECT_FALSE(platform->IsOpenForOdile());

    // 10 s is still short of the break point at 10.25 s, so the state holds and no event is
    // raised.
    JumpTo(10.0f);
    EXPECT_NEAR(animation->startTime, 10.25f, 1e-4f);
    EXPECT_TRUE(TakeLog().empty());
    // 10.5 s lies past 10.25 s, so the platform is used. The later jump to 14 s must not raise the
    // event a second time.
    JumpTo(10.5f);
    EXPECT_EQ(TakeLog(), (Log{"used"}));
    EXPECT_FALSE(platform->IsOpenForCassor());
    JumpTo(14.0f);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_NEAR(animation->startTime, 10.25f, 1e-4f);

    // Going back before 10.25 s undoes the use, which shows that the state follows stage time and
    // is not latched.
    JumpTo(9.0f);
    EXPECT_EQ(TakeLog(), (Log{"open"}));
    EXPECT_TRUE(platform->IsOpenForCassor());

    // Nobody's time: the animation is put off for good.
    cassorTime->SetIsActivated(true);
    // The platform takes in the changed flag during a step, so one is run before the checks.
    Step(1, kDt);
    EXPECT_FLOAT_EQ(animation->startTime, OnceOffPlatform::kNeverTime);
    EXPECT_FALSE(platform->IsOpenForCassor());
}

TEST_F(OnceOffPlatformTest, WithoutEnabledTimesItDoesNothing)
{
    // With both references empty the platform must leave the animation at its 5 s, raise no event
    // and stay activated, even though its break point is still wired.
    platform->odileEnabledTime.Reset();
    platform->cassorEnabledTime.Reset();
    StartLevel();
    JumpTo(3.0f);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FLOAT_EQ(animation->startTime, 5.0f);
    EXPECT_TRUE(platform->isActivated());
}

TEST_F(OnceOffPlatformTest, TheGateHoldsEachCharacterBackUntilAPlatformIsOpenAndForcesItsUse)
{
    auto* gate = engine::GameObject::Create("Gate")->AddComponent<OnceOffPlatformGate>();
    gate->platforms = {engine::Ref<OnceOffPlatform>(platform)};
    auto* cassorIn = AddMarker<StageTimeBlocker>("CassorIn", path, 25.0f);
    auto* cassorOut = AddMarker<StageTimeBlocker>("CassorOut", path, 26.0f);
    auto* odileIn = AddMarker<StageTimeBlocker>("OdileIn", odileHome, 5.0f);
    auto* odileOut = AddMarker<StageTimeBlocker>("OdileOut", odileHome, 6.0f);
    gate->cassorInBlocker.Reset(cassorIn);
    gate->cassorOutBlocker.Reset(cassorOut);
    gate->odileInBlocker.Reset(odileIn);
    gate->odileOutBlocker.Reset(odileOut);
    StartLevel();
    // One more step after the start, and after each jump below, lets the gate bring its blockers
    // in line with the platform's state.
    Step(1, kDt);

    struct Expected
    {
        // True means that the blocker is activated, that is, it holds the character back.
        bool cassorIn, cassorOut, odileIn, odileOut;
    };
    auto check = [&](const Expected& e)
    {
        EXPECT_EQ(cassorIn->isActivated(), e.cassorIn);
        EXPECT_EQ(cassorOut->isActivated(), e.cassorOut);
        EXPECT_EQ(odileIn->isActivated(), e.odileIn);
        EXPECT_EQ(odileOut->isActivated(), e.odileOut);
    };
    {
        SCOPED_TRACE("open for Cassor, nothing for Odile");
        check({false, true, true, true});
    }
    // Past the break point at 10.25 s Cassor's pair swaps: the way in closes and the way out
    // opens. Odile's two blockers stay on, as the platform was never hers.
    JumpTo(10.5f);
    Step(1, kDt);
    {
        SCOPED_TRACE("used by Cassor");
        check({true, false, true, true});
    }
    // This flag decides the way out while the platform is open. At the start, with the flag at its
    // initial value, cassorOut was on; with it off, the same open state leaves both of Cassor's
    // blockers off.
    gate->forceHistroy = false;
    JumpTo(9.0f);
    Step(1, kDt);
    {
        SCOPED_TRACE("open again, history not forced");
        check({false, false, true, true});
    }
}

}  // namespace holms
