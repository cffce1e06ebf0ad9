/*
 * Checks helper calls that stand between game code and an Animator. The guarded set, get and clear
 * calls pass through only when the animator exists, is initialised, enabled and active in its
 * hierarchy, and the parameter hash is not 0; otherwise they do nothing, log nothing, and a read
 * gives false. The other helpers act even on a disabled animator and log missing arguments as
 * errors. The fixture builds an animator with one parameter of each type, and the tests judge the
 * outcome by parameter values and the list of recorded requests.
 */
#include "foundation/scene/AnimationUtils.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace holms;
using engine::test::LogCapture;

namespace
{
// Parameters are addressed by the hash of their name, so these strings must match the names given
// in MakeController.
const int32_t kOpen = Animator::StringToHash("Open");
const int32_t kCount = Animator::StringToHash("Count");
const int32_t kBlend = Animator::StringToHash("Blend");
const int32_t kFire = Animator::StringToHash("Fire");

std::shared_ptr<const AnimatorController> MakeController()
{
    auto controller = std::make_shared<AnimatorController>();
    // Open starts true, so that a read the guard refuses is told apart from a read of the value.
    AnimatorControllerParameter open = AnimatorControllerParameter::Make("Open", AnimatorParameterType::Bool);
    open.defaultBool = true;
    controller->parameters = {
        open,
        AnimatorControllerParameter::Make("Count", AnimatorParameterType::Int),
        AnimatorControllerParameter::Make("Blend", AnimatorParameterType::Float),
        AnimatorControllerParameter::Make("Fire", AnimatorParameterType::Trigger),
    };
    controller->layers = {{"Base Layer", {{"Idle", 1.0f, true}}}};
    return controller;
}

class AnimationUtilsTest : public EngineTest
{
protected:
    // Activity is set before the Animator is added, so with `active` false the animator has never
    // lived on an active object. Setting it afterwards would turn this into the "object
    // deactivated" case.
    static Animator* MakeAnimator(bool active = true)
    {
        GameObject* object = GameObject::Create("Animated");
        object->SetActive(active);
        Animator* animator = object->AddComponent<Animator>();
        animator->SetController(MakeController());
        return animator;
    }

    // Every guarded operation once; with `unsetHashes` every hash is 0.
    static void WriteEverything(Animator* animator, bool unsetHashes)
    {
        const auto hash = [unsetHashes](int32_t configured) { return unsetHashes ? 0 : configured; };
        AnimationUtils::SafeSetBool(animator, hash(kOpen), true);
        AnimationUtils::SafeSetTrigger(animator, hash(kFire));
        AnimationUtils::SafeClearTrigger(animator, hash(kFire));
        AnimationUtils::SafeSetInteger(animator, hash(kCount), 3);
        AnimationUtils::SafeSetFloat(animator, hash(kBlend), 0.5f);
    }
};
}  // namespace

TEST_F(AnimationUtilsTest, GuardedCallsReachAnInitialisedActiveEnabledAnimator)
{
    Animator* animator = MakeAnimator();

    EXPECT_TRUE(AnimationUtils::SafeGetBool(animator, kOpen));
    AnimationUtils::SafeSetBool(animator, kOpen, false);
    AnimationUtils::SafeSetInteger(animator, kCount, 3);
    AnimationUtils::SafeSetFloat(animator, kBlend, 0.5f);
    AnimationUtils::SafeSetTrigger(animator, kFire);

    EXPECT_FALSE(animator->GetBool(kOpen));
    EXPECT_EQ(animator->GetInteger(kCount), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat(kBlend), 0.5f);
    // A trigger is read through GetBool: true while set, false once cleared.
    EXPECT_TRUE(animator->GetBool(kFire));
    AnimationUtils::SafeClearTrigger(animator, kFire);
    EXPECT_FALSE(animator->GetBool(kFire));

    // The same calls take a Ref handle as well as a raw pointer.
    const Ref<Animator> handle(animator);
    AnimationUtils::SafeSetBool(handle, kOpen, true);
    EXPECT_TRUE(AnimationUtils::SafeGetBool(handle, kOpen));
}

TEST_F(AnimationUtilsTest, GuardedCallsDoNothingWhenTheGuardFails)
{
    // The animators come from factories, so that each is made within its own pass, after the
    // ResetWorld that ended the one before.
    struct Case
    {
        const char* what;
        std::function<Animator*()> make;
        bool unsetHashes = false;
    };
    const Case cases[] = {
        {"missing", [] { return nullptr; }},
        {"not initialised", [] { return GameObject::Create("Bare")->AddComponent<Animator>(); }},
        {"object never active", [] { return MakeAnimator(false); }},
        {"object deactivated",
         []
         {
             Animator* animator = MakeAnimator();
             animator->GetGameObject()->SetActive(false);
             return animator;
         }},
        {"parent deactivated",
         []
         {
             Animator* animator = MakeAnimator();
             // Only the parent is switched off; the animator's object keeps its own active flag,
             // so the guard has to take the parents into account.
             GameObject* parent = GameObject::Create("Parent");
             animator->GetTransform()->SetParent(parent->GetTransform());
             parent->SetActive(false);
             return animator;
         }},
        {"disabled",
         []
         {
             Animator* animator = MakeAnimator();
             animator->SetEnabled(false);
             return animator;
         }},
        {"hash 0", [] { return MakeAnimator(); }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Animator* animator = c.make();
        // Capturing starts after the animator is made, so only what is logged from the guarded
        // calls on is counted.
        LogCapture log;

        WriteEverything(animator, c.unsetHashes);
        EXPECT_FALSE(AnimationUtils::SafeGetBool(animator, c.unsetHashes ? 0 : kOpen));
        // The first case has no animator to ask; there it is enough that the calls return and log
        // nothing.
        if (animator)
        {
            EXPECT_TRUE(animator->GetRequests().empty()) << "nothing reached the animator";
        }
        EXPECT_EQ(log.Count(), 0) << log.Describe();
        ResetWorld();
    }
}

TEST_F(AnimationUtilsTest, HashZeroIsNeverReadEvenWhenAParameterHasIt)
{
    auto controller = std::make_shared<AnimatorController>();
    AnimatorControllerParameter zero;
    zero.name = "Zero";
    zero.nameHash = 0;
    zero.type = AnimatorParameterType::Bool;
    zero.defaultBool = true;
    controller->parameters = {zero};
    Animator* animator = GameObject::Create("Animated")->AddComponent<Animator>();
    animator->SetController(controller);
    // Confirms that the animator itself answers to hash 0; the false read below is then the
    // guard's doing and not a failed lookup.
    ASSERT_TRUE(animator->GetBool(0));

    EXPECT_FALSE(AnimationUtils::SafeGetBool(animator, 0));
    AnimationUtils::SafeSetBool(animator, 0, false);
    // Still the default: the write of false was refused as well.
    EXPECT_TRUE(animator->GetBool(0));
}

TEST_F(AnimationUtilsTest, AnInactiveAnimatorIsWrittenOnceActivatedAndInitialised)
{
    Animator* animator = MakeAnimator(false);

    // This write is dropped, not kept for later: after activation Open still has its default of
    // true.
    AnimationUtils::SafeSetBool(animator, kOpen, false);
    animator->GetGameObject()->SetActive(true);
    ASSERT_TRUE(animator->IsInitialized());
    EXPECT_TRUE(animator->GetBool(kOpen));

    AnimationUtils::SafeSetBool(animator, kOpen, false);
    EXPECT_FALSE(animator->GetBool(kOpen));
}

TEST_F(AnimationUtilsTest, ADestroyedAnimatorIsMissing)
{
    const Ref<Animator> handle(MakeAnimator());
    // Destruction is followed by a frame step, after which the handle counts as missing and both
    // calls stop at the guard.
    Object::Destroy(handle.Get());
    Step();

    AnimationUtils::SafeSetBool(handle, kOpen, true);
    EXPECT_FALSE(AnimationUtils::SafeGetBool(handle, kOpen));
}

TEST_F(AnimationUtilsTest, UnguardedHelpersActEvenOnADisabledAnimator)
{
    Animator* animator = MakeAnimator();
    animator->SetEnabled(false);
    AnimationUtils::UpdateSafely(animator, 0.25f);
    // Idle was declared with 1.0f, so 0.25 of update time shows up as a normalized time of 0.25
    // although the animator is disabled.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);

    AnimationClip clip("Pose");
    AnimationUtils::SampleSafely(&clip, animator->GetGameObject(), 0.75f);
    ASSERT_EQ(clip.GetSamples().size(), 1u);
    EXPECT_EQ(clip.GetSamples()[0].target.Get(), animator->GetGameObject());
    EXPECT_FLOAT_EQ(clip.GetSamples()[0].time, 0.75f);

    AnimationUtils::RenameSafely(animator->GetGameObject(), "Renamed");
    EXPECT_EQ(animator->GetGameObject()->GetName(), "Renamed");
}

TEST_F(AnimationUtilsTest, UnguardedHelpersLogMissingArguments)
{
    LogCapture log;
    AnimationClip clip("Pose");

    AnimationUtils::UpdateSafely(nullptr, 0.1f);
    // Each call leaves out just one argument; the two SampleSafely calls cover the clip and the
    // target separately, since each has its own message.
    AnimationUtils::SampleSafely(nullptr, GameObject::Create("Target"), 0.0f);
    AnimationUtils::SampleSafely(&clip, nullptr, 0.0f);
    AnimationUtils::RenameSafely(nullptr, "Name");

    EXPECT_TRUE(clip.GetSamples().empty());
    for (const char* text : {"AnimationUtils.UpdateSafely: the animator is missing",
                             "AnimationUtils.SampleSafely: the animation clip is missing",
                             "AnimationUtils.SampleSafely: the scene object is missing",
                             "AnimationUtils.RenameSafely: the scene object is missing"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, text)) << text << "\n" << log.Describe();
}
