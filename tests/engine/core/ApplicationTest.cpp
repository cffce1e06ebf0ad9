/*
 * Checks the application-wide flags and the pause, focus and quit notices sent to behaviours. A
 * Listener turns the notices it gets into entries of the shared call list, which TakeCalls reads
 * and empties in one go. Notices reach a listener only once a Step has started it, so the tests
 * run a frame between adding it and expecting calls.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/engine/core/CallRecorder.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using coretest::Record;
using coretest::TakeCalls;
using Calls = std::vector<std::string>;

namespace
{
class ApplicationTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        TakeCalls();
    }
};

class Listener : public Behaviour
{
public:
    void OnApplicationPause(bool paused) override { Record(paused ? "paused" : "resumed"); }
    void OnApplicationFocus(bool focused) override { Record(focused ? "focused" : "unfocused"); }
    void OnApplicationQuit() override { Record("quit"); }
};
}  // namespace

TEST_F(ApplicationTest, DefaultsAreAPlayingAndroidBuild)
{
    EXPECT_TRUE(Application::IsPlaying());
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_FALSE(Application::IsDebugBuild());
    EXPECT_EQ(Application::GetPlatform(), RuntimePlatform::Android);
    Application::SetIsDebugBuild(true);
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(Application::IsDebugBuild());
    // The reset has to undo both setters above, or a test that changes the platform would leak
    // into the next one.
    ResetWorld();
    EXPECT_FALSE(Application::IsDebugBuild());
    EXPECT_EQ(Application::GetPlatform(), RuntimePlatform::Android);
}

TEST_F(ApplicationTest, PauseAndFocusReachStartedEnabledListeners)
{
    GameObject* object = GameObject::Create("L");
    Listener* listener = object->AddComponent<Listener>();
    Application::NotifyPause(true);
    EXPECT_TRUE(TakeCalls().empty()) << "not started yet";
    Step();

    Calls events;
    Subscription s = Application::pauseChanged.Subscribe(
        [&](bool p) { events.push_back(p ? "event paused" : "event resumed"); });
    // The application is already paused by the call made before the first Step. The repeated value
    // is still passed on, both to the listener and to the event.
    Application::NotifyPause(true);
    Application::NotifyFocus(false);
    EXPECT_EQ(TakeCalls(), (Calls{"paused", "unfocused"}));
    EXPECT_EQ(events, (Calls{"event paused"}));
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_FALSE(Application::IsFocused());

    listener->SetEnabled(false);
    Application::NotifyPause(false);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(ApplicationTest, QuitIsDeliveredOnceAtTheEndOfTheFrame)
{
    GameObject::Create("L")->AddComponent<Listener>();
    Step();
    int quitting = 0;
    Subscription s = Application::quitting.Subscribe([&] { ++quitting; });
    // Quit only files a request: IsQuitting stays false and no handler runs until the frame ends.
    // Two frames follow, so a request that was not used up would record "quit" twice.
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_TRUE(TakeCalls().empty());
    Step(2);
    EXPECT_EQ(TakeCalls(), (Calls{"quit"}));
    EXPECT_EQ(quitting, 1);
    EXPECT_TRUE(Application::IsQuitting());
}
