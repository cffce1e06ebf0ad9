// The input devices' gym: played by the game on its shipped script (the pad's stick held forwards, Space
// on the keyboard, the pad's Y, a tap on the screen), and stepped frame by frame on that script.

#include <gtest/gtest.h>

#include "engine/input/Controller.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "flow/controls/RumbleManager.h"
#include "input/EventSystemChecker.h"
#include "input/MappedInput.h"
#include "input/MappedStandaloneInputModule.h"
#include "input/ScrollbarHolmInput.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_InputDevices";

TEST(GymInputDevices, TheShippedScriptShowsEachDevicesComponentAtWork)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), 421u);

    // The stick scrubs forwards, except while the blocker's animation holds input back (2 s to 3 s).
    EXPECT_GT(run.StageTimeAt(110), run.StageTimeAt(60));
    EXPECT_EQ(run.StageTimeAt(175), run.StageTimeAt(125)) << "input is blocked";
    EXPECT_GT(run.StageTimeAt(230), run.StageTimeAt(190));

    // The controller hint follows the controller in use: the pad, the keyboard (which this phone build
    // treats as no pad), the pad again, the finger on the screen, and the pad once the finger lifts.
    const std::pair<size_t, const char*> hints[] = {
        {10, "Hint_Xbox"}, {250, "Hint_Touch"}, {310, "Hint_Xbox"}, {361, "Hint_Touch"}, {400, "Hint_Xbox"}};
    for (const auto& [frame, hint] : hints)
    {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(run.IsDrawnIn(frame, hint));
        EXPECT_EQ(run.IsDrawnIn(frame, "Hint_Xbox") + run.IsDrawnIn(frame, "Hint_Touch"), 1) << "one hint";
    }

    // Space clicks the bell's button, which rings.
    EXPECT_EQ(run.VoiceStarts("Gym_Bell"), std::vector<int>{240});

    // The Switch's controller applet button hides itself, and the external keyboard's controller removes
    // itself on a platform that delivers no keystroke text; neither is ever drawn.
    for (size_t frame = 0; frame < run.frames.size(); ++frame)
    {
        ASSERT_FALSE(run.IsDrawnIn(frame, "SwitchApplet")) << frame;
        ASSERT_FALSE(run.IsDrawnIn(frame, "ExternalKeyboard")) << frame;
    }

    // The rumble file's graph: a point every ninth of its second, at 0.5 of the height lifted by the
    // wobble's quarter-second swell (0.2 at its peak) where a sample falls near it.
    const std::vector<test::Drawn> points = run.DrawnIn(100, "GraphPoint");
    ASSERT_EQ(points.size(), 9u);
    for (size_t i = 0; i < points.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(points[i].position.x, -2.0f + 4.0f * static_cast<float>(i + 1) / 9.0f, 1e-3f);
        EXPECT_GE(points[i].position.y, -1.0f - 1e-3f);
        EXPECT_LE(points[i].position.y, -0.6f + 1e-3f);
    }
    EXPECT_NEAR(points[1].position.y, -0.6f, 1e-3f) << "a sample at the wobble's peak";
    EXPECT_NEAR(points[0].position.y, -1.0f, 1e-3f) << "a sample at the wobble's trough";
}

class GymInputDevicesInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
};

TEST_F(GymInputDevicesInPlay, TheCheckerGivesTheEventSystemAnActiveModuleAndTheIdleScrollAreaRestsInTheMiddle)
{
    engine::GameObject* ui = Find("EventSystem");
    ASSERT_NE(ui, nullptr);
    auto* module = ui->GetComponent<MappedStandaloneInputModule>();
    ASSERT_NE(module, nullptr) << "the checker adds the mapped module";
    EXPECT_TRUE(module->IsActive());
    EXPECT_EQ(EventSystemChecker::instance(), ui->GetComponent<EventSystemChecker>());

    auto* area = Find("ScrubBar")->GetComponent<engine::ScrollRect>();
    EXPECT_EQ(area->horizontalNormalizedPosition(), 0.0f);
    PlayTo(30);
    EXPECT_EQ(area->horizontalNormalizedPosition(), 0.5f) << "nothing moves it while the stick scrubs";
    EXPECT_EQ(MappedInput::magicInput, 0.0f);
}

TEST_F(GymInputDevicesInPlay, TheBlockersAnimationRumblesThePadHalfASecondAfterItsEventWithTheWobbleOnTop)
{
    engine::Controller* pad = player.GetPad();
    ASSERT_NE(pad, nullptr);
    PlayTo(80);
    EXPECT_EQ(pad->GetVibration(0), 0.0f) << "the event at 1 s waits half a second";
    float least = 1.0f;
    float most = 0.0f;
    for (int frame = 95; frame < 150; ++frame)
    {
        PlayTo(frame);
        least = std::min(least, pad->GetVibration(0));
        most = std::max(most, pad->GetVibration(0));
    }
    EXPECT_NEAR(least, 0.5f, 0.02f);
    EXPECT_NEAR(most, 0.7f, 0.02f) << "the wobble's peak";
    PlayTo(200);
    EXPECT_EQ(pad->GetVibration(0), 0.0f) << "the one-shot is over";
    EXPECT_TRUE(RumbleManager::instance()->oneShotRumbles().empty());
}

}  // namespace
}  // namespace holms
