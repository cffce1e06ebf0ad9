/*
 * Checks that a LogCapture records what is logged while it is the current sink, and that the
 * formatting log calls build their text before it gets there. Each test creates its capture before
 * logging, then asks it for counts, texts or the entries in logging order. Captures nest by scope:
 * the inner one must be destroyed before messages reach the outer one directly again.
 */
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/log/LogFormat.h"

namespace engine
{
namespace
{
using test::LogCapture;

TEST(LogCapture, RecordsLevelTextAndContext)
{
    LogCapture log;
    auto lamp = std::make_unique<Object>("Lamp");
    LogMessage("hello");
    LogWarning("careful", lamp.get());
    LogError("broken");
    // Equal texts are not merged: this repeat counts as an entry of its own, giving 2 errors and 4
    // entries in total.
    LogError("broken");

    EXPECT_EQ(log.Count(), 4);
    EXPECT_EQ(log.Count(LogLevel::Message), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "careful"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "careful"));
    // Contains compares the whole text, so a fragment is found through ContainsPart.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "care"));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "care"));

    const std::vector<LogCapture::Entry> entries = log.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1].context, lamp.get());
    EXPECT_EQ(entries[1].contextId, lamp->GetObjectId());
    EXPECT_EQ(entries[0].context, nullptr);

    log.Clear();
    EXPECT_EQ(log.Count(), 0);
}

TEST(LogCapture, RestoresThePreviousSinkAndForwardsWhenAsked)
{
    LogCapture outer;
    {
        LogCapture inner;  // silent: the outer capture sees nothing of this
        LogError("inner only");
        EXPECT_EQ(inner.Count(), 1);
    }
    EXPECT_EQ(outer.Count(), 0);
    {
        LogCapture forwarding(LogCapture::Output::Forward);
        LogWarning("both");
        EXPECT_EQ(forwarding.Count(), 1);
    }
    EXPECT_TRUE(outer.Contains(LogLevel::Warning, "both"));
    // Both inner captures are gone by now, so this reaches the outer one only if their destruction
    // put it back as the sink.
    LogMessage("after");
    EXPECT_TRUE(outer.Contains(LogLevel::Message, "after"));
}

TEST(LogFormat, FormatsBeforeLogging)
{
    LogCapture log;
    auto manager = std::make_unique<Object>("Manager");
    // The manager is passed twice: first as the context, which does not show in the text, then as
    // {0}, where it is written as its name.
    LogErrorFormat(manager.get(), "{0} already exists in scene({1}). Destroying new {2} (in scene {3})",
                   manager.get(), "Main", "StageTimeManager", "Extra");
    LogWarningFormat("Blacked out camera[{0}]", 2);
    LogMessageFormat("{0:N3}", 1.5f);

    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "Manager already exists in scene(Main). Destroying new StageTimeManager (in scene Extra)"));
    EXPECT_EQ(log.Entries()[0].context, manager.get());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Blacked out camera[2]"));
    EXPECT_TRUE(log.Contains(LogLevel::Message, "1.500"));
}

int ReadCount(const int* count)
{
    // The macro returns its second argument when the condition holds, so the dereference below is
    // not reached with null.
    ENGINE_FAIL_IF(!count, -1, "No count given for {0}", "ReadCount");
    return *count;
}

TEST(LogFormat, FailIfLogsAndReturns)
{
    LogCapture log;
    const int three = 3;
    EXPECT_EQ(ReadCount(&three), 3);
    EXPECT_EQ(log.Count(), 0);
    EXPECT_EQ(ReadCount(nullptr), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No count given for ReadCount"));
}

}  // namespace
}  // namespace engine
