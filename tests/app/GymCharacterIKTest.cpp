// The characters' IK gym: Odile and Cassor walk side by side and hold hands through a stretch of their
// paths, Odile's head and aim follow her look-ahead and a kite she looks at, her feet lose their grounding
// on a bridge, her cape sways, Cassor rides a rising raft, two mannequins hold hands the older way and a
// sleeper turns its head to a lamp. Played by the game on its shipped script (the stick held forwards
// for ten seconds), and stepped frame by frame on it.

#include <gtest/gtest.h>

#include "characters/animation/BigHairCheat.h"
#include "characters/ik/HeadTargetIK.h"
#include "characters/ik/IKAnimationMapping.h"
#include "characters/ik/TandemHandHoldPositioner.h"
#include "engine/animation/SecondaryMotionBone.h"
#include "engine/core/Transform.h"
#include "engine/ik/FullBodyBipedIK.h"
#include "engine/math/VectorMath.h"
#include "splines/SplineObject.h"
#include "stagetime/characters/CharacterLookAhead.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Vector3;

constexpr const char* kGym = "Gym_CharacterIK";

Vector3 Walker(const test::GymRun& run, size_t frame, const char* name)
{
    for (const nlohmann::json& object : run.frames.at(frame).line["objects"])
    {
        if (object["name"] == name)
            return Vector3(object["position"][0].get<float>(), object["position"][1].get<float>(),
                           object["position"][2].get<float>());
    }
    ADD_FAILURE() << name << " is not traced";
    return Vector3(0.0f);
}

Vector3 At(const test::GymRun& run, size_t frame, const char* name)
{
    const std::vector<test::Drawn> drawn = run.DrawnIn(frame, name);
    EXPECT_EQ(drawn.size(), 1u) << name << " in frame " << frame;
    return drawn.empty() ? Vector3(0.0f) : drawn.front().position;
}

TEST(GymCharacterIK, TheShippedScriptShowsTheHandHoldTheLooksAndTheRaft)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), 601u);

    // The hands reach for each other through the hand-hold stretch (8 m to 16 m of both paths), and the
    // hand-hold point keeps between them.
    const float apartAtStart = engine::Distance(At(run, 0, "Odile_LeftHand"), At(run, 0, "Cassor_RightHand"));
    size_t held = 0;
    for (size_t frame = 0; frame < run.frames.size(); ++frame)
    {
        const float x = Walker(run, frame, "Odile").x;
        if (x < 10.5f || x > 13.5f)
            continue;
        ++held;
        const Vector3 left = At(run, frame, "Odile_LeftHand");
        const Vector3 right = At(run, frame, "Cassor_RightHand");
        EXPECT_LT(engine::Distance(left, right), apartAtStart * 0.5f) << frame;
        EXPECT_LT(engine::Distance(At(run, frame, "HandHold"), (left + right) * 0.5f), 0.3f) << frame;
    }
    EXPECT_GT(held, 30u);

    // Odile looks three metres ahead along her path (a metre up, a third of a metre on), and at the kite
    // inside its look-at stretch.
    engine::test::ExpectNear(At(run, 60, "Odile_LookTarget"),
                             Walker(run, 60, "Odile") + Vector3(3.33f, 1.0f, 0.0f), 0.02f);
    EXPECT_LT(engine::Distance(At(run, 400, "Odile_LookTarget"), Vector3(22.0f, 4.0f, 3.0f)), 0.1f)
        << "at the kite, at full strength of the look-at";
    // Her aim follows the kite as well: the pointer's tip leans towards it once she nears it.
    EXPECT_GT(At(run, 400, "Odile_PointerTip").z, At(run, 60, "Odile_PointerTip").z + 0.1f);

    // The cape sways about her chest.
    const Vector3 capeEarly = At(run, 60, "Odile_Cape01_Tip") - Walker(run, 60, "Odile");
    const Vector3 capeLate = At(run, 540, "Odile_Cape01_Tip") - Walker(run, 540, "Odile");
    EXPECT_GT(engine::Distance(capeEarly, capeLate), 0.05f);

    for (size_t frame : {0u, 200u, 450u, 600u})
    {
        SCOPED_TRACE(frame);
        // Cassor rides the raft's rise of half a metre over twelve seconds of stage time, glued to it.
        const float raft = 0.5f * std::min(run.StageTimeAt(frame), 12.0f) / 12.0f;
        EXPECT_NEAR(Walker(run, frame, "Cassor").y, raft, 2e-3f);
        // The mirror copies Cassor's place.
        engine::test::ExpectNear(At(run, frame, "CassorMirror_Marker"),
                                 Walker(run, frame, "Cassor") + Vector3(0.0f, 3.0f, 0.0f), 2e-3f);
    }

    // The mannequins' hands meet at the older hand-hold point; the sleeper's nose turns to the lamp.
    EXPECT_LT(
        engine::Distance(At(run, 300, "MannequinA_RightHand"), At(run, 300, "MannequinB_RightHand")),
        engine::Distance(At(run, 0, "MannequinA_RightHand"), At(run, 0, "MannequinB_RightHand")) - 0.1f);
    const Vector3 head(6.0f, 1.5f, -4.0f);
    const Vector3 toLamp = engine::Normalized(Vector3(3.0f, 3.0f, -4.0f) - head);
    EXPECT_GT(engine::Dot(engine::Normalized(At(run, 300, "Sleeper_Nose") - head), toLamp), 0.99f);
}

class GymCharacterIKInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
    template <class T>
    static T* On(const char* name)
    {
        engine::GameObject* object = Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static float OdileAt() { return On<SplineObject>("Odile")->splineOffset(); }
};

TEST_F(GymCharacterIKInPlay, TheAnimatorsCurvesAndTheBridgeSetTheIKWeights)
{
    auto* grounder = On<engine::GrounderFBBIK>("Odile");
    auto* aim = On<engine::AimIK>("Odile");
    auto* look = On<engine::LookAtIK>("Odile");
    auto* lookAhead = On<CharacterLookAhead>("Odile_LookTarget");
    auto* lantern = On<engine::SecondaryMotionBone>("Odile_Lantern");
    auto* mapping = On<IKAnimationMapping>("Odile");
    PlayTo(1);
    const float bodyWeight = mapping->defaultBodyWeight;
    EXPECT_EQ(bodyWeight, 0.5f) << "the solver's own body weight, taken at start";
    float loosest = 1.0f;
    for (int frame = 1; frame <= 200; ++frame)
    {
        PlayTo(frame);
        SCOPED_TRACE(frame);
        // The bridge's strength (a ramp of two metres either side of 4 m) loosens the feet and holds the
        // look-ahead back, by the same amount (read in the frame's updates, a step behind the walk).
        const float s = std::max(0.0f, 1.0f - std::fabs(OdileAt() - 4.0f) / 2.0f);
        EXPECT_NEAR(grounder->weight, 1.0f - s, 0.03f);
        EXPECT_NEAR(lookAhead->animationWeight, s, 0.03f);
        loosest = std::min(loosest, grounder->weight);
        // The animator's curves: aim at 0.75, the look's body weight halved, the lantern three quarters
        // free.
        EXPECT_FLOAT_EQ(aim->IKPositionWeight, 0.75f);
        EXPECT_FLOAT_EQ(look->bodyWeight, bodyWeight * 0.5f);
        EXPECT_FLOAT_EQ(lantern->weight, 0.75f);
    }
    EXPECT_LT(loosest, 0.05f) << "on the middle of the bridge";
}

TEST_F(GymCharacterIKInPlay, TheHandsTakeTheStretchesStrengthThatBothCharactersShare)
{
    auto* odileHands = On<engine::FullBodyBipedIK>("Odile");
    auto* cassorHands = On<engine::FullBodyBipedIK>("Cassor");
    auto* holder = On<TandemHandHoldPositioner>("HandHold");
    for (int frame = 1; frame <= 480; frame += 7)
    {
        PlayTo(frame);
        SCOPED_TRACE(frame);
        const float x = OdileAt();
        const float d = std::fabs(x - 12.0f) / 4.0f;
        const float strength = d <= 0.5f ? 1.0f : std::max(0.0f, 2.0f * (1.0f - d));
        EXPECT_NEAR(holder->handBlendWeight(), strength, 0.03f);
        EXPECT_FLOAT_EQ(odileHands->leftHandEffector().positionWeight, holder->handBlendWeight());
        EXPECT_FLOAT_EQ(cassorHands->rightHandEffector().positionWeight, holder->handBlendWeight());
        EXPECT_EQ(odileHands->rightHandEffector().positionWeight, 0.0f) << "only the holding hand";
    }
}

TEST_F(GymCharacterIKInPlay, TheSleepersHeadBlendsInWhileItsAnimatorIdlesAwake)
{
    auto* head = On<HeadTargetIK>("Sleeper_Head");
    PlayTo(10);
    EXPECT_NEAR(head->ikValue, 10.0f * HeadTargetIK::kBlendPerFrame, 0.021f) << "0.02 a frame";
    PlayTo(60);
    EXPECT_EQ(head->ikValue, 1.0f) << "full after fifty frames";
}

TEST_F(GymCharacterIKInPlay, TheMassiveHairCheatGrowsTheHairBoneAndPutsItBack)
{
    engine::Transform* hair = Find("Odile_Hair")->GetTransform();
    PlayTo(5);
    const Vector3 scale = hair->GetLocalScale();
    const Vector3 place = hair->GetLocalPosition();
    BigHairCheat::SetEnableMassiveHair(true);
    PlayTo(6);
    engine::test::ExpectNear(hair->GetLocalScale(), scale + Vector3(1.0f), 1e-5f);
    engine::test::ExpectNear(hair->GetLocalPosition(), place + Vector3(0.0f, 0.1f, 0.0f), 1e-5f);
    BigHairCheat::SetEnableMassiveHair(false);
    PlayTo(7);
    engine::test::ExpectNear(hair->GetLocalScale(), scale, 1e-5f);
    engine::test::ExpectNear(hair->GetLocalPosition(), place, 1e-5f);
}

}  // namespace
}  // namespace holms
