#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "app/StateDigest.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneQueries.h"
#include "stagetime/IStageTimeController.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/StageTimeSpeedControl.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
constexpr double kDt = 1.0 / 60.0;

// Moves the clock to exactly the time it is given, so a scrubbed run can land on the very float a
// straight run reached.
class TargetTimeControl : public IStageTimeController
{
public:
    bool isFocused() const override { return focused; }
    void isFocused(bool value) override { focused = value; }
    float GetTargetStageTime(TimeType, float currentStageTime, FloatRange) override
    {
        return target ? *target : currentStageTime + static_cast<float>(kDt);
    }
    void CleanUp() override {}
    void OnPostUpdate(float) override {}

    std::optional<float> target;  ///< empty: forwards at normal speed

private:
    bool focused = false;
};

struct Checkpoint
{
    int frame = 0;
    float stageTime = 0.0f;
    app::StateDigest digest;
};

class ScrubFidelity : public EngineTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        content.emplace(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
    }
    void TearDown() override
    {
        control.reset();
        content.reset();
        EngineTest::TearDown();
    }

    // A fresh world with the level loaded and started, its clock in the test's hands.
    void StartLevel()
    {
        control.reset();
        ResetWorld();
        app::RegisterGameTypes();
        engine::Application::SetIsPlaying(true);
        // A reset forgets the content folder too.
        engine::ContentFolder::SetRoot(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
        ASSERT_TRUE(engine::SceneLoader::LoadScene(GetParam()));
        for (StageTimeSpeedControl* speed : engine::FindComponentsInLoadedScenes<StageTimeSpeedControl>())
            engine::Object::DestroyImmediate(speed);
        control = std::make_shared<TargetTimeControl>();
        control->target = 0.0f;
        Step(1, kDt);
        StageTimeManager* manager = StageTimeManager::instance();
        ASSERT_NE(manager, nullptr);
        manager->SetDefaultTimeController(control);
        manager->PopTimeController();
    }

    // Whatever the level pushes on the way (an intro, a cinematic at the beacon) is taken off again: the
    // test, like a player scrubbing, holds the clock.
    void Frame(std::optional<float> target)
    {
        if (StageTimeManager* manager = StageTimeManager::instance();
            manager && manager->GetPushedController())
            manager->PopTimeController();
        control->target = target;
        Step(1, kDt);
    }

    std::optional<engine::ContentFolder::Scope> content;
    std::shared_ptr<TargetTimeControl> control;
};

// Reaching a stage time straight and reaching it along a scrubbed path give the same state. The
// digest leaves out what depends on the path by design (see app/StateDigest.h): the real-time clocks,
// one-shot sounds and how far ahead each controller has generated its periods.
TEST_P(ScrubFidelity, EveryStageTimeLooksTheSameWhicheverWayItWasReached)
{
    constexpr int kStraightFrames = 1500;
    constexpr int kEvery = 125;
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    std::vector<Checkpoint> checkpoints;
    for (int frame = 1; frame <= kStraightFrames; ++frame)
    {
        Frame(std::nullopt);
        if (frame % kEvery == 0)
        {
            checkpoints.push_back(
                Checkpoint{frame, StageTimeManager::GetTime(TimeType::StageTime), app::StateDigest::Take()});
            ASSERT_FALSE(checkpoints.back().digest.HasNonFinite()) << checkpoints.back().digest.Dump();
        }
    }
    const float end = checkpoints.back().stageTime;

    for (const unsigned seed : {1u, 2u, 3u})
    {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        ASSERT_NO_FATAL_FAILURE(StartLevel());
        std::mt19937 random(seed);
        std::vector<size_t> order(checkpoints.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::shuffle(order.begin(), order.end(), random);
        for (const size_t index : order)
        {
            // A stretch of scrubbing: normal speed either way, holds, reversals and long jumps.
            const int moves = std::uniform_int_distribution<int>(5, 40)(random);
            for (int move = 0; move < moves; ++move)
            {
                const float now = StageTimeManager::GetTime(TimeType::StageTime);
                float next = now;
                switch (std::uniform_int_distribution<int>(0, 4)(random))
                {
                    case 0:
                        next = now + static_cast<float>(kDt);
                        break;
                    case 1:
                        next = now - static_cast<float>(kDt);
                        break;
                    case 2:
                        break;
                    case 3:
                        next = std::uniform_real_distribution<float>(0.0f, end)(random);
                        break;
                    default:
                        next = now + std::uniform_real_distribution<float>(-3.0f, 3.0f)(random);
                        break;
                }
                Frame(std::clamp(next, 0.0f, end));
            }
            const Checkpoint& expected = checkpoints[index];
            Frame(expected.stageTime);
            const app::StateDigest digest = app::StateDigest::Take();
            ASSERT_EQ(StageTimeManager::GetTime(TimeType::StageTime), expected.stageTime);
            EXPECT_EQ(digest.Hash(), expected.digest.Hash())
                << fmt::format("{} at stage time {} (straight frame {}):\n", GetParam(), expected.stageTime,
                               expected.frame)
                << expected.digest.Difference(digest);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ScrubFidelity,
                         ::testing::Values("Holm_Demo", "Holm_Lantern", "Holm_Short", "Holm_RoadA",
                                           "Holm_RoadB"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace holms
