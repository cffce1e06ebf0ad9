/*
 * Checks the parts of the console and store integrations that work without a live service. Plain
 * helpers sort result codes and recognise a screen size. The components are created on game
 * objects and must keep the data given to them, while the Xbox Live facade has no manager and
 * accepts no handlers.
 */
#include "platform/ConsoleStoreShells.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "platform/IPhoneXMasking.h"
#include "platform/QuillXBoxLiveManager.h"
#include "tests/support/EngineTest.h"

using namespace holms;

namespace
{
TEST(XStateManager, ResultCodesAreSortedByTheirTopBitsAndKnownErrorsAreNamed)
{
    struct Case
    {
        uint32_t hr;
        bool success, warning, error;
        std::string_view name;
    };
    // The two top bits decide: 0 in the first is success, 10 a warning and 11 an error. 0x89245101
    // begins with binary 1000, so it counts as a warning although its name starts with E_.
    const Case cases[] = {
        {0x00000000u, true, false, false, ""},
        {0x7FFFFFFFu, true, false, false, ""},
        {0x80000000u, false, true, false, ""},
        {0xC0000001u, false, false, true, ""},
        {0x89245101u, false, true, false, "E_GAMEUSER_SIGNED_OUT"},
        {0x89240100u, false, true, false, "E_GAMERUNTIME_NOT_INITIALIZED"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hr);
        EXPECT_EQ(XStateManager::Success(c.hr), c.success);
        // The same bits are passed as a signed number too, where codes from 0x80000000 up turn
        // negative; the answer must not change.
        EXPECT_EQ(XStateManager::Success(static_cast<int32_t>(c.hr)), c.success);
        EXPECT_EQ(XStateManager::IsWarning(c.hr), c.warning);
        EXPECT_EQ(XStateManager::IsError(static_cast<int32_t>(c.hr)), c.error);
        EXPECT_EQ(XStateManager::XGameErr(c.hr), c.name);
    }
}

TEST(IPhoneXMasking, TheIPhoneXSizeIsKnownEitherWayRound)
{
    EXPECT_TRUE(IPhoneXMasking::IsIPhoneXRes(1125, 2436));
    EXPECT_TRUE(IPhoneXMasking::IsIPhoneXRes(2436, 1125));
    // One matching side is not enough; the two sides must be the two different lengths.
    EXPECT_FALSE(IPhoneXMasking::IsIPhoneXRes(1125, 1125));
}

// Does nothing on a sign-out. It is a behaviour so that it can sit on a game object and be
// destroyed along with it while it is still registered.
class SignOutRecorder : public engine::Behaviour, public IXboxSignOutHandler
{
public:
    void OnPrimaryUserSignedOut() override {}
};

class ConsoleStoreShellsTest : public EngineTest
{
};

TEST_F(ConsoleStoreShellsTest, ShellsKeepTheirDataAndNeverReachAService)
{
    auto* steam = engine::GameObject::Create("Steam")->AddComponent<QuillSteamworksInit>();
    steam->whiteListPlatformsForSteam = {DeviceUtils::Platforms::PC};
    EXPECT_TRUE(steam->EnabledForPlatform(DeviceUtils::Platforms::PC));
    EXPECT_FALSE(steam->EnabledForPlatform(DeviceUtils::Platforms::GOOGLE_PLAY));

    auto* chroma = engine::GameObject::Create("Chroma")->AddComponent<ChromaManager>();
    EXPECT_EQ(ChromaManager::instance(), chroma);
    EXPECT_FALSE(chroma->isInitialised);
    EXPECT_EQ(chroma->animationName, "scenelighting.chroma");

    auto* xbox = engine::GameObject::Create("Xbox")->AddComponent<QuillXBoxLiveManager>();
    auto* handler = engine::GameObject::Create("Handler")->AddComponent<SignOutRecorder>();
    // The manager must not keep the handler alive: its entry stays in the list after the handler
    // is destroyed, so whoever walks the list has to expect empty references.
    xbox->AddSignOutHandler(handler);
    ASSERT_EQ(xbox->signOutHandlers.size(), 1u);
    engine::Object::Destroy(handler->GetGameObject());
    // Destruction is completed by the step, so the entry is looked at only afterwards.
    Step();
    EXPECT_EQ(xbox->signOutHandlers[0].Get(), nullptr) << "a handler that has gone resolves to none";
    xbox->xboxUserToSignBackIn = "someone";
    // Marking the sign-in as resolved drops the remembered user.
    xbox->MarkUserSignInResolved();
    EXPECT_TRUE(xbox->xboxUserToSignBackIn.empty());
    EXPECT_EQ(QuillXBL::Manager(), nullptr);
}

TEST_F(ConsoleStoreShellsTest, TheXboxLiveFacadeTakesNoHandlersWithoutAService)
{
    int calls = 0;
    const std::function<void()> handler = [&] { ++calls; };
    // Walks the event values from 0 up to ProfilePicUpdated. An event placed after that one would
    // not be covered until the bound is moved.
    for (int which = 0; which <= static_cast<int>(QuillXBL::XBLEvent::ProfilePicUpdated); ++which)
        QuillXBL::AddHandler(static_cast<QuillXBL::XBLEvent>(which), handler);
    QuillXBoxLiveManager::ClearPrimaryUser();
    QuillXBoxLiveManager::OnPrimaryUserSignOut.Raise();
    // Removing a handler that was never taken has to be harmless. The count stays at 0 because the
    // sign-out raised above reached nobody.
    QuillXBL::RemoveHandler(QuillXBL::XBLEvent::PrimaryUserLost, handler);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(QuillXBL::Manager(), nullptr);
}

}  // namespace
