#pragma once

// What the tests of the road's sound, light, menus and language share: the road played a frame at a time
// through the game's own run, with a look at the game between frames, on the shipped script or on a
// script of the test's own.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "flow/menus/PauseMenu.h"
#include "tests/support/TempFolder.h"

namespace holms::test
{
inline const std::filesystem::path kRoadContent = std::filesystem::path(HOLMS_SOURCE_DIR) / "content";

/// The shipped road script's events.
inline nlohmann::json ShippedRoadScript()
{
    std::ifstream in(kRoadContent / "input" / "Boot.input.json", std::ios::binary);
    return nlohmann::json::parse(in);
}

/// A script of the test's own: the shipped road's events before `untilFrame`, then `events` (each
/// {"frame", ...} as the script format has them), in frame order.
inline nlohmann::json RoadScriptUntil(int untilFrame, const std::vector<nlohmann::json>& events)
{
    nlohmann::json script = ShippedRoadScript();
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& event : script["events"])
        if (event["frame"].get<int>() < untilFrame)
            kept.push_back(event);
    for (const nlohmann::json& event : events)
        kept.push_back(event);
    std::stable_sort(kept.begin(), kept.end(),
                     [](const nlohmann::json& a, const nlohmann::json& b)
                     { return a["frame"].get<int>() < b["frame"].get<int>(); });
    script["events"] = kept;
    return script;
}

/// The road played frame by frame on a data folder of its own.
class RoadInPlay
{
public:
    explicit RoadInPlay(const std::string& name) : folder("holms-road-" + name) {}

    /// Plays the road (the shipped script, or `script` when given), calling `eachFrame` with the frame's
    /// number after every frame; `frames` stops it early (0: as long as the script lasts).
    app::RunReport Play(const std::function<void(int frame)>& eachFrame = {},
                        const nlohmann::json& script = nullptr, int frames = 0)
    {
        app::Options options;
        options.contentDir = kRoadContent.string();
        options.dataDir = dataDir().string();
        if (!script.is_null())
        {
            const std::filesystem::path file = folder / "script.input.json";
            std::ofstream(file, std::ios::binary) << script.dump();
            options.inputFile = file.string();
        }
        if (frames > 0)
        {
            options.frames = frames;
            options.framesSet = true;
        }
        app::GameRun run(options);
        int frame = 0;
        while (run.PlayFrame())
        {
            ++frame;
            if (eachFrame)
                eachFrame(frame);
        }
        app::RunReport report = run.Finish();
        EXPECT_TRUE(report.error.empty()) << report.error;
        return report;
    }

    std::filesystem::path dataDir() const { return folder / "data"; }

private:
    const engine::test::TempFolder folder;
};

/// The live component of that type on the object of that name, in any loaded scene; null when none.
template <class T>
T* FindOn(const std::string& objectName)
{
    for (T* component : engine::FindObjectsOfType<T>(true))
        if (component->GetGameObject()->GetName() == objectName)
            return component;
    return nullptr;
}

/// The open pause menu, or null.
inline PauseMenu* OpenPauseMenu()
{
    for (PauseMenu* menu : engine::FindObjectsOfType<PauseMenu>(true))
        if (menu->showing)
            return menu;
    return nullptr;
}

/// Where each part first occurs in the events, each searched from the one before on; npos when missing.
inline std::vector<size_t> PositionsInOrder(const std::vector<std::string>& events,
                                            const std::vector<std::string>& parts)
{
    std::vector<size_t> positions;
    size_t from = 0;
    for (const std::string& part : parts)
    {
        const auto found = std::find_if(
            events.begin() + static_cast<std::ptrdiff_t>(std::min(from, events.size())), events.end(),
            [&part](const std::string& event) { return event.find(part) != std::string::npos; });
        positions.push_back(found == events.end() ? std::string::npos
                                                  : static_cast<size_t>(found - events.begin()));
        if (found != events.end())
            from = positions.back() + 1;
    }
    return positions;
}

inline void ExpectEventsInOrder(const app::RunReport& report, const std::vector<std::string>& parts)
{
    const std::vector<size_t> positions = PositionsInOrder(report.events, parts);
    std::string all;
    for (const std::string& event : report.events)
        all += event + "\n";
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_NE(positions[i], std::string::npos) << "'" << parts[i] << "' missing or out of order in\n"
                                                   << all;
}

}  // namespace holms::test
