/*
 * Checks how a jumper moves along a spline with one landing point, and how sounds, hold toggles
 * and paint splashes follow its timeline. The fixture builds the level without starting it, so a
 * test can alter the landing or add components before it calls Start. From then on, JumpTo moves
 * to a chosen time and Step advances by frames, and the tests read the jumper's current period,
 * its position or the state of the component watching it.
 */
#include "characters/jumper/SplineJumpLandingPoint.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "audio/stagetime/JumperSplineAudioEventPlayer.h"
#include "characters/jumper/JumperSplashControl.h"
#include "characters/jumper/StageTimeHoldToggle.h"
#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "interaction/lantern/HideLanternOnHiddenJumper.h"
#include "splines/SplineMarker.h"
#include "stagetime/objects/PeriodPointer.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
using engine::Vector3;

// A jumper on a 40 m path with a landing point at 12 m: it runs at 2 m/s, lands slowing to 1 m/s, holds
// one 1 s action and launches at its 4 m/s air speed.
class JumperTest : public test::ControllerTestLevel
{
protected:
    // An action identifier that differs from both idle animations set below (710 and 720). The
    // landing therefore holds for its second and launches again, where an action using 720 would
    // keep the jumper there.
    static constexpr int32_t kSit = 700;

    void SetUp() override
    {
        // The base set-up has to run first, because the movement settings and the path and marker
        // helpers used below come from it.
        ControllerTestLevel::SetUp();
        // Speeds are looked up by index: startingSpeed 3 picks 2 m/s, while the landing and the
        // air movement end up at the 1 and 4 m/s entries. Reordering this list changes the timing
        // in every test here.
        movement->movementSpeedValues = {0.0f, 4.0f, 1.0f, 2.0f};
        jumperData = engine::Resources::CreateInstance<JumperData>();
        jumperData->idleAnim = 710;
        jumperData->deactivatedIdleAnim = 720;
        path = MakeLine("Path", 40.0f);
        landing = AddMarker<SplineJumpLandingPoint>("Landing", path, 12.0f);
        landing->jumperData.Reset(jumperData);
        landing->SetApproachDistance(2.0f);
        landing->SetLeaveDistance(3.0f);
        landing->actionData = {
            StageTimeHold::ActionData(kSit, 1.0f, RotationData::Type::RelativeToSpline, 0.0f)};
        jumper = AddProp("Jumper", path, 0.0f);
        jumper->startingSpeed = 3;
    }

    Vector3 Where() const { return jumper->splineObject()->GetTransform()->GetPosition(); }

    // Plain pointers filled in by SetUp; the fixture never deletes what they point to.
    engine::Spline* path = nullptr;
    JumperData* jumperData = nullptr;
    SplineJumpLandingPoint* landing = nullptr;
    StageTimeObjectController* jumper = nullptr;
};

TEST_F(JumperTest, TheJumperLandsHoldsAndLaunchesAtItsSpeeds)
{
    Start();
    // Find the landing and the launch among the periods it passes.
    bool sawLanding = false;
    bool sawLaunch = false;
    // Samples the timeline every 0.05 s up to 10 s. Running at 2 m/s covers the 10 m before the
    // approach in about 5 s, which leaves time for the landing, the 1 s hold and the launch.
    for (int i = 1; i <= 200; ++i)
    {
        JumpTo(static_cast<float>(i) * 0.05f);
        const StageTimePeriod now = jumper->GetCurrentPeriodPointer().Current();
        // The distance check leaves out periods that stand still at the landing's offset, such as
        // the hold, so only the movement that ends there matches. Several samples can fall in that
        // period, and the checks then repeat.
        if (now.direction.Get() == landing && now.final.offset == landing->splineOffset() &&
            now.distance() > 0.0f && now.final.movementSpeedIndex == landing->landingMovement)
        {
            sawLanding = true;
            EXPECT_FLOAT_EQ(now.final.speed, 1.0f);
            EXPECT_EQ(now.final.rotation.type(), RotationData::Type::RelativeToNodeIN);
            EXPECT_FLOAT_EQ(now.final.animationMovementLoopTime, 1.0f);
        }
        // Requiring an earlier landing keeps airborne periods before it from counting as the
        // launch. With no direction node the period is not heading for the landing, and stopping
        // at the first match checks the take-off itself.
        if (sawLanding && now.final.movementSpeedIndex == landing->airMovement && !now.direction)
        {
            sawLaunch = true;
            EXPECT_EQ(now.initial.movementSpeedIndex, landing->launchingMovement);
            EXPECT_FLOAT_EQ(now.final.speed, 4.0f);
            EXPECT_FLOAT_EQ(now.final.offset, landing->leaveOffset());
            break;
        }
    }
    EXPECT_TRUE(sawLanding);
    EXPECT_TRUE(sawLaunch);
}

TEST_F(JumperTest, AJumpScrubbedBackAndForthLandsAtTheSamePoint)
{
    Start();
    std::vector<std::pair<float, Vector3>> straight;
    for (int i = 1; i <= 120; ++i)
    {
        JumpTo(static_cast<float>(i) * 0.1f);
        // Stores the time the level reports, not the one asked for, so the later jumps return to
        // exactly the sampled moment.
        straight.emplace_back(Now(), Where());
    }
    // Back to the start in big steps, then forwards again in other steps, checking every time.
    for (float t = 11.0f; t > 0.0f; t -= 1.7f)
        JumpTo(t);
    // The backward run above ends at 0.8 s (11.0 less six steps of 1.7), so the first jump here
    // goes forward to the last sample, near 12 s. From there every seventh sample is checked in
    // descending time.
    for (auto it = straight.rbegin(); it != straight.rend(); it += 7)
    {
        SCOPED_TRACE(it->first);
        JumpTo(it->first);
        EXPECT_LT(engine::Distance(Where(), it->second), 1e-3f);
        // A stride of 7 could step past rend, which the loop condition would not catch. With 120
        // samples the indices run 119, 112, down to 0, where one element remains and the loop
        // stops after checking it.
        if (std::distance(it, straight.rend()) <= 7)
            break;
    }
    // Goes forwards over every fifth sample, so most of these times are reached from a different
    // neighbour than on the way back.
    for (size_t i = 0; i < straight.size(); i += 5)
    {
        SCOPED_TRACE(straight[i].first);
        JumpTo(straight[i].first);
        EXPECT_LT(engine::Distance(Where(), straight[i].second), 1e-3f);
    }
}

TEST_F(JumperTest, ALandingThatEndsInTheJumpersIdleStaysForGood)
{
    // Same 1 s duration as the fixture's action, but with the jumper's own deactivated idle as its
    // animation. That identifier alone makes the hold endless.
    landing->actionData = {StageTimeHold::ActionData(jumperData->deactivatedIdleAnim, 1.0f,
                                                     RotationData::Type::RelativeToSpline, 0.0f)};
    Start();
    JumpTo(30.0f);
    const StageTimePeriod now = jumper->GetCurrentPeriodPointer().Current();
    // The largest float serves as an end time that is never reached; 30 s is long after a 1 s hold
    // would have finished.
    EXPECT_EQ(now.final.time, std::numeric_limits<float>::max());
    EXPECT_EQ(now.final.animationIdentifier, jumperData->deactivatedIdleAnim);
    EXPECT_FLOAT_EQ(now.final.offset, landing->splineOffset());
    EXPECT_LT(std::fabs(Where().x - 12.0f), 1e-3f);
}

TEST_F(JumperTest, StatePlansFollowTheNodeTheIdleAndTheTurningPoint)
{
    using Plan = std::vector<int32_t>;
    // Asks the landing again on each call, so it reflects whatever fields were changed just
    // before. Begin and end come from two separate calls, which works only while both results view
    // the same storage.
    auto plan = [&] { return Plan(landing->GetStates().begin(), landing->GetStates().end()); };
    const Plan transit(SplineJumpLandingPoint::TransitStates.begin(),
                       SplineJumpLandingPoint::TransitStates.end());
    // With the idle duration still as created, the landing is only passed through; setting it to 1
    // s below switches to the idle plans.
    EXPECT_EQ(plan(), transit);
    landing->idleDuration = 1.0f;
    struct Case
    {
        SplineJumpLandingPoint::TurningPoint turn;
        bool deactivated;
        std::span<const int32_t> expected;
    };
    using P = SplineJumpLandingPoint;
    // The turning point picks the order and the flag picks the plain or deactivated list. PreIdle
    // and OnDeactivate share the Pre order, and the out-of-range value 9 falls back to the Post
    // order that PostIdle uses.
    const Case cases[] = {
        {P::TurningPoint::PostIdle, false, P::IdleStatesPost},
        {P::TurningPoint::PreIdle, true, P::DeactivatedIdleStatesPre},
        {P::TurningPoint::OnDeactivate, false, P::IdleStatesPre},
        {P::TurningPoint::OnActivate, true, P::DeactivatedIdleStatesQuick},
        {static_cast<P::TurningPoint>(9), true, P::DeactivatedIdleStatesPost},
    };
    for (const Case& c : cases)
    {
        landing->timeToTurn = c.turn;
        landing->doDeactivatedIdle = c.deactivated;
        EXPECT_EQ(plan(), Plan(c.expected.begin(), c.expected.end())) << static_cast<int>(c.turn);
    }
    // On the first node of an open spline the jumper wakes up there; on a closed one it does not.
    landing->node.Reset(path->GetNode(0));
    landing->startOrEndShouldIdle = false;
    EXPECT_EQ(plan(), Plan(P::PreActivationStates.begin(), P::PreActivationStates.end()));
    path->autoClose = true;
    // The loop's last case still applies here: turning point 9 with the deactivated idle on.
    // Closing the spline brings that plan back, although the node is still the first one.
    EXPECT_EQ(plan(), Plan(P::DeactivatedIdleStatesPost.begin(), P::DeactivatedIdleStatesPost.end()));
    // Compares addresses, so each turning point must return the shared table itself and not an
    // equal copy.
    EXPECT_EQ(&P::GetRotations(P::TurningPoint::OnDeactivate), &P::OutRots);
    EXPECT_EQ(&P::GetRotations(P::TurningPoint::OnActivate), &P::InRots);
    EXPECT_EQ(&P::GetRotations(P::TurningPoint::PreIdle), &P::NodeRots);
}

TEST_F(JumperTest, SoundSpansFollowAWatchedHoldAndAHiddenJumperIsSilent)
{
    engine::GameObject* sounds = engine::GameObject::Create("JumperSounds");
    // Kept inactive while the references and ranges are filled in. Activating the object further
    // down is what creates the range players, as they are checked right after it and before Start.
    sounds->SetActive(false);
    auto* player = sounds->AddComponent<JumperSplineAudioEventPlayer>();
    player->jumper.Reset(jumper);
    player->turn.Reset(engine::GameObject::Create("Turn")->AddComponent<StageTimeAudioEvent>());
    player->land.Reset(engine::GameObject::Create("Land")->AddComponent<StageTimeAudioEvent>());
    player->turnRanges = {{2.0f, 3.0f}};
    player->landRanges = {{5.0f, 5.5f}};
    auto* toggle = engine::GameObject::Create("Hold")->AddComponent<StageTimeHoldToggle>();
    toggle->normalIdleDuration = 1.0f;
    player->watchHoldToggle.Reset(toggle);
    auto* hiding = jumper->splineObject()->GetGameObject()->AddComponent<ToggleRendererVisibility>();
    sounds->SetActive(true);
    ASSERT_TRUE(player->turnRangePlayer);
    EXPECT_FALSE(player->jumpRangePlayer);  // no launch sound
    EXPECT_EQ(player->turnRangePlayer->GetGameObject()->GetName(), "Turn Range Player");
    Start();
    // The starting shift equals the watched hold's normal idle duration of 1 s.
    EXPECT_FLOAT_EQ(player->appliedDelta, 1.0f);
    EXPECT_EQ(player->jumperHiding.Get(), hiding);

    // The hold grows from its normal 1 s to 3 s, so every span moves 2 s later: 2 to 3 becomes 4
    // to 5, and 5 to 5.5 becomes 7 to 7.5.
    toggle->OnModifiedStageTimeHold.Raise(false, 3.0f, 360.0f);
    EXPECT_EQ(player->turnRangePlayer->playRanges, (std::vector<FloatRange>{{4.0f, 5.0f}}));
    EXPECT_EQ(player->landRangePlayer->playRanges, (std::vector<FloatRange>{{7.0f, 7.5f}}));
    // The shift is measured from the authored spans: 2 s less the normal 1 s gives 3 to 4. Adding
    // it to the earlier shift would give 5 to 6.
    toggle->OnModifiedStageTimeHold.Raise(false, 2.0f, 360.0f);
    EXPECT_EQ(player->turnRangePlayer->playRanges, (std::vector<FloatRange>{{3.0f, 4.0f}}));

    EXPECT_TRUE(player->turnRangePlayer->GetEnabled());
    hiding->SetIsActivated(false);
    EXPECT_FALSE(player->turnRangePlayer->GetEnabled());
    EXPECT_FALSE(player->landRangePlayer->GetEnabled());
    hiding->SetIsActivated(true);
    EXPECT_TRUE(player->landRangePlayer->GetEnabled());
}

TEST_F(JumperTest, AHoldToggleKeepsTheLandingsIdleLengthInStepOnlyWhileEditing)
{
    auto* toggle = engine::GameObject::Create("Toggle")->AddComponent<StageTimeHoldToggle>();
    toggle->holdPoint.Reset(landing);
    toggle->whichActionIndex = 0;
    // Differs from both the action's 1 s and the landing's idle length, so a write to either one
    // shows up.
    toggle->normalIdleDuration = 2.5f;
    landing->idleDuration = 1.0f;
    Start();
    // In play the action carries the new wait; the landing's authoring length stays.
    Step(1, kDt);
    EXPECT_FLOAT_EQ(landing->actionData[0].duration, 2.5f);
    EXPECT_FLOAT_EQ(landing->idleDuration, 1.0f);

    // In the editor the toggle writes both.
    engine::Application::SetIsPlaying(false);
    // An infinite hold is written as 360 s in place of the normal 2.5 s.
    toggle->infinite = true;
    Step(1, kDt);
    // The playing flag is static, not part of the level, so it is put back straight after the one
    // editor step.
    engine::Application::SetIsPlaying(true);
    EXPECT_FLOAT_EQ(landing->actionData[0].duration, 360.0f);
    EXPECT_FLOAT_EQ(landing->idleDuration, 360.0f);

    // A plain hold has no idle length to write.
    StageTimeHold* plain = AddMarker<StageTimeHold>("Plain", path, 30.0f);
    plain->actionData = {StageTimeHold::ActionData(kSit, 1.0f, RotationData::Type::RelativeToSpline, 0.0f)};
    toggle->holdPoint.Reset(plain);
    engine::Application::SetIsPlaying(false);
    Step(1, kDt);
    engine::Application::SetIsPlaying(true);
    EXPECT_FLOAT_EQ(plain->actionData[0].duration, 360.0f);
}

TEST_F(JumperTest, TheShellTakesTheColourOfTheLastBucketPassedBothWays)
{
    const engine::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    const engine::Color blue(0.0f, 0.0f, 1.0f, 1.0f);
    // Builds a splash pinned to a marker at the given offset. Only active ones get a colour
    // provider, and the colour is set either way, so an inactive bucket's blue would be noticed if
    // it were used.
    auto bucket = [&](const std::string& name, float offset, const engine::Color& colour, bool active)
    {
        auto* splash = engine::GameObject::Create(name)->AddComponent<PaintBucketSplashColours>();
        splash->pin.Reset(AddMarker<SplineMarker>(name + "Pin", path, offset));
        if (active)
            splash->colourProvider.Reset(splash->GetGameObject()->AddComponent<PaintBucketColourProvider>());
        splash->_color = colour;
        return splash;
    };
    auto* control = engine::GameObject::Create("Splash")->AddComponent<JumperSplashControl>();
    control->jumper.Reset(jumper);
    // One at the very start never counts; one without a provider is inactive.
    control->splashes = {engine::Ref<PaintBucketSplashColours>(bucket("AtStart", 0.0f, blue, true)),
                         engine::Ref<PaintBucketSplashColours>(bucket("Red", 4.0f, red, true)),
                         engine::Ref<PaintBucketSplashColours>(bucket("Inactive", 6.0f, blue, false)),
                         engine::Ref<PaintBucketSplashColours>(bucket("Blue", 20.0f, blue, true))};
    engine::GameObject* shellObject = engine::GameObject::Create("obj_CubeJumper_PaintShell");
    auto* shell = shellObject->AddComponent<RendererMaterialProperties>();
    shell->properties = {MaterialBlockProperty("_Color", engine::Color::White()),
                         MaterialBlockProperty("_Glow", 0.5f)};
    control->rendererToPaint.Reset(shell);
    // Three kinds of request: a colour the shell has, a colour aimed at its float property, and a
    // name it lacks. Only the first may change the shell.
    control->colorsToSetOnJumper = {MaterialBlockProperty("_Color", engine::Color::Black()),
                                    MaterialBlockProperty("_Glow", engine::Color::Black()),
                                    MaterialBlockProperty("_Missing", engine::Color::Black())};
    Start();
    Step(1, kDt);
    // Only the bucket at offset 0 has been reached by now, and it does not count, so the shell
    // stays hidden.
    EXPECT_FALSE(shellObject->GetActiveSelf());

    struct Case
    {
        float time;
        bool shown;
        engine::Color colour;
    };
    // At 2 m/s it passes the red bucket at 2 s and (after the landing at 12 m) the blue one later.
    const Case cases[] = {{3.0f, true, red},   {1.0f, false, {}}, {5.0f, true, red},
                          {20.0f, true, blue}, {3.0f, true, red}, {0.5f, false, {}}};
    // The order matters, as the jumps go both ways. At 5 s it has passed the inactive bucket at 6
    // m and stays red; going back from 20 s to 3 s must turn blue into red again, and 0.5 s, about
    // 1 m in, hides the shell.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        JumpTo(c.time);
        // A frame has to run after the jump before the shell is read, which moves the time on by
        // kDt; the case times lie well away from the moments a bucket is passed.
        Step(1, kDt);
        EXPECT_EQ(shellObject->GetActiveSelf(), c.shown);
        if (c.shown)
        {
            EXPECT_EQ((*shell)["_Color"].colour(), c.colour);
        }
        // Only colour properties are painted.
        EXPECT_EQ((*shell)["_Glow"].type, MaterialBlockProperty::Type::Float);
    }
}

}  // namespace
}  // namespace holms
