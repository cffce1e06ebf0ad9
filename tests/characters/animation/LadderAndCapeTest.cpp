/*
 * Runs a few character-side behaviours on the frame-stepped test level and reads their effect back
 * from transforms, toggles and renderers. Each test first wires references by hand, then lets the
 * behaviour see them by starting the level, stepping frames or enabling the component. The spline
 * tests need that order most: StartLevel already steps one frame, so a glue that should be off
 * must be off before it. The cape and lantern tests do without StartLevel.
 */
#include <gtest/gtest.h>

#include "characters/animation/AnimateOdileCape.h"
#include "characters/animation/ForceUpdateCharacterOnMovingSpline.h"
#include "characters/animation/LadderClimbHelper.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/lantern/HideLanternOnHiddenJumper.h"
#include "interaction/lantern/Lantern.h"
#include "tests/characters/footsteps/CharacterTestRig.h"

namespace holms
{
namespace
{
class LadderAndCapeTest : public test::CharacterTestRig
{
};

// Moves a spline's nodes sideways late in the frame, after the level placed its objects and before the
// glue runs: a raft drifting under a character.
class Drift : public engine::Behaviour
{
public:
    // Puts this LateUpdate ahead of the glue's. If it ran after it, the raft would move on once
    // the character had been placed, and the lag would remain even with the glue active.
    static constexpr int defaultExecutionOrder = -100;

    void LateUpdate() override
    {
        // The component exists before its spline is assigned, so an unset spline simply moves
        // nothing.
        if (!spline)
            return;
        for (int i = 0; i < spline->GetNodeCount(); ++i)
        {
            engine::Transform* node = spline->GetNode(i)->GetTransform();
            node->SetPosition(node->GetPosition() + engine::Vector3(0.0f, 0.0f, step));
        }
    }

    engine::Spline* spline = nullptr;
    // Metres added per frame, not per second: the frame time plays no part, so the expected lag is
    // exactly one step.
    float step = 0.0f;
};

TEST_F(LadderAndCapeTest, AForcedCharacterFollowsItsSplineWhenTheSplineMoves)
{
    engine::Spline* path = MakeLine("Raft", 10.0f);
    Rig odile = AddCharacter("Odile", path, 2.0f);
    auto* glue = engine::GameObject::Create("Glue")->AddComponent<ForceUpdateCharacterOnMovingSpline>();
    glue->characterToUpdate.Reset(odile.animator);
    int activated = 0;
    int deactivated = 0;
    // Counting begins before StartLevel, so the final totals of one each also show that starting
    // the level raises neither event.
    engine::Subscription on = glue->OnActivated.Subscribe([&] { ++activated; });
    engine::Subscription off = glue->OnDeactivated.Subscribe([&] { ++deactivated; });
    StartLevel();
    // The raft moves 3 m sideways: its nodes carry the path with them.
    for (engine::SplineNode* node : {path->GetNode(0), path->GetNode(1)})
        node->GetTransform()->SetPosition(node->GetTransform()->GetPosition() +
                                          engine::Vector3(0.0f, 0.0f, 3.0f));
    // StartLevel leaves the stage speed at zero, so the character does not walk; a z of 3 can only
    // come from the moved nodes.
    Step(1, kDt);
    EXPECT_NEAR(odile.body->GetTransform()->GetPosition().z, 3.0f, 1e-4f);
    glue->isActivated(false);
    glue->isActivated(true);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(deactivated, 1);
    EXPECT_TRUE(glue->isActivated());
}

// The raft drifts late in every frame, after the level placed its objects: without the glue the character
// is left where the raft was, with it the character rides along.
TEST_F(LadderAndCapeTest, ACharacterOnADriftingSplineLagsBehindItWithoutTheGlue)
{
    engine::Spline* path = MakeLine("Raft", 10.0f);
    Rig odile = AddCharacter("Odile", path, 2.0f);
    auto* drift = engine::GameObject::Create("Drift")->AddComponent<Drift>();
    drift->spline = path;
    drift->step = 0.25f;
    auto* glue = engine::GameObject::Create("Glue")->AddComponent<ForceUpdateCharacterOnMovingSpline>();
    glue->characterToUpdate.Reset(odile.animator);
    glue->isActivated(false);
    StartLevel();
    // Both values change every frame, so they are read again at each call instead of being stored.
    auto raftZ = [&] { return path->GetNode(0)->GetTransform()->GetPosition().z; };
    auto odileZ = [&] { return odile.body->GetTransform()->GetPosition().z; };

    Step(4, kDt);
    // Four steps of 0.25 m make at least 1 m. This first proves that the raft keeps drifting; the
    // next check then shows that the character trails by the last step alone and that the lag does
    // not add up.
    EXPECT_GT(raftZ(), 0.9f);
    EXPECT_NEAR(raftZ() - odileZ(), 0.25f, 1e-4f) << "placed before the raft moved on";

    glue->isActivated(true);
    // Checked after every single frame, so that one late frame cannot be hidden by the character
    // catching up before the end.
    for (int i = 0; i < 4; ++i)
    {
        Step(1, kDt);
        EXPECT_NEAR(odileZ(), raftZ(), 1e-4f);
    }
    // Switching the glue off leaves nothing behind: one frame later the gap is a whole step again.
    glue->isActivated(false);
    Step(1, kDt);
    EXPECT_NEAR(raftZ() - odileZ(), 0.25f, 1e-4f);
}

TEST_F(LadderAndCapeTest, TheLadderIsHalfAMetrePerLoop)
{
    auto* ladder = engine::GameObject::Create("Ladder")->AddComponent<LadderClimbHelper>();
    // An odd count gives a height with a fraction, 7 x 0.5 = 3.5, which rounding to whole metres
    // would miss. The two values checked after it are untouched here, so they are the defaults.
    ladder->loops = 7;
    EXPECT_FLOAT_EQ(ladder->ladderHeight(), 3.5f);
    EXPECT_EQ(ladder->odileExitMovementSpeed, 1);
    EXPECT_TRUE(ladder->overrideTension);
}

TEST_F(LadderAndCapeTest, TheCapeSwaysByNoiseTimesItsLoopingCurve)
{
    engine::GameObject* rig = engine::GameObject::Create("Cape");
    auto* cape = rig->AddComponent<AnimateOdileCape>();
    // The keys reach both 1 and -1, so the sway can turn either way. No wrap mode is given, and
    // the later check for Loop shows that the cape sets it itself.
    cape->animCurve = engine::AnimationCurve(
        {engine::Keyframe(0.0f, 0.0f), engine::Keyframe(0.5f, 1.0f), engine::Keyframe(1.0f, -1.0f)});
    engine::GameObject* first = engine::GameObject::Create("Cape01", rig->GetTransform());
    engine::GameObject* look = engine::GameObject::Create("LookAt");
    engine::GameObject* chest = engine::GameObject::Create("Chest");
    // With the chest unrotated at a height of 1, the look-at point expected below is the chest's
    // position plus (0, 0.02868, -0.09317).
    chest->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f});
    cape->cape_01.Reset(first);
    cape->capeLookAt.Reset(look);
    cape->chest.Reset(chest);
    Step(120, kDt);
    EXPECT_FLOAT_EQ(cape->random1, 2.0f);
    EXPECT_EQ(cape->animCurve.postWrapMode, engine::WrapMode::Loop);
    // Read after the last step, so the noise and the curve are worked out for the same moment as
    // the cape's own last update. At a tenth of the time, the one-second curve repeats every 10 s.
    const float t = engine::Time::GetTime();
    const float noise = engine::Mathf::PerlinNoise(t / 15.0f * 2.0f, 0.0f) * 10.0f;
    EXPECT_NEAR(cape->noise1, noise, 1e-5f);
    const float c = cape->animCurve.Evaluate(t * 0.1f);
    // Local angles come back between 0 and 360, so a negative sway has to be wrapped before
    // comparing: -4 becomes 356, while 4 becomes 364 and then 4 again.
    EXPECT_NEAR(first->GetTransform()->GetLocalEulerAngles().z, std::fmod(noise * c + 360.0f, 360.0f), 1e-2f);
    EXPECT_LT(
        engine::Distance(look->GetTransform()->GetPosition(), engine::Vector3(0.0f, 1.02868f, -0.09317f)),
        1e-5f);
    EXPECT_NEAR(rig->GetTransform()->GetLocalPosition().y, 10.0f * 0.055f, 1e-5f);
}

TEST_F(LadderAndCapeTest, WithoutALanternTheLanternStaysShownAndNothingIsAppliedOnEnabling)
{
    engine::GameObject* jumperObject = engine::GameObject::Create("Jumper");
    auto* jumper = jumperObject->AddComponent<ToggleRendererVisibility>();
    auto* lantern = engine::GameObject::Create("Lantern")->AddComponent<ToggleRendererVisibility>();
    auto* holder = jumperObject->AddComponent<LanternHolder>();
    auto* hide = jumperObject->AddComponent<HideLanternOnHiddenJumper>();
    hide->lanternVisToggle.Reset(lantern);
    hide->lanternHolder.Reset(holder);
    hide->jumperVisToggle.Reset(jumper);
    hide->SetEnabled(false);
    // Changed while the hider is disabled. If enabling applied the jumper's state at once, this
    // false would be overwritten before the next check.
    lantern->SetIsActivated(false);
    hide->SetEnabled(true);
    EXPECT_FALSE(lantern->isActivated());
    jumper->SetIsActivated(false);
    EXPECT_TRUE(lantern->isActivated());  // the holder has no lantern to hide
}

TEST_F(LadderAndCapeTest, ALitLanternsGlobIsHiddenAndShownWithTheJumper)
{
    engine::GameObject* jumperObject = engine::GameObject::Create("Jumper");
    auto* jumper = jumperObject->AddComponent<ToggleRendererVisibility>();
    engine::GameObject* lanternObject = engine::GameObject::Create("Lantern");
    auto* lanternToggle = lanternObject->AddComponent<ToggleRendererVisibility>();
    auto* lantern = lanternObject->AddComponent<Lantern>();
    auto* slot = engine::GameObject::Create("LanternSlot")->AddComponent<ElementalContainer>();
    // The light is found along a chain: holder, lantern, container zone, and the elemental whose
    // current owner is that container. Leave out one link and HasLight fails, which the assertion
    // below catches before the real checks.
    lantern->containerZone.Reset(slot);
    auto* holder = jumperObject->AddComponent<LanternHolder>();
    holder->lantern.Reset(lantern);
    auto* hide = jumperObject->AddComponent<HideLanternOnHiddenJumper>();
    hide->lanternVisToggle.Reset(lanternToggle);
    hide->lanternHolder.Reset(holder);
    hide->jumperVisToggle.Reset(jumper);
    hide->SetEnabled(false);  // listens from its next enabling, with its references set
    hide->SetEnabled(true);

    engine::GameObject* globObject = engine::GameObject::Create("Glob");
    auto* glob = globObject->AddComponent<Elemental>();
    engine::GameObject* sparkle = engine::GameObject::Create("Sparkle");
    sparkle->GetTransform()->SetParent(globObject->GetTransform(), false);
    sparkle->SetActive(false);  // collected too, so that it stays hidden when the glob turns it on
    auto* renderer = sparkle->AddComponent<engine::MeshRenderer>();
    glob->currentOwner(slot);
    ASSERT_TRUE(holder->HasLight());

    jumper->SetIsActivated(false);
    EXPECT_FALSE(lanternToggle->isActivated());
    // The test never gives the glob a toggle, so the one found here was added while hiding. It can
    // only be fetched after the jumper's first change.
    auto* globToggle = globObject->GetComponent<ToggleRendererVisibility>();
    ASSERT_NE(globToggle, nullptr);
    EXPECT_FALSE(globToggle->isActivated());
    EXPECT_FALSE(renderer->GetEnabled());
    jumper->SetIsActivated(true);
    EXPECT_TRUE(globToggle->isActivated());
    EXPECT_TRUE(renderer->GetEnabled());
    EXPECT_EQ(globObject->GetComponents<ToggleRendererVisibility>().size(), 1u) << "one toggle, reused";
}

}  // namespace
}  // namespace holms
