/*
 * Checks how engine messages become lines of text: which levels reach the stream at each
 * verbosity, and how a single message is laid out.
 */
#include "app/RunLog.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "tests/support/EngineTest.h"

namespace holms::app
{
namespace
{
class RunLogTest : public EngineTest
{
};

TEST_F(RunLogTest, EachLevelShowsAsTheVerbosityAsks)
{
    const struct
    {
        Verbosity verbosity;
        const char* shown;
    } cases[] = {
        {Verbosity::Quiet, "  0.00 s  error: e\n"},
        {Verbosity::Normal, "  0.00 s  warning: w\n  0.00 s  error: e\n"},
        {Verbosity::Verbose, "  0.00 s  log: m\n  0.00 s  warning: w\n  0.00 s  error: e\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shown);
        std::ostringstream err;
        {
            // The inner block ends the log before its text is compared and before the next case
            // starts one of its own.
            const RunLog log(c.verbosity, err);
            engine::LogMessage("m");
            engine::LogWarning("w");
            engine::LogError("e");
        }
        EXPECT_EQ(err.str(), c.shown);
    }
}

TEST_F(RunLogTest, ALineNamesItsObjectAndIndentsTheTextsFurtherLines)
{
    engine::GameObject* odile = engine::GameObject::Create("Odile");
    // The ten spaces match the width of "  0.00 s  ", so the second line starts under the level's
    // name.
    EXPECT_EQ(RunLog::Line({engine::LogLevel::Warning, "lost\nher way", odile}),
              "  0.00 s  warning: lost\n          her way (on Odile)");
    // With no object the "(on ...)" ending is left off.
    EXPECT_EQ(RunLog::Line({engine::LogLevel::Error, "plain", nullptr}), "  0.00 s  error: plain");
}

}  // namespace
}  // namespace holms::app
