#include "platform/QuillXBoxLiveManager.h"

#include "engine/log/Log.h"

namespace holms
{
void QuillXBoxLiveManager::ClearPrimaryUser()
{
    engine::LogMessage("OnPrimaryUserLost");
    OnPrimaryUserLost.Raise();
}

}  // namespace holms
