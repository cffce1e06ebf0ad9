#include "app/CheckContent.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

#include <fmt/format.h>

#include "app/GameTypes.h"
#include "app/Options.h"
#include "app/UnplacedTypes.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/FieldErrors.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/input/InputScript.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderPipeline.h"
#include "flow/levels/LevelSequenceList.h"

namespace holms::app
{
namespace fs = std::filesystem;

fs::path FindContentFolder(std::string_view executablePath)
{
    std::error_code error;
    const fs::path here = fs::current_path(error) / "content";
    if (!error && fs::is_directory(here, error))
        return here;
    fs::path at = fs::absolute(fs::path(executablePath), error).parent_path();
    if (error)
        return {};
    while (!at.empty())
    {
        // A missing folder on the way up is no reason to stop looking. An installed `holms` sits in
        // <prefix>/bin with its content in <prefix>/share/holms/content; a built one below the
        // repository's content folder.
        std::error_code ignored;
        for (const fs::path& candidate : {at / kInstalledContentFolder, at / "content"})
        {
            if (fs::is_directory(candidate, ignored))
                return candidate;
        }
        if (at.parent_path() == at)
            break;
        at = at.parent_path();
    }
    return {};
}

namespace
{
constexpr int kDryRunFrames = 5;
constexpr size_t kMaxDryRunLines = 20;
constexpr const char* kCataloguePath = "Catalogue/LevelSequenceList";

struct DryRunFinding
{
    engine::ContentProblem problem;
    bool error = false;
};

// Each scene woken, started and played for a few frames on its own, as the game would load it: what the
// game logs there as a warning or an error is a problem of that scene's file. The preference store is a
// scratch one, so a dry run never touches the player's data.
std::vector<DryRunFinding> DryRunScenes(const fs::path& folder)
{
    std::vector<DryRunFinding> problems;
    std::error_code ignored;
    const fs::path prefs =
        fs::temp_directory_path(ignored) / fmt::format("holms-check-content-{}", ::getpid());
    engine::ContentFolder::SetRoot(folder);
    const std::vector<std::string> scenes = engine::SceneLoader::GetSceneNames();
    for (const std::string& scene : scenes)
    {
        const std::string file = fmt::format("scenes/{}{}", scene, engine::SceneLoader::kSceneExtension);
        std::vector<DryRunFinding> found;
        fs::remove_all(prefs, ignored);
        engine::Engine::Reset();
        RegisterGameTypes();
        engine::Application::SetIsPlaying(true);
        engine::RenderPipeline::Install();
        engine::PlayerPrefs::Open(prefs);
        engine::ContentFolder::SetRoot(folder);
        // Each distinct line once, with how often it came: a scene that logs every frame or for every
        // copy it makes would otherwise bury the rest.
        std::vector<std::pair<engine::LogEntry, int>> logged;
        const engine::LogSink previous = engine::SetLogSink(
            [&logged](const engine::LogEntry& entry)
            {
                if (entry.level == engine::LogLevel::Message)
                    return;
                for (auto& [seen, count] : logged)
                {
                    if (seen.level == entry.level && seen.text == entry.text)
                    {
                        ++count;
                        return;
                    }
                }
                if (logged.size() < kMaxDryRunLines)
                    logged.push_back({engine::LogEntry{entry.level, entry.text, nullptr}, 1});
            });
        // The game reaches every scene after boot has registered its level catalogue.
        if (LevelSequenceList* catalogue = engine::Resources::Load<LevelSequenceList>(kCataloguePath))
            catalogue->Init();
        if (engine::SceneLoader::LoadScene(scene))
        {
            for (int frame = 0; frame < kDryRunFrames && !engine::Application::IsQuitRequested(); ++frame)
                engine::FrameDriver::RunFrame(1.0f / 60.0f);
        }
        engine::SetLogSink(previous);
        for (const auto& [entry, count] : logged)
        {
            const bool error = entry.level == engine::LogLevel::Error;
            found.push_back(
                DryRunFinding{engine::ContentProblem{
                                  file, std::string(), std::string(),
                                  fmt::format("dry run: {}: {}{}", error ? "error" : "warning", entry.text,
                                              count > 1 ? fmt::format(" ({} times)", count) : std::string())},
                              error});
        }
        engine::PlayerPrefs::Close();
        engine::RenderPipeline::Uninstall();
        engine::Engine::Reset();
        problems.insert(problems.end(), found.begin(), found.end());
    }
    fs::remove_all(prefs, ignored);
    return problems;
}

/// Every file of the folder's input scripts (`input/`), read as a run plays it: each problem of a script
/// is a problem of its file, named by the event and field. Returns how many scripts there are.
int CheckInputScripts(const fs::path& folder, std::vector<engine::ContentProblem>& problems)
{
    const fs::path scripts = folder / kInputFolder;
    std::error_code error;
    if (!fs::is_directory(scripts, error))
        return 0;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(scripts, error), end; !error && it != end; it.increment(error))
        files.push_back(it->path());
    std::sort(files.begin(), files.end());
    int count = 0;
    for (const fs::path& path : files)
    {
        const std::string file = std::string(kInputFolder) + "/" + path.filename().string();
        if (!path.filename().string().ends_with(kInputScriptExtension) || !fs::is_regular_file(path, error))
        {
            problems.push_back({file, std::string(), std::string(),
                                fmt::format("not an input script: {}/ holds <Name>{} files", kInputFolder,
                                            kInputScriptExtension)});
            continue;
        }
        ++count;
        engine::InputScript script;
        engine::FieldErrors errors;
        if (engine::InputScript::Load(path, script, errors))
            continue;
        for (const engine::FieldError& found : errors.Kept())
            problems.push_back({file, std::string(), found.path, found.message});
        if (errors.Count() > errors.Kept().size())
            problems.push_back({file, std::string(), std::string(),
                                fmt::format("and {} more problems", errors.Count() - errors.Kept().size())});
    }
    return count;
}
}  // namespace

int RunCheckContent(const Options& options, std::string_view executablePath, std::ostream& out)
{
    fs::path folder = options.checkDir.empty() ? fs::path(options.contentDir) : fs::path(options.checkDir);
    if (folder.empty())
        folder = FindContentFolder(executablePath);
    if (folder.empty())
    {
        out << "check-content: no content folder was given and none was found\n";
        return 1;
    }
    RegisterGameTypes();
    engine::ContentCheckResult result = engine::CheckContent(folder);
    const int inputScripts = CheckInputScripts(folder, result.problems);
    // Only content that loads cleanly is played: a file that does not read would only repeat its
    // problems in the dry run. Errors logged in the dry run are problems; warnings are reported only.
    // The types that no content places are listed for content that reads, whatever its dry run does.
    int warnings = 0;
    std::vector<UnplacedType> unplaced;
    if (result.problems.empty())
    {
        unplaced = UnplacedTypes(TypesPlacedBy(folder));
        for (const DryRunFinding& finding : DryRunScenes(folder))
        {
            if (finding.error)
                result.problems.push_back(finding.problem);
            else
            {
                out << finding.problem.ToString() << '\n';
                ++warnings;
            }
        }
    }
    for (const engine::ContentProblem& problem : result.problems)
        out << problem.ToString() << '\n';
    for (const UnplacedType& type : unplaced)
        out << fmt::format("check-content: no content places {} {} ({})\n", type.folder, type.type.name,
                           ContentTypeKindName(type.type.kind));
    if (!unplaced.empty())
        out << fmt::format(
            "check-content: {} type{} registered for content {} placed by no content and not among the "
            "types that cannot run here\n",
            unplaced.size(), unplaced.size() == 1 ? "" : "s", unplaced.size() == 1 ? "is" : "are");
    if (!result.problems.empty())
    {
        out << fmt::format("check-content: {} problem{} in {}\n", result.problems.size(),
                           result.problems.size() == 1 ? "" : "s", folder.generic_string());
        return 1;
    }
    if (warnings > 0)
        out << fmt::format("check-content: the dry run logged {} warning{}\n", warnings,
                           warnings == 1 ? "" : "s");
    out << fmt::format(
        "check-content: {} is fine ({} scenes, {} blueprints, {} data assets, {} input scripts, {} other "
        "files)\n",
        folder.generic_string(), result.scenes, result.blueprints, result.dataAssets, inputScripts,
        result.otherFiles);
    return 0;
}

}  // namespace holms::app
