/*
 * Runs a level intro frame by frame and checks what it drives: stage time, the camera's
 * Transitions layer, the input block and the change to Act1. A test raises the constellation's
 * loaded event, the intro picks its data from the load state, and one frame later it is pushed as
 * the stage time controller. When it ends, it leaves a time block behind, then changes the act and
 * gives the input back. Intros without stage time, without data or destroyed midway are covered
 * too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/director/CameraController.h"
#include "camera/settings/CameraIntroData.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/HolmIntroManager.h"
#include "foundation/time/StageTimeBlockers.h"
#include "input/InputManager.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using holms::Act;
using holms::CameraIntroData;
using holms::CameraPriorityLayer;
using holms::HolmConstellation;
using holms::HolmIntroManager;
using Reason = holms::InputManager::BlockReason;

namespace
{
// Both curves are linear, so expected values can be worked out by hand: halfway through, stage
// time has covered half of stageSpan and the camera layer has gone from 1 to 0.75. The layer curve
// ends at 0.5 rather than 0, which lets a test tell a finished blend from a cleared layer.
CameraIntroData* MakeIntroData(float duration, float stageSpan, bool doStageTime = true)
{
    auto* data = engine::Resources::CreateInstance<CameraIntroData>();
    data->introRealDuration = duration;
    data->introStageTime = stageSpan;
    data->doStageTime = doStageTime;
    data->stageTimeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    data->cameraLayer = CameraPriorityLayer::Transitions;
    data->cameraBlendCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.5f);
    data->startBlockTimeOffset = -0.5f;
    data->startBlockTimeSpan = 0.5f;
    return data;
}

class HolmIntroManagerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // The level has to exist before the three objects, which are created in its scene.
        EngineTest::SetUp();
        level.emplace();
        acts = engine::GameObject::Create("Acts", level->scene)->AddComponent<holms::ActManager>();
        camera = engine::GameObject::Create("Camera", level->scene)->AddComponent<holms::CameraController>();
        intro = engine::GameObject::Create("Intro", level->scene)->AddComponent<HolmIntroManager>();
        intro->_introData = MakeIntroData(1.0f, 4.0f);
        // The number of blocks is sampled inside the handler, since a check after the step could
        // not tell whether the block or the act change came first.
        holms::ActManager::OnActChanged.Add(
            intro,
            [this](Act act)
            {
                heard.push_back(std::string("act ") + (act == Act::Act1 ? "Act1" : "other"));
                blocksAtAct = holms::StageTimeBlockers::GetSceneBlockCount();
            });
        Step();  // the level starts: the driver initialises, the act manager announces its act
        heard.clear();
    }

    // The level argument is null, so these tests depend on the load state alone.
    static void Announce(HolmConstellation::LoadState state)
    {
        HolmConstellation::OnLoadedNewHolm.Raise(nullptr, state);
    }
    // Masks out the one reason of interest, so blocks held for other reasons do not count.
    bool InputBlocked() const { return (level->input->GetBlocked() & Reason::CINEMATIC) != Reason::NONE; }
    float Layer() const { return camera->priorities.Get(CameraPriorityLayer::Transitions); }

    std::optional<stagetimetest::StageTimeTestLevel> level;
    holms::ActManager* acts = nullptr;
    holms::CameraController* camera = nullptr;
    HolmIntroManager* intro = nullptr;
    std::vector<std::string> heard;
    size_t blocksAtAct = 0;
};
}  // namespace

// Follows a one-second intro that covers four units of stage time, from the announcement to the
// first act. The announcement alone sets hasStarted; control of time and input follows on the next
// frame.
TEST_F(HolmIntroManagerTest, DrivesStageTimeByItsCurveThenLeavesABackwardBlockThenSetsAct1)
{
    Announce(HolmConstellation::LoadState::InSequence);
    EXPECT_TRUE(intro->hasStarted);
    EXPECT_FALSE(intro->quickIntro);
    EXPECT_EQ(level->manager->GetPushedController(), nullptr) << "pushed on the task runner's next frame";

    Step();
    EXPECT_EQ(level->manager->GetPushedController(), intro);
    EXPECT_TRUE(intro->isFocused());
    EXPECT_TRUE(InputBlocked());

    Step(30);  // half a second of the intro: it is first asked on the frame after the push
    EXPECT_NEAR(intro->playTime, 0.5f, 1e-4f);
    // Half the duration gives 0.5 * 4 = 2 units past the start, and the layer stands at 1 - 0.5 *
    // 0.5 = 0.75.
    EXPECT_NEAR(level->Stage(), intro->stageTimeStart + 2.0f, 1e-3f);
    EXPECT_NEAR(Layer(), 0.75f, 1e-3f);
    EXPECT_EQ(acts->currentAct(), Act::LevelIntro);
    EXPECT_TRUE(heard.empty());

    // Together with the 30 frames before, this passes the 60 frames of the intro, so stage time
    // must stop exactly at its end and not overshoot.
    Step(40);
    EXPECT_EQ(level->manager->GetPushedController(), nullptr);
    EXPECT_FLOAT_EQ(level->Stage(), intro->stageTimeStart + 4.0f);
    EXPECT_EQ(heard, std::vector<std::string>{"act Act1"});
    EXPECT_EQ(blocksAtAct, 1u) << "the block is in place before the act changes";
    EXPECT_EQ(acts->currentAct(), Act::Act1);
    EXPECT_FALSE(InputBlocked());
    EXPECT_FLOAT_EQ(Layer(), 0.0f);
    // Scrubbing back meets the intro's block.
    EXPECT_GT(level->manager->GetStageTimeLimits(holms::TimeType::StageTime).from, 3.0f);
    engine::test::LogCapture log;
    // The block is registered under the name of the intro's object. A removal that logs no warning
    // shows that it was found under that name and time type.
    holms::StageTimeBlockers::RemoveTimeBlockInScene("Intro", holms::TimeType::StageTime);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Describe();
}

// The quick data is used when the level was opened directly and such data is set; otherwise the
// normal data is. The stage times differ, 4 against 1, so the length shows which one was chosen.
TEST_F(HolmIntroManagerTest, ALevelOpenedDirectlyUsesTheQuickIntroWhenItHasOne)
{
    CameraIntroData* normal = intro->_introData.Get();
    CameraIntroData* quick = MakeIntroData(0.5f, 1.0f);
    struct Case
    {
        const char* what;
        HolmConstellation::LoadState state;
        CameraIntroData* quickData;
        CameraIntroData* expected;
    };
    const Case cases[] = {
        {"through the constellation", HolmConstellation::LoadState::InSequence, quick, normal},
        {"directly", HolmConstellation::LoadState::Direct, quick, quick},
        {"directly, no quick intro", HolmConstellation::LoadState::Direct, nullptr, normal},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        intro->_introDataSkipConstellation = c.quickData;
        intro->BeginTransition(c.state == HolmConstellation::LoadState::Direct);
        EXPECT_EQ(intro->introData(), c.expected);
        EXPECT_FLOAT_EQ(intro->introStageTime(), c.expected->introStageTime);
    }
}

// With doStageTime off, the intro is never pushed as a controller, so it blocks no input, leaves
// no time block and does not change the act. The layer also stays at the curve's last value, where
// an intro with stage time brings it back to 0.
TEST_F(HolmIntroManagerTest, ACameraOnlyIntroBlendsTheLayerAndLeavesTimeInputAndActAlone)
{
    intro->_introData = MakeIntroData(0.5f, 4.0f, false);
    Announce(HolmConstellation::LoadState::Direct);
    // Ten of the 30 frames put the blend about a third of the way from 1 to 0.5, strictly between
    // the two.
    Step(10);
    EXPECT_EQ(level->manager->GetPushedController(), nullptr);
    EXPECT_FALSE(InputBlocked());
    EXPECT_GT(Layer(), 0.5f);
    EXPECT_LT(Layer(), 1.0f);
    Step(60);
    EXPECT_FLOAT_EQ(Layer(), 0.5f) << "the blend curve's end";
    EXPECT_FLOAT_EQ(level->Stage(), 0.0f);
    EXPECT_EQ(acts->currentAct(), Act::LevelIntro);
    EXPECT_EQ(holms::StageTimeBlockers::GetSceneBlockCount(), 0u);
}

// Missing data must not leave the player stuck: the error is logged, and neither the controller
// nor the input block is set.
TEST_F(HolmIntroManagerTest, AnIntroWithoutDataIsSkippedWithAnError)
{
    intro->_introData = nullptr;
    engine::test::LogCapture log;
    Announce(HolmConstellation::LoadState::Direct);
    Step(5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The level intro has no intro data: it is skipped"))
        << log.Describe();
    EXPECT_EQ(level->manager->GetPushedController(), nullptr);
    EXPECT_FALSE(InputBlocked());
}

TEST_F(HolmIntroManagerTest, AGoneIntroHearsNoMoreAnnouncementsAndGivesTheInputBack)
{
    Announce(HolmConstellation::LoadState::Direct);
    Step(5);
    // Asserted first, because the release checked below would prove nothing if the input had never
    // been blocked.
    ASSERT_TRUE(InputBlocked());
    engine::Object::Destroy(intro->GetGameObject());
    Step();
    EXPECT_FALSE(InputBlocked());
    Announce(HolmConstellation::LoadState::Direct);  // nobody to hear it: nothing fails
    Step(3);
    EXPECT_EQ(level->manager->GetPushedController(), nullptr);
}
