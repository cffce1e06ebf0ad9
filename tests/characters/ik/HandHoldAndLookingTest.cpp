/*
 * Walks two characters along one path and checks how places on it steer their hands, gaze,
 * grounding and head. Markers turn a character's distance along the path into a weight,
 * controllers combine the weights, and the results end up in IK solvers, whose targets and weights
 * the tests read. Most tests wire up the components, call StartLevel and then jump the clock,
 * since a jump moves both characters at 2 m/s. The last two instead call editing helpers directly,
 * which create, place and fill hold markers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "characters/ik/CharacterGroundingIKSplineBlend.h"
#include "characters/ik/HeadTargetIK.h"
#include "characters/ik/IKAnimationMapping.h"
#include "characters/ik/LookAtSplineControl.h"
#include "characters/ik/SplineLookatHelper.h"
#include "characters/ik/TandemHandHoldController.h"
#include "characters/ik/TandemHandHoldPositioner.h"
#include "characters/ik/TandemHandHoldZone.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "stagetime/characters/CharacterLookAhead.h"
#include "tests/characters/footsteps/CharacterTestRig.h"

namespace holms
{
namespace
{
using engine::Vector3;

// Odile and Cassor walking one path (2 m/s), a hand-hold stretch marker from 10 to 20 m.
class HandHoldAndLookingTest : public test::CharacterTestRig
{
protected:
    void SetUp() override
    {
        CharacterTestRig::SetUp();
        path = MakeLine("Path", 60.0f);
        // Odile starts 1 m ahead of Cassor, so at time t they are at 2t + 1 and 2t metres. The
        // positions in the tests follow from that.
        odile = AddCharacter("Odile", path, 1.0f, CharacterIdentifier::Odile);
        cassor = AddCharacter("Cassor", path, 0.0f, CharacterIdentifier::Cassor);
        stretch = AddMarker<SplineMarker>("Stretch", path, 15.0f);
        stretch->sweetSpotSize = 10.0f;
    }

    /// A biped whose left and right arms stand out sideways from the rig.
    static engine::FullBodyBipedIK* AddBiped(engine::GameObject* rig)
    {
        auto* ik = rig->AddComponent<engine::FullBodyBipedIK>();
        for (bool right : {false, true})
        {
            const float side = right ? 1.0f : -1.0f;
            engine::Transform* clavicle =
                engine::GameObject::Create("Clavicle", rig->GetTransform())->GetTransform();
            clavicle->SetLocalPosition({0.1f * side, 1.4f, 0.0f});
            engine::Transform* upper = engine::GameObject::Create("UpperArm", clavicle)->GetTransform();
            upper->SetLocalPosition({0.1f * side, 0.0f, 0.0f});
            engine::Transform* fore = engine::GameObject::Create("Forearm", upper)->GetTransform();
            // Upper arm and forearm are 0.3 m each, which puts the hand at a height of 0.8 m. The
            // 2 cm offset keeps the arm from being perfectly straight, so the solver has a
            // direction in which to bend the elbow.
            fore->SetLocalPosition({0.0f, -0.3f, 0.02f});
            engine::Transform* hand = engine::GameObject::Create("Hand", fore)->GetTransform();
            hand->SetLocalPosition({0.0f, -0.3f, 0.0f});
            (right ? ik->references.rightUpperArm : ik->references.leftUpperArm).Reset(upper);
            (right ? ik->references.rightForearm : ik->references.leftForearm).Reset(fore);
            (right ? ik->references.rightHand : ik->references.leftHand).Reset(hand);
        }
        return ik;
    }

    engine::Spline* path = nullptr;
    Rig odile;
    Rig cassor;
    SplineMarker* stretch = nullptr;
};

TEST_F(HandHoldAndLookingTest, HandsJoinOnlyWhereBothCharactersAreInsideAStretch)
{
    engine::FullBodyBipedIK* odileIK = AddBiped(odile.body->GetGameObject());
    engine::FullBodyBipedIK* cassorIK = AddBiped(cassor.body->GetGameObject());
    engine::GameObject* point = engine::GameObject::Create("HandHold");
    auto* positioner = point->AddComponent<TandemHandHoldPositioner>();
    // Cassor gives the left hand and Odile the right. StartLevel then ties each hand's effector to
    // its target, A for the left and B for the right.
    positioner->leftHanded.biped.Reset(cassorIK);
    positioner->rightHanded.biped.Reset(odileIK);
    positioner->hand_a_Target.Reset(engine::GameObject::Create("A", point->GetTransform())->GetTransform());
    positioner->hand_b_Target.Reset(engine::GameObject::Create("B", point->GetTransform())->GetTransform());
    auto* controller = point->AddComponent<TandemHandHoldController>();
    controller->handHolder.Reset(positioner);
    controller->splineAreas = {stretch};
    controller->controllersToFollow = {odile.controller, cassor.controller};
    StartLevel();
    EXPECT_EQ(odileIK->rightHandEffector().target.Get(), positioner->hand_b_Target.Get());
    EXPECT_EQ(cassorIK->leftHandEffector().target.Get(), positioner->hand_a_Target.Get());

    // At 3.9 s Odile (1 m ahead) is at 8.8 m, on the stretch's shoulder; Cassor at 7.8 m is outside it.
    JumpTo(3.9f);
    EXPECT_GT(controller->GetMaxWeightForController(odile.controller), 0.1f);
    EXPECT_FLOAT_EQ(controller->GetMaxWeightForController(cassor.controller), 0.0f);
    // One character on the marker is not enough: Cassor's zero holds the joint weight at zero
    // although Odile's own is above 0.1.
    EXPECT_FLOAT_EQ(positioner->handBlendWeight(), 0.0f);
    EXPECT_FLOAT_EQ(odileIK->rightHandEffector().positionWeight, 0.0f);

    JumpTo(6.5f);  // both inside: Odile at 14 m, Cassor at 13 m
    EXPECT_GT(positioner->handBlendWeight(), 0.99f);
    EXPECT_GT(odileIK->rightHandEffector().positionWeight, 0.99f);

    // An interaction letting Odile's hand go halfway halves her side only.
    positioner->SetCharacterWeight(odile.character, 0.5f);
    // The new weight reaches the effectors when the next frame runs, so the clock has to move
    // before they are read.
    JumpTo(6.6f);
    EXPECT_NEAR(odileIK->rightHandEffector().positionWeight, 0.5f * positioner->handBlendWeight(), 1e-6f);
    EXPECT_NEAR(cassorIK->leftHandEffector().positionWeight, positioner->handBlendWeight(), 1e-6f);
    // The hold point follows the hands and the solver brings Odile's hand to its target.
    Step(30, kDt);
    // Odile's side is still at half weight, so her hand is not expected to meet the target
    // exactly, and the test asks for no more than 0.35 m.
    EXPECT_LT(engine::Distance(odileIK->references.rightHand->GetPosition(),
                               positioner->hand_b_Target->GetPosition()),
              0.35f);
}

TEST_F(HandHoldAndLookingTest, TheLookTargetIsTheWeightedMeanBlendedTowardsThePathAhead)
{
    engine::GameObject* lookObject = engine::GameObject::Create("OdileLook");
    auto* look = lookObject->AddComponent<CharacterLookAhead>();
    auto* solver = odile.body->GetGameObject()->AddComponent<engine::LookAtIK>();
    look->controller.Reset(odile.controller);
    look->lookAtIKSolver.Reset(solver);
    look->sampleDistance = 2.0f;
    odile.character->lookAtController.Reset(look);
    engine::Transform* a = engine::GameObject::Create("A")->GetTransform();
    engine::Transform* b = engine::GameObject::Create("B")->GetTransform();
    a->SetPosition({0.0f, 0.0f, 10.0f});
    b->SetPosition({4.0f, 2.0f, 10.0f});
    StartLevel();
    // Odile at 1 m along +X: 2 m ahead, 1 m up, a third of a metre further along.
    EXPECT_LT(engine::Distance(look->GetFutureSplinePosition(), Vector3(3.33f, 1.0f, 0.0f)), 1e-4f);

    // The first argument is the key under which a target is kept, the second the transform to look
    // at. The two weights add up to 1, so the result is the plain mean of both positions, (2, 1,
    // 10), with no share left for the path ahead.
    look->AssignTarget(a, a, 0.5f);
    look->AssignTarget(b, b, 0.5f);
    Step(1, kDt);
    EXPECT_LT(engine::Distance(lookObject->GetTransform()->GetPosition(), Vector3(2.0f, 1.0f, 10.0f)), 1e-5f);
    EXPECT_FLOAT_EQ(solver->IKPositionWeight, 1.0f);

    // A null target with zero weight removes the entry stored under that key.
    look->AssignTarget(b, nullptr, 0.0f);
    // Assigning to a known key replaces its weight, so the total is now 0.25 and not 0.75.
    look->AssignTarget(a, a, 0.25f);
    look->animationWeight = 0.5f;
    Step(1, kDt);
    // With a total weight of 0.25 the look point goes a quarter of the way from the path ahead to
    // the target.
    const Vector3 expected = engine::Lerp(look->GetFutureSplinePosition(), a->GetPosition(), 0.25f);
    EXPECT_LT(engine::Distance(lookObject->GetTransform()->GetPosition(), expected), 1e-5f);
    EXPECT_FLOAT_EQ(solver->IKPositionWeight, 0.4f * 0.5f);

    // Removing an unknown key changes nothing.
    look->AssignTarget(lookObject, nullptr, 0.0f);
    EXPECT_EQ(look->targetLookAts.size(), 1u);
}

TEST_F(HandHoldAndLookingTest, ALookAtMarkerGivesTheLookingCharacterItsTargetByStrength)
{
    auto* look = engine::GameObject::Create("OdileLook")->AddComponent<CharacterLookAhead>();
    odile.character->lookAtController.Reset(look);
    auto* control = AddMarker<LookAtSplineControl>("LookAtBarn", path, 15.0f);
    control->sweetSpotSize = 10.0f;
    control->whoLooks = {CharacterIdentifier::Odile};
    control->trackObject.Reset(odile.controller);
    control->lookAtWhat.Reset(engine::GameObject::Create("Barn")->GetTransform());
    StartLevel();
    // At the start Odile is at 1 m, outside the marker, so no target has been assigned to her.
    EXPECT_TRUE(look->targetLookAts.empty());
    // Markers are updated before the controllers move: they see the move a frame later.
    JumpTo(7.0f);
    // After the jump she is at 15 m, the middle of the marker. This extra frame lets the marker
    // see that position and pass on its target at nearly full weight.
    Step(1, kDt);
    ASSERT_EQ(look->targetLookAts.size(), 1u);
    EXPECT_GT(look->targetLookAts[0].weight, 0.99f);
    JumpTo(1.0f);  // out of the marker again
    Step(1, kDt);
    EXPECT_TRUE(look->targetLookAts.empty());
}

TEST_F(HandHoldAndLookingTest, AnimationCurvesAndMarkersSetTheIKWeights)
{
    auto controllerAsset = MakeAnimatorController();
    // The parameters are added to a copy, so the controller asset it was made from stays as it is.
    auto mutableAsset = std::make_shared<engine::AnimatorController>(*controllerAsset);
    for (const char* name : {"GroundIK", "LookIK"})
        mutableAsset->parameters.push_back(
            engine::AnimatorControllerParameter::Make(name, engine::AnimatorParameterType::Float));
    odile.engineAnimator->SetController(mutableAsset);
    engine::GameObject* rig = odile.body->GetGameObject();
    auto* grounder = rig->AddComponent<engine::GrounderFBBIK>();
    auto* look = rig->AddComponent<CharacterLookAhead>();
    auto* mapping = rig->AddComponent<IKAnimationMapping>();
    mapping->animator.Reset(odile.engineAnimator);
    mapping->grounder.Reset(grounder);
    mapping->groundingIKWeight = engine::Animator::StringToHash("GroundIK");
    mapping->lookAtController.Reset(look);
    mapping->lookAtAnimWeight = engine::Animator::StringToHash("LookIK");
    auto* blend = rig->AddComponent<CharacterGroundingIKSplineBlend>();
    blend->who = CharacterIdentifier::Odile;
    blend->splineMarker.Reset(stretch);
    blend->ikMapping.Reset(mapping);
    StartLevel();
    odile.engineAnimator->SetFloat(mapping->groundingIKWeight, 0.25f);
    odile.engineAnimator->SetFloat(mapping->lookAtAnimWeight, 0.1f);
    Step(1, kDt);
    // The parameter takes grounding away: 1 - 0.25 = 0.75. The look parameter, by contrast, is
    // passed on unchanged.
    EXPECT_FLOAT_EQ(grounder->weight, 0.75f);
    EXPECT_FLOAT_EQ(look->animationWeight, 0.1f);
    // In the middle of the marker the feet lose their grounding and the look is suppressed.
    JumpTo(7.0f);
    Step(1, kDt);
    EXPECT_NEAR(mapping->groundingIKMultiplier, 0.0f, 1e-3f);
    // The multiplier scales the 0.75 from the animation, so a multiplier of 0 removes the
    // grounding while the parameter still stands at 0.25.
    EXPECT_NEAR(grounder->weight, 0.0f, 1e-3f);
    EXPECT_NEAR(look->animationWeight, 1.0f, 1e-3f);
}

TEST_F(HandHoldAndLookingTest, TheHeadReachesFullBlendInFiftyFramesDuringItsState)
{
    engine::GameObject* rig = odile.body->GetGameObject();
    auto* head = rig->AddComponent<HeadTargetIK>();
    engine::GameObject* face = engine::GameObject::Create("Face");
    auto* faceAnimator = face->AddComponent<engine::Animator>();
    auto faceController = std::make_shared<engine::AnimatorController>();
    // The first state is the one the animator starts in, so the face is asleep until the test
    // plays the other.
    faceController->layers = {{"Base", {{"sleep", 1.0f, true}, {"wake_idle", 1.0f, true}}, 1.0f}};
    faceAnimator->SetController(faceController);
    head->animator.Reset(faceAnimator);
    head->lookTarget.Reset(engine::GameObject::Create("Target")->GetTransform());
    head->lookTarget->SetPosition({10.0f, 0.0f, 0.0f});
    head->headOverride.Reset(engine::GameObject::Create("Head")->GetTransform());
    StartLevel();
    Step(10, kDt);
    EXPECT_FLOAT_EQ(head->ikValue, 0.0f);  // asleep
    faceAnimator->Play(engine::Animator::StringToHash("wake_idle"), 0, 0.0f);
    // A rise of 1/50 a frame gives 0.98 after 49 frames. Two more would pass 1, so the value has
    // to stop there, and the pair of checks leaves one frame of slack around the fiftieth.
    Step(49, kDt);
    EXPECT_LT(head->ikValue, 1.0f);
    Step(2, kDt);
    EXPECT_FLOAT_EQ(head->ikValue, 1.0f);
    // The head is at the origin and the target 10 m along +X, so at full blend its forward axis
    // must be +X.
    EXPECT_NEAR(engine::Dot(head->headOverride->GetForward(), Vector3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace holms

namespace holms
{
namespace
{
// An unnamed namespace is the same one throughout a translation unit, so this reopened block can
// still use the fixture. The order of calls matters: Initialise finds the marker on the zone's own
// object, Link creates the holds, and Update moves them.
TEST_F(HandHoldAndLookingTest, AHandHoldZoneLinkedTheFirstTimeMakesAHoldForEachCharacter)
{
    auto* zone = stretch->GetGameObject()->AddComponent<TandemHandHoldZone>();
    zone->EditMode_Initialise();
    EXPECT_EQ(zone->area.Get(), stretch);
    zone->EditMode_Link();
    ASSERT_TRUE(zone->entryHold);
    ASSERT_TRUE(zone->exitHold);
    EXPECT_EQ(zone->entryHold->GetGameObject()->GetName(), "start.OdileHold");
    EXPECT_EQ(zone->entryHold->whiteList, std::vector<CharacterIdentifier>{CharacterIdentifier::Odile});
    EXPECT_EQ(zone->exitHold->whiteList, std::vector<CharacterIdentifier>{CharacterIdentifier::Cassor});
    EXPECT_FLOAT_EQ(zone->entryHold->GetApproachDistance(), 0.2f);
    const StageTimeHold* first = zone->entryHold.Get();
    // Linking again must keep the existing hold, or repeated use would pile up markers.
    zone->EditMode_Link();
    EXPECT_EQ(zone->entryHold.Get(), first);
    zone->EditMode_Update();
    // Update places the holds inside the area: the entry hold 1.3 m after its start and the exit
    // hold 1 m before its end.
    EXPECT_NEAR(zone->entryHold->splineOffset(), stretch->StartSplinePosition().offset() + 1.3f, 1e-4f);
    EXPECT_NEAR(zone->exitHold->splineOffset(), stretch->EndSplinePosition().offset() - 1.0f, 1e-4f);
}

}  // namespace
}  // namespace holms

namespace holms
{
namespace
{
TEST_F(HandHoldAndLookingTest, ALookAtExchangeWritesTheHoldsInLoopAndOutActionsOnce)
{
    for (const auto& [identifier, length] :
         {std::pair{310, 1.0f}, std::pair{320, 2.0f}, std::pair{330, 0.5f}})
    {
        CharacterData::AnimationData clip;
        clip.identifier = identifier;
        clip.clipLength = length;
        data->fullBodyAnimationData.push_back(clip);
    }
    // The row reads loop, in, out: clip 320 loops, 310 leads into it and 330 leads out.
    data->inOutPairings = {{320, 310, 330}};
    auto* control = AddMarker<LookAtSplineControl>("LookAtBarn", path, 15.0f);
    auto* hold = AddMarker<StageTimeHold>("Hold", path, 3.0f);
    auto* helper = engine::GameObject::Create("Exchange")->AddComponent<SplineLookatHelper>();
    helper->lookAt.Reset(control);
    helper->holdPosition.Reset(hold);
    helper->animPair = {CharacterIdentifier::Cassor, 320};
    helper->UpdatePositions();
    EXPECT_EQ(control->whoLooks, std::vector<CharacterIdentifier>{CharacterIdentifier::Cassor});
    EXPECT_EQ(hold->whiteList, std::vector<CharacterIdentifier>{CharacterIdentifier::Cassor});
    // The hold was created at 3 m and has been moved to the look-at marker's 15 m.
    EXPECT_FLOAT_EQ(hold->splineOffset(), 15.0f);
    // The in clip takes two actions, 0.15 s and 0.85 s, which together fill its 1 s. The 2 s loop,
    // the out clip and a closing action with identifier 0 make five.
    ASSERT_EQ(hold->actionData.size(), 5u);
    EXPECT_EQ(hold->actionData[0].animationIdentifier, 310);
    EXPECT_FLOAT_EQ(hold->actionData[0].duration, 0.15f);
    EXPECT_FLOAT_EQ(hold->actionData[0].animEndLoopTime, 0.15f);
    EXPECT_FLOAT_EQ(hold->actionData[1].duration, 0.85f);
    EXPECT_FLOAT_EQ(hold->actionData[2].duration, 2.0f);
    EXPECT_EQ(hold->actionData[2].blendingCurve, StageTimeHold::BlendCurve::ForceBlend);
    // Loop times are fractions of the clip, so 0.35 s of the 0.5 s out clip is 0.7. For the 1 s in
    // clip the fraction equals the seconds.
    EXPECT_FLOAT_EQ(hold->actionData[3].animEndLoopTime, 0.35f / 0.5f);
    EXPECT_EQ(hold->actionData[4].animationIdentifier, 0);

    helper->blendOutToLocomotion = true;
    // The list is written anew rather than extended. Blending out to locomotion needs no out clip
    // and no closing action, which leaves the two in actions and the loop.
    helper->UpdatePositions();
    EXPECT_EQ(hold->actionData.size(), 3u);
    EXPECT_FLOAT_EQ(hold->exitSpeedStartAnimLoopOn, 0.75f);

    auto* answer = engine::GameObject::Create("Answer")->AddComponent<SplineLookatHelper>();
    // With an argument callsTo sets the link, without one it reads it. Setting it also fills in
    // the other side's respondsTo.
    helper->callsTo(answer);
    EXPECT_EQ(answer->respondsTo(), helper);
    EXPECT_EQ(answer->callsTo(), nullptr);
    // A pair is linked in one direction at a time, so calling back turns the link round and clears
    // the helper's own call.
    answer->callsTo(helper);
    EXPECT_EQ(helper->respondsTo(), answer);
    EXPECT_EQ(helper->callsTo(), nullptr);
}

}  // namespace
}  // namespace holms
