#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "app/StateDigest.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/SceneManager.h"
#include "stagetime/StageTimeManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RandomScrub.h"

namespace holms
{
namespace
{
class Soak : public EngineTest
{
};

// The short form of the soak benchmark (bench/soak.cpp): the lantern's level scrubbed at random for
// 10,000 frames keeps every digested value finite and its scene from growing.
TEST_F(Soak, TenThousandFramesOfRandomScrubbingStayFiniteAndBounded)
{
    const std::filesystem::path content = std::filesystem::path(HOLMS_SOURCE_DIR) / "content";
    const engine::ContentFolder::Scope scope(content);
    const auto control = test::StartLevelForScrubbing(content, "Holm_Lantern");
    ASSERT_NE(control, nullptr);
    const auto rootObjects = []
    { return engine::SceneManager::GetActiveScene().GetRootGameObjects().size(); };
    const size_t rootsAtStart = rootObjects();
    std::mt19937 random(7);
    constexpr float kEnd = 40.0f;
    for (int frame = 0; frame < 10'000; ++frame)
    {
        test::ScrubFrame(*control, test::NextRandomScrubTime(
                                       random, StageTimeManager::GetTime(TimeType::StageTime), kEnd));
        if (frame % 100 == 0)
        {
            const app::StateDigest digest = app::StateDigest::Take();
            ASSERT_FALSE(digest.HasNonFinite()) << "frame " << frame << ":\n" << digest.Dump();
        }
    }
    EXPECT_LE(rootObjects(), rootsAtStart + 2);
}

}  // namespace
}  // namespace holms
