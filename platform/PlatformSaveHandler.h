#pragma once

#include <string>

namespace holms
{
class IDataLoadedListener;

/// Where the save document is kept on this platform.
class PlatformSaveHandler
{
public:
    virtual ~PlatformSaveHandler() = default;

    virtual void Init() = 0;
    /// Hands the stored document to the listener, now or later (on the main thread). The listener must
    /// outlive the handler; answers arriving after the handler is gone are dropped.
    virtual void Load(IDataLoadedListener* listener) = 0;
    virtual void Save(const std::string& saveData) = 0;
    /// Keeps a document that could not be read somewhere the next save does not overwrite, so that a
    /// damaged save is never lost to the defaults written over it. `remote` tells a cloud copy apart.
    virtual void KeepUnreadableSaveData(const std::string& /*saveData*/, bool /*remote*/) {}
};

}  // namespace holms
