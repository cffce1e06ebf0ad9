/*
 * Covers a component that overwrites the shared input speed multipliers while it is enabled and
 * puts back what it found when it is disabled. Two of them overlap here, which shows that each
 * remembers a plain snapshot and that there is no stack behind them. The multipliers live in the
 * global settings, which have to be loaded from the content folder before a test can read them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/GameObject.h"
#include "foundation/game/GlobalGameSettings.h"
#include "stagetime/controllers/ChangeInputSpeedMultiplier.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class ChangeInputSpeedMultiplierTest : public EngineTest
{
protected:
    static ChangeInputSpeedMultiplier* Make(float forward, float back)
    {
        auto* change = engine::GameObject::Create("Change")->AddComponent<ChangeInputSpeedMultiplier>();
        // Switched off before its values are filled in, so that the test decides when it reads and
        // overwrites the settings.
        change->SetEnabled(false);
        change->forwardMultiplier = forward;
        change->backMultiplier = back;
        return change;
    }

    static std::pair<float, float> Multipliers()
    {
        const GlobalGameSettings& settings = GlobalGameSettings::Get();
        return {settings.forwardInputSpeedMultiplier, settings.backInputSpeedMultiplier};
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
        // The scope has to be open before the settings are asked for, and the assertion below
        // stops the test if they could not be found.
        content.emplace(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
        ASSERT_NE(GlobalGameSettings::instance(), nullptr);
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        // Closed after the base class has torn down the world, so components going away can still
        // reach the settings.
        content.reset();
    }

    std::optional<engine::ContentFolder::Scope> content;
};

TEST_F(ChangeInputSpeedMultiplierTest, EachPutsBackWhatItSawWhenItWasEnabled)
{
    ChangeInputSpeedMultiplier* first = Make(2.0f, 3.0f);
    ChangeInputSpeedMultiplier* second = Make(4.0f, 5.0f);
    ASSERT_EQ(Multipliers(), std::make_pair(1.0f, 1.0f));
    first->SetEnabled(true);
    EXPECT_EQ(Multipliers(), std::make_pair(2.0f, 3.0f));
    second->SetEnabled(true);
    EXPECT_EQ(Multipliers(), std::make_pair(4.0f, 5.0f));
    // Disabling out of order shows the snapshots: the first restores its 1 and 1 although the
    // second is still on, and the second then brings back the 2 and 3 it saw, not the values from
    // the start.
    first->SetEnabled(false);
    EXPECT_EQ(Multipliers(), std::make_pair(1.0f, 1.0f));
    second->SetEnabled(false);
    EXPECT_EQ(Multipliers(), std::make_pair(2.0f, 3.0f));
}

}  // namespace
}  // namespace holms
