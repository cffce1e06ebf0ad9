// The lantern mimic gym: the interface shows whether the mimicked holders carry the lantern and its
// light, and lights that lantern while the interface flower is on within a stretch after the interface
// animation's start, played as `holms run --scene Gym_UILanternMimic` plays it: the stick runs the clock at
// three quarters of its speed.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "interaction/lantern/Lantern.h"
#include "tests/app/GymPlay.h"
#include "ui/hud/UIJumperMimic.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_UILanternMimic";

// The animation starts at stage second 1 and the stretch is its seconds 1 to 2: the lantern lights as the
// clock reaches 2, at three quarters of a stage second per second.
TEST(GymUILanternMimic, TheMimicLightsTheLanternAsTheClockEntersItsStretch)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(test::PlayedCleanly(run, 301));
    const auto lit = std::find_if(run.events.begin(), run.events.end(),
                                  [](const auto& event) { return event.second == "lantern lit"; });
    ASSERT_NE(lit, run.events.end());
    EXPECT_NEAR(run.frames.at(static_cast<size_t>(lit->first)).stageTime, 2.0f, 0.02f);
    EXPECT_EQ(std::count_if(run.events.begin(), run.events.end(),
                            [](const auto& event) { return event.second == "lantern lit"; }),
              1);
}

class GymUILanternMimicInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }

    static bool Shows(const engine::Ref<engine::GameObject>& object) { return object.Get()->GetActiveSelf(); }
};

TEST_F(GymUILanternMimicInPlay, TheInterfaceShowsTheHolderWithTheLanternAndItsLight)
{
    const UIJumperMimic* mimic = Find<UIJumperMimic>("HUD/Mimic");
    const Lantern* lantern = Find<Lantern>("Lantern");
    ASSERT_NE(mimic, nullptr);
    ASSERT_NE(lantern, nullptr);
    // The empty holder listed first is passed over for the one that starts with the lantern.
    PlayTo(60);
    EXPECT_EQ(mimic->GetHolderWithLantern()->GetGameObject()->GetName(), "Holder");
    EXPECT_TRUE(Shows(mimic->UILanternObject));
    EXPECT_FALSE(Shows(mimic->UILightObject));
    EXPECT_FALSE(lantern->IsLit());
    PlayTo(150);
    EXPECT_LT(Now(), 2.0f);
    EXPECT_FALSE(lantern->IsLit()) << "before the stretch";
    PlayTo(170);
    EXPECT_TRUE(lantern->IsLit());
    EXPECT_TRUE(Shows(mimic->UILanternObject));
    EXPECT_TRUE(Shows(mimic->UILightObject));
}

}  // namespace
}  // namespace holms
