#pragma once

// Scene files: finding one by name, reading it, and building its objects into an open scene. Shared
// by the scene loader and the content check. Internal to engine/content.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/json/Json.h"

namespace engine::internal
{
struct SceneDocument
{
    std::string name;
    /// "scenes/<name>.scene.json"
    std::string label;
    std::shared_ptr<const Json> document;
};

/// True when the name can name a scene file: a plain file name, no folders.
bool IsSceneName(std::string_view name, std::string* why);

/// The scene file of that name, read and parsed. Problems of the file are reported; a name that is no
/// scene of the content folder is logged as an error. None when there is nothing to load.
std::optional<SceneDocument> ReadSceneDocument(std::string_view name);

/// Reads a scene file found by walking the folder (the content check), reporting its problems.
/// `label` names the file in problems.
std::optional<SceneDocument> ReadSceneFile(const std::filesystem::path& file, std::string name,
                                           std::string label);

/// Makes the document's objects in the scene (which is still loading, so they stay dormant) and reads
/// their fields, reporting problems.
void BuildSceneObjects(const SceneDocument& scene, Scene target);

}  // namespace engine::internal
