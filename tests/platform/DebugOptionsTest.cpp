/*
 * Checks the demo time-out switch of the debug options, which is stored in the player preferences
 * and announced through an event. Each test first writes a settings resource with the pause
 * time-out, because the switch can be turned on only when that time-out allows it, and then reads
 * and sets the switch while listening to the event.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/event/Subscription.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/FlowTypes.h"
#include "platform/DebugOptions.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

using holms::DebugOptions;

namespace
{
class DebugOptionsTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        // The flow types are registered before a test writes the settings asset, which names its
        // type as text.
        holms::RegisterFlowTypes();
    }

    // Must be called before the options are used, so that they find this value in the settings.
    void PauseTimeout(float seconds) const
    {
        WriteResource("GlobalGameSettings.asset.json",
                      R"({"type": "GlobalGameSettings", "fields": {"noInteractionTimeOutForPause": )" +
                          std::to_string(seconds) + "}}");
    }
};
}  // namespace

TEST_F(DebugOptionsTest, TheDemoTimeOutSwitchIsSavedAndAnnounced)
{
    PauseTimeout(60.0f);
    // Declared before the subscription so that it outlives it; the listener writes into it by
    // reference.
    std::vector<bool> heard;
    engine::Subscription listening =
        DebugOptions::OnDemoTimeoutChanged.Subscribe([&](bool on) { heard.push_back(on); });
    DebugOptions& options = DebugOptions::Current();
    EXPECT_TRUE(options.DemoTimeoutEnabled());

    options.DemoTimeoutEnabled(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DemoTimeoutEnabled", -1), 0);
    EXPECT_FALSE(options.DemoTimeoutEnabled());
    // Read twice to show that reading neither flips the switch nor changes what is stored.
    EXPECT_FALSE(options.DemoTimeoutEnabled());
    options.DemoTimeoutEnabled(true);
    EXPECT_TRUE(options.DemoTimeoutEnabled());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    // Any stored value but 1 reads as off.
    engine::PlayerPrefs::SetInt("DemoTimeoutEnabled", 7);
    EXPECT_FALSE(options.DemoTimeoutEnabled());
}

TEST_F(DebugOptionsTest, WithoutAPauseTimeOutTheSwitchStaysOff)
{
    // With a negative time-out, switching on is ignored entirely: nothing is stored and nobody is
    // told.
    PauseTimeout(-1.0f);
    std::vector<bool> heard;
    engine::Subscription listening =
        DebugOptions::OnDemoTimeoutChanged.Subscribe([&](bool on) { heard.push_back(on); });
    DebugOptions& options = DebugOptions::Current();
    EXPECT_FALSE(options.DemoTimeoutEnabled());
    options.DemoTimeoutEnabled(true);
    EXPECT_FALSE(options.DemoTimeoutEnabled());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("DemoTimeoutEnabled"));
    EXPECT_TRUE(heard.empty());
}
