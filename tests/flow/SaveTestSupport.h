#pragma once

// A save handler that keeps the document in memory and records what it is asked, for the save data
// tests. Loads answer at once with `stored`, unless `answerLater` keeps the listener for the test to
// answer itself.

#include <string>
#include <utility>
#include <vector>

#include "engine/time/Time.h"
#include "platform/IDataLoadedListener.h"
#include "platform/PlatformSaveHandler.h"

namespace savetest
{
struct HandlerLog
{
    int inits = 0;
    int loads = 0;
    std::vector<std::string> saves;
    std::vector<float> saveTimes;
    std::vector<std::pair<std::string, bool>> keptAside;
};

class MemorySaveHandler : public holms::PlatformSaveHandler
{
public:
    explicit MemorySaveHandler(HandlerLog& log, std::string stored = {}) : log(log), stored(std::move(stored))
    {
    }

    void Init() override { ++log.inits; }
    void Load(holms::IDataLoadedListener* listener) override
    {
        ++log.loads;
        if (answerLater)
            waiting = listener;
        else
            listener->LoadData(stored);
    }
    void Save(const std::string& saveData) override
    {
        stored = saveData;
        log.saves.push_back(saveData);
        log.saveTimes.push_back(engine::Time::GetRealtimeSinceStartup());
    }
    void KeepUnreadableSaveData(const std::string& saveData, bool remote) override
    {
        log.keptAside.emplace_back(saveData, remote);
    }

    HandlerLog& log;
    std::string stored;
    bool answerLater = false;
    holms::IDataLoadedListener* waiting = nullptr;
};

}  // namespace savetest
