/*
 * Tests entering and leaving glitch time: which clock runs, when input is blocked, how the camera
 * weight blends and where the glitch clock ends up. Begin pushes a scripted controller and runs
 * one frame, and the tests call it before entering glitch time. Leaving raises an event whose
 * listeners may write a target, and the glitch clock then blends towards that target. The active
 * flag and the events are static, so teardown and scoped subscriptions keep the tests apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camera/director/CameraController.h"
#include "engine/core/GameObject.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "foundation/time/StageTimeBlockers.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/clock/AltTimeManager.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
using stagetimetest::Advance;
using stagetimetest::ScriptedController;
using stagetimetest::StageTimeTestLevel;

constexpr double kDt = 0.1;

// A level with its input manager, stage time manager, camera director and glitch-time manager. Stage
// time would run at 1 s per frame through a pushed controller, so standing still shows.
class AltTimeManagerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        level = std::make_unique<StageTimeTestLevel>(true);
        camera = engine::GameObject::Create("Camera", level->scene)->AddComponent<CameraController>();
        // A weight other than zero is set beforehand, so the 0 seen after Begin shows that the
        // manager resets this layer when it starts.
        camera->priorities.Set(CameraPriorityLayer::AltTime, 0.5f);
        glitch = engine::GameObject::Create("Glitch", level->scene)->AddComponent<AltTimeManager>();
        glitch->glitchTimeStart = 3.0f;
        glitch->glitchTimeEndBlock = 10.0f;
        level->manager->glitchManager.Reset(glitch);
        clock->answer = Advance(1.0f);
    }

    void TearDown() override
    {
        AltTimeManager::IsActive = false;
        EngineTest::TearDown();
    }

    void Begin()
    {
        level->manager->PushTimeController(clock);
        // The first frame lets the glitch manager start, which sets its clock to glitchTimeStart
        // and puts up the blocks.
        Step(1, kDt);
    }

    // Blend times of the level's own, with straight camera curves.
    void UseBlends(float in, float out)
    {
        glitch->overrideGlobalSettings = true;
        glitch->customGlitchSettings.blendInTime = in;
        glitch->customGlitchSettings.blendOutTime = out;
        // With linear curves the weight equals the elapsed share of the blend: 0.1 s of 0.4 s
        // reads as 0.25.
        glitch->customGlitchSettings.cameraIn = AnimationCurveUtils::Linear();
        glitch->customGlitchSettings.cameraOut = AnimationCurveUtils::Linear();
    }

    static float Glitch() { return StageTimeManager::GetTime(TimeType::AltTime_Glitch); }
    static float GlitchDelta() { return StageTimeManager::GetDeltaTime(TimeType::AltTime_Glitch); }
    float Weight() const { return camera->priorities.Get(CameraPriorityLayer::AltTime); }
    bool InputBlocked() const
    {
        // The block reasons are bits of one mask. Testing this bit alone ignores input blocked for
        // other reasons.
        return (static_cast<int>(level->input->GetBlocked()) &
                static_cast<int>(InputManager::BlockReason::ALT_TIME)) != 0;
    }

    std::unique_ptr<StageTimeTestLevel> level;
    CameraController* camera = nullptr;
    AltTimeManager* glitch = nullptr;
    std::shared_ptr<ScriptedController> clock = std::make_shared<ScriptedController>("clock");
};

TEST_F(AltTimeManagerTest, StartsTheGlitchClockAndFencesItWithElasticBlocks)
{
    Begin();
    EXPECT_FLOAT_EQ(Glitch(), 3.0f);
    EXPECT_EQ(Weight(), 0.0f);
    StageTimeBlockers* blocks = StageTimeBlockers::instance();
    // The upper block begins to resist at glitchTimeEndBlock, 10, and stops the clock 0.1 later.
    // At the lower end the margin lies inside the range: resistance begins at 0.1 and the stop is
    // at 0.
    EXPECT_FLOAT_EQ(blocks->GetMaxHardLimit(TimeType::AltTime_Glitch), 10.1f);
    EXPECT_FLOAT_EQ(blocks->GetMaxSoftLimit(TimeType::AltTime_Glitch), 10.0f);
    EXPECT_FLOAT_EQ(blocks->GetMinHardLimit(TimeType::AltTime_Glitch), 0.0f);
    EXPECT_FLOAT_EQ(blocks->GetMinSoftLimit(TimeType::AltTime_Glitch), 0.1f);

    // The blocks go with the manager: they must not fence in the glitch clock of the next level.
    engine::Object::Destroy(glitch);
    Step(1, kDt);
    // A clock without blocks reports the largest float as its upper limit.
    EXPECT_EQ(blocks->GetMaxHardLimit(TimeType::AltTime_Glitch), std::numeric_limits<float>::max());
}

TEST_F(AltTimeManagerTest, WithoutBlendsEnteringFreesInputAtOnceAndStageTimeStands)
{
    Begin();
    std::vector<std::string> order;
    engine::Subscription enabled =
        AltTimeManager::OnEnabledGlitchTime.Subscribe([&] { order.push_back("enabled"); });
    glitch->BeginGlitchTime([&] { order.push_back(InputBlocked() ? "finished, blocked" : "finished"); });
    EXPECT_TRUE(AltTimeManager::IsActive);
    // The order matters to callers: input is already free when the callback runs, and the enabled
    // event comes after the callback.
    EXPECT_EQ(order, (std::vector<std::string>{"finished", "enabled"}));
    // The cast converts the input manager to the controller interface, so both sides compare as
    // the same pointer type.
    EXPECT_EQ(level->manager->GetGlitchController(), static_cast<IStageTimeController*>(level->input));
    EXPECT_EQ(Weight(), 0.0f);

    const float stage = level->Stage();
    Step(3, kDt);
    EXPECT_FLOAT_EQ(level->Stage(), stage);
    EXPECT_FLOAT_EQ(Glitch(), 3.0f);

    glitch->ExitGlitchTime();
    EXPECT_FALSE(AltTimeManager::IsActive);
    EXPECT_EQ(level->manager->GetGlitchController(), nullptr);
    Step(1, kDt);
    // The scripted controller is in charge again, so one frame moves stage time by 1, while the
    // glitch clock keeps its value with a zero delta.
    EXPECT_FLOAT_EQ(level->Stage(), stage + 1.0f);
    EXPECT_FLOAT_EQ(Glitch(), 3.0f);
    EXPECT_EQ(GlitchDelta(), 0.0f);
}

TEST_F(AltTimeManagerTest, TheCameraBlendsInWhileInputIsBlocked)
{
    UseBlends(0.4f, 0.0f);
    Begin();
    int finished = 0;
    glitch->BeginGlitchTime([&] { ++finished; });
    EXPECT_TRUE(InputBlocked());
    // The first step of the blend runs inside BeginGlitchTime, using the 0.1 s of the frame just
    // run: 0.1 / 0.4 = 0.25. Two more frames bring it to 0.75.
    EXPECT_NEAR(Weight(), 0.25f, 1e-4f);
    Step(2, kDt);
    EXPECT_NEAR(Weight(), 0.75f, 1e-4f);
    EXPECT_EQ(finished, 0);
    // The next frame completes the blend, and the one after it must neither push the weight past 1
    // nor call the callback again.
    Step(2, kDt);
    EXPECT_NEAR(Weight(), 1.0f, 1e-4f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(InputBlocked());
    EXPECT_NEAR(camera->priorities.Get(CameraPriorityLayer::AltFocus), 1.0f, 1e-4f);
}

TEST_F(AltTimeManagerTest, LeavingBlendsTheGlitchClockToTheLastWrittenTarget)
{
    struct Case
    {
        const char* name;
        std::vector<float> targets;
        float blendOut;
        float expected;
    };
    // The clock is left at 5 each time.
    const Case cases[] = {
        {"no listeners", {}, 0.4f, 5.0f},
        {"the last listener wins", {7.0f, 9.0f}, 0.4f, 9.0f},
        {"no blend-out time", {9.0f}, 0.0f, 5.0f},
    };
    // Begin runs once for all cases. Each case then enters and leaves glitch time anew.
    Begin();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UseBlends(0.0f, c.blendOut);
        glitch->BeginGlitchTime({});
        // Resets the clock to 5, because an earlier case may have left it at its target of 9.
        StageTimeManager::SetTime(TimeType::AltTime_Glitch, 5.0f);
        // The subscriptions live for one pass of the loop, so the listeners of one case cannot
        // write a target in the next.
        std::vector<engine::Subscription> listeners;
        std::vector<float> heard;
        for (float target : c.targets)
            listeners.push_back(AltTimeManager::OnDisabledGlitchTime.Subscribe(
                [target, &heard](float endedAt, float& fudgeTo)
                {
                    heard.push_back(endedAt);
                    fudgeTo = target;
                }));
        glitch->ExitGlitchTime();
        // Every listener hears the time at which glitch time ended, 5, even when an earlier
        // listener has already written a target.
        EXPECT_EQ(heard, std::vector<float>(c.targets.size(), 5.0f));
        // Five frames of 0.1 s outlast the 0.4 s blend. Without a blend-out time the target of 9
        // is heard but the clock stays at 5.
        Step(5, kDt);
        EXPECT_NEAR(Glitch(), c.expected, 1e-4f);
        EXPECT_EQ(GlitchDelta(), 0.0f);
    }
}

TEST_F(AltTimeManagerTest, EnteringAgainStopsTheBlendOutWhereItStands)
{
    UseBlends(0.0f, 0.4f);
    Begin();
    glitch->BeginGlitchTime({});
    StageTimeManager::SetTime(TimeType::AltTime_Glitch, 5.0f);
    engine::Subscription listener =
        AltTimeManager::OnDisabledGlitchTime.Subscribe([](float, float& fudgeTo) { fudgeTo = 9.0f; });
    glitch->ExitGlitchTime();
    // The first step of the blend runs at once: a quarter of the way.
    EXPECT_NEAR(Glitch(), 6.0f, 1e-4f);
    // Half of the 0.4 s has now passed: 5 + (9 - 5) * 0.5 = 7.
    Step(1, kDt);
    EXPECT_NEAR(Glitch(), 7.0f, 1e-4f);
    glitch->BeginGlitchTime({});
    // Entering again clears the delta too, so whatever follows the glitch clock does not keep
    // moving on the blend's last step.
    EXPECT_EQ(GlitchDelta(), 0.0f);
    // Three more frames would have finished the blend at 9, so a clock still at 7 shows that it
    // was stopped and not merely delayed.
    Step(3, kDt);
    EXPECT_NEAR(Glitch(), 7.0f, 1e-4f);
}

}  // namespace
}  // namespace holms
