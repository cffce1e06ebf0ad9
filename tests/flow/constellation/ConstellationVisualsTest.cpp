/*
 * Drives the visual parts of the constellation with objects built in code: orbiting stars, pairs,
 * clusters, poses, lines and animation hooks. The builders nest, a cluster holding pairs and a
 * pair holding a dot and a bubble star, and each pair and star gets an animator with its
 * parameters declared here. Calls go in at the top, such as a cluster's focus or reveal, and the
 * results are read from animator parameters, star angles and transforms. Time is advanced with
 * Step, and the expected angles count 60 frames to a second.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/fsm/StateMachine.h"
#include "engine/math/MathTypes.h"
#include "engine/render/LineRenderer.h"
#include "flow/constellation/AnimTriggers.h"
#include "flow/constellation/ConstellationStarAnimator.h"
#include "flow/constellation/ConstellationStarLines.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/constellation/HolmConstellationMirror.h"
#include "flow/constellation/HolmConstellationPositionManager.h"
#include "flow/constellation/HolmStarClusterGroup.h"
#include "flow/constellation/HolmStarOrbitingPair.h"
#include "flow/constellation/OrbitingStar.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "interaction/beacons/EndBeacon.h"
#include "rendering/lines/ConstellationLineData.h"
#include "tests/flow/AnimatorTestSupport.h"
#include "tests/flow/FlowContentFixture.h"
#include "tests/flow/levels/CatalogueBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"

using holms::HolmStarOrbitingPair;
using holms::OrbitingStar;
using StarState = HolmStarOrbitingPair::StarState;
using engine::test::ExpectNear;

namespace
{
// Animator parameters are addressed by the hash of their name, so these strings must match the
// names the builders declare. A spelling that differs gives another hash and the check would read
// a parameter that does not exist.
const int32_t kReveal = engine::Animator::StringToHash("Reveal");
const int32_t kQuickReveal = engine::Animator::StringToHash("PreSnapshotReveal");
const int32_t kComplete = engine::Animator::StringToHash("Complete");
const int32_t kFocused = engine::Animator::StringToHash("Focused");
const int32_t kCollapsing = engine::Animator::StringToHash("Collapsing");
const int32_t kActive = engine::Animator::StringToHash("Active");
const int32_t kActivated = engine::Animator::StringToHash("Activated");
const int32_t kHide = engine::Animator::StringToHash("Hide");

engine::Animator* AddAnimator(engine::GameObject* object, const std::vector<std::string>& bools,
                              const std::vector<std::string>& triggers = {})
{
    // The support helper takes one parameter list per animator, so the bools and the triggers,
    // which have different types, are joined here first.
    flowtest::AnimatorParameters parameters =
        flowtest::Parameters(bools, engine::AnimatorParameterType::Bool);
    for (const auto& trigger : flowtest::Parameters(triggers, engine::AnimatorParameterType::Trigger))
        parameters.push_back(trigger);
    return flowtest::AddAnimator(object, parameters);
}

class ConstellationVisualsTest : public FlowContentTest
{
protected:
    /// A star moving a child transform of its own, full speed from the start unless a test says.
    static OrbitingStar* MakeStar(const std::string& name)
    {
        auto* object = engine::GameObject::Create(name);
        auto* moved = engine::GameObject::Create(name + "Body");
        moved->GetTransform()->SetParent(object->GetTransform(), false);
        auto* star = object->AddComponent<OrbitingStar>();
        star->tx = moved->GetTransform();
        // A flat curve takes away the ease-in, which lets a test work out an angle as 90 degrees
        // times the seconds passed.
        star->rotationStartCurve = holms::AnimationCurveUtils::ONE();
        star->animator = AddAnimator(object, {"Active", "Collapsing"});
        star->booleanIsActive = kActive;
        star->booleanIsCollapsing = kCollapsing;
        return star;
    }

    static HolmStarOrbitingPair* MakePair(const std::string& name)
    {
        auto* object = engine::GameObject::Create(name);
        // The animator is added before the pair and is not assigned to it here. AnimatorOf reads
        // it back through the pair's own field, so the pair has to pick it up from its object.
        AddAnimator(object, {"Complete", "Focused", "Collapsing"}, {"Reveal", "PreSnapshotReveal"});
        auto* pair = object->AddComponent<HolmStarOrbitingPair>();
        pair->triggerDoReveal = kReveal;
        pair->triggerDoPreSnapshotReveal = kQuickReveal;
        pair->boolAnimatorIsComplete = kComplete;
        pair->boolIsCameraFocused = kFocused;
        pair->boolAnimatorIsCollapsing = kCollapsing;
        // The dot and the bubble stand on objects of their own, so a test can switch the bubble
        // off while the dot and the pair keep running.
        pair->dot = MakeStar(name + "Dot");
        pair->bubble = MakeStar(name + "Bubble");
        return pair;
    }

    static holms::HolmStarClusterGroup* MakeCluster(int pairs)
    {
        auto* cluster = engine::GameObject::Create("Cluster")->AddComponent<holms::HolmStarClusterGroup>();
        // Position in the list is the level index that the cluster's calls take, and the names
        // follow it: Pair0 is index 0, the name one test looks for in the log.
        for (int i = 0; i < pairs; ++i)
            cluster->stars.emplace_back(MakePair("Pair" + std::to_string(i)));
        return cluster;
    }

    static engine::Animator* AnimatorOf(const HolmStarOrbitingPair* pair) { return pair->animator.Get(); }
};
}  // namespace

TEST_F(ConstellationVisualsTest, AStarCirclesItsAxisAtItsRadiusFromItsBaseDirection)
{
    struct Case
    {
        OrbitingStar::Axis axis;
        engine::Vector3 atZero;
        engine::Vector3 atNinety;
    };
    // A positive angle about +Z turns +X towards +Y, about +Y turns +Z towards +X, about +X turns +Y
    // towards +Z.
    const Case cases[] = {{OrbitingStar::Axis::X, {0, 0, 1}, {0, -1, 0}},
                          {OrbitingStar::Axis::Y, {1, 0, 0}, {0, 0, -1}},
                          {OrbitingStar::Axis::Z, {0, 1, 0}, {-1, 0, 0}}};
    // Direction is static and needs no star, so the three axes are checked on their own before a
    // moving star relies on them.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(engine::EnumToName(c.axis)));
        ExpectNear(OrbitingStar::Direction(c.axis, 0.0f), c.atZero);
        ExpectNear(OrbitingStar::Direction(c.axis, 90.0f), c.atNinety);
    }

    OrbitingStar* star = MakeStar("Star");
    star->radius = 5.0f;
    star->radiusMultiplier = 2.0f;
    star->scale = 0.5f;
    star->rotationEnabled(true);
    Step(60);
    EXPECT_NEAR(star->currentRotation, 90.0f, 1e-3f) << "a second at 90 degrees a second";
    // Radius 5 times multiplier 2 gives 10, and the Z row above gives the direction (-1, 0, 0) at
    // 90 degrees, hence (-10, 0, 0). The scale of 0.5 goes to the child's size and leaves the
    // orbit's radius alone.
    ExpectNear(star->tx->GetLocalPosition(), {-10.0f, 0.0f, 0.0f});
    ExpectNear(star->tx->GetLocalScale(), {0.5f, 0.5f, 0.5f});
}

TEST_F(ConstellationVisualsTest, SwitchingRotationOffAndOnRestartsTheEaseInAndAZeroScaleStarStaysPut)
{
    OrbitingStar* star = MakeStar("Star");
    // Replaces the builder's flat curve with one that starts at zero speed; with the flat one the
    // standstill checks below would fail.
    star->rotationStartCurve = holms::AnimationCurveUtils::EaseInOut();
    auto* shown = engine::GameObject::Create("Glow");
    star->enableWhenRotating.emplace_back(shown);
    star->rotationEnabled(true);
    EXPECT_TRUE(star->animIsActive());
    EXPECT_TRUE(shown->GetActiveSelf());
    Step();
    EXPECT_FLOAT_EQ(star->currentRotation, 0.0f) << "the first frame starts from standstill";
    // Two seconds of frames take the star past its ease-in. From there one frame adds 90 / 60 =
    // 1.5 degrees, which is what the next check measures.
    Step(120);
    const float running = star->currentRotation;
    Step();
    EXPECT_NEAR(star->currentRotation - running, 1.5f, 1e-3f) << "full speed after the start";

    star->rotationEnabled(false);
    EXPECT_FALSE(shown->GetActiveSelf());
    EXPECT_FALSE(star->animIsActive());
    EXPECT_FLOAT_EQ(star->accelTimer, 0.0f);
    star->rotationEnabled(true);
    // The angle is read again after the restart and is not compared with the one before it. What
    // counts is that the first frame adds nothing, because switching off has put the ease-in timer
    // back to 0.
    const float restarted = star->currentRotation;
    Step();
    EXPECT_FLOAT_EQ(star->currentRotation, restarted) << "standstill again";

    star->scale = 0.0f;
    // Position and scale are set to values the orbit would not give. With a scale of 0 half a
    // second of frames must leave them, and the angle, as they are; had the star still written its
    // transform, the marks would be gone.
    star->tx->SetLocalPosition({1.0f, 2.0f, 3.0f});
    star->tx->SetLocalScale({4.0f, 4.0f, 4.0f});
    const float angle = star->currentRotation;
    Step(30);
    EXPECT_FLOAT_EQ(star->currentRotation, angle);
    ExpectNear(star->tx->GetLocalPosition(), {1.0f, 2.0f, 3.0f});
    ExpectNear(star->tx->GetLocalScale(), {4.0f, 4.0f, 4.0f});
}

TEST_F(ConstellationVisualsTest, AHiddenBubbleKeepsTurningWithItsDot)
{
    HolmStarOrbitingPair* pair = MakePair("Pair");
    pair->rotationEnabled(true);
    // Rotation is switched on before the bubble is hidden. An inactive object cannot be counted on
    // to turn itself, so the pair has to keep the bubble's angle level with the dot's: 30 frames
    // at 90 degrees a second make 45 for both.
    pair->bubble->GetGameObject()->SetActive(false);
    Step(30);
    EXPECT_NEAR(pair->bubble->currentRotation, pair->dot->currentRotation, 1e-3f);
    EXPECT_NEAR(pair->dot->currentRotation, 45.0f, 1e-3f);
}

TEST_F(ConstellationVisualsTest, TheClusterSpreadsRevealsAndCollapsesItsPairs)
{
    holms::HolmStarClusterGroup* cluster = MakeCluster(4);
    Step();
    for (const auto& pair : cluster->stars)
        EXPECT_TRUE(pair->rotationEnabled()) << "rotating by default";

    // Focusing spaces the pairs evenly by index: 360 / 4 = 90 degrees apart, starting at 0. The
    // angles are read before another frame runs, since one frame would already move each star on
    // by 1.5 degrees and break the exact comparison.
    cluster->SetCameraFocused(true);
    std::vector<float> angles;
    for (const auto& pair : cluster->stars)
    {
        angles.push_back(pair->dot->currentRotation);
        // Dot and bubble must share one angle exactly, so the comparison here has no tolerance.
        EXPECT_EQ(pair->bubble->currentRotation, pair->dot->currentRotation);
        EXPECT_TRUE(AnimatorOf(pair.Get())->GetBool(kFocused));
    }
    EXPECT_EQ(angles, (std::vector<float>{0.0f, 90.0f, 180.0f, 270.0f}));

    // The argument is the index of the first pair not yet done: with 2, the pairs 0 and 1 become
    // PreviouslyDone, and 2 and 3 stay Undiscovered.
    cluster->InitialiseConstellationStates(2);
    std::vector<StarState> states;
    for (const auto& pair : cluster->stars)
        states.push_back(pair->currentState());
    EXPECT_EQ(states, (std::vector<StarState>{StarState::PreviouslyDone, StarState::PreviouslyDone,
                                              StarState::Undiscovered, StarState::Undiscovered}));
    EXPECT_TRUE(AnimatorOf(cluster->stars[1].Get())->GetBool(kComplete));

    // The capture starts before the two valid reveals, so the single error counted further down
    // also shows that neither of them logged one.
    engine::test::LogCapture log;
    // Index 2 gets the full reveal and index 3, the last of the four, the quick one. The two
    // triggers are separate parameters, so the check can tell that only the intended one was set
    // for index 2.
    cluster->TriggerMemoryObject(2);
    cluster->TriggerMemoryObject(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "Cluster.TriggerMemoryObject(2)"));
    EXPECT_EQ(cluster->stars[2]->currentState(), StarState::Revealing);
    EXPECT_TRUE(AnimatorOf(cluster->stars[2].Get())->GetBool(kReveal));
    EXPECT_FALSE(AnimatorOf(cluster->stars[2].Get())->GetBool(kQuickReveal));
    EXPECT_EQ(cluster->stars[3]->currentState(), StarState::Revealing_Quick) << "the last pair";
    EXPECT_TRUE(AnimatorOf(cluster->stars[3].Get())->GetBool(kQuickReveal));
    // With four pairs the valid indices run from 0 to 3. An index beyond them is logged as an
    // error and must not reach into the list.
    cluster->TriggerMemoryObject(7);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "no star for that level";

    cluster->SetCameraFocused(false);
    EXPECT_FALSE(AnimatorOf(cluster->stars[0].Get())->GetBool(kFocused));
    // The collapse field works as a one-shot switch: it is set from outside, acted on in the next
    // frame and cleared there. The Collapsing parameters it raised stay on, for the pair as well
    // as for its dot.
    cluster->collapse = true;
    Step();
    EXPECT_FALSE(cluster->collapse);
    for (const auto& pair : cluster->stars)
    {
        EXPECT_TRUE(AnimatorOf(pair.Get())->GetBool(kCollapsing));
        EXPECT_TRUE(pair->dot->animIsCollapsing());
    }
}

TEST_F(ConstellationVisualsTest, ARevealedPairsEndLetsTheNextLevelInThroughTheConstellation)
{
    auto* constellation =
        engine::GameObject::Create("Constellation")->AddComponent<holms::HolmConstellation>();
    holms::HolmStarClusterGroup* cluster = MakeCluster(2);
    // Linked before the first step, so the constellation already has its cluster when it starts.
    constellation->starClusterController = cluster;
    Step();
    ASSERT_FALSE(constellation->isAllowingActivation());
    cluster->SetCameraFocused(true);
    engine::test::LogCapture log;
    // The call travels upwards from the pair. The constellation logs the pair's name and opens its
    // gate for the next level, and the cluster drops the camera focus that was set two lines
    // before.
    cluster->stars[0]->AllowConstellationCompletion();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "FinishedConstellationAnimation(Pair0)"));
    EXPECT_TRUE(constellation->isAllowingActivation());
    EXPECT_FALSE(AnimatorOf(cluster->stars[0].Get())->GetBool(kFocused)) << "the cluster is unfocused";
}

TEST_F(ConstellationVisualsTest, TheConstellationTakesThePoseOfThePreviousBeaconThenOfItsOwn)
{
    holms::HolmData* first = flowtest::MakeHolm("P1");
    holms::HolmData* second = flowtest::MakeHolm("P2");
    holms::HolmData* third = flowtest::MakeHolm("P3");
    holms::MemorySequenceData* memory = flowtest::MakeMemory("Poses", {first, second, third}, nullptr, false);
    auto* list = engine::Resources::CreateInstance<holms::LevelSequenceList>();
    list->memories.emplace_back(memory);
    list->Init();
    // Scenes are needed only for the levels the cases open. P2 has none, but its pose still
    // matters as the starting pose of P3.
    for (const char* name : {"Holm_P1", "Holm_P3"})
        WriteScene(name);

    using Pose = holms::HolmConstellationPositionManager::PositionData;
    // One pose per level, in the order of the memory. The Y angle is ten times the X position in
    // each, so a single number per case stands for both checks.
    const std::vector<Pose> poses = {Pose{{1, 0, 0}, {0, 10, 0}}, Pose{{2, 0, 0}, {0, 20, 0}},
                                     Pose{{3, 0, 0}, {0, 30, 0}}};
    struct Case
    {
        const char* scene;
        float startX;
        float litX;
    };
    // P1 is first and has no level before it, so it starts at its own pose, x = 1, and the beacon
    // changes nothing. P3 starts at the pose of P2, x = 2, and moves to its own, x = 3, when the
    // beacon is lit.
    for (const Case c : {Case{"Holm_P1", 1.0f, 1.0f}, Case{"Holm_P3", 2.0f, 3.0f}})
    {
        SCOPED_TRACE(c.scene);
        engine::SceneLoader::LoadScene(c.scene, engine::LoadSceneMode::Additive);
        Step();
        auto* placed = engine::GameObject::Create("Constellation")
                           ->AddComponent<holms::HolmConstellationPositionManager>();
        // The poses are filled in right after the component is added and before the next step, in
        // which it starts and reads them.
        placed->transformForHolm = poses;
        Step();
        const engine::Transform* transform = placed->GetGameObject()->GetTransform();
        EXPECT_FLOAT_EQ(transform->GetPosition().x, c.startX);
        EXPECT_NEAR(transform->GetEulerAngles().y, c.startX * 10.0f, 1e-3f);
        // No step follows the event, so the manager has to move within the call itself.
        holms::EndBeacon::OnBeaconLit.Raise(nullptr);
        EXPECT_FLOAT_EQ(transform->GetPosition().x, c.litX);
        EXPECT_NEAR(transform->GetEulerAngles().y, c.litX * 10.0f, 1e-3f);
        // Each case takes its object and its scene away again. Otherwise the second case would
        // find two levels open, and the beacon event would reach the manager of the first one too.
        engine::Object::Destroy(placed->GetGameObject());
        (void)engine::SceneManager::UnloadSceneAsync(c.scene);
        Step();
    }
    EXPECT_EQ((Pose{{1, 2, 3}, {0, 90, 0}}).ToString(), "[p:(1.0, 2.0, 3.0), r:(0.0, 90.0, 0.0)]");

    // The mirror copies the constellation's pose when it starts.
    auto* constellation =
        engine::GameObject::Create("Constellation")->AddComponent<holms::HolmConstellation>();
    constellation->GetGameObject()->GetTransform()->SetPosition({4, 5, 6});
    auto* mirror = engine::GameObject::Create("Mirror")->AddComponent<holms::HolmConstellationMirror>();
    Step();
    ExpectNear(mirror->GetGameObject()->GetTransform()->GetPosition(), {4, 5, 6});
}

TEST_F(ConstellationVisualsTest, StarLinesSpreadTheStarsLightThemBySeedAndJoinThePairs)
{
    auto* object = engine::GameObject::Create("Lines");
    auto* lines = object->AddComponent<holms::ConstellationStarLines>();
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    // Only A gets an animator. B goes without, so the update below also has to cope with a star
    // that has nothing to switch on.
    engine::Animator* aAnimator = AddAnimator(a, {"Activated", "Hide"});
    // The last two numbers of a star are separate seeds: the first sets how far it travels between
    // the curves, the second how soon it lights up.
    lines->stars = {{a->GetTransform(), {2, 0, 0}, 0.5f, 0.3f}, {b->GetTransform(), {0, 4, 0}, 1.0f, 0.8f}};
    lines->lowerCurve = holms::AnimationCurveUtils::ZERO();
    lines->upperCurve = holms::AnimationCurveUtils::Linear();
    auto* renderer = engine::GameObject::Create("Renderer")->AddComponent<engine::LineRenderer>();
    auto* data = engine::Resources::CreateInstance<holms::ConstellationLineData>();
    holms::ConstellationStarLines::LinePair pair;
    pair.A = a->GetTransform();
    pair.B = b->GetTransform();
    pair.data = data;
    pair.renderer = renderer;
    pair.lineIndex = 2;
    lines->pairs = {pair};
    // A pair matches in either order of its two ends, but not when the same star is given twice.
    EXPECT_TRUE(pair.Match(b->GetTransform(), a->GetTransform()));
    EXPECT_FALSE(pair.Match(a->GetTransform(), a->GetTransform()));
    EXPECT_FALSE(pair.IsInvalid());
    // The list took a copy of the pair above, so clearing the data here makes only the local one
    // invalid; the line drawn below keeps its data.
    pair.data = nullptr;
    EXPECT_TRUE(pair.IsInvalid());

    // At scale 0.5 the zero curve gives 0 and the linear curve 0.5. A has travel seed 0.5 and
    // stops halfway, at 0.25, which times its offset of 2 is 0.5 along X. B has seed 1 and goes
    // the whole way: 0.5 × 4 = 2 along Y.
    lines->scale = 0.5f;
    lines->lerpMaterialValue = 0.5f;
    Step();
    // Each star travels from the lower curve to the upper by its own seed.
    ExpectNear(a->GetTransform()->GetLocalPosition(), {0.5f, 0, 0});
    ExpectNear(b->GetTransform()->GetLocalPosition(), {0, 2, 0});
    EXPECT_TRUE(aAnimator->GetBool(kActivated)) << "0.5 × 0.3 = 0.15 is above 0.1";
    EXPECT_TRUE(aAnimator->GetBool(kHide));
    // A line takes two points, beginning at twice its index. Index 2 therefore fills points 2 and
    // 3, and the renderer needs room for 4 although only one pair exists.
    ASSERT_EQ(renderer->GetPositionCount(), 4);
    ExpectNear(renderer->GetPosition(2), {0.5f, 0, 0});
    ExpectNear(renderer->GetPosition(3), {0, 2, 0});
    // The points are the stars' local positions, so the renderer must not take them for world
    // positions.
    EXPECT_FALSE(renderer->useWorldSpace);

    // Only the material value falls here while the seed stays, which shows that a star can go dark
    // again and not just light up.
    lines->lerpMaterialValue = 0.2f;
    Step();
    EXPECT_FALSE(aAnimator->GetBool(kActivated)) << "0.2 × 0.3 = 0.06 is not";
}

TEST_F(ConstellationVisualsTest, StarsComeOnOnceAndLineDataHashesEveryField)
{
    auto* object = engine::GameObject::Create("Star");
    engine::Animator* animator = AddAnimator(object, {"On"}, {"TurnOn"});
    auto* star = object->AddComponent<holms::ConstellationStarAnimator>();
    star->boolIsOn = engine::Animator::StringToHash("On");
    star->triggerOn = engine::Animator::StringToHash("TurnOn");
    // Drops whatever adding the component and its fields may have requested, so the count below
    // covers the three calls alone.
    animator->ClearRequests();
    // The calls go on, on again and off. The trigger belongs to the change from off to on, so
    // repeating the value or switching off must not fire it, while the bool follows the value each
    // time.
    star->isOn(true);
    star->isOn(true);
    star->isOn(false);
    int triggers = 0;
    for (const engine::AnimatorRequest& request : animator->GetRequests())
        triggers += request.kind == engine::AnimatorRequest::Kind::SetTrigger ? 1 : 0;
    EXPECT_EQ(triggers, 1) << "only coming on fires the trigger";
    EXPECT_FALSE(animator->GetBool(star->boolIsOn));

    auto* data = engine::Resources::CreateInstance<holms::ConstellationLineData>();
    auto* same = engine::Resources::CreateInstance<holms::ConstellationLineData>();
    // Two untouched instances hash alike, so the hash rests on the field values and not on which
    // object it is.
    EXPECT_EQ(data->GetDataHash(), same->GetDataHash());
    // The fields are changed one after another and the changes are kept, so each hash differs from
    // the one before by one field. A field missing from the hash would leave two equal neighbours;
    // a field added to the line data needs its own step here.
    std::vector<int32_t> hashes = {data->GetDataHash()};
    data->lineWidth = 0.5f;
    hashes.push_back(data->GetDataHash());
    data->useScreenSpace = true;
    hashes.push_back(data->GetDataHash());
    data->lineColor = engine::Color(1, 0, 0, 1);
    hashes.push_back(data->GetDataHash());
    data->endVerts = 3;
    hashes.push_back(data->GetDataHash());
    data->lerpMaterialsProperties.emplace_back("_Lerp", 0.0f, 1.0f);
    hashes.push_back(data->GetDataHash());
    for (size_t i = 1; i < hashes.size(); ++i)
        EXPECT_NE(hashes[i], hashes[i - 1]) << "change " << i;
}

TEST_F(ConstellationVisualsTest, AssigningASnapshotBlueprintReplacesThePairsSnapshotObject)
{
    WriteResource("Snapshots/Kitchen.blueprint.json", R"({"root": {"name": "Kitchen"}})");
    auto* blueprint = engine::Resources::Load<engine::Blueprint>("Snapshots/Kitchen");
    ASSERT_NE(blueprint, nullptr);
    HolmStarOrbitingPair* pair = MakePair("Pair");
    engine::test::LogCapture log;
    // The pair has no attach point yet. The call must log one error and create nothing, rather
    // than leave an object without a parent in the scene.
    pair->AssignBlueprint(blueprint);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "nowhere to attach it";
    EXPECT_FALSE(pair->createdSnapshotObject);

    auto* attach = engine::GameObject::Create("Attach");
    pair->attachSnapshotObjectHere = attach->GetTransform();
    pair->AssignBlueprint(blueprint);
    engine::GameObject* first = pair->createdSnapshotObject.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform()->GetParent(), attach->GetTransform());
    // The same blueprint again, with no frame stepped before the count. The old child has to be
    // gone within the call: if its removal waited for the end of the frame, the attach point would
    // have two children here.
    pair->AssignBlueprint(blueprint);
    EXPECT_NE(pair->createdSnapshotObject.Get(), nullptr);
    EXPECT_EQ(attach->GetTransform()->GetChildCount(), 1) << "the previous object is gone at once";
}

TEST_F(ConstellationVisualsTest, APairTellsTheStateMachinesOnItsObjectEachStateItIsSetTo)
{
    // The reveal's content: a machine that hears the states by name and notes the last one it heard.
    HolmStarOrbitingPair* pair = MakePair("Pair");
    auto* machine = pair->GetGameObject()->AddComponent<engine::StateMachine>();
    // Apart from Idle, each state is entered by a global transition on the event of the same name,
    // so the active state tells which event came last.
    for (const char* state : {"Idle", "Revealing", "Revealing_Quick", "PreviouslyDone", "Undiscovered"})
    {
        machine->AddState(state);
        if (std::string(state) != "Idle")
            machine->AddGlobalTransition(state, state);
    }
    // A machine elsewhere hears nothing.
    auto* other = engine::GameObject::Create("Elsewhere")->AddComponent<engine::StateMachine>();
    // This machine knows the Revealing event too, so it would leave Idle if the pair told machines
    // beyond its own object.
    other->AddState("Idle");
    other->AddState("Revealing");
    other->AddGlobalTransition("Revealing", "Revealing");
    Step();
    ASSERT_EQ(machine->GetActiveStateName(), "Idle");

    for (const StarState state : {StarState::Revealing, StarState::PreviouslyDone, StarState::Revealing_Quick,
                                  StarState::Undiscovered})
    {
        pair->SetState(state);
        // The event sent is the name of the enum value itself. Renaming a StarState value would
        // therefore cut off any state machine that still listens for the old name.
        EXPECT_EQ(machine->GetActiveStateName(), engine::EnumToName(state));
    }
    // Only a change is a new state.
    machine->SetState("Idle");
    // The machine was put back to Idle by hand while the pair is still Undiscovered. Setting that
    // same value again must send nothing, or the machine would leave Idle.
    pair->currentState(StarState::Undiscovered);
    EXPECT_EQ(machine->GetActiveStateName(), "Idle");
    EXPECT_EQ(other->GetActiveStateName(), "Idle");
}

// The constellation animation's events reach the clouds by name: each sets its trigger on the clouds'
// animator (the three handlers were once not registered, so no animation event could call them).
TEST_F(ConstellationVisualsTest, TheCloudsAnswerTheirAnimationEventsByName)
{
    auto* object = engine::GameObject::Create("Clouds");
    engine::Animator* animator =
        AddAnimator(object, {}, {"CloudDissipate", "CloudQuickDissipate", "CloudRespawn"});
    object->AddComponent<holms::AnimTrigger_ConstellationClouds>()->animator = animator;
    const std::pair<const char*, const char*> events[] = {{"DissipateClouds", "CloudDissipate"},
                                                          {"QuickDissipateClouds", "CloudQuickDissipate"},
                                                          {"RespawnClouds", "CloudRespawn"}};
    for (const auto& [event, trigger] : events)
    {
        // Emptied for each event, so the one request found afterwards belongs to this event and
        // not to an earlier one.
        animator->ClearRequests();
        // The result is the number of receivers that answered. It would be 0 if no handler were
        // known under the event's name, which has to match the spelling used in the animation.
        EXPECT_EQ(engine::Messages::Send(object, event), 1) << event;
        ASSERT_EQ(animator->GetRequests().size(), 1u) << event;
        EXPECT_EQ(animator->GetRequests()[0].kind, engine::AnimatorRequest::Kind::SetTrigger) << event;
        EXPECT_EQ(animator->GetRequests()[0].id, engine::Animator::StringToHash(trigger)) << event;
    }
}
