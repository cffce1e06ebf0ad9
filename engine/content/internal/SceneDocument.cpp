/*
 * Takes a scene from its name to live objects in two separate steps. `ReadSceneDocument` checks
 * the name and the path, then hands the file to `ReadSceneFile`, which parses it;
 * `BuildSceneObjects` later makes the objects from the parsed result. Nothing is created in a
 * scene until that last step, so a failed read leaves the scene untouched.
 */
#include "engine/content/internal/SceneDocument.h"

#include <fmt/format.h>

#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/internal/ContentFiles.h"
#include "engine/content/internal/ObjectBuilder.h"
#include "engine/log/Log.h"

namespace engine::internal
{
bool IsSceneName(std::string_view name, std::string* why)
{
    // Slashes are refused first, with their own reason, because the check below is for relative
    // paths in general. `why` may be null.
    if (name.find('/') != std::string_view::npos)
    {
        if (why)
            *why = "a scene name has no folders";
        return false;
    }
    return ContentFolder::IsSafeRelativePath(name, why);
}

std::optional<SceneDocument> ReadSceneFile(const std::filesystem::path& file, std::string name,
                                           std::string label)
{
    SceneDocument scene;
    scene.name = std::move(name);
    scene.label = std::move(label);
    FileProblems problems(scene.label);
    auto document = std::make_shared<Json>();
    if (!ReadJsonDocument(file, problems, *document))
        return std::nullopt;
    // Unknown members are reported but do not stop the load.
    problems.ReportUnknownMembers(*document, {"objects"}, "", "");
    scene.document = std::move(document);
    return scene;
}

std::optional<SceneDocument> ReadSceneDocument(std::string_view name)
{
    std::string why;
    if (!IsSceneName(name, &why))
    {
        LogError(fmt::format("\"{}\" is not a scene name: {}", name, why));
        return std::nullopt;
    }
    if (!ContentFolder::HasRoot())
    {
        LogError(fmt::format("Scene '{}' cannot be loaded: no content folder is set", name));
        return std::nullopt;
    }
    const std::filesystem::path file =
        ContentFolder::GetScenesFolder() / (std::string(name) + SceneLoader::kSceneExtension);
    // `escaped` is tested before the empty result, so that a path leading outside gets its own
    // message and not the one for a missing file.
    bool escaped = false;
    const std::optional<std::filesystem::path> resolved = ContentFolder::ResolveInside(file, &escaped);
    if (escaped)
    {
        LogError(fmt::format("Scene '{}' leads outside the content folder and is not loaded", name));
        return std::nullopt;
    }
    if (!resolved)
    {
        LogError(fmt::format("Scene '{}' is not in the scene list: there is no {}", name,
                             ContentFolder::Label(file)));
        return std::nullopt;
    }
    return ReadSceneFile(*resolved, std::string(name), ContentFolder::Label(file));
}

void BuildSceneObjects(const SceneDocument& scene, Scene target)
{
    // The builder keeps pointers into the JSON between its two passes, so the document must stay
    // alive and unchanged until `ReadFields` returns. `scene` holds it for that long.
    ObjectBuilder builder(scene.label);
    // A document without "objects" is valid and builds an empty scene.
    const auto objects = scene.document->find("objects");
    if (objects != scene.document->end())
        builder.CreateRoots(*objects, target, "objects");
    builder.ReadFields();
}

}  // namespace engine::internal
