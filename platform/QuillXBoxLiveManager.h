#pragma once

#include "engine/event/Event.h"

namespace holms
{
/// The Xbox Live primary-user shell: the static events the Windows Store save handler listens to. No
/// Xbox Live user ever exists in this build, so nothing raises them but tests and `ClearPrimaryUser`.
class QuillXBoxLiveManager
{
public:
    static bool HasPrimaryUser() { return false; }
    /// Logs "OnPrimaryUserLost" and raises `OnPrimaryUserLost`.
    static void ClearPrimaryUser();

    static inline engine::Event<> OnPrimaryUserSelected;
    static inline engine::Event<> OnPrimaryUserSignOut;
    static inline engine::Event<> OnPrimaryUserLost;
    static inline engine::Event<> OnPrimaryUserReestablished;
};

}  // namespace holms
