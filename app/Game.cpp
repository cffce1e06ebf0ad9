#include "app/Game.h"

#include <cmath>
#include <fstream>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/CheckContent.h"
#include "app/GameTypes.h"
#include "app/ScrubScript.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/StageTimeObjectController.h"
#include "stagetime/StageTimeSpeedControl.h"

namespace holms::app
{
namespace
{
struct ObjectPlace
{
    std::string name;
    std::string spline;
    float offset = 0.0f;
    engine::Vector3 position{0.0f};
};

std::vector<ObjectPlace> PlaceObjects()
{
    std::vector<ObjectPlace> places;
    for (StageTimeObjectController* controller :
         engine::FindComponentsInLoadedScenes<StageTimeObjectController>())
    {
        const SplineObject* object = controller->splineObject();
        ObjectPlace place;
        place.name = object ? object->GetGameObject()->GetName() : controller->GetGameObject()->GetName();
        if (object)
        {
            place.spline = object->spline() ? object->spline()->GetGameObject()->GetName() : std::string();
            place.offset = object->splineOffset();
            place.position = object->GetPosition();
        }
        places.push_back(std::move(place));
    }
    return places;
}

std::string TraceLine(int frame, float stageTime, const std::vector<ObjectPlace>& places)
{
    nlohmann::json line;
    line["frame"] = frame;
    line["stageTime"] = stageTime;
    nlohmann::json objects = nlohmann::json::array();
    for (const ObjectPlace& place : places)
    {
        objects.push_back(
            {{"name", place.name},
             {"spline", place.spline.empty() ? nlohmann::json(nullptr) : nlohmann::json(place.spline)},
             {"offset", place.offset},
             {"position", {place.position.x, place.position.y, place.position.z}}});
    }
    line["objects"] = std::move(objects);
    return line.dump();
}

std::string SummaryLine(double seconds, float stageTime, const std::vector<ObjectPlace>& places)
{
    std::string text = fmt::format("{:6.2f} s  stage time {:7.2f} s", seconds, stageTime);
    for (const ObjectPlace& place : places)
        text += fmt::format("  {} on {} at {:.2f}", place.name,
                            place.spline.empty() ? "nothing" : place.spline, place.offset);
    return text;
}
}  // namespace

RunReport RunGame(const Options& options, std::string_view executablePath)
{
    RunReport report;
    std::optional<ScrubScript> script;
    if (!options.scrubFile.empty())
    {
        script = ScrubScript::Load(options.scrubFile, report.error);
        if (!script)
            return report;
    }
    else if (options.command == Command::Play)
        script = ScrubScript::BuiltIn();

    std::ofstream trace;
    if (!options.traceFile.empty())
    {
        trace.open(options.traceFile, std::ios::binary | std::ios::trunc);
        if (!trace)
        {
            report.error = fmt::format("{}: cannot be written", options.traceFile);
            return report;
        }
    }

    engine::Engine::Reset();
    RegisterGameTypes();
    engine::Application::SetIsPlaying(true);
    engine::Random::InitState(static_cast<int32_t>(options.seed));
    engine::PlayerPrefs::Open(options.dataDir.empty() ? engine::PreferenceStore::DefaultFolder()
                                                      : std::filesystem::path(options.dataDir));
    const std::filesystem::path content = options.contentDir.empty()
                                              ? FindContentFolder(executablePath)
                                              : std::filesystem::path(options.contentDir);
    if (!content.empty())
        engine::ContentFolder::SetRoot(content);

    const std::string scene = options.scene.empty() ? std::string(kDemoSceneName) : options.scene;
    if (content.empty() || !engine::SceneLoader::LoadScene(scene))
    {
        report.error = content.empty() ? std::string("no content folder was given and none was found")
                                       : fmt::format("scene '{}' could not be loaded", scene);
        engine::PlayerPrefs::Close();
        engine::Engine::Reset();
        return report;
    }

    const float dt = static_cast<float>(options.deltaTime);
    const int frames = options.command == Command::Play && script ? script->TotalFrames() : options.frames;
    const int framesPerSecond = dt > 0.0f ? std::max(1, static_cast<int>(std::lround(1.0 / dt))) : 60;
    for (int frame = 0; frame < frames && !engine::Application::IsQuitRequested(); ++frame)
    {
        const float speed = script ? script->SpeedAtFrame(frame) : 1.0f;
        for (StageTimeSpeedControl* control : engine::FindComponentsInLoadedScenes<StageTimeSpeedControl>())
            control->speed = speed;
        engine::FrameDriver::RunFrame(dt);
        ++report.frames;

        const float stageTime = StageTimeManager::GetTime(TimeType::StageTime);
        if (trace.is_open() || (frame + 1) % framesPerSecond == 0)
        {
            const std::vector<ObjectPlace> places = PlaceObjects();
            if (trace.is_open())
                trace << TraceLine(frame, stageTime, places) << '\n';
            if ((frame + 1) % framesPerSecond == 0)
                report.summary.push_back(SummaryLine(engine::Time::GetUnscaledTime(), stageTime, places));
        }
    }
    report.stageTime = StageTimeManager::GetTime(TimeType::StageTime);
    report.virtualSeconds = engine::Time::GetUnscaledTime();
    report.openScenes = engine::SceneManager::GetSceneCount();
    for (int i = 0; i < report.openScenes; ++i)
        report.rootObjects +=
            static_cast<int>(engine::SceneManager::GetSceneAt(i).GetRootGameObjects().size());

    // Like the engine on a phone, what the game changed in the store is written on the way out.
    if (engine::PlayerPrefs::Store().IsDirty())
        engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
    engine::Engine::Reset();
    return report;
}

std::string DescribeRun(const RunReport& report)
{
    std::string text;
    for (const std::string& line : report.summary)
        text += line + "\n";
    text += fmt::format(
        "holms: ran {} frames ({:.2f} s of virtual time, stage time {:.2f} s); {} open scenes, "
        "{} root objects",
        report.frames, report.virtualSeconds, report.stageTime, report.openScenes, report.rootObjects);
    return text;
}

}  // namespace holms::app
