/*
 * Checks how the trailer input manager drives the real-time clock: it plays on by itself, follows
 * the stick while it is held, and announces both taking over and letting go. `StartTrailer` builds
 * the scene and must run before a test touches the stick or the clock.
 */
#include <gtest/gtest.h>

#include "stagetime/tools/TrailerInputManager.h"
#include "tests/input/InputTestLevel.h"

namespace
{
// A trailer scene: the trailer input manager in place of the level input manager, driving real time.
class TrailerInputTest : public inputtest::InputLevelTest
{
protected:
    void StartTrailer()
    {
        const engine::Scene scene = engine::SceneManager::CreateScene("Trailer");
        mapped = engine::GameObject::Create("MappedInput", scene)->AddComponent<holms::MappedInput>();
        trailer = engine::GameObject::Create("Input", scene)->AddComponent<holms::TrailerInputManager>();
        manager = engine::GameObject::Create("StageTime", scene)->AddComponent<holms::StageTimeManager>();
        auto* driver =
            engine::GameObject::Create("Driver", scene)->AddComponent<holms::ModalBehaviourManager>();
        driver->playModeBehaviours_serialized = {engine::Ref<engine::Component>(trailer),
                                                 engine::Ref<engine::Component>(manager)};
        // Has to follow the assignment above, since it works from the serialized list.
        driver->OnAfterDeserialize();
        pad = engine::InputMapping::AddJoystick({"Xbox One Controller"});
        Step(1, 0.02);
    }

    static float Real() { return holms::StageTimeManager::GetTime(holms::TimeType::RealTime); }

    holms::TrailerInputManager* trailer = nullptr;
};

TEST_F(TrailerInputTest, TheTimeAxisScrubsRealTimeAndLettingGoIsAnnounced)
{
    StartTrailer();
    int resumed = 0;
    int taken = 0;
    holms::TrailerInputManager::OnStageTimeManuallyChanged.Add(trailer, [&](float) { ++resumed; });
    holms::TrailerInputManager::OnStageTimeStartManualControl.Add(trailer, [&](float) { ++taken; });
    // 50 frames of 0.1 s are 5 s; the bound below leaves one frame of slack.
    Step(50, 0.1);
    EXPECT_GT(Real(), 4.9f) << "plays on by itself at the playback speed";

    Stick(-1.0f);
    Step(2, 0.1);  // the first frame reads the stick
    const float before = Real();
    Step(1, 0.1);
    // One 0.1 s frame at five times the speed moves the clock back by 0.5 s.
    EXPECT_NEAR(Real(), before - 0.5f, 1e-3f) << "full backward input scrubs at five times the frame time";
    // The stick has been held for three frames by now, yet taking control is announced once, not
    // on each frame.
    EXPECT_EQ(taken, 1);

    Stick(0.0f);
    Step(3, 0.1);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(taken, 1);
}

}  // namespace
