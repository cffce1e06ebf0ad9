#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/render/Texture.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace holms
{
/// Something that must hear the primary Xbox user signing out.
class IXboxSignOutHandler
{
public:
    virtual ~IXboxSignOutHandler() = default;
    virtual void OnPrimaryUserSignedOut() = 0;
};

/// The Xbox Live primary-user shell: the static events the Windows Store save handler listens to. No
/// Xbox Live user ever exists in this build, so nothing raises them but tests and `ClearPrimaryUser`.
class QuillXBoxLiveManager : public SingletonBehaviour<QuillXBoxLiveManager>
{
public:
    static bool HasPrimaryUser() { return false; }
    /// Logs "OnPrimaryUserLost" and raises `OnPrimaryUserLost`.
    static void ClearPrimaryUser();

    void AddSignOutHandler(IXboxSignOutHandler* handler);
    void RemoveSignOutHandler(IXboxSignOutHandler* handler);
    /// No Xbox Live here: the callback is never called.
    void DoSignin(std::function<void(bool)> /*callback*/) {}
    static std::string GetPrimaryUserName() { return {}; }
    static std::string GetPrimaryXboxUserId() { return {}; }
    /// None in this build.
    static engine::Texture* GetPrimaryProfilePicture() { return profilePicture.Get(); }
    void MarkUserSignInResolved() { xboxUserToSignBackIn.clear(); }

    static inline engine::Event<> OnPrimaryUserSignOut;
    static inline engine::Event<> OnPrimaryUserSelected;
    static inline engine::Event<> OnPrimaryUserChanged;
    static inline engine::Event<> OnPrimaryUserLost;
    static inline engine::Event<> OnPrimaryUserReestablished;
    static inline engine::Event<> OnProfilePicUpdated;
    static inline engine::Ref<engine::Texture> profilePicture;

    template <class V>
    void Fields(V& v)
    {
        v("xboxUserToSignBackIn", xboxUserToSignBackIn);
        v("profilePicAppendString", profilePicAppendString);
    }

    std::string xboxUserToSignBackIn;
    /// Handlers that are engine objects; one that has gone resolves to none.
    std::vector<engine::Ref<IXboxSignOutHandler>> signOutHandlers;
    /// The size query added to profile-picture requests.
    std::string profilePicAppendString = "&w=208&h=208";
};

}  // namespace holms
