#pragma once

// The console and store service shells of this build: they keep their data and events and never talk
// to a service. A build for those platforms puts the services behind the same events and queries.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "platform/DeviceUtils.h"

namespace holms
{
class IXboxSignOutHandler;

/// The six Xbox Live events the game can listen to.
enum class XBLEvent : int32_t
{
    PrimaryUserSignOut = 0,
    PrimaryUserSelected = 1,
    PrimaryUserChanged = 2,
    PrimaryUserLost = 3,
    PrimaryUserReestablished = 4,
    ProfilePicUpdated = 5,
};

/// What an Xbox Live service behind `QuillXBL` offers: its events and the primary user. A build for
/// Xbox provides one; this build has none.
class IQuillXBLInterface
{
public:
    virtual ~IQuillXBLInterface() = default;
    virtual void AddHandler(XBLEvent which, const std::function<void()>& handler) = 0;
    virtual void RemoveHandler(XBLEvent which, const std::function<void()>& handler) = 0;
    virtual bool HasPrimaryUser() const = 0;
    virtual std::string GetPrimaryUserName() const = 0;
    virtual std::string GetPrimaryXboxUserId() const = 0;
    virtual void DoSignin(std::function<void(bool)> callback) = 0;
    virtual void AddSignOutHandler(IXboxSignOutHandler* handler) = 0;
    virtual void RemoveSignOutHandler(IXboxSignOutHandler* handler) = 0;
};

/// The Xbox Live facade over the build's `IQuillXBLInterface`. There is none in this build, so its
/// events take no handlers.
class QuillXBL
{
public:
    using XBLEvent = holms::XBLEvent;
    /// Handed to the build's service when there is one; nothing here.
    static void AddHandler(XBLEvent which, const std::function<void()>& handler)
    {
        if (IQuillXBLInterface* service = Manager())
            service->AddHandler(which, handler);
    }
    static void RemoveHandler(XBLEvent which, const std::function<void()>& handler)
    {
        if (IQuillXBLInterface* service = Manager())
            service->RemoveHandler(which, handler);
    }
    static IQuillXBLInterface* Manager() { return nullptr; }
};

class QuillXboxOneManager : public SingletonBehaviour<QuillXboxOneManager>
{
public:
    template <class V>
    void Fields(V& /*v*/)
    {
    }
};

class XGamingManager : public engine::Behaviour
{
public:
    static constexpr std::string_view LevelComplete = "LevelComplete";

    template <class V>
    void Fields(V& /*v*/)
    {
    }

    static inline engine::Event<bool> OnLoginComplete;
    static inline engine::Event<> OnLoadedProfilePic;
    static inline engine::Event<> OnPrimaryUserChanged;
    static inline engine::Event<> OnUserBeganSignout;
    static inline std::vector<std::function<void()>> signOutHandlers;
    static inline uint64_t requiresUserIDToSignBackIn = 0;
};

/// Result codes of the Xbox gaming runtime (HRESULTs).
class XStateManager
{
public:
    static constexpr int32_t FACILITY_GAME = 2340;
    /// The product's store registrations: left empty in this build.
    static constexpr std::string_view SCID = "";
    static constexpr std::string_view TitleId = "";
    static constexpr std::string_view ProductId = "";

    static bool Success(int32_t hr) { return hr >= 0; }
    static bool Success(uint32_t hr) { return Success(static_cast<int32_t>(hr)); }
    /// The two top bits are 10.
    static bool IsWarning(uint32_t hr) { return (hr >> 30) == 2u; }
    static bool IsWarning(int32_t hr) { return IsWarning(static_cast<uint32_t>(hr)); }
    /// The two top bits are 11.
    static bool IsError(uint32_t hr) { return (hr >> 30) == 3u; }
    static bool IsError(int32_t hr) { return IsError(static_cast<uint32_t>(hr)); }
    /// The published name of a known gaming-runtime error code, else "".
    static std::string_view XGameErr(uint32_t code);
    static std::string_view XGameErr(int32_t code) { return XGameErr(static_cast<uint32_t>(code)); }
};

/// Draws `debugText` as a label at (10, 10), 300 × 50, in the immediate debug interface.
class XboxLiveExample : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("debugText", debugText);
    }

    std::string debugText;
};

class QuillSteamworksInit : public engine::Behaviour
{
public:
    void OnEnable() override {}
    void OnDisable() override {}
    bool EnabledForPlatform(DeviceUtils::Platforms platform) const;

    template <class V>
    void Fields(V& v)
    {
        v("AppID", AppID);
        v("whiteListPlatformsForSteam", whiteListPlatformsForSteam);
    }

    uint32_t AppID = 0;
    std::vector<DeviceUtils::Platforms> whiteListPlatformsForSteam;
    static inline std::string BuildID = "Unknown";
    static inline std::string Branch = "Default";
};

class KartridgeInit : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& /*v*/)
    {
    }
};

class iOSReviewRequest : public engine::Behaviour
{
public:
    /// No store review on this platform.
    void Request() {}

    template <class V>
    void Fields(V& /*v*/)
    {
    }
};

class PS4PauseTimeOnSystemUI : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& /*v*/)
    {
    }
};

/// Razer Chroma device lighting: never initialised in this build, so the scene lighting's colour
/// requests go nowhere.
class ChromaManager : public SingletonBehaviour<ChromaManager>
{
public:
    void ChangeColour(const engine::Color& /*colour*/) {}
    void OnApplicationQuit() override {}

    template <class V>
    void Fields(V& v)
    {
        v("animationName", animationName);
        v("keys", keys);
    }

    std::string animationName = "scenelighting.chroma";
    std::vector<int32_t> keys;
    bool isInitialised = false;
};

}  // namespace holms
