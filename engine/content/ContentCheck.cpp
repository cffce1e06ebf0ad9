/*
 * Runs the files of a content folder through the loading code and gathers what goes wrong.
 * `CheckContent` switches the content folder, empties the store, lists and sorts the files,
 * screens out bad links and passes the rest to `Checker`, which picks the scene or resource path
 * by top folder. Problems arrive by two routes, content reports and error log entries, and both
 * end in one collector. `currentFile` is shared with the log sink, so that a logged error is filed
 * under the file being checked.
 */
#include "engine/content/ContentCheck.h"

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/internal/ContentFiles.h"
#include "engine/content/internal/ObjectBuilder.h"
#include "engine/content/internal/SceneDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"

namespace engine
{
namespace fs = std::filesystem;

namespace
{
constexpr const char* kScratchSceneName = "check-content";

// `text` must end with `end`, or the subtraction cuts the wrong part or wraps round. `CheckScene`
// tests the ending before it calls this.
std::string StripEnd(const std::string& text, std::string_view end)
{
    return text.substr(0, text.size() - end.size());
}

// Builds objects into a scene that never finishes loading, then closes it: the objects stay dormant.
template <class Build>
void BuildDormant(Build&& build)
{
    const Scene scratch = SceneManager::BeginLoadingScene(kScratchSceneName);
    build(scratch);
    SceneManager::UnloadSceneNow(scratch);
}

class Checker
{
public:
    explicit Checker(ContentCheckResult& checkResult) : result(checkResult) {}

    void CheckFile(const fs::path& file, const std::string& label)
    {
        currentFile = label;
        const fs::path relative(label);
        // The first name of the label decides the check: "scenes/Level.scene.json" gives "scenes".
        // Files under neither known folder are passed over without a report.
        const std::string top = relative.begin() == relative.end() ? "" : relative.begin()->string();
        if (top == ContentFolder::kScenesFolder)
            CheckScene(file, label);
        else if (top == ContentFolder::kResourcesFolder)
            CheckResource(label.substr(std::string_view(ContentFolder::kResourcesFolder).size() + 1), label);
        currentFile.clear();
    }

    // Goes through the common reporting function, so the problem lands in the collector that
    // `CheckContent` has open.
    void Report(const std::string& file, std::string message)
    {
        ReportContentProblem(ContentProblem{file, "", "", std::move(message)});
    }

    // Read by the log sink while a file is being checked; empty between files.
    std::string currentFile;

private:
    void CheckScene(const fs::path& file, const std::string& label)
    {
        const std::string name = fs::path(label).filename().string();
        // Scenes lie directly in the scenes folder, so one in a subfolder is refused even with the
        // right extension. Only `.json` files are reported here; a text file beside the scenes is
        // skipped silently.
        const bool direct = fs::path(label).parent_path() == ContentFolder::kScenesFolder;
        if (!std::string_view(name).ends_with(SceneLoader::kSceneExtension) || !direct)
        {
            if (std::string_view(name).ends_with(".json"))
                Report(label, fmt::format("not a scene file: scenes are {}/<Name>{}",
                                          ContentFolder::kScenesFolder, SceneLoader::kSceneExtension));
            return;
        }
        const std::string sceneName = StripEnd(name, SceneLoader::kSceneExtension);
        std::string why;
        if (!internal::IsSceneName(sceneName, &why))
        {
            Report(label, fmt::format("this file cannot be loaded as a scene: {}", why));
            return;
        }
        // Counted before reading, so a scene whose file turns out to be faulty is still in the
        // total.
        ++result.scenes;
        std::optional<internal::SceneDocument> scene = internal::ReadSceneFile(file, sceneName, label);
        if (scene)
            BuildDormant([&](Scene scratch) { internal::BuildSceneObjects(*scene, scratch); });
    }

    void CheckResource(const std::string& relative, const std::string& label)
    {
        const auto [kind, path] = internal::ClassifyResourceFile(relative);
        std::string why;
        if (!ContentFolder::IsSafeRelativePath(path, &why))
        {
            Report(label, fmt::format("no resource path can name this file: {}", why));
            return;
        }
        if (kind == Resources::kDataAsset)
        {
            ++result.dataAssets;
            // The returned asset is not needed; the load is made for the problems it brings up.
            Resources::Load<DataAsset>(path);
        }
        else if (kind == Resources::kBlueprint)
        {
            ++result.blueprints;
            if (const Blueprint* blueprint = Resources::Load<Blueprint>(path))
            {
                BuildDormant(
                    [&](Scene scratch)
                    {
                        internal::ObjectBuilder builder(blueprint->GetFileLabel());
                        builder.CreateRoot(blueprint->GetRootEntry(), scratch, "root");
                        builder.ReadFields();
                    });
            }
        }
        else
        {
            ++result.otherFiles;
            Resources::Load<TextAsset>(path);
        }
    }

    ContentCheckResult& result;
};
}  // namespace

ContentCheckResult CheckContent(const fs::path& folder)
{
    ContentCheckResult result;
    std::error_code error;
    if (!fs::is_directory(folder, error))
    {
        // Added directly, as no collector exists yet. Returning here leaves the current content
        // folder and the resource store untouched.
        result.problems.push_back(
            ContentProblem{folder.generic_string(), "", "", "there is no content folder here"});
        return result;
    }
    // Lives until the function returns, so the last `UnloadAll` still runs with the checked folder
    // set.
    ContentFolder::Scope scope(folder);
    Resources::UnloadAll();
    {
        ContentProblemCollector collector;
        Checker checker(result);
        // Errors logged by anything the files reach (a type's after-load hook, say) are problems too.
        const LogSink previous = SetLogSink(
            [&collector, &checker](const LogEntry& entry)
            {
                // Entries of other levels are dropped, and this sink passes nothing on to the
                // previous one.
                if (entry.level == LogLevel::Error)
                    collector.Add(ContentProblem{checker.currentFile, "", "", entry.text});
            });

        std::vector<fs::path> files;
        const fs::path& root = ContentFolder::GetRoot();
        for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        {
            // `is_directory` follows links, so links are tested first. A link to a folder is
            // thereby kept in the list, and the checks below can tell where it leads; the iterator
            // does not descend into it by default.
            std::error_code entryError;
            if (!it->is_symlink(entryError) && it->is_directory(entryError))
                continue;
            files.push_back(it->path());
        }
        // A failed walk ends the listing early, but the files found so far are still checked.
        if (error)
            checker.Report(ContentFolder::Label(root),
                           "the folder cannot be read to its end: " + error.message());
        // Directory iteration has no fixed order; sorting makes the problems come out in the same
        // order on each run.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files)
        {
            const std::string label = ContentFolder::Label(file);
            bool escaped = false;
            const std::optional<fs::path> resolved = ContentFolder::ResolveInside(file, &escaped);
            if (escaped)
            {
                checker.Report(label,
                               "this link leads outside the content folder; the game treats it as absent");
                continue;
            }
            if (!resolved)
            {
                checker.Report(label, "this link leads nowhere");
                continue;
            }
            // Only links to folders inside the content folder get this far as directories; the
            // walk visits the files of the real folder by themselves.
            if (fs::is_directory(*resolved, error))
                continue;
            checker.CheckFile(file, label);
        }
        // The sink holds references to `collector` and `checker`, so it must be replaced before
        // they go out of scope.
        SetLogSink(previous);
        result.problems = collector.Problems();
    }
    Resources::UnloadAll();
    return result;
}

}  // namespace engine
