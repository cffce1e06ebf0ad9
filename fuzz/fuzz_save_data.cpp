// The save document as the platform hands it over, and the cloud copy merged into it.
#include <string>

#include "flow/PlayerSaveData.h"
#include "fuzz/FuzzSupport.h"
#include "platform/PlatformSaveHandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    const std::string text(holms::fuzz::AsText(data, size));
    // The first half stands for the local copy and the second for the remote one when merging.
    const std::string local = text.substr(0, text.size() / 2);
    const std::string remote = text.substr(text.size() / 2);
    {
        holms::PlayerSaveData save;
        save.LoadData(text);
        save.HasProgress();
    }
    {
        holms::PlayerSaveData save;
        save.LoadWithRemoteConflict(local, remote);
    }
    holms::PlayerSaveData::Merge(local, remote);
    return 0;
}
