/*
 * Drives an animator directly from code, with no scene files and no frame steps, so state time
 * moves only through Evaluate. MakeController builds a two-layer controller and MakeAnimator puts
 * it on an object, active or not, which decides whether binding happens at once. Binding gives the
 * parameters their defaults and puts the layers in their first states; the setters, Play,
 * CrossFade and Evaluate then change that bound state. Parameters and states are addressed by name
 * hash. Asks that cannot be met are expected to log a warning, leave the state alone and still
 * enter the request list.
 */
#include "engine/animation/Animator.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using engine::test::LogCapture;

namespace
{
const int32_t kOpen = Animator::StringToHash("Open");
const int32_t kCount = Animator::StringToHash("Count");
const int32_t kBlend = Animator::StringToHash("Blend");
const int32_t kFire = Animator::StringToHash("Fire");

// The Open, Count and Blend defaults differ from false and zero, so reading them back proves that
// binding applied them. Fire is given no default and must read as not set.
std::shared_ptr<const AnimatorController> MakeController()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Door";
    AnimatorControllerParameter open = AnimatorControllerParameter::Make("Open", AnimatorParameterType::Bool);
    open.defaultBool = true;
    AnimatorControllerParameter count =
        AnimatorControllerParameter::Make("Count", AnimatorParameterType::Int);
    count.defaultInt = 4;
    AnimatorControllerParameter blend =
        AnimatorControllerParameter::Make("Blend", AnimatorParameterType::Float);
    blend.defaultFloat = 0.25f;
    controller->parameters = {open, count, blend,
                              AnimatorControllerParameter::Make("Fire", AnimatorParameterType::Trigger)};
    // Each state lists its name, its length in seconds and whether it loops. The order matters, as
    // a layer starts in its first state. Wave exists only on the second layer, which the layer
    // search needs, and Blink has no length, which tests the division in Evaluate.
    controller->layers = {
        {"Base Layer", {{"Idle", 2.0f, true}, {"Swing", 0.5f, false}}},
        {"Overlay", {{"Blink", 0.0f, false}, {"Wave", 4.0f, true}}},
    };
    return controller;
}

class AnimatorTest : public EngineTest
{
protected:
    // The active flag is set before the component is added, so with false the animator is not
    // enabled on an active object before it has its controller, and it stays unbound until
    // activation or Rebind.
    Animator* MakeAnimator(bool active = true)
    {
        GameObject* object = GameObject::Create("Door");
        object->SetActive(active);
        Animator* animator = object->AddComponent<Animator>();
        animator->SetController(MakeController());
        return animator;
    }
};
}  // namespace

TEST(AnimatorHash, IsThirtyTwoBitFnv1aOfTheName)
{
    // The empty name hashes to the FNV offset basis, since no byte is mixed in. All three expected
    // values have their top bit set, so as int32_t they are negative numbers with the same bits.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int32_t>(0x811C9DC5u));
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int32_t>(0xE40C292Cu));
    EXPECT_EQ(Animator::StringToHash("foobar"), static_cast<int32_t>(0xBF9CF968u));
    // Hashing is case-sensitive, so a parameter asked for in the wrong case counts as a different
    // one.
    EXPECT_NE(Animator::StringToHash("Open"), Animator::StringToHash("open"));
}

TEST_F(AnimatorTest, BindsWhenFirstEnabledOnAnActiveObject)
{
    Animator* animator = MakeAnimator(false);
    // The controller is already set here, but on an inactive object it stays unbound and reports
    // no layers.
    EXPECT_FALSE(animator->IsInitialized());
    EXPECT_EQ(animator->GetLayerCount(), 0);

    animator->GetGameObject()->SetActive(true);

    EXPECT_TRUE(animator->IsInitialized());
    EXPECT_TRUE(animator->GetBool(kOpen));
    EXPECT_EQ(animator->GetInteger(kCount), 4);
    EXPECT_FLOAT_EQ(animator->GetFloat(kBlend), 0.25f);
    EXPECT_FALSE(animator->GetBool(kFire));
    EXPECT_EQ(animator->GetLayerCount(), 2);
}

TEST_F(AnimatorTest, ControllerSetWhileActiveBindsAtOnceAndNullUnbinds)
{
    GameObject* object = GameObject::Create("Door");
    Animator* animator = object->AddComponent<Animator>();
    EXPECT_FALSE(animator->IsInitialized()) << "no controller yet";

    animator->SetController(MakeController());
    EXPECT_TRUE(animator->IsInitialized());

    // Passing null drops the bound layers as well, so the count falls from two to zero.
    animator->SetController(nullptr);
    EXPECT_FALSE(animator->IsInitialized());
    EXPECT_EQ(animator->GetLayerCount(), 0);
}

TEST_F(AnimatorTest, ParametersKeepTheirValuesWhileDisabled)
{
    Animator* animator = MakeAnimator();
    // Each value differs from its default (true, 4, 0.25 and not set), so a rebind on enabling
    // would show up in the reads below.
    animator->SetBool(kOpen, false);
    animator->SetInteger(kCount, -7);
    animator->SetFloat(kBlend, 3.5f);
    animator->SetTrigger(kFire);

    animator->SetEnabled(false);
    animator->SetEnabled(true);

    EXPECT_FALSE(animator->GetBool(kOpen));
    EXPECT_EQ(animator->GetInteger(kCount), -7);
    EXPECT_FLOAT_EQ(animator->GetFloat(kBlend), 3.5f);
    EXPECT_TRUE(animator->GetBool(kFire)) << "a trigger reads as a bool";
    animator->ResetTrigger(kFire);
    EXPECT_FALSE(animator->GetBool(kFire));
}

TEST_F(AnimatorTest, BadParameterAsksWarnAndChangeNothing)
{
    Animator* animator = MakeAnimator();
    Animator* unbound = GameObject::Create("Loose")->AddComponent<Animator>();
    LogCapture log;

    // The setters are strict about type: a float cannot be written to a bool, and SetBool is
    // refused on a trigger even though GetBool can read one.
    animator->SetFloat(kOpen, 1.0f);
    animator->SetBool(kFire, true);
    animator->SetInteger(Animator::StringToHash("Missing"), 1);
    unbound->SetBool(kOpen, true);

    EXPECT_TRUE(animator->GetBool(kOpen));
    EXPECT_FALSE(animator->GetBool(kFire));
    EXPECT_FALSE(unbound->GetBool(kOpen));
    // Messages give the parameter as its hash, because the setters receive no name. The quoted
    // name is that of the game object, as 'Loose' has no controller to take one from.
    const std::string expected[] = {
        "Animator 'Door': parameter " + std::to_string(kOpen) + " is a bool, not a float",
        "Animator 'Door': parameter " + std::to_string(kFire) + " is a trigger, not a bool",
        "Animator 'Door' has no parameter " + std::to_string(Animator::StringToHash("Missing")),
        "Animator 'Loose' has no bound controller",
    };
    for (const std::string& text : expected)
        EXPECT_TRUE(log.Contains(LogLevel::Warning, text)) << text << "\n" << log.Describe();
}

TEST_F(AnimatorTest, LayersStartInTheirFirstStateAndPlayByEitherHash)
{
    Animator* animator = MakeAnimator();
    AnimatorStateInfo idle = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(idle.shortNameHash, Animator::StringToHash("Idle"));
    // The full path is the layer name, a dot and the state name, hashed as one string. Play
    // accepts this hash as well as the short one.
    EXPECT_EQ(idle.fullPathHash, Animator::StringToHash("Base Layer.Idle"));
    EXPECT_FLOAT_EQ(idle.length, 2.0f);
    EXPECT_TRUE(idle.loop);
    EXPECT_FLOAT_EQ(idle.normalizedTime, 0.0f);

    // The last argument is normalised time: 0.5 starts Swing halfway, which is 0.25 s into its 0.5
    // s.
    animator->Play(Animator::StringToHash("Base Layer.Swing"), 0, 0.5f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Swing"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    animator->Play(Animator::StringToHash("Wave"), -1, 0.25f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).shortNameHash, Animator::StringToHash("Wave"))
        << "layer -1 plays on the first layer that has the state";
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Swing"));
}

TEST_F(AnimatorTest, PlayOfAnUnknownStateOrLayerWarnsAndKeepsTheCurrentState)
{
    Animator* animator = MakeAnimator();
    LogCapture log;
    const int32_t wave = Animator::StringToHash("Wave");

    // Wave does exist, but on layer 1. Naming layer 0 limits the search to that layer, unlike -1.
    animator->Play(wave, 0);
    animator->Play(wave, 5);
    // Asking about a missing layer gives an info whose hash is 0, and warns as well.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(7).shortNameHash, 0);

    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Animator 'Door' has no state " + std::to_string(wave) + " on layer 0"))
        << log.Describe();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator 'Door' has no layer 5")) << log.Describe();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator 'Door' has no layer 7")) << log.Describe();
}

TEST_F(AnimatorTest, EvaluateAdvancesNormalisedTimeBySpeedOverLength)
{
    Animator* animator = MakeAnimator();
    // Blink's length is 0, so dividing by it would give an infinite or undefined time; its
    // normalised time has to stay at 0.
    animator->Play(Animator::StringToHash("Blink"), 1);
    animator->SetSpeed(2.0f);

    animator->Evaluate(0.5f);
    // A zero step must add nothing, so the 0.5 reached by the first call still stands.
    animator->Evaluate(0.0f);

    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f) << "0.5 s x 2 / 2 s";
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.0f)
        << "a zero-length state stands";

    // Adds 3 s x 2 / 2 s = 3 to the 0.5 already there. Idle loops, yet its time is not wrapped
    // back below 1.
    animator->Evaluate(3.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.5f) << "keeps counting past 1";
}

TEST_F(AnimatorTest, RecordsEveryAskInOrder)
{
    Animator* animator = MakeAnimator();
    LogCapture log;
    animator->SetBool(kOpen, false);
    animator->SetInteger(kCount, 2);
    animator->SetFloat(kBlend, 0.75f);
    animator->SetTrigger(kFire);
    animator->ResetTrigger(kFire);
    animator->Play(Animator::StringToHash("Swing"), 0, 0.1f);
    animator->Evaluate(0.2f);
    animator->SetBool(Animator::StringToHash("Missing"), true);

    using Kind = AnimatorRequest::Kind;
    const Kind kinds[] = {Kind::SetBool,      Kind::SetInteger, Kind::SetFloat, Kind::SetTrigger,
                          Kind::ResetTrigger, Kind::Play,       Kind::Evaluate, Kind::SetBool};
    // The list holds exactly the eight asks made above, so setting the controller in MakeAnimator
    // leaves no request.
    const std::vector<AnimatorRequest>& requests = animator->GetRequests();
    // Has to be an assert: with more requests than kinds, the loop below would read past the end
    // of the array.
    ASSERT_EQ(requests.size(), std::size(kinds));
    for (size_t i = 0; i < requests.size(); ++i)
        EXPECT_EQ(requests[i].kind, kinds[i]) << i;
    EXPECT_EQ(requests[1].intValue, 2);
    EXPECT_FLOAT_EQ(requests[2].floatValue, 0.75f);
    EXPECT_EQ(requests[5].layer, 0);
    EXPECT_FLOAT_EQ(requests[6].floatValue, 0.2f);
    EXPECT_TRUE(requests[7].boolValue) << "asks that cannot be done are recorded too";

    animator->ClearRequests();
    EXPECT_TRUE(animator->GetRequests().empty());
}

namespace
{
using engine::AnimatorControllerState;

TEST_F(AnimatorTest, LayerWeightsStartAtTheirDefaultsAndStayWithinZeroAndOne)
{
    // MakeController hands out a const controller, so the test changes a copy, and does so before
    // binding because the weights are taken from the defaults then.
    auto controller = std::make_shared<AnimatorController>(*MakeController());
    controller->layers[1].defaultWeight = 0.0f;
    GameObject* object = GameObject::Create("Rig");
    Animator* animator = object->AddComponent<Animator>();
    animator->SetController(controller);
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);

    LogCapture log;
    struct Case
    {
        float asked;
        float kept;
    };
    // Weights are clamped to 0..1, so 1.75 becomes 1 and -0.5 becomes 0. NaN compares false with
    // everything and could slip through a plain clamp; here it must end as 0. The four asks may
    // log only one warning between them.
    const Case cases[] = {{0.25f, 0.25f}, {1.75f, 1.0f}, {-0.5f, 0.0f}, {std::nanf(""), 0.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.asked);
        animator->SetLayerWeight(1, c.asked);
        EXPECT_EQ(animator->GetLayerWeight(1), c.kept);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Describe();
    // Playing a state keeps the layer's weight.
    animator->SetLayerWeight(1, 0.5f);
    animator->Play(Animator::StringToHash("Wave"), 1, 0.5f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.5f);

    animator->SetLayerWeight(4, 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(4), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator 'Rig' has no layer 4")) << log.Describe();
    // The last valid ask before this was a Play, so finding SetLayerWeight at the back shows that
    // the refused ask for layer 4 was recorded.
    EXPECT_EQ(animator->GetRequests().back().kind, AnimatorRequest::Kind::SetLayerWeight);
}

TEST_F(AnimatorTest, AStateWithItsOwnHashAnswersToThatHashInsteadOfItsName)
{
    auto controller = std::make_shared<AnimatorController>();
    // Walk's fourth value, 200, is its own hash. Idle leaves it out and so answers to the hash of
    // its name.
    controller->layers = {{"Base", {AnimatorControllerState{"Walk", 0.5f, true, 200}, {"Idle", 2.0f, true}}}};
    Animator* animator = GameObject::Create("Rig")->AddComponent<Animator>();
    animator->SetController(controller);
    LogCapture log;
    animator->Play(200, 0, 0.3f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 200);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f);
    // Moving to Idle first makes the next line telling: if Walk still answered to its name, the
    // layer would leave Idle.
    animator->Play(Animator::StringToHash("Idle"), 0);
    animator->Play(Animator::StringToHash("Walk"), 0);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Describe();
}

}  // namespace

TEST_F(AnimatorTest, CrossFadeBlendsIntoTheStateAndThenMakesItCurrent)
{
    Animator* animator = MakeAnimator();
    const int32_t swing = Animator::StringToHash("Swing");
    animator->Play(Animator::StringToHash("Idle"), 0, 0.5f);
    // The fade length is in seconds, not a share of the current state: a quarter of Idle's 2 s
    // would be 0.5 s, yet the blend is over after 0.25 s.
    animator->CrossFade(swing, 0.25f, 0);
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_FALSE(animator->IsInTransition(1));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).shortNameHash, swing);
    // A layer that is not in a transition has no next state and reports hash 0.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(1).shortNameHash, 0);

    // Both states run during the blend; the current one stays current until it has run its time.
    animator->Evaluate(0.2f);
    EXPECT_TRUE(animator->IsInTransition(0));
    // Idle goes from 0.5 to 0.5 + 0.2 / 2 = 0.6, while Swing goes from 0 to 0.2 / 0.5 = 0.4.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f);
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.4f);
    animator->Evaluate(0.05f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, swing);
    // Swing keeps the time it ran during the blend, 0.25 / 0.5 = 0.5, instead of starting over
    // when it becomes current.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    // Play ends a transition at once; a zero-length cross-fade is a play.
    animator->CrossFade(Animator::StringToHash("Idle"), 1.0f, 0);
    animator->Play(swing, 0, 0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    animator->CrossFade(Animator::StringToHash("Idle"), 0.0f, 0);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Idle"));
}

// Unlike Play, HasState must not warn about a missing state, a missing layer or an unbound
// animator, so callers can use it to probe.
TEST_F(AnimatorTest, HasStateAnswersQuietlyForAnyLayer)
{
    LogCapture log;
    Animator* animator = MakeAnimator();
    EXPECT_TRUE(animator->HasState(1, Animator::StringToHash("Wave")));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Base Layer.Swing")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Wave")));
    EXPECT_FALSE(animator->HasState(5, Animator::StringToHash("Wave")));
    EXPECT_FALSE(MakeAnimator(false)->HasState(0, Animator::StringToHash("Idle")));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Describe();
}

TEST_F(AnimatorTest, RebindBindsAnAnimatorThatNeverWasAndResetsOneThatIs)
{
    Animator* idle = MakeAnimator(false);
    // Rebind binds even though the object is still inactive, so a caller need not activate it
    // first.
    idle->Rebind();
    EXPECT_TRUE(idle->IsInitialized());

    Animator* animator = MakeAnimator();
    animator->SetFloat(kBlend, 0.9f);
    animator->Play(Animator::StringToHash("Swing"), 0, 0.3f);
    // Unlike disabling and enabling, this throws away the values set so far: Blend returns from
    // 0.9 to 0.25 and layer 0 from Swing to Idle.
    animator->Rebind();
    EXPECT_FLOAT_EQ(animator->GetFloat(kBlend), 0.25f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Idle"));
}
