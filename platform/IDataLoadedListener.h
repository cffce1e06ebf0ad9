#pragma once

#include <string>

namespace holms
{
/// What a platform save handler calls back once it has the save document. Answers may come later than
/// the request, but always on the main thread.
class IDataLoadedListener
{
public:
    virtual ~IDataLoadedListener() = default;

    virtual void ClearSaveData() = 0;
    /// One copy of the document (empty text when nothing was saved yet).
    virtual void LoadData(const std::string& saveData) = 0;
    /// The device's copy and the cloud's copy, to be merged.
    virtual void LoadWithRemoteConflict(const std::string& localData, const std::string& remoteData) = 0;
};

}  // namespace holms
